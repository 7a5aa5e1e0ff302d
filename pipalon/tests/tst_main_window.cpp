// The main window: reading and checking the inputs, the gas window, menus, shortcuts, the new
// project and close questions.
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Elemente.h"
#include "app/Gasdaten.h"
#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "app/Ueber.h"
#include "app/ZusatzVolumenstromfenster.h"
#include "engine/CalcState.h"
#include "engine/NumberText.h"
#include "results/Ausgabe.h"
#include "widgets/FormKit.h"
#include "widgets/MainInputs.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include "results/FrozenCaptionGrid.h"
#include <QToolButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// Drives the real main window through its fields, buttons, menus and click methods, then checks
// what became of the shared state: the calculation values in Calc(), the InputsValid flag, the
// results table and the texts in the windows. Message boxes, modal dialogs, file names, the
// clipboard and help calls go through services, which records them and plays back answers. An
// answer therefore has to be queued before the action that needs it. Tests that act more than once
// clear the record in between, so that later checks count only the later action.
class TestMainWindow : public WindowTest
{
    Q_OBJECT

    QLineEdit *edit(const char *name) { return control<QLineEdit>(MyWindow, name); }

private slots:
    // The other windows see the medium and the element as values: what they write is what the
    // fields show, and what they leave out stays.
    void mediumAndElementAsValues()
    {
        // flow and viscosity are deliberately left unset here; the fields for them must keep their
        // texts.
        MediumInputs gas;
        gas.name = QStringLiteral("Luft");
        gas.liquid = false;
        gas.density = QStringLiteral("1,2");
        gas.gas = GasInputs{QStringLiteral("1500"), QStringLiteral("20"), QStringLiteral("30")};
        // Remembered before the write, to prove afterwards that the unset flow was left alone.
        const QString flow = MyWindow->Eingabe_Volumenstrom->text();
        MainWindowInputs->setMedium(gas);
        // Writing liquid = false has to act like choosing the gas button, including the showing of
        // the gas window.
        QVERIFY(MyWindow->Radio_Gas->isChecked());
        QVERIFY(Gasdaten->isVisible());
        QCOMPARE(Gasdaten->Edit_Ausgangstemperatur->text(), QStringLiteral("30"));
        // Reading back fills the members that were not written as well, so viscosity can be
        // compared with the field itself.
        const MediumInputs read = MainWindowInputs->medium();
        QCOMPARE(*read.name, QStringLiteral("Luft"));
        QCOMPARE(*read.flow, flow);
        QCOMPARE(*read.density, QStringLiteral("1,2"));
        QCOMPARE(*read.viscosity, MyWindow->Eingabe_Viskositaet->text());
        QCOMPARE(read.gas->pressure, QStringLiteral("1500"));

        // Only the state is given this time: the gas window must vanish while the name Luft from
        // the first write remains.
        MediumInputs liquid;
        liquid.liquid = true;
        MainWindowInputs->setMedium(liquid);
        QVERIFY(!Gasdaten->isVisible());
        QCOMPARE(MyWindow->Eingabe_Medium->text(), QStringLiteral("Luft"));
        QCOMPARE(MainWindowInputs->mediumCaptions().density, MyWindow->Dichte_Titel->text());

        // Group 4 with type 5 takes two values; the other two are passed as empty strings and must
        // come back empty, so the list keeps its four positions.
        ElementInputs knee;
        knee.group = 4;
        knee.type = 5;
        knee.count = QStringLiteral("2");
        knee.values = {QStringLiteral("80"), QStringLiteral("30"), QString(), QString()};
        knee.optionIndex = 1;
        MainWindowInputs->setElementInputs(knee);
        // The heading is derived from group and type, which shows that the element was really
        // switched and not just its numbers stored.
        QCOMPARE(MyWindow->Statisch_Element_Name->text(),
                 QStringLiteral("Rohrumlenkungen - Kniestück, kreisförmig"));
        const ElementInputs back = MainWindowInputs->elementInputs();
        QCOMPARE(back.group, 4);
        QCOMPARE(back.type, 5);
        QCOMPARE(back.count, QStringLiteral("2"));
        QCOMPARE(back.values, knee.values);
        QCOMPARE(back.optionIndex, 1);
    }

