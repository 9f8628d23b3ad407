// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing number fields, against the C library's own conversions.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "numfield/numfield.h"
#include "numfield/tchild.h"

using namespace zelmarith;

namespace {

// Typical field texts, as typed (with ',') and as the C locale's strtold wants them.
const char* const kTexts[] = {"12", "0,1", "1846,156", "1,5E-7"};
const char* const kCTexts[] = {"12", "0.1", "1846.156", "1.5E-7"};

void BM_TextToReal(benchmark::State& state)
{
    const std::string text = kTexts[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToReal(text, ','));
    state.SetLabel(text);
}
BENCHMARK(BM_TextToReal)->DenseRange(0, 3);

void BM_strtold(benchmark::State& state)
{
    const std::string text = kCTexts[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(static_cast<double>(std::strtold(text.c_str(), nullptr)));
    state.SetLabel(text);
}
BENCHMARK(BM_strtold)->DenseRange(0, 3);

// Texts that leave the fast path: many digits, a large exponent.
void BM_TextToRealSlow(benchmark::State& state)
{
    const std::string texts[] = {"3,14159265358979323846264338", "6,02214076e23", "1e-300"};
    const std::string& text = texts[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToReal(text, ','));
    state.SetLabel(text);
}
BENCHMARK(BM_TextToRealSlow)->DenseRange(0, 2);

// A field pasted full: a million characters, valid (leading zeros) and invalid.
void BM_TextToRealMillion(benchmark::State& state)
{
    std::string text(1'000'000, state.range(0) == 0 ? '0' : '3');
    text += "1,5";
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(TextToReal(text, ','));
        } catch (const std::exception& e) {
            benchmark::DoNotOptimize(e.what());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetLabel(state.range(0) == 0 ? "leading zeros" : "whole number too large");
}
BENCHMARK(BM_TextToRealMillion)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

const double kValues[] = {12.0, 0.84, 1846.1563218, 1.5e-7, 2.0 / 3, 12345678.0};

void BM_FormatGeneral(benchmark::State& state)
{
    const int precision = static_cast<int>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatGeneral(kValues[i], precision, ','));
        i = (i + 1) % std::size(kValues);
    }
}
BENCHMARK(BM_FormatGeneral)->Arg(3)->Arg(7);

void BM_snprintf17e(benchmark::State& state)
{
    char buf[40];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "%.17e", kValues[i]));
        benchmark::ClobberMemory();
        i = (i + 1) % std::size(kValues);
    }
}
BENCHMARK(BM_snprintf17e);

class BenchField : public NumberField {
public:
    std::string readText() const override { return text; }
    void writeText(std::string_view utf8) override { text.assign(utf8); }
    std::string text;
};

// WriteEdit as a calculation does it: format, compare, write when it differs.
void BM_WriteEdit(benchmark::State& state)
{
    SetDecimalSeparator(',');
    const int precision = static_cast<int>(state.range(0));
    const TChild child;
    BenchField field;
    std::size_t i = 0;
    for (auto _ : state) {
        child.WriteEdit(field, precision, kValues[i]);
        i = (i + 1) % std::size(kValues);
    }
}
BENCHMARK(BM_WriteEdit)->Arg(3)->Arg(7);

}  // namespace
