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

// Reduces the parsed records to plain pairs, so one EXPECT_EQ can compare them with a braced list,
// order included. Line numbers and refusals are left out of the pairs and have to be checked
// separately.
Records recordsOf(const ExchangeImport &parsed)
{
    Records records;
    for (const LibraryRecordText &record : parsed.records)
        records.append({record.question, record.answer});
    return records;
}

// Turns each refusal into one string, "4: reason" for a record on a single line and "1-2: reason"
// for one that spans several. A single list comparison then covers the line numbers, the wording
// and the order.
QStringList refusalsOf(const ExchangeImport &parsed)
{
    QStringList lines;
    for (const ExchangeRefusal &refusal : parsed.refused) {
        // The reason goes in by the last arg() call of either branch, so a percent sign in its
        // text could not be taken for a place marker.
        if (refusal.lastLine != refusal.line)
            lines.append(
                QStringLiteral("%1-%2: %3").arg(refusal.line).arg(refusal.lastLine).arg(refusal.reason));
        else
            lines.append(QStringLiteral("%1: %2").arg(refusal.line).arg(refusal.reason));
    }
    return lines;
}

// A file that cannot be opened gives "(missing)" instead of an empty array, so it cannot be
// mistaken for an empty file. It is opened without text translation, which keeps CR LF visible to
// the comparison.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}
} // namespace

