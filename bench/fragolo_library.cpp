// Reading and checking a full library of 2048 records, as the load command does.
#include "library/QuestionLibrary.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Drops every box, so the library functions run through without anyone to answer them.
class SilentMessages : public TrainerMessages
{
public:
    void showBox(BoxKind, const QString &) override { }
};

// Writes a heading line and kMaxRecords records, the records padded with blanks at both ends and
// holding three bytes above 0x7F that are not valid UTF-8, so trimming and decoding have real
// work. The blank after \xDC also ends the hex escape. QFile flushes and closes when the function
// returns, before the caller reads the path.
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
        // A read that failed or stopped early would look fast, so both the result and the number
        // of records are checked in each pass.
        if (!ok || library.count != kMaxRecords)
            state.SkipWithError("library not read");
    }
    // Turns the time into records per second: 10 passes count as 20,480 records.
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

namespace {
// 50 MB files: many records (decided at line 2050), one long line without "#" (decided by its
// first character), and one long record line without a separator (read to its end).
enum BigFile { ManyRecords, OneLongLine, LongRecordWithoutSeparator };

// Appends blocks of about 1 MiB until the file has reached 50 MiB, which takes 50 blocks for each
// kind; the short heading line only adds a few bytes on top.
QString writeBigFile(const QTemporaryDir &dir, BigFile kind)
{
    constexpr qsizetype size = 50 * 1024 * 1024;
    const QString path = dir.filePath(QStringLiteral("big.bib"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    if (kind == ManyRecords) {
        QByteArray block;
        // Stops at the first record that brings the block to 1 MiB, so a block ends on a whole
        // line. Repeating it repeats the same records.
        for (int i = 1; block.size() < 1024 * 1024; ++i)
            block += "Frage " + QByteArray::number(i) + "_Antwort " + QByteArray::number(i) + "\r\n";
        file.write("#Zu viele\r\n");
        while (file.size() < size)
            file.write(block);
    } else {
        if (kind == LongRecordWithoutSeparator)
            file.write("#G\r\n");
        const QByteArray block(1024 * 1024, 'x');
        while (file.size() < size)
            file.write(block);
    }
    return path;
}
} // namespace

// The argument is the BigFile value. The file is written once before the loop, so only the check
// is timed.
static void BM_CheckFiftyMegabytes(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeBigFile(dir, BigFile(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckLibraryFile(path, true));
}
BENCHMARK(BM_CheckFiftyMegabytes)
    ->Arg(ManyRecords)
    ->Arg(OneLongLine)
    ->Arg(LongRecordWithoutSeparator)
    ->Unit(benchmark::kMillisecond);
