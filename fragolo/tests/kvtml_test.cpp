// KVTML 2 files as KWordQuiz and Parley write them, written here by hand: two languages with
// grades, a missing translation, an empty entry, too many entries, malformed XML, declared
// entities; characters outside the code page; and a library written as KVTML read back the same.
#include "library/KvtmlExchange.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

QByteArray kvtml(const QByteArray &entries, const QByteArray &title = "Vokabeln Lektion 3",
                 const QByteArray &doctype
                 = "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + doctype
           + "<kvtml version=\"2.0\">\n"
             " <information>\n  <generator>kwordquiz 0.9.2</generator>\n  <title>"
           + title
           + "</title>\n </information>\n"
             " <identifiers>\n"
             "  <identifier id=\"0\"><name>Deutsch</name><locale>de</locale></identifier>\n"
             "  <identifier id=\"1\"><name>Englisch</name><locale>en</locale></identifier>\n"
             " </identifiers>\n"
             " <entries>\n"
           + entries
           + " </entries>\n"
             " <lessons><container><name>Lektion 1</name><entry id=\"0\"/></container></lessons>\n"
             "</kvtml>\n";
}

// Writes one entry; with both translations it takes four lines. A null array leaves the
// translation element out altogether, while "" writes it with an empty text, and the tests need
// both cases.
QByteArray entry(int id, const QByteArray &question, const QByteArray &answer, const QByteArray &grade = {})
{
    QByteArray text = "  <entry id=\"" + QByteArray::number(id) + "\">\n";
    // isNull rather than isEmpty, since an empty text must still produce its element.
    if (!question.isNull())
        text += "   <translation id=\"0\"><text>" + question + "</text></translation>\n";
    if (!answer.isNull())
        text += "   <translation id=\"1\"><text>" + answer + "</text>" + grade + "</translation>\n";
    return text + "  </entry>\n";
}

// The date goes in as given, so a test can pass it with or without a time of day.
QByteArray grade(int box, int count, int errors, const char *date)
{
    return "<grade fromid=\"0\"><currentgrade>" + QByteArray::number(box) + "</currentgrade><count>"
           + QByteArray::number(count) + "</count><errorcount>" + QByteArray::number(errors)
           + "</errorcount><date>" + date + "</date></grade>";
}

// Grades carry their date as a Julian day number, which is why the tests compare with an int.
int day(int y, int m, int d)
{
    return int(QDate(y, m, d).toJulianDay());
}

TEST(Kvtml, TwoLanguagesWithGradesBecomeRecordsWithTheirBoxes)
{
    // The middle entry has no grade, to show that the grades stay in step with the records.
    const QByteArray file = kvtml(entry(0, "Haus", "house", grade(3, 5, 1, "2026-11-02T18:04:12"))
                                  + entry(1, "  Baum ", "tree")
                                  + entry(2, "Straße", "street", grade(7, 12, 0, "2026-10-30")));
    // The name ends in .xml, so it is the root element that has to be recognised here.
    ASSERT_TRUE(LooksLikeKvtml(file, QStringLiteral("/x/woerter.xml")));
    const KvtmlImport read = ParseKvtml(file, QStringLiteral("woerter"));
    ASSERT_TRUE(read.refusal.isEmpty()) << read.refusal.toStdString();
    EXPECT_EQ(read.taken.generalQuestion, QStringLiteral("Vokabeln Lektion 3"));
    ASSERT_EQ(read.taken.records.size(), 3);
    EXPECT_EQ(read.taken.records[0].question, QStringLiteral("Haus"));
    EXPECT_EQ(read.taken.records[0].answer, QStringLiteral("house"));
    EXPECT_EQ(read.taken.records[1].question, QStringLiteral("Baum")); // blanks around removed
    EXPECT_EQ(read.taken.records[2].question, QStringLiteral("Straße"));
    EXPECT_EQ(read.taken.encoding, TextEncoding::Windows1252);
    EXPECT_TRUE(read.taken.notes.isEmpty());
    EXPECT_TRUE(read.taken.refused.isEmpty());
    ASSERT_EQ(read.grades.size(), 3);
    // The fields are present, box, count, errors and day. The time 18:04:12 is dropped, only the
    // day remains.
    EXPECT_EQ(read.grades[0], (KvtmlGrade{true, 3, 5, 1, day(2026, 11, 2)}));
    EXPECT_FALSE(read.grades[1].present);
    EXPECT_EQ(read.grades[2], (KvtmlGrade{true, 7, 12, 0, day(2026, 10, 30)}));
    // Lines on which the entries start: the first on 13, then four lines further for the next
    // ones, 17 and 21.
    EXPECT_EQ(read.taken.recordLines, (QList<int>{13, 17, 21}));
}

