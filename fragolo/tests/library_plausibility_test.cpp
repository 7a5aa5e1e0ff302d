// What the reader takes a line and a file's bytes for: a line holding a control character that no
// learner can type is refused by its number; bytes that happen to be valid UTF-8 are taken for
// UTF-8 only when that reading is plausible, so a Windows-1252 "Fuß²" stays "Fuß²".
#include "LibraryFileTest.h"
#include "RecordingFrontend.h"
#include "library/Codepage1252.h"
#include "library/LibraryText.h"
#include "library/QuestionLibrary.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class LibraryPlausibility : public LibraryFileTest
{
};

const QString kControlText = QStringLiteral("Eine Zeile enthält ein unzulässiges Steuerzeichen !");
} // namespace

TEST_F(LibraryPlausibility, ALineWithAControlCharacterIsRefusedByItsNumber)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        int line;
    } cases[] = {
        {"NUL in an answer", QByteArray("#G\r\na_b\r\nq_an") + QByteArray(1, '\0') + "swer\r\n", 3},
        {"escape in a question", "#G\r\nq\x1B_a\r\n", 2},
        {"bell in the general question", "#G\x07\r\nq_a\r\n", 1},
        {"DEL", "#G\r\na_b\r\nc_d\r\nq_a\x7F\r\n", 4},
        {"byte 81, undefined in the code page", "#G\r\nK\xE4se_cheese\r\nq_a\x81\r\n", 3},
        {"C1 control in UTF-8 with a mark", "\xEF\xBB\xBF#G\r\nq_\xC2\x85\r\n", 2},
        {"vertical tab",
         "#G\r\nq_a\x0B"
         "b\r\n",
         2},
        {"form feed in UTF-16", "\xFF\xFE" + EncodeLibraryText(u"#G\r\nq_\fa\r\n", TextEncoding::Utf16LE), 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingFrontend frontend;
        QuestionLibrary library;
        EXPECT_FALSE(ReadLibrary(write(c.bytes), library, frontend));
        EXPECT_EQ(
            frontend.boxTexts(),
            (QStringList{kControlText,
                         QStringLiteral("Der Abbruch wurde nach der %1 Zeile vorgenommen !").arg(c.line)}));
        const LibraryCheck scan = CheckLibraryFile(write(c.bytes), false);
        EXPECT_EQ(scan.error, ControlCharacterError);
        EXPECT_EQ(scan.line, c.line);
    }
    EXPECT_EQ(LibraryErrorText(ControlCharacterError), kControlText);
}

TEST_F(LibraryPlausibility, TheTwelveChecksComeFirstAndATabIsText)
{
    // A line refused by a designed check keeps that check's message.
    const struct
    {
        QByteArray bytes;
        LibraryError error;
    } cases[] = {
        {"#G\r\nq\x1B"
         "a\r\n",
         NoSeparatorError},
        {"#G\r\n_\x1B\r\n", QuestionEmptyError},
        {"G\x1B\r\n", NoHashError},
        {"#G\r\nq\ta_b\tc\r\n", NoLibraryError},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        EXPECT_EQ(CheckLibraryFile(write(c.bytes), false).error, c.error);
    }
    // The writer refuses what the reader would refuse, so nothing unanswerable is saved.
    EXPECT_EQ(RecordRefusal(QStringLiteral("q"), QStringLiteral("a") + QChar(0)), kControlText);
    const QString path = dir.filePath(QStringLiteral("neu.bib"));
    const LibraryWrite written = CreateLibraryFile(path, QStringLiteral("G"), QStringLiteral("q"),
                                                   QStringLiteral("a\x1B"));
    EXPECT_EQ(written.status, LibraryWrite::Refused);
    EXPECT_FALSE(QFile::exists(path));
}

