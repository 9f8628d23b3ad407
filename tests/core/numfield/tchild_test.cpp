// SPDX-License-Identifier: GPL-3.0-or-later
// TChild: reading and writing number fields through a fake field.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "arith/errors.h"
#include "numfield/numfield.h"
#include "numfield/tchild.h"

using namespace zelmarith;

namespace {

// A field that counts its change events, raised from inside writeText as a real field does.
class FakeField : public NumberField {
public:
    explicit FakeField(std::string text) : text_(std::move(text)) {}
    std::string readText() const override
    {
        ++reads;
        return text_;
    }
    void writeText(std::string_view utf8) override
    {
        text_ = std::string(utf8);
        ++changes;
        if (onChange)
            onChange();
    }
    const std::string& text() const { return text_; }

    mutable int reads = 0;
    int changes = 0;
    std::function<void()> onChange;

private:
    std::string text_;
};

class TChildTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = DecimalSeparator(); }
    void TearDown() override { SetDecimalSeparator(saved_); }
    TChild child;

private:
    char saved_ = '.';
};

TEST_F(TChildTest, WriteChangesTheFieldOnlyWhenTheTextDiffers)
{
    SetDecimalSeparator(',');
    struct Case {
        const char* before;
        int precision;
        double value;
        const char* after;
        int changes;
    };
    const Case cases[] = {
        {"0,84", 3, 0.84, "0,84", 0},
        {"0,84", 3, 0.91, "0,91", 1},
        {"2000,002", 7, 1846.156, "1846,156", 1},
        {"1846,156", 7, 1846.156, "1846,156", 0},
        {"1e3", 3, 1000, "1E3", 1},    // compared case-sensitively
        {"0.84", 3, 0.84, "0,84", 1},  // same value, other text
        {"0,840", 3, 0.84, "0,84", 1},
        {"", 3, 0, "0", 1},
        {"0", 3, -0.0, "0", 0},
    };
    for (const Case& c : cases) {
        FakeField field(c.before);
        child.WriteEdit(field, c.precision, c.value);
        EXPECT_EQ(field.text(), c.after) << c.before;
        EXPECT_EQ(field.changes, c.changes) << c.before;
    }
}

TEST_F(TChildTest, ChangeEventRunsBeforeWriteReturns)
{
    SetDecimalSeparator(',');
    FakeField field("0,84");
    std::string seenInHandler;
    field.onChange = [&] {
        seenInHandler = field.text();
        // A nested write of the same text from the handler changes nothing more.
        child.WriteEdit(field, 3, 0.91);
    };
    child.WriteEdit(field, 3, 0.91);
    EXPECT_EQ(seenInHandler, "0,91");
    EXPECT_EQ(field.changes, 1);
}

TEST_F(TChildTest, UsesTheProcessSeparator)
{
    FakeField field("");
    SetDecimalSeparator('.');
    child.WriteEdit(field, 3, 2.5);
    EXPECT_EQ(field.text(), "2.5");
    SetDecimalSeparator(',');
    child.WriteEdit(field, 3, 2.5);
    EXPECT_EQ(field.text(), "2,5");
    EXPECT_EQ(child.ReadEdit(field), 2.5);
    SetDecimalSeparator('.');
    EXPECT_EQ(child.ReadEdit(field), 2.5);  // the first comma counts as the separator
    SetDecimalSeparator(';');               // anything but a comma is taken as a full stop
    EXPECT_EQ(DecimalSeparator(), '.');
}

TEST_F(TChildTest, ReadLeavesTheFieldAsItIs)
{
    SetDecimalSeparator(',');
    FakeField field(" 1.5 ");
    EXPECT_EQ(child.ReadEdit(field), 1.5);
    EXPECT_EQ(field.text(), " 1.5 ");
    EXPECT_EQ(field.changes, 0);

    FakeField bad("1.5.3");
    try {
        child.ReadEdit(bad);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.failure(), (CalcFailure{CalcErrorCode::NotANumber, "1,5.3"}));
    }
    EXPECT_EQ(bad.text(), "1.5.3");
    EXPECT_THROW(child.ReadEdit(FakeField("1e400")), EOverflow);
}

TEST(DecimalSeparator, IsAFullStopUntilSet)
{
    // Every test that sets it restores what it found.
    EXPECT_EQ(DecimalSeparator(), '.');
}

}  // namespace
