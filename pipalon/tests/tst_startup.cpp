// The real start sequence: every window once, in order, reached through its global reference;
// only the main and the results window visible; the help window follows the main window.
#include "WindowTest.h"

#include "app/Elemente.h"
#include "app/Gasdaten.h"
#include "app/Hauptfe.h"
#include "app/PipalonWindows.h"
#include "app/Startup.h"
#include "app/Ueber.h"
#include "app/ZusatzElementfenster.h"
#include "app/ZusatzVolumenstromfenster.h"
#include "calculators/Dnfl_dlg.h"
#include "calculators/Dnga_dlg.h"
#include "calculators/Ehu.h"
#include "calculators/Foehoehe.h"
#include "calculators/Ge_v.h"
#include "calculators/V_ge.h"
#include "curves/Alkl.h"
#include "curves/Kurveu.h"
#include "media/Bendaba.h"
#include "media/Bendaba2.h"
#include "media/Luf2_dlg.h"
#include "media/Luft_dlg.h"
#include "media/Med_dlg.h"
#include "media/Rau_db.h"
#include "media/Rau_dlg.h"
#include "media/Satt_dlg.h"
#include "media/Sgas2_dl.h"
#include "media/Sgas_dlg.h"
#include "media/Wa_dlg.h"
#include "results/Ausgabe.h"
#include "results/Zell_dlg.h"
#include "widgets/HelpWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

// One row of the window table. The pointer is copied from the global reference when allWindows()
// runs, so a list kept across the destruction of the windows holds old addresses. The names are
// compared as Latin-1, the caption as UTF-8 because of its umlauts.
struct Expected
{
    QWidget *window;
    const char *className;
    const char *global;
    const char *caption;
};

// The order of the rows is itself an expectation: expectedOrder() takes its names from here, so a
// window created at another place in the start sequence needs its row moved too. The main window
// has to stay first, because createdWindows() puts it in front of its children.
QList<Expected> allWindows()
{
    return {
        {MyWindow, "TMyWindow", "MyWindow", "Pipalon"},
        {Ausgabe_Fenster, "TAusgabe_Fenster", "Ausgabe_Fenster", "UNBENANNT.PIP"},
        {BtnBottomDlg, "TBtnBottomDlg", "BtnBottomDlg", "Rohrleitungselemente-Auswahl"},
        {Wasser_Dialog, "TWasser_Dialog", "Wasser_Dialog", "Stoffdaten von Wasser"},
        {MedienDialog, "TMedienDialog", "MedienDialog", "Datenbank sonstige Flüssigkeiten"},
        {RauDialog, "TRauDialog", "RauDialog", "Rauhigkeitswerte"},
        {RauDatenbank, "TRauDatenbank", "RauDatenbank", "Rauhigkeitswerte von Rohrleitungen"},
        {ZellbreiteDlg, "TZellbreiteDlg", "ZellbreiteDlg", "Ändern Zellenbreite"},
        {Gasdaten, "TGasdaten", "Gasdaten", "Zusätzlich benötigte Daten für Gase"},
        {LuftDialog, "TLuftDialog", "LuftDialog", "Stoffdaten von trockener Luft"},
        {SattdampfDialog, "TSattdampfDialog", "SattdampfDialog", "Stoffdaten von Sattdampf"},
        {SonstigeGase_Dialog, "TSonstigeGase_Dialog", "SonstigeGase_Dialog", "Stoffdaten sonstiger Gase"},
        {Sonstige_Gase2_Dialog, "TSonstige_Gase2_Dialog", "Sonstige_Gase2_Dialog", "Druck ändern"},
        {LuftDialog2, "TLuftDialog2", "LuftDialog2", "Druck ändern"},
        {Ben_Daba_Dlg, "TBen_Daba_Dlg", "Ben_Daba_Dlg", "Benutzerdefinierte Datenbank bearbeiten"},
        {Nennw_Fl_Dlg, "TNennw_Fl_Dlg", "Nennw_Fl_Dlg", "Wirtscha.Rohrnennweite von Flüssigkeiten"},
        {Nennw_Ga_Dlg, "TNennw_Ga_Dlg", "Nennw_Ga_Dlg", "Wirtscha.Rohrnennweite von Gasen"},
        {Ben_Daba_Dlg2, "TBen_Daba_Dlg2", "Ben_Daba_Dlg2", "Benutzerdefinierte Datenbank"},
        {Foerderhoehe_Dlg, "TFoerderhoehe_Dlg", "Foerderhoehe_Dlg", "Berechnung Förderhöhe"},
        {geschw_v, "Tgeschw_v", "geschw_v", "Umrechnung Geschwindigkeit in Volumenstrom"},
        {v_geschw, "Tv_geschw", "v_geschw", "Umrechnung Volumenstrom in Geschwindigkeit"},
        {ZusatzElementfenster, "TZusatzElementfenster", "ZusatzElementfenster", "Zusätzlich benötigte Daten"},
        {Einh_Umr, "TEinh_Umr", "Einh_Umr", "Umrechnung von Einheiten Fördermedium"},
        {ZusatzVolumenstromfenster, "TZusatzVolumenstromfenster", "ZusatzVolumenstromfenster",
         "Zusätzlich benötigte Daten"},
        {Anlagenkennlinie_Dlg, "TAnlagenkennlinie_Dlg", "Anlagenkennlinie_Dlg",
         "Druckverlust = f (Volumenstrom)"},
        {Kurve, "TKurve", "Kurve", "Druckverlust = f (Volumenstrom)"},
        {ueberBox, "TueberBox", "ueberBox", "Über Pipalon"},
    };
}

