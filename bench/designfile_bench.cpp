// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a design: a good file, and a stranger's file of 16 MB that is nearly all one key of
// 15 MB, which must be refused at once with a problem a box lays out quickly. Both go through
// the whole reader, the scan for keys given twice included.
#include <benchmark/benchmark.h>

#include "app/designfile.h"

namespace {

QByteArray GoodFile()
{
    zelmarith::Design d;
    d.entries = {QStringLiteral("12"),      QStringLiteral("1"),   QStringLiteral("0,1"),
                 QStringLiteral("50"),      QStringLiteral("1,0"), QStringLiteral("0,84"),
                 QStringLiteral("2000,002")};
    d.editR = QStringLiteral("4,7");
    d.editC = QStringLiteral("2,2");
    d.comboBoxKR = QStringLiteral("kilo");
    d.comboBoxKC = QStringLiteral("nano");
    return zelmarith::WriteDesign(d);
}

void BM_ReadGoodDesign(benchmark::State& state)
{
    const QByteArray bytes = GoodFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(zelmarith::ReadDesign(bytes));
}
BENCHMARK(BM_ReadGoodDesign);

void BM_RefuseHugeKey(benchmark::State& state)
{
    QByteArray bytes = GoodFile();
    bytes.insert(1, "\"" + QByteArray(15 << 20, 'k') + "\": 1,");
    for (auto _ : state) {
        zelmarith::DesignRead read = zelmarith::ReadDesign(bytes);  // not const: DoNotOptimize
        if (read.design || read.problem.size() > 100)
            state.SkipWithError("the huge key was not refused briefly");
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_RefuseHugeKey)->Unit(benchmark::kMillisecond);

}  // namespace