TEST(Kvtml, WithoutATitleTheFirstLanguageIsTheGeneralQuestion)
{
    // The title element is there but empty. The name of the first language is taken, not the name
    // "datei" passed to the call.
    EXPECT_EQ(ParseKvtml(kvtml(entry(0, "a", "b"), ""), QStringLiteral("datei")).taken.generalQuestion,
              QStringLiteral("Deutsch"));
}

TEST(Kvtml, AMissingTranslationAndAnEmptyEntryAreListedTheRestTaken)
{
    // Entry 0 lacks the second language, entry 1 has both texts empty, entry 3 lacks the first
    // language. Entry 4 has "_" in its question, the character that divides question from answer
    // in a record. Only entry 2 can be taken.
    const QByteArray file = kvtml(entry(0, "Hund", QByteArray()) + entry(1, "", "") + entry(2, "Katze", "cat")
                                  + entry(3, QByteArray(), "bird") + entry(4, "Frage_mit_Strich", "x"));
    const KvtmlImport read = ParseKvtml(file, QStringLiteral("datei"));
    // Refused entries do not refuse the file: the refusal of the whole stays empty and the reasons
    // are listed one by one.
    ASSERT_TRUE(read.refusal.isEmpty());
    ASSERT_EQ(read.taken.records.size(), 1);
    EXPECT_EQ(read.taken.records[0].answer, QStringLiteral("cat"));
    ASSERT_EQ(read.taken.refused.size(), 4);
    EXPECT_EQ(read.taken.refused[0].reason, QStringLiteral("Dem Eintrag fehlt die Übersetzung „Englisch“ !"));
    EXPECT_EQ(read.taken.refused[1].reason, QStringLiteral("Der Eintrag ist leer !"));
    EXPECT_EQ(read.taken.refused[2].reason, QStringLiteral("Dem Eintrag fehlt die Übersetzung „Deutsch“ !"));
    // The expected text comes from RecordRefusal itself. The check after it makes sure that the
    // two are not equal merely by both being empty.
    EXPECT_EQ(read.taken.refused[3].reason,
              RecordRefusal(QStringLiteral("Frage_mit_Strich"), QStringLiteral("x"), TextEncoding::Utf8));
    EXPECT_FALSE(read.taken.refused[3].reason.isEmpty());
    EXPECT_EQ(read.taken.refused[0].line, 13);
}

TEST(Kvtml, MoreThan2048EntriesAreRefusedWhole)
{
    // The limit itself is still allowed: ids 0 to 2047 make 2048 entries.
    QByteArray entries;
    for (int i = 0; i < 2048; ++i)
        entries += entry(i, "q" + QByteArray::number(i), "a");
    const KvtmlImport full = ParseKvtml(kvtml(entries), QStringLiteral("d"));
    EXPECT_TRUE(full.refusal.isEmpty());
    EXPECT_EQ(full.taken.records.size(), 2048);
    // Ids start at 0, so the entry with id 2048 is the 2049th.
    const KvtmlImport over = ParseKvtml(kvtml(entries + entry(2048, "zu viel", "a")), QStringLiteral("d"));
    EXPECT_EQ(over.refusal,
              QStringLiteral("Die Datei enthält mehr als 2048 Einträge; eine Bibliothek fasst höchstens "
                             "2048 Fragen !"));
    // Nothing is cut down to the limit; records and grades both stay empty.
    EXPECT_TRUE(over.taken.records.isEmpty());
    EXPECT_TRUE(over.grades.isEmpty());
}