// The windows in the order they were created: all are children of the main window, which keeps
// its children in the order of their creation.
QStringList createdWindows()
{
    // The main window is not among its own children, so its name is put in by hand. It must exist
    // when this is called, for it is dereferenced without a check.
    QStringList created{MyWindow->objectName()};
    for (QObject *child : MyWindow->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        // Passes only children that are windows of their own. Panels, buttons and children that
        // are no widgets, for which the cast gives null, stay out of the list.
        if (w && w->isWindow())
            created << w->objectName();
    }
    return created;
}

// The names of the table in row order, in the same form as createdWindows() returns them, so that
// a comparison of the two checks names, number and order at once.
QStringList expectedOrder()
{
    QStringList order;
    for (const Expected &e : allWindows())
        order << QString::fromLatin1(e.global);
    return order;
}

} // namespace

// Starts from a bare session: the tests make the windows themselves and check both how they appear
// and how they go. Each test therefore has to end with the windows destroyed, or the next one
// would not begin from nothing.
class TestStartup : public WindowTest
{
    Q_OBJECT
public:
    TestStartup()
        : WindowTest(Session::Bare)
    {
    }

private slots:
    void allWindowsOnceOnlyTwoVisible()
    {
        QElapsedTimer timer;
        timer.start();
        // The time is only written to the test log; no limit is checked, so a slow machine does
        // not fail here.
        createPipalonWindows();
        qInfo("start sequence: %lld ms", timer.elapsed());

        QCOMPARE(QApplication::applicationName(), QStringLiteral("Pipalon"));
        QCOMPARE(qApp->property("helpFile").toString(), QStringLiteral("pipalon3"));
        // No display name of its own: X11 would append one to every caption.
        QApplication::setApplicationName(QStringLiteral("Probe"));
        // Without a display name Qt answers with the application name. Changing the latter to
        // "Probe" and seeing the display name follow shows that none was set; a fixed one would
        // still read as before. The real name is put back right after.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Probe"));
        QApplication::setApplicationName(QStringLiteral("Pipalon"));

        const QList<Expected> windows = allWindows();
        QCOMPARE(windows.size(), 27);
        // Finds more than a missing window: a window that is created but has no row in the table
        // makes the two lists differ as well.
        QCOMPARE(createdWindows(), expectedOrder());
        QStringList visible;
        for (const Expected &e : windows) {
            // Comes first in the loop because the following lines dereference the pointer; the
            // message names the global reference that is null.
            QVERIFY2(e.window, e.global);
            QCOMPARE(e.window->metaObject()->className(), e.className);
            QCOMPARE(e.window->objectName(), QString::fromLatin1(e.global));
            QCOMPARE(e.window->windowTitle(), QString::fromUtf8(e.caption));
            // Having the main window as parent does not make a dialog part of its surface: each
            // must still be a window of its own.
            QVERIFY(e.window->isWindow());
            if (e.window->isVisible())
                visible << e.window->objectName();
        }
        // The names were gathered in table order, so the main window stands before the results
        // window whatever was shown first.
        QCOMPARE(visible, (QStringList{QStringLiteral("MyWindow"), QStringLiteral("Ausgabe_Fenster")}));
        QCOMPARE(MyWindow->pos(), QPoint(0, 0));
        QCOMPARE(Ausgabe_Fenster->pos(), QPoint(0, 193));
        QCOMPARE(Ausgabe_Fenster->size(), QSize(640, 277));
        // An empty untitled table.
        QCOMPARE(Ausgabe_Fenster->colCount(), 2);
        QCOMPARE(Ausgabe_Fenster->Label_Summe->text(), QStringLiteral("0,00 bar"));
        // cell() takes the column first, then the row: column 0 holds the row captions, and row 2
        // is the volume flow.
        QCOMPARE(Ausgabe_Fenster->cell(0, 2), QStringLiteral("Volumenstrom in m³/h:"));
        // Each window exists once.
        for (const Expected &e : windows) {
            int count = 0;
            // Looks through the widgets of the whole application, not just the children of the
            // main window, so a second copy with another parent or with none is counted too. The
            // comparison adds 0 or 1 for each widget.
            for (QWidget *w : QApplication::allWidgets())
                count += w->objectName() == QLatin1String(e.global) && w->isWindow();
            QCOMPARE(count, 1);
        }

        destroyPipalonWindows();
        // The table is built anew here on purpose. The list from above still holds the addresses
        // of the deleted windows, while a fresh call reads the global references, which must be
        // null by now.
        for (const Expected &e : allWindows())
            QVERIFY2(!e.window, e.global);
    }

