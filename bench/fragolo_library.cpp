// Reading and checking a full library of 2048 records, as the load command does.
#include "library/QuestionLibrary.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
class SilentMessages : public TrainerMessages
{
public:
    void showBox(BoxKind, const QString &) override {}
};

QString writeFullLibrary(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("full.bib"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#Vokabeln Englisch - Deutsch\r\n");
    for (int i = 1; i <= kMaxRecords; ++i)
        file.write("  question number " + QByteArray::number(i) + "_Antwort \xC4\xD6\xDC Nummer "
                   + QByteArray::number(i) + "  \r\n");
    return path;
}
} // namespace

static void BM_ReadLibrary2048(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeFullLibrary(dir);
    SilentMessages messages;
    for (auto _ : state) {
        QuestionLibrary library;
        const bool ok = ReadLibrary(path, library, messages);
        benchmark::DoNotOptimize(ok);
        if (!ok || library.count != kMaxRecords)
            state.SkipWithError("library not read");
    }
    state.SetItemsProcessed(state.iterations() * kMaxRecords);
}
BENCHMARK(BM_ReadLibrary2048)->Unit(benchmark::kMicrosecond);

static void BM_ScanLibrary2048(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeFullLibrary(dir);
    SilentMessages messages;
    for (auto _ : state)
        benchmark::DoNotOptimize(ScanLibrary(path, messages));
    state.SetItemsProcessed(state.iterations() * kMaxRecords);
}
BENCHMARK(BM_ScanLibrary2048)->Unit(benchmark::kMicrosecond);
