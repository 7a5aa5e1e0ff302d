// The pump characteristic through the windows: entered in its dialog from the curve window, drawn
// with the operating point, copied, exported as CSV and PDF, and kept beside the project file.
#include "CurveTestKit.h"
#include "FileProbes.h"
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "curves/Alkl.h"
#include "curves/AxisScale.h"
#include "curves/CurvePainter.h"
#include "curves/Kurveu.h"
#include "curves/Pkl_dlg.h"
#include "curves/PumpCurve.h"
#include "engine/CalcState.h"
#include "engine/NumberText.h"
#include "results/Ausgabe.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>

namespace {

// Types the rows into the pump dialog and presses OK; returns what the dialog ended with.
std::function<int(QDialog &)> pumpRows(const QList<std::pair<QString, QString>> &rows)
{
    // The rows are captured by value because the function usually runs later, from the modal
    // script queue, when the caller's list may be gone.
    return [=](QDialog &dialog) {
        // The cast is unchecked, so the script must be queued where the pump dialog is the next
        // one to open; any other dialog here would be undefined behaviour.
        auto *d = static_cast<TPumpenkennlinie_Dlg *>(&dialog);
        // The dialog opens filled with the project's points, so it is emptied first; otherwise old
        // values would remain below a shorter list of rows.
        d->LoeschenBtnClick();
        // The arrays count from 0 but the object names from 1: the second row is Edit_H[1] and is
        // called "Edit_H2". The dialog takes at most 10 points, so more rows must not be passed.
        for (int i = 0; i < rows.size(); ++i) {
            d->Edit_Q[i]->setText(rows[i].first);
            d->Edit_H[i]->setText(rows[i].second);
        }
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        return dialog.result();
    };
}

using Rows = QList<std::pair<QString, QString>>;
// All three points lie exactly on H = 40 - 0,001 Q²: 40 - 10 = 30 at 100 m³/h and 40 - 40 = 0 at
// 200 m³/h. That lets handFlow() use the formula instead of a fit; change one and the other must
// follow.
const Rows kPump = {{"0", "40"}, {"100", "30"}, {"200", "0"}};

// The hand calculation: a loss coefficient of 2,5 in 100 mm, water of 1000 kg/m³ and the pump
// H = 40 - 0,001 Q² meet where rho g (40 - 0,001 Q²) = K Q², K = zeta rho / 2 / (3600 A)².
double handFlow()
{
    // 100 mm is 0,1 m, squared 0,01, which gives about 0,00785 m².
    const double area = std::numbers::pi / 4 * 0.01;
    // The factor 3600 lets Q stay in m³/h: 3600 A is about 28,27, so k is 1250 / 799,4, about
    // 1,564 Pa per (m³/h)².
    const double k = 2.5 * 1000 / 2 / std::pow(3600 * area, 2);
    const double rhoG = 1000 * 9.81;
    // Solved for Q: 392400 / (1,564 + 9,81) is about 34500, whose root is about 185,7 m³/h at a
    // head of about 5,5 m. This lies inside the 20 to 220 m³/h that withCurve() opens.
    return std::sqrt(rhoG * 40 / (k + rhoG * 0.001));
}

// A diagram as the curve window draws it: the system loss k·Q² in bar at `count` flows from 0 to
// `to`, the pump through the points (heads in m for the density), and the operating point found.
CurveDiagram chartCase(double to, int count, double k, const PumpPoints &points, double density)
{
    // `count` must be at least 2, since the spacing divides by count - 1. The product with `to` is
    // formed first in double, so nothing is cut to an integer and the last flow is `to` itself: 31
    // flows up to 300 stand 10 apart.
    CurveDiagram d;
    for (int i = 0; i < count; ++i) {
        const double q = to * i / (count - 1);
        d.points << TALKL_Datensatz_Object{q, k * q * q};
    }
    PumpDiagram pump;
    // The fit is dereferenced without a check, so callers must pass points that can be fitted.
    pump.fit = *FitPumpCurve(points);
    pump.points = points;
    pump.density = density;
    // The search gets both the sampled losses and a function for any flow between them. Both use
    // the same k·Q², so the found point can be judged against an exact solution.
    pump.point = FindOperatingPoint(pump.fit, density, d.points,
                                    [k](double q, QString &) -> std::optional<double> { return k * q * q; });
    // With a positive k the loss grows with the flow, so the last point holds the largest. The
    // pump's heads are then turned into bar and compared, so that the pressure axis takes in the
    // entered points as well as the losses.
    double maxLoss = d.points.last().PressureLoss;
    for (const PumpPoint &p : points)
        maxLoss = std::max(maxLoss, HeadToBar(p.head, density));
    d.x = ScaleFlowAxis(0, to);
    d.y = ScalePressureAxis(0, maxLoss);
    d.pump = pump;
    return d;
}

} // namespace

