// SPDX-License-Identifier: GPL-3.0-or-later
// The waveforms' CSV read back as a spreadsheet reads RFC 4180: its header, one row per sample
// with every number as it was, CRLF line ends, quotes only where a field needs them.
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "spice/csv.h"

namespace zelmarith {
namespace {

// An RFC 4180 reader: records end with CRLF; a quoted field may hold ",", CRLF and "".
std::vector<std::vector<std::string>> ReadCsv(const std::string& text, bool& crlfOnly)
{
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    crlfOnly = true;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::string& field = records.back().back();
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            records.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            records.emplace_back(1);
        } else {
            if (c == '\n' || c == '\r')
                crlfOnly = false;
            field += c;
        }
    }
    if (records.back() == std::vector<std::string>(1))
        records.pop_back();  // after the last CRLF
    return records;
}

double Number(const std::string& text)
{
    double v = NAN;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_TRUE(ec == std::errc() && ptr == text.data() + text.size()) << text;
    return v;
}

// The caller's words for the header, quoted where they must be.
const WaveformsCsvHeader kHeader = {"t, ms", "u", "say \"i\"", "i2"};

TEST(WaveformsCsv, ReadsBackAsTheWaveforms)
{
    const SimulationParameters p{12.0, 0.91, 1.0, 1846.156, 13.0, 50.0};
    for (Circuit circuit : {Circuit::SinglePhase, Circuit::Bridge, Circuit::Doubling}) {
        SCOPED_TRACE(CircuitIndex(circuit));
        const SimulationWaveforms w = SimulateRectifier(circuit, p, 400).waveforms;
        bool crlfOnly = false;
        const auto records = ReadCsv(WaveformsCsv(w, kHeader), crlfOnly);
        EXPECT_TRUE(crlfOnly);
        ASSERT_EQ(records.size(), 1 + 801u);  // the header, then 2·400 + 1 samples
        EXPECT_EQ(records[0], std::vector<std::string>(kHeader.begin(), kHeader.end()));
        for (std::size_t i = 0; i < w.timeMs.size(); ++i) {
            const auto& r = records[i + 1];
            ASSERT_EQ(r.size(), 4u);
            EXPECT_EQ(Number(r[0]), w.timeMs[i]);
            EXPECT_EQ(Number(r[1]), w.output[i]);
            EXPECT_EQ(Number(r[2]), w.diodeCurrent[i]);
            EXPECT_EQ(Number(r[3]), w.windingCurrent[i]);
        }
        EXPECT_EQ(Number(records.back()[0]), 40.0);  // two periods of 20 ms
    }
}

TEST(WaveformsCsv, NoWaveformsJustTheHeader)
{
    EXPECT_EQ(WaveformsCsv({}, kHeader), "\"t, ms\",u,\"say \"\"i\"\"\",i2\r\n");
}

TEST(CsvField, QuotedOnlyWhenItMustBe)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12.5", "12.5"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"lf\n", "\"lf\n\""},
    };
    for (const auto& [text, field] : cases)
        EXPECT_EQ(CsvField(text), field) << text;
}

}  // namespace
}  // namespace zelmarith
