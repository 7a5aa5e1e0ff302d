// Word lists in and out: tab- or semicolon-separated text as spreadsheets and other trainers
// write it, taken over through the writer's checks; a library exported as tab-separated UTF-8.
#include "library/Codepage1252.h"
#include "library/LibraryExchange.h"
#include "library/QuestionLibrary.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using Records = QList<std::pair<QString, QString>>;

// Reduces the accepted records to plain question and answer pairs, in the order the parser
// returned them, so a test can compare the whole list with a braced literal. Refused lines do not
// show up here; refusalsOf covers those.
Records recordsOf(const ExchangeImport &parsed)
{
    Records records;
    for (const LibraryRecordText &record : parsed.records)
        records.append({record.question, record.answer});
    return records;
}

// Turns the refusals into "line: reason" strings, so one list comparison checks number, wording
// and order together. The number goes in first: a reason containing a percent marker would
// otherwise be searched by the second arg call.
QStringList refusalsOf(const ExchangeImport &parsed)
{
    QStringList lines;
    for (const ExchangeRefusal &refusal : parsed.refused)
        lines.append(QStringLiteral("%1: %2").arg(refusal.line).arg(refusal.reason));
    return lines;
}

// Returns the raw bytes, without text translation, so CR LF can be compared exactly. A file that
// cannot be opened yields "(missing)", which keeps it distinct from an existing empty file when a
// comparison fails.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}
} // namespace

TEST(LibraryExchange, ASmallTabSeparatedList)
{
    // The first two lines end in CR LF and the third in a lone LF, and both have to work within
    // one text. There is no "#" line, so the general question must come from the second argument.
    const ExchangeImport parsed = ParseExchangeText("car\tAuto\r\ntree\tBaum\r\nhouse \t Haus\n", QStringLiteral("vokabeln"));
    EXPECT_EQ(parsed.separator, QLatin1Char('\t'));
    EXPECT_EQ(parsed.generalQuestion, QStringLiteral("vokabeln"));
    EXPECT_FALSE(parsed.generalQuestionFromText);
    // Blanks around a field are the spreadsheet's, not the learner's.
    EXPECT_EQ(recordsOf(parsed), (Records{{"car", "Auto"}, {"tree", "Baum"}, {"house", "Haus"}}));
    EXPECT_TRUE(parsed.refused.isEmpty());
}

TEST(LibraryExchange, ACsvWithFaultyLinesNamesEachOfThem)
{
    const QByteArray text = "#Englisch\r\n"
                            "car;Auto\r\n"
                            "tree\r\n"                      // 3: no separator
                            ";Baum\r\n"                     // 4: no question
                            "house;\r\n"                    // 5: no answer
                            "\r\n"                          // an empty row is passed over
                            ";;\r\n"                        // and so is a spreadsheet's empty row
                            "a_b;c\r\n"                     // 8: the reader would split here
                            "dog;Hund;;\r\n"                // empty columns at the end are no content
                            "cat;Katze;Tier\r\n"            // 10: a third column
                            "\"a;b\";\"sagt \"\"hallo\"\"\"\r\n"
                            "\"offen;x\r\n"                 // 12: quote not closed
                            + QByteArray(70, 'q') + ";lang\r\n"   // 13: question too long
                            "kurz;" + QByteArray(70, 'a') + "\r\n"; // 14: answer too long
    const ExchangeImport parsed = ParseExchangeText(text, QStringLiteral("liste"));
    EXPECT_EQ(parsed.separator, QLatin1Char(';'));
    EXPECT_EQ(parsed.generalQuestion, QStringLiteral("Englisch"));
    EXPECT_TRUE(parsed.generalQuestionFromText);
    EXPECT_EQ(recordsOf(parsed), (Records{{"car", "Auto"}, {"dog", "Hund"}, {"a;b", "sagt \"hallo\""}}));
    EXPECT_EQ(refusalsOf(parsed), (QStringList{
                                      "3: Zwischen Frage und Antwort steht kein Semikolon !",
                                      "4: Eine Frage hat keinen Inhalt !",
                                      "5: Eine Antwort hat keinen Inhalt !",
                                      "8: Die Frage enthält das Trennzeichen Underscore (_) !",
                                      "10: Die Zeile hat mehr als zwei Spalten !",
                                      "12: Ein Feld in Anführungszeichen ist nicht richtig abgeschlossen !",
                                      "13: Eine Frage hat mehr wie 69 Zeichen !",
                                      "14: Eine Antwort hat mehr wie 69 Zeichen !",
                                  }));
}