// Each test queues its answers in `services` (modal scripts, file names, message answers) before
// the action that needs them, then compares the collected messages, clipboard and files. The
// scripts are used in the order of the dialogs, so a missing or surplus one shifts all that
// follow. The system behind every curve is the single resistance of handFlow(), entered through
// the main window and the results window.
class TestPumpCurve : public WindowTest
{
    Q_OBJECT

    void addZetaColumn()
    {
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        // The last column is the empty one: it is filled here, and a new empty column is appended
        // at the end so that this holds again.
        const int col = w->colCount() - 1;
        w->setCell(col, 7, QStringLiteral("Zeta-Wert/1"));
        // Diameter and coefficient are those of handFlow(); changing them here alone would break
        // the comparison with the hand calculation.
        w->setCell(col, 8, QStringLiteral("Elementdurchmesser D in mm: 100"));
        w->setCell(col, 9, QStringLiteral("Zeta-Wert: 2,5"));
        w->setCell(col, 20, QStringLiteral("2,50"));
        w->appendEmptyColumn();
    }

    // Opens the curve from 20 to 220 m³/h and runs `inside` in the curve window, then closes it.
    void withCurve(const std::function<void(TKurve *)> &inside)
    {
        // Two dialogs follow one another, first the range and then the curve, so their scripts are
        // queued in that order. 11 flows from 20 to 220 m³/h stand 20 apart.
        services->modalScript.push_back(
            range(QStringLiteral("20"), QStringLiteral("220"), QStringLiteral("11")));
        // Scripts that `inside` queues serve the dialogs it opens from the curve window. A failed
        // QVERIFY in `inside` returns only from `inside`, so the window is still accepted and
        // closed and the menu action can return.
        services->modalScript.push_back([inside](QDialog &dialog) {
            inside(Kurve);
            dialog.accept();
            return dialog.result();
        });
        // The action returns only when both dialogs are done. Tests can therefore let `inside`
        // refer to their local variables and check the outcome right after withCurve().
        MyWindow->PipalonfVolulmenstrom1->trigger();
    }

protected:
    void setUpTest() override
    {
        // The pump points belong to the project, not to a window, so they would carry over from
        // one test to the next. They are cleared before and after each test.
        ClearProjectPump();
        MyWindow->Eingabe_Medium->setText(QStringLiteral("Wasser"));
        MyWindow->Eingabe_Dichte->setText(QStringLiteral("1000"));
        MyWindow->Eingabe_Viskositaet->setText(QStringLiteral("1000"));
        addZetaColumn();
        // Set last, after the fields and the column are filled, so that a false value later comes
        // from what the test itself did.
        Calc().ProjectSaved = true;
    }

