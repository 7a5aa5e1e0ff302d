// Whole calculations through the real windows: the calculate command, the roughness dialog, the
// engine's messages and the result column it writes into the results table.
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Gasdaten.h"
#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "app/ZusatzElementfenster.h"
#include "app/ZusatzVolumenstromfenster.h"
#include "engine/CalcState.h"
#include "engine/NumberText.h"
#include "engine/PressureLoss.h"
#include "media/Rau_dlg.h"
#include "results/Ausgabe.h"
#include "widgets/FormKit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include "results/FrozenCaptionGrid.h"
#include <QToolButton>

namespace {

// Holds the texts as a user types them into the main window, decimal comma included, so the
// window's own number reading is tested too. The flow is in m³/h, the density in kg/m³ and the
// viscosity in 10^-6 Pa·s: water has 1002.
struct Medium
{
    QString name, flow, density, viscosity;
};

const Medium kWater{QStringLiteral("Wasser"), QStringLiteral("10"), QStringLiteral("998,2"),
                    QStringLiteral("1002")};

// Types a roughness and confirms, or cancels, the roughness dialog.
std::function<int(QDialog &)> roughness(const QString &text)
{
    // The text is captured by value because the function runs later, when the dialog opens inside
    // calculate(), after the caller's string may be gone. The result is read after the click, so a
    // text the dialog refuses shows up as a result other than Accepted.
    return [text](QDialog &dialog) {
        control<QLineEdit>(&dialog, "Edit1")->setText(text);
        QTest::mouseClick(control<QPushButton>(&dialog, "OKBtn"), Qt::LeftButton);
        return dialog.result();
    };
}

// Leaves through the cancel button, which ends the calculation without a column. The close box
// leads elsewhere, as roughnessClosedByTheCloseBoxShowsTheOneUsed shows, so the two ways out must
// not be merged.
int cancelRoughness(QDialog &dialog)
{
    QTest::mouseClick(control<QPushButton>(&dialog, "CancelBtn"), Qt::LeftButton);
    return dialog.result();
}

// Both row bounds are inclusive: column(1, 0, 24) gives 25 texts, with the text of row firstRow at
// index 0. A comparison with a list of blanks must use lastRow - firstRow + 1 as its length.
QStringList column(int col, int firstRow, int lastRow)
{
    QStringList texts;
    for (int row = firstRow; row <= lastRow; ++row)
        texts << Ausgabe_Fenster->cell(col, row);
    return texts;
}

} // namespace

// Each slot sets a medium and an element, queues the dialog steps it needs, clicks the command and
// reads the table. The column counts rest on the starting state of two columns, the captions and
// one empty column, so one result makes three. Group, type and results live in the shared state
// behind Calc().
class TestCalculation : public WindowTest
{
    Q_OBJECT

    void setMedium(const Medium &m)
    {
        MyWindow->Eingabe_Medium->setText(m.name);
        MyWindow->Eingabe_Volumenstrom->setText(m.flow);
        MyWindow->Eingabe_Dichte->setText(m.density);
        MyWindow->Eingabe_Viskositaet->setText(m.viscosity);
    }

    // Chooses an element the way the chooser does and types its values (empty: keep the default).
    void setElement(int group, int type, const QStringList &values = {},
                    const QString &count = QStringLiteral("1"))
    {
        // Group and type must be set before ShowElementInputs, which prepares the input fields for
        // them. The values come after that call, so that they replace the defaults it leaves in
        // the fields.
        Calc().ElementGroup = group;
        Calc().ElementType = type;
        MyWindow->ShowElementInputs();
        QLineEdit *const edits[] = {MyWindow->Va1_Edit, MyWindow->Va2_Edit, MyWindow->Va3_Edit,
                                    MyWindow->Va4_Edit};
        // The array has four fields, so values may hold at most four texts. A shorter list fills
        // the first fields and leaves the defaults in the rest.
        for (int k = 0; k < values.size(); ++k)
            edits[k]->setText(values[k]);
        // The count is typed on each call, so a count of 3 from an earlier element does not carry
        // over into the next one.
        MyWindow->Va5_Edit->setText(count);
    }

