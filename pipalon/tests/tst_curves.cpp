// The system characteristic through the windows: the range dialog, its messages, the curve window
// with its diagram, printout and copied values.
#include "CurveTestKit.h"
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Gasdaten.h"
#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "curves/Alkl.h"
#include "curves/CurvePainter.h"
#include "curves/Kurveu.h"
#include "engine/CalcState.h"
#include "engine/NumberText.h"
#include "engine/PressureLoss.h"
#include "results/Ausgabe.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

// Drives the characteristic command through the real windows: the cases fill the medium fields and
// the result table, queue answers for the modal dialogs, then trigger the menu action. The first
// queued answer serves the range dialog and the second the curve window, so the recorded dialog
// names show how far a run got. The points live in the range dialog and the run state in Calc(),
// both global, which is why many cases end by checking that points and flags are cleared. The
// exponent label case needs no window and calls the axis scaling and the painter directly.
class TestCurves : public WindowTest
{
    Q_OBJECT

    void setWater()
    {
        // Numbers are typed as text with a decimal comma, as a user would. The viscosity counts in
        // 10^-6 kg/ms, so 1002 means 0.001002 kg/ms. Cases for gas or for bad input overwrite
        // these fields afterwards.
        MyWindow->Eingabe_Medium->setText(QStringLiteral("Wasser"));
        MyWindow->Eingabe_Volumenstrom->setText(QStringLiteral("10"));
        MyWindow->Eingabe_Dichte->setText(QStringLiteral("998,2"));
        MyWindow->Eingabe_Viskositaet->setText(QStringLiteral("1002"));
    }

    // A column as the calculate command writes it for the element and its values.
    void addColumn(const QString &element, const QStringList &values, const QString &zeta = QString(),
                   const QString &roughness = QString())
    {
        // The last column of the table is always the empty one. The new element goes there and a
        // fresh empty column is appended behind it, so the first call fills column 1, the second
        // column 2, and the column numbers expected in messages follow the order of the calls.
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        const int col = w->colCount() - 1;
        w->setCell(col, 7, element + QStringLiteral("/1"));
        // The values take the rows from 8 downwards, one "label: value" text per cell. Roughness
        // has the fixed row 18 and zeta row 20, so a list of more than ten values would run into
        // them.
        for (int k = 0; k < values.size(); ++k)
            w->setCell(col, 8 + k, values[k]);
        w->setCell(col, 18, roughness);
        w->setCell(col, 20, zeta);
        w->appendEmptyColumn();
    }

    void addPipe()
    {
        // At 100 mm the cross section is 0.00785 m², so the usual range of 1 to 10 m³/h gives
        // about 0.035 to 0.35 m/s.
        addColumn(
            QStringLiteral("kreisförmig"),
            {QStringLiteral("Rohrdurchmesser D in mm: 100"), QStringLiteral("Rohrlänge L in Meter: 10")},
            QStringLiteral("2,6"), QStringLiteral("0,1"));
    }

