// The reader takes a file line by line and stops at the line that decides: it never waits on a
// FIFO, keeps little in memory whatever the size of the file, and finds exactly what checking
// the whole text at once finds, also for lines far longer than any valid one.
#include "RecordingFrontend.h"
#include "library/LibraryText.h"
#include "library/QuestionLibrary.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes,
                  const QString &name = QStringLiteral("t.bib"))
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

// What the checks find on the whole text at once.
LibraryCheck checkWhole(const QByteArray &bytes)
{
    return CheckLibraryLines(SplitLibraryLines(DecodeLibraryText(bytes)), true);
}

QByteArray utf16le(const QString &text)
{
    return QByteArray("\xFF\xFE") + QStringEncoder(QStringConverter::Utf16LE).encode(text);
}

QByteArray blanks(int n)
{
    return QByteArray(n, ' ');
}
} // namespace

TEST(LibraryStream, AFifoIsRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.bib"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    auto reading = std::async(std::launch::async, [&] {
        RecordingFrontend frontend;
        QuestionLibrary library;
        const bool read = ReadLibrary(path, library, frontend);
        RecordingFrontend scanFrontend;
        const bool scanned = ScanLibrary(path, scanFrontend).has_value();
        return std::tuple(read, frontend.boxTexts(), scanned, scanFrontend.boxTexts());
    });
    if (reading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "the reader waits for a writer on the FIFO";
        // Let each blocked open return (a writer that opens and closes at once) so the test ends.
        while (reading.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    }
    const auto [read, boxes, scanned, scanBoxes] = reading.get();
    EXPECT_FALSE(read);
    EXPECT_FALSE(scanned);
    const QString expected = QStringLiteral("Die Datei kann nicht gelesen werden !\n")
                             + QDir::toNativeSeparators(path);
    EXPECT_EQ(boxes.join(u'|').toStdString(), expected.toStdString());
    EXPECT_EQ(scanBoxes.join(u'|').toStdString(), expected.toStdString());
}

struct StreamCase
{
    const char *name;
    QByteArray bytes;
    LibraryError error;
    int line;
};

TEST(LibraryStream, LongLinesAreJudgedAsTheWholeLineWouldBe)
{
    const QByteArray huge(100000, 'x');
    const StreamCase cases[] = {
        {"long general question", "#" + huge + "\r\nq_a\r\n", GeneralTooLongError, 1},
        {"long line without hash", huge + "\r\n", NoHashError, 1},
        {"blank padded general question", blanks(70000) + "#G" + blanks(70000) + "\r\nq_a\r\n",
         NoLibraryError, 0},
        {"blank padded record", "#G\r\n" + blanks(70000) + "q_a" + blanks(70000) + "\r\n", NoLibraryError, 0},
        {"long line of blanks", "#G\r\nq_a\r\n" + blanks(200000) + "\r\nr_b\r\n", EmptyLineError, 3},
        {"long record without separator", "#G\r\n" + huge + "\r\n", NoSeparatorError, 2},
        {"separator far out", "#G\r\n" + huge + "_a\r\n", QuestionTooLongError, 2},
        {"blanks inside the question", "#G\r\nq" + blanks(3000) + "_a\r\n", QuestionTooLongError, 2},
        {"long answer", "#G\r\nq_" + huge + "\r\n", AnswerTooLongError, 2},
        {"blanks inside the answer", "#G\r\nq_a" + blanks(3000) + "b\r\n", AnswerTooLongError, 2},
        {"empty question, long answer", "#G\r\n_" + huge + "\r\n", QuestionEmptyError, 2},
        {"long unterminated last line", "#G\r\nq_a\r\n" + huge, NoSeparatorError, 3},
        {"only blanks, no line end", blanks(100000), EmptyLineError, 1},
    };
    QTemporaryDir dir;
    for (const StreamCase &c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool wide : {false, true}) {
            const QByteArray bytes = wide ? utf16le(QString::fromLatin1(c.bytes)) : c.bytes;
            const LibraryCheck whole = checkWhole(bytes);
            ASSERT_EQ(whole.error, c.error);
            const LibraryCheck streamed = CheckLibraryFile(writeFile(dir, bytes), true);
            EXPECT_EQ(streamed.error, c.error) << (wide ? "UTF-16" : "bytes");
            EXPECT_EQ(streamed.line, c.line);
            EXPECT_EQ(streamed.records, whole.records);
            EXPECT_EQ(streamed.generalQuestion, whole.generalQuestion);
        }
    }
}

