// The manual viewer: the built-in manual, the whole-word search that steps from hit to hit, and
// printing of the marked passage or the whole manual (into a PDF through the scripted printer).
#include "TestHelpers.h"
#include "TrainerWindowTest.h"
#include "ui/HilfeForm.h"
#include "ui/TrainerWindows.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

// Each test slot builds its own ScriptedTrainerServices and then its own TrainerWindows, drives
// the viewer by clicks and keys, and compares the viewer's state with what the services recorded.
// Locals are destroyed in reverse order, so the windows go before the services they were built
// after. The static helpers give a second opinion: hitsOf searches the document directly, and
// pdfText reads a printed file back through pdftotext. Only the temporary directory is shared
// between tests, so each printing test that writes a PDF uses its own file name.
class TestManual : public TrainerWindowTest
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static QString pdfText(const QString &path)
    {
        // The final "-" sends the text to standard output, so no second file is needed.
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        // waitForFinished is also false when the program could not be started, so a machine
        // without pdftotext ends here. The marker text then makes the later content checks fail
        // with a readable reason instead of comparing against nothing.
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QStringLiteral("<pdftotext failed>");
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // pdftotext ends each page with a form feed, so three pages give 3. The failure marker
    // contains none and counts as 0.
    static int pdfPages(const QString &path) { return int(pdfText(path).count(QLatin1Char('\f'))); }

    // Every whole-word hit of `word`, as the user would step through them.
    static QList<int> hitsOf(const QTextDocument &document, const QString &word)
    {
        QList<int> hits;
        // Without FindCaseSensitively the search ignores case. A null cursor means there is no
        // further hit, which ends the loop; a word that does not occur gives an empty list.
        QTextCursor hit = document.find(word, 0, QTextDocument::FindWholeWords);
        while (!hit.isNull()) {
            hits.append(hit.selectionStart());
            // Restarting one character after the start of the hit moves on without finding it
            // again: a hit at 40 continues from 41. The viewer's searchStart() is expected to
            // follow the same rule.
            hit = document.find(word, hit.selectionStart() + 1, QTextDocument::FindWholeWords);
        }
        return hits;
    }

    // Replaces the field's text in one step and clicks the search button. Tests that depend on
    // real typing use keyClicks instead.
    static void search(HilfeForm &hilfe, const QString &word)
    {
        hilfe.Text1->setText(word);
        QTest::mouseClick(hilfe.SSCommand1, Qt::LeftButton);
    }

private slots:
    void manualIsBuiltIn()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/manual/handbuch.html")));
        ScriptedTrainerServices services;
        TrainerWindows windows;
        // The window is fetched without ShowManual, so the text has to be loaded before the first
        // showing.
        HilfeForm &hilfe = HilfeFenster();
        const QString text = hilfe.RichTextBox1->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("FRAGOLO – Der kleine Trainer")));
        // The strings are plain UTF-8 literals so that QVERIFY2 can print the missing one;
        // fromUtf8 restores the umlauts before the comparison. Changing one of these phrases in
        // the manual means changing it here too.
        for (const char *chapter : {"Bibliotheken schreiben und erweitern",
                                    "Der Aufbau einer Bibliothek",
                                    "Das Lösungsfenster und die Karteikarte",
                                    "Diese Hilfe: Suchen und Drucken",
                                    "Fehler wiederholen",
                                    "Wortlisten importieren und exportieren",
                                    "Die Lernkartei",
                                    "lernstand.sqlite",
                                    "Gewünschte Behaltensquote",
                                    "fällig",
                                    "Antworten vergleichen und Abfragearten",
                                    "Akzente nicht beachten",
                                    "Auswahl: eine von vier Antworten",
                                    "Karteikarte: aufdecken und selbst beurteilen",
                                    "Der Tipp",
                                    "Abweichende Zeichen",
                                    "Der Lernverlauf",
                                    "Problemfragen",
                                    "Dateien von KWordQuiz und Parley (KVTML)",
                                    "Wortliste und Testblatt drucken"})
            QVERIFY2(text.contains(QString::fromUtf8(chapter)), chapter);
    }

    void windowShowsItsControls()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        ShowManual();
        HilfeForm &hilfe = HilfeFenster();
        QVERIFY(hilfe.isVisible());
        // Compares addresses: repeated calls must hand out the same window, which is why the tests
        // may keep the reference.
        QCOMPARE(&hilfe, &HilfeFenster());
        QCOMPARE(hilfe.objectName(), QStringLiteral("HilfeForm"));
        QCOMPARE(hilfe.windowTitle(), QStringLiteral("Hilfe zu FRAGOLO"));
        QVERIFY(control<QTextBrowser>(&hilfe, "RichTextBox1")->isReadOnly());
        QCOMPARE(control<QLineEdit>(&hilfe, "Text1")->text(), QStringLiteral("Suchtext"));
        QCOMPARE(control<QLabel>(&hilfe, "Label1")->text(),
                 QStringLiteral("Mit dem Schaltknopf \"Suche starten\" können Sie Such- begriffe auch "
                                "mehrmals im Dokument finden."));
        QCOMPARE(control<QLabel>(&hilfe, "Label2")->text(),
                 QStringLiteral(
                     "Haben Sie Text markiert, dann wird nur der markierte Text gedruckt. Haben Sie keinen "
                     "Text markiert, dann wird das gesamte Handbuch an den Drucker geschickt."));
        QCOMPARE(control<QToolButton>(&hilfe, "SSCommand1")->text(), QStringLiteral("&Suche starten"));
        QCOMPARE(control<QToolButton>(&hilfe, "SSCommand2")->text(), QStringLiteral("Text &drucken"));
        QCOMPARE(control<QToolButton>(&hilfe, "SSCommand3")->text(), QStringLiteral("&Ende"));
        // The button has to hide the window, not destroy it, because the reference is used again
        // right afterwards.
        QTest::mouseClick(hilfe.SSCommand3, Qt::LeftButton);
        QVERIFY(!hilfe.isVisible());
    }

    void searchStepsThroughTheHits()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        ShowManual();
        HilfeForm &hilfe = HilfeFenster();
        const QString word = QStringLiteral("Karteikarte");
        const QList<int> hits = hitsOf(*hilfe.RichTextBox1->document(), word);
        // With a single hit, stepping from one to the next would not be exercised.
        QVERIFY(hits.size() >= 2);

        hilfe.Text1->setText(word);
        for (int hit : hits) {
            QTest::mouseClick(hilfe.SSCommand1, Qt::LeftButton);
            const QTextCursor marked = hilfe.RichTextBox1->textCursor();
            QCOMPARE(marked.selectionStart(), hit);
            QCOMPARE(marked.selectedText(), word);
            QCOMPARE(hilfe.searchStart(), hit + 1);
        }
        // One click beyond the last hit finds nothing and must set the start back to 0.
        QTest::mouseClick(hilfe.SSCommand1, Qt::LeftButton);
        QCOMPARE(hilfe.searchStart(), 0);
        // After the end the search begins again at the top.
        QTest::mouseClick(hilfe.SSCommand1, Qt::LeftButton);
        QCOMPARE(hilfe.RichTextBox1->textCursor().selectionStart(), hits.constFirst());

        // One message per click is expected, in order. With three hits that makes five: three
        // found, one not found, and one found after the wrap to the top.
        QStringList expected(hits.size(), QStringLiteral("Suchtext gefunden"));
        expected << QStringLiteral("Suchtext wurde nicht gefunden") << QStringLiteral("Suchtext gefunden");
        QCOMPARE(services.boxTexts(), expected);
        for (const ShownBox &box : services.boxes) {
            QCOMPARE(box.title, QStringLiteral("FRAGOLO-Hinweis"));
            QCOMPARE(box.icon, QMessageBox::Information);
        }
    }

    // Fills the table for the test of the same name, which runs once per row. "Biblio" must fail
    // although "Bibliothek" contains it, and an empty field must be reported as not found.
    void searchMatchesWholeWordsOnly_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("found");
        QTest::newRow("whole word") << "Bibliothek" << true;
        QTest::newRow("other case") << "bIBLIOTHEK" << true;
        QTest::newRow("part of a word") << "Biblio" << false;
        QTest::newRow("not in the manual") << "Quantenchromodynamik" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("umlaut") << "lösungsfenster" << true;
    }

    void searchMatchesWholeWordsOnly()
    {
        QFETCH(QString, word);
        QFETCH(bool, found);
        ScriptedTrainerServices services;
        TrainerWindows windows;
        ShowManual();
        HilfeForm &hilfe = HilfeFenster();
        search(hilfe, word);
        QCOMPARE(services.boxTexts(), QStringList{found ? QStringLiteral("Suchtext gefunden")
                                                        : QStringLiteral("Suchtext wurde nicht gefunden")});
        // A miss must leave nothing marked, since a mark would also limit what gets printed.
        QCOMPARE(hilfe.RichTextBox1->textCursor().hasSelection(), found);
        // The marked text has the manual's spelling, not the typed one, so both sides are raised
        // to upper case: "bIBLIOTHEK" and "Bibliothek" both become "BIBLIOTHEK".
        if (found)
            QCOMPARE(hilfe.RichTextBox1->textCursor().selectedText().toUpper(), word.toUpper());
        else
            QCOMPARE(hilfe.searchStart(), 0);
    }

    void searchBeginsAgainForANewWordOrANewShowing()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        ShowManual();
        HilfeForm &hilfe = HilfeFenster();
        search(hilfe, QStringLiteral("Zähler"));
        search(hilfe, QStringLiteral("Zähler"));
        // A miss would have left 0, so a positive value shows that there is a position to be reset
        // by the steps below.
        QVERIFY(hilfe.searchStart() > 0);
        // Typing another word starts at the top, so no earlier hit of it is skipped.
        hilfe.Text1->clear();
        // Keys go in one at a time, as from a user. The field is cleared first because they are
        // inserted into whatever it holds.
        QTest::keyClicks(hilfe.Text1, "FRAGOLO");
        // Checked before the click, so the reset has to come from the editing itself and not from
        // the next search.
        QCOMPARE(hilfe.searchStart(), 0);
        QTest::mouseClick(hilfe.SSCommand1, Qt::LeftButton);
        const int first = hilfe.RichTextBox1->textCursor().selectionStart();
        QCOMPARE(first, hitsOf(*hilfe.RichTextBox1->document(), QStringLiteral("FRAGOLO")).constFirst());
        // Hidden and shown again, the viewer searches from the top.
        QTest::mouseClick(hilfe.SSCommand3, Qt::LeftButton);
        // The field still holds the same word here, so the reset must come from the new showing.
        ShowManual();
        QCOMPARE(hilfe.searchStart(), 0);
        // Enter in the search field searches too.
        QTest::keyClick(hilfe.Text1, Qt::Key_Return);
        QCOMPARE(hilfe.RichTextBox1->textCursor().selectionStart(), first);
        QVERIFY(services.unexpected.isEmpty());
    }

    void printsTheWholeManualWithoutMark()
    {
        ScriptedTrainerServices services;
        services.printPdfPath = m_dir.filePath("handbuch.pdf");
        TrainerWindows windows;
        ShowManual();
        HilfeForm &hilfe = HilfeFenster();
        QTest::mouseClick(hilfe.SSCommand2, Qt::LeftButton);
        // The count is checked first because constFirst() needs a non-empty list.
        QCOMPARE(services.printRequests.size(), 1);
        QVERIFY(services.printRequests.constFirst().showDialog);
        // Nothing has been marked in this fresh window, so the request must not offer a selection
        // range.
        QVERIFY(!services.printRequests.constFirst().selectionRange);
        QVERIFY(services.boxes.isEmpty());
        const QString text = pdfText(services.printPdfPath);
        QVERIFY(text.contains(QStringLiteral("Der kleine Trainer")));
        QVERIFY(text.contains(QStringLiteral("12. Programmende")));
        QVERIFY(pdfPages(services.printPdfPath) > 2);
    }

    void printsOnlyTheMarkedPassage()
    {
        ScriptedTrainerServices services;
        services.printPdfPath = m_dir.filePath("auswahl.pdf");
        TrainerWindows windows;
        ShowManual();
        HilfeForm &hilfe = HilfeFenster();
        search(hilfe, QStringLiteral("Erkennungsmelodie"));
        // textCursor() returns a copy, so the moves below change nothing in the viewer until
        // setTextCursor hands the cursor back.
        QTextCursor marked = hilfe.RichTextBox1->textCursor();
        // Moving without KeepAnchor drops the word's mark and puts the anchor at the start of the
        // paragraph; the next move then stretches the mark to its end.
        marked.movePosition(QTextCursor::StartOfBlock);
        marked.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        hilfe.RichTextBox1->setTextCursor(marked);
        QTest::mouseClick(hilfe.SSCommand2, Qt::LeftButton);
        QVERIFY(services.printRequests.constFirst().selectionRange);
        // The passage, then only the page number.
        const QString text = pdfText(services.printPdfPath).simplified();
        // simplified() turns each run of spaces, line breaks and form feeds into one space and
        // trims the ends. Lines wrapped in the PDF therefore still match the paragraph: "a
        // b\nc\n\n1\f" becomes "a b c 1".
        QCOMPARE(text, marked.selectedText().simplified() + QStringLiteral(" 1"));
        QCOMPARE(pdfPages(services.printPdfPath), 1);
    }

    // The outcome travels as an int and is cast back in the test, so the enum needs no meta-type
    // registration. A cancelled print stays silent, while a failed one shows exactly one message.
    void cancelledOrFailedPrinting_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("cancelled") << int(PrintOutcome::Cancelled) << QStringList();
        QTest::newRow("failed") << int(PrintOutcome::Failed)
                                << QStringList{QStringLiteral("Beim Drucken ist ein Problem aufgetreten !")};
    }

    void cancelledOrFailedPrinting()
    {
        QFETCH(int, outcome);
        QFETCH(QStringList, texts);
        ScriptedTrainerServices services;
        // The outcome must be queued before the click that starts printing.
        services.printOutcomes.push_back(PrintOutcome(outcome));
        TrainerWindows windows;
        ShowManual();
        QTest::mouseClick(HilfeFenster().SSCommand2, Qt::LeftButton);
        QCOMPARE(services.boxTexts(), texts);
        QVERIFY(services.printedFiles.isEmpty());
        // Neither outcome may close the viewer.
        QVERIFY(HilfeFenster().isVisible());
    }
};

// Supplies main(), which creates the application and runs the private slots. The moc include after
// it is needed because a Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestManual)
#include "tst_manual.moc"
