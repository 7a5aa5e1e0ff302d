// Project files through the windows: save, save under a new name, open with its save question,
// the untitled project, cancelled dialogs, damaged files and failed writes.
#include "FileProbes.h"
#include "ResultsProbe.h"
#include "ShortWrite.h"
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "curves/PumpCurve.h"
#include "engine/CalcState.h"
#include "engine/NumberText.h"
#include "model/ProjectFile.h"
#include "results/Ausgabe.h"
#include "results/FrozenCaptionGrid.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <sys/stat.h>

namespace {

// The save question as the windows must show it, word for word. It is compared as the only message
// shown when a project is opened and when the main window is closed.
const QString kQuestion = QStringLiteral("Vorhandenes Projekt speichern?");
// Both cases: names are case-sensitive on this system.
const QString kFilter = QStringLiteral("Projektdateien (*.pip *.PIP)");

} // namespace

// Each test plays a user session. Answers and file names for the dialogs are queued in services, a
// command of MyWindow or Ausgabe_Fenster is run, and then the recorded messages, the table, the
// bytes on disk and Calc().ProjectSaved are checked together. Ausgabe_Fenster is replaced by
// another object when a project is opened, so it must be read afresh afterwards, with a QPointer
// showing whether the old one is gone. The tests count on starting with an empty table titled
// UNBENANNT.PIP and an empty folder.
class TestProject : public WindowTest
{
    Q_OBJECT

    // One calculation of an element that needs no roughness, with its default dimensions.
    void calculate(int group, int type, const QString &medium, bool liquid)
    {
        // ShowElementInputs() comes after group and type are set and before the medium is typed,
        // as the inputs depend on the element chosen.
        Calc().ElementGroup = group;
        Calc().ElementType = type;
        MyWindow->ShowElementInputs();
        MyWindow->Eingabe_Medium->setText(medium);
        (liquid ? MyWindow->Radio_Fluessig : MyWindow->Radio_Gas)->setChecked(true);
        // A calculation must add exactly one column. A failing QCOMPARE returns from this helper
        // only, so the calling test goes on and may report follow-up failures.
        const int before = Ausgabe_Fenster->colCount();
        MyWindow->BerechnungsschalterClick();
        QCOMPARE(Ausgabe_Fenster->colCount(), before + 1);
    }

    // Three calculated columns, one with a pipe tag of the user's; the project is then unsaved.
    void calculateThreeColumns()
    {
        // The second medium has umlauts, so that the encoding of the file is tested as well. With
        // three element columns colCount() is 5: the captions in column 0, the elements in 1 to 3
        // and one empty column at the end.
        calculate(2, 1, QStringLiteral("Wasser"), true);
        calculate(4, 1, QStringLiteral("Öl für Lager"), true);
        calculate(3, 1, QStringLiteral("Wasser"), true);
        // setCell() takes the column first and then the row, so this is row 6 of the second
        // element. The grid's own setCurrentCell() and the model's index() take the row first.
        Ausgabe_Fenster->setCell(2, 6, QStringLiteral("Strang Süd"));
        // Tests that count messages after this helper start from zero.
        services->messages.clear();
        QVERIFY(!Calc().ProjectSaved);
    }

