// SPDX-License-Identifier: GPL-3.0-or-later
// The design-file reader over any bytes. Checks: a file is either refused with its problem
// named, or read without a problem; a file that reads is written, and what is written reads
// back to the same inputs and writes the same bytes again.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/designfile.h"

using namespace zelmarith;

namespace {

[[noreturn]] void Fail(const char* what, const QByteArray& bytes)
{
    std::fprintf(stderr, "%s; written:\n%.*s\n", what, static_cast<int>(bytes.size()),
                 bytes.constData());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const DesignRead read = ReadDesign(bytes);
    if (!read.design) {
        if (read.problem.isEmpty())
            Fail("refused without a problem", {});
        return 0;
    }
    if (!read.problem.isEmpty())
        Fail("read, with a problem", {});

    const QByteArray written = WriteDesign(*read.design);
    const DesignRead again = ReadDesign(written);
    if (!again.design)
        Fail(("what was written does not read: " + again.problem.toStdString()).c_str(), written);
    if (!again.design->sameInputs(*read.design))
        Fail("what was written reads as other inputs", written);
    if (WriteDesign(*again.design) != written)
        Fail("written again, other bytes", written);
    return 0;
}
