// Library files: the reader's checks in their order with their exact boxes, line ends, the code
// page, and the writer.
#include "LibraryFileTest.h"
#include "RecordingFrontend.h"
#include "library/Codepage1252.h"
#include "library/LibraryText.h"
#include "library/QuestionLibrary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Builds a field of an exact length, so a case can sit right on the limit of 69 characters or one
// past it.
QByteArray repeat(char c, int n)
{
    // QByteArray takes the length before the character, the reverse of this helper's parameters.
    // Swapped, both would convert silently and 'x' would become a length of 120.
    return QByteArray(n, c);
}

// Adds nothing to the base fixture. It only gives these tests their own suite name while they
// share its folder `dir` and its write() and read() helpers.
class LibraryFiles : public LibraryFileTest
{
};

QByteArray recordLines(int count)
{
    // This header is exactly 9 bytes with its CR LF. LimitsAreAcceptedUpToTheirLastCharacter cuts
    // it off with mid(9), so a change of the text must change that number too.
    QByteArray bytes = "#Zahlen\r\n";
    for (int i = 1; i <= count; ++i)
        bytes += "q" + QByteArray::number(i) + "_a" + QByteArray::number(i) + "\r\n";
    return bytes;
}
} // namespace

// Ties each numeric error code to its wording. The other tests compare boxes through
// LibraryErrorText(), so a changed or swapped message would mostly pass them and show up here.
TEST(LibraryTexts, TheTwelveMessagesAndTheAbortLine)
{
    // The order is that of the LibraryError values. A message inserted in the middle shifts all
    // codes after it.
    const char *expected[] = {
        "Eine Zeile ohne Inhalt wurde gefunden !",
        "Die Bibliothek enthält keine Fragen_Antworten !",
        "Sie verwenden mehr wie 2048 Datensätze !",
        "Vermutlich ist die Bibliothek leer !",
        "Die globale Frage in der ersten Zeile beginnt nicht mit # !",
        "Die globale Frage in der ersten Zeile ist > 69 Zeichen !",
        "Die globale Frage in der ersten Zeile hat keinen Inhalt (#...) !",
        "Im Datensatz wurde kein Trennzeichen Underscore (_) gefunden !",
        "Eine Frage hat keinen Inhalt !",
        "Eine Frage hat mehr wie 69 Zeichen !",
        "Eine Antwort hat mehr wie 69 Zeichen !",
        "Eine Antwort hat keinen Inhalt !",
    };
    // Codes start at 1 and the array at 0: code 8 must give the text about the missing separator
    // at index 7. The literals go through fromUtf8() because of letters such as the "ä" in
    // "enthält".
    for (int code = 1; code <= 12; ++code)
        EXPECT_EQ(LibraryErrorText(LibraryError(code)), QString::fromUtf8(expected[code - 1])) << code;
    EXPECT_EQ(LibraryAbortText(7), QStringLiteral("Der Abbruch wurde nach der 7 Zeile vorgenommen !"));
}

// One faulty file with the error the first box must name and the line the second box must name.
struct FaultyCase
{
    const char *name;
    QByteArray bytes;
    LibraryError error;
    int line;
};

