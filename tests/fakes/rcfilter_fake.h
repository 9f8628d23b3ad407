// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in for the filters dialog: its four number fields with the dialog's initial texts
// and the two lists' item indexes, as the dialog starts (-1 stands for a list with no item
// selected). Each field counts its reads and writes and can throw an error of another kind on
// reading.
#include <stdexcept>
#include <string>
#include <string_view>

#include "rcfilter/rcfilter.h"

namespace zelmarith::fake {

class FakeRCField : public NumberField {
public:
    explicit FakeRCField(std::string initial = "") : text(std::move(initial)) {}
    std::string readText() const override
    {
        if (throwOnRead)
            throw std::runtime_error("not a calculation error");
        ++reads;
        return text;
    }
    void writeText(std::string_view utf8) override
    {
        text = std::string(utf8);
        ++writes;
    }

    std::string text;
    mutable int reads = 0;
    int writes = 0;
    bool throwOnRead = false;
};

class FakeRCFilterView : public RCFilterView {
public:
    // The texts and selections the dialog's form starts with (a test compares them with the
    // real dialog).
    FakeRCField editR{""}, editC{""}, editF{""}, edit1{"Edit1"};
    int kr = 0;  // "ohm"
    int kc = 0;  // "pico"

    NumberField& field(RCFilterField which) override
    {
        switch (which) {
        case RCFilterField::EditR:
            return editR;
        case RCFilterField::EditC:
            return editC;
        case RCFilterField::EditF:
            return editF;
        case RCFilterField::Edit1:
            return edit1;
        }
        throw std::logic_error("no such field");
    }
    int resistanceUnitIndex() const override { return kr; }
    int capacitanceUnitIndex() const override { return kc; }
};

}  // namespace zelmarith::fake