TEST(LibraryStream, LineEndsAcrossReadChunksReadAsInTheWholeText)
{
    // Lines of every length around the reader's chunk sizes, so CR LF pairs, blanks and UTF-8
    // sequences fall on every side of a chunk border; in all encodings and line-end styles.
    QString text = QStringLiteral("#Grenzen\r\n");
    int n = 0;
    while (text.size() < 300000) {
        ++n;
        const QString question = QStringLiteral("Fräge %1").arg(n);
        text += QString(n % 97, QLatin1Char(' ')) + question + QLatin1Char('_') + QStringLiteral("Äntwort")
                + QString(n % 89, QLatin1Char(' ')) + QStringLiteral("\r\n");
        if (n == 2000)
            break;
    }
    QTemporaryDir dir;
    for (const QString &lineEnd : {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")}) {
        QString variant = text;
        variant.replace(QStringLiteral("\r\n"), lineEnd);
        const QByteArray encodings[] = {
            EncodeLibraryText(variant, TextEncoding::Windows1252), variant.toUtf8(),
            QByteArray("\xEF\xBB\xBF") + variant.toUtf8(), utf16le(variant),
            QByteArray("\xFE\xFF") + EncodeLibraryText(variant, TextEncoding::Utf16BE)};
        for (const QByteArray &bytes : encodings) {
            const LibraryCheck whole = checkWhole(bytes);
            ASSERT_EQ(whole.error, NoLibraryError);
            const LibraryCheck streamed = CheckLibraryFile(writeFile(dir, bytes), true);
            EXPECT_EQ(streamed.error, NoLibraryError);
            EXPECT_EQ(streamed.count, n);
            EXPECT_EQ(streamed.records, whole.records);
            EXPECT_EQ(streamed.records.constLast(), QStringLiteral("Fräge %1_Äntwort").arg(n));
        }
    }
}

// A byte-order mark after the file's start is a character (U+FEFF) of its line, also when that
// line is read on its own: a line holding only one is no empty line, and a record may carry one.
// In UTF-16 the swapped mark U+FFFE neither vanishes nor turns the line's byte order.
TEST(LibraryStream, AMarkInsideTheTextIsACharacterOfItsLine)
{
    QTemporaryDir dir;
    const QByteArray mark("\xEF\xBB\xBF");
    struct Case
    {
        QByteArray bytes;
        LibraryError error;
        int line;
    };
    const Case cases[] = {
        {"#q\r" + mark + "\n\x03_a\r\n", NoSeparatorError, 2},
        {"#Gr\xC3\xBC\xC3\x9F\r\n" + mark + "Frage_Antwort\r\n", NoLibraryError, 0},
        {mark + mark + "#q\r\nx_y\r\n", NoHashError, 1},
        // A sequence cut off by the line end is a replacement character, as in the whole text.
        {mark + "#\xD2\rx_y\r" + mark + "z_w", NoLibraryError, 0},
        {mark + "#q\r\nx_\xC3", NoLibraryError, 0},
        // In UTF-16 a line that begins with U+FEFF or U+FFFE keeps it and the byte order.
        {utf16le(QStringLiteral("#Obst\r\uFFFE\n")), NoSeparatorError, 2},
        {utf16le(QStringLiteral("#Obst\r\n\uFFFEa_b\r\n\uFEFFc_d\r\n")), NoLibraryError, 0},
        {utf16le(QStringLiteral("\uFEFF#Obst\r\na_b\r\n")), NoHashError, 1},
    };
    for (const Case &c : cases) {
        const LibraryCheck whole = checkWhole(c.bytes);
        const LibraryCheck streamed = CheckLibraryFile(writeFile(dir, c.bytes), true);
        EXPECT_EQ(whole.error, c.error) << c.bytes.toHex().constData();
        EXPECT_EQ(streamed.error, c.error) << c.bytes.toHex().constData();
        EXPECT_EQ(streamed.line, c.line);
        EXPECT_EQ(streamed.records, whole.records);
    }
    EXPECT_EQ(CheckLibraryFile(writeFile(dir, cases[1].bytes), true).records,
              QStringList{QChar(0xFEFF) + QStringLiteral("Frage_Antwort")});
    EXPECT_EQ(CheckLibraryFile(writeFile(dir, cases[3].bytes), true).generalQuestion, QString(QChar(0xFFFD)));
    EXPECT_EQ(CheckLibraryFile(writeFile(dir, cases[4].bytes), true).records.constLast(),
              QStringLiteral("x_") + QChar(0xFFFD));
    EXPECT_EQ(CheckLibraryFile(writeFile(dir, cases[6].bytes), true).records,
              (QStringList{QChar(0xFFFE) + QStringLiteral("a_b"), QChar(0xFEFF) + QStringLiteral("c_d")}));
}

namespace {
// Peak memory a child process adds while it reads `path`, in MiB (capped at 250).
int megabytesToRead(const QString &path, LibraryError expected)
{
    const pid_t pid = fork();
    if (pid == 0) {
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        const LibraryCheck check = CheckLibraryFile(path, true);
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        if (check.error != expected)
            _exit(255);
        _exit(int(qMin<long>(250, (after.ru_maxrss - before.ru_maxrss) / 1024)));
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return 254;
    return WEXITSTATUS(status);
}
} // namespace

TEST(LibraryStream, FiftyMegabytesAreAnsweredFromTheirFirstLines)
{
    QTemporaryDir dir;
    const int size = 50 * 1024 * 1024;
    QByteArray records = "#Zu viele\r\n";
    for (int i = 1; records.size() < size; ++i)
        records += "Frage " + QByteArray::number(i) + "_Antwort " + QByteArray::number(i) + "\r\n";
    const QString many = writeFile(dir, records, QStringLiteral("viele.bib"));
    records.clear();
    QByteArray oneLine(size, 'x');
    const QString noLines = writeFile(dir, oneLine, QStringLiteral("einezeile.bib"));
    oneLine.clear();

    // The whole file in memory would be 50 MiB as bytes and 100 MiB as text.
    EXPECT_LT(megabytesToRead(many, TooManyRecordsError), 8);
    EXPECT_LT(megabytesToRead(noLines, NoHashError), 8);
    const LibraryCheck check = CheckLibraryFile(many, false);
    EXPECT_EQ(check.line, 2050);
}