    // Pins the state of the windows right after creation: captions, start values, length limits
    // and visibility. Other tests build on these defaults, for example 100 in Va1_Edit and 998,2
    // as density.
    void designDefaults()
    {
        QCOMPARE(MyWindow->windowTitle(), QStringLiteral("Pipalon"));
        // The design size at least; taller where the largest element needs it.
        const QSize client = MyWindow->centralWidget()->size();
        QVERIFY(client.width() >= 632 && client.height() >= 154);
        // Equal minimum and maximum sizes mean that the user cannot resize the central area.
        QCOMPARE(MyWindow->centralWidget()->minimumSize(), MyWindow->centralWidget()->maximumSize());
        QVERIFY(!(MyWindow->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(MyWindow->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(MyWindow->windowFlags() & Qt::WindowSystemMenuHint);
        // Ties a label to its edit field, so that the caption, the start text and the length limit
        // are checked together.
        struct Field
        {
            const char *label;
            const char *caption;
            const char *edit;
            const char *text;
            // The largest number of characters the field accepts. The viscosity's 10 leaves room
            // for seven-character values from the liquids database.
            int limit;
        };
        const Field fields[] = {
            {"Medium_Titel", "Fördermedium:", "Eingabe_Medium", "Wasser", 22},
            {"Volumenstrom_Titel", "Volumenstrom in m³/h:", "Eingabe_Volumenstrom", "1,0", 10},
            {"Dichte_Titel", "Dichte in kg/m³:", "Eingabe_Dichte", "998,2", 10},
            {"Visko_Titel", "Dyn.Viskos.in 10^-6 kg/ms:", "Eingabe_Viskositaet", "1002", 10},
            {"Va1_Static", "Rohrdurchmesser D in mm:", "Va1_Edit", "100", 6},
            {"Va2_Static", "Rohrlänge L in Meter:", "Va2_Edit", "1,0", 6},
            {"Va3_Static", "", "Va3_Edit", "", 6},
            {"Va4_Static", "", "Va4_Edit", "", 6},
            {"Va5_Titel", "Anzahl Elemente:", "Va5_Edit", "1", 3},
        };
        // The captions hold characters such as ³ and ß-like non-ASCII letters, so the plain
        // literals are decoded as UTF-8 before comparing.
        for (const Field &f : fields) {
            QCOMPARE(control<QLabel>(MyWindow, f.label)->text(), QString::fromUtf8(f.caption));
            QCOMPARE(edit(f.edit)->text(), QString::fromUtf8(f.text));
            QCOMPARE(edit(f.edit)->maxLength(), f.limit);
        }
        QCOMPARE(MyWindow->Element_Fenster->width(), 381);
        QCOMPARE(MyWindow->Medium_Fenster->width(), 246);
        // Compares positions only by order: the element box stands to the left of the medium box.
        QVERIFY(MyWindow->Element_Fenster->x() < MyWindow->Medium_Fenster->x());
        struct Heading
        {
            const char *name;
            const char *caption;
            QColor colour;
        };
        const Heading headings[] = {
            {"Ueberschrift_Medium", "Fördermedium", Qt::blue},
            {"Ueberschrift_Element", "Rohrleitungselement", Qt::blue},
            {"Statisch_Element_Name", "Gerade Rohre - kreisförmig", Qt::red},
        };
        for (const Heading &h : headings) {
            QLabel *label = control<QLabel>(MyWindow, h.name);
            QCOMPARE(label->text(), QString::fromUtf8(h.caption));
            QVERIFY2(label->font().underline(), h.name);
            // The hue is what is given, not the exact shade.
            QCOMPARE(label->palette().color(QPalette::WindowText).hue(), h.colour.hue());
        }
        QCOMPARE(control<QLabel>(MyWindow, "Label3")->text(), QStringLiteral("Aggreg.zustand:"));
        QCOMPARE(MyWindow->Radio_Fluessig->text(), QStringLiteral("flüssig"));
        QCOMPARE(MyWindow->Radio_Gas->text(), QStringLiteral("gasförmig"));
        QVERIFY(!MyWindow->Radio_Gas->isChecked());
        const std::pair<const char *, const char *> hints[] = {
            {"Btn_Stoffdaten_Wasser", "Stoffdaten Wasser"},
            {"Btn_Stoffdaten_Fluessigkeiten", "Stoffdaten sonstige Flüssigkeiten"},
            {"Btn_Stoffdaten_Luft", "Stoffdaten Luft"},
            {"Btn_Stoffdaten_Sattdampf", "Stoffdaten Sattdampf"},
            {"Btn_Stoffdaten_Gase", "Stoffdaten sonstige Gase"},
            {"SpeedButton6", "Benutzerdefinierte Datenbank"},
            {"SpeedButton1", "Rohrleitungselement wählen"},
            {"Berechnungsschalter", "Druckverlust berechnen"},
        };
        // The buttons carry pictures, so the hint is the text that tells them apart.
        for (const auto &[name, hint] : hints)
            QCOMPARE(control<QToolButton>(MyWindow, name)->toolTip(), QString::fromUtf8(hint));
        // The straight round pipe needs a diameter and a length, hence two value fields are
        // visible and the third and fourth are hidden.
        QVERIFY(MyWindow->Va2_Edit->isVisible());
        QVERIFY(!MyWindow->Va3_Edit->isVisible());
        QVERIFY(!MyWindow->Va4_Edit->isVisible());
        QVERIFY(!MyWindow->RadioGroup1->isVisible());
        QVERIFY(MyWindow->Radio_Fluessig->isChecked());
        QCOMPARE(MyWindow->Statisch_Element_Name->text(), QStringLiteral("Gerade Rohre - kreisförmig"));
        QCOMPARE(MyWindow->Image1->size(), QSize(105, 105));
        QCOMPARE(control<QToolButton>(MyWindow, "SpeedButton6")->text(), QStringLiteral("B"));
        QCOMPARE(Gasdaten->Edit_Eingangsdruck->text(), QStringLiteral("10000"));
        QCOMPARE(Gasdaten->Edit_Eingangstemperatur->text(), QStringLiteral("300"));
        QCOMPARE(Gasdaten->Edit_Ausgangstemperatur->text(), QStringLiteral("250"));
        QCOMPARE(Gasdaten->Label1->text(), QStringLiteral("Eintrittsdruck in mbar:"));
        QCOMPARE(Gasdaten->Label2->text(), QStringLiteral("Eintrittstemperatur in °C:"));
        QCOMPARE(Gasdaten->Label3->text(), QStringLiteral("Austrittstemperatur in °C:"));
        QCOMPARE(ZusatzVolumenstromfenster->Label1->text(), QStringLiteral("Volumenstrom des abzw.Rohres:"));
        QCOMPARE(ZusatzVolumenstromfenster->Edit_abzwVolumenstrom->text(), QString());
        QCOMPARE(ZusatzVolumenstromfenster->Label2->text(), QStringLiteral("m³/h"));
        // The extra windows: modeless, always on top, no border icons.
        for (QDialog *window : std::initializer_list<QDialog *>{Gasdaten, ZusatzVolumenstromfenster}) {
            const Qt::WindowFlags flags = window->windowFlags();
            QVERIFY(!window->isModal());
            // CustomizeWindowHint switches off the default title bar hints; with it, the missing
            // close, minimise, maximise and system menu flags checked below take effect.
            QVERIFY(flags & Qt::WindowStaysOnTopHint);
            QVERIFY(flags & Qt::CustomizeWindowHint);
            QVERIFY(
                !(flags
                  & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint)));
        }
    }

    // The start picture is the element's picture file, as for every element chosen later.
    void startPictureIsTheElementsPictureFile()
    {
        const QString path = FindPictureFile(QStringLiteral("1601.bmp"));
        QVERIFY(!path.isEmpty());
        // Both sides are converted to one format, because images that differ in pixel format do
        // not compare equal even when they look the same.
        QCOMPARE(MyWindow->Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 QImage(path).convertToFormat(QImage::Format_RGB32));
    }

    // The picture is looked up while the windows are created, so the windows are destroyed first
    // and built again with an empty directory as the current one.
    void startPictureWithoutItsFileIsDrawn()
    {
        destroyPipalonWindows();
        QTemporaryDir empty;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(empty.path()));
        // Asked while the empty directory is current. A hit here means the file is found in some
        // other place, and then the missing file cannot be simulated.
        const bool besideTheProgram = !FindPictureFile(QStringLiteral("1601.bmp")).isEmpty();
        createPipalonWindows();
        // Restored before the skip and the checks below, since each of them can leave the test
        // early and later tests would then run in the wrong directory.
        QDir::setCurrent(before);
        if (besideTheProgram)
            QSKIP("the picture lies beside the test program");
        QVERIFY(!MyWindow->Image1->pixmap().isNull());
        QCOMPARE(MyWindow->Image1->pixmap().size(), QSize(105, 105));
        // A missing picture file is replaced by a drawing of the same size without telling the
        // user.
        QVERIFY(services->messages.isEmpty());
    }

    // Checks every entry twice: by object name for its caption, shortcut and menu, and then by
    // walking the menu bar for the order.
    void menuCaptionsAndShortcuts()
    {
        // One menu entry: the object name of its menu, its own object name, its caption with the &
        // mnemonic, and its shortcut, where {} means that there must be none.
        struct Item
        {
            const char *menu;
            const char *name;
            const char *caption;
            QKeySequence shortcut;
        };
        // The rows stand in the order of the menus on screen. An entry added to a menu needs a row
        // at the same place here, or the comparison of order at the end fails.
        const Item items[] = {
            // The familiar keys of other programs beside the designed ones, the recent projects (no
            // entry yet) and the exports and undo in the Tabelle menu.
            {"Datei1", "Neu1", "&Neues Projekt", QKeySequence(Qt::CTRL | Qt::Key_N)},
            {"Datei1", "ffnen1", "Projekt ö&ffnen...", QKeySequence(Qt::CTRL | Qt::Key_O)},
            {"Datei1", "Speichern1", "Projekt &speichern", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"Datei1", "Speichernunter1", "Projekt speichern &unter...", {}},
            {"Datei1", "Zuletzt1", "&1 ", {}},
            {"Datei1", "Zuletzt2", "&2 ", {}},
            {"Datei1", "Zuletzt3", "&3 ", {}},
            {"Datei1", "Zuletzt4", "&4 ", {}},
            {"Datei1", "Beenden1", "&Beenden", {}},
            {"Bearbeiten1", "Kopieren1", "&Kopieren", QKeySequence(Qt::CTRL | Qt::Key_Insert)},
            {"Bearbeiten1", "Einfgen1", "&Einfügen", QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
            {"Bearbeiten1", "Lschen1", "&Löschen", QKeySequence(Qt::CTRL | Qt::Key_Delete)},
            {"Tabelle1", "Tabelledrucken2", "Tabelle &drucken", QKeySequence(Qt::CTRL | Qt::Key_P)},
            {"Tabelle1", "ExportierenalsCSV1", "Exportieren als &CSV...", {}},
            {"Tabelle1", "ExportierenalsPDF1", "Exportieren als &PDF...", {}},
            {"Tabelle1", "Schriftartndern1", "&Schriftart ändern...", {}},
            {"Tabelle1", "Ansichtgrer1", "Ansicht &größer", {}},
            {"Tabelle1", "Ansichtkleiner1", "Ansicht &kleiner", {}},
            {"Tabelle1", "Spaltenbreitendern1", "Spalten&breite ändern...", {}},
            {"Tabelle1", "GewhlteSpalteentfernen1", "Gewählte Spalte &entfernen", {}},
            {"Tabelle1", "RckgngigSpalteentfernen1", "&Rückgängig: Spalte entfernen",
             QKeySequence(Qt::CTRL | Qt::Key_Z)},
            {"Tabelle1", "KopiereninZwischenablage1", "Kopieren in &Zwischenablage", {}},
            {"Tabelle1", "KopiereninEingabefelder1", "Kopieren in &Eingabefelder", {}},
            {"Frdermedien1", "StoffdatenWasser1", "Stoffdaten &Wasser...", {}},
            {"Frdermedien1", "StoffdatensonstigeMedien1", "Stoffdaten sonstige &Flüssigkeiten...", {}},
            {"Frdermedien1", "StoffdatenLuft1", "Stoffdaten &Luft...", {}},
            {"Frdermedien1", "StoffdatenSattdampf1", "Stoffdaten &Sattdampf...", {}},
            {"Frdermedien1", "StoffdatensonstigeGase1", "Stoffdaten sonstige &Gase...", {}},
            {"Frdermedien1", "BenutzerdefinierteDatenbank1", "Benutzerdefinierte &Datenbank...", {}},
            {"Frdermedien1", "Stoffdatenbankbearbeiten1", "Benutzerdefinierte Datenbank &bearbeiten...", {}},
            {"Berechnen1", "Pipalon1", "&Druckverlust berechnen", QKeySequence(Qt::Key_F3)},
            {"Berechnen1", "Rohrleitungselementwhlen1", "Rohrleitungs&element wählen...", {}},
            {"Berechnen1", "Nennweite1", "Wirtscha. Rohrnennweite &Flüssigkeit...", {}},
            {"Berechnen1", "NennweiteGase1", "Wirtscha. Rohrnennweite &Gas...", {}},
            {"Berechnen1", "Frderhhe1", "F&örderhöhe...", {}},
            {"Berechnen1", "GeschwindigkeitinVolumenstrom1", "Ge&schwindigkeit in Volumenstrom...", {}},
            {"Berechnen1", "VolumenstrominGeschwindigkeit1", "V&olumenstrom in Geschwindigkeit...", {}},
            {"Berechnen1", "PipalonfVolulmenstrom1", "Druckverlust = f (Volulmenstrom)...", {}},
            {"Einstellungen1", "Einheitenndern1", "&Daten umrechnen...", {}},
            {"Einstellungen1", "Rohrabmessungen1", "&Rohrabmessungen...", {}},
            {"Einstellungen1", "KvWertZetaWert1", "&Kv-Wert / Zeta-Wert...", {}},
            {"Hilfe1", "Index1", "&Index", QKeySequence(Qt::Key_F1)},
            {"Hilfe1", "berPipalon1", "&Über Pipalon", {}},
        };
        QStringList order;
        for (const Item &item : items) {
            QAction *action = control<QAction>(MyWindow, item.name);
            QCOMPARE(action->text(), QString::fromUtf8(item.caption));
            // An empty key sequence is compared as well, so a shortcut that appears on an entry
            // without one is noticed.
            QCOMPARE(action->shortcut(), item.shortcut);
            QVERIFY2(control<QMenu>(MyWindow, item.menu)->actions().contains(action), item.name);
        }
        // Looks at the window's actions beyond the table too: none of them may claim Shift+Insert,
        // as pasting has Shift+Delete here.
        for (QAction *action : MyWindow->findChildren<QAction *>())
            QVERIFY2(action->shortcut() != QKeySequence(Qt::SHIFT | Qt::Key_Insert),
                     qPrintable(action->objectName()));

        // The menu bar, left to right, and the items of each menu in their order.
        QStringList menus;
        for (QAction *top : MyWindow->menuBar()->actions()) {
            menus << top->text();
            for (QAction *action : top->menu()->actions()) {
                // Separators are actions too, but they have no row in the table and must not enter
                // the order.
                if (!action->isSeparator())
                    order << action->objectName();
            }
        }
        // Captions and object names do not always agree: the sixth menu is Einstellungen1 in the
        // table and reads Extras on screen.
        QCOMPARE(menus, (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"),
                                     QStringLiteral("&Tabelle"), QStringLiteral("&Fördermedium"),
                                     QStringLiteral("Be&rechnen"), QStringLiteral("&Extras"),
                                     QStringLiteral("&Hilfe")}));
        QStringList expected;
        for (const Item &item : items)
            expected << QString::fromLatin1(item.name);
        QCOMPARE(order, expected);
    }

    // Two fields are wrong, one of the element and one of the medium. Element fields are read
    // first and reading stops at the first fault, so just one message may appear.
    void letterInFieldStopsBeforeMedium()
    {
        // A marker value: if the volume flow were read in spite of the earlier fault, 123 would be
        // lost.
        Calc().Volumenstrom = 123;
        edit("Va2_Edit")->setText(QStringLiteral("1,a"));
        edit("Eingabe_Volumenstrom")->setText(QStringLiteral("x"));
        MyWindow->BerechnungsschalterClick();

        QCOMPARE(services->messages.size(), 1);
        QCOMPARE(services->messages[0].icon, QMessageBox::Critical);
        QCOMPARE(services->messages[0].text,
                 QStringLiteral("Falsche Eingabe im Eingabefeld\n\"Rohrlänge L in Meter:\"!"));
        // The focus goes to the faulty field, so the user can correct it at once.
        QCOMPARE(MyWindow->focusWidget(), edit("Va2_Edit"));
        QVERIFY(!InputsValid);
        QCOMPARE(Calc().Va1, 100.0);          // read before the faulty field
        QCOMPARE(Calc().Volumenstrom, 123.0); // no medium field read
    }

    // Checks the reading together with the change of units: 1500 mbar becomes 1.5 bar, 20 °C
    // becomes 20 + 273.15 = 293.15 K, and -10,5 °C becomes 262.65 K.
    void readsMediumAndGasValues()
    {
        MyWindow->Radio_Gas->setChecked(true);
        Gasdaten->Edit_Eingangsdruck->setText(QStringLiteral("1500"));
        Gasdaten->Edit_Eingangstemperatur->setText(QStringLiteral("20"));
        Gasdaten->Edit_Ausgangstemperatur->setText(QStringLiteral("-10,5"));
        // ReadMediumInputs() is called directly here, so the test sets the flag itself; a value
        // left by an earlier step would make the check below meaningless.
        InputsValid = true;
        MyWindow->ReadMediumInputs();
        QVERIFY(InputsValid);
        QCOMPARE(Calc().Volumenstrom, 1.0);
        // The field holds 998,2 with a decimal comma, which must be read as a fraction.
        QCOMPARE(Calc().Dichte, 998.2);
        QCOMPARE(Calc().Viskositaet, 1002.0);
        QVERIFY(Calc().GasFlag);
        QCOMPARE(Calc().Eingangsdruck_bar, 1.5);
        QCOMPARE(Calc().Eingangstemperatur_K, 293.15);
        QCOMPARE(Calc().Ausgangstemperatur_K, 262.65);
        QVERIFY(services->messages.isEmpty());
    }

    // The branch flow is read for types 5 and 6 of group 5. Its faulty text counts as an error
    // only in those rows.
    void mediumFieldErrorsNameTheirLabel_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("branchText");
        QTest::addColumn<QString>("label");
        // 1;5 has a semicolon where the comma should be, so it is a realistic slip that must not
        // be read as 1 or as 1,5.
        QTest::newRow("branch flow of 5/5") << 5 << 5 << "1;5"
                                            << "Volumenstrom des abzw.Rohres:";
        QTest::newRow("branch flow of 5/6") << 5 << 6 << "abc"
                                            << "Volumenstrom des abzw.Rohres:";
        // Without a branch piece the branch field is not read; the gas pressure is.
        QTest::newRow("gas pressure") << 5 << 4 << "abc"
                                      << "Eintrittsdruck in mbar:";
    }