    // The command has run to its end, with its dialogs, when trigger() returns. Answers must
    // therefore be queued before this call, and results can be checked directly after it.
    void openCurve() { MyWindow->PipalonfVolulmenstrom1->trigger(); }

protected:
    void setUpTest() override { setWater(); }

private slots:
    void dialogLayout()
    {
        // The first checks read the dialog before it is shown, so they see the texts and default
        // values it was created with.
        TAnlagenkennlinie_Dlg *d = Anlagenkennlinie_Dlg;
        QCOMPARE(d->windowTitle(), QStringLiteral("Druckverlust = f (Volumenstrom)"));
        const std::pair<const char *, const char *> labels[] = {
            {"Label1", "In welchem Volumenstrombereich soll berechnet werden?"},
            {"Label2", "von"},
            {"Label3", "bis"},
            {"Label4", "m³/h"},
            {"Label5", "Anzahl Berechnungspunkte:"}};
        // The labels are looked up by object name, so renaming a control breaks this loop even
        // when the visible text stays the same.
        for (const auto &[name, text] : labels)
            QCOMPARE(control<QLabel>(d, name)->text(), QString::fromUtf8(text));
        QCOMPARE(d->Edit_Von->text(), QStringLiteral("1"));
        QCOMPARE(d->Edit_Bis->text(), QStringLiteral("10"));
        QCOMPARE(d->Edit_Anzahl->text(), QStringLiteral("20"));
        QCOMPARE(d->OKBtn->text(), QStringLiteral("Berechnen"));
        QVERIFY(d->OKBtn->isDefault());
        // isHidden() is the right question here: the dialog itself is not shown yet, so
        // isVisible() would be false for every child, hidden on purpose or not.
        QVERIFY(d->Memo1->isHidden());

        services->modalScript.push_back([](QDialog &dialog) {
            // QCOMPARE and QVERIFY leave the enclosing function with a plain return, which a
            // lambda returning int does not allow. The inner void lambda takes that return, so
            // after a failed check the script still goes on to hand back a dialog result and the
            // modal call can end. The other scripts use the same pattern.
            [&] { QCOMPARE(dialog.focusWidget(), static_cast<QWidget *>(Anlagenkennlinie_Dlg->Edit_Von)); }();
            keepShot(dialog.grab().toImage(), QStringLiteral("range_dialog.png"));
            return int(QDialog::Rejected);
        });
        addPipe();
        openCurve();
        // A rejected range dialog ends the command: no second dialog name is recorded.
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("Anlagenkennlinie_Dlg")});
    }

    void onePipeOpensTheCurveWindow()
    {
        addPipe();
        // Values chosen to be recognised again. The run works through the elements of the table
        // and must leave the user's chosen element as it was; the end of this case compares both.
        Calc().ElementGroup = 4;
        Calc().ElementType = 1;
        services->modalScript.push_back(
            range(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("20")));
        services->modalScript.push_back([this](QDialog &dialog) {
            TKurve *k = Kurve;
            [&] {
                QCOMPARE(&dialog, static_cast<QDialog *>(k));
                // The range dialog has already closed when the curve window opens, yet its Points
                // are still filled, because the curve window takes its data from there.
                QVERIFY(!Anlagenkennlinie_Dlg->isVisible());
                QCOMPARE(k->windowTitle(), QStringLiteral("Druckverlust = f (Volumenstrom)"));
                QCOMPARE(k->Label_Medium->text(), QStringLiteral("Wasser"));
                QCOMPARE(k->Label_Dichte->text(), QStringLiteral("998,2"));
                QCOMPARE(k->Label_Visko->text(), QStringLiteral("1002"));
                QCOMPARE(k->Label_Aggregat->text(), QStringLiteral("flüssig"));
                QCOMPARE(k->Label5->text(), QStringLiteral("Viskosität in 10^-6 kg/ms:"));
                QCOMPARE(k->BitBtn2->text(), QStringLiteral("Diagramm drucken"));
                QCOMPARE(k->BitBtn3->text(), QStringLiteral("Werte kopieren"));
                QCOMPARE(Anlagenkennlinie_Dlg->Points.size(), 20);
                // The range starts at 1, but the flow axis starts at 0 and goes in whole steps to
                // 10.
                const QStringList flowLabels = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
                QCOMPARE(k->XAxis.labels, flowLabels);
                QCOMPARE(k->YAxis.unit, QStringLiteral("mbar"));

                // The window has to be laid out and painted at the new size before the picture is
                // taken, and DrawWidth and DrawHeight are compared with the paint box only after
                // that.
                k->resize(700, 450);
                QCoreApplication::processEvents();
                const QImage shot = k->grab().toImage();
                keepShot(shot, QStringLiteral("curve_window.png"));
                // The curve is recognised by its red colour; the threshold only tells a drawn line
                // from stray pixels and says nothing of its shape.
                QVERIFY(redPixels(shot) > 200);
                QCOMPARE(k->DrawWidth, k->PaintBox1->width());
                QCOMPARE(k->DrawHeight, k->PaintBox1->height());

                QTest::mouseClick(k->BitBtn3, Qt::LeftButton);
                const QStringList lines = services->clipboard.split(QStringLiteral("\r\n"));
                QCOMPARE(lines.size(), 22); // header, 20 points, nothing after the last CR LF
                // The copied losses are in bar although the axis of the same window is labelled in
                // mbar.
                QCOMPARE(lines.first(), QStringLiteral("Volumenstrom in m³/h\tDruckverlust in bar"));
                QVERIFY(lines[1].startsWith(QStringLiteral("1,000\t")));
                QVERIFY(lines[20].startsWith(QStringLiteral("10,000\t")));
                QVERIFY(k->isVisible());
            }();
            // The window is closed through its own button, and the script passes on the result
            // that the button set.
            QTest::mouseClick(k->BitBtn1, Qt::LeftButton);
            return dialog.result();
        });
        openCurve();
        QCOMPARE(services->modalDialogs,
                 (QStringList{QStringLiteral("Anlagenkennlinie_Dlg"), QStringLiteral("Kurve")}));
        QCOMPARE(services->messageTexts(), QStringList());
        // Closing the window released the points; the chosen element is back.
        QVERIFY(Anlagenkennlinie_Dlg->Points.isEmpty());
        QCOMPARE(Calc().ElementGroup, 4);
        QCOMPARE(Calc().ElementType, 1);
        QVERIFY(!Calc().CharacteristicRunning);
    }

    void textThatIsNoNumberKeepsTheDialogOpen_data()
    {
        // The field number is the index into the edits array of the test; the label is the text
        // the error message must quote.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("label");
        QTest::newRow("von") << 0 << QStringLiteral("von");
        QTest::newRow("bis") << 1 << QStringLiteral("bis");
        QTest::newRow("Anzahl") << 2 << QStringLiteral("Anzahl Berechnungspunkte:");
    }

    void textThatIsNoNumberKeepsTheDialogOpen()
    {
        QFETCH(int, field);
        QFETCH(QString, label);
        addPipe();
        // Capturing the locals by reference is sound because openCurve() runs this script before
        // the method returns.
        services->modalScript.push_back([&](QDialog &dialog) {
            QLineEdit *edits[] = {Anlagenkennlinie_Dlg->Edit_Von, Anlagenkennlinie_Dlg->Edit_Bis,
                                  Anlagenkennlinie_Dlg->Edit_Anzahl};
            edits[field]->setText(QStringLiteral("1x"));
            QTest::mouseClick(Anlagenkennlinie_Dlg->OKBtn, Qt::LeftButton);
            [&] {
                // Text that is no number is refused inside the dialog: it stays open and the focus
                // goes to the faulty field, so the user can correct it there.
                QVERIFY(dialog.isVisible());
                QCOMPARE(dialog.focusWidget(), static_cast<QWidget *>(edits[field]));
            }();
            edits[field]->setText(field == 1 ? QStringLiteral("10") : QStringLiteral("1"));
            return int(QDialog::Rejected);
        });
        openCurve();
        QCOMPARE(services->messageTexts(), QStringList{QStringLiteral("Falsche Eingabe im Eingabefeld\n\"")
                                                       + label + QStringLiteral("\"!")});
        QCOMPARE(services->messages.first().title, QStringLiteral("Fehler"));
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("Anlagenkennlinie_Dlg")});
    }

    void endValueNotAboveStart()
    {
        addPipe();
        // Equal limits are the edge case: an end value of 10 with a start of 10 is refused just
        // like a smaller one. Unlike text that is no number, this closes the dialog.
        services->modalScript.push_back(
            range(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("20")));
        openCurve();
        QCOMPARE(services->messageTexts(), QStringList{CurveRangeMessage()});
        QVERIFY(!Anlagenkennlinie_Dlg->isVisible());
        QVERIFY(Anlagenkennlinie_Dlg->Points.isEmpty());
        QVERIFY(!Calc().CharacteristicRunning);
    }

    void laminarElementStopsWithItsName()
    {
        addPipe();
        addColumn(QStringLiteral("Kreiskrümmer"),
                  {QStringLiteral("Rohrdurchmesser D in mm: 100"),
                   QStringLiteral("Krümmungsradius R in mm: 100"),
                   QStringLiteral("Umlenkwinkel in Grad: 90")},
                  QStringLiteral("0,3"));
        // 100000 means 0.1 kg/ms. In a diameter of 100 mm the Reynolds number is then about 35 at
        // 1 m³/h and 353 at 10 m³/h, laminar over the whole range. The pipe in column 1 is
        // accepted, so the message must name the bend behind it.
        MyWindow->Eingabe_Viskositaet->setText(QStringLiteral("100000"));
        services->modalScript.push_back(
            range(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("20")));
        openCurve();
        QCOMPARE(services->messageTexts(), QStringList{CurveLaminarMessage(QStringLiteral("Kreiskrümmer"))});
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("Anlagenkennlinie_Dlg")});
        QVERIFY(Anlagenkennlinie_Dlg->Points.isEmpty());
        QVERIFY(!Calc().CharacteristicRunning);
        // The abort flag raised by a stopped run must not remain, or it would reach into the next
        // calculation.
        QVERIFY(!Calc().CalculationAborted);
    }

    void gasLossTooLarge()
    {
        // Narrow and long on purpose. At 100 m³/h the gas moves at about 88 m/s, a dynamic
        // pressure of about 4.7 kPa, and the length is 5000 diameters. Even a friction factor of
        // 0.02 gives 100 times that pressure, about 4.7 bar, so the first point of the range
        // already loses too much.
        addColumn(
            QStringLiteral("kreisförmig"),
            {QStringLiteral("Rohrdurchmesser D in mm: 20"), QStringLiteral("Rohrlänge L in Meter: 100")},
            QStringLiteral("2,6"), QStringLiteral("0,1"));
        MyWindow->Radio_Gas->setChecked(true);
        MyWindow->Eingabe_Dichte->setText(QStringLiteral("1,2"));
        MyWindow->Eingabe_Viskositaet->setText(QStringLiteral("18"));
        Gasdaten->Edit_Eingangsdruck->setText(QStringLiteral("1"));
        Gasdaten->Edit_Eingangstemperatur->setText(QStringLiteral("20"));
        Gasdaten->Edit_Ausgangstemperatur->setText(QStringLiteral("20"));
        services->modalScript.push_back(
            range(QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("5")));
        openCurve();
        QCOMPARE(services->messageTexts(), QStringList{GasTooLargeMessage()});
        // The error flag is reported once and then taken back, so a later run starts without it.
        QVERIFY(!Calc().CharacteristicGasError);
        QVERIFY(Anlagenkennlinie_Dlg->Points.isEmpty());
    }

    void mediumThatIsNoNumber()
    {
        addPipe();
        MyWindow->Eingabe_Dichte->setText(QStringLiteral("viel"));
        services->modalScript.push_back(
            range(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("20")));
        openCurve();
        // The message quotes the label of the field in the main window. The range dialog was
        // already open by then, so a bad medium shows up only after the range has been asked for.
        QCOMPARE(services->messageTexts(),
                 QStringList{QStringLiteral("Falsche Eingabe im Eingabefeld\n\"Dichte in kg/m³:\"!")});
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("Anlagenkennlinie_Dlg")});
        QVERIFY(!Calc().CharacteristicRunning);
    }

    // The curve runs the calculate command's checks: a negative start flows backwards, a density
    // or viscosity of 0 or below gives no meaningful loss.
    void rangeAndMediumAreChecked_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("viscosity");
        QTest::addColumn<QStringList>("messages");
        // The texts are compared character by character, including the blank before each line
        // break, so a change of wording in the program has to be repeated here.
        const QString head = QStringLiteral("Der Wert im Eingabefeld \n>> %1 << \nmuß größer als Null sein!");
        QTest::newRow("start below 0") << "-1"
                                       << "998,2"
                                       << "1002" << QStringList{CurveNegativeStartMessage()};
        QTest::newRow("density 0") << "1"
                                   << "0"
                                   << "1002" << QStringList{head.arg(QStringLiteral("Dichte in kg/m³:"))};
        // Two messages are expected: the check does not stop at the density but reports the
        // viscosity as well.
        QTest::newRow("density and viscosity below 0")
            << "1"
            << "-998"
            << "-1"
            << QStringList{head.arg(QStringLiteral("Dichte in kg/m³:")),
                           head.arg(QStringLiteral("Dyn.Viskos.in 10^-6 kg/ms:"))};
    }

    void rangeAndMediumAreChecked()
    {
        QFETCH(QString, from);
        QFETCH(QString, density);
        QFETCH(QString, viscosity);
        QFETCH(QStringList, messages);
        addPipe();
        MyWindow->Eingabe_Dichte->setText(density);
        MyWindow->Eingabe_Viskositaet->setText(viscosity);
        services->modalScript.push_back(range(from, QStringLiteral("10"), QStringLiteral("20")));
        openCurve();
        QCOMPARE(services->messageTexts(), messages);
        QCOMPARE(services->modalDialogs,
                 QStringList{QStringLiteral("Anlagenkennlinie_Dlg")}); // no curve window
        QVERIFY(Anlagenkennlinie_Dlg->Points.isEmpty());
        QVERIFY(!Calc().CharacteristicRunning);
    }

    // A column edited in the table to a diameter of 0: reported with its column, no curve.
    void editedColumnIsChecked()
    {
        addPipe();
        addColumn(QStringLiteral("Zeta-Wert"),
                  {QStringLiteral("Elementdurchmesser D in mm: 0"), QStringLiteral("Zeta-Wert: 2,5")},
                  QStringLiteral("2,50"));
        // Column 3 is wrong too, yet the first run reports only column 2: the columns are checked
        // from the left and the first fault ends the run.
        addColumn(QStringLiteral("Wasserrad"), {QStringLiteral("Breite: 100")}, QStringLiteral("9"));
        services->modalScript.push_back(
            range(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("20")));
        openCurve();
        // The message quotes the cell text up to its colon, without the value 0, and gives the
        // table column, here 2.
        QCOMPARE(
            services->messageTexts(),
            QStringList{CurveColumnMessage(QStringLiteral("Zeta-Wert"), 2,
                                           QStringLiteral("Der Wert im Eingabefeld \n>> Elementdurchmesser D "
                                                          "in mm: << \nmuß größer als Null sein!"))});
        QCOMPARE(services->messages.first().icon, QMessageBox::Critical);
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("Anlagenkennlinie_Dlg")});

        // Mended, the unknown element is named next.
        Ausgabe_Fenster->setCell(2, 8, QStringLiteral("Elementdurchmesser D in mm: 80"));
        // Messages pile up over the runs of one case; without clearing them the comparison below
        // would still find the first one.
        services->messages.clear();
        services->modalScript.push_back(
            range(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("20")));
        openCurve();
        QCOMPARE(services->messageTexts(),
                 QStringList{CurveUnknownElementMessage(QStringLiteral("Wasserrad"), 3)});
        QVERIFY(Anlagenkennlinie_Dlg->Points.isEmpty());
    }

    // A long run waits through the services with its label; the window's events keep going
    // while the points are calculated (a timer of the window thread fires meanwhile).
    void longRunKeepsTheEventsGoing()
    {
        // 300 columns times 10000 points make 3 million element calculations, enough to keep the
        // run busy while the timer ticks.
        for (int c = 0; c < 300; ++c)
            addPipe();
        int ticks = 0;
        // Stays at -1 if the curve window never opens, so the last check fails in that case too.
        int ticksAtTheWindow = -1;
        QTimer timer;
        timer.setInterval(1);
        // The timer is declared after the counter it raises and so is destroyed before it; no tick
        // can reach a counter that is gone.
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        services->modalScript.push_back([&](QDialog &dialog) {
            // Started only once the range dialog is open, so that ticks are not collected while
            // the table is being filled.
            timer.start();
            // range() returns a script, which is called at once with the dialog, so that the timer
            // start and the usual answer fit into one queued entry.
            return range(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("10000"))(dialog);
        });
        services->modalScript.push_back([&](QDialog &) {
            ticksAtTheWindow = ticks;
            [&] { QCOMPARE(Anlagenkennlinie_Dlg->Points.size(), 10000); }();
            return int(QDialog::Accepted);
        });
        openCurve();
        QCOMPARE(services->workLabels, QStringList{QStringLiteral("Kennlinie wird berechnet...")});
        QCOMPARE(services->modalDialogs,
                 (QStringList{QStringLiteral("Anlagenkennlinie_Dlg"), QStringLiteral("Kurve")}));
        QVERIFY(services->workEventRounds > 0);
        // The lower limit is kept small because the number of ticks depends on the speed of the
        // machine.
        QVERIFY2(ticksAtTheWindow >= 2, qPrintable(QString::number(ticksAtTheWindow)));
    }

    // Abbrechen: no curve window, no points, a short note; the table and the chosen element as
    // before.
    void cancelledRunShowsNoCurve()
    {
        addPipe();
        addPipe();
        Calc().ElementGroup = 4;
        Calc().ElementType = 1;
        // One cell from each of the two columns, joined into one text, serves as a sample of the
        // table content; the column count is compared separately.
        const QString before = Ausgabe_Fenster->cell(1, 7) + Ausgabe_Fenster->cell(2, 8);
        const int columns = Ausgabe_Fenster->colCount();
        // The answer for the waiting run has to be queued before the command starts, like the
        // dialog scripts.
        services->cancelWork.push_back(true);
        services->modalScript.push_back(
            range(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2000")));
        openCurve();
        QCOMPARE(services->workLabels, QStringList{QStringLiteral("Kennlinie wird berechnet...")});
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("Anlagenkennlinie_Dlg")});
        QCOMPARE(services->messageTexts(),
                 QStringList{QStringLiteral("Die Berechnung der Kennlinie wurde abgebrochen.")});
        QCOMPARE(services->messages.first().icon, QMessageBox::Information);
        QVERIFY(Anlagenkennlinie_Dlg->Points.isEmpty());
        QCOMPARE(Ausgabe_Fenster->colCount(), columns);
        QCOMPARE(Ausgabe_Fenster->cell(1, 7) + Ausgabe_Fenster->cell(2, 8), before);
        QCOMPARE(Calc().ElementGroup, 4);
        QCOMPARE(Calc().ElementType, 1);
        QVERIFY(!Calc().CharacteristicRunning);
    }

    void noLossNoDiagram()
    {
        // A height of 0 m gives a loss of 0 at every flow, so there is no span to scale an axis
        // on. The command answers with a note instead of an empty diagram.
        addColumn(QStringLiteral("Höhenunterschied"), {QStringLiteral("Höhendifferenz H in Meter: 0")});
        services->modalScript.push_back(
            range(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("20")));
        openCurve();
        QCOMPARE(services->messageTexts(), QStringList{CurveTooSmallMessage()});
        QCOMPARE(services->messages.first().icon, QMessageBox::Information);
        QVERIFY(Anlagenkennlinie_Dlg->Points.isEmpty());
    }

    void constantLossStillOpensTheWindow()
    {
        addColumn(QStringLiteral("Höhenunterschied"), {QStringLiteral("Höhendifferenz H in Meter: 50")});
        services->modalScript.push_back(
            range(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("20")));
        services->modalScript.push_back([](QDialog &dialog) {
            [&] {
                // The loss is the same at every point, so its smallest and largest values
                // coincide. The axis starts at 0, which gives the flat line a span to be drawn in.
                QCOMPARE(Kurve->YAxis.min, 0.0);
                // The loss in bar: 50 m times 998.2 kg/m³ times 9.81e-5 is about 4.9, and the axis
                // has to reach at least that far.
                QVERIFY(Kurve->YAxis.max >= 50 * 998.2 * 9.81e-5);
                const QImage shot = dialog.grab().toImage();
                keepShot(shot, QStringLiteral("curve_constant.png"));
                QVERIFY(redPixels(shot) > 100);
            }();
            return int(QDialog::Accepted);
        });
        openCurve();
        QCOMPARE(services->messageTexts(), QStringList());
        QCOMPARE(services->modalDialogs.size(), 2);
    }

    void exponentLabelsFitBesideThePlot()
    {
        CurveDiagram d;
        // The axis takes the loss in bar, while the labels show mbar: 2e-6 bar becomes "2,00E-03".
        // Such labels are wider than ordinary ones and need more room at the left.
        d.y = ScalePressureAxis(2e-6, 5e-6);
        d.x = ScaleFlowAxis(0, 200000);
        for (int k = 0; k <= 10; ++k)
            d.points.append({20000.0 * k, 2e-6 + 3e-7 * k});
        QImage image(508, 249, QImage::Format_RGB32);
        image.fill(Qt::white);
        int left = 0;
        {
            // The painter lives in its own block so that it has finished with the image before the
            // image is saved and its pixels are counted.
            QPainter painter(&image);
            painter.setFont(QApplication::font());
            // The painter is given the margin proposed by the axis and returns the left edge it
            // really used, which is what the checks below measure.
            left = PaintCurveScreen(painter, image.size(), d, ScreenMargins{d.y.leftMargin, 20, 30});
        }
        keepShot(image, QStringLiteral("curve_exponent.png"));
        QVERIFY(left >= 55);
        const QFontMetrics fm(QApplication::font());
        // The width is measured with the same font the painter used, so the check holds whatever
        // font the system supplies; 8 pixels remain between label and plot.
        QVERIFY(left >= fm.horizontalAdvance(QStringLiteral("2,00E-03")) + 8);
        QVERIFY(redPixels(image) > 100);
    }

    void printCancelledClosesWithoutPrinting()
    {
        addPipe();
        services->printerFiles.push_back(QString());
        services->modalScript.push_back(
            range(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("20")));
        services->modalScript.push_back([](QDialog &dialog) {
            QTest::mouseClick(Kurve->BitBtn2, Qt::LeftButton);
            // The print button closes the curve window even when nothing is printed.
            [&] { QVERIFY(!dialog.isVisible()); }();
            return dialog.result();
        });
        openCurve();
        // The queued entry has been used up, so the button did ask for a printer and did not
        // simply close the window.
        QVERIFY(services->printerFiles.empty());
        QCOMPARE(services->messageTexts(), QStringList());
        QVERIFY(Anlagenkennlinie_Dlg->Points.isEmpty());
    }

    void printedDiagram()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("kurve.pdf"));
        addPipe();
        services->printerFiles.push_back(pdf);
        services->modalScript.push_back(
            range(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("20")));
        services->modalScript.push_back([](QDialog &dialog) {
            // The page as painted, for a look by eye.
            QImage page(1169, 827, QImage::Format_RGB32);
            // A new QImage has undefined content; without the fill, leftover pixels could count as
            // red.
            page.fill(Qt::white);
            {
                QPainter painter(&page);
                // Painted from the same diagram and texts the window holds, while it is still
                // open; the points are released once it closes.
                PaintCurvePage(painter, page.rect(), Kurve->Diagram(), Kurve->PageTexts());
            }
            keepShot(page, QStringLiteral("curve_page.png"));
            [&] { QVERIFY(redPixels(page) > 500); }();
            QTest::mouseClick(Kurve->BitBtn2, Qt::LeftButton);
            return dialog.result();
        });
        openCurve();
        QVERIFY(QFile::exists(pdf));
        QProcess text;
        // Needs the pdftotext program on the search path. The final "-" sends the text to standard
        // output, where the test reads it.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Waits at most 30 seconds; the result is also false when the program cannot be started,
        // so a missing tool fails the case.
        QVERIFY(text.waitForFinished(30000));
        // The PDF may set "fl" as one ligature glyph.
        const QString printed = QString::fromUtf8(text.readAllStandardOutput())
                                    .replace(QChar(0xFB02), QStringLiteral("fl"));
        // The expected texts cover the axes, the title, the medium and the footer; on failure the
        // missing text itself is printed as the message.
        for (const QString &expected :
             {QStringLiteral("Druckverlust (mbar)"), QStringLiteral("Volumenstrom (m³/h)"),
              QStringLiteral("Druckverlust = f (Volumenstrom)"), QStringLiteral("Fördermedium: Wasser"),
              QStringLiteral("Dichte in kg/m³: 998,2"), QStringLiteral("Aggregatzustand: flüssig"),
              QStringLiteral("Pipalon Version 3.0 für Windows - UNBENANNT.PIP")})
            QVERIFY2(printed.contains(expected), qPrintable(expected));
        QVERIFY(Anlagenkennlinie_Dlg->Points.isEmpty());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestCurves)
#include "tst_curves.moc"
