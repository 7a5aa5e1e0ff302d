// Saves under a real short write: a child process gets a small file-size limit (with SIGXFSZ
// ignored, so write() fails with EFBIG instead of killing it) and saves; the parent then checks
// that the writer said so and that the old file is byte for byte what it was.
#include "library/FileAccess.h"
#include "library/QuestionLibrary.h"
#include "quiz/TrainerSettings.h"
#include "ShortWrite.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {
enum ChildResult { ReportedFailure = 0, ReportedSuccess = 1, ChildBroken = 2 };

// Runs `save` in a child limited to `limitBytes` per file; returns what the save reported.
int saveUnderSizeLimit(rlim_t limitBytes, const std::function<bool()> &save)
{
    const int result = runInChild([&] {
        if (!limitFileSize(limitBytes))
            return int(ChildBroken);
        return int(save() ? ReportedSuccess : ReportedFailure);
    });
    return result < 0 ? ChildBroken : result;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray libraryOf(int records)
{
    QByteArray bytes = "#Zahlen\r\n";
    for (int i = 1; i <= records; ++i)
        bytes += "Frage " + QByteArray::number(i) + "_Antwort " + QByteArray::number(i) + "\r\n";
    return bytes;
}
} // namespace

TEST(SafeSave, AnAppendThatHitsTheLimitLeavesTheLibraryAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gross.bib"));
    const QByteArray old = libraryOf(1500); // about 36 KB, more than any write buffer
    writeAll(path, old);
    const int result = saveUnderSizeLimit(rlim_t(old.size()), [&] {
        return static_cast<bool>(AppendRecord(path, QStringLiteral("neu"), QStringLiteral("new")));
    });
    EXPECT_EQ(result, ReportedFailure);
    EXPECT_EQ(readAll(path), old);
    // Without the limit the same append goes through.
    EXPECT_TRUE(static_cast<bool>(AppendRecord(path, QStringLiteral("neu"), QStringLiteral("new"))));
    EXPECT_EQ(readAll(path), old + "neu_new\r\n");
}

TEST(SafeSave, ASmallSaveThatHitsTheLimitIsReportedToo)
{
    // Small enough to sit in a write buffer until commit().
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klein.bib"));
    const QByteArray old = "#Alt\r\nq_a\r\n";
    writeAll(path, old);
    const int result = saveUnderSizeLimit(4, [&] {
        return static_cast<bool>(CreateLibraryFile(path, QStringLiteral("Neu"), QStringLiteral("Frage"),
                                                   QStringLiteral("Antwort")));
    });
    EXPECT_EQ(result, ReportedFailure);
    EXPECT_EQ(readAll(path), old);
}

TEST(SafeSave, SettingsThatHitTheLimitKeepTheOldFile)
{
    QTemporaryDir dir;
    TrainerEnvironment environment;
    environment.programDirectory = dir.path();
    const QString path = SettingsFilePath(dir.path());
    const QByteArray old = " 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n";
    writeAll(path, old);
    const int result = saveUnderSizeLimit(10, [&] {
        QString reason;
        const bool saved = SaveSettings(TrainerSettings::defaults(), environment, &reason);
        return saved || reason.isEmpty(); // a failure must come with its reason
    });
    EXPECT_EQ(result, ReportedFailure);
    EXPECT_EQ(readAll(path), old);
}

TEST(SafeSave, TheHelperReplacesOnlyOnSuccess)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("datei"));
    writeAll(path, "alt");
    EXPECT_EQ(saveUnderSizeLimit(2, [&] { return WriteFileSafely(path, "neuer Inhalt"); }), ReportedFailure);
    EXPECT_EQ(readAll(path), QByteArray("alt"));
    QString reason;
    EXPECT_TRUE(WriteFileSafely(path, "neuer Inhalt", &reason)) << reason.toStdString();
    EXPECT_EQ(readAll(path), QByteArray("neuer Inhalt"));
}
