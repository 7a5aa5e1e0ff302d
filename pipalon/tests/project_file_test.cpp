// The project file's line layout: writing, reading back, Windows-1252 and damaged files.
#include "model/ProjectFile.h"
#include "model/SafeFile.h"
#include "support/ShortWrite.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Builds projects in memory, turns them into the bytes of a project file and back, and checks the
// lines, the characters, the refused input and the messages. A file is a run of cell lines, one
// block of RowsPerColumn per column, followed by nine lines of table settings. The helpers supply
// these parts: a typical column, the default settings as raw bytes, and filler lines for input
// that is to be short, long or broken. EncodeProject and DecodeProject are tested on bytes alone,
// WriteProjectFile and ReadProjectFile in temporary folders. The tests of failed saves put an old
// file in place first and compare it afterwards.
QStringList column(int number, const QString &medium)
{
    QStringList rows(ProjectData::RowsPerColumn);
    rows[0] = QString::number(number);
    rows[1] = medium;
    rows[2] = QStringLiteral("1,0");
    rows[7] = QStringLiteral("Gerade Rohre - kreisförmig/1");
    rows[8] = QStringLiteral("Rohrdurchmesser D in mm: 100");
    rows[12] = QStringLiteral(" ");
    rows[23] = QStringLiteral("1,234");
    return rows;
}

// The nine lines that a default ProjectTableSettings stands for: column width, row height, font
// name, colour, font size and four style flags. Several tests compare what is read from them with
// ProjectTableSettings{}, so the two must change together.
QByteArray settingLines()
{
    return "150\r\n16\r\nMS Sans Serif\r\n0\r\n8\r\n0\r\n0\r\n0\r\n0\r\n";
}

// The default text "x" is no integer: if a reader took a cell line for a setting such as the
// column width, decoding would fail instead of passing by chance.
QByteArray lines(int count, const QByteArray &text = "x")
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += text + "\r\n";
    return bytes;
}

TEST(ProjectFile, OneColumnGives34LinesEndingInTheDesignSettings)
{
    ProjectData data;
    data.columns << column(1, QStringLiteral("Wasser/flü."));
    const auto bytes = EncodeProject(data);
    ASSERT_TRUE(bytes);
    // 25 cell lines and 9 settings lines make 34. The second count, of LF alone, has to agree,
    // which shows that no line feed stands without its CR.
    EXPECT_EQ(bytes->count("\r\n"), 34);
    EXPECT_EQ(bytes->count('\n'), 34);
    EXPECT_TRUE(bytes->endsWith(settingLines()));
    // The fourth line is empty because row 3 of the column was never filled: an empty cell still
    // takes a line, or all later cells would move up. The escape \xfc ends at the full stop, which
    // is no hexadecimal digit.
    EXPECT_TRUE(bytes->startsWith("1\r\nWasser/fl\xfc.\r\n1,0\r\n\r\n"));
}

TEST(ProjectFile, WritesUmlautsAndEuroAsSingleWindows1252Bytes)
{
    ProjectData data;
    data.columns << column(1, QStringLiteral("Öl ü€/flü."));
    const auto bytes = EncodeProject(data);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->contains("\xd6l \xfc\x80/fl\xfc."));
}

TEST(ProjectFile, RoundTripKeepsTextsAndSettings)
{
    ProjectData data;
    data.columns << column(1, QStringLiteral("Wasser/flü.")) << column(2, QStringLiteral("Luft/gasf."))
                 << column(3, QStringLiteral("Öl/flü."));
    // A tab is allowed inside a cell. It has to come back unchanged, unlike a line break, which
    // would split the cell into two lines.
    data.columns[1][6] = QStringLiteral("Strang A\t(Keller)");
    // Apart from the third flag these values differ from the defaults, so a setting that was lost
    // and replaced by its default would show in the comparison.
    data.settings = {180, 20, QStringLiteral("DejaVu Sans"), 0x0000ff, 12, true, true, false, true};
    const auto bytes = EncodeProject(data);
    ASSERT_TRUE(bytes);
    const auto back = DecodeProject(*bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->columns, data.columns);
    EXPECT_EQ(back->settings, data.settings);
}

TEST(ProjectFile, ReadsLinesEndedByCrLfCrOrLf)
{
    for (const char *ending : {"\r\n", "\r", "\n"}) {
        QByteArray bytes = lines(25, "a");
        bytes += settingLines();
        // The bytes are built with CR LF and converted as a whole, so cells and settings use the
        // same ending and the number of lines stays 34.
        bytes.replace("\r\n", ending);
        const auto data = DecodeProject(bytes);
        ASSERT_TRUE(data) << ending;
        ASSERT_EQ(data->columns.size(), 1);
        EXPECT_EQ(data->columns[0], QStringList(25, QStringLiteral("a")));
    }
}

