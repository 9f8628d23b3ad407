// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/checkwindowloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace zelmarith {

namespace {

// Set before main() by the build tree's tests, benchmarks and tools, never by the program.
const char* builtFromExecutable = nullptr;

// One place only, relative to the executable's folder: for the program, where the library is
// installed beside it (the build tree puts it at the same place beside the built program); for
// the build tree's other executables, where it was built. Never an absolute path, never
// another folder: a library found elsewhere would be loaded into the user's program.
QString Candidate()
{
    const QDir bin(QCoreApplication::applicationDirPath());
    return bin.filePath(builtFromExecutable ? QString::fromUtf8(builtFromExecutable)
                                            : QStringLiteral(ZELMARITH_CHECKWINDOW_INSTALLED));
}

CreateCheckWindowFunction Factory(QString* error)
{
    // Never unloaded: its windows may live until the program ends.
    static QLibrary library;
    static CreateCheckWindowFunction factory = nullptr;
    if (factory)
        return factory;
    library.setFileName(Candidate());
    if (library.load()) {
        factory =
            reinterpret_cast<CreateCheckWindowFunction>(library.resolve(kCreateCheckWindowSymbol));
        if (factory)
            return factory;
    }
    if (error)
        *error = library.errorString();
    return nullptr;
}

}  // namespace

void FindCheckWindowInBuildTree(const char* fromExecutable)
{
    builtFromExecutable = fromExecutable;
}

std::unique_ptr<CheckWindowView> CreateCheckWindow(QString* error)
{
    const CreateCheckWindowFunction factory = Factory(error);
    if (!factory)
        return nullptr;
    return std::unique_ptr<CheckWindowView>(factory());
}

}  // namespace zelmarith
