// The recent projects of the Datei menu: entries after opening and saving, most recent first,
// each file once, at most four; a click opens the project like the open command, and a file that
// is gone is reported and taken off the list.
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "engine/CalcState.h"
#include "model/RecentProjects.h"
#include "results/Ausgabe.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>

// Drives the main window through its menu commands and compares the captions of the recent entries
// with the expected paths. The helpers split the work: calculate() gives the table a column,
// saveAs() puts a file on the list, entries() opens the menu and reads it, numbered() builds the
// expected captions. File names and message box answers are queued in services before the command
// that uses them, and the messages shown are collected there for checking afterwards. The list
// also lives in the stored configuration, which some tests read or empty directly.
class TestRecentProjects : public WindowTest
{
    Q_OBJECT

    // A pipe inlet: no roughness to ask for.
    void calculate()
    {
        Calc().ElementGroup = 2;
        Calc().ElementType = 1;
        MyWindow->ShowElementInputs();
        const int before = Ausgabe_Fenster->colCount();
        MyWindow->BerechnungsschalterClick();
        // A refused calculation would add no column and fail here. QCOMPARE leaves just this
        // helper on failure, so the calling test runs on.
        QCOMPARE(Ausgabe_Fenster->colCount(), before + 1);
    }

    void saveAs(const QString &file)
    {
        // The name has to be queued before the command runs, because the command takes it from
        // there instead of from a real dialog.
        services->saveNames.push_back(file);
        MyWindow->Speichernunter1Click();
        QCOMPARE(Ausgabe_Fenster->windowTitle(), file);
    }

    // The captions of the visible entries, after the menu was opened.
    QStringList entries()
    {
        // Opening the menu brings the entries up to date with the list; without it the captions
        // could be those of an earlier state.
        MyWindow->Datei1Click();
        QStringList captions;
        for (QAction *entry : MyWindow->Zuletzt) {
            if (entry->isVisible())
                captions << entry->text();
        }
        return captions;
    }

    static QStringList numbered(const QStringList &paths)
    {
        QStringList captions;
        // The number is put in before the path, so a percent sign in a path is not taken for a
        // placeholder. The first path /x/a.PIP gives "&1 /x/a.PIP", where the ampersand makes 1
        // the access key.
        for (int i = 0; i < paths.size(); ++i)
            captions << QStringLiteral("&%1 %2").arg(i + 1).arg(paths[i]);
        return captions;
    }

private slots:
    void entriesStandBeforeBeenden()
    {
        QVERIFY(entries().isEmpty());
        QVERIFY(!MyWindow->ZuletztTrenner->isVisible());
        calculate();
        saveAs(path(QStringLiteral("a.PIP")));
        QCOMPARE(entries(), numbered({path(QStringLiteral("a.PIP"))}));
        QVERIFY(MyWindow->ZuletztTrenner->isVisible());
        const QList<QAction *> items = MyWindow->Datei1->actions();
        const qsizetype first = items.indexOf(MyWindow->Zuletzt.first());
        QVERIFY(items.indexOf(MyWindow->Speichernunter1) < first - 1);
        QVERIFY(items.at(first - 1)->isSeparator());
        // The entries have one separator above them and this other one below, directly before
        // Beenden1.
        QCOMPARE(items.indexOf(MyWindow->ZuletztTrenner), items.indexOf(MyWindow->Beenden1) - 1);
        QCOMPARE(MyWindow->Zuletzt.first()->objectName(), QStringLiteral("Zuletzt1"));
    }

    void mostRecentFirstEachOnceAtMostFour()
    {
        calculate();
        for (const char *name : {"a.PIP", "b.PIP", "c.PIP", "d.PIP", "e.PIP"})
            saveAs(path(QString::fromLatin1(name)));
        // Five files were saved, so the oldest, a.PIP, has dropped out.
        QCOMPARE(entries(), numbered({path("e.PIP"), path("d.PIP"), path("c.PIP"), path("b.PIP")}));

        // Saving again under the same name, and opening a listed file, move it to the front.
        services->saveNames.push_back(path("c.PIP"));
        MyWindow->Speichernunter1Click();
        QVERIFY(services->messages.isEmpty());
        QCOMPARE(entries(), numbered({path("c.PIP"), path("e.PIP"), path("d.PIP"), path("b.PIP")}));
        services->messageAnswers.push_back(QMessageBox::No);
        services->openNames.push_back(path("b.PIP"));
        MyWindow->ffnen1Click();
        QCOMPARE(entries(), numbered({path("b.PIP"), path("c.PIP"), path("e.PIP"), path("d.PIP")}));
        // Another name of the same file is no second entry.
        services->messageAnswers.push_back(QMessageBox::No);
        services->openNames.push_back(dir->path() + QStringLiteral("/./d.PIP"));
        MyWindow->ffnen1Click();
        QCOMPARE(entries().size(), 4);
        // The spelling of the first path is left open: an empty text holds its place so that the
        // others count from 2, and mid(1) then drops it on both sides.
        QCOMPARE(entries().mid(1), numbered({QString(), path("b.PIP"), path("c.PIP"), path("e.PIP")}).mid(1));
        // Kept in the user's configuration for the next start.
        QCOMPARE(LoadRecentProjects().value(1), path("b.PIP"));
    }