// Each fault must give exactly two boxes, leave the caller's library alone and be found alike by
// ReadLibrary() and ScanLibrary().
TEST_F(LibraryFiles, EachFaultShowsItsBoxThenTheLineBox)
{
    const FaultyCase cases[] = {
        {"only the general question", "#Englisch\r\n", NoRecordsError, 2},
        {"zero bytes", "", EmptyFileError, 1},
        {"one empty line", "\r\n", EmptyLineError, 1},
        {"hash alone", "#\r\ncar_Auto\r\n", GeneralEmptyError, 1},
        {"no hash, also too long", repeat('x', 80) + "\r\ncar_Auto\r\n", NoHashError, 1},
        {"general question of 70", "#" + repeat('g', 70) + "\r\ncar_Auto\r\n", GeneralTooLongError, 1},
        {"blank line in the middle", "#G\r\ncar_Auto\r\n\r\ntree_Baum\r\n", EmptyLineError, 3},
        {"line of blanks", "#G\r\ncar_Auto\r\ntree_Baum\r\n     \r\n", EmptyLineError, 4},
        {"no separator", "#G\r\ncar Auto\r\n", NoSeparatorError, 2},
        {"begins with separator", "#G\r\ncar_Auto\r\n_Auto\r\n", QuestionEmptyError, 3},
        {"ends with separator", "#G\r\ncar_\r\n", AnswerEmptyError, 2},
        {"question of 70, empty answer", "#G\r\n" + repeat('q', 70) + "_\r\n", QuestionTooLongError, 2},
        {"answer of 70", "#G\r\nq_" + repeat('a', 70) + "\r\n", AnswerTooLongError, 2},
        {"empty question, answer of 70", "#G\r\n_" + repeat('a', 70) + "\r\n", QuestionEmptyError, 2},
        {"hash alone but blanks", "  #  \r\ncar_Auto\r\n", GeneralEmptyError, 1},
        {"2049th record line faulty", recordLines(2048) + "kein Trenner\r\n", NoSeparatorError, 2050},
        {"2049 records", recordLines(2049), TooManyRecordsError, 2050},
    };
    for (const FaultyCase &c : cases) {
        // All cases share the same expectations, so only this trace tells which file a failure
        // belongs to.
        SCOPED_TRACE(c.name);
        const QString path = write(c.bytes);
        RecordingFrontend frontend;
        QuestionLibrary library;
        // A marker value: a read that fills the library before the checks are through would
        // overwrite it.
        library.generalQuestion = QStringLiteral("unchanged");
        EXPECT_FALSE(ReadLibrary(path, library, frontend));
        // ASSERT, not EXPECT, because the next lines index both boxes. It ends the whole test, so
        // later cases do not run after a wrong count.
        ASSERT_EQ(frontend.boxes.size(), 2u);
        EXPECT_EQ(frontend.boxes[0].kind, BoxKind::Error);
        EXPECT_EQ(frontend.boxes[1].kind, BoxKind::Error);
        EXPECT_EQ(frontend.boxes[0].text, LibraryErrorText(c.error));
        EXPECT_EQ(frontend.boxes[1].text, LibraryAbortText(c.line));
        EXPECT_EQ(library.generalQuestion, QStringLiteral("unchanged"));

        // The editor's scan finds the same, with the same boxes.
        RecordingFrontend scanFrontend;
        // The scan gets a frontend of its own, so its boxes can be compared with the reader's one
        // to one instead of being added to them.
        EXPECT_FALSE(ScanLibrary(path, scanFrontend).has_value());
        EXPECT_EQ(scanFrontend.boxTexts(), frontend.boxTexts());
    }
}

// The counterpart of the faults above: every limit is met exactly, and nothing may be reported.
TEST_F(LibraryFiles, LimitsAreAcceptedUpToTheirLastCharacter)
{
    // One handmade record with 69 characters on each side, then 2047 generated ones without their
    // header: 1 + 2047 = 2048 records, the most a library may hold.
    const QByteArray bytes = "#" + repeat('g', 69) + "\r\n" + repeat('q', 69) + "_" + repeat('a', 69) + "\r\n"
                             + recordLines(2047).mid(9);
    RecordingFrontend frontend;
    QuestionLibrary library;
    ASSERT_TRUE(ReadLibrary(write(bytes), library, frontend));
    EXPECT_TRUE(frontend.boxes.empty());
    EXPECT_EQ(library.count, 2048);
    EXPECT_EQ(library.generalQuestion.size(), 69);
    EXPECT_EQ(QuestionPart(library.record(1)).size(), 69);
    EXPECT_EQ(AnswerPart(library.record(1)).size(), 69);
    // The handmade record is number 1, so the generated ones are shifted by one and the last,
    // number 2048, is q2047.
    EXPECT_EQ(library.record(2048), QStringLiteral("q2047_a2047"));
}