    // The gas pressure is wrong in every row. When the branch field is named instead, that proves
    // it is read before the gas values and that reading ends there.
    void mediumFieldErrorsNameTheirLabel()
    {
        QFETCH(int, group);
        QFETCH(int, type);
        QFETCH(QString, branchText);
        QFETCH(QString, label);
        Calc().ElementGroup = group;
        Calc().ElementType = type;
        ZusatzVolumenstromfenster->Edit_abzwVolumenstrom->setText(branchText);
        MyWindow->Radio_Gas->setChecked(true);
        // The second character is the letter O, not a zero, so the text is no number although it
        // looks like one.
        Gasdaten->Edit_Eingangsdruck->setText(QStringLiteral("1O00"));
        // A marker that cannot come from the fields: the entrance temperature is read after the
        // pressure and must stay untouched.
        Calc().Eingangstemperatur_K = -1;
        InputsValid = true;
        MyWindow->ReadMediumInputs();
        QVERIFY(!InputsValid);
        QCOMPARE(services->messageTexts(), QStringList{QStringLiteral("Falsche Eingabe im Eingabefeld\n\"")
                                                       + label + QStringLiteral("\"!")});
        QCOMPARE(Calc().Eingangstemperatur_K, -1.0); // reading stopped at the faulty field
    }