// A file is read a piece at a time: a line end (CR LF split between two pieces included), an empty
// line or a long line at the border of a piece must give the same lines as anywhere else.
TEST(ProjectFile, LineEndsAtEveryPieceBorderReadAlike)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("P.PIP"));
    // The lengths lie around 4096, 65536 and 131072 bytes. With 65535 bytes of text and CR LF, the
    // CR is the last byte below 65536 and the LF the first one after it; with 65534 both still lie
    // before the border, with 65536 both after it.
    for (const qsizetype length : {4095, 4096, 4097, 65534, 65535, 65536, 65537, 131071, 131072}) {
        for (const char *ending : {"\r\n", "\r", "\n"}) {
            // The ending is traced in hexadecimal, 0d0a for CR LF, since the raw characters would
            // be invisible in the output.
            SCOPED_TRACE(testing::Message() << length << " " << QByteArray(ending).toHex().constData());
            // The first ending closes the long line and the second makes an empty one; with the 23
            // short lines that is one full column of 25. The byte e4 and the code point U+00E4
            // used below are the same letter in Windows-1252.
            QByteArray bytes = QByteArray(length, '\xe4') + "\r\n\r\n" + lines(23, "b") + settingLines();
            bytes.replace("\r\n", ending);
            const QStringList expected = QStringList{QString(length, QChar(0xe4)), QString()}
                                         + QStringList(23, QStringLiteral("b"));

            const auto decoded = DecodeProject(bytes);
            ASSERT_TRUE(decoded);
            EXPECT_EQ(decoded->columns, QList<QStringList>{expected});
            EXPECT_EQ(decoded->settings, ProjectTableSettings{});

            QFile file(path);
            // The path is used again in all 27 rounds, and a round with one-byte endings writes
            // fewer bytes than the CR LF round before it, so nothing of the longer file may stay
            // behind.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(bytes), bytes.size());
            file.close();
            QString error;
            const auto read = ReadProjectFile(path, error);
            ASSERT_TRUE(read) << error.toStdString();
            EXPECT_EQ(read->columns, QList<QStringList>{expected});
            EXPECT_EQ(read->settings, ProjectTableSettings{});
        }
    }
}

TEST(ProjectFile, LastLineNeedsNoEnding)
{
    QByteArray bytes = settingLines();
    // Takes away the last CR LF, so the ninth line is a bare "0" at the end of the data. With no
    // cell lines before the settings the result is a valid project without columns.
    bytes.chop(2);
    const auto data = DecodeProject(bytes);
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->columns.isEmpty());
    EXPECT_EQ(data->settings, ProjectTableSettings{});
}

TEST(ProjectFile, SystemColourAndStyleFlagsAreRead)
{
    const QByteArray bytes = lines(25) + "150\r\n16\r\nArial\r\n-2147483640\r\n10\r\n1\r\nja\r\n1\r\n0\r\n";
    const auto data = DecodeProject(bytes);
    ASSERT_TRUE(data);
    // The number is 8 above the lowest signed 32-bit value. It has to be accepted as it stands,
    // while 4294967296, which is 2 to the power of 32, is refused in the damaged files below.
    EXPECT_EQ(data->settings.fontColor, -2147483640);
    EXPECT_EQ(data->settings.fontName, QStringLiteral("Arial"));
    EXPECT_TRUE(data->settings.bold);
    EXPECT_FALSE(data->settings.italic); // only the text "1" sets a style
    EXPECT_TRUE(data->settings.underline);
}

struct DamagedCase
{
    const char *what;
    // Held with its length, because the binary case contains zero bytes: built from a plain C
    // string it would end at the first of them.
    QByteArray bytes;
};

TEST(ProjectFile, DamagedOrForeignFilesAreRefused)
{
    // Apart from the empty and the binary one, the cases spoil a single property of a readable
    // file. The settings are the last nine lines, so what stands before them must divide by 25: 24
    // lines are one too few for a column, 51 one too many for two.
    const DamagedCase cases[] = {
        {"empty", QByteArray()},
        {"fewer than nine lines", "150\r\n16\r\nArial\r\n0\r\n8\r\n0\r\n0\r\n0\r\n"},
        {"column width no integer", lines(25) + "breit\r\n16\r\nArial\r\n0\r\n8\r\n0\r\n0\r\n0\r\n0\r\n"},
        {"row height with a blank", lines(25) + "150\r\n 16\r\nArial\r\n0\r\n8\r\n0\r\n0\r\n0\r\n0\r\n"},
        {"font size zero", lines(25) + "150\r\n16\r\nArial\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"},
        {"colour beyond 32 bits",
         lines(25) + "150\r\n16\r\nArial\r\n4294967296\r\n8\r\n0\r\n0\r\n0\r\n0\r\n"},
        {"no font name", lines(25) + "150\r\n16\r\n\r\n0\r\n8\r\n0\r\n0\r\n0\r\n0\r\n"},
        {"51 cell lines", lines(51) + settingLines()},
        {"24 cell lines", lines(24) + settingLines()},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + lines(25) + settingLines()},
    };
    for (const DamagedCase &c : cases)
        EXPECT_FALSE(DecodeProject(c.bytes)) << c.what;
}

