// The side calculators opened from the main window's menu, driven through the scripted services:
// nominal widths, velocity and volume flow, pump head and unit conversion.
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "calculators/Dnfl_dlg.h"
#include "calculators/Dnga_dlg.h"
#include "calculators/Ehu.h"
#include "calculators/Foehoehe.h"
#include "calculators/Ge_v.h"
#include "calculators/V_ge.h"
#include "engine/CalcState.h"
#include "engine/NumberText.h"
#include "results/Ausgabe.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

// Sends a real mouse click instead of calling a handler, so the button's own connection is tested
// as well.
void click(QWidget *parent, const char *name)
{
    QTest::mouseClick(control<QPushButton>(parent, name), Qt::LeftButton);
}

// Returns the whole text of the field. The result fields of several calculators carry their
// caption within it, such as "Volumenstrom in m³/h: 42,41", so expected values must include the
// caption.
QString text(QWidget *parent, const char *name)
{
    return control<QLineEdit>(parent, name)->text();
}

void setText(QWidget *parent, const char *name, const QString &value)
{
    control<QLineEdit>(parent, name)->setText(value);
}

// Splitting an empty string would give a list with one empty entry, so an empty memo is turned
// into an empty list first. Blank lines between the blocks of a filled memo are kept and count as
// lines.
QStringList memoLines(QDialog &dialog)
{
    const QString all = control<QPlainTextEdit>(&dialog, "Memo_Ausgabe")->toPlainText();
    return all.isEmpty() ? QStringList() : all.split(QLatin1Char('\n'));
}

bool hasFocus(QWidget *parent, const char *name)
{
    // The window's own focus child: offscreen windows are never active.
    return parent->window()->focusWidget() == control<QWidget>(parent, name);
}

// The placeholder takes the caption of the field at fault, so a test checks which field was
// reported and not just that there was a message. The second text has no placeholder and belongs
// to the nominal width dialogs.
const QString kInputError = QStringLiteral("Falsche Eingabe im Eingabefeld\n\"%1\"!");
const QString kFlowError = QStringLiteral("Falsche oder keine Eingabe im Eingabefeld!\nBitte berichtigen!");

} // namespace

// Each slot fills the main window, opens a calculator with open() and works on it inside the step.
// What the step reads goes into local variables that are compared after the dialog has ended, as
// the test macros return from the function they stand in.
class TestCalculators : public WindowTest
{
    Q_OBJECT