    // Zero and -1 are readable numbers, so InputsValid stays true and the later range check
    // refuses them. Unlike unreadable text, a value out of range does not end the checking: both
    // messages come, density first.
    void twoRangeMessagesInOrder()
    {
        edit("Eingabe_Dichte")->setText(QStringLiteral("0"));
        edit("Eingabe_Viskositaet")->setText(QStringLiteral("-1"));
        MyWindow->BerechnungsschalterClick();

        QVERIFY(InputsValid);
        QVERIFY(!Calc().ChecksPassed);
        QCOMPARE(
            services->messageTexts(),
            (QStringList{QStringLiteral(
                             "Der Wert im Eingabefeld \n>> Dichte in kg/m³: << \nmuß größer als Null sein!"),
                         QStringLiteral("Der Wert im Eingabefeld \n>> Dyn.Viskos.in 10^-6 kg/ms: << \nmuß "
                                        "größer als Null sein!")}));
        for (const ShownMessage &m : services->messages) {
            QCOMPARE(m.icon, QMessageBox::Critical);
            QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        // After several messages the focus rests on the field named last.
        QCOMPARE(MyWindow->focusWidget(), edit("Eingabe_Viskositaet"));
        // Two columns are the empty table; a refused calculation must not add one.
        QCOMPARE(Ausgabe_Fenster->colCount(), 2);
    }

    // An empty field is not a faulty one: it is read as 0 and then refused by the range check, so
    // the message is about the size of the value and not about wrong input.
    void emptyVolumeFlowIsZeroAndRefused()
    {
        edit("Eingabe_Volumenstrom")->clear();
        MyWindow->BerechnungsschalterClick();
        QVERIFY(InputsValid);
        QCOMPARE(services->messageTexts(),
                 QStringList{QStringLiteral(
                     "Der Wert im Eingabefeld \n>> Volumenstrom in m³/h: << \nmuß größer als Null sein!")});
        QCOMPARE(MyWindow->focusWidget(), edit("Eingabe_Volumenstrom"));
    }

    // The start values must be enough for a complete calculation, with the roughness dialog as the
    // one question on the way.
    void designDefaultsPassTheChecks()
    {
        // Turbulent flow in a straight pipe: the calculation asks for the roughness.
        services->modalScript.push_back([](QDialog &dialog) {
            // Accepting without touching the dialog confirms the roughness it proposes.
            dialog.accept();
            return int(QDialog::Accepted);
        });
        MyWindow->BerechnungsschalterClick();
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("RauDialog")});
        QVERIFY(services->messages.isEmpty());
        QVERIFY(InputsValid);
        QVERIFY(Calc().ChecksPassed);
        QCOMPARE(Calc().Va1, 100.0);
        QCOMPARE(Calc().Va2, 1.0);
        // The third value field is hidden and empty for this element, and empty text is read as 0
        // without an error.
        QCOMPARE(Calc().Va3, 0.0);
        QCOMPARE(Calc().Va5, 1.0);
        // Column 1 is written and the save commands become enabled.
        QCOMPARE(Ausgabe_Fenster->colCount(), 3);
        // The enabled state is worked out when the menu is asked for, so this call has to come
        // before the check.
        MyWindow->Datei1Click();
        QVERIFY(MyWindow->Speichern1->isEnabled());
    }

    // Covers the three ways the state can change: a click on the other button, a change from code,
    // and a click on the button that is already selected.
    void gasWindowFollowsTheStateButtons()
    {
        QVERIFY(!Gasdaten->isVisible());
        QTest::mouseClick(MyWindow->Radio_Gas, Qt::LeftButton);
        QVERIFY(MyWindow->Radio_Gas->isChecked());
        QVERIFY(Gasdaten->isVisible());
        QVERIFY(Gasdaten->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!Gasdaten->isModal());
        QTest::mouseClick(MyWindow->Radio_Fluessig, Qt::LeftButton);
        QVERIFY(!Gasdaten->isVisible());
        // Selected from program code, as the medium dialogs do.
        MyWindow->Radio_Gas->setChecked(true);
        QVERIFY(Gasdaten->isVisible());
        MyWindow->Radio_Fluessig->setChecked(true);
        QVERIFY(!Gasdaten->isVisible());
        // Hidden, not destroyed: the inputs are there at the next showing.
        Gasdaten->Edit_Eingangsdruck->setText(QStringLiteral("2500"));
        // Switches gas, liquid, gas; the text 2500 must outlast the hiding in between.
        MyWindow->Radio_Gas->setChecked(true);
        MyWindow->Radio_Fluessig->setChecked(true);
        MyWindow->Radio_Gas->setChecked(true);
        QCOMPARE(Gasdaten->Edit_Eingangsdruck->text(), QStringLiteral("2500"));
        MyWindow->Radio_Fluessig->setChecked(true);
        // A click on the selected button shows the window again.
        MyWindow->Radio_Gas->setChecked(true);
        // Hides the window without changing the button. The following click does not toggle the
        // button, so showing the window cannot depend on a change of state alone.
        Gasdaten->hide();
        QTest::mouseClick(MyWindow->Radio_Gas, Qt::LeftButton);
        QVERIFY(Gasdaten->isVisible());
    }

    // The table commands depend on the number of columns, the edit commands on the focused field's
    // selection and on the clipboard.
    void menuEnablingFollowsTableAndFocus()
    {
        // Nothing has been calculated yet, so there is nothing to save, print or copy.
        MyWindow->Datei1Click();
        QVERIFY(!MyWindow->Speichern1->isEnabled());
        QVERIFY(!MyWindow->Speichernunter1->isEnabled());
        MyWindow->Tabelle1Click();
        QVERIFY(!MyWindow->Tabelledrucken2->isEnabled());
        QVERIFY(!MyWindow->KopiereninZwischenablage1->isEnabled());
        QVERIFY(!MyWindow->KopiereninEingabefelder1->isEnabled());
        // Changing the font makes sense for an empty table too, so it stays enabled.
        QVERIFY(MyWindow->Schriftartndern1->isEnabled());

        // A third column stands for one calculated element; no calculation is needed to make the
        // commands available.
        Ausgabe_Fenster->setColCount(3);
        Ausgabe_Fenster->StringGrid1->setCurrentCell(1, 1);
        MyWindow->Datei1Click();
        QVERIFY(MyWindow->Speichern1->isEnabled());
        QVERIFY(MyWindow->Speichernunter1->isEnabled());
        MyWindow->Tabelle1Click();
        QVERIFY(MyWindow->Tabelledrucken2->isEnabled());
        QVERIFY(MyWindow->KopiereninZwischenablage1->isEnabled());
        QVERIFY(MyWindow->KopiereninEingabefelder1->isEnabled());

        // Recomputed whenever a menu opens, not only when asked directly.
        Ausgabe_Fenster->setColCount(2);
        // Emits the signal Qt sends before a menu opens, so the connection is tested without
        // showing a menu.
        emit MyWindow->Datei1->aboutToShow();
        QVERIFY(!MyWindow->Speichern1->isEnabled());
        emit MyWindow->Tabelle1->aboutToShow();
        QVERIFY(!MyWindow->Tabelledrucken2->isEnabled());
        Ausgabe_Fenster->setColCount(3);
        emit MyWindow->Datei1->aboutToShow();
        QVERIFY(MyWindow->Speichern1->isEnabled());
        emit MyWindow->Tabelle1->aboutToShow();
        QVERIFY(MyWindow->Tabelledrucken2->isEnabled());

        edit("Va1_Edit")->setFocus();
        // Without a selection there is nothing to copy or delete, and with the empty clipboard
        // below nothing to paste.
        edit("Va1_Edit")->deselect();
        services->clipboard.clear();
        MyWindow->Bearbeiten1Click();
        QVERIFY(!MyWindow->Kopieren1->isEnabled());
        QVERIFY(!MyWindow->Lschen1->isEnabled());
        QVERIFY(!MyWindow->Einfgen1->isEnabled());
        // With a selection and clipboard text present, copy, delete and paste must become enabled
        // together.
        edit("Va1_Edit")->selectAll();
        services->clipboard = QStringLiteral("7");
        MyWindow->Bearbeiten1Click();
        QVERIFY(MyWindow->Kopieren1->isEnabled());
        QVERIFY(MyWindow->Lschen1->isEnabled());
        QVERIFY(MyWindow->Einfgen1->isEnabled());
    }

    // Keys are sent to the field, but the menu's shortcuts must win over the line edit's own keys.
    // One text is followed through copying, deleting and pasting.
    void editCommandsThroughTheirShortcuts()
    {
        // Shortcuts are matched for the active window, so the test waits until the window really
        // is active before sending keys.
        MyWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(MyWindow));
        QLineEdit *field = edit("Eingabe_Medium");
        field->setFocus();
        field->setText(QStringLiteral("Wasser"));
        // Selects the first three of six characters, Was. Copying leaves the selection in place,
        // and the delete that follows uses it, leaving ser.
        field->setSelection(0, 3);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(services->clipboard, QStringLiteral("Was"));
        QCOMPARE(field->text(), QStringLiteral("Wasser"));

        QTest::keyClick(field, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("ser"));

        services->clipboard = QStringLiteral("Öl");
        field->setCursorPosition(3);
        // In a plain line edit on common platforms Shift+Delete cuts; here it has to reach the
        // paste command and add Öl at the cursor.
        QTest::keyClick(field, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(field->text(), QStringLiteral("serÖl"));
    }

    // The resulting error message is the proof that F3 started a calculation: 1 0x is not a
    // number, and the diameter is the first field read.
    void calculateWithF3()
    {
        MyWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(MyWindow));
        edit("Va1_Edit")->setText(QStringLiteral("1 0x"));
        QTest::keyClick(MyWindow, Qt::Key_F3);
        QCOMPARE(
            services->messageTexts(),
            QStringList{QStringLiteral("Falsche Eingabe im Eingabefeld\n\"Rohrdurchmesser D in mm:\"!")});
    }

    // Yes is missing here because it leads on to saving; the next test covers it.
    void newProjectQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("Cancel keeps the table") << int(QMessageBox::Cancel) << false;
        QTest::newRow("No starts a new table") << int(QMessageBox::No) << true;
    }

    void newProjectQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        Ausgabe_Fenster->setColCount(3);
        // Gives the column a pressure loss, so that after UpdateSum() the table has a total that a
        // new project must reset.
        Ausgabe_Fenster->setCell(1, 23, QStringLiteral("5,000"));
        Ausgabe_Fenster->UpdateSum();
        // A QPointer turns null when its window is destroyed, so the test can tell a new window
        // from an old one that was merely emptied.
        QPointer<TAusgabe_Fenster> old = Ausgabe_Fenster;
        // An unsaved project with a result column is what makes the question appear.
        Calc().ProjectSaved = false;
        services->messageAnswers.push_back(QMessageBox::StandardButton(answer));

        MyWindow->Neu1Click();
        // The old window may be deleted later through the event queue. The test runs no event loop
        // here, so the pending deletions are carried out explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(services->messages.size(), 1);
        const ShownMessage &m = services->messages[0];
        QCOMPARE(m.title, QStringLiteral("Achtung!"));
        QCOMPARE(m.text, QStringLiteral("Vorhandenes Projekt speichern?"));
        QCOMPARE(m.icon, QMessageBox::Question);
        QCOMPARE(m.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // The default is No, so pressing Enter starts the new project without saving.
        QCOMPARE(m.defaultButton, QMessageBox::No);
        QVERIFY(Ausgabe_Fenster);
        QVERIFY(!Calc().ProjectSaved);
        if (replaced) {
            QVERIFY(old.isNull());
            // The replaced window starts over with the two columns of an empty table, the default
            // title and a sum of zero.
            QCOMPARE(Ausgabe_Fenster->colCount(), 2);
            QCOMPARE(Ausgabe_Fenster->windowTitle(), QStringLiteral("UNBENANNT.PIP"));
            QCOMPARE(Ausgabe_Fenster->Label_Summe->text(), QStringLiteral("0,00 bar"));
            QVERIFY(Ausgabe_Fenster->isVisible());
        } else {
            QCOMPARE(Ausgabe_Fenster, old.data());
            QCOMPARE(Ausgabe_Fenster->colCount(), 3);
            QCOMPARE(Ausgabe_Fenster->cell(1, 23), QStringLiteral("5,000"));
        }
    }

    // The user wants to save but then gives no file name. Nothing was written, so the table must
    // not be thrown away.
    void newProjectKeepsATableThatWasNotSaved()
    {
        Ausgabe_Fenster->setColCount(3);
        Ausgabe_Fenster->setCell(1, 23, QStringLiteral("5,000"));
        QPointer<TAusgabe_Fenster> old = Ausgabe_Fenster;
        services->messageAnswers.push_back(QMessageBox::Yes);
        services->saveNames.push_back(QString()); // the file dialog, should one be asked, is cancelled
        MyWindow->Neu1Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The same window object must still be in place, not a new one holding copied values.
        QCOMPARE(Ausgabe_Fenster, old.data());
        QCOMPARE(Ausgabe_Fenster->cell(1, 23), QStringLiteral("5,000"));
    }

    // Closes the window twice: first with an unsaved column, where the question must come, then
    // with an empty table, where it must not.
    void closeAsksOnlyForAnUnsavedTable()
    {
        // Counts over both closings and is not reset between them, so the second check expects 2.
        QSignalSpy closed(MyWindow, &TMyWindow::closed);
        Ausgabe_Fenster->setColCount(3);
        Calc().ProjectSaved = false;
        services->messageAnswers.push_back(QMessageBox::No);
        MyWindow->Beenden1Click();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(services->messageTexts(), QStringList{QStringLiteral("Vorhandenes Projekt speichern?")});
        // Leaving the program offers no Cancel, unlike the question before a new project.
        QCOMPARE(services->messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(services->messages[0].title, QStringLiteral("Achtung!"));
        QCOMPARE(services->helpQuits, 1);

        // After a new project answered with No the table is empty: no question.
        services->clearRecord();
        // The first closing hid the window; it must be visible again for the second close to
        // count.
        MyWindow->show();
        services->messageAnswers.push_back(QMessageBox::No);
        MyWindow->Neu1Click();
        // Removes the question of the new project, so the check after close() sees messages from
        // the closing alone.
        services->messages.clear();
        MyWindow->close();
        QVERIFY(services->messages.isEmpty());
        QCOMPARE(services->helpQuits, 1);
        QCOMPARE(closed.count(), 2);
    }

    // The two windows end together: with the table closed, the main window must not stay behind
    // alone.
    void closingTheResultsWindowClosesTheMainWindow()
    {
        QSignalSpy closed(MyWindow, &TMyWindow::closed);
        Ausgabe_Fenster->close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!MyWindow->isVisible());
    }

    // F1 opens the help at its index page; the recorded page name stands in for a real help
    // window.
    void helpIndexWithF1()
    {
        MyWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(MyWindow));
        QTest::keyClick(MyWindow, Qt::Key_F1);
        QCOMPARE(services->helpPages, QStringList{QStringLiteral("index")});
    }

    // The system curve is computed from the table's columns, so an empty table gives an error
    // message and no dialog, while a single column is enough to open it.
    void systemCurveNeedsData()
    {
        MyWindow->PipalonfVolulmenstrom1Click();
        QCOMPARE(
            services->messageTexts(),
            QStringList{QStringLiteral("In der Wertetabelle sind keine Daten eingetragen. Deshalb kann die "
                                       "Kennlinie nicht berechnet werden!\nSiehe Hilfe!!")});
        QCOMPARE(services->messages[0].icon, QMessageBox::Critical);
        QVERIFY(services->modalDialogs.isEmpty());

        services->clearRecord();
        Ausgabe_Fenster->setColCount(3);
        services->modalScript.push_back([](QDialog &) { return int(QDialog::Rejected); });
        MyWindow->PipalonfVolulmenstrom1Click();
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("Anlagenkennlinie_Dlg")});
    }

    // Calls each command's click method and checks by object name that it opens its own dialog,
    // which would reveal two commands being swapped.
    void commandsOpenTheirDialogsModally()
    {
        // Pointers to member functions let one loop call all the commands; a new dialog command
        // needs one more row.
        const std::pair<void (TMyWindow::*)(), const char *> commands[] = {
            {&TMyWindow::Btn_Stoffdaten_WasserClick, "Wasser_Dialog"},
            {&TMyWindow::Btn_Stoffdaten_FluessigkeitenClick, "MedienDialog"},
            {&TMyWindow::Btn_Stoffdaten_LuftClick, "LuftDialog"},
            {&TMyWindow::Btn_Stoffdaten_SattdampfClick, "SattdampfDialog"},
            {&TMyWindow::Btn_Stoffdaten_GaseClick, "SonstigeGase_Dialog"},
            {&TMyWindow::SpeedButton6Click, "Ben_Daba_Dlg2"},
            {&TMyWindow::Stoffdatenbankbearbeiten1Click, "Ben_Daba_Dlg"},
            {&TMyWindow::SpeedButton1Click, "BtnBottomDlg"},
            {&TMyWindow::Nennweite1Click, "Nennw_Fl_Dlg"},
            {&TMyWindow::NennweiteGase1Click, "Nennw_Ga_Dlg"},
            {&TMyWindow::Frderhhe1Click, "Foerderhoehe_Dlg"},
            {&TMyWindow::GeschwindigkeitinVolumenstrom1Click, "geschw_v"},
            {&TMyWindow::VolumenstrominGeschwindigkeit1Click, "v_geschw"},
            {&TMyWindow::Einheitenndern1Click, "Einh_Umr"},
            {&TMyWindow::berPipalon1Click, "ueberBox"},
        };
        QStringList expected;
        for (const auto &[command, name] : commands) {
            // One answer is queued per command. Rejecting closes the dialog without taking
            // anything over, so no command influences the next.
            services->modalScript.push_back([](QDialog &) { return int(QDialog::Rejected); });
            (MyWindow->*command)();
            expected << QString::fromLatin1(name);
        }
        // Compared once after the loop, as a whole list, so that a dialog missing, opened twice or
        // out of order is noticed.
        QCOMPARE(services->modalDialogs, expected);
    }

    void aboutBox()
    {
        QCOMPARE(ueberBox->windowTitle(), QStringLiteral("Über Pipalon"));
        QCOMPARE(ueberBox->ProductName->text(), QStringLiteral("Pipalon V. 3.0"));
        QCOMPARE(ueberBox->Version->text(), QStringLiteral("für Windows 95"));
        QVERIFY(!ueberBox->ProgramIcon->pixmap().isNull());
        // The real button is clicked, so the Accepted result checked at the end comes from its
        // connection and not from the script.
        services->modalScript.push_back([](QDialog &box) {
            QTest::mouseClick(control<QPushButton>(&box, "OKButton"), Qt::LeftButton);
            return box.result();
        });
        MyWindow->berPipalon1Click();
        QCOMPARE(ueberBox->result(), int(QDialog::Accepted));
    }

    // The test shows and hides just the edit fields; the labels must follow by themselves,
    // otherwise a caption would remain without its field.
    void hiddenFieldsTakeTheirLabelsAlong()
    {
        // The third label is empty by default, so it gets a text first, as it would for an element
        // that uses it.
        MyWindow->Va3_Static->setText(QStringLiteral("Rohrlänge L in Meter:"));
        MyWindow->Va3_Edit->setText(QStringLiteral("1,0"));
        MyWindow->Va3_Edit->setVisible(true);
        QVERIFY(MyWindow->Va3_Static->isVisible());
        MyWindow->Va2_Edit->setVisible(false);
        QVERIFY(!MyWindow->Va2_Static->isVisible());
    }

    // After "Kopieren in Eingabefelder" the user is in the results window: F3 calculates there too.
    void f3CalculatesFromTheResultsWindow()
    {
        // The main window must not be the active one here, or its own menu shortcut would handle
        // F3 and the test would prove nothing.
        Ausgabe_Fenster->activateWindow();
        QApplication::setActiveWindow(Ausgabe_Fenster);
        QVERIFY(QTest::qWaitForWindowActive(Ausgabe_Fenster));
        // Taken before the key press, because the first check is about one column being added.
        const int columns = Ausgabe_Fenster->colCount();
        // The straight pipe flows turbulent: the roughness is confirmed as it stands.
        for (int i = 0; i < 2; ++i) {
            // Runs twice and queues two answers: one for the calculation in the first results
            // window, one for that in its successor.
            services->modalScript.push_back([](QDialog &dialog) {
                control<QPushButton>(&dialog, "OKBtn")->click();
                return dialog.result();
            });
        }
        QTest::keyClick(Ausgabe_Fenster->StringGrid1, Qt::Key_F3);
        QCOMPARE(Ausgabe_Fenster->colCount(), columns + 1);
        // The new results window after a new project keeps the command.
        services->messageAnswers.push_back(QMessageBox::No);
        // Replaces the results window, after which the global pointer refers to a new object. It
        // has to receive the F3 command as well, since a shortcut tied to the old window goes with
        // it.
        MyWindow->Neu1Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Ausgabe_Fenster->activateWindow();
        QApplication::setActiveWindow(Ausgabe_Fenster);
        QVERIFY(QTest::qWaitForWindowActive(Ausgabe_Fenster));
        QTest::keyClick(Ausgabe_Fenster->StringGrid1, Qt::Key_F3);
        // The new table started with two columns, so exactly one calculation gives three.
        QCOMPARE(Ausgabe_Fenster->colCount(), 3);
    }

    // A screen reader names each field by its label and each picture button by its hint.
    void fieldsAndButtonsHaveAccessibleNames()
    {
        // Choosing gas brings up the gas window, whose three fields are among those checked.
        MyWindow->Radio_Gas->setChecked(true);
        // Type 5 of group 5 is an element with a branch flow, so the field of the extra window
        // belongs to the inputs as well.
        Calc().ElementGroup = 5;
        Calc().ElementType = 5;
        MyWindow->ShowElementInputs();
        // Pairs each field with the label whose current text must be its accessible name.
        // Comparing with label->text() also covers captions that change with the element.
        const QList<std::pair<QLineEdit *, QLabel *>> fields = {
            {MyWindow->Eingabe_Medium, MyWindow->Medium_Titel},
            {MyWindow->Eingabe_Volumenstrom, MyWindow->Volumenstrom_Titel},
            {MyWindow->Eingabe_Dichte, MyWindow->Dichte_Titel},
            {MyWindow->Eingabe_Viskositaet, MyWindow->Visko_Titel},
            {MyWindow->Va1_Edit, MyWindow->Va1_Static},
            {MyWindow->Va5_Edit, MyWindow->Va5_Titel},
            {Gasdaten->Edit_Eingangsdruck, Gasdaten->Label1},
            {Gasdaten->Edit_Eingangstemperatur, Gasdaten->Label2},
            {Gasdaten->Edit_Ausgangstemperatur, Gasdaten->Label3},
            {ZusatzVolumenstromfenster->Edit_abzwVolumenstrom, ZusatzVolumenstromfenster->Label1},
        };
        for (const auto &[field, label] : fields) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name), label->text());
        }
        QList<QToolButton *> buttons = MyWindow->findChildren<QToolButton *>();
        buttons += Ausgabe_Fenster->findChildren<QToolButton *>();
        int named = 0;
        for (QToolButton *button : buttons) {
            // Buttons without a hint are passed over, for instance ones that Qt itself puts into a
            // widget, as there is no text to compare them with.
            if (button->toolTip().isEmpty())
                continue;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name), button->toolTip());
            ++named;
        }
        // The sum is 62. This lower bound keeps the loop from passing when hints are missing,
        // since a button without one is skipped and not reported.
        QVERIFY(named >= 8 + 44 + 10);
    }
};

// Supplies main() with the application object that the windows need before they can be created,
// then runs the private slots as tests.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