TEST(Kvtml, HarmfulOrBrokenFilesAreRefusedWithTheirReason)
{
    const QString entities = QStringLiteral(
        "Die Datei erklärt eigene XML-Entitäten (<!ENTITY ...>). Solche Dateien "
        "werden nicht gelesen, denn eine Entität kann sich ins Unermessliche "
        "vervielfachen !");
    // Each level repeats the one before ten times: a has 10 characters, b 100, c 1000 and d 10000.
    // The refusal must name the declaration, not a failed expansion.
    const QByteArray bomb
        = "<!DOCTYPE kvtml [\n <!ENTITY a \"aaaaaaaaaa\">\n <!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
          " <!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n <!ENTITY d "
          "\"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n]>\n";
    // Declares an entity whose content would come from a local file.
    const QByteArray external = "<!DOCTYPE kvtml [\n <!ENTITY geheim SYSTEM \"file:///etc/passwd\">\n]>\n";
    // The entry of this case uses no entity at all, so the declaration alone must lead to the
    // refusal.
    const QByteArray parameter
        = "<!DOCTYPE kvtml [\n <!ENTITY % p SYSTEM \"http://example.org/x.dtd\">\n %p;\n]>\n";
    const struct
    {
        const char *name;
        QByteArray bytes;
        QString refusal;
    } cases[] = {
        {"entity bomb", kvtml(entry(0, "&d;", "x"), "t", bomb), entities},
        {"external entity", kvtml(entry(0, "&geheim;", "x"), "t", external), entities},
        {"parameter entity", kvtml(entry(0, "a", "x"), "t", parameter), entities},
        {"undeclared entity", kvtml(entry(0, "&unbekannt;", "x")),
         QStringLiteral("Die Datei verwendet die unbekannte XML-Entität „&unbekannt;“ (Zeile 14) !")},
        {"unclosed element", kvtml(entry(0, "a", "b")).replace("</entries>", ""),
         QStringLiteral("Die Datei ist kein fehlerfreies XML: Zeile 19, Spalte 8 !")},
        {"cut off", kvtml(entry(0, "a", "b")).left(300), QString()},
        {"other XML", QByteArray("<?xml version=\"1.0\"?><html><body/></html>"),
         QStringLiteral("Die Datei ist keine KVTML-2-Datei (KWordQuiz, Parley) !")},
        {"KVTML 1", QByteArray("<?xml version=\"1.0\"?><kvtml><e><o>a</o><t>b</t></e></kvtml>"),
         QStringLiteral("Die Datei ist keine KVTML-2-Datei (KWordQuiz, Parley) !")},
        {"empty file", QByteArray(),
         QStringLiteral("Die Datei ist keine KVTML-2-Datei (KWordQuiz, Parley) !")},
    };
    for (const auto &c : cases) {
        const KvtmlImport read = ParseKvtml(c.bytes, QStringLiteral("d"));
        // For the file cut after 300 bytes only the kind of error is fixed, not the line and
        // column where the parser notices it.
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(
                read.refusal.startsWith(QStringLiteral("Die Datei ist kein fehlerfreies XML: Zeile ")))
                << c.name << ": " << read.refusal.toStdString();
        } else {
            EXPECT_EQ(read.refusal, c.refusal) << c.name << ": " << read.refusal.toStdString();
        }
        // Holds for both branches: a refused file hands over no records.
        EXPECT_TRUE(read.taken.records.isEmpty()) << c.name;
    }
}