// Shows which blanks count. Those at the ends of a line are dropped, those next to the separator
// belong to the question or the answer.
TEST_F(LibraryFiles, BlanksAndSeparators)
{
    const QString path = write("  #Englisch  \r\n  car_Auto  \r\ncar _ Auto\r\na_b_c\r\n");
    RecordingFrontend frontend;
    QuestionLibrary library;
    ASSERT_TRUE(ReadLibrary(path, library, frontend));
    EXPECT_EQ(library.generalQuestion, QStringLiteral("Englisch"));
    EXPECT_EQ(library.count, 3);
    // A successful read also records where the library came from.
    EXPECT_EQ(library.path, path);
    EXPECT_EQ(QuestionPart(library.record(1)), QStringLiteral("car"));
    EXPECT_EQ(AnswerPart(library.record(1)), QStringLiteral("Auto"));
    // "car _ Auto" splits at the underscore only, so the question keeps its trailing blank and the
    // answer its leading one. Since answers are compared with their blanks, trimming here would
    // change what a user has to type.
    EXPECT_EQ(QuestionPart(library.record(2)), QStringLiteral("car "));
    EXPECT_EQ(AnswerPart(library.record(2)), QStringLiteral(" Auto"));
    EXPECT_EQ(QuestionPart(library.record(3)), QStringLiteral("a"));
    // The first underscore separates; later ones are part of the answer. "a_b_c" is therefore
    // question "a" and answer "b_c".
    EXPECT_EQ(AnswerPart(library.record(3)), QStringLiteral("b_c"));

    // The scan returns the general question and the number of records, and must agree with the
    // full read on both.
    const auto scan = ScanLibrary(path, frontend);
    ASSERT_TRUE(scan.has_value());
    EXPECT_EQ(scan->generalQuestion, QStringLiteral("Englisch"));
    EXPECT_EQ(scan->count, 3);
}

// CR LF, LF and CR each end a line, also mixed within one file.
TEST_F(LibraryFiles, AnyLineEndEndsALine)
{
    // All variants hold the same two records. With CR LF taken as two line ends, the first would
    // contain empty lines and be refused.
    const QByteArray variants[] = {
        "#G\r\none_1\r\ntwo_2\r\n", "#G\none_1\ntwo_2\n", "#G\rone_1\rtwo_2\r",
        "#G\r\none_1\ntwo_2", // mixed, last line without its end
    };
    for (const QByteArray &bytes : variants) {
        RecordingFrontend frontend;
        QuestionLibrary library;
        ASSERT_TRUE(ReadLibrary(write(bytes), library, frontend)) << bytes.toStdString();
        EXPECT_EQ(library.count, 2);
        // In the last variant this record has no line end after it and must still be read whole.
        EXPECT_EQ(library.record(2), QStringLiteral("two_2"));
    }
    // CR CR LF is a line end followed by an empty line.
    EXPECT_EQ(SplitLibraryLines(QStringLiteral("a\r\r\nb")), (QStringList{"a", "", "b"}));
}

// Reads and writes single bytes above 7F. The literal for "Straße" is split after \xDF because a
// hex escape takes in every hex digit that follows: "\xDFe" would be one escape of three digits.
TEST_F(LibraryFiles, WindowsCodePageOnDiskOneBytePerCharacter)
{
    // As a Windows editor saves it: Ä = C4, ü = FC, ß = DF, € = 80, „ = 84.
    const QString path = write("#Obst und W\xE4hrung\r\n\xC4pfel_apples\r\n\x80_Euro\r\nStra\xDF"
                               "e_street\r\n"
                               "\x84zitat\x93_quote\r\n");
    RecordingFrontend frontend;
    QuestionLibrary library;
    ASSERT_TRUE(ReadLibrary(path, library, frontend));
    EXPECT_EQ(library.generalQuestion, QStringLiteral("Obst und Währung"));
    EXPECT_EQ(library.record(1), QStringLiteral("Äpfel_apples"));
    EXPECT_EQ(library.record(2), QStringLiteral("€_Euro"));
    EXPECT_EQ(library.record(3), QStringLiteral("Straße_street"));
    EXPECT_EQ(library.record(4), QStringLiteral("„zitat“_quote"));

    // The way back: a new library is written in the code page without a mark, so "Ä" is the single
    // byte C4 again.
    const QString written = dir.filePath(QStringLiteral("neu.bib"));
    ASSERT_TRUE(CreateLibraryFile(written, QStringLiteral("Obst"), QStringLiteral("Äpfel"),
                                  QStringLiteral("apples")));
    EXPECT_EQ(read(written), QByteArray("#Obst\r\n\xC4pfel_apples\r\n"));
}