    // Opens a file answering the save question with No.
    void openWithoutSaving(const QString &file)
    {
        // Opening shows the save question even when the project is already saved, so one answer is
        // used up by every call. The question is therefore messages[0], and anything about the
        // file itself follows at messages[1], provided the list was empty before.
        services->messageAnswers.push_back(QMessageBox::No);
        services->openNames.push_back(file);
        MyWindow->ffnen1Click();
        // Windows released with deleteLater() are destroyed only when their DeferredDelete event
        // is delivered. No event loop runs between the steps of a test, so without this line a
        // QPointer to the replaced window would still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void roundTripOfCalculatedColumns()
    {
        // Takes a table through the whole circle: save, empty project, open, save again. Texts,
        // sum, title, font and section sizes are noted before and compared after, and at the end
        // the second file must match the first byte for byte.
        calculateThreeColumns();
        // Family, size, bold and italic are chosen so that each leaves its own visible trace in
        // the last lines of the file and can be checked again after opening.
        QFont chosen(QStringLiteral("DejaVu Serif"), 11);
        chosen.setBold(true);
        chosen.setItalic(true);
        services->fonts.push_back(chosen);
        Ausgabe_Fenster->SpeedButton2Click();
        const QList<QStringList> saved = tableTexts();
        const QString sum = Ausgabe_Fenster->Label_Summe->text();
        QVERIFY(sum != QStringLiteral("0,00 bar"));

        const QString file = path(QStringLiteral("anlage.PIP"));
        services->saveNames.push_back(file);
        MyWindow->Speichernunter1Click();
        QCOMPARE(services->lastFileFilter, kFilter);
        QCOMPARE(services->lastFileCaption, QStringLiteral("Speichern unter"));
        QCOMPARE(Ausgabe_Fenster->windowTitle(), file);
        QVERIFY(Calc().ProjectSaved);
        QVERIFY(services->messages.isEmpty());
        const QByteArray bytes = fileBytes(file);
        // A file holds 25 lines for each element column and then nine lines of table settings,
        // each ended by CR LF. Three columns give 3 * 25 + 9 = 84.
        QCOMPARE(bytes.count("\r\n"), 3 * 25 + 9);
        // The file has one byte per character: Ö is D6 and ü is FC, where UTF-8 would need two
        // bytes each. The ending "/flü." is added to the medium because the liquid button was
        // chosen.
        QVERIFY(bytes.contains("\xd6l f\xfcr Lager/fl\xfc.\r\n"));
        // The end of the settings in file order: row height 22, font family, colour 0, size 11,
        // bold 1, italic 1, underline 0 and one more switch. The column width stands before them.
        QVERIFY(bytes.endsWith("\r\n22\r\nDejaVu Serif\r\n0\r\n11\r\n1\r\n1\r\n0\r\n0\r\n"));

        // A new, empty project, then the file again.
        services->messageAnswers.push_back(QMessageBox::No);
        MyWindow->Neu1Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // An empty table still has two columns, the captions and the empty one that the next
        // calculation fills.
        QCOMPARE(Ausgabe_Fenster->colCount(), 2);
        // Kept to show that opening discards this window and builds another, rather than refilling
        // it.
        QPointer<TAusgabe_Fenster> empty = Ausgabe_Fenster;
        services->messages.clear();

        openWithoutSaving(file);
        QVERIFY(empty.isNull());
        QVERIFY(Ausgabe_Fenster);
        QVERIFY(Ausgabe_Fenster->isVisible());
        QCOMPARE(services->lastFileFilter, kFilter);
        QCOMPARE(services->lastFileCaption, QStringLiteral("Öffnen"));
        QCOMPARE(tableTexts(), saved);
        QCOMPARE(Ausgabe_Fenster->windowTitle(), file);
        QCOMPARE(Ausgabe_Fenster->Label_Summe->text(), sum);
        // The four buttons reported by projectButtons() are on when the table holds elements; for
        // a project without any, openedSettingsAndEmptyProject() expects all four off.
        QCOMPARE(projectButtons(), QList<bool>(4, true));
        const QFont font = Ausgabe_Fenster->StringGrid1->font();
        QCOMPARE(font.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(font.pointSize(), 11);
        QVERIFY(font.bold());
        QVERIFY(font.italic());
        QVERIFY(!font.underline());
        QCOMPARE(Ausgabe_Fenster->StringGrid1->verticalHeader()->defaultSectionSize(), 22);
        QCOMPARE(Ausgabe_Fenster->StringGrid1->horizontalHeader()->defaultSectionSize(), 150);
        QVERIFY(Calc().ProjectSaved); // opening does not change it

        // The opened columns are a table like any other: a column goes back into the inputs...
        Ausgabe_Fenster->StringGrid1->setCurrentCell(5, 2);
        MyWindow->Radio_Gas->setChecked(true);
        Ausgabe_Fenster->SpeedButton10Click();
        QCOMPARE(MyWindow->Eingabe_Medium->text(), QStringLiteral("Öl für Lager"));
        QVERIFY(MyWindow->Radio_Fluessig->isChecked());
        // ...and saving it again writes the same file.
        QVERIFY(MyWindow->Speichern1Click());
        QCOMPARE(fileBytes(file), bytes);
    }

    // Speichern1Click() on an untitled project has to go through the name dialog, make the given
    // name absolute, add the extension and use the result as title. Later saves then need no
    // dialog.
    void untitledSaveAsksForAName()
    {
        calculate(2, 1, QStringLiteral("Wasser"), true);
        const QString previous = QDir::currentPath();
        // The name given is relative, so it is resolved against the current directory, which is
        // moved into the test folder for this one call.
        QDir::setCurrent(dir->path());
        services->saveNames.push_back(QStringLiteral("anlage"));
        const bool saved = MyWindow->Speichern1Click();
        // Put back before the first check: a failing QVERIFY leaves the function at once, and the
        // rest of the run would continue in the temporary folder. That is why the result is kept
        // in a variable.
        QDir::setCurrent(previous);

        QVERIFY(saved);
        const QString file = QDir(dir->path()).absoluteFilePath(QStringLiteral("anlage.PIP"));
        QVERIFY(QFile::exists(file));
        // One element column: 25 + 9 = 34 lines. The second save below makes it 2 * 25 + 9 = 59.
        QCOMPARE(fileBytes(file).count("\r\n"), 34);
        QCOMPARE(Ausgabe_Fenster->windowTitle(), file);
        QVERIFY(Calc().ProjectSaved);

        // Titled now: saving again writes without asking.
        calculate(4, 1, QStringLiteral("Wasser"), true);
        QVERIFY(!Calc().ProjectSaved);
        QVERIFY(MyWindow->Speichern1Click());
        QCOMPARE(fileBytes(file).count("\r\n"), 59);
        QVERIFY(Calc().ProjectSaved);
        // The dialog offers the name given last.
        services->saveNames.push_back(QString());
        MyWindow->Speichernunter1Click();
        QCOMPARE(services->lastFileDirectory, file);
    }

    // The dialog sees "anlage", which does not exist, and has no reason to ask. Only once ".PIP"
    // is added does the name hit an existing file, so the program itself must ask before replacing
    // it.
    void defaultExtensionDoesNotOverwriteUnasked()
    {
        calculate(2, 1, QStringLiteral("Wasser"), true);
        const QString file = path(QStringLiteral("anlage.PIP"));
        writeBytes(file, "alt");
        services->saveNames.push_back(path(QStringLiteral("anlage")));
        services->messageAnswers.push_back(QMessageBox::No);
        QVERIFY(!MyWindow->Speichern1Click());
        QCOMPARE(services->messages.size(), 1);
        QCOMPARE(services->messages[0].text,
                 QStringLiteral("%1 ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?").arg(file));
        // No is the default, so that pressing Return by habit does not destroy a file.
        QCOMPARE(services->messages[0].defaultButton, QMessageBox::No);
        QCOMPARE(fileBytes(file), QByteArray("alt"));
        // A refused replacement must not leave the project titled with that file, or the next
        // plain save would write to it without the name dialog.
        QCOMPARE(Ausgabe_Fenster->windowTitle(), QStringLiteral("UNBENANNT.PIP"));

        // The project is still untitled after the No, so the second attempt goes through the
        // dialog again and needs a name as well as an answer.
        services->saveNames.push_back(path(QStringLiteral("anlage")));
        services->messageAnswers.push_back(QMessageBox::Yes);
        QVERIFY(MyWindow->Speichern1Click());
        QCOMPARE(fileBytes(file).count("\r\n"), 34);
    }

    // Two programs on one project: B saved after A opened it; A's save asks first, No (the
    // default) keeps B's file and leaves A unsaved, Yes writes.
    void projectChangedMeanwhileIsAskedAbout()
    {
        calculate(2, 1, QStringLiteral("Wasser"), true);
        const QString file = path(QStringLiteral("anlage.PIP"));
        services->saveNames.push_back(file);
        QVERIFY(MyWindow->Speichern1Click());
        calculate(4, 1, QStringLiteral("Wasser"), true);
        QVERIFY(MyWindow->Speichern1Click()); // unchanged since our own save: no question
        QVERIFY(services->messages.isEmpty());

        ProjectData fromB;
        // Three columns of 25 cells, the number of lines a column takes in the file.
        fromB.columns << QStringList(25, QStringLiteral("B")) << QStringList(25, QStringLiteral("B"))
                      << QStringList(25, QStringLiteral("B"));
        QString error;
        // Writes past the windows, as another program would: the open project learns nothing of it
        // and can only notice the change on disk when it saves.
        QVERIFY(WriteProjectFile(file, fromB, error));
        const QByteArray bBytes = fileBytes(file);
        calculate(3, 1, QStringLiteral("Wasser"), true);
        const QString question = QStringLiteral(
                                     "Die Datei %1 wurde inzwischen von einem anderen Programm geändert. "
                                     "Trotzdem speichern?")
                                     .arg(file);
        services->messageAnswers.push_back(QMessageBox::No);
        QVERIFY(!MyWindow->Speichern1Click());
        QCOMPARE(services->messageTexts(), QStringList{question});
        QCOMPARE(services->messages[0].icon, QMessageBox::Question);
        QCOMPARE(services->messages[0].title, QStringLiteral("Achtung!"));
        QCOMPARE(services->messages[0].defaultButton, QMessageBox::No);
        // B's bytes must be untouched after the No, and the project must still count as unsaved,
        // or closing would drop the calculated column without a question.
        QCOMPARE(fileBytes(file), bBytes);
        QVERIFY(!Calc().ProjectSaved);

        services->messages.clear();
        services->messageAnswers.push_back(QMessageBox::Yes);
        QVERIFY(MyWindow->Speichern1Click());
        QCOMPARE(services->messageTexts(), QStringList{question});
        QVERIFY(Calc().ProjectSaved);
        QCOMPARE(fileBytes(file).count("\r\n"), 3 * 25 + 9);

        // Opened, changed by B, saved: asked as well.
        openWithoutSaving(file);
        QVERIFY(WriteProjectFile(file, fromB, error));
        services->messages.clear();
        services->messageAnswers.push_back(QMessageBox::No);
        QVERIFY(!MyWindow->Speichern1Click());
        QCOMPARE(services->messageTexts(), QStringList{question});
    }

    // A side file of the pump curve in another letter case is found; of several, the message says
    // which is used.
    void pumpSideFileInAnyLetterCase()
    {
        calculate(2, 1, QStringLiteral("Wasser"), true);
        const QString file = path(QStringLiteral("neu.pip"));
        services->saveNames.push_back(file);
        QVERIFY(MyWindow->Speichern1Click());
        // The project is "neu.pip" and the side file ends in capitals, so a lookup by one fixed
        // spelling would miss it on a case-sensitive file system.
        writeBytes(path(QStringLiteral("neu.PKL")), EncodePumpFile({{0, 40}, {100, 30}, {200, 0}}));
        services->messages.clear();
        openWithoutSaving(file);
        // Only the save question: a single side file is used without any remark.
        QCOMPARE(services->messages.size(), 1);
        QCOMPARE(ProjectPump().points, (PumpPoints{{0, 40}, {100, 30}, {200, 0}}));

        // Other points than in neu.PKL, so that the curve loaded shows which of the two files was
        // read. On this file system both names exist side by side.
        writeBytes(path(QStringLiteral("NEU.pkl")), EncodePumpFile({{0, 9}, {1, 8}, {2, 0}}));
        services->messages.clear();
        openWithoutSaving(file);
        QCOMPARE(services->messages.size(), 2);
        QCOMPARE(services->messages[1].icon, QMessageBox::Information);
        // NEU.pkl is named first, as capital N sorts before small n by character code, and it is
        // also the one used. The fixed order makes the outcome independent of how the folder
        // happens to list its entries.
        QCOMPARE(
            services->messages[1].text,
            QStringLiteral(
                "Neben der Projektdatei liegen mehrere Dateien einer Pumpenkennlinie, die sich nur in "
                "der Groß- und Kleinschreibung unterscheiden:\nNEU.pkl, neu.PKL\nVerwendet wird NEU.pkl."));
        QCOMPARE(ProjectPump().points, (PumpPoints{{0, 9}, {1, 8}, {2, 0}}));
        // The curve is held outside the results window, so it is cleared here to keep it from
        // reaching the tests that follow.
        ClearProjectPump();
    }

    // With nothing in the table the save shows a note and returns true although no file is
    // written. True thus means that nothing stands in the way of going on, not that a file exists.
    // No name is queued, since the dialog must not come up.
    void emptyTableIsNotSaved()
    {
        // Set by hand, because an empty table alone does not make a project unsaved. The note must
        // come from the missing data and not from the flag.
        Calc().ProjectSaved = false;
        QVERIFY(MyWindow->Speichern1Click());
        QCOMPARE(services->messages.size(), 1);
        QCOMPARE(services->messages[0].text,
                 QStringLiteral(
                     "Im Projekt sind noch keine Daten vorhanden, ein Speichern ist deshalb nicht nötig!"));
        QCOMPARE(services->messages[0].icon, QMessageBox::Information);
        QCOMPARE(services->messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // Both ways into the name dialog are cancelled in turn, Speichernunter1Click() and
    // Speichern1Click() on an untitled project. Neither may make a file, change the title, show a
    // message or mark the project as saved.
    void cancelledSaveDialogChangesNothing()
    {
        calculate(2, 1, QStringLiteral("Wasser"), true);
        services->saveNames.push_back(QString());
        MyWindow->Speichernunter1Click();
        services->saveNames.push_back(QString());
        QVERIFY(!MyWindow->Speichern1Click());
        QCOMPARE(Ausgabe_Fenster->windowTitle(), QStringLiteral("UNBENANNT.PIP"));
        QVERIFY(!Calc().ProjectSaved); // so that closing still asks
        QVERIFY(QDir(dir->path()).isEmpty());
        QVERIFY(services->messages.isEmpty());
    }

    // The save question is answered with No before the file dialog is cancelled. That answer must
    // not cost anything yet: the same window with the same texts stays, and the project remains
    // unsaved.
    void cancelledOpenDialogChangesNothing()
    {
        calculate(2, 1, QStringLiteral("Wasser"), true);
        QPointer<TAusgabe_Fenster> before = Ausgabe_Fenster;
        const QList<QStringList> texts = tableTexts();
        services->messageAnswers.push_back(QMessageBox::No);
        services->openNames.push_back(QString());
        MyWindow->ffnen1Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // QCOMPARE needs the same type on both sides, hence data(). Had the window been destroyed,
        // the QPointer would give null and the comparison would fail.
        QCOMPARE(Ausgabe_Fenster, before.data());
        QCOMPARE(tableTexts(), texts);
        QVERIFY(!Calc().ProjectSaved);
    }

    // Abbrechen while the project is written: the older file byte for byte, no temporary file
    // beside it, the project still unsaved, a short note.
    void cancelledSaveKeepsTheOldFile()
    {
        calculate(2, 1, QStringLiteral("Wasser"), true);
        const QString file = path(QStringLiteral("anlage.PIP"));
        services->saveNames.push_back(file);
        QVERIFY(MyWindow->Speichern1Click());
        const QByteArray before = fileBytes(file);
        calculate(4, 1, QStringLiteral("Wasser"), true);
        services->messages.clear();
        // Queued only now, after the first save, which has to succeed and leave the older file.
        // The table has gained a column since, so a file written in spite of the cancel would
        // differ from the bytes kept.
        services->cancelWork.push_back(true);
        QVERIFY(!MyWindow->Speichern1Click());
        QCOMPARE(services->workLabels.last(), QStringLiteral("Projekt wird gespeichert..."));
        QCOMPARE(services->messageTexts(),
                 QStringList{QStringLiteral("Das Speichern wurde abgebrochen.\n"
                                            "Eine bereits vorhandene Datei bleibt unverändert.")});
        QCOMPARE(services->messages.first().icon, QMessageBox::Information);
        QCOMPARE(fileBytes(file), before);
        // Hidden entries are listed too, because a temporary file may have a name that starts with
        // a dot.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("anlage.PIP")});
        QVERIFY(!Calc().ProjectSaved);
    }

    // Abbrechen while a project is read: the current one stays as it was, with its window.
    void cancelledOpenKeepsTheProject()
    {
        calculate(2, 1, QStringLiteral("Wasser"), true);
        const QString file = path(QStringLiteral("anlage.PIP"));
        services->saveNames.push_back(file);
        QVERIFY(MyWindow->Speichern1Click());
        // The file holds one column and the table now two, so a project that was loaded in spite
        // of the cancel would show in the texts.
        calculate(4, 1, QStringLiteral("Wasser"), true);
        QPointer<TAusgabe_Fenster> before = Ausgabe_Fenster;
        const QList<QStringList> texts = tableTexts();
        services->messages.clear();
        services->cancelWork.push_back(true);
        openWithoutSaving(file);
        QCOMPARE(services->workLabels.last(), QStringLiteral("Projekt wird geöffnet..."));
        // last(), because the save question comes first in the list.
        QCOMPARE(services->messageTexts().last(),
                 QStringLiteral("Das Öffnen des Projekts wurde abgebrochen.\n"
                                "Das aktuelle Projekt bleibt unverändert."));
        QCOMPARE(Ausgabe_Fenster, before.data());
        QCOMPARE(tableTexts(), texts);
        QVERIFY(!Calc().ProjectSaved);
    }

    // Qt Test runs this function before the test of the same name and then calls the test once for
    // each row. The answer is stored as int and turned back into a button in the test. savedFirst
    // tells whether the file on disk gains the third column, opened whether the other project
    // replaces this one.
    void saveQuestionBeforeOpening_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("savedFirst");
        QTest::addColumn<bool>("opened");
        QTest::newRow("Yes saves, then opens") << int(QMessageBox::Yes) << true << true;
        QTest::newRow("No opens without saving") << int(QMessageBox::No) << false << true;
        QTest::newRow("Cancel ends the command") << int(QMessageBox::Cancel) << false << false;
    }

    void saveQuestionBeforeOpening()
    {
        QFETCH(int, answer);
        QFETCH(bool, savedFirst);
        QFETCH(bool, opened);
        // Another project with one column to open.
        calculate(4, 1, QStringLiteral("Luft"), true);
        // The other project has a single column with its own medium, so that its cell text proves
        // later that this file and no other was opened.
        const QString other = path(QStringLiteral("andere.PIP"));
        services->saveNames.push_back(other);
        MyWindow->Speichernunter1Click();
        // The current project: saved with two columns, then a third one calculated.
        services->messageAnswers.push_back(QMessageBox::No);
        MyWindow->Neu1Click();
        calculate(2, 1, QStringLiteral("Wasser"), true);
        calculate(3, 1, QStringLiteral("Wasser"), true);
        const QString current = path(QStringLiteral("aktuell.PIP"));
        services->saveNames.push_back(current);
        MyWindow->Speichernunter1Click();
        calculate(4, 1, QStringLiteral("Wasser"), true);
        // Destroys the windows replaced so far, so that the flush after ffnen1Click() concerns
        // only the window watched from here on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QPointer<TAusgabe_Fenster> before = Ausgabe_Fenster;
        services->messages.clear();

        services->messageAnswers.push_back(QMessageBox::StandardButton(answer));
        // Cancel is expected to end the command before the file dialog, so no file name is queued
        // for it.
        if (opened)
            services->openNames.push_back(other);
        MyWindow->ffnen1Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(services->messages.size(), 1);
        const ShownMessage &m = services->messages[0];
        QCOMPARE(m.title, QStringLiteral("Achtung!"));
        QCOMPARE(m.text, kQuestion);
        QCOMPARE(m.icon, QMessageBox::Question);
        QCOMPARE(m.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(m.defaultButton, QMessageBox::No);
        // After Yes the file has the third column as well, 3 * 25 + 9 = 84 lines; otherwise it
        // stays at 2 * 25 + 9 = 59.
        QCOMPARE(fileBytes(current).count("\r\n"), (savedFirst ? 3 : 2) * 25 + 9);
        // After No the flag stays false even though another project is open by then, because
        // opening leaves it as it was.
        QCOMPARE(Calc().ProjectSaved, savedFirst);
        if (opened) {
            QVERIFY(before.isNull());
            QCOMPARE(Ausgabe_Fenster->windowTitle(), other);
            // One element between the captions and the empty column makes 3; the table kept after
            // Cancel has three elements and so 5.
            QCOMPARE(Ausgabe_Fenster->colCount(), 3);
            QCOMPARE(Ausgabe_Fenster->cell(1, 1), QStringLiteral("Luft/flü."));
        } else {
            QCOMPARE(Ausgabe_Fenster, before.data());
            QCOMPARE(Ausgabe_Fenster->colCount(), 5);
            QCOMPARE(Ausgabe_Fenster->windowTitle(), current);
        }
    }

    // The question depends neither on the content of the table nor on the flag. Cancel ends the
    // command, so no file name is needed.
    void questionIsAskedForAnEmptyTableToo()
    {
        services->messageAnswers.push_back(QMessageBox::Cancel);
        MyWindow->ffnen1Click();
        QCOMPARE(services->messageTexts(), QStringList{kQuestion});
    }

    // Each row breaks another rule of the format: too few lines, a number of cell lines that does
    // not divide by 25 (51 = 2 * 25 + 1), a font size that is not a number while everything else
    // is right, and control bytes.
    void damagedFileLeavesTheTable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("foreign text") << QByteArray("Dies ist ein Brief.\r\nMit freundlichen Grüßen\r\n");
        QTest::newRow("51 cell lines")
            << QByteArray("x\r\n").repeated(51)
                   + "150\r\n16\r\nMS Sans Serif\r\n0\r\n8\r\n0\r\n0\r\n0\r\n0\r\n";
        QTest::newRow("size no number")
            << QByteArray("x\r\n").repeated(25)
                   + "150\r\n16\r\nMS Sans Serif\r\n0\r\nacht\r\n0\r\n0\r\n0\r\n0\r\n";
        // The length is given because the text begins with a zero byte; without it QByteArray
        // would stop there and the data would be empty.
        QTest::newRow("binary") << QByteArray("\0\1\2\3\r\n", 6).repeated(40);
    }

    // The file has to be checked completely before the current window is given up. The same
    // window, texts, title and sum afterwards show that nothing was taken over from the part that
    // could be read.
    void damagedFileLeavesTheTable()
    {
        QFETCH(QByteArray, bytes);
        calculate(2, 1, QStringLiteral("Wasser"), true);
        QPointer<TAusgabe_Fenster> before = Ausgabe_Fenster;
        const QList<QStringList> texts = tableTexts();
        const QString sum = Ausgabe_Fenster->Label_Summe->text();
        const QString file = path(QStringLiteral("kaputt.pip"));
        writeBytes(file, bytes);

        openWithoutSaving(file);
        QCOMPARE(services->messages.size(), 2);
        QCOMPARE(services->messages[1].title, QStringLiteral("Fehler"));
        QCOMPARE(services->messages[1].icon, QMessageBox::Critical);
        QCOMPARE(services->messages[1].text,
                 QStringLiteral("Die Datei \"%1\" ist keine Projektdatei oder ist beschädigt.\n"
                                "Das aktuelle Projekt bleibt unverändert.")
                     .arg(file));
        QCOMPARE(Ausgabe_Fenster, before.data());
        QCOMPARE(tableTexts(), texts);
        QCOMPARE(Ausgabe_Fenster->windowTitle(), QStringLiteral("UNBENANNT.PIP"));
        QCOMPARE(Ausgabe_Fenster->Label_Summe->text(), sum);
    }

    // A name that leads nowhere gets its own message, different from the one for a damaged file,
    // and does not become the title.
    void missingFileIsReported()
    {
        const QString file = path(QStringLiteral("fehlt.PIP"));
        openWithoutSaving(file);
        QCOMPARE(services->messages.size(), 2);
        QCOMPARE(services->messages[1].text,
                 QStringLiteral("Die Projektdatei \"%1\" kann nicht geöffnet werden.\n"
                                "Die Datei oder ihr Ordner existiert nicht.")
                     .arg(file));
        QCOMPARE(Ausgabe_Fenster->windowTitle(), QStringLiteral("UNBENANNT.PIP"));
    }

    void failedWriteKeepsTheOldFile()
    {
        calculate(2, 1, QStringLiteral("Wasser"), true);
        // A name so long that the temporary file beside it cannot be made: the write fails before
        // the old file is touched (folder permissions would not stop root).
        const QString file = path(QString(247, QLatin1Char('a')) + QStringLiteral(".PIP"));
        writeBytes(file, "altes Projekt\r\n");
        // The title is where Speichern1Click() finds the file name, so setting it makes this an
        // already named project without a dialog.
        Ausgabe_Fenster->setWindowTitle(file);
        Calc().ProjectSaved = true;
        calculate(4, 1, QStringLiteral("Wasser"), true);
        services->messages.clear();

        QVERIFY(!MyWindow->Speichern1Click());
        QCOMPARE(services->messages.size(), 1);
        QCOMPARE(services->messages[0].icon, QMessageBox::Critical);
        QCOMPARE(services->messages[0].text,
                 QStringLiteral("Das Projekt kann nicht in der Datei \"%1\" gespeichert werden.\n"
                                "Der Dateiname ist zu lang.\n"
                                "Eine bereits vorhandene Datei bleibt unverändert.")
                     .arg(file));
        QCOMPARE(fileBytes(file), QByteArray("altes Projekt\r\n"));
        // Only the old file is in the folder: the failed write left nothing beside it.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), 1);
        QVERIFY(!Calc().ProjectSaved);
        QCOMPARE(Ausgabe_Fenster->windowTitle(), file);

        // Save As into a folder that does not exist: reported, the caption stays.
        const QString nowhere = path(QStringLiteral("fehlt/anlage.PIP"));
        services->saveNames.push_back(nowhere);
        MyWindow->Speichernunter1Click();
        QCOMPARE(services->messages.size(), 2);
        QCOMPARE(services->messages[1].text,
                 QStringLiteral("Das Projekt kann nicht in der Datei \"%1\" gespeichert werden.\n"
                                "Der Ordner existiert nicht.\n"
                                "Eine bereits vorhandene Datei bleibt unverändert.")
                     .arg(nowhere));
        QCOMPARE(Ausgabe_Fenster->windowTitle(), file);
        QVERIFY(!Calc().ProjectSaved);

        // A new project whose save question got Yes keeps the table when the save fails.
        QPointer<TAusgabe_Fenster> before = Ausgabe_Fenster;
        // The failed save has to end the command, so no file to open is queued. Going on would
        // throw away the table that the user had just asked to keep.
        services->messageAnswers.push_back(QMessageBox::Yes);
        MyWindow->ffnen1Click();
        QCOMPARE(Ausgabe_Fenster, before.data());
    }

    // A text the code page lacks, typed into the second element column: the message names that
    // cell, and the file on disk stays as it was.
    void aCellThatCannotBeWrittenIsNamed()
    {
        calculate(2, 1, QStringLiteral("Wasser"), true);
        calculate(4, 1, QStringLiteral("Wasser"), true);
        const QString file = path(QStringLiteral("anlage.PIP"));
        writeBytes(file, "altes Projekt\r\n");
        Ausgabe_Fenster->setWindowTitle(file);
        // Greek Ω is not among the characters of the file's single-byte encoding, whereas the
        // umlauts used elsewhere are. Column and row are the same numbers that the message must
        // name.
        Ausgabe_Fenster->setCell(2, 6, QStringLiteral("Strang Ω"));
        services->messages.clear();

        QVERIFY(!MyWindow->Speichern1Click());
        QCOMPARE(services->messages.size(), 1);
        QCOMPARE(services->messages[0].text,
                 QStringLiteral(
                     "Die Tabelle enthält in Spalte 2, Zeile 6 das Zeichen \"Ω\" (U+03A9), das in einer "
                     "Projektdatei nicht gespeichert werden kann.\nDas Projekt wurde nicht gespeichert."));
        // The texts have to be converted before the file is touched, or the old content would be
        // lost to a save that cannot be finished.
        QCOMPARE(fileBytes(file), QByteArray("altes Projekt\r\n"));
        QVERIFY(!Calc().ProjectSaved);
    }

    // The disk fills up during the save: the buffered write used to report success, the project
    // counted as saved and the old file was replaced by a truncated one.
    void shortWriteIsReportedAndKeepsTheOldFile()
    {
        calculate(2, 1, QStringLiteral("Wasser"), true);
        const QString file = path(QStringLiteral("anlage.PIP"));
        services->saveNames.push_back(file);
        QVERIFY(MyWindow->Speichern1Click());
        const QByteArray before = fileBytes(file);
        calculate(4, 1, QStringLiteral("Wasser"), true);
        services->messages.clear();

        const QString expected = QStringLiteral(
                                     "Das Projekt kann nicht in der Datei \"%1\" gespeichert werden.\n"
                                     "Die Datei würde größer, als der Datenträger oder das System erlaubt.\n"
                                     "Eine bereits vorhandene Datei bleibt unverändert.")
                                     .arg(file);
        // A forked child must not paint: the parent's painting threads do not exist in it.
        services->workEvents = false;
        // The limit lies ten bytes above the size of the one-column file. The second column adds
        // 25 lines, at least 50 bytes for the line ends alone, so the write is sure to fail
        // partway.
        const int result = runUnderFileSizeLimit(before.size() + 10, [&] {
            const bool saved = MyWindow->Speichern1Click();
            const bool told = services->messageTexts() == QStringList{expected}
                              && services->messages.value(0).icon == QMessageBox::Critical;
            // The lambda runs in the child, whose variables and messages the parent does not see,
            // so the findings travel back as one number. A save wrongly reported and counted as
            // done, without the message, would give 1 + 2 + 4 = 7.
            return (saved ? 1 : 0) | (Calc().ProjectSaved ? 2 : 0) | (told ? 0 : 4);
        });
        QCOMPARE(result, 0); // 1: reported as saved, 2: counted as saved, 4: no or another message
        // The disk is shared with the child, so the file and the folder can be checked here
        // directly.
        QCOMPARE(fileBytes(file), before);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("anlage.PIP")});
    }

    // A FIFO would block the program until another process writes into it; a folder or a device is
    // no project either.
    void nonRegularFilesAreNotOpened()
    {
        calculate(2, 1, QStringLiteral("Wasser"), true);
        QPointer<TAusgabe_Fenster> before = Ausgabe_Fenster;
        const QList<QStringList> texts = tableTexts();
        const QString fifo = path(QStringLiteral("x.PIP"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString folder = path(QStringLiteral("ordner.pip"));
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("ordner.pip")));
        // /dev/zero never comes to an end, so reading it like a file would not finish. All three
        // have to be recognised by their kind before anything is read.
        for (const QString &file : {fifo, folder, QStringLiteral("/dev/zero")}) {
            services->messages.clear();
            openWithoutSaving(file);
            QCOMPARE(services->messages.size(), 2);
            QCOMPARE(services->messages[1].icon, QMessageBox::Critical);
            QCOMPARE(
                services->messages[1].text,
                QStringLiteral("\"%1\" ist keine gewöhnliche Datei (sondern zum Beispiel ein Ordner oder ein "
                               "Gerät) und kann nicht als Projekt geöffnet werden.")
                    .arg(file));
            QCOMPARE(Ausgabe_Fenster, before.data());
            QCOMPARE(tableTexts(), texts);
        }

        // Nor is one written to.
        services->messages.clear();
        services->saveNames.push_back(fifo);
        MyWindow->Speichernunter1Click();
        // The refusal is the only message, with no question about replacing first: a Yes could not
        // lead to a save anyway.
        QCOMPARE(
            services->messageTexts(),
            QStringList{QStringLiteral("\"%1\" ist keine gewöhnliche Datei (sondern zum Beispiel ein Ordner "
                                       "oder ein Gerät). Das Projekt wurde nicht gespeichert.")
                            .arg(fifo)});
        QVERIFY(!Calc().ProjectSaved);
        QCOMPARE(Ausgabe_Fenster->windowTitle(), QStringLiteral("UNBENANNT.PIP"));
    }

    // "dup" typed beside "dup.pip": the same file where project files come from, so it is asked
    // about and replaced, not joined by a second "dup.PIP".
    void nameDifferingOnlyInCaseIsAskedAbout_data()
    {
        // With the extension added, "dup" becomes "dup.PIP". For a case-sensitive file system all
        // three names are new, so a plain test for existence would not find "dup.pip".
        QTest::addColumn<QString>("typed");
        QTest::newRow("no extension") << QStringLiteral("dup");
        QTest::newRow("other case") << QStringLiteral("DUP.PIP");
        QTest::newRow("mixed case") << QStringLiteral("Dup.Pip");
    }

    void nameDifferingOnlyInCaseIsAskedAbout()
    {
        QFETCH(QString, typed);
        calculate(2, 1, QStringLiteral("Wasser"), true);
        const QString existing = path(QStringLiteral("dup.pip"));
        writeBytes(existing, "alt");
        // The question names the file that is really there, not the spelling typed, so the user
        // knows what would be replaced.
        const QString question = QStringLiteral("%1 ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?")
                                     .arg(existing);

        services->saveNames.push_back(path(typed));
        services->messageAnswers.push_back(QMessageBox::No);
        QVERIFY(!MyWindow->Speichern1Click());
        QCOMPARE(services->messageTexts(), QStringList{question});
        QCOMPARE(services->messages[0].defaultButton, QMessageBox::No);
        QCOMPARE(fileBytes(existing), QByteArray("alt"));
        QVERIFY(!Calc().ProjectSaved);

        services->saveNames.push_back(path(typed));
        services->messageAnswers.push_back(QMessageBox::Yes);
        QVERIFY(MyWindow->Speichern1Click());
        QCOMPARE(fileBytes(existing).count("\r\n"), 34);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("dup.pip")});
        // The project takes over the existing spelling, so that later saves go on writing to this
        // one file.
        QCOMPARE(Ausgabe_Fenster->windowTitle(), existing);
        QVERIFY(Calc().ProjectSaved);
    }

    // Typing in the table and removing a column change the project: closing asks.
    void editedTableAsksBeforeClosing()
    {
        calculate(2, 1, QStringLiteral("Wasser"), true);
        calculate(4, 1, QStringLiteral("Wasser"), true);
        services->saveNames.push_back(path(QStringLiteral("anlage.PIP")));
        QVERIFY(MyWindow->Speichern1Click());
        QVERIFY(Calc().ProjectSaved);
        services->messages.clear();

        // The user's pipe tag in row 6, typed into the cell editor.
        FrozenCaptionGrid *grid = Ausgabe_Fenster->StringGrid1;
        Ausgabe_Fenster->show();
        grid->setFocus();
        grid->setCurrentCell(6, 1);
        // Return opens the cell editor, which the view then gives out as the widget of the current
        // index. The window is shown and the grid focused beforehand, so that the keys arrive as
        // they would from a user.
        QTest::keyClick(grid, Qt::Key_Return);
        auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
        QVERIFY(editor);
        QTest::keyClicks(editor, "Strang 1");
        QTest::keyClick(editor, Qt::Key_Return);
        // Qt's standard delegate commits the text on Return through a queued call. Until the
        // events have run, the cell may still hold its old text.
        QCoreApplication::processEvents();
        QCOMPARE(Ausgabe_Fenster->cell(1, 6), QStringLiteral("Strang 1"));
        QVERIFY(!Calc().ProjectSaved);

        // An edited loss is summed at once.
        Calc().ProjectSaved = true;
        // setData() on the model takes the same way as typing: it clears the flag and renews the
        // sum. The index is row 23, second element column.
        grid->model()->setData(grid->model()->index(23, 2), QStringLiteral("100"));
        QVERIFY(!Calc().ProjectSaved);
        QVERIFY(Ausgabe_Fenster->Label_Summe->text().startsWith(QStringLiteral("100,")));

        Calc().ProjectSaved = true;
        // The current cell decides which element is removed, here column 1. The table shrinks from
        // four columns to three.
        grid->setCurrentCell(5, 1);
        Ausgabe_Fenster->SpeedButton6Click();
        QCOMPARE(Ausgabe_Fenster->colCount(), 3);
        QVERIFY(!Calc().ProjectSaved);

        // Opening a project or a new calculation does not count as the user's edit.
        Calc().ProjectSaved = true;
        openWithoutSaving(path(QStringLiteral("anlage.PIP")));
        QVERIFY(Calc().ProjectSaved);

        // setCell() is how the program itself fills the table, so it must leave the flag alone.
        // Otherwise an opened or freshly filled table would count as edited.
        Ausgabe_Fenster->setCell(1, 6, QStringLiteral("Strang 2"));
        QVERIFY(Calc().ProjectSaved);
        // The grid belonged to the window that was replaced on opening, so the old pointer must
        // not be used any more.
        grid = Ausgabe_Fenster->StringGrid1;
        grid->model()->setData(grid->model()->index(6, 2), QStringLiteral("Strang 3"));
        QVERIFY(!Calc().ProjectSaved);
        services->messages.clear();
        services->messageAnswers.push_back(QMessageBox::No);
        QVERIFY(MyWindow->close());
        QCOMPARE(services->messageTexts(), QStringList{kQuestion});
    }

    // "Ja" to the close question and then no save (dialog cancelled, write failed): the program
    // stays open with its table, whichever window was closed.
    void closingKeepsTheTableWhenTheSaveDidNotHappen()
    {
        calculate(2, 1, QStringLiteral("Wasser"), true);
        QPointer<TAusgabe_Fenster> table = Ausgabe_Fenster;
        QSignalSpy closed(MyWindow, &TMyWindow::closed);
        services->messages.clear();

        // The Yes leads to the name dialog, and the empty name cancels it. A save that did not
        // happen has to stop the closing, so close() returns false, the closed signal is not sent
        // and the help is not ended.
        services->messageAnswers.push_back(QMessageBox::Yes);
        services->saveNames.push_back(QString());
        QVERIFY(!MyWindow->close());
        QCOMPARE(services->messageTexts(), QStringList{kQuestion});
        QCOMPARE(closed.count(), 0);
        QCOMPARE(services->helpQuits, 0);
        QCOMPARE(Ausgabe_Fenster, table.data());
        QCOMPARE(Ausgabe_Fenster->colCount(), 3);

        // A write error, through the results window's close box.
        Ausgabe_Fenster->setWindowTitle(path(QStringLiteral("fehlt/anlage.PIP")));
        Ausgabe_Fenster->show();
        services->messages.clear();
        services->messageAnswers.push_back(QMessageBox::Yes);
        QVERIFY(!Ausgabe_Fenster->close());
        // First the save question, then the write error.
        QCOMPARE(services->messages.size(), 2);
        QCOMPARE(services->messages[1].icon, QMessageBox::Critical);
        QVERIFY(Ausgabe_Fenster->isVisible());
        QCOMPARE(closed.count(), 0);
        QVERIFY(!Calc().ProjectSaved);

        // Saved on the second try, the program ends.
        services->messageAnswers.push_back(QMessageBox::Yes);
        services->saveNames.push_back(path(QStringLiteral("anlage")));
        // Back to the untitled name, so that the save asks for a file name again and uses the one
        // queued above.
        Ausgabe_Fenster->setWindowTitle(QStringLiteral("UNBENANNT.PIP"));
        QVERIFY(Ausgabe_Fenster->close());
        // Closing the results window ends the whole program, seen in the closed signal of the main
        // window, which was sent once in the entire test.
        QCOMPARE(closed.count(), 1);
        QCOMPARE(fileBytes(path(QStringLiteral("anlage.PIP"))).count("\r\n"), 34);
    }

    void openedSettingsAndEmptyProject()
    {
        calculate(2, 1, QStringLiteral("Wasser"), true);
        // No element column, a red font (0x00BBGGRR), a wider column and taller rows.
        const QString file = path(QStringLiteral("leer.pip"));
        // Nine lines with no cells before them are a valid project. The lines end in LF alone and
        // the last one has no end at all, which the reader must accept although saving writes CR
        // LF. The colour 255 is 0x0000FF, and as red is in the lowest byte this is pure red.
        writeBytes(file, "200\n20\nDejaVu Sans\n255\n10\n0\n0\n1\n0");
        openWithoutSaving(file);
        QCOMPARE(Ausgabe_Fenster->colCount(), 2);
        // The empty column already carries the number of the element that will fill it, so the
        // head reads "1" without any element.
        QCOMPARE(Ausgabe_Fenster->cell(1, 0), QStringLiteral("1"));
        QCOMPARE(projectButtons(), QList<bool>(4, false));
        QCOMPARE(Ausgabe_Fenster->Label_Summe->text(), QStringLiteral("0,000 mbar oder 0,000 bar"));
        QCOMPARE(Ausgabe_Fenster->StringGrid1->palette().color(QPalette::Text), QColor(255, 0, 0));
        QVERIFY(Ausgabe_Fenster->StringGrid1->font().underline());
        QCOMPARE(Ausgabe_Fenster->StringGrid1->verticalHeader()->defaultSectionSize(), 20);
        QCOMPARE(Ausgabe_Fenster->StringGrid1->horizontalHeader()->defaultSectionSize(), 200);
        QCOMPARE(Ausgabe_Fenster->tableSettings(),
                 (ProjectTableSettings{200, 20, QStringLiteral("DejaVu Sans"), 255, 10, false, false, true,
                                       false}));

        // The next calculation extends the opened table.
        calculate(2, 1, QStringLiteral("Wasser"), true);
        // The element went into column 1, and the new empty column after it is headed "2".
        QCOMPARE(Ausgabe_Fenster->cell(1, 0), QStringLiteral("1"));
        QCOMPARE(Ausgabe_Fenster->cell(2, 0), QStringLiteral("2"));
    }

    // Presses the real buttons instead of calling the commands, so that the connections between
    // the two windows are tested too.
    void resultsWindowButtonsRunTheCommands()
    {
        calculate(2, 1, QStringLiteral("Wasser"), true);
        const QString file = path(QStringLiteral("knopf.PIP"));
        services->saveNames.push_back(file);
        QTest::mouseClick(Ausgabe_Fenster->SpeedButton8, Qt::LeftButton);
        QCOMPARE(fileBytes(file).count("\r\n"), 34);
        QCOMPARE(Ausgabe_Fenster->windowTitle(), file);

        // Opening from the old window's own button replaces that window safely.
        QPointer<TAusgabe_Fenster> before = Ausgabe_Fenster;
        services->messageAnswers.push_back(QMessageBox::No);
        services->openNames.push_back(file);
        // The click comes from a button of the window that is to be replaced. Deleting the window
        // at once would destroy the button while its click is still being handled, so the deletion
        // has to wait for the event delivered next.
        QTest::mouseClick(Ausgabe_Fenster->SpeedButton7, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(before.isNull());
        QCOMPARE(Ausgabe_Fenster->colCount(), 3);
        QCOMPARE(Ausgabe_Fenster->windowTitle(), file);
    }
};

// The class with Q_OBJECT is in a .cpp file, so the generated moc code must be included at the end
// of this same file. Without it the program would not link.
QTEST_MAIN(TestProject)
#include "tst_project.moc"