// Bytes of Windows-1252 word lists that are also valid UTF-8, and UTF-8 texts that must stay UTF-8.
TEST(TextEncodingPlausibility, ValidUtf8IsTakenOnlyWhenItReadsAsWords)
{
    const struct
    {
        const char *text;
        TextEncoding expected;
    } cases[] = {
        // Windows-1252: a capital or "ß" right before a sign of 80..BF reads as a letter of
        // another script (N'Ko, Hebrew, Syriac) beside Latin letters in UTF-8.
        {"#Einheiten\r\nFu\xDF\xB2_square foot\r\n", TextEncoding::Windows1252}, // DF B2
        {"#Gr\xFC\xDF"
         "e\r\n",
         TextEncoding::Windows1252},                                                 // not UTF-8 at all
        {"#Zitate\r\nSag \x84Gru\xDF\x93_greetings\r\n", TextEncoding::Windows1252}, // 84 alone: invalid
        {"#Zitate\r\nwei\xDF\xBB_white\r\nSpa\xDF\x85_fun\r\n", TextEncoding::Windows1252}, // DF BB, DF 85
        {"#Ma\xDF\xB0_x\r\n", TextEncoding::Windows1252},                                   // DF B0
        {"#G\r\nK\xD6\x96_x\r\n", TextEncoding::Windows1252},                               // D6 96: Hebrew
        {"#G\r\nCAF\xC9\xA0_x\r\n", TextEncoding::Windows1252}, // C9 A0: a small ɠ
        {"#G\r\nGRO\xC3\x9F_big\r\n", TextEncoding::Utf8},      // "GROß" in capitals
        // UTF-8: the same letters as in the 1252 reading would sit oddly ("StraÃŸe", "Ã„rger").
        {"#G\r\nStra\xC3\x9F"
         "e_street\r\n",
         TextEncoding::Utf8},
        {"#G\r\n\xC3\x84rger_trouble\r\n", TextEncoding::Utf8},
        {"#G\r\nCaf\xC3\xA9_coffee\r\n", TextEncoding::Utf8},
        {"#G\r\nFu\xC3\x9F\xC2\xB2_square foot\r\n", TextEncoding::Utf8}, // "Fuß²" in UTF-8
        {"#G\r\n\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82_Hallo\r\n", TextEncoding::Utf8}, // Привет
        {"#G\r\n\xC5\x81\xC3\xB3\x64\xC5\xBA_Lodz\r\n", TextEncoding::Utf8},                      // Łódź
        {"#G\r\n\xF0\x9F\x8D\x8E_Apfel\r\n", TextEncoding::Utf8},                                 // 🍎
        {"#G\r\n10\xC2\xA0kg_ten\r\n", TextEncoding::Utf8},                           // no-break space
        {"#G\r\n\xE2\x82\xAC_Euro\r\n", TextEncoding::Utf8},                          // €
        {"#G\r\n5\xCE\xBCm_micro\r\n", TextEncoding::Utf8},                           // μ beside m, both odd
        {"#G\r\nCafe\xCC\x81_decomposed\r\n", TextEncoding::Utf8},                    // e + U+0301
        {"#G\r\n\xE1\xBC\x80\xCE\xBB\xCF\x86\xCE\xB1_alpha\r\n", TextEncoding::Utf8}, // Greek
        // One odd word among many plain umlauts does not turn a UTF-8 file.
        {"#G\r\nK\xC3\xA4se_cheese\r\n\xC3\x96l_oil\r\nK\xD6\x96_x\r\n", TextEncoding::Utf8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DetectTextEncoding(c.text), c.expected);
    }
}

TEST_F(LibraryPlausibility, AWindows1252LibraryThatLooksLikeUtf8ReadsAndExtendsAsWritten)
{
    const QString path = write("#Einheiten\r\nFu\xDF\xB2_square foot\r\n");
    RecordingFrontend frontend;
    QuestionLibrary library;
    ASSERT_TRUE(ReadLibrary(path, library, frontend));
    EXPECT_EQ(library.record(1), QStringLiteral("Fuß²_square foot"));
    // Appended in its own code page, and "Fuß²" can be typed into the editor's fields again.
    ASSERT_TRUE(AppendRecord(path, QStringLiteral("Zoll²"), QStringLiteral("square inch")));
    EXPECT_EQ(read(path), QByteArray("#Einheiten\r\nFu\xDF\xB2_square foot\r\nZoll\xB2_square inch\r\n"));
    EXPECT_TRUE(RecordRefusal(QStringLiteral("Fuß²"), QStringLiteral("x")).isEmpty());
}