TEST(LibraryExchange, UmlautsInUtf8AndWindows1252)
{
    const Records expected{{"Tür", "door"}, {"Ärger", "trouble"}, {"Straße", "street"}, {"€", "euro"}};
    const QString text = QStringLiteral("Tür;door\r\nÄrger;trouble\r\nStraße;street\r\n€;euro\r\n");
    // The same text in three byte forms has to give the same records. Without a mark the encoding
    // must be found from the bytes themselves: in Windows-1252 "Tür" is 54 FC 72, and FC cannot
    // occur in valid UTF-8.
    const struct { const char *name; QByteArray bytes; } files[] = {
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
        {"Windows-1252", EncodeWindows1252(text)},
    };
    for (const auto &file : files) {
        // Names the encoding in a failure message, since the expectations below are identical for
        // the three passes.
        SCOPED_TRACE(file.name);
        const ExchangeImport parsed = ParseExchangeText(file.bytes, QStringLiteral("x"));
        EXPECT_EQ(recordsOf(parsed), expected);
        EXPECT_TRUE(parsed.refused.isEmpty());
    }
    // The bytes of 1252 stand for themselves: "ü" is FC, "€" is 80.
    EXPECT_EQ(EncodeWindows1252(text).left(4), QByteArray("T\xFCr;"));
}

TEST(LibraryExchange, WhatALibraryCannotHoldIsListed)
{
    // Greek is not in Windows-1252, in which libraries are written.
    const ExchangeImport parsed = ParseExchangeText(QStringLiteral("Alpha\tα\r\n").toUtf8(), QStringLiteral("x"));
    // The text is valid UTF-8 and "Alpha" would fit, but one character outside the code page is
    // enough to refuse the whole record. The message names that character and its code point.
    EXPECT_TRUE(parsed.records.isEmpty());
    EXPECT_EQ(refusalsOf(parsed),
              QStringList{QStringLiteral("1: Das Zeichen „α“ (U+03B1) kann in der Bibliothek nicht gespeichert werden !")});

    // A first line "#" with nothing after it is named and the file's name is taken instead.
    const ExchangeImport header = ParseExchangeText("#\r\na;b\r\n", QStringLiteral("liste"));
    EXPECT_EQ(header.generalQuestion, QStringLiteral("liste"));
    EXPECT_EQ(refusalsOf(header),
              QStringList{QStringLiteral("1: Die globale Frage in der ersten Zeile hat keinen Inhalt (#...) !")});
    EXPECT_EQ(recordsOf(header), (Records{{"a", "b"}}));
}

TEST(LibraryExchange, RecordsBeyondTheLastTheReaderTakesAreListed)
{
    QByteArray text;
    for (int i = 1; i <= kMaxRecords + 2; ++i)
        text += "q" + QByteArray::number(i) + "\ta\r\n";
    const ExchangeImport parsed = ParseExchangeText(text, QStringLiteral("x"));
    EXPECT_EQ(parsed.records.size(), kMaxRecords);
    EXPECT_EQ(refusalsOf(parsed), (QStringList{"2049: Sie verwenden mehr wie 2048 Datensätze !",
                                               "2050: Sie verwenden mehr wie 2048 Datensätze !"}));
}