// Uses the writer and the reader together, so both have to count the same way.
TEST_F(LibraryFiles, LimitsCountCharactersNotBytes)
{
    // 69 umlauts are 69 characters (and 138 bytes in UTF-8): accepted.
    const QString question(69, QChar(0x00C4));
    const QString path = dir.filePath(QStringLiteral("umlaut.bib"));
    // All three fields stand at the limit at once: 69 times "ü", "Ä" and "ß". The file is created
    // in the code page, one byte each; LimitsCountCharactersAlsoInUtf8 covers letters of two
    // bytes.
    ASSERT_TRUE(CreateLibraryFile(path, QString(69, QChar(0x00FC)), question, QString(69, QChar(0x00DF))));
    RecordingFrontend frontend;
    QuestionLibrary library;
    ASSERT_TRUE(ReadLibrary(path, library, frontend));
    EXPECT_EQ(QuestionPart(library.record(1)), question);
}

// The encoding is found from the bytes alone: by a mark at the start, or without one by whether
// the text is valid UTF-8 with letters beyond ASCII.
TEST_F(LibraryFiles, UnicodeFilesFromOtherEditorsReadToo)
{
    const QString expected = QStringLiteral("Äpfel_apples");
    const QByteArray utf8 = QStringLiteral("#Obst\r\nÄpfel_apples\r\n").toUtf8();
    // FF FE marks little-endian UTF-16, so the loop below puts the low byte of each unit first:
    // "Ä" (00C4) becomes C4 00.
    QByteArray utf16 = "\xFF\xFE";
    for (const QChar c : QStringLiteral("#Obst\r\nÄpfel_apples\r\n")) {
        utf16 += char(c.unicode() & 0xFF);
        utf16 += char(c.unicode() >> 8);
    }
    for (const QByteArray &bytes : {utf8, QByteArray("\xEF\xBB\xBF") + utf8, utf16}) {
        RecordingFrontend frontend;
        QuestionLibrary library;
        ASSERT_TRUE(ReadLibrary(write(bytes), library, frontend));
        // Also proves that the mark was removed. Left in place, it would stand before the # and
        // the general question would be refused.
        EXPECT_EQ(library.generalQuestion, QStringLiteral("Obst"));
        EXPECT_EQ(library.record(1), expected);
    }
    // C4 opens a two-byte sequence in UTF-8, but "p" cannot continue it, so this is code page
    // text.
    EXPECT_EQ(DetectTextEncoding("#Obst\r\n\xC4pfel_apples\r\n"), TextEncoding::Windows1252);
    // Plain ASCII fits both encodings. It counts as the code page, which decides how later
    // appended umlauts are stored in such a file.
    EXPECT_EQ(DetectTextEncoding("#Obst\r\napples_Aepfel\r\n"), TextEncoding::Windows1252);
    EXPECT_EQ(DetectTextEncoding(utf8), TextEncoding::Utf8);
}

TEST_F(LibraryFiles, LimitsCountCharactersAlsoInUtf8)
{
    // 69 umlauts take 138 bytes in UTF-8 and are still 69 characters; 70 are too many.
    const QByteArray ok
        = QString(QStringLiteral("#G\r\n") + QString(69, QChar(0x00C4)) + QStringLiteral("_a\r\n")).toUtf8();
    const QByteArray tooLong
        = QString(QStringLiteral("#G\r\nq_") + QString(70, QChar(0x00DC)) + QStringLiteral("\r\n")).toUtf8();
    // Both reads share this frontend. The accepted file must add no box, so the list compared
    // below holds just the two boxes of the refused one.
    RecordingFrontend frontend;
    QuestionLibrary library;
    EXPECT_TRUE(ReadLibrary(write(ok), library, frontend));
    EXPECT_FALSE(ReadLibrary(write(tooLong), library, frontend));
    EXPECT_EQ(frontend.boxTexts(), (QStringList{LibraryErrorText(AnswerTooLongError), LibraryAbortText(2)}));
    // The emoji is a surrogate pair: size() would give 4 here, the character count is 3.
    EXPECT_EQ(CharacterCount(QStringLiteral("a😀b")), 3);
}