TEST(ProjectFile, TextsOutsideWindows1252AreNotWritten)
{
    ProjectData data;
    data.columns << column(1, QStringLiteral("Wasser/flü.")) << column(2, QStringLiteral("Ω-Gas/gasf."));
    std::pair<int, int> bad;
    EXPECT_FALSE(EncodeProject(data, &bad));
    // The pair is the column counted from 1 and the row as its index: the cell columns[1][1] gives
    // (2, 1). The first column can be written, so the position must come from the search.
    EXPECT_EQ(bad, std::make_pair(2, 1));

    // A line break is refused for its effect on the layout: the cell would become two lines and
    // shift every cell and setting after it.
    data.columns[1][1] = QStringLiteral("zwei\nZeilen");
    EXPECT_FALSE(EncodeProject(data, &bad));
    EXPECT_EQ(bad, std::make_pair(2, 1));
}

TEST(ProjectFile, FileRoundTripAndMessages)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("anlage.PIP"));
    ProjectData data;
    data.columns << column(1, QStringLiteral("Wasser/flü.")) << column(2, QStringLiteral("Luft/gasf."));
    QString error;
    ASSERT_TRUE(WriteProjectFile(path, data, error)) << error.toStdString();
    const auto back = ReadProjectFile(path, error);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->columns, data.columns);

    const QString missing = dir.filePath(QStringLiteral("fehlt.PIP"));
    EXPECT_FALSE(ReadProjectFile(missing, error));
    EXPECT_EQ(error, QStringLiteral("Die Projektdatei \"%1\" kann nicht geöffnet werden.\n"
                                    "Die Datei oder ihr Ordner existiert nicht.")
                         .arg(missing));

    QFile foreign(dir.filePath(QStringLiteral("fremd.pip")));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    // One line is less than the nine that the settings alone need, so this text is refused as
    // foreign even though each of its characters is readable.
    foreign.write("Dies ist keine Projektdatei.\r\n");
    foreign.close();
    EXPECT_FALSE(ReadProjectFile(foreign.fileName(), error));
    EXPECT_EQ(error, QStringLiteral("Die Datei \"%1\" ist keine Projektdatei oder ist beschädigt.\n"
                                    "Das aktuelle Projekt bleibt unverändert.")
                         .arg(foreign.fileName()));
}

// A name of 251 characters leaves no room for the temporary file's longer name beside it: the
// write fails before the old file is touched, also for root, whom folder permissions do not stop.
QString longestName(const QTemporaryDir &dir)
{
    return dir.filePath(QString(247, QLatin1Char('a')) + QStringLiteral(".PIP"));
}