TEST(LibraryExchange, ExportBytes)
{
    QuestionLibrary library;
    library.generalQuestion = QStringLiteral("Englisch – Grundwortschatz");
    // These records are stored lines, split at their first underscore: "a_b_c" is question "a" and
    // answer "b_c". The others provoke quoting through blanks beside the separator, a tab inside a
    // field and quotation marks.
    library.records = {QStringLiteral("car_Auto"), QStringLiteral("Tür_door"), QStringLiteral("a_b_c"),
                       QStringLiteral("car _ Auto"), QStringLiteral("tab\there_\"quoted\""),
                       QStringLiteral("x_say \"hi\"")};
    // The library keeps the number of records beside the list, so one put together by hand has to
    // set both.
    library.count = int(library.records.size());
    // A field is quoted when reading it back plainly would change it: blanks at its edge, a tab
    // inside, or a quotation mark at its start, which is then doubled. The marks in "say "hi""
    // stand further inside and stay bare.
    const QByteArray expected = "\xEF\xBB\xBF"
                                "#Englisch \xE2\x80\x93 Grundwortschatz\r\n"
                                "car\tAuto\r\n"
                                "T\xC3\xBCr\tdoor\r\n"
                                "a\tb_c\r\n"
                                "\"car \"\t\" Auto\"\r\n"
                                "\"tab\there\"\t\"\"\"quoted\"\"\"\r\n"
                                "x\tsay \"hi\"\r\n";
    EXPECT_EQ(FormatExchangeText(library), expected);

    // Read back, the export gives the library's own general question and records.
    const ExchangeImport parsed = ParseExchangeText(expected, QStringLiteral("x"));
    EXPECT_EQ(parsed.separator, QLatin1Char('\t'));
    EXPECT_EQ(parsed.generalQuestion, library.generalQuestion);
    // Joining with an underscore rebuilds the stored line, so the round trip can be compared with
    // library.records directly. "a" and "b_c" become "a_b_c" again; an underscore is harmless in
    // an answer because the split is at the first one.
    QStringList lines;
    for (const LibraryRecordText &record : parsed.records)
        lines.append(record.question + QLatin1Char('_') + record.answer);
    EXPECT_EQ(lines, library.records);
    // Blanks beside the separator survive in quotes: they belong to question and answer.
    EXPECT_TRUE(parsed.refused.isEmpty());
}

TEST(LibraryExchange, AWholeLibraryIsWrittenAtOnceOrNotAtAll)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("neu.bib"));
    ASSERT_TRUE(CreateLibraryFile(path, QStringLiteral("Wörter"),
                                  QList<LibraryRecordText>{{QStringLiteral("Tür"), QStringLiteral("door")},
                                                           {QStringLiteral("car"), QStringLiteral("Auto")}}));
    // A new library is written in Windows-1252 with CR LF after each line: "ö" is the one byte F6
    // and "ü" is FC.
    EXPECT_EQ(readAll(path), QByteArray("#W\xF6rter\r\nT\xFCr_door\r\ncar_Auto\r\n"));

    // One record the reader would not take back, and nothing is written.
    const QString refusedPath = dir.filePath(QStringLiteral("nicht.bib"));
    const LibraryWrite refused = CreateLibraryFile(
        refusedPath, QStringLiteral("G"),
        QList<LibraryRecordText>{{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("a_b"), QStringLiteral("c")}});
    // The first record is valid and the second is not, so this shows that the records are checked
    // before a file appears. A writer that went record by record would leave "a_b" behind as a
    // half library.
    EXPECT_EQ(refused.status, LibraryWrite::Refused);
    EXPECT_EQ(refused.text, QStringLiteral("Die Frage enthält das Trennzeichen Underscore (_) !"));
    EXPECT_FALSE(QFile::exists(refusedPath));
    // An empty list is refused too, since the reader does not accept a library holding a general
    // question and no records.
    EXPECT_EQ(CreateLibraryFile(refusedPath, QStringLiteral("G"), QList<LibraryRecordText>{}).status,
              LibraryWrite::Refused);
    EXPECT_FALSE(QFile::exists(refusedPath));
}

TEST(LibraryExchange, FileNames)
{
    EXPECT_EQ(ExportFileName(QStringLiteral("/home/lea/englisch.bib")), QStringLiteral("/home/lea/englisch.txt"));
    EXPECT_EQ(ImportLibraryName(QStringLiteral("/home/lea/Vokabeln 5b.csv")), QStringLiteral("/home/lea/Vokabeln 5b.bib"));
    EXPECT_EQ(GeneralQuestionFromFileName(QStringLiteral("/home/lea/Vokabeln 5b.csv")), QStringLiteral("Vokabeln 5b"));
    // A derived general question must itself pass the reader's limit, so 80 characters are cut to
    // 69.
    EXPECT_EQ(GeneralQuestionFromFileName(QStringLiteral("/x/") + QString(80, QLatin1Char('v')) + QStringLiteral(".txt")),
              QString(69, QLatin1Char('v')));
    // Greek letters cannot be stored in Windows-1252, so a fixed German title replaces the file's
    // name instead of letting the import fail on it.
    EXPECT_EQ(GeneralQuestionFromFileName(QStringLiteral("/x/λέξεις.txt")), QStringLiteral("Importierte Fragen"));
}