TEST_F(LibraryFiles, AppendingKeepsTheFilesEncoding)
{
    // The "Ä" in two bytes is all that shows this file to be UTF-8. The last line is left without
    // an end on purpose.
    const QString path = write(QStringLiteral("#Obst\r\nÄpfel_apples").toUtf8());
    ASSERT_TRUE(AppendRecord(path, QStringLiteral("Birne"), QStringLiteral("pear ü")));
    // The missing CR LF comes first, then the record with "ü" as two bytes. A single FC byte would
    // make the file invalid as UTF-8 and change how all of it is read.
    EXPECT_EQ(read(path), QStringLiteral("#Obst\r\nÄpfel_apples\r\nBirne_pear ü\r\n").toUtf8());
}

TEST(Codepage1252, EveryByteRoundTrips)
{
    QByteArray all;
    // The counter is an int because a char could never reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = DecodeWindows1252(all);
    // One character for each byte, so an index into the text below equals the byte value.
    EXPECT_EQ(text.size(), 256);
    // Includes the bytes to which the code page assigns no character, such as 81: they must
    // survive decoding and encoding too.
    EXPECT_EQ(EncodeWindows1252(text), all);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    // What the code page cannot hold becomes one '?' per character.
    EXPECT_EQ(EncodeWindows1252(QStringLiteral("Ω😀x")), QByteArray("??x"));
}

// Without a line end in between, the new record would run on from the old one as
// "tree_Baumhouse_Haus": a single record with the answer "Baumhouse_Haus".
TEST_F(LibraryFiles, AppendRecordEndsAnUnterminatedLastLineFirst)
{
    const QString path = write("#Englisch\r\ntree_Baum");
    ASSERT_TRUE(AppendRecord(path, QStringLiteral("house"), QStringLiteral("Haus")));
    EXPECT_EQ(read(path), QByteArray("#Englisch\r\ntree_Baum\r\nhouse_Haus\r\n"));
    RecordingFrontend frontend;
    QuestionLibrary library;
    ASSERT_TRUE(ReadLibrary(path, library, frontend));
    EXPECT_EQ(library.count, 2);
    // The old last record keeps its own answer, which a joined line would have changed.
    EXPECT_EQ(AnswerPart(library.record(1)), QStringLiteral("Baum"));
}

TEST_F(LibraryFiles, AppendRecordAddsOneCrLfLine)
{
    const QString path = dir.filePath(QStringLiteral("neu.bib"));
    ASSERT_TRUE(
        CreateLibraryFile(path, QStringLiteral("Englisch"), QStringLiteral("car"), QStringLiteral("Auto")));
    ASSERT_TRUE(AppendRecord(path, QStringLiteral("Bär"), QStringLiteral("bear")));
    // Exactly one CR LF after each line: no blank line before the new record, which the reader
    // would refuse as empty.
    EXPECT_EQ(read(path), QByteArray("#Englisch\r\ncar_Auto\r\nB\xE4r_bear\r\n"));

    // A file ending in a lone LF is already ended.
    const QString unix = write("#G\nq_a\n", QStringLiteral("unix.bib"));
    ASSERT_TRUE(AppendRecord(unix, QStringLiteral("x"), QStringLiteral("y")));
    // Only the added line ends in CR LF. The line ends already in the file are not rewritten.
    EXPECT_EQ(read(unix), QByteArray("#G\nq_a\nx_y\r\n"));
}

// Failed stands for a file that could not be written, Refused for content that must not be
// written. The reason may come from the system, so only its presence is checked.
TEST_F(LibraryFiles, WritingIntoAMissingFolderFails)
{
    const LibraryWrite result = CreateLibraryFile(dir.filePath(QStringLiteral("no/such.bib")),
                                                  QStringLiteral("G"), QStringLiteral("q"),
                                                  QStringLiteral("a"));
    EXPECT_EQ(result.status, LibraryWrite::Failed);
    EXPECT_FALSE(result.text.isEmpty());
}