TEST(ProjectFile, FailedWriteLeavesTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = longestName(dir);
    ProjectData first;
    first.columns << column(1, QStringLiteral("Wasser/flü."));
    // Encoded in memory and written with a plain QFile, so the old file does not depend on
    // WriteProjectFile, the function under test.
    const QByteArray before = *EncodeProject(first);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(before);
    file.close();

    ProjectData second = first;
    second.columns << column(2, QStringLiteral("Luft/gasf."));
    QString error;
    EXPECT_FALSE(WriteProjectFile(path, second, error));
    EXPECT_EQ(error, QStringLiteral("Das Projekt kann nicht in der Datei \"%1\" gespeichert werden.\n"
                                    "Der Dateiname ist zu lang.\n"
                                    "Eine bereits vorhandene Datei bleibt unverändert.")
                         .arg(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // One file in the folder means that the failed save left no second visible file beside the old
    // one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(ProjectFile, UnwritableCellIsNamedInTheMessage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.PIP"));
    ProjectData data;
    data.columns << column(1, QStringLiteral("Ω/gasf."));
    QString error;
    EXPECT_FALSE(WriteProjectFile(path, data, error));
    EXPECT_EQ(error,
              QStringLiteral("Die Tabelle enthält in Spalte 1, Zeile 1 das Zeichen \"Ω\" (U+03A9), das in "
                             "einer Projektdatei nicht gespeichert werden kann.\nDas Projekt wurde nicht "
                             "gespeichert."));
    // The cells are checked before a file is created, so a project that cannot be written leaves
    // nothing under its name, not even an empty file.
    EXPECT_FALSE(QFile::exists(path));
}

TEST(ProjectFile, UnwritableCharactersAreNamed)
{
    const struct
    {
        QString text;
        QString named;
    } cases[] = {
        {QStringLiteral("Wasser 水"), QStringLiteral("das Zeichen \"水\" (U+6C34)")},
        {QStringLiteral("Strang\nSüd"), QStringLiteral("einen Zeilenumbruch")},
        {QStringLiteral("a\rb"), QStringLiteral("einen Zeilenumbruch")},
        {QStringLiteral("Gas \U0001F525"), QStringLiteral("das Zeichen \"\U0001F525\" (U+1F525)")},
        {QStringLiteral("x\x01"), QStringLiteral("das Steuerzeichen U+0001")},
    };
    for (const auto &c : cases) {
        // The second argument tells whether line breaks count as unwritable. The result is a
        // string and not a single QChar, because U+1F525 takes two UTF-16 units and would
        // otherwise be named by half a character.
        const std::optional<QString> bad = FirstUnwritableCharacter(c.text, true);
        ASSERT_TRUE(bad) << c.text.toStdString();
        EXPECT_EQ(CharacterDescription(*bad), c.named) << c.text.toStdString();
    }
    EXPECT_FALSE(FirstUnwritableCharacter(QStringLiteral("Öl für Lager € 10 µm\t"), true));
    // With false the same kind of line break passes, for text that is not bound to one line.
    EXPECT_FALSE(FirstUnwritableCharacter(QStringLiteral("Zeile 1\r\nZeile 2"), false));
}

// The old file when the disk fills up during the write: the buffered write used to succeed, the
// commit reported success, and a truncated file replaced the project.
TEST(ProjectFile, ShortWriteLeavesTheOldFileByteIdentical)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("anlage.PIP"));
    ProjectData first;
    first.columns << column(1, QStringLiteral("Wasser/flü."));
    const QByteArray before = *EncodeProject(first);
    // The limit below is 100 bytes. The new project holds the old column and one more, so it is
    // larger than the old file and must run into the limit as well.
    ASSERT_GT(before.size(), 100);
    {
        // The block closes the file, and so flushes it, before the save under test starts.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }

    ProjectData second = first;
    second.columns << column(2, QStringLiteral("Luft/gasf."));
    const int result = runUnderFileSizeLimit(100, [&] {
        QString error;
        const bool written = WriteProjectFile(path, second, error);
        const bool reported = error
                              == QStringLiteral(
                                     "Das Projekt kann nicht in der Datei \"%1\" gespeichert "
                                     "werden.\nDie Datei würde größer, als der Datenträger oder das "
                                     "System erlaubt.\nEine bereits vorhandene Datei bleibt unverändert.")
                                     .arg(path);
        // Both outcomes travel in one integer: 0 is a refused write with the right message, 1 a
        // write reported as done, 2 another message, 3 both.
        return (written ? 1 : 0) | (reported ? 0 : 2);
    });
    EXPECT_EQ(result, 0) << "1: reported as written, 2: other message";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // Hidden files are listed too, so that a temporary file with a leading dot would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("anlage.PIP")});

    // Without the limit the same save goes through.
    QString error;
    // Saves the same data to the same path again, so the failure above can only come from the
    // limit.
    EXPECT_TRUE(WriteProjectFile(path, second, error));
}

// Names that are no regular file are refused before anything is opened: a FIFO would block the
// program until another process writes into it.
TEST(ProjectFile, NonRegularFilesAreRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("x.PIP"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("ordner.PIP"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ordner.PIP")));
    ProjectData data;
    data.columns << column(1, QStringLiteral("Wasser/flü."));

    for (const QString &path : {fifo, folder, QStringLiteral("/dev/null")}) {
        QString error;
        EXPECT_FALSE(ReadProjectFile(path, error)) << path.toStdString();
        EXPECT_EQ(error, QStringLiteral("\"%1\" ist keine gewöhnliche Datei (sondern zum Beispiel ein Ordner "
                                        "oder ein Gerät) und kann nicht als Projekt geöffnet werden.")
                             .arg(path));
        // Reading and writing use different texts. Clearing the first one makes sure that the
        // second comes from WriteProjectFile.
        error.clear();
        EXPECT_FALSE(WriteProjectFile(path, data, error)) << path.toStdString();
        EXPECT_EQ(error, QStringLiteral("\"%1\" ist keine gewöhnliche Datei (sondern zum Beispiel ein Ordner "
                                        "oder ein Gerät). Das Projekt wurde nicht gespeichert.")
                             .arg(path));
    }
    // The FIFO must still be one: a save that renamed a finished file over the name would have put
    // a regular file in its place.
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
}

} // namespace
