// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recording stand-in for the rectifier window: the 17 named fields with the window's initial
// texts, the circuit, the mode, the two check boxes and the error label. Every read and write
// goes into a log, in order. While realTime is set, a change of a field with the window's
// change handler (by the run's own writes or by type()) starts a nested run, as the window
// does, and the deepest nesting is counted. RealTime starts unticked here, unlike the window,
// so that a run nests only when a test asks for it. Names and handlers come from
// kRectifierFields.
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rectifier/rectifier.h"
#include "rectifier/runrecord.h"

namespace zelmarith {

// A failure in the log: its code's number, then the text it quotes.
inline std::string FailureKey(const CalcFailure& f)
{
    return std::to_string(static_cast<int>(f.code)) + ":" + f.text;
}

// A failure for gtest's messages.
inline std::ostream& operator<<(std::ostream& out, const CalcFailure& f)
{
    return out << "CalcFailure{" << FailureKey(f) << "}";
}

}  // namespace zelmarith

namespace zelmarith::fake {

// The texts the window's form starts with (a test compares them with the real window).
inline std::string InitialText(RectifierField f)
{
    switch (f) {
    case RectifierField::EditU0:
        return "12";
    case RectifierField::EditI0:
        return "1";
    case RectifierField::EditKp0:
        return "0,1";
    case RectifierField::EditF:
        return "50";
    case RectifierField::EditDUpr:
        return "1,0";
    case RectifierField::Edit1:
        return "Edit1";
    default:
        return "";
    }
}

struct Event {
    enum Kind {
        Read,       // a field's text was read
        Write,      // the program gave a field a new text
        Type,       // the user changed a field's text
        ShowError,  // text: the message
        HideError,
    };
    Kind kind;
    std::string field;  // empty for the error label
    std::string text;
    bool operator==(const Event&) const = default;
};

class FakeRectifierView : public RectifierView {
public:
    struct Controls {
        int scheme = 2;           // "мостова"
        int mode = 1;             // "Пост. Кп0"
        bool rtrEntered = false;  // CheckBoxRtr
        bool realTime = false;    // RealTime: change of an entry field starts a run
    };

    FakeRectifierView()
    {
        for (const RectifierFieldInfo& info : kRectifierFields)
            fields_[index(info.field)] = Field(this, info.field);
        resetTexts();
    }
    FakeRectifierView(const FakeRectifierView&) = delete;
    FakeRectifierView& operator=(const FakeRectifierView&) = delete;

    Controls controls;
    bool logging = true;
    // Called before every read of a field's text; may throw.
    std::function<void(RectifierField)> beforeRead;

    // RectifierView
    NumberField& field(RectifierField which) override { return fields_[index(which)]; }
    int schemeIndex() const override { return controls.scheme; }
    int modeIndex() const override { return controls.mode; }
    bool rtrEntered() const override { return controls.rtrEntered; }
    void showError(const CalcFailure& failure) override
    {
        labelFailure_ = failure;
        labelVisible_ = true;
        record(Event::ShowError, "", FailureKey(failure));
    }
    void hideError() override
    {
        labelVisible_ = false;
        record(Event::HideError, "", "");
    }

    // One run, as the button starts it.
    void run()
    {
        ++runs_;
        ++depth_;
        maxDepth_ = std::max(maxDepth_, depth_);
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{depth_};
        lastRecord_ = CalculateRectifier(*this);
    }

    // The user replaces a field's text; with realTime set an entry field then starts a run.
    void type(RectifierField f, std::string text)
    {
        Field& fld = fields_[index(f)];
        if (fld.text == text)
            return;
        fld.text = std::move(text);
        record(Event::Type, RectifierFieldName(f), fld.text);
        changed(f);
    }

    // Sets a text silently: no log, no event (the state before the scenario begins).
    void setText(RectifierField f, std::string text) { fields_[index(f)].text = std::move(text); }
    const std::string& text(RectifierField f) const { return fields_[index(f)].text; }
    void resetTexts()
    {
        for (const RectifierFieldInfo& info : kRectifierFields)
            fields_[index(info.field)].text = InitialText(info.field);
    }
    std::map<std::string, std::string> texts() const
    {
        std::map<std::string, std::string> all;
        for (const RectifierFieldInfo& info : kRectifierFields)
            all[info.name] = text(info.field);
        return all;
    }

    // The error label: blank (visible and empty) at first, then shown with a failure or hidden
    // (the failure kept while hidden).
    bool labelVisible() const { return labelVisible_; }
    const std::optional<CalcFailure>& labelFailure() const { return labelFailure_; }
    // The failure the label shows, if it shows one.
    std::optional<CalcFailure> shownError() const
    {
        if (labelVisible_ && labelFailure_)
            return labelFailure_;
        return std::nullopt;
    }

    const std::vector<Event>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    // The fields given a new text by the program, in order.
    std::vector<std::string> writes() const
    {
        std::vector<std::string> names;
        for (const Event& e : log_)
            if (e.kind == Event::Write)
                names.push_back(e.field);
        return names;
    }
    // Reads and writes in order, as "read X" and "write X"; the read of a field's old text
    // just before its write (the comparison of the write) is folded into the write. Meant for
    // a run that changes every text it writes; a write that changes nothing looks like a read.
    std::vector<std::string> accesses() const
    {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < log_.size(); ++i) {
            const Event& e = log_[i];
            if (e.kind == Event::Read) {
                const bool folded = i + 1 < log_.size() && log_[i + 1].kind == Event::Write &&
                                    log_[i + 1].field == e.field;
                if (!folded)
                    out.push_back("read " + e.field);
            } else if (e.kind == Event::Write) {
                out.push_back("write " + e.field);
            }
        }
        return out;
    }

    int runs() const { return runs_; }
    int maxDepth() const { return maxDepth_; }
    // What the latest run, nested or not, returned.
    const RunRecord& lastRecord() const { return lastRecord_; }
    void resetCounts() { runs_ = maxDepth_ = 0; }

private:
    class Field : public NumberField {
    public:
        Field() = default;
        Field(FakeRectifierView* owner, RectifierField which) : owner(owner), which(which) {}
        std::string readText() const override
        {
            if (owner->beforeRead)
                owner->beforeRead(which);
            owner->record(Event::Read, RectifierFieldName(which), text);
            return text;
        }
        void writeText(std::string_view utf8) override
        {
            if (text == utf8)
                return;
            text = std::string(utf8);
            owner->record(Event::Write, RectifierFieldName(which), text);
            owner->changed(which);
        }

        FakeRectifierView* owner = nullptr;
        RectifierField which = RectifierField::EditU0;
        std::string text;
    };

    static std::size_t index(RectifierField f) { return static_cast<std::size_t>(f); }
    void record(Event::Kind kind, std::string field, std::string text)
    {
        if (logging)
            log_.push_back(Event{kind, std::move(field), std::move(text)});
    }
    void changed(RectifierField f)
    {
        if (controls.realTime && FieldInfo(f).changeHandler)
            run();
    }

    std::array<Field, kRectifierFieldCount> fields_;
    bool labelVisible_ = true;
    std::optional<CalcFailure> labelFailure_;
    std::vector<Event> log_;
    int runs_ = 0;
    int depth_ = 0;
    int maxDepth_ = 0;
    RunRecord lastRecord_;
};

}  // namespace zelmarith::fake