    // Opens a calculator through its menu command and runs the step inside it.
    void open(QAction *action, const std::function<int(QDialog &)> &step)
    {
        // The step must be queued first, because trigger() runs the dialog to its end before it
        // returns. An empty script afterwards proves that the command did open a dialog and that
        // the step was used up.
        services->modalScript.push_back(step);
        action->trigger();
        QVERIFY(services->modalScript.empty());
    }

private slots:
    void liquidWidthsShownAtOnceForTheMainWindowsFlow()
    {
        MyWindow->Eingabe_Volumenstrom->setText(QStringLiteral("10"));
        QStringList lines;
        // The references captured here stay valid, as the step runs within this call.
        open(MyWindow->Nennweite1, [&](QDialog &d) {
            lines = memoLines(d);
            // QVERIFY contains a plain return, which does not compile in a function that returns
            // int. The inner lambda returns nothing and so can hold it. A failure there leaves the
            // inner lambda alone, and the step goes on.
            [&] { QVERIFY(hasFocus(&d, "Edit_Volumenstrom")); }();
            return QDialog::Rejected;
        });
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("Nennw_Fl_Dlg")});
        // The widths offered are the neighbours of the optimum: 43 mm lies between DN 40 and DN
        // 50, and 63 mm between DN 50 and DN 65. The velocities follow from the width itself, not
        // from the optimum: 10 m³/h through 40 mm is 2,21 m/s.
        QCOMPARE(
            lines,
            (QStringList{QStringLiteral("Wirtschaftliche Rohrnennweite für eine Fördermenge"),
                         QStringLiteral("von 10 m³/h:"), QString(),
                         QStringLiteral("Niedrige Viskosität (ca.10^-6 m²/s)"),
                         QStringLiteral("Optimaler Rohrdurchmesser ca.: 43 mm"),
                         QStringLiteral("Möglicher Rohrdurchmesser: DN 40 ==> Geschwindigkeit 2,21 m/s"),
                         QStringLiteral("Möglicher Rohrdurchmesser: DN 50 ==> Geschwindigkeit 1,41 m/s"),
                         QString(), QStringLiteral("Hohe Viskosität (100*10^-6 m²/s)"),
                         QStringLiteral("Optimaler Rohrdurchmesser ca.: 63 mm"),
                         QStringLiteral("Möglicher Rohrdurchmesser: DN 50 ==> Geschwindigkeit 1,41 m/s"),
                         QStringLiteral("Möglicher Rohrdurchmesser: DN 65 ==> Geschwindigkeit 0,84 m/s")}));
        // This dialog reads the flow of the main window but writes nothing back to it.
        QCOMPARE(MyWindow->Eingabe_Volumenstrom->text(), QStringLiteral("10"));
    }

    void liquidWidthsWaitForANumber_data()
    {
        QTest::addColumn<QString>("flow");
        QTest::newRow("empty") << QString();
        QTest::newRow("no number") << QStringLiteral("zehn");
    }

    void liquidWidthsWaitForANumber()
    {
        QFETCH(QString, flow);
        MyWindow->Eingabe_Volumenstrom->setText(flow);
        // Starts with a text no dialog writes, so an empty memo that was read can be told from a
        // step that never ran.
        QStringList lines = {QStringLiteral("not read")};
        open(MyWindow->Nennweite1, [&](QDialog &d) {
            lines = memoLines(d);
            return QDialog::Rejected;
        });
        QCOMPARE(lines, QStringList());
        // A text that is no number is passed over in silence at opening. The same kind of text
        // draws an error once the calculate button is clicked, as liquidWidthsCommand shows with
        // 12x.
        QCOMPARE(services->messageTexts(), QStringList());
    }

    void liquidWidthsCommand()
    {
        // Each row: typed flow, field afterwards, first lines of the memo, message shown.
        struct Case
        {
            // The head holds just the first lines that matter for a case, and its length decides
            // how many are compared. An empty head compares nothing, and the check for an empty
            // memo then carries the case.
            QString typed, field;
            QStringList head;
            QString message;
        };
        // An empty field and a zero are both replaced by 1,0 and calculated. A negative flow is
        // kept as typed and calculated too. A text that is no number stays in the field, leaves
        // the memo empty and is reported.
        const Case cases[] = {
            {QString(),
             QStringLiteral("1,0"),
             {QStringLiteral("Wirtschaftliche Rohrnennweite für eine Fördermenge"),
              QStringLiteral("von 1,0 m³/h:"), QString(),
              QStringLiteral("Niedrige Viskosität (ca.10^-6 m²/s)"),
              QStringLiteral("Optimaler Rohrdurchmesser ca.: 17 mm")},
             QString()},
            {QStringLiteral("0"), QStringLiteral("1,0"), {}, QString()},
            {QStringLiteral("-12,5"),
             QStringLiteral("-12,5"),
             {QStringLiteral("Wirtschaftliche Rohrnennweite für eine Fördermenge"),
              QStringLiteral("von -12,5 m³/h:")},
             QString()},
            {QStringLiteral("12x"), QStringLiteral("12x"), {}, kFlowError},
        };
        for (const Case &c : cases) {
            // Clears what the previous case recorded, so that messages[0] and the message list
            // below belong to this case.
            services->clearRecord();
            QStringList lines;
            QString field;
            open(MyWindow->Nennweite1, [&](QDialog &d) {
                setText(&d, "Edit_Volumenstrom", c.typed);
                click(&d, "Btn_Berechnung");
                lines = memoLines(d);
                field = text(&d, "Edit_Volumenstrom");
                return QDialog::Rejected;
            });
            QCOMPARE(field, c.field);
            QCOMPARE(lines.mid(0, c.head.size()), c.head);
            // Both sides must agree: there is a memo exactly when there is no message. For the
            // typed 0, whose head is empty, this is the check that something was calculated.
            QCOMPARE(lines.isEmpty(), !c.message.isEmpty());
            QCOMPARE(services->messageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
            if (!c.message.isEmpty()) {
                QCOMPARE(services->messages[0].icon, QMessageBox::Critical);
                QCOMPARE(services->messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            }
        }
    }

    void liquidWidthsOutOfRange()
    {
        QStringList lines;
        open(MyWindow->Nennweite1, [&](QDialog &d) {
            // A flow of 0,05 m³/h is too small for both viscosities. Each block then shrinks to
            // its heading and one line without any DN proposals: three lines at the top, two for
            // each block and the blank line between them make eight.
            setText(&d, "Edit_Volumenstrom", QStringLiteral("0,05"));
            click(&d, "Btn_Berechnung");
            lines = memoLines(d);
            return QDialog::Rejected;
        });
        QCOMPARE(lines.count(QStringLiteral("Optimaler Rohrdurchmesser < 10 mm!!")), 2);
        QCOMPARE(lines.size(), 8);
    }

    void gasWidths()
    {
        // At 0,71 m³/h the low pressure optimum comes out as 10 mm, at the lower end of the range,
        // so a single width is proposed. The high pressure optimum already falls below it, so one
        // memo shows both outcomes.
        MyWindow->Eingabe_Volumenstrom->setText(QStringLiteral("0,71"));
        QStringList atOpening, forLarge;
        QString caption;
        open(MyWindow->NennweiteGase1, [&](QDialog &d) {
            caption = d.windowTitle();
            atOpening = memoLines(d);
            setText(&d, "Edit_Volumenstrom", QStringLiteral("200000"));
            click(&d, "Btn_Berechnung");
            forLarge = memoLines(d);
            return QDialog::Rejected;
        });
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("Nennw_Ga_Dlg")});
        QCOMPARE(caption, QStringLiteral("Wirtscha.Rohrnennweite von Gasen"));
        // The first heading line ends in a blank here, while the liquid dialog writes it without
        // one. The comparison is exact, so the two texts are not interchangeable.
        QCOMPARE(atOpening,
                 (QStringList{QStringLiteral("Wirtschaftliche Rohrnennweite für eine Fördermenge "),
                              QStringLiteral("von 0,71 m³/h:"), QString(),
                              QStringLiteral("Niedriger Druck (ca. 1 bar)"),
                              QStringLiteral("Optimaler Rohrdurchmesser ca.: 10 mm"),
                              QStringLiteral("Möglicher Rohrdurchmesser: DN 10 ==> Geschwindigkeit 2,51 m/s"),
                              QString(), QStringLiteral("Hoher Druck (viel größer als 1 bar)"),
                              QStringLiteral("Optimaler Rohrdurchmesser < 10 mm!!")}));
        // Skips the heading, which was compared above, and starts with the flow. 200000 m³/h
        // exceeds the largest width at both pressures, so the upper limit is seen twice.
        QCOMPARE(forLarge.mid(1),
                 (QStringList{QStringLiteral("von 200000 m³/h:"), QString(),
                              QStringLiteral("Niedriger Druck (ca. 1 bar)"),
                              QStringLiteral("Optimaler Rohrdurchmesser > 1000 mm!!"), QString(),
                              QStringLiteral("Hoher Druck (viel größer als 1 bar)"),
                              QStringLiteral("Optimaler Rohrdurchmesser > 1000 mm!!")}));
    }
    void velocityFromFlow()
    {
        // Flow and pipe diameter are taken over from the main window, where the diameter is the
        // first element value. With both usable, the dialog shows its result at opening without a
        // click: 10 m³/h through 50 mm is 1,41 m/s.
        MyWindow->Eingabe_Volumenstrom->setText(QStringLiteral("10"));
        MyWindow->Va1_Edit->setText(QStringLiteral("50"));
        QString atOpening, withZero, afterBadDiameter;
        bool focusAtOpening = false, focusOnDiameter = false;
        open(MyWindow->VolumenstrominGeschwindigkeit1, [&](QDialog &d) {
            atOpening = text(&d, "Edit_Geschwindigkeit");
            focusAtOpening = hasFocus(&d, "Edit_Volumenstrom");
            // A zero diameter empties the result without a message. It is a number, so it does not
            // count as a wrong input, and the one message expected below comes from the text abc.
            setText(&d, "Edit_Rohrdurchmesser", QStringLiteral("0"));
            click(&d, "OKBtn");
            withZero = text(&d, "Edit_Geschwindigkeit");
            // Calculates a good value again before the bad text. The zero has emptied the result,
            // so without this step it could not be seen that a wrong input leaves the last result
            // standing.
            setText(&d, "Edit_Rohrdurchmesser", QStringLiteral("50"));
            click(&d, "OKBtn");
            setText(&d, "Edit_Rohrdurchmesser", QStringLiteral("abc"));
            click(&d, "OKBtn");
            afterBadDiameter = text(&d, "Edit_Geschwindigkeit");
            focusOnDiameter = hasFocus(&d, "Edit_Rohrdurchmesser");
            return QDialog::Rejected;
        });
        QCOMPARE(atOpening, QStringLiteral("Strömungsgeschwindigkeit in m/s: 1,41"));
        QVERIFY(focusAtOpening);
        QCOMPARE(withZero, QString());
        QCOMPARE(afterBadDiameter, QStringLiteral("Strömungsgeschwindigkeit in m/s: 1,41"));
        QVERIFY(focusOnDiameter);
        QCOMPARE(services->messageTexts(),
                 QStringList{kInputError.arg(QStringLiteral("Rohrdurchmesser in mm:"))});
        QCOMPARE(MyWindow->Eingabe_Volumenstrom->text(), QStringLiteral("10"));
    }

    void velocityFromFlowReportsTheMainWindowsTextAtOnce_data()
    {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("label");
        // Each row spoils one of the two fields and keeps the other usable, so the caption in the
        // message shows which one was reported. The diameter 5o ends in a letter.
        QTest::newRow("flow") << QStringLiteral("x1") << QStringLiteral("50")
                              << QStringLiteral("Volumenstrom in m³/h:");
        QTest::newRow("diameter") << QStringLiteral("10") << QStringLiteral("5o")
                                  << QStringLiteral("Rohrdurchmesser in mm:");
    }

    void velocityFromFlowReportsTheMainWindowsTextAtOnce()
    {
        QFETCH(QString, flow);
        QFETCH(QString, diameter);
        QFETCH(QString, label);
        MyWindow->Eingabe_Volumenstrom->setText(flow);
        MyWindow->Va1_Edit->setText(diameter);
        // The start text must be replaced by an empty one, which shows that the field was read and
        // held no result.
        QString result = QStringLiteral("not read");
        open(MyWindow->VolumenstrominGeschwindigkeit1, [&](QDialog &d) {
            result = text(&d, "Edit_Geschwindigkeit");
            return QDialog::Rejected;
        });
        // Unlike the nominal widths, this calculator already reports a wrong text at opening, and
        // does so once.
        QCOMPARE(services->messageTexts(), QStringList{kInputError.arg(label)});
        QCOMPARE(services->messages[0].title, QStringLiteral("Fehler"));
        QCOMPARE(result, QString());
    }

    void flowFromVelocityTakenIntoTheMainWindow()
    {
        // There is a diameter but no velocity yet, so the dialog opens with both the velocity and
        // the result empty and without a message.
        MyWindow->Va1_Edit->setText(QStringLiteral("100"));
        MyWindow->Eingabe_Volumenstrom->setText(QStringLiteral("7"));
        QString velocityAtOpening = QStringLiteral("not read"), resultAtOpening = QStringLiteral("not read"),
                result;
        open(MyWindow->GeschwindigkeitinVolumenstrom1, [&](QDialog &d) {
            velocityAtOpening = text(&d, "Edit_Geschwindigkeit");
            resultAtOpening = text(&d, "Edit_Volumenstrom");
            setText(&d, "Edit_Geschwindigkeit", QStringLiteral("1,5"));
            click(&d, "OKBtn");
            result = text(&d, "Edit_Volumenstrom");
            // Edited since: the last computed flow is what is taken.
            setText(&d, "Edit_Geschwindigkeit", QStringLiteral("3"));
            click(&d, "UebernahmeBtn");
            return d.result();
        });
        QCOMPARE(velocityAtOpening, QString());
        QCOMPARE(resultAtOpening, QString());
        QCOMPARE(result, QStringLiteral("Volumenstrom in m³/h: 42,41"));
        QCOMPARE(MyWindow->Eingabe_Volumenstrom->text(), QStringLiteral("42,41"));
        // The dialog object is still there after closing, so its result can be read. Taking the
        // value over counts as accepting the dialog.
        QCOMPARE(geschw_v->result(), int(QDialog::Accepted));
        // The shared state gets the unrounded flow, while the main window shows two decimals. The
        // tolerance is tight enough to tell them apart: 42,41 would be off by 0,0015.
        QVERIFY(qAbs(Calc().Volumenstrom - 42.4115) < 1e-4);
        QCOMPARE(services->messageTexts(), QStringList());
    }

    void flowFromVelocityOffersTheLastCalculation()
    {
        // A velocity left by an earlier calculation is put into the state by hand. The dialog then
        // has velocity and diameter at opening and shows its result at once: 0,85 m/s through 80
        // mm is 15,38 m³/h.
        Calc().Geschwindigkeit = 0.85;
        MyWindow->Va1_Edit->setText(QStringLiteral("80"));
        // The starting text of the main window is remembered rather than assumed, so the last
        // check holds for any default.
        const QString panelFlow = MyWindow->Eingabe_Volumenstrom->text();
        QString velocity, result, afterBad;
        bool focusOnVelocity = false;
        open(MyWindow->GeschwindigkeitinVolumenstrom1, [&](QDialog &d) {
            velocity = text(&d, "Edit_Geschwindigkeit");
            result = text(&d, "Edit_Volumenstrom");
            focusOnVelocity = hasFocus(&d, "Edit_Geschwindigkeit");
            setText(&d, "Edit_Rohrdurchmesser", QStringLiteral("abc"));
            click(&d, "OKBtn");
            afterBad = text(&d, "Edit_Volumenstrom");
            return QDialog::Rejected;
        });
        QCOMPARE(velocity, QStringLiteral("0,85"));
        QCOMPARE(result, QStringLiteral("Volumenstrom in m³/h: 15,38"));
        QVERIFY(focusOnVelocity);
        // A wrong diameter is reported but leaves the earlier result in place, as in
        // velocityFromFlow.
        QCOMPARE(afterBad, result);
        QCOMPARE(services->messageTexts(),
                 QStringList{kInputError.arg(QStringLiteral("Rohrdurchmesser in mm:"))});
        // Cancelled: the panel keeps its flow.
        QCOMPARE(MyWindow->Eingabe_Volumenstrom->text(), panelFlow);
    }

    void pumpHead_data()
    {
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("result");
        // The head is p / (ρ · g): 100000 Pa / (998,2 · 9,81) gives 10,2 m.
        QTest::newRow("1 bar water") << QStringLiteral("1") << QStringLiteral("998,2")
                                     << QStringLiteral("Förderhöhe in Meter: 10,2");
        // The number is padded to four characters, so 5,1 gets a second blank after the colon.
        // Trimming the result would break this row.
        QTest::newRow("below 10 m") << QStringLiteral("0,5") << QStringLiteral("1000")
                                    << QStringLiteral("Förderhöhe in Meter:  5,1");
        // The four characters are a minimum and not a limit: 1019,4 must appear uncut.
        QTest::newRow("in full") << QStringLiteral("100") << QStringLiteral("1000")
                                 << QStringLiteral("Förderhöhe in Meter: 1019,4");
        // A decimal point is read like the comma, and the result equals that of the row with 0,5.
        QTest::newRow("point") << QStringLiteral("0.5") << QStringLiteral("1000")
                               << QStringLiteral("Förderhöhe in Meter:  5,1");
    }

    void pumpHead()
    {
        QFETCH(QString, pressure);
        QFETCH(QString, density);
        QFETCH(QString, result);
        QString head;
        bool focus = false;
        open(MyWindow->Frderhhe1, [&](QDialog &d) {
            setText(&d, "Edit_Druck", pressure);
            setText(&d, "Edit_Dichte", density);
            click(&d, "OKBtn");
            head = text(&d, "Edit_Foerderhoehe");
            // The focus goes back to the pressure after a successful calculation, ready for the
            // next value.
            focus = hasFocus(&d, "Edit_Druck");
            return QDialog::Rejected;
        });
        QCOMPARE(head, result);
        QVERIFY(focus);
        QCOMPARE(services->messageTexts(), QStringList());
    }

    void pumpHeadKeepsItsResultWithoutADensity()
    {
        QStringList heads;
        open(MyWindow->Frderhhe1, [&](QDialog &d) {
            setText(&d, "Edit_Druck", QStringLiteral("1"));
            setText(&d, "Edit_Dichte", QStringLiteral("998,2"));
            click(&d, "OKBtn");
            // Neither density can give a head. Both are passed over without a message and the
            // earlier result stays, unlike the zero diameter in velocityFromFlow, which empties
            // its result.
            for (const QString &density : {QStringLiteral("0"), QStringLiteral("-5")}) {
                setText(&d, "Edit_Dichte", density);
                click(&d, "OKBtn");
                heads << text(&d, "Edit_Foerderhoehe");
            }
            // The density is still -5 at this point, yet the pressure is what gets reported. A
            // wrong text in the pressure field must therefore be noticed even though the density
            // is unusable as well.
            setText(&d, "Edit_Druck", QStringLiteral("eins"));
            click(&d, "OKBtn");
            heads << text(&d, "Edit_Foerderhoehe");
            return QDialog::Rejected;
        });
        const QString kept = QStringLiteral("Förderhöhe in Meter: 10,2");
        QCOMPARE(heads, (QStringList{kept, kept, kept}));
        QCOMPARE(services->messageTexts(),
                 QStringList{kInputError.arg(QStringLiteral("Druckverlust in bar:"))});
    }

    void pumpHeadOffersTheTablesTotal()
    {
        // Writes a loss straight into the table in place of a whole calculation and has the sum
        // formed from it. The dialog must then offer this total in bar: 1000 mbar become 1,000.
        Ausgabe_Fenster->setCell(1, TAusgabe_Fenster::RowDpMbar, QStringLiteral("1000"));
        Ausgabe_Fenster->UpdateSum();
        MyWindow->Eingabe_Dichte->setText(QStringLiteral("998,2"));
        QString pressure, density, head;
        open(MyWindow->Frderhhe1, [&](QDialog &d) {
            pressure = text(&d, "Edit_Druck");
            density = text(&d, "Edit_Dichte");
            head = text(&d, "Edit_Foerderhoehe");
            return QDialog::Rejected;
        });
        QCOMPARE(pressure, QStringLiteral("1,000"));
        QCOMPARE(density, QStringLiteral("998,2"));
        QCOMPARE(head, QStringLiteral("Förderhöhe in Meter: 10,2"));

        // Without a usable density nothing is computed at opening, and nothing is said.
        for (const QString &bad : {QString(), QStringLiteral("dicht")}) {
            // The table's total is still there, so the density alone decides that nothing is
            // calculated. An empty text and a text that is no number are treated alike.
            MyWindow->Eingabe_Dichte->setText(bad);
            head = QStringLiteral("not read");
            open(MyWindow->Frderhhe1, [&](QDialog &d) {
                head = text(&d, "Edit_Foerderhoehe");
                return QDialog::Rejected;
            });
            QCOMPARE(head, QString());
        }
        QCOMPARE(services->messageTexts(), QStringList());
    }

    // Results beyond the range of numbers: a message, an empty result line, never "INF" or "NAN".
    void resultsBeyondTheRangeOfNumbersAreRefused_data()
    {
        // The calculator name selects the menu command in the test. A page of -1 stands for a
        // dialog without tabs, and button and result name the controls to click and to read.
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("fields"); // name, text, name, text, ...
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        // The inputs are valid numbers, and it is their combination that leaves the range. 1E-300
        // squared falls below the smallest double and becomes 0, so the velocity is infinite.
        QTest::newRow("velocity, tiny diameter")
            << "velocity" << -1 << QStringList{"Edit_Volumenstrom", "1E300", "Edit_Rohrdurchmesser", "1E-300"}
            << "OKBtn"
            << "Edit_Geschwindigkeit";
        QTest::newRow("flow, huge velocity")
            << "flow" << -1 << QStringList{"Edit_Geschwindigkeit", "1E300", "Edit_Rohrdurchmesser", "1E300"}
            << "OKBtn"
            << "Edit_Volumenstrom";
        QTest::newRow("pump head, tiny density")
            << "head" << -1 << QStringList{"Edit_Druck", "1E300", "Edit_Dichte", "1E-300"} << "OKBtn"
            << "Edit_Foerderhoehe";
        // As a volume flow -1E308 l/min is -6E306 m³/h, which a double could still hold, but the
        // message is expected here too. The row also covers the negative side.
        QTest::newRow("litres a minute") << "units" << int(TEinh_Umr::VolumeFlowPage)
                                         << QStringList{"Edit_Anf_Vo", "-1E308"} << "Bere2_Btn"
                                         << "Edit_Ende_Vo";
        QTest::newRow("mass flow, tiny density")
            << "units" << int(TEinh_Umr::MassFlowPage)
            << QStringList{"Edit_anf_Ma", "1E300", "Edit_Dichte", "1E-300"} << "Bere2_Btn"
            << "Edit_Ende_Ma";
    }

    void resultsBeyondTheRangeOfNumbersAreRefused()
    {
        QFETCH(QString, calculator);
        QFETCH(int, page);
        QFETCH(QStringList, fields);
        QFETCH(QString, button);
        QFETCH(QString, result);
        const QHash<QString, QAction *> actions{{"velocity", MyWindow->VolumenstrominGeschwindigkeit1},
                                                {"flow", MyWindow->GeschwindigkeitinVolumenstrom1},
                                                {"head", MyWindow->Frderhhe1},
                                                {"units", MyWindow->Einheitenndern1}};
        QString shown;
        // value() gives a null action for an unknown name, so a new row needs its calculator in
        // the table above.
        open(actions.value(calculator), [&](QDialog &d) {
            // The cast holds just for the units dialog, whose rows are the ones that give a page.
            // The page has to be chosen before the fields are filled and the button is clicked.
            if (page >= 0)
                static_cast<TEinh_Umr &>(d).TabbedNotebook1->setCurrentIndex(page);
            // Takes name and text in pairs. The byte array from toLatin1() lives until the end of
            // the statement, long enough for the call that uses its pointer.
            for (qsizetype i = 0; i + 1 < fields.size(); i += 2)
                setText(&d, fields.at(i).toLatin1().constData(), fields.at(i + 1));
            // Opening a dialog may already calculate, and may report, with what the main window
            // offers. Clearing here leaves the messages caused by the click.
            services->messages.clear();
            click(&d, button.toLatin1().constData());
            shown = text(&d, result.toLatin1().constData());
            return QDialog::Rejected;
        });
        QCOMPARE(services->messageTexts(),
                 QStringList{QStringLiteral(
                     "Mit den angegebenen Daten ergibt sich kein darstellbares Rechenergebnis, "
                     "da der Zahlenbereich überschritten wird!\nBitte prüfen Sie die Eingaben!")});
        QVERIFY2(!shown.contains(QLatin1String("INF")) && !shown.contains(QLatin1String("NAN")),
                 qPrintable(shown));
        // The caption may stay in the field, so the test asks for the absence of digits instead of
        // an empty text. The raised 3 in m³/h is not matched by [0-9].
        QVERIFY2(!shown.contains(QRegularExpression(QStringLiteral("[0-9]"))), qPrintable(shown));
    }

    void unitConversionVolumeFlow()
    {
        QString lMin, afterSwitch, unit, lSec;
        open(MyWindow->Einheitenndern1, [&](QDialog &d) {
            auto *dialog = static_cast<TEinh_Umr *>(&d);
            [&] {
                QCOMPARE(dialog->TabbedNotebook1->tabText(0), QStringLiteral("Volumenstrom"));
                QCOMPARE(dialog->TabbedNotebook1->tabText(2), QStringLiteral("Viskosität"));
            }();
            [&] { QVERIFY(hasFocus(&d, "Edit_Anf_Vo")); }();
            // The same input is calculated in both units: 100 l/min · 60 / 1000 is 6 m³/h, and 100
            // l/s · 3,6 is 360 m³/h.
            setText(&d, "Edit_Anf_Vo", QStringLiteral("100"));
            click(&d, "Bere2_Btn");
            lMin = text(&d, "Edit_Ende_Vo");
            // Changing the unit must empty the result, since the old number belongs to the old
            // unit. The unit label changes at once, while a new result takes another click on the
            // button.
            QTest::mouseClick(control<QRadioButton>(dialog->RadioGroup1, "Item1"), Qt::LeftButton);
            afterSwitch = text(&d, "Edit_Ende_Vo");
            unit = control<QLabel>(&d, "Label1")->text();
            click(&d, "Bere2_Btn");
            lSec = text(&d, "Edit_Ende_Vo");
            click(&d, "UebernahmeBtn");
            return d.result();
        });
        QCOMPARE(lMin, QStringLiteral("6,0000"));
        QCOMPARE(afterSwitch, QString());
        QCOMPARE(unit, QStringLiteral("l/s"));
        QCOMPARE(lSec, QStringLiteral("360,0000"));
        // The text is taken over as shown, with all four decimals.
        QCOMPARE(MyWindow->Eingabe_Volumenstrom->text(), QStringLiteral("360,0000"));
    }

    void unitConversionMassFlow_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("result");
        // The mass flow is brought to kg/h and divided by the density: 1 kg/s · 3600 / 1000 and 60
        // kg/min · 60 / 1000 both give 3,6 m³/h. The first column is the position in the unit
        // group, in the order kg/s, kg/min, kg/h.
        QTest::newRow("kg/h") << 2 << QStringLiteral("998,2") << QStringLiteral("998,2")
                              << QStringLiteral("1,0000");
        QTest::newRow("kg/s") << 0 << QStringLiteral("1") << QStringLiteral("1000")
                              << QStringLiteral("3,6000");
        QTest::newRow("kg/min") << 1 << QStringLiteral("60") << QStringLiteral("1000")
                                << QStringLiteral("3,6000");
        // An empty value counts as zero and is calculated without a message, in contrast to a text
        // such as abc.
        QTest::newRow("empty") << 0 << QString() << QStringLiteral("1000") << QStringLiteral("0,0000");
    }

    void unitConversionMassFlow()
    {
        QFETCH(int, item);
        QFETCH(QString, value);
        QFETCH(QString, density);
        QFETCH(QString, result);
        // Differs from the densities in the rows, so the later checks can tell the density that
        // was offered from the one that was typed.
        MyWindow->Eingabe_Dichte->setText(QStringLiteral("850"));
        QString offered, computed;
        open(MyWindow->Einheitenndern1, [&](QDialog &d) {
            auto *dialog = static_cast<TEinh_Umr *>(&d);
            dialog->TabbedNotebook1->setCurrentIndex(TEinh_Umr::MassFlowPage);
            offered = text(&d, "Edit_Dichte");
            // The unit is chosen before calculating, because a change of unit discards a result
            // already shown on the volume flow page.
            dialog->RadioGroup2->setItemIndex(item);
            setText(&d, "Edit_anf_Ma", value);
            setText(&d, "Edit_Dichte", density);
            click(&d, "Bere2_Btn");
            computed = text(&d, "Edit_Ende_Ma");
            click(&d, "UebernahmeBtn");
            return d.result();
        });
        QCOMPARE(offered, QStringLiteral("850"));
        QCOMPARE(computed, result);
        QCOMPARE(MyWindow->Eingabe_Volumenstrom->text(), result);
        // Taking over a mass flow writes the density back along with the flow, since the flow is
        // right for that density alone.
        QCOMPARE(MyWindow->Eingabe_Dichte->text(), density);
        QCOMPARE(services->messageTexts(), QStringList());
    }

    void unitConversionMassFlowFailures()
    {
        // Both start with a marker text, so the empty results expected below must come from
        // reading the field.
        QString afterBadValue = QStringLiteral("not read"), afterZero = QStringLiteral("not read");
        bool focusOnValue = false, focusOnDensity = false;
        open(MyWindow->Einheitenndern1, [&](QDialog &d) {
            auto *dialog = static_cast<TEinh_Umr *>(&d);
            dialog->TabbedNotebook1->setCurrentIndex(TEinh_Umr::MassFlowPage);
            // The density is good here, so the message can concern the value alone. It names the
            // unit in use, kg/s, as the field's caption.
            setText(&d, "Edit_anf_Ma", QStringLiteral("abc"));
            setText(&d, "Edit_Dichte", QStringLiteral("1000"));
            click(&d, "Bere2_Btn");
            afterBadValue = text(&d, "Edit_Ende_Ma");
            focusOnValue = hasFocus(&d, "Edit_anf_Ma");
            // Corrects the value first, so that the zero density is the one fault left. It has a
            // message of its own, and the focus moves to the density instead of the value.
            setText(&d, "Edit_anf_Ma", QStringLiteral("1"));
            setText(&d, "Edit_Dichte", QStringLiteral("0"));
            click(&d, "Bere2_Btn");
            afterZero = text(&d, "Edit_Ende_Ma");
            focusOnDensity = hasFocus(&d, "Edit_Dichte");
            return QDialog::Rejected;
        });
        QCOMPARE(afterBadValue, QString());
        QVERIFY(focusOnValue);
        QCOMPARE(afterZero, QString());
        QVERIFY(focusOnDensity);
        QCOMPARE(services->messageTexts(), (QStringList{kInputError.arg(QStringLiteral("kg/s")),
                                                        QStringLiteral("Die Dichte darf nicht 0 sein!")}));
    }

    void unitConversionViscosity()
    {
        MyWindow->Eingabe_Dichte->setText(QStringLiteral("998,2"));
        // Starts at 1, a value that neither conversion produces, so a take-over that did nothing
        // would be noticed.
        MyWindow->Eingabe_Viskositaet->setText(QStringLiteral("1"));
        QString dynamic, kinematic, afterTyping;
        bool hiddenAtFirst = false, shownForKinematic = false;
        // Dynamic: the density stays hidden and untouched.
        open(MyWindow->Einheitenndern1, [&](QDialog &d) {
            auto *dialog = static_cast<TEinh_Umr *>(&d);
            dialog->TabbedNotebook1->setCurrentIndex(TEinh_Umr::ViscosityPage);
            hiddenAtFirst = !dialog->Edit_Dichte_Vi->isVisible() && !dialog->Label8->isVisible();
            setText(&d, "Edit_Anf_Vi", QStringLiteral("1,002"));
            // Puts a wrong density into the hidden field on purpose. A dynamic viscosity is
            // converted by the factor 1000 without a density, and taking it over must leave the
            // main window's 998,2 alone.
            dialog->Edit_Dichte_Vi->setText(QStringLiteral("1"));
            click(&d, "Bere2_Btn");
            dynamic = text(&d, "Edit_Ende_Vi");
            click(&d, "UebernahmeBtn");
            return d.result();
        });
        QCOMPARE(dynamic, QStringLiteral("1002,0000"));
        QVERIFY(hiddenAtFirst);
        QCOMPARE(MyWindow->Eingabe_Viskositaet->text(), QStringLiteral("1002,0000"));
        QCOMPARE(MyWindow->Eingabe_Dichte->text(), QStringLiteral("998,2"));

        // Kinematic: the page opened last is shown again, with the main window's density.
        MyWindow->Eingabe_Dichte->setText(QStringLiteral("998,2"));
        open(MyWindow->Einheitenndern1, [&](QDialog &d) {
            auto *dialog = static_cast<TEinh_Umr *>(&d);
            // The page is not chosen in this step, so it must come from the previous opening. The
            // focus check that follows shows that the input field of that page is ready for
            // typing.
            [&] { QCOMPARE(dialog->TabbedNotebook1->currentIndex(), int(TEinh_Umr::ViscosityPage)); }();
            [&] { QVERIFY(hasFocus(&d, "Edit_Anf_Vi")); }();
            // Choosing the kinematic viscosity makes the density field and its label visible,
            // because the conversion now depends on it.
            QTest::mouseClick(control<QRadioButton>(dialog->RadioGroup3, "Item1"), Qt::LeftButton);
            shownForKinematic = dialog->Edit_Dichte_Vi->isVisible() && dialog->Label8->isVisible()
                                && dialog->Label9->text() == QStringLiteral("kin. 10^-6 m²/s");
            setText(&d, "Edit_Anf_Vi", QStringLiteral("1,004"));
            click(&d, "Bere2_Btn");
            kinematic = text(&d, "Edit_Ende_Vi");
            click(&d, "UebernahmeBtn");
            return d.result();
        });
        QVERIFY(shownForKinematic);
        // Kinematic viscosity times density: 1,004 · 998,2 = 1002,1928. No density is typed in
        // this step, so the number also proves that the dialog took 998,2 from the main window and
        // not the 1 typed into the hidden field before.
        QCOMPARE(kinematic, QStringLiteral("1002,1928"));
        QCOMPARE(MyWindow->Eingabe_Viskositaet->text(), QStringLiteral("1002,1928"));
        QCOMPARE(MyWindow->Eingabe_Dichte->text(), QStringLiteral("998,2"));

        // Typing after "Berechnen" clears the result, and taking it then writes an empty text.
        MyWindow->Eingabe_Dichte->setText(QStringLiteral("1000"));
        open(MyWindow->Einheitenndern1, [&](QDialog &d) {
            setText(&d, "Edit_Anf_Vi", QStringLiteral("2"));
            click(&d, "Bere2_Btn");
            // Types a real key instead of using setText, which does not emit textEdited. The test
            // thus follows what a user does after the calculation.
            QTest::keyClicks(control<QLineEdit>(&d, "Edit_Anf_Vi"), QStringLiteral("5"));
            afterTyping = text(&d, "Edit_Ende_Vi");
            click(&d, "UebernahmeBtn");
            return d.result();
        });
        QCOMPARE(afterTyping, QString());
        // The old viscosity is overwritten by the empty text, while the density stays. Nothing is
        // reported, as the message check at the end covers all three openings.
        QCOMPARE(MyWindow->Eingabe_Viskositaet->text(), QString());
        QCOMPARE(MyWindow->Eingabe_Dichte->text(), QStringLiteral("1000"));
        QCOMPARE(services->messageTexts(), QStringList());
    }

    void unitConversionReadsTwentyCharacters()
    {
        QString result;
        open(MyWindow->Einheitenndern1, [&](QDialog &d) {
            // Chosen explicitly, because the dialog opens on the page used last.
            static_cast<TEinh_Umr *>(&d)->TabbedNotebook1->setCurrentIndex(TEinh_Umr::VolumeFlowPage);
            // The 21st character on is not read.
            setText(&d, "Edit_Anf_Vo", QStringLiteral("00000000000000000100xyz"));
            click(&d, "Bere2_Btn");
            result = text(&d, "Edit_Ende_Vo");
            return QDialog::Rejected;
        });
        QCOMPARE(result, QStringLiteral("6,0000"));
        QCOMPARE(services->messageTexts(), QStringList());
    }
};

// As this class is also declared in a .cpp file, its moc output is included below. The two test
// classes each have their own main function and therefore build as separate programs.
QTEST_MAIN(TestCalculators)
#include "tst_calculators.moc"