TEST_F(LibraryFiles, AFileThatCannotBeReadSaysSo)
{
    // A folder opens as no file at all (a permission test would not hold for root).
    const QString path = dir.filePath(QStringLiteral("folder.bib"));
    ASSERT_TRUE(QDir().mkpath(path));
    RecordingFrontend frontend;
    QuestionLibrary library;
    EXPECT_FALSE(ReadLibrary(path, library, frontend));
    // One box only: no line was reached, so the second box with a line number does not appear.
    ASSERT_EQ(frontend.boxes.size(), 1u);
    EXPECT_EQ(frontend.boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(frontend.boxes[0].text,
              QStringLiteral("Die Datei kann nicht gelesen werden !\n") + QDir::toNativeSeparators(path));

    // A path that does not exist gets the same message as one that cannot be opened.
    RecordingFrontend missing;
    EXPECT_FALSE(ScanLibrary(dir.filePath(QStringLiteral("missing.bib")), missing).has_value());
    ASSERT_EQ(missing.boxes.size(), 1u);
    EXPECT_TRUE(missing.boxes[0].text.startsWith(QStringLiteral("Die Datei kann nicht gelesen werden !")));
}

// The writer checks before it touches the disk: a character that would become '?' stops the whole
// write.
TEST_F(LibraryFiles, CharactersTheCodePageCannotHoldAreRefusedByName)
{
    const QString fresh = dir.filePath(QStringLiteral("polen.bib"));
    const LibraryWrite created = CreateLibraryFile(fresh, QStringLiteral("Städte"), QStringLiteral("Łódź"),
                                                   QStringLiteral("Lodz"));
    EXPECT_EQ(created.status, LibraryWrite::Refused);
    // The first offending character is named. "ź" in the same word has no place in the code page
    // either but is not mentioned, while "ó" would be fine.
    EXPECT_EQ(created.text,
              QStringLiteral("Das Zeichen „Ł“ (U+0141) kann in der Bibliothek nicht gespeichert werden !"));
    EXPECT_FALSE(QFile::exists(fresh));

    const QByteArray old = "#Symbole\r\nq_a\r\n";
    const QString path = write(old);
    const LibraryWrite appended = AppendRecord(path, QStringLiteral("Lächeln"), QStringLiteral("smile 😀"));
    // The existing library is plain ASCII and so counts as code page text, which holds "ä" but no
    // emoji. The message gives the full code point U+1F600, not the two halves of the pair.
    EXPECT_EQ(appended.status, LibraryWrite::Refused);
    EXPECT_EQ(appended.text,
              QStringLiteral("Das Zeichen „😀“ (U+1F600) kann in der Bibliothek nicht gespeichert werden !"));
    EXPECT_EQ(read(path), old);

    // Everything the code page holds goes through, and a UTF-8 library holds any character.
    EXPECT_TRUE(AppendRecord(path, QStringLiteral("€ „Œ“"), QStringLiteral("ÿ")));
    // Here the "ö" in two bytes makes the library UTF-8, so the words refused above are accepted.
    const QString utf8 = write(QStringLiteral("#Städte\r\nKöln_Cologne\r\n").toUtf8(),
                               QStringLiteral("utf8.bib"));
    EXPECT_TRUE(AppendRecord(utf8, QStringLiteral("Łódź"), QStringLiteral("Lodz")));
    EXPECT_EQ(read(utf8), QStringLiteral("#Städte\r\nKöln_Cologne\r\nŁódź_Lodz\r\n").toUtf8());
}

TEST_F(LibraryFiles, AppendingToUtf16KeepsItsAlignmentOrRefuses)
{
    QByteArray even = "\xFF\xFE";
    // Two bytes of mark and two for each unit give an even length, which the appended units need
    // to stay in step.
    for (const QChar c : QStringLiteral("#Obst\r\nÄpfel_apples\r\n")) {
        even += char(c.unicode() & 0xFF);
        even += char(c.unicode() >> 8);
    }
    const QString path = write(even);
    ASSERT_TRUE(AppendRecord(path, QStringLiteral("Birne"), QStringLiteral("pear")));
    RecordingFrontend frontend;
    QuestionLibrary library;
    ASSERT_TRUE(ReadLibrary(path, library, frontend));
    EXPECT_EQ(library.count, 2);
    // Reading the record back shows that it was added as UTF-16. Single bytes would have been
    // paired into other characters.
    EXPECT_EQ(library.record(2), QStringLiteral("Birne_pear"));

    // One stray byte at the end: the record would be read one byte out of step.
    const QByteArray odd = even + 'x';
    const QString oddPath = write(odd, QStringLiteral("odd.bib"));
    const LibraryWrite result = AppendRecord(oddPath, QStringLiteral("Birne"), QStringLiteral("pear"));
    EXPECT_EQ(result.status, LibraryWrite::Refused);
    EXPECT_EQ(result.text,
              QStringLiteral("Die Bibliothek ist als UTF-16 gespeichert, endet aber mit einem einzelnen "
                             "Byte: sie kann nicht erweitert werden !"));
    // Refused means untouched: neither the record nor a correction of the stray byte is written.
    EXPECT_EQ(read(oddPath), odd);
}

// Input for one attempt to write, and the exact text of its refusal.
struct RefusedRecord
{
    const char *name;
    QString general; // empty: append to an existing library
    QString question;
    QString answer;
    QString text;
};

// A refused line would make the whole library unreadable, so the writer applies the reader's
// checks to the line as it will be read back, not to the fields as typed.
TEST_F(LibraryFiles, TheWriterNeverWritesALineTheReaderRefuses)
{
    const QString q69(69, QLatin1Char('q'));
    const QString a69(69, QLatin1Char('a'));
    // The underscore case has 69 characters in each field as typed. Joined and split at the first
    // underscore, the question is "x" and the answer has 67 + 1 + 69 = 137, so the message adds
    // the cause. With the line break, "q_a" and "b" would be two lines, and the second has no
    // separator.
    const RefusedRecord cases[] = {
        {"blank general question", QStringLiteral("   "), QStringLiteral("q"), QStringLiteral("a"),
         LibraryErrorText(GeneralEmptyError)},
        {"blank question", QString(), QStringLiteral("   "), QStringLiteral("a"),
         LibraryErrorText(QuestionEmptyError)},
        {"blank answer", QString(), QStringLiteral("q"), QStringLiteral("  "),
         LibraryErrorText(AnswerEmptyError)},
        {"underscore makes the answer too long", QString(), QStringLiteral("x_") + q69.left(67), a69,
         LibraryErrorText(AnswerTooLongError)
             + QStringLiteral("\nDie Frage enthält das Trennzeichen Underscore (_).")},
        {"line break in the answer", QString(), QStringLiteral("q"), QStringLiteral("a\nb"),
         LibraryErrorText(NoSeparatorError)},
    };
    for (const RefusedRecord &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray old = "#Alt\r\nq_a\r\n";
        const QString path = write(old);
        const QString fresh = dir.filePath(QStringLiteral("fresh.bib"));
        // Removed before each case, so that the check for the file's absence speaks of this case
        // alone.
        QFile::remove(fresh);
        // isNull() separates a QString() from a blank text: the general question of three blanks
        // is not null and goes to CreateLibraryFile().
        const LibraryWrite result = c.general.isNull()
                                        ? AppendRecord(path, c.question, c.answer)
                                        : CreateLibraryFile(fresh, c.general, c.question, c.answer);
        EXPECT_EQ(result.status, LibraryWrite::Refused);
        EXPECT_EQ(result.text, c.text);
        // Both paths are checked whichever function ran, so neither the old library nor a new file
        // may show a trace.
        EXPECT_EQ(read(path), old);
        EXPECT_FALSE(QFile::exists(fresh));
    }
}

// The record itself is valid; only its number, 2049, is not. Once appended, it would make the
// reader refuse all the others as well.
TEST_F(LibraryFiles, NoRecordBeyondTheLastTheReaderTakes)
{
    const QByteArray full = recordLines(2048);
    const QString path = write(full);
    const LibraryWrite result = AppendRecord(path, QStringLiteral("q2049"), QStringLiteral("a2049"));
    EXPECT_EQ(result.status, LibraryWrite::Refused);
    EXPECT_EQ(result.text, LibraryErrorText(TooManyRecordsError));
    EXPECT_EQ(read(path), full);
}