    // A window that goes takes its reference with it, whoever deletes it; made again, the set
    // has each window once more.
    void aReferenceEndsWithItsWindow()
    {
        createPipalonWindows();
        // Deleted directly, not through the set, and the reference has to become null without
        // help. Qt takes a deleted child out of its parent's list, so the main window does not
        // delete it a second time later.
        delete Kurve;
        QVERIFY(!Kurve);
        QVERIFY(Anlagenkennlinie_Dlg);
        PipalonWindows::instance().createDialogs(); // the set is there: nothing is made again
        QVERIFY(!Kurve);
        // Taking the set down must also work when one of its windows is already gone.
        destroyPipalonWindows();
        QVERIFY(!MyWindow);
        QVERIFY(!Ausgabe_Fenster);
        QVERIFY(!Anlagenkennlinie_Dlg);
    }

    // The program itself shows its main window before it makes the results window and the
    // dialogs: they follow the main window's first paint, or come at once with the user's first key.
    void dialogsFollowTheFirstPaintOrTheFirstKey()
    {
        // Without the key the dialogs have to come from the first paint; with it they have to come
        // before the event loop has run at all.
        for (const bool keyAtOnce : {false, true}) {
            createPipalonWindowsMainFirst();
            // These checks stand before any turn of the event loop, so neither a paint nor a timer
            // can have made the remaining windows yet.
            QVERIFY(MyWindow->isVisible());
            QVERIFY(!Ausgabe_Fenster);
            QVERIFY(!BtnBottomDlg);
            QVERIFY(!ueberBox);
            if (keyAtOnce) {
                // sendEvent() delivers the key before it returns. The plain check after it is
                // therefore strict: the dialogs must exist at once, not some time later.
                QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
                QApplication::sendEvent(MyWindow, &key);
                QVERIFY(ueberBox);
            } else {
                // Waits while the event loop runs, so that the first paint can arrive. The last
                // window of the creation order is the one waited for; once it exists, the others
                // must be there too.
                QTRY_VERIFY(ueberBox);
            }
            QVERIFY(Ausgabe_Fenster);
            QVERIFY(Ausgabe_Fenster->isVisible());
            QCOMPARE(Ausgabe_Fenster->pos(), QPoint(0, 193));
            // The same windows, in the same order, as when all are made at once.
            QCOMPARE(createdWindows(), expectedOrder());
            destroyPipalonWindows();
            // Deletes what still waits from a deleteLater(), so that nothing of the first pass is
            // left when the second one makes its windows.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Runs the whole program in the test's own application object: the start, the event loop, the
    // end by the menu command and the clearing away. The timer's call is carried out only once the
    // loop runs.
    void programEndsWhenTheMainWindowCloses()
    {
        ScriptedServices services;
        bool wasShown = false;
        // Never leaves the loop running: without a main window it quits directly.
        QTimer::singleShot(0, [&wasShown] {
            wasShown = MyWindow && MyWindow->isVisible();
            // The code 1 of the other branch differs from the expected 0, so a missing main window
            // shows up as a failed comparison and not as a test that hangs.
            if (MyWindow)
                MyWindow->Beenden1Click();
            else
                QCoreApplication::exit(1);
        });
        QCOMPARE(runPipalon(*qApp), 0);
        QVERIFY(wasShown);
        // No destroyPipalonWindows() here: runPipalon() has to have removed the windows by the
        // time it returns.
        QVERIFY(!MyWindow);
        QVERIFY(!Ausgabe_Fenster);
        QCOMPARE(services.helpQuits, 1);
        // Nothing was calculated or changed, so closing must not ask any question.
        QVERIFY(services.messages.isEmpty());
    }

    void helpIndexAndQuitWithTheRealViewer()
    {
        createPipalonWindows();
        MyWindow->Index1Click();
        QVERIFY(HelpWindow::exists());
        QCOMPARE(HelpWindow::instance().currentPage(), QStringLiteral("index"));
        auto *browser = HelpWindow::instance().findChild<QTextBrowser *>(QStringLiteral("HelpBrowser"));
        QVERIFY(browser);
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Pipalon – Hilfe")));
        // Opens the pages by name one after the other; a page that shows nothing but white space
        // fails, and the message says which.
        for (const char *page : {"hauptfenster", "elemente", "tabelle", "medien", "rechner", "kennlinie"}) {
            HelpWindow::instance().showPage(QString::fromLatin1(page));
            QVERIFY2(!browser->toPlainText().trimmed().isEmpty(), page);
        }
        // Closed first and destroyed only afterwards, so the check between the two shows that
        // closing alone ends the help window.
        MyWindow->close();
        QVERIFY(!HelpWindow::exists());
        destroyPipalonWindows();
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
