// SPDX-License-Identifier: GPL-3.0-or-later
// The field table's word on what a run reads, against what a run on the recording fake does.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "fakes/rectifier_fake.h"
#include "numfield/numfield.h"
#include "rectifier/fields.h"

namespace zelmarith {
namespace {

struct ReadCase {
    int mode;
    bool rtrEntered;
};

class ReadByRunTest : public ::testing::TestWithParam<ReadCase> {};

// A successful run either reads a field or writes it, never both, and ReadByRun says which.
TEST_P(ReadByRunTest, SaysWhatARunReads)
{
    SetDecimalSeparator(',');
    const ReadCase c = GetParam();
    fake::FakeRectifierView view;
    view.controls.mode = c.mode;
    view.controls.rtrEntered = c.rtrEntered;
    view.setText(RectifierField::EditC0, "1000");
    view.setText(RectifierField::EditRtr, "2");
    view.run();
    ASSERT_FALSE(view.shownError()) << *view.shownError();

    const auto accesses = view.accesses();
    const auto seen = [&](const std::string& what) {
        return std::count(accesses.begin(), accesses.end(), what);
    };
    for (const RectifierFieldInfo& info : kRectifierFields) {
        const std::string name = info.name;
        const bool read = ReadByRun(info.field, GivenFromIndex(c.mode), c.rtrEntered);
        EXPECT_EQ(seen("read " + name), read ? 1 : 0) << name;
        EXPECT_EQ(seen("write " + name), read ? 0 : 1) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(ModesAndRtr, ReadByRunTest,
                         ::testing::Values(ReadCase{0, false}, ReadCase{0, true},
                                           ReadCase{1, false}, ReadCase{1, true}));

}  // namespace
}  // namespace zelmarith