    void tearDownTest() override { ClearProjectPump(); }

private slots:
    void enteredCurveShowsTheOperatingPoint()
    {
        const QString csv = dir->filePath(QStringLiteral("kennlinie.csv"));
        const QString pdf = dir->filePath(QStringLiteral("kennlinie"));
        withCurve([&](TKurve *k) {
            QVERIFY(!k->Pump);
            QCOMPARE(k->Pumpenkennlinie_Btn->text(), QStringLiteral("Pumpenkennlinie..."));
            QCOMPARE(k->ExportierenCSV1->text(), QStringLiteral("Exportieren als CSV..."));
            QCOMPARE(k->ExportierenPDF1->text(), QStringLiteral("Exportieren als PDF..."));
            // In bar: the unit may change with the pump.
            const double maxWithout = k->YAxis.max * (k->YAxis.thousandfold ? 1e-3 : 1);

            services->modalScript.push_back([](QDialog &dialog) {
                // QCOMPARE leaves its function with a plain `return`, which a lambda returning int
                // does not allow, so the checks sit in an inner one called at once. If one fails,
                // the rows are still entered and the dialog still closes.
                [&] {
                    QCOMPARE(dialog.objectName(), QStringLiteral("Pumpenkennlinie_Dlg"));
                    QCOMPARE(dialog.windowTitle(), QStringLiteral("Pumpenkennlinie"));
                    QCOMPARE(control<QLabel>(&dialog, "Label_Q")->text(),
                             QStringLiteral("Volumenstrom in m³/h"));
                    QCOMPARE(control<QLabel>(&dialog, "Label_H")->text(), QStringLiteral("Förderhöhe in m"));
                    QCOMPARE(control<QPushButton>(&dialog, "CancelBtn")->text(), QStringLiteral("Abbrechen"));
                    // The tenth row exists and is empty, as the project has no points yet.
                    QCOMPARE(control<QLineEdit>(&dialog, "Edit_Q10")->text(), QString());
                    keepShot(dialog.grab().toImage(), QStringLiteral("pump_dialog.png"));
                }();
                return pumpRows(kPump)(dialog);
            });
            // The click returns only after the dialog has closed, so the checks below already see
            // the entered pump.
            QTest::mouseClick(k->Pumpenkennlinie_Btn, Qt::LeftButton);
            QVERIFY(!Calc().ProjectSaved);
            QCOMPARE(ProjectPump().points, (PumpPoints{{0, 40}, {100, 30}, {200, 0}}));
            QVERIFY(k->Pump);
            const OperatingPoint &point = k->Pump->point;
            QCOMPARE(point.status, OperatingPoint::Status::Found);
            const double q = handFlow();
            // About 185,7 m³/h lies between the curve's flows 180 and 200. Joining those two
            // points with a straight line would miss the result by some hundredths, far more than
            // this tolerance, so the loss must be evaluated in between.
            QVERIFY2(std::fabs(point.flow - q) < 1e-6 * q, qPrintable(QString::number(point.flow, 'g', 15)));
            QVERIFY(std::fabs(point.head - (40 - 0.001 * q * q)) < 1e-6);
            // The pump's pressure (up to 3,9 bar at 20 m³/h) lies in the scaled range.
            QCOMPARE(k->YAxis.unit, QStringLiteral("bar"));
            // The unit has just been checked to be bar, so the axis value can be compared directly
            // with `maxWithout`, which was converted to bar before the pump was entered.
            QVERIFY(k->YAxis.max > maxWithout);
            // At 20 m³/h the head is 40 - 0,4 = 39,6 m, about 3,88 bar, while the losses stay
            // below 0,8 bar even at 220 m³/h. An axis scaled for the losses alone would cut the
            // pump's curve off.
            QVERIFY(k->YAxis.max * (k->YAxis.thousandfold ? 1e-3 : 1) >= k->Pump->pressureBar(20));
            QCOMPARE(OperatingPointLabel(point, k->YAxis.thousandfold),
                     QStringLiteral("Betriebspunkt: Q = %1 m³/h, H = %2 m, Δp = %3 %4")
                         .arg(ShortNumber(q), ShortNumber(40 - 0.001 * q * q),
                              ShortNumber(point.lossBar * (k->YAxis.thousandfold ? 1000 : 1)),
                              k->YAxis.unit));

            // Every button of the fixed bottom panel gets the room it asks for.
            k->resize(508, 326);
            // The layout gives the buttons their final sizes only once the window is shown and its
            // events are processed; measured earlier, the widths would mean nothing.
            k->show();
            QCoreApplication::processEvents();
            for (QPushButton *b : k->Panel1->findChildren<QPushButton *>()) {
                QVERIFY2(b->width() >= b->sizeHint().width() && b->height() >= b->sizeHint().height(),
                         qPrintable(b->objectName()));
            }
            k->resize(760, 480);
            QCoreApplication::processEvents();
            const QImage shot = k->grab().toImage();
            keepShot(shot, QStringLiteral("pump_curve_window.png"));
            QVERIFY(bluePixels(shot) > 200);

            // Copy: the designed text, then the pump lines and the operating point.
            QTest::mouseClick(k->BitBtn3, Qt::LeftButton);
            const QString designed = CurveValuesText(Anlagenkennlinie_Dlg->Points);
            // The pump's lines must come after the unchanged table text, so the prefix is checked
            // first and only the rest is compared with PumpValuesText().
            QVERIFY(services->clipboard.startsWith(designed));
            const QString extra = services->clipboard.mid(designed.size());
            QCOMPARE(extra, PumpValuesText(Anlagenkennlinie_Dlg->Points, *k->Pump));
            QVERIFY(extra.contains(QStringLiteral("\r\nBetriebspunkt\r\nVolumenstrom in m³/h\t")
                                   + FormatLarge(point.flow, 3, false) + QStringLiteral("\r\n")));

            // CSV of the curve's points with the pump's values.
            services->saveNames.push_back(csv);
            k->ExportierenCSV1->trigger();
            QCOMPARE(services->lastFileCaption, QStringLiteral("Exportieren als CSV"));
            QCOMPARE(services->lastFileDirectory, QStringLiteral("UNBENANNT_Kennlinie.csv"));
            const QByteArray bytes = fileBytes(csv);
            // This compares the file with the function that makes its bytes; the literal check
            // below is the independent one, fixing the UTF-8 byte order mark, the semicolons, the
            // heading and the first flow.
            QCOMPARE(bytes, CurveCsvBytes(Anlagenkennlinie_Dlg->Points, k->Pump));
            QVERIFY(bytes.startsWith(QByteArray("\xEF\xBB\xBF")
                                     + QStringLiteral("Volumenstrom in m³/h;Druckverlust in bar;Förderhöhe "
                                                      "der Pumpe in m;Pumpendruck in bar\r\n"
                                                      "20;")
                                           .toUtf8()));
            // 15 line ends: the heading, the 11 flows from 20 to 220 m³/h and three more beyond
            // the table. A changed range or layout changes this sum.
            QCOMPARE(bytes.count("\r\n"), 1 + 11 + 1 + 2);

            // PDF: the printed page; the extension is added.
            services->saveNames.push_back(pdf);
            // The queued name has no extension; the message and the folder listing below both
            // expect "kennlinie.pdf".
            k->ExportierenPDF1->trigger();
            // Exporting leaves the window open, unlike printing, which closes it.
            QVERIFY(k->isVisible());
        });
        // The whole list is compared, so the dialog, the copying and the exports may show no
        // message beyond these two, in this order.
        QCOMPARE(
            services->messageTexts(),
            (QStringList{QStringLiteral("Die Werte der Kennlinie wurden als CSV-Datei gespeichert:\n") + csv,
                         QStringLiteral("Das Diagramm wurde als PDF-Datei gespeichert:\n") + pdf
                             + QStringLiteral(".pdf")}));
        QCOMPARE(services->messages.first().icon, QMessageBox::Information);
        // Needs the external program pdfinfo; the expression demands exactly one page.
        const QString info = runTool(QStringLiteral("pdfinfo"), {pdf + QStringLiteral(".pdf")});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        const QString text = pdfText(pdf + QStringLiteral(".pdf"));
        for (const QString &expected :
             {QStringLiteral("Druckverlust (bar)"), QStringLiteral("Anlagenkennlinie"),
              QStringLiteral("Pumpenkennlinie"),
              QStringLiteral("Betriebspunkt: Q = ") + ShortNumber(handFlow()) + QStringLiteral(" m³/h"),
              QStringLiteral("Fördermedium: Wasser"),
              QStringLiteral("Pipalon Version 3.0 für Windows - UNBENANNT.PIP")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in:\n") + text));
        // Hidden files are listed too, so a temporary file left behind by either export would fail
        // the test.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("kennlinie.csv"), QStringLiteral("kennlinie.pdf")}));
    }

    // Each row names the one message expected and the field that must get the focus; an empty
    // focus means that it is not checked. The negative cases keep their flows increasing, so the
    // order rule cannot be what rejects them. 1e306 is itself a valid double, but times 1000 ·
    // 9,81 it exceeds the largest one, about 1,8e308.
    void badPointsKeepTheDialogOpen_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // The second head ends in the letter O, not in a zero.
        QTest::newRow("no number")
            << Rows{{"0", "40"}, {"100", "3O"}, {"200", "0"}}
            << QStringLiteral("Falsche Eingabe in Punkt 2, Feld \"Förderhöhe in m\":\n\"3O\" ist keine Zahl!")
            << QStringLiteral("Edit_H2");
        QTest::newRow("two points")
            << Rows{{"0", "40"}, {"100", "30"}}
            << QStringLiteral(
                   "Die Pumpenkennlinie braucht mindestens 3 und höchstens 10 Punkte (eingegeben: 2)!")
            << QString();
        QTest::newRow("not increasing")
            << Rows{{"0", "40"}, {"100", "30"}, {"50", "0"}}
            << QStringLiteral("Die Volumenströme müssen von Punkt zu Punkt zunehmen:\n"
                              "Punkt 3 (50 m³/h) ist nicht größer als Punkt 2 (100 m³/h)!")
            << QStringLiteral("Edit_Q3");
        QTest::newRow("negative head") << Rows{{"0", "40"}, {"100", "-3"}, {"200", "0"}}
                                       << QStringLiteral("Die Förderhöhe in Punkt 2 darf nicht negativ sein!")
                                       << QStringLiteral("Edit_H2");
        QTest::newRow("negative flow")
            << Rows{{"-1", "40"}, {"100", "3"}, {"200", "0"}}
            << QStringLiteral("Der Volumenstrom in Punkt 1 darf nicht negativ sein!")
            << QStringLiteral("Edit_Q1");
        // Named by the dialog's rows, also after an empty one.
        QTest::newRow("after an empty row")
            << Rows{{"0", "40"}, {"", ""}, {"100", "30"}, {"50", "0"}}
            << QStringLiteral("Die Volumenströme müssen von Punkt zu Punkt zunehmen:\n"
                              "Punkt 4 (50 m³/h) ist nicht größer als Punkt 3 (100 m³/h)!")
            << QStringLiteral("Edit_Q4");
        // 1e306 m of water is no finite pressure.
        QTest::newRow("overflowing head")
            << Rows{{"0", "40"}, {"100", "1e306"}, {"200", "0"}}
            << QStringLiteral("Die Förderhöhe in Punkt 2 ist zu groß: der Pumpendruck "
                              "(Dichte · g · H) läßt sich damit nicht berechnen!")
            << QStringLiteral("Edit_H2");
    }

    // The rejected OK must leave everything as it was: the dialog open, the curve window without a
    // pump, the project without points and still marked as saved.
    void badPointsKeepTheDialogOpen()
    {
        QFETCH(Rows, rows);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        withCurve([&](TKurve *k) {
            services->modalScript.push_back([&](QDialog &dialog) {
                // Returns with the dialog still open, since OK refuses the points; visibility and
                // focus can therefore be checked afterwards.
                pumpRows(rows)(dialog);
                [&] {
                    QVERIFY(dialog.isVisible());
                    if (!focus.isEmpty())
                        QCOMPARE(dialog.focusWidget()->objectName(), focus);
                }();
                // The dialog does not close by itself here, so the script ends it as cancelled;
                // without that the bad rows would still be waiting for an answer.
                return int(QDialog::Rejected);
            });
            QTest::mouseClick(k->Pumpenkennlinie_Btn, Qt::LeftButton);
            QVERIFY(!k->Pump);
        });
        // Exactly one message per attempt, even if several points were at fault.
        QCOMPARE(services->messageTexts(), QStringList{message});
        QCOMPARE(services->messages.first().icon, QMessageBox::Critical);
        QVERIFY(ProjectPump().points.isEmpty());
        QVERIFY(Calc().ProjectSaved);
    }

    // The copied heading takes the density as the field holds it; Strg+C copies, Strg+P prints,
    // like the table's keys.
    void keysAndDensityOfTheCurveWindow()
    {
        MyWindow->Eingabe_Dichte->setText(QStringLiteral("998,2"));
        // Set directly in the project before the curve opens: the window then has its pump from
        // the start, without the dialog.
        ProjectPump().points = PumpPoints{{0, 40}, {100, 30}, {200, 0}};
        const QString pdf = dir->filePath(QStringLiteral("druck.pdf"));
        withCurve([&](TKurve *k) {
            QVERIFY(k->Pump);
            // The keys are sent to a visible window, and the check after printing means something
            // only if it was visible before.
            k->show();
            QCoreApplication::processEvents();
            QTest::keyClick(k, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(services->clipboard, CurveValuesText(Anlagenkennlinie_Dlg->Points)
                                              + PumpValuesText(Anlagenkennlinie_Dlg->Points, *k->Pump));
            QVERIFY(services->clipboard.contains(
                QStringLiteral("\r\nPumpenkennlinie (Dichte 998,2 kg/m³, g = 9,81 m/s²)\r\n")));
            // Takes the place of the printer's output, so the printed page can be read as a PDF
            // after the window has closed.
            services->printerFiles.push_back(pdf);
            QTest::keyClick(k, Qt::Key_P, Qt::ControlModifier);
            QVERIFY(!k->isVisible()); // printing closes the window, as its button does
        });
        QVERIFY(pdfText(pdf).contains(QStringLiteral("Pumpenkennlinie")));
    }

    // At the window's smallest size every button still gets the room it asks for.
    void buttonsFitAtTheSmallestWidth()
    {
        withCurve([&](TKurve *k) {
            k->show();
            // Qt raises the request of 1 x 1 to the window's minimum size, so this gives the
            // narrowest width a user can reach; the comparison below makes sure of it.
            k->resize(1, 1);
            QCoreApplication::processEvents();
            QCOMPARE(k->width(), k->minimumSizeHint().width());
            for (QPushButton *b : k->Panel1->findChildren<QPushButton *>()) {
                // A button can have its full size and still be cut off at the edge, so its
                // rectangle is moved into window coordinates and must lie inside both the window
                // and the panel.
                const QRect inWindow(b->mapTo(k, QPoint(0, 0)), b->size());
                QVERIFY2(b->width() >= b->sizeHint().width() && b->height() >= b->sizeHint().height(),
                         qPrintable(b->objectName()));
                QVERIFY2(k->rect().contains(inWindow) && k->Panel1->rect().contains(b->geometry()),
                         qPrintable(b->objectName()));
            }
        });
    }

    // The operating point's label keeps clear of the legend and of every curve, and its marker stays
    // inside the plot: a liquid meeting near the end of the range, and a gas at 299,7 of 300 m³/h
    // (a label in mbar, long enough to wrap). The entered points are marked.
    void chartLabelAndMarker_data()
    {
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("k");
        QTest::addColumn<PumpPoints>("points");
        QTest::addColumn<double>("density");
        QTest::addColumn<double>("expectedFlow");
        // The -1 stands for "no exact flow known"; the test then asks only for a point beyond 90 %
        // of the range. At 90 m³/h the loss is 3,24 bar, at 100 m³/h it is 4 bar against about
        // 3,73 bar from 38 m, so the curves cross in the last tenth.
        QTest::newRow("liquid near the end")
            << 100.0 << 4e-4 << PumpPoints{{0, 45}, {50, 43}, {100, 38}} << 1000.0 << -1.0;
        // Air of 1,2 kg/m³: the pump's pressure 1 - 1,1334e-6 Q² bar meets 1e-5 Q² at 299,7 m³/h.
        const double rhoG = 1.2 * 9.81e-5;
        // Turns the wanted pressure into the head that gives it at this density, because
        // chartCase() takes heads. For air that is a large number: 1 bar is about 8495 m. The
        // meeting point follows from 1 / (1e-5 + 1,1334e-6), about 89820, whose root is 299,7.
        const auto head = [rhoG](double q) { return (1.0 - 1.1334e-6 * q * q) / rhoG; };
        QTest::newRow("gas at 299,7 of 300")
            << 300.0 << 1e-5 << PumpPoints{{0, head(0)}, {150, head(150)}, {300, head(300)}} << 1.2 << 299.7;
    }

    void chartLabelAndMarker()
    {
        QFETCH(double, to);
        QFETCH(double, k);
        QFETCH(PumpPoints, points);
        QFETCH(double, density);
        QFETCH(double, expectedFlow);
        // 31 flows put the last one at index 30, which the sampling below has to leave out as a
        // start of a segment.
        const CurveDiagram d = chartCase(to, 31, k, points, density);
        QCOMPARE(d.pump->point.status, OperatingPoint::Status::Found);
        if (expectedFlow > 0)
            QVERIFY2(std::fabs(d.pump->point.flow - expectedFlow) < 0.05,
                     qPrintable(QString::number(d.pump->point.flow)));
        else
            QVERIFY(d.pump->point.flow > 0.9 * to);

        // Painted as the window paints its box, at the design size and larger.
        for (const QSize size : {QSize(508, 249), QSize(760, 403)}) {
            QImage shot(size, QImage::Format_RGB32);
            QPainter painter(&shot);
            const ScreenMargins margins{30, 20, 30};
            PaintCurveScreen(painter, size, d, margins);
            const QRectF plot = ScreenPlotRect(QFontMetrics(painter.font()), size, d, margins);
            // The layout is computed a second time, apart from the painting, so it must use the
            // same font, image, plot and margins; otherwise the rectangles checked here would not
            // be those in the picture. It has to come before painter.end(), as it reads the
            // painter's font.
            const PumpOverlay o = LayOutPumpOverlay(QFontMetricsF(painter.font(), &shot), plot, d, 2);
            painter.end();
            keepShot(shot, QStringLiteral("chart_%1_%2.png")
                               .arg(QString::fromLatin1(QTest::currentDataTag()).left(3))
                               .arg(size.width()));

            QVERIFY(o.labelClear);
            QVERIFY(plot.contains(o.label));
            QVERIFY(!o.label.intersects(o.legend));
            // No point of either curve under the label (sampled finely along every segment).
            QPolygonF curve;
            // From values to pixels: the flow runs from the left edge, and the pressure is
            // subtracted from the bottom because y grows downwards. On a thousandfold axis the bar
            // values are multiplied first, so 0,9 bar is placed at 900.
            for (const TALKL_Datensatz_Object &p : d.points)
                curve << QPointF((p.Flow - d.x.min) * plot.width() / d.x.range + plot.left(),
                                 plot.bottom()
                                     - (p.PressureLoss * (d.y.thousandfold ? 1000 : 1) - d.y.min)
                                           * plot.height() / d.y.range);
            // The pump's curve is appended to the same polygon, in 400 steps over the whole range,
            // through the same mapping.
            for (int i = 0; i <= 400; ++i) {
                const double q = to * i / 400;
                curve << QPointF((q - d.x.min) * plot.width() / d.x.range + plot.left(),
                                 plot.bottom()
                                     - (d.pump->pressureBar(q) * (d.y.thousandfold ? 1000 : 1) - d.y.min)
                                           * plot.height() / d.y.range);
            }
            // Each segment is tested at 21 places, ends included, so a line crossing the label
            // between two of the curve's points is noticed too.
            for (qsizetype i = 0; i + 1 < curve.size(); ++i)
                for (int s = 0; s <= 20; ++s) {
                    const QPointF at = curve[i] + (curve[i + 1] - curve[i]) * (s / 20.0);
                    if (i != d.points.size() - 1) // not the jump from one curve to the other
                        QVERIFY2(!o.label.contains(at),
                                 qPrintable(QStringLiteral("%1 %2").arg(at.x()).arg(at.y())));
                }
            // The marker whole inside the plot, and no yellow outside it.
            QVERIFY(plot.contains(QRectF(o.marker.x() - o.markerRadius, o.marker.y() - o.markerRadius,
                                         2 * o.markerRadius, 2 * o.markerRadius)));
            // Asks for strong red and green with little blue, so the white background does not
            // count.
            const auto yellow = [](const QColor &c) {
                return c.red() > 200 && c.green() > 200 && c.blue() < 80;
            };
            int inside = 0;
            int outside = 0;
            // Each pixel is judged by its centre, hence the 0,5; the count shows what was really
            // painted, where the checks above only cover the computed layout.
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    if (yellow(shot.pixelColor(x, y)))
                        ++(plot.contains(QPointF(x + 0.5, y + 0.5)) ? inside : outside);
            // Without a minimum inside, a marker that was not drawn at all would pass the next
            // check.
            QVERIFY(inside > 10);
            QCOMPARE(outside, 0);
            // The three entered points, each a small square.
            QCOMPARE(o.pumpPoints.size(), 3);
        }
    }

    // The losses only rise from the first flow on while the pump's head falls, so a pump that is
    // too weak at 20 m³/h cannot meet them further up.
    void noIntersectionIsSaidNotDrawn()
    {
        // A pump of at most 0,05 m against losses of more (0,064 m at the first point, 20 m³/h).
        ProjectPump().points = PumpPoints{{0, 0.05}, {100, 0.04}, {300, 0.01}};
        // The missing point is no error: the pump is kept and drawn, the copied text ends with a
        // sentence about it, and no message box appears.
        withCurve([&](TKurve *k) {
            QVERIFY(k->Pump);
            QCOMPARE(k->Pump->point.status, OperatingPoint::Status::NoIntersection);
            QTest::mouseClick(k->BitBtn3, Qt::LeftButton);
            QVERIFY(services->clipboard.endsWith(
                QStringLiteral("\r\n\r\nKein Betriebspunkt im Volumenstrombereich\r\n")));
            k->resize(760, 480);
            k->show();
            QCoreApplication::processEvents();
            keepShot(k->grab().toImage(), QStringLiteral("pump_no_point.png"));
        });
        QCOMPARE(services->messageTexts(), QStringList());
    }

    // One project goes through the stages in order, each building on the files of the one before:
    // saved with points, cleared by New, opened again, saved without points, and opened with a
    // damaged side file. The side file has the project's name with the extension PKL.
    void projectKeepsThePointsBesideIt()
    {
        const QString project = dir->filePath(QStringLiteral("anlage.PIP"));
        const QString side = dir->filePath(QStringLiteral("anlage.PKL"));
        withCurve([&](TKurve *k) {
            services->modalScript.push_back(pumpRows(kPump));
            QTest::mouseClick(k->Pumpenkennlinie_Btn, Qt::LeftButton);
        });
        services->saveNames.push_back(project);
        MyWindow->Speichernunter1Click();
        QVERIFY(Calc().ProjectSaved);
        QCOMPARE(fileBytes(side), EncodePumpFile(PumpPoints{{0, 40}, {100, 30}, {200, 0}}));

        // New: no pump curve. Opened again: the points are back.
        services->messageAnswers.push_back(QMessageBox::No);
        MyWindow->Neu1Click();
        // Objects given to deleteLater() normally wait for the event loop, to which the test does
        // not return here. They are destroyed now, so that the following steps do not meet
        // leftovers of the previous project.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(ProjectPump().points.isEmpty());
        services->messageAnswers.push_back(QMessageBox::No);
        services->openNames.push_back(project);
        MyWindow->ffnen1Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ProjectPump().points, (PumpPoints{{0, 40}, {100, 30}, {200, 0}}));

        // Removed in the dialog: unsaved; saved, the side file goes.
        Calc().ProjectSaved = true;
        withCurve([&](TKurve *k) {
            services->modalScript.push_back([](QDialog &dialog) {
                auto *d = static_cast<TPumpenkennlinie_Dlg *>(&dialog);
                // The second row shows 30, so the dialog offers the points read back from the side
                // file.
                [&] { QCOMPARE(d->Edit_H[1]->text(), QStringLiteral("30")); }();
                // No rows at all are accepted and mean "no pump", whereas one or two points are
                // refused as too few.
                QTest::mouseClick(d->LoeschenBtn, Qt::LeftButton);
                QTest::mouseClick(d->OKBtn, Qt::LeftButton);
                return dialog.result();
            });
            QTest::mouseClick(k->Pumpenkennlinie_Btn, Qt::LeftButton);
            QVERIFY(!k->Pump);
        });
        QVERIFY(!Calc().ProjectSaved);
        // No file name is queued, since the project already has one from the earlier saving.
        QVERIFY(MyWindow->Speichern1Click());
        // If the old side file stayed, the next opening would bring the removed points back.
        QVERIFY(!QFile::exists(side));

        // A faulty side file: named on opening, the project opens without a pump curve.
        QFile file(side);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only the heading line and no points, which is not a complete side file.
        file.write("Pumpenkennlinie\r\n");
        file.close();
        services->messages.clear();
        services->messageAnswers.push_back(QMessageBox::No);
        services->openNames.push_back(project);
        MyWindow->ffnen1Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The first message is the question answered with No, the second the warning about the
        // side file; the list was cleared before so that older messages do not count.
        QCOMPARE(services->messages.size(), 2);
        QCOMPARE(services->messages[1].icon, QMessageBox::Warning);
        QVERIFY(services->messages[1].text.startsWith(QStringLiteral("Die Pumpenkennlinie in der Datei\n")
                                                      + side));
        // The title shows the project's path, so the damaged side file did not stop the project
        // itself from opening.
        QCOMPARE(Ausgabe_Fenster->windowTitle(), project);
        QVERIFY(ProjectPump().points.isEmpty());
    }

    void failedExportsAreReported()
    {
        // The folder "fehlt" is never created, so both exports fail before anything can be
        // written.
        const QString missing = dir->filePath(QStringLiteral("fehlt/kennlinie"));
        withCurve([&](TKurve *k) {
            services->saveNames.push_back(missing + QStringLiteral(".csv"));
            k->ExportierenCSV1->trigger();
            services->saveNames.push_back(missing + QStringLiteral(".pdf"));
            k->ExportierenPDF1->trigger();
            // The third export gets an empty file name and must end silently: the list below has
            // two messages for three attempts.
            services->saveNames.push_back(QString());
            k->ExportierenPDF1->trigger();
        });
        QCOMPARE(services->messageTexts(),
                 (QStringList{
                     QStringLiteral("Die Kennlinie kann nicht in der Datei \"%1.csv\" gespeichert werden.\n"
                                    "Der Ordner existiert nicht.\n"
                                    "Eine bereits vorhandene Datei bleibt unverändert.")
                         .arg(missing),
                     QStringLiteral("Das Diagramm kann nicht in der Datei \"%1.pdf\" gespeichert werden.\n"
                                    "Der Ordner existiert nicht.\n"
                                    "Eine bereits vorhandene Datei bleibt unverändert.")
                         .arg(missing)}));
        QCOMPARE(services->messages.first().icon, QMessageBox::Critical);
        // Folders and hidden entries count as well: a failed export may neither create the missing
        // folder nor leave a partial file.
        QVERIFY(
            QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
};

// Qt Test runs the private slots as tests and calls a slot ending in _data first to supply the
// rows for the one of the same name. The class is declared in a .cpp file, so its moc output has
// to be included after it.
QTEST_MAIN(TestPumpCurve)
#include "tst_pump_curve.moc"