TEST(LibraryExchange, ASmallTabSeparatedList)
{
    // The first two lines end in CR LF and the third in LF alone; both endings have to close a
    // record.
    const ExchangeImport parsed = ParseExchangeText("car\tAuto\r\ntree\tBaum\r\nhouse \t Haus\n",
                                                    QStringLiteral("vokabeln"));
    // The call names no separator, so the tab has to be found from the text itself.
    EXPECT_EQ(parsed.separator, QLatin1Char('\t'));
    // No line starts with "#", so the name passed as second argument becomes the general question,
    // and the flag below records that it did not come from the text.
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
                            "tree\r\n"           // 3: no separator
                            ";Baum\r\n"          // 4: no question
                            "house;\r\n"         // 5: no answer
                            "\r\n"               // an empty row is passed over
                            ";;\r\n"             // and so is a spreadsheet's empty row
                            "a_b;c\r\n"          // 8: the reader would split here
                            "dog;Hund;;\r\n"     // empty columns at the end are no content
                            "cat;Katze;Tier\r\n" // 10: a third column
                            "\"a;b\";\"sagt \"\"hallo\"\"\"\r\n"
                            "\"offen;x\r\n" // 12: quote not closed
                            + QByteArray(70, 'q')
                            + ";lang\r\n" // 13: question too long
                              "kurz;"
                            + QByteArray(70, 'a') + "\r\n"; // 14: answer too long
    const ExchangeImport parsed = ParseExchangeText(text, QStringLiteral("liste"));
    EXPECT_EQ(parsed.separator, QLatin1Char(';'));
    EXPECT_EQ(parsed.generalQuestion, QStringLiteral("Englisch"));
    EXPECT_TRUE(parsed.generalQuestionFromText);
    // Faulty lines do not end the import; the good ones between them are kept. In the last record
    // the semicolon inside quotes is content, not a separator, and each doubled quote mark stands
    // for a single one.
    EXPECT_EQ(recordsOf(parsed), (Records{{"car", "Auto"}, {"dog", "Hund"}, {"a;b", "sagt \"hallo\""}}));
    // Each faulty line is listed once, in file order. The rows 6 and 7 are missing here because
    // rows without content are neither records nor faults.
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
    // QString reads these narrow literals as UTF-8, so the source file has to stay saved as UTF-8
    // for the umlauts to match.
    const Records expected{{"Tür", "door"}, {"Ärger", "trouble"}, {"Straße", "street"}, {"€", "euro"}};
    const QString text = QStringLiteral("Tür;door\r\nÄrger;trouble\r\nStraße;street\r\n€;euro\r\n");
    // The same text in three byte forms must give the same records. The parser is not told which
    // form it gets. The mark in the second case must not end up in the first question, or "Tür"
    // would no longer match.
    const struct
    {
        const char *name;
        QByteArray bytes;
    } files[] = {
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
        {"Windows-1252", EncodeWindows1252(text)},
    };
    for (const auto &file : files) {
        // Names the case in every failure message of this loop pass, since the expectations look
        // the same for all three.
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
    // A control character cannot be typed as an answer: the line is named, the file still is text.
    const ExchangeImport parsed = ParseExchangeText("Alpha\ta\x1B\r\nBeta\tb\r\n", QStringLiteral("x"));
    // One control character in two short lines is a fault of its line, not a sign of a binary
    // file, so "Beta" is still imported.
    EXPECT_FALSE(parsed.binary);
    EXPECT_EQ(recordsOf(parsed), (Records{{"Beta", "b"}}));
    EXPECT_EQ(refusalsOf(parsed),
              QStringList{QStringLiteral("1: Eine Zeile enthält ein unzulässiges Steuerzeichen !")});

    // A first line "#" with nothing after it is named and the file's name is taken instead.
    const ExchangeImport header = ParseExchangeText("#\r\na;b\r\n", QStringLiteral("liste"));
    EXPECT_EQ(header.generalQuestion, QStringLiteral("liste"));
    EXPECT_EQ(
        refusalsOf(header),
        QStringList{QStringLiteral("1: Die globale Frage in der ersten Zeile hat keinen Inhalt (#...) !")});
    EXPECT_EQ(recordsOf(header), (Records{{"a", "b"}}));
}

TEST(LibraryExchange, RecordsBeyondTheLastTheReaderTakesAreListed)
{
    QByteArray text;
    for (int i = 1; i <= kMaxRecords + 2; ++i)
        text += "q" + QByteArray::number(i) + "\ta\r\n";
    const ExchangeImport parsed = ParseExchangeText(text, QStringLiteral("x"));
    // Reaching the limit does not reject the file: the first kMaxRecords records are kept and each
    // further one is listed with its own line.
    EXPECT_EQ(parsed.records.size(), kMaxRecords);
    EXPECT_EQ(refusalsOf(parsed), (QStringList{"2049: Sie verwenden mehr wie 2048 Datensätze !",
                                               "2050: Sie verwenden mehr wie 2048 Datensätze !"}));
}

TEST(LibraryExchange, ExportBytes)
{
    // The library is filled by hand instead of being read from a file, so count has to be set to
    // match the list.
    QuestionLibrary library;
    library.generalQuestion = QStringLiteral("Englisch – Grundwortschatz");
    // A record is one string with question and answer joined by an underscore, and the first
    // underscore divides them. "a_b_c" is therefore the question "a" with the answer "b_c".
    library.records = {QStringLiteral("car_Auto"),
                       QStringLiteral("Tür_door"),
                       QStringLiteral("a_b_c"),
                       QStringLiteral("car _ Auto"),
                       QStringLiteral("tab\there_\"quoted\""),
                       QStringLiteral("x_say \"hi\"")};
    library.count = int(library.records.size());
    // Quotes appear only where a field would otherwise be misread: around blanks at an edge ("car
    // "), a tab inside, or a quote mark at the start, whose marks are then doubled. In the last
    // record the marks stand further inside the field, so it is written bare.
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
    QStringList lines;
    // Joining with the underscore rebuilds the library's own form: "a" and "b_c" become "a_b_c"
    // again. Comparing with library.records then shows that export and import together lose
    // nothing, not even the blanks of "car _ Auto".
    for (const LibraryRecordText &record : parsed.records)
        lines.append(record.question + QLatin1Char('_') + record.answer);
    EXPECT_EQ(lines, library.records);
    // Blanks beside the separator survive in quotes: they belong to question and answer.
    EXPECT_TRUE(parsed.refused.isEmpty());
}

TEST(LibraryExchange, AWholeLibraryIsWrittenAtOnceOrNotAtAll)
{
    // The directory is deleted with everything in it when this object is destroyed, so the files
    // last only as long as the test body.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("neu.bib"));
    ASSERT_TRUE(CreateLibraryFile(path, QStringLiteral("Wörter"),
                                  QList<LibraryRecordText>{{QStringLiteral("Tür"), QStringLiteral("door")},
                                                           {QStringLiteral("car"), QStringLiteral("Auto")}}));
    // No encoding was passed, and the file comes out in Windows-1252: F6 is "ö" and FC is "ü". The
    // general question takes the "#" line, and every line ends in CR LF, the last one too.
    EXPECT_EQ(readAll(path), QByteArray("#W\xF6rter\r\nT\xFCr_door\r\ncar_Auto\r\n"));

    // One record the reader would not take back, and nothing is written.
    const QString refusedPath = dir.filePath(QStringLiteral("nicht.bib"));
    // The first record is valid and only the second has an underscore in its question. A writer
    // that checked while writing would leave half a library behind, so all records have to be
    // checked before the file is created.
    const LibraryWrite refused = CreateLibraryFile(
        refusedPath, QStringLiteral("G"),
        QList<LibraryRecordText>{{QStringLiteral("a"), QStringLiteral("b")},
                                 {QStringLiteral("a_b"), QStringLiteral("c")}});
    EXPECT_EQ(refused.status, LibraryWrite::Refused);
    EXPECT_EQ(refused.text, QStringLiteral("Die Frage enthält das Trennzeichen Underscore (_) !"));
    EXPECT_FALSE(QFile::exists(refusedPath));
    // An empty list is refused as well, and again no file may appear under that name.
    EXPECT_EQ(CreateLibraryFile(refusedPath, QStringLiteral("G"), QList<LibraryRecordText>{}).status,
              LibraryWrite::Refused);
    EXPECT_FALSE(QFile::exists(refusedPath));
}

TEST(LibraryExchange, FileNames)
{
    // Only the extension is replaced. The directory and the blank in "Vokabeln 5b" stay, so the
    // new file lies beside its source.
    EXPECT_EQ(ExportFileName(QStringLiteral("/home/lea/englisch.bib")),
              QStringLiteral("/home/lea/englisch.txt"));
    EXPECT_EQ(ImportLibraryName(QStringLiteral("/home/lea/Vokabeln 5b.csv")),
              QStringLiteral("/home/lea/Vokabeln 5b.bib"));
    EXPECT_EQ(GeneralQuestionFromFileName(QStringLiteral("/home/lea/Vokabeln 5b.csv")),
              QStringLiteral("Vokabeln 5b"));
    // A name that is too long is cut, not refused: of 80 letters the first 69 remain, the greatest
    // length the importer accepts for a question.
    EXPECT_EQ(GeneralQuestionFromFileName(QStringLiteral("/x/") + QString(80, QLatin1Char('v'))
                                          + QStringLiteral(".txt")),
              QString(69, QLatin1Char('v')));
    // The name in Greek letters is not taken over; the fixed text steps in, so the general
    // question is never left empty here.
    EXPECT_EQ(GeneralQuestionFromFileName(QStringLiteral("/x/λέξεις.txt")),
              QStringLiteral("Importierte Fragen"));
}

TEST(LibraryExchange, ARecordWithALineBreakInAQuotedFieldIsRefusedWholeWithItsLines)
{
    const ExchangeImport parsed = ParseExchangeText("\"erste Zeile\r\nzweite Zeile\";two lines\r\n"
                                                    "car;Auto\r\n"
                                                    "tree;\"Baum\nund\r\nStamm\"\r\n"
                                                    "\"offen;x\r\n" // a stray mark: only its own line
                                                    "house;Haus\r\n",
                                                    QStringLiteral("x"));
    EXPECT_EQ(parsed.separator, QLatin1Char(';'));
    EXPECT_EQ(recordsOf(parsed), (Records{{"car", "Auto"}, {"house", "Haus"}}));
    // The list runs parallel to the records and holds the line each of them starts on, so a later
    // message can point into the source file.
    EXPECT_EQ(parsed.recordLines, (QList<int>{3, 8}));
    EXPECT_EQ(refusalsOf(parsed), (QStringList{
                                      "1-2: Ein Feld enthält einen Zeilenumbruch !",
                                      "4-6: Ein Feld enthält einen Zeilenumbruch !",
                                      "7: Ein Feld in Anführungszeichen ist nicht richtig abgeschlossen !",
                                  }));
    // Nothing of such a record is written, in no form.
    for (const LibraryRecordText &record : parsed.records)
        EXPECT_FALSE(record.answer.contains(QLatin1Char('"')));
}

TEST(LibraryExchange, TheSeparatorIsWhatMostRecordsUseOutsideQuotes)
{
    // Each text also contains a character that could pass for the separator. In the second case
    // all three lines have a semicolon but only two have a comma; in the last, three have a comma
    // and one a semicolon. Characters inside quotes do not count, as the first case shows with its
    // tab.
    const struct
    {
        const char *name;
        QByteArray text;
        char separator;
        Records records;
    } cases[] = {
        {"a tab inside a quoted cell of a semicolon file",
         "car;Auto\r\n\"tab\there\";hier\r\ntree;Baum\r\n",
         ';',
         {{"car", "Auto"}, {"tab\there", "hier"}, {"tree", "Baum"}}},
        {"commas in the answers of a semicolon file",
         "Haus;house, home\r\nBaum;tree, wood\r\nAuto;car\r\n",
         ';',
         {{"Haus", "house, home"}, {"Baum", "tree, wood"}, {"Auto", "car"}}},
        {"semicolons in the answers of a tab file",
         "Haus\thouse; home\r\nBaum\ttree\r\n",
         '\t',
         {{"Haus", "house; home"}, {"Baum", "tree"}}},
        {"a comma-separated file as online spreadsheets save it",
         "Haus,house\r\n\"gro\xC3\x9F, weit\",\"big, wide\"\r\nsagen,\"say \"\"hi\"\"\"\r\n",
         ',',
         {{"Haus", "house"}, {"groß, weit", "big, wide"}, {"sagen", "say \"hi\""}}},
        {"a comma file with one semicolon in a cell",
         "Haus,house\r\nBaum,tree; wood\r\nAuto,car\r\n",
         ',',
         {{"Haus", "house"}, {"Baum", "tree; wood"}, {"Auto", "car"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ExchangeImport parsed = ParseExchangeText(c.text, QStringLiteral("x"));
        EXPECT_EQ(parsed.separator, QLatin1Char(c.separator));
        EXPECT_EQ(recordsOf(parsed), c.records);
        // On failure the refusals are printed too, which tells at once which line was turned down
        // and why.
        EXPECT_TRUE(parsed.refused.isEmpty()) << refusalsOf(parsed).join(QLatin1Char('\n')).toStdString();
    }
    // The message names the separator that was found: "Komma" here, where the semicolon list above
    // gets "Semikolon". One line with a comma is enough to settle it, and "Baum" is then measured
    // against it.
    const ExchangeImport comma = ParseExchangeText("Haus,house\r\nBaum\r\n", QStringLiteral("x"));
    EXPECT_EQ(refusalsOf(comma), QStringList{"2: Zwischen Frage und Antwort steht kein Komma !"});
}

TEST(LibraryExchange, CharactersOutsideTheCodePageMakeAUtf8Library)
{
    // The apple lies beyond U+FFFF and takes two QChars, so a character check that looks at single
    // QChars would go wrong here.
    const QString text = QStringLiteral("Łódź;Lodz\r\nПривет;Hallo\r\n🍎;Apfel\r\n");
    const ExchangeImport parsed = ParseExchangeText(text.toUtf8(), QStringLiteral("x"));
    EXPECT_EQ(recordsOf(parsed), (Records{{"Łódź", "Lodz"}, {"Привет", "Hallo"}, {"🍎", "Apfel"}}));
    EXPECT_TRUE(parsed.refused.isEmpty());
    // This is the encoding the library is to be written in, not the one the text came in. Both
    // texts here arrive as UTF-8, yet "Tür" alone leads to Windows-1252 because the code page
    // holds all its characters.
    EXPECT_EQ(parsed.encoding, TextEncoding::Utf8);
    // Only one note is given, and it names the first character without a place in the code page;
    // the Cyrillic letters and the apple after it add none.
    EXPECT_EQ(parsed.notes,
              QStringList{QStringLiteral("Die Bibliothek wird in UTF-8 geschrieben, denn das Zeichen "
                                         "„Ł“ (U+0141) gibt es in der Windows-Codepage 1252 nicht.")});
    // What the code page holds stays in it, as before.
    const ExchangeImport ansi = ParseExchangeText(QStringLiteral("Tür;door\r\n").toUtf8(),
                                                  QStringLiteral("x"));
    EXPECT_EQ(ansi.encoding, TextEncoding::Windows1252);
    EXPECT_TRUE(ansi.notes.isEmpty());
}

TEST(LibraryExchange, AUtf8LibraryExportedAndImportedIsTheSameLibrary)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("staedte.bib"));
    {
        // The inner block destroys the QFile, which flushes and closes it before ReadLibrary opens
        // the same path.
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The last two records are the hard ones for a round trip: "a_b_c" has a second
        // underscore, and "car _ Auto" has blanks that belong to question and answer.
        file.write(
            QStringLiteral("#Städte – Miasta\r\nKöln_Kolonia\r\nŁódź_Lodz\r\nМосква_Moskau\r\n🍎_Apfel\r\n"
                           "a_b_c\r\ncar _ Auto\r\n")
                .toUtf8());
    }
    // ReadLibrary reports to a TrainerMessages object. This one drops the text, since the return
    // value already tells whether reading worked.
    struct Silent : TrainerMessages
    {
        void showBox(BoxKind, const QString &) override { }
    } silent;
    QuestionLibrary library;
    ASSERT_TRUE(ReadLibrary(source, library, silent));

    const ExchangeImport parsed = ParseExchangeText(FormatExchangeText(library), QStringLiteral("x"));
    EXPECT_TRUE(parsed.refused.isEmpty()) << refusalsOf(parsed).join(QLatin1Char('\n')).toStdString();
    const QString target = dir.filePath(QStringLiteral("zurueck.bib"));
    // The encoding found by the parser has to be handed on. Windows-1252 has no byte for "Ł" or
    // the Cyrillic letters.
    ASSERT_TRUE(CreateLibraryFile(target, parsed.generalQuestion, parsed.records, parsed.encoding));
    QuestionLibrary back;
    ASSERT_TRUE(ReadLibrary(target, back, silent));
    EXPECT_EQ(back.generalQuestion, library.generalQuestion);
    EXPECT_EQ(back.records, library.records);
    // The new file starts with the UTF-8 mark although the source had none. The literal is split
    // after \xA4 because the following "d" and "e" are hex digits and would be read as part of the
    // escape.
    EXPECT_TRUE(readAll(target).startsWith("\xEF\xBB\xBF#St\xC3\xA4"
                                           "dte"));
}

TEST(LibraryExchange, AFlashCardExportsSettingsLinesAreSettings)
{
    const QByteArray text = "#separator:tab\r\n"
                            "#html:true\r\n"
                            "#tags column:3\r\n"
                            "Haus\t<b>house</b>&nbsp;(n.)\tvokabel lektion1\r\n"
                            "Baum\ttree\t\r\n"
                            "a &amp; b\t\"x<br>y\nz\"\tt\r\n"
                            "&lt;tag&gt;\t<div>Zeile</div><div>zwei</div>\r\n";
    const ExchangeImport parsed = ParseExchangeText(text, QStringLiteral("Englisch Lektion 1"));
    EXPECT_TRUE(parsed.fromSettings);
    EXPECT_EQ(parsed.separator, QLatin1Char('\t'));
    EXPECT_EQ(parsed.generalQuestion, QStringLiteral("Englisch Lektion 1"));
    EXPECT_FALSE(parsed.generalQuestionFromText);
    // With HTML switched on, the line break inside the quoted field becomes a blank like any other
    // white space, giving "x y z". In a list without settings such a break gets the record
    // refused.
    EXPECT_EQ(
        recordsOf(parsed),
        (Records{{"Haus", "house (n.)"}, {"Baum", "tree"}, {"a & b", "x y z"}, {"<tag>", "Zeile zwei"}}));
    EXPECT_EQ(parsed.recordLines, (QList<int>{4, 5, 6, 8}));
    EXPECT_TRUE(parsed.refused.isEmpty()) << refusalsOf(parsed).join(QLatin1Char('\n')).toStdString();
    // The five fields are "house (n.)", both fields of "a & b", and both fields of the last card.
    // "Haus", "Baum" and "tree" needed no change, and the tags column is not counted.
    EXPECT_EQ(parsed.notes,
              (QStringList{
                  QStringLiteral("Die Datei beginnt mit Einstellungen (#separator, #html, ...), nicht mit "
                                 "einer allgemeinen Frage: diese ist der Name der Datei."),
                  QStringLiteral("Die Spalte 3 (Schlagwörter) wird nicht übernommen."),
                  QStringLiteral("In 5 Feldern wurden HTML-Auszeichnungen entfernt oder Zeichen wie "
                                 "&nbsp; und &amp; umgewandelt."),
              }));

    // Without HTML, with a named separator and a notes column: the column is left out, not the card.
    const ExchangeImport plain = ParseExchangeText("#separator:Semicolon\r\n#html:false\r\n"
                                                   "Haus;house;ein Gebäude\r\nBaum;tree\r\nx & y;a<b>\r\n",
                                                   QStringLiteral("liste"));
    // The settings line gives the separator as a word, "Semicolon", which has to be turned into
    // the character.
    EXPECT_EQ(plain.separator, QLatin1Char(';'));
    // With "#html:false" the text is taken literally, so "a<b>" keeps its brackets and the single
    // "&" stays.
    EXPECT_EQ(recordsOf(plain), (Records{{"Haus", "house"}, {"Baum", "tree"}, {"x & y", "a<b>"}}));
    // No settings line declares column 3 as tags, so the note leaves out "(Schlagwörter)".
    // value(1) returns an empty string when there is no second note, so a missing one fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(plain.notes.value(1), QStringLiteral("Die Spalte 3 wird nicht übernommen."));
    EXPECT_EQ(plain.notes.size(), 2);

    // One changed field is one "Feld"; a general question with a colon stays a general question.
    const ExchangeImport one = ParseExchangeText("#html:true\r\na\t<i>b</i>\r\n", QStringLiteral("x"));
    EXPECT_EQ(one.separator, QLatin1Char('\t'));
    EXPECT_EQ(one.notes.value(1),
              QStringLiteral("In 1 Feld wurden HTML-Auszeichnungen entfernt oder Zeichen wie "
                             "&nbsp; und &amp; umgewandelt."));
    const ExchangeImport general = ParseExchangeText("#Hauptstädte: Europa\r\nFrankreich;Paris\r\n",
                                                     QStringLiteral("x"));
    // A colon in the first line is not enough to make it a setting; "Hauptstädte" has to remain
    // the start of a general question.
    EXPECT_FALSE(general.fromSettings);
    EXPECT_EQ(general.generalQuestion, QStringLiteral("Hauptstädte: Europa"));
}

TEST(LibraryExchange, HtmlFieldsAsText)
{
    // Tags and entities are resolved first and runs of white space become one blank, so two
    // "&nbsp;" leave a single one. Numeric entities work in both bases: "&#x41;" is 65, "A", and
    // "&#228;" is "ä". What is no markup stays: an unknown entity, a lone "&", and a "<" followed
    // by a blank.
    const struct
    {
        const char *html;
        const char *text;
    } cases[] = {
        {"plain", "plain"},
        {"<b>fett</b> und <i>kursiv</i>", "fett und kursiv"},
        {"a&nbsp;&nbsp;b", "a b"},
        {"&lt;&gt;&amp;&quot;&apos;&#39;&#x41;&#228;", "<>&\"''A\xC3\xA4"},
        {"Zeile<br>zwei<br/>drei<BR />vier", "Zeile zwei drei vier"},
        {"<span style=\"color: red\">rot</span>", "rot"},
        {"&unknown; & allein", "&unknown; & allein"},
        {"  viele \t Blanks  ", "viele Blanks"},
        {"a < b", "a < b"},
        {"Stra&szlig;e &euro;", "Stra\xC3\x9F"
                                "e \xE2\x82\xAC"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HtmlFieldText(QString::fromUtf8(c.html)), QString::fromUtf8(c.text)) << c.html;
}

TEST(LibraryExchange, ABinaryFileIsNoText)
{
    // The lengths 8 and 12 are given explicitly because the second literal contains NUL bytes and
    // would otherwise end at the first of them.
    QByteArray png("\x89PNG\r\n\x1A\n", 8);
    png += QByteArray("\0\0\0\rIHDR\0\0\0\x10", 12);
    // 37 and 256 share no factor, so the 200 bytes are all different and spread over the whole
    // range.
    for (int i = 0; i < 200; ++i)
        png += char(i * 37);
    const ExchangeImport parsed = ParseExchangeText(png, QStringLiteral("bild"));
    EXPECT_TRUE(parsed.binary);
    // A binary file is turned down as a whole: no records and no list of refused lines either,
    // which would only repeat the same fault.
    EXPECT_TRUE(parsed.records.isEmpty());
    EXPECT_TRUE(parsed.refused.isEmpty());
    // Control characters throughout, without a NUL, are no text either; a few are lines' faults.
    QByteArray controls;
    // Three of the seven bytes in each line are control characters. In the last text below it is
    // one in the whole file, and that is still text.
    for (int i = 0; i < 40; ++i)
        controls += "a\x01\x02;\x03\r\n";
    EXPECT_TRUE(ParseExchangeText(controls, QStringLiteral("x")).binary);
    EXPECT_FALSE(ParseExchangeText("a;b\r\nc;d\x01\r\n", QStringLiteral("x")).binary);
}