    void aFailedSaveOrOpenIsNotListed()
    {
        // A directory of that name cannot be opened for writing, which makes the save fail.
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("ordner.PIP")));
        calculate();
        services->saveNames.push_back(path(QStringLiteral("ordner.PIP")));
        MyWindow->Speichernunter1Click();
        QCOMPARE(services->messages.size(), 1); // the write error
        services->messageAnswers.push_back(QMessageBox::No);
        services->openNames.push_back(path(QStringLiteral("fehlt.PIP")));
        MyWindow->ffnen1Click();
        QVERIFY(entries().isEmpty());
    }

    void clickOpensThroughTheOpenCommand_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("No opens") << int(QMessageBox::No) << true;
        QTest::newRow("Cancel keeps the table") << int(QMessageBox::Cancel) << false;
    }

    void clickOpensThroughTheOpenCommand()
    {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        calculate();
        saveAs(path(QStringLiteral("eins.PIP")));
        MyWindow->Neu1Click(); // answered with its default, No
        // Two columns here against one in the saved file let the column count tell later which
        // project is in the table.
        calculate();
        calculate();
        services->messages.clear();
        services->messageAnswers.push_back(QMessageBox::StandardButton(answer));
        QPointer<TAusgabe_Fenster> before = Ausgabe_Fenster;
        // Called for its effect on the menu; the captions are not needed.
        entries();
        MyWindow->Zuletzt.first()->trigger();
        // A window given up with deleteLater is destroyed when this event is delivered, and no
        // event loop runs here to do it. The QPointer turns null at that moment.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(services->messageTexts(), QStringList{QStringLiteral("Vorhandenes Projekt speichern?")});
        QCOMPARE(services->messages.value(0).title, QStringLiteral("Achtung!"));
        QCOMPARE(before.isNull(), opened);
        // The caption column and the empty last column count too: 1 + 1 + 1 = 3 for the saved
        // project, 1 + 2 + 1 = 4 for the kept table.
        QCOMPARE(Ausgabe_Fenster->colCount(), opened ? 3 : 4);
        QCOMPARE(Ausgabe_Fenster->windowTitle(), opened ? path("eins.PIP") : QStringLiteral("UNBENANNT.PIP"));
    }

    void missingFileIsReportedAndRemoved()
    {
        calculate();
        saveAs(path(QStringLiteral("bleibt.PIP")));
        saveAs(path(QStringLiteral("weg.PIP")));
        QVERIFY(QFile::remove(path(QStringLiteral("weg.PIP"))));
        services->messages.clear();
        QPointer<TAusgabe_Fenster> before = Ausgabe_Fenster;
        entries();
        MyWindow->Zuletzt.first()->trigger();
        QCOMPARE(
            services->messageTexts(),
            QStringList{QStringLiteral("Die Projektdatei \"%1\" ist nicht mehr vorhanden.\n"
                                       "Sie wird aus der Liste der zuletzt verwendeten Projekte entfernt.")
                            .arg(path("weg.PIP"))});
        QCOMPARE(services->messages.value(0).icon, QMessageBox::Critical);
        // The remaining project moves up from number 2 to number 1.
        QCOMPARE(entries(), numbered({path("bleibt.PIP")}));
        QCOMPARE(LoadRecentProjects(), QStringList{path("bleibt.PIP")});
        // Nothing was asked and the table stays.
        QCOMPARE(Ausgabe_Fenster, before.data());
        QCOMPARE(Ausgabe_Fenster->colCount(), 3);
    }

    // Opened by the desktop ("open with"), the project is listed; opened by the program itself
    // (the benchmarks read projects that way), it is not.
    void desktopOpenIsListedInternalOpenIsNot()
    {
        calculate();
        saveAs(path(QStringLiteral("desktop.PIP")));
        saveAs(path(QStringLiteral("intern.PIP")));
        // Both saves have listed their files, so the list is emptied to show what the two ways of
        // opening add.
        StoreRecentProjects({});
        QVERIFY(MyWindow->openProjectFile(path(QStringLiteral("intern.PIP"))));
        QVERIFY(entries().isEmpty());
        openProjectFromArguments({QStringLiteral("pipalon"), path(QStringLiteral("desktop.PIP"))});
        QCOMPARE(entries(), numbered({path("desktop.PIP")}));
    }

    void ampersandInTheNameIsShown()
    {
        calculate();
        saveAs(path(QStringLiteral("A&B.PIP")));
        // In a menu text a single ampersand marks the access key and a doubled one is drawn as a
        // character. numbered() does not double it, so the caption is built here.
        QCOMPARE(entries(), QStringList{QStringLiteral("&1 %1").arg(path("A&&B.PIP"))});
    }
};

QTEST_MAIN(TestRecentProjects)
#include "tst_recent_projects.moc"