TEST(Kvtml, CharactersOutsideTheCodePageMakeAUtf8Library)
{
    // One Greek answer is enough to switch the whole library to UTF-8, although the second entry
    // would fit the code page.
    const KvtmlImport greek = ParseKvtml(
        kvtml(entry(0, "Guten Morgen", "Καλημέρα") + entry(1, "Haus", "house")), QStringLiteral("d"));
    ASSERT_EQ(greek.taken.records.size(), 2);
    EXPECT_EQ(greek.taken.records[0].answer, QStringLiteral("Καλημέρα"));
    EXPECT_EQ(greek.taken.encoding, TextEncoding::Utf8);
    // The note names the first character that does not fit. This is the Greek capital kappa,
    // U+039A, which only looks like a Latin K.
    EXPECT_EQ(greek.taken.notes, QStringList{Utf8LibraryNote(QStringLiteral("Κ"))});
    EXPECT_EQ(greek.taken.notes[0],
              QStringLiteral("Die Bibliothek wird in UTF-8 geschrieben, denn das Zeichen „Κ“ "
                             "(U+039A) gibt es in der Windows-Codepage 1252 nicht."));
    // The title counts too; "€" and "ß" are in the code page.
    EXPECT_EQ(ParseKvtml(kvtml(entry(0, "Preis", "5 €"), "Straßen"), QStringLiteral("d")).taken.encoding,
              TextEncoding::Windows1252);
    // Both texts of the entry are plain ASCII, so only the title can bring about UTF-8.
    EXPECT_EQ(ParseKvtml(kvtml(entry(0, "a", "b"), "Łódź"), QStringLiteral("d")).taken.encoding,
              TextEncoding::Utf8);
}

TEST(Kvtml, ALibraryWrittenAsKvtmlReadsBackTheSame)
{
    QuestionLibrary library;
    // "<", ">" and "&" have a meaning in XML and must be escaped on writing to come back
    // unchanged; the quotation marks in the second record are tried as well.
    library.generalQuestion = QStringLiteral("Englisch <Grundwortschatz> & mehr");
    library.records = {QStringLiteral("Haus_house"), QStringLiteral("Tür & Tor_door \"and\" gate"),
                       QStringLiteral("Grüße_Καλημέρα"), QStringLiteral("Baum_tree")};
    library.count = 4;
    // Three grades for four records, the second one not present. A list shorter than the records
    // is accepted, and the last record counts as having no grade.
    const QList<KvtmlGrade> grades{{true, 4, 6, 1, day(2027, 3, 30)}, {}, {true, 1, 1, 1, day(2027, 4, 1)}};
    const QByteArray bytes = FormatKvtml(library, grades);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(bytes.contains("<kvtml version=\"2.0\">"));
    // The day is written with midnight as its time; reading reduces it to the day again.
    EXPECT_TRUE(bytes.contains("<date>2027-03-30T00:00:00</date>"));
    // The extension .dat says nothing about KVTML, so the content decides.
    EXPECT_TRUE(LooksLikeKvtml(bytes, QStringLiteral("/x/englisch.dat")));
    const KvtmlImport read = ParseKvtml(bytes, QStringLiteral("englisch"));
    ASSERT_TRUE(read.refusal.isEmpty()) << read.refusal.toStdString();
    EXPECT_EQ(read.taken.generalQuestion, library.generalQuestion);
    ASSERT_EQ(read.taken.records.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(read.taken.records[i].question, QuestionPart(library.records[i]));
        EXPECT_EQ(read.taken.records[i].answer, AnswerPart(library.records[i]));
    }
    // Reading gives one grade per record, so the list comes back with four entries, the missing
    // ones as empty grades.
    EXPECT_EQ(read.grades, (QList<KvtmlGrade>{grades[0], {}, grades[2], {}}));
    // The Greek answer in the third record does not fit code page 1252.
    EXPECT_EQ(read.taken.encoding, TextEncoding::Utf8);
}

TEST(Kvtml, TheExtensionOrTheRootElementMakesAFileKvtml)
{
    // The extension is enough even if the content is no XML, and its case does not matter.
    EXPECT_TRUE(LooksLikeKvtml("Haus;house", QStringLiteral("/x/LISTE.KVTML")));
    // A byte order mark, the XML declaration and a comment may come before the root element.
    EXPECT_TRUE(LooksLikeKvtml("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- x -->\n<kvtml version=\"2.0\"/>",
                               QStringLiteral("/x/liste.txt")));
    EXPECT_FALSE(LooksLikeKvtml("Haus;house\r\nBaum;tree\r\n", QStringLiteral("/x/liste.txt")));
    // Being XML is not enough, the root element has to be kvtml.
    EXPECT_FALSE(LooksLikeKvtml("<?xml version=\"1.0\"?><html/>", QStringLiteral("/x/liste.xml")));
}

} // namespace