    // The click returns once the calculation and its dialogs are over. A step for the roughness
    // dialog must therefore be in modalScript before this call, as it is for a turbulent flow
    // through a straight pipe.
    void calculate() { QTest::mouseClick(MyWindow->Berechnungsschalter, Qt::LeftButton); }

private slots:
    void waterThroughACircularPipe()
    {
        // 10 m³/h through 50 mm is 1,41 m/s, and 1,4147 · 0,05 · 998,2 / 0,001002 gives Re of
        // about 70500, well into turbulent flow, so the roughness is asked for. The loss factor is
        // 0,0257 · 100 m / 0,05 m = 51,4, and multiplied by the dynamic pressure of about 999 Pa
        // it gives the 513 mbar expected below.
        setMedium(kWater);
        setElement(1, 1, {QStringLiteral("50"), QStringLiteral("100")});
        services->modalScript.push_back(roughness(QStringLiteral("0,1")));
        calculate();

        TAusgabe_Fenster *w = Ausgabe_Fenster;
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("RauDialog")});
        QCOMPARE(services->messageTexts(), QStringList());
        QCOMPARE(w->colCount(), 3);
        // The position in this list is the table row. Rows 5 and 6 are the user's own, rows 10 to
        // 12 hold a single blank instead of an empty text, and rows 15, 16, 21 and 22 stay empty
        // for a straight pipe.
        const QStringList expected = {
            "1", "Wasser/flü.", "10", "998,2", "1002", "", "", "kreisförmig/1", "Rohrdurchmesser D in mm: 50",
            "Rohrlänge L in Meter: 100", " ", " ", " ",
            // Rows 13 to 24; the Reynolds number is written trimmed, without a sign blank.
            "1,41", "7,05E+0004", "", "", "turbulent", "0,1", "0,0257", "51,4", "", "", "513,384", "0,513"};
        QCOMPARE(column(1, 0, 24), expected);
        // The new empty column is numbered and scrolled into view.
        QCOMPARE(w->cell(2, 0), QStringLiteral("2"));
        // QStringList(24) is a list of 24 null strings, and a null QString compares equal to an
        // empty one. Row 0 is left out because it carries the column number.
        QCOMPARE(column(2, 1, 24), QStringList(24));
        // Three columns fit into the window, so bringing the new one into view must not move the
        // table. The case where it has to scroll is tested next.
        QCOMPARE(w->StringGrid1->horizontalScrollBar()->value(), 0);
        QCOMPARE(w->Label_Summe->text(), QStringLiteral("513,384 mbar oder 0,513 bar"));
        // The column is at least as wide as designed and as its longest text.
        FrozenCaptionGrid *grid = w->StringGrid1;
        QVERIFY(grid->columnWidth(1) >= 150);
        QVERIFY(grid->columnWidth(1) > grid->fontMetrics().horizontalAdvance(expected[8]));
        QCOMPARE(grid->columnWidth(2), 150);
        QVERIFY(!Calc().ProjectSaved);
        for (QToolButton *button : {w->SpeedButton6, w->SpeedButton8, w->SpeedButton9, w->SpeedButton10})
            QVERIFY(button->isEnabled());
    }

    void scrolledToTheNewColumnAfterMany()
    {
        setMedium(kWater);
        // A valve with its default values needs no roughness, so the command can run eight times
        // without queued dialog steps. Eight results, the captions and the new empty column make
        // the ten columns.
        setElement(7, 1);
        for (int i = 0; i < 8; ++i)
            calculate();
        QCOMPARE(services->messageTexts(), QStringList());
        QCOMPARE(Ausgabe_Fenster->colCount(), 10);
        QCOMPARE(Ausgabe_Fenster->cell(8, 0), QStringLiteral("8"));
        QCOMPARE(Ausgabe_Fenster->cell(9, 0), QStringLiteral("9"));
        FrozenCaptionGrid *grid = Ausgabe_Fenster->StringGrid1;
        QScrollBar *across = grid->horizontalScrollBar();
        QVERIFY(across->maximum() > 0);
        // Scrolled to the end, which is the start of a column: the new empty column and the last
        // result are seen whole, right of the captions, and no column hides under the captions.
        QCOMPARE(across->value(), across->maximum());
        const int captions = grid->columnWidth(0);
        // Adds up whole column widths from column 1 until the scroll position is reached or
        // passed. With columns of 150 pixels a position of 600 is met exactly after four of them,
        // while 620 would end at 750 and fail the comparison. Equality means that no column is cut
        // at the caption edge.
        int start = 0;
        for (int col = 1; start < across->value(); ++col)
            start += grid->columnWidth(col);
        QCOMPARE(start, across->value());
        // Row 5 is an arbitrary choice, as just the horizontal edges of the two cells are
        // compared. The left edge is checked for the last result and the right edge for the empty
        // column, which together prove that both are seen whole.
        const QRect last = grid->visualRect(grid->model()->index(5, 8));
        const QRect empty = grid->visualRect(grid->model()->index(5, 9));
        QVERIFY(last.left() >= captions);
        QVERIFY(empty.right() < grid->viewport()->width());
    }

    void transitionRangeLaminar()
    {
        // Re = 2250,1 in a circular pipe of 100 mm.
        setMedium(
            {QStringLiteral("Öl"), QStringLiteral("0,6362"), QStringLiteral("1000"), QStringLiteral("1000")});
        setElement(1, 1, {QStringLiteral("100"), QStringLiteral("10")});
        calculate();

        // 0,6362 m³/h through 100 mm is 0,0225 m/s, and with these round values Re is 100000 times
        // that. It lies below 2320 and so counts as laminar, but near enough to the limit for the
        // warning.
        QVERIFY(Calc().Reynolds > 2250 && Calc().Reynolds < 2251);
        QCOMPARE(services->modalDialogs, QStringList()); // laminar: no roughness asked
        QCOMPARE(services->messages.size(), 1);
        QCOMPARE(services->messages[0].icon, QMessageBox::Information);
        // The message is spelled out here, while other slots compare with TransitionMessage().
        // This slot pins the wording itself, so a change of the text shows up here.
        QCOMPARE(services->messages[0].text,
                 QStringLiteral("Die Strömung liegt im Übergangsbereich zwischen laminarer und turbulenter "
                                "Strömung. Das Rechenergebnis kann deshalb stark fehlerbehaftet sein!"));
        QCOMPARE(Ausgabe_Fenster->colCount(), 3);
        // A laminar result leaves the roughness row empty and takes the friction factor as 64 /
        // Re, here 0,0284. The expected text is built from the unrounded Reynolds number, not from
        // the 2250 shown in the table.
        QCOMPARE(Ausgabe_Fenster->cell(1, 14), QStringLiteral("2250"));
        QCOMPARE(Ausgabe_Fenster->cell(1, 17), QStringLiteral("laminar"));
        QCOMPARE(Ausgabe_Fenster->cell(1, 18), QString());
        QCOMPARE(Ausgabe_Fenster->cell(1, 19), FormatDecimal(64 / Calc().Reynolds, 4));
    }

    void transitionRangeUpperEndIsTurbulent()
    {
        // A square duct of 100 mm at 1 m/s: Re = 100 · 2320 · 1 · 1000 / 100000 = 2320 exactly.
        setMedium({QStringLiteral("Schlamm"), QStringLiteral("36"), QStringLiteral("2320"),
                   QStringLiteral("100000")});
        setElement(1, 2, {QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("1,0")});
        services->modalScript.push_back(roughness(QStringLiteral("0,05")));
        calculate();

        // The exact comparison matters: the case lies on the limit itself and shows that 2320
        // already counts as turbulent, yet still draws the transition warning. A value a little
        // below would take the laminar branch and open no dialog.
        QCOMPARE(Calc().Reynolds, 2320.0);
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("RauDialog")});
        QCOMPARE(services->messageTexts(), QStringList{TransitionMessage()});
        QCOMPARE(Ausgabe_Fenster->cell(1, 17), QStringLiteral("turbulent"));
        QCOMPARE(Ausgabe_Fenster->cell(1, 18), QStringLiteral("0,05"));
    }

    void laminarValveAddsNoColumn()
    {
        // Re ≈ 1500 in a valve of 100 mm.
        setMedium(
            {QStringLiteral("Öl"), QStringLiteral("0,4241"), QStringLiteral("1000"), QStringLiteral("1000")});
        setElement(7, 1);
        calculate();

        QVERIFY(Calc().Reynolds > 1499 && Calc().Reynolds < 1501);
        QCOMPARE(services->messages.size(), 1);
        QCOMPARE(services->messages[0].icon, QMessageBox::Critical);
        QCOMPARE(services->messages[0].text, LaminarMessage());
        QCOMPARE(Ausgabe_Fenster->colCount(), 2);
        QCOMPARE(Ausgabe_Fenster->cell(1, 23), QString());
        // With no result in the table the sum keeps its short form, without the mbar part that
        // appears beside a real total.
        QCOMPARE(Ausgabe_Fenster->Label_Summe->text(), QStringLiteral("0,00 bar"));
        // A refused result must not mark the project as changed. A successful calculation does, as
        // waterThroughACircularPipe checks.
        QVERIFY(Calc().ProjectSaved);
        // The engine ran: the buttons are enabled all the same.
        QVERIFY(Ausgabe_Fenster->SpeedButton10->isEnabled());
    }

    // A roughness typed in µm instead of mm: the friction iteration finds no root, and the factor
    // where it stopped (5928484,88, a loss of 3,79E+0006 bar) used to be written as a result.
    void roughnessTooLargeForTheDiameterAddsNoColumn()
    {
        // 1 m³/h through 25 mm gives Re of about 14000, so the flow is turbulent and the dialog is
        // asked for. A roughness of 100 mm is then four times the pipe's diameter.
        setMedium(
            {QStringLiteral("Wasser"), QStringLiteral("1"), QStringLiteral("998,2"), QStringLiteral("1002")});
        setElement(1, 1, {QStringLiteral("25"), QStringLiteral("10")});
        services->modalScript.push_back(roughness(QStringLiteral("100")));
        calculate();
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("RauDialog")});
        // The message is built from the roughness and the diameter, so both numbers typed in this
        // slot must be passed on.
        QCOMPARE(services->messageTexts(), QStringList{FrictionNotConvergedMessage(100, 25, true)});
        QCOMPARE(services->messages[0].icon, QMessageBox::Critical);
        QCOMPARE(Ausgabe_Fenster->colCount(), 2);
        QVERIFY(Calc().ProjectSaved);

        // The roughness in mm goes through.
        services->messages.clear();
        // Each calculation asks again, so a second step has to be queued. The same inputs then
        // give a column, which shows that the refused attempt left nothing behind that blocks the
        // next one.
        services->modalScript.push_back(roughness(QStringLiteral("0,1")));
        calculate();
        QCOMPARE(services->messageTexts(), QStringList());
        QCOMPARE(Ausgabe_Fenster->colCount(), 3);
    }

    // No "INF" or "NAN" reaches the table, the sum or the clipboard.
    void resultBeyondTheRangeOfNumbersAddsNoColumn_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("flow");
        // Squaring 1e300 gives 1e600, while a double ends at about 1,8e308. One row reaches such a
        // size through the flow, the other through the diameters, so both kinds of input are
        // covered.
        QTest::newRow("flow 1e300 through a valve") << 7 << 2 << QStringList{} << QStringLiteral("1e300");
        QTest::newRow("annulus D 1e300, Di 1e298")
            << 1 << 3 << QStringList{"1e300", "1e298", "10"} << QStringLiteral("10");
    }

    void resultBeyondTheRangeOfNumbersAddsNoColumn()
    {
        QFETCH(int, group);
        QFETCH(int, type);
        QFETCH(QStringList, values);
        QFETCH(QString, flow);
        setMedium(kWater);
        setElement(7, 1);
        calculate(); // one column of 513,384 mbar beside which the sum must stay right
        QCOMPARE(Ausgabe_Fenster->colCount(), 3);
        // The sum is read from the label instead of being spelled out, so the comparison below
        // holds whatever the first column lost. The messages are cleared next, so that the later
        // check sees those of the second calculation alone.
        const QString sum = Ausgabe_Fenster->Label_Summe->text();
        services->messages.clear();

        MyWindow->Eingabe_Volumenstrom->setText(flow);
        setElement(group, type, values);
        calculate();
        QCOMPARE(services->modalDialogs, QStringList()); // no roughness asked for
        QCOMPARE(services->messageTexts(), QStringList{NotFiniteResultMessage()});
        QCOMPARE(Ausgabe_Fenster->colCount(), 3);
        QCOMPARE(Ausgabe_Fenster->Label_Summe->text(), sum);
        // The check goes on to the copied text, as a value that is not finite could get there even
        // if the table's column count were right.
        Ausgabe_Fenster->SpeedButton9Click();
        QVERIFY(!services->clipboard.contains(QLatin1String("INF")));
        QVERIFY(!services->clipboard.contains(QLatin1String("NAN")));
    }

    void cancelledRoughnessAddsNoColumn()
    {
        setMedium(kWater);
        setElement(1, 1, {QStringLiteral("50"), QStringLiteral("100")});
        // An empty message list belongs to the expectation: leaving by the cancel button is the
        // user's decision and is not reported as an error.
        services->modalScript.push_back(cancelRoughness);
        calculate();
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("RauDialog")});
        QCOMPARE(services->messageTexts(), QStringList());
        QCOMPARE(Ausgabe_Fenster->colCount(), 2);
        QVERIFY(Calc().ProjectSaved);
    }

    // Left through the close box, the dialog keeps the roughness last taken, and so does the
    // column: not the text typed and never taken.
    void roughnessClosedByTheCloseBoxShowsTheOneUsed()
    {
        setMedium(kWater);
        setElement(1, 1, {QStringLiteral("50"), QStringLiteral("100")});
        services->modalScript.push_back(roughness(QStringLiteral("0,1")));
        calculate();
        // The first calculation took 0,1. Here 0,5 is typed and the dialog closed without the OK
        // button, so the typed text and the roughness in use differ, and the checks below can tell
        // which of them reached the table.
        services->modalScript.push_back([](QDialog &dialog) {
            control<QLineEdit>(&dialog, "Edit1")->setText(QStringLiteral("0,5"));
            dialog.close();
            return dialog.result();
        });
        calculate();
        QCOMPARE(services->messageTexts(), QStringList());
        QCOMPARE(Ausgabe_Fenster->colCount(), 4);
        QCOMPARE(Calc().Rauhigkeit, 0.1);
        // Flow, element and roughness are the same in both runs, so the result rows must agree in
        // full, not just in the roughness row.
        QCOMPARE(column(2, 13, 24), column(1, 13, 24));
        QCOMPARE(Ausgabe_Fenster->cell(2, 18), QStringLiteral("0,1"));
        // The dialog object outlives its closing and keeps the typed text. That text may therefore
        // differ from Calc().Rauhigkeit, and the column must be written from the latter.
        QCOMPARE(RauDialog->Edit1->text(), QStringLiteral("0,5"));
    }

    void refusedRoughnessKeepsTheDialogOpen()
    {
        setMedium(kWater);
        setElement(1, 1, {QStringLiteral("50"), QStringLiteral("100")});
        // One queued step does both attempts on the same opened dialog. The text with a unit must
        // be refused and leave the result short of Accepted. If it were accepted, the step would
        // return Rejected without trying 0,2, and the checks on the message and on row 18 would
        // fail.
        services->modalScript.push_back([](QDialog &dialog) {
            roughness(QStringLiteral("0,1mm"))(dialog);
            const bool stillOpen = dialog.result() != QDialog::Accepted;
            return stillOpen ? roughness(QStringLiteral("0,2"))(dialog) : int(QDialog::Rejected);
        });
        calculate();
        QCOMPARE(services->messageTexts(),
                 QStringList{QStringLiteral("Falsche Eingabe im Eingabefeld\n\"Rauhigkeitswert in mm:\"!")});
        QCOMPARE(Ausgabe_Fenster->colCount(), 3);
        QCOMPARE(Ausgabe_Fenster->cell(1, 18), QStringLiteral("0,2"));
    }

    void countMultipliesOnlyTheLoss()
    {
        setMedium(kWater);
        // A branch piece, so that the branch rows are seen not to be multiplied either.
        setElement(5, 5);
        ZusatzVolumenstromfenster->Edit_abzwVolumenstrom->setText(QStringLiteral("4"));
        calculate();
        // The branch flow of 4 is not typed again: the second run relies on the field keeping it,
        // and equal rows 13 to 22 confirm that it does.
        setElement(5, 5, {}, QStringLiteral("3"));
        calculate();
        QCOMPARE(services->messageTexts(), QStringList());
        QCOMPARE(Ausgabe_Fenster->colCount(), 4);

        QCOMPARE(Ausgabe_Fenster->cell(1, 7), QStringLiteral("Abzweigstück Stromtrennung/1"));
        QCOMPARE(Ausgabe_Fenster->cell(2, 7), QStringLiteral("Abzweigstück Stromtrennung/3"));
        QCOMPARE(Ausgabe_Fenster->cell(1, 12), QStringLiteral("Winkel w:  45 Grad"));
        QVERIFY(!Ausgabe_Fenster->cell(1, 21).isEmpty());
        QVERIFY(!Ausgabe_Fenster->cell(1, 22).isEmpty());
        QCOMPARE(column(2, 13, 22), column(1, 13, 22));
        for (int row : {23, 24}) {
            const double once = TextToReal(Ausgabe_Fenster->cell(1, row));
            const double thrice = TextToReal(Ausgabe_Fenster->cell(2, row));
            // The cells are rounded to three decimals. The single loss may be off by 0,0005, which
            // tripling makes 0,0015, and the tripled cell adds its own 0,0005, together 0,002. A
            // loss of 1,0004 is shown as 1,000 and three times it as 3,001, a difference of 0,001.
            QVERIFY2(qAbs(thrice - 3 * once) <= 0.002, qPrintable(Ausgabe_Fenster->cell(2, row)));
        }
    }

    void heightDifferenceOfTwelveBar()
    {
        setMedium(
            {QStringLiteral("Wasser"), QStringLiteral("1"), QStringLiteral("1000"), QStringLiteral("1000")});
        // 122,32 m of water: 11,9996 bar.
        setElement(10, 1, {QStringLiteral("122,32")});
        calculate();
        QCOMPARE(services->messageTexts(), QStringList());
        QCOMPARE(Ausgabe_Fenster->cell(1, 7), QStringLiteral("Höhenunterschied/1"));
        QCOMPARE(Ausgabe_Fenster->cell(1, 8), QStringLiteral("Höhendifferenz H in Meter: 122,32"));
        // Nothing flows through a height difference, so velocity, Reynolds number, friction and
        // loss factor stay empty although a volume flow was typed.
        QCOMPARE(column(1, 13, 22), QStringList(10));
        // The loss keeps the sign blank in front of its exponent form, unlike the Reynolds number
        // in row 14. The sum label below carries the same blank at its start.
        QCOMPARE(Ausgabe_Fenster->cell(1, 23), QStringLiteral(" 1,20E+0004"));
        QCOMPARE(Ausgabe_Fenster->cell(1, 24), QStringLiteral("12,000"));
        QCOMPARE(Ausgabe_Fenster->Label_Summe->text(), QStringLiteral(" 1,20E+0004 mbar oder 12,000 bar"));
    }

    void straightPipeAfterCrossSectionChange()
    {
        setMedium(kWater);
        // A change of cross-section fills rows 15 and 16. The two checks on them make sure there
        // is something that could leak into the next column, as the calculations share one state.
        setElement(3, 1);
        calculate();
        QVERIFY(!Ausgabe_Fenster->cell(1, 15).isEmpty());
        QVERIFY(!Ausgabe_Fenster->cell(1, 16).isEmpty());

        setElement(1, 1, {QStringLiteral("50"), QStringLiteral("100")});
        services->modalScript.push_back(roughness(QStringLiteral("0,1")));
        calculate();
        QCOMPARE(Ausgabe_Fenster->colCount(), 4);
        QCOMPARE(Ausgabe_Fenster->cell(2, 15), QString());
        QCOMPARE(Ausgabe_Fenster->cell(2, 16), QString());
        // Neither do the branch rows of an earlier branch piece nor a roughness reach a fitting.
        setElement(7, 1);
        calculate();
        QCOMPARE(Ausgabe_Fenster->cell(3, 18), QString());
        QCOMPARE(Ausgabe_Fenster->cell(3, 19), QString());
    }

    void rectangularBendReadsItsOwnSurfaceOption()
    {
        setMedium(kWater);
        setElement(4, 4);
        QVERIFY(ZusatzElementfenster->isVisible());
        // The two option groups are set to opposite choices. A calculation that read the main
        // window's group would give 0 and a smooth surface, and the checks on the choice and on
        // row 12 would fail.
        ZusatzElementfenster->RadioGroup1->setItemIndex(1);
        MyWindow->RadioGroup1->setItemIndex(0);
        calculate();
        QCOMPARE(Calc().OptionChoice, 1);
        QCOMPARE(Ausgabe_Fenster->cell(1, 12), QStringLiteral("Die Rohroberfläche ist: rauh"));

        ZusatzElementfenster->RadioGroup1->setItemIndex(0);
        calculate();
        QCOMPARE(Calc().OptionChoice, 0);
        QCOMPARE(Ausgabe_Fenster->cell(2, 12), QStringLiteral("Die Rohroberfläche ist: glatt"));
        QCOMPARE(services->messageTexts(), QStringList());
        // A rough bend loses more than a smooth one.
        QVERIFY(TextToReal(Ausgabe_Fenster->cell(1, 20)) > TextToReal(Ausgabe_Fenster->cell(2, 20)));
    }

    void optionOfTheMainWindowAndGasState()
    {
        setMedium(
            {QStringLiteral("Luft"), QStringLiteral("100"), QStringLiteral("1,2"), QStringLiteral("18")});
        MyWindow->Radio_Gas->setChecked(true);
        setElement(2, 1);
        MyWindow->RadioGroup1->setItemIndex(1);
        calculate();
        QCOMPARE(services->messageTexts(), QStringList());
        // The state of the medium is added to its name, here gasf. after choosing gas, where the
        // liquid of the first slot gets flü.
        QCOMPARE(Ausgabe_Fenster->cell(1, 1), QStringLiteral("Luft/gasf."));
        QCOMPARE(Ausgabe_Fenster->cell(1, 12), QStringLiteral("Der Rohreinlauf ist:  gebrochen"));
        QCOMPARE(Ausgabe_Fenster->cell(1, 9), QStringLiteral(" "));
    }

    void gasLossTooLargeAddsNoColumn()
    {
        // 1000 m³/h of air through a valve of 50 mm at 20 mbar inlet pressure.
        setMedium(
            {QStringLiteral("Luft"), QStringLiteral("1000"), QStringLiteral("1,2"), QStringLiteral("18")});
        // Choosing gas brings up the window for the gas data, so this comes before the inlet
        // pressure is typed there.
        MyWindow->Radio_Gas->setChecked(true);
        QVERIFY(Gasdaten->isVisible());
        Gasdaten->Edit_Eingangsdruck->setText(QStringLiteral("20"));
        // Through 50 mm the air would reach about 141 m/s, with a dynamic pressure of 0,6 ·
        // 141,5², about 120 mbar. That alone is six times the 20 mbar available at the inlet.
        setElement(7, 1, {QStringLiteral("50")});
        calculate();
        QCOMPARE(services->messages.size(), 1);
        QCOMPARE(services->messages[0].icon, QMessageBox::Critical);
        QCOMPARE(services->messages[0].text, GasTooLargeMessage());
        QCOMPARE(Ausgabe_Fenster->colCount(), 2);
        QVERIFY(Calc().ProjectSaved);
    }

    void pipeTagTypedBeforehandStays()
    {
        setMedium(kWater);
        setElement(7, 1);
        // Column 1 is the empty column that the next calculation fills. The texts go in beforehand
        // to show which rows it writes: the valve has no use for rows 15 and 21, yet it must clear
        // them.
        Ausgabe_Fenster->setCell(1, 5, QStringLiteral("Notiz"));
        Ausgabe_Fenster->setCell(1, 6, QStringLiteral("Strang A"));
        Ausgabe_Fenster->setCell(1, 15, QStringLiteral("alt"));
        Ausgabe_Fenster->setCell(1, 21, QStringLiteral("alt"));
        calculate();
        // The two rows no calculation writes keep the user's texts; result rows the element does
        // not fill are emptied.
        QCOMPARE(Ausgabe_Fenster->cell(1, 5), QStringLiteral("Notiz"));
        QCOMPARE(Ausgabe_Fenster->cell(1, 6), QStringLiteral("Strang A"));
        QCOMPARE(Ausgabe_Fenster->cell(1, 15), QString());
        QCOMPARE(Ausgabe_Fenster->cell(1, 21), QString());
    }

    void inputErrorStopsBeforeTheEngine()
    {
        setMedium(kWater);
        // The text ends in the letter O, not in a zero, so it is no number.
        setElement(1, 1, {QStringLiteral("5O")});
        calculate();
        QCOMPARE(services->modalDialogs, QStringList());
        QCOMPARE(Ausgabe_Fenster->colCount(), 2);
        // The button stays disabled because the engine never ran. In laminarValveAddsNoColumn the
        // engine ran and refused, and there the buttons are enabled without a new column.
        QVERIFY(!Ausgabe_Fenster->SpeedButton6->isEnabled());
    }
};

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// after it. Qt Test runs the private slots in the order of their declaration, and a slot ending in
// _data supplies the rows for the slot of the same name.
QTEST_MAIN(TestCalculation)
#include "tst_calculation.moc"
