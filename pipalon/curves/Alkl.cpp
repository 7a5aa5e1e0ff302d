/*
 * Asks for a flow range and a number of points, has the system's loss calculated over that range
 * and passes the result to the curve window. A click on the OK button reads the three fields into
 * members, closes the dialog and starts CalculateCurve. That method checks range and medium, runs
 * the calculation behind a progress display and then either reports why the run gave no curve or
 * fills the point and loss members. Those members must be filled before the curve window is
 * executed, and the points must outlive its modal run. InputsValid is shared with the input
 * readers: it is set before reading and tested afterwards.
 */
#include "curves/Alkl.h"

#include "curves/Kurveu.h"
#include "engine/NumberText.h"
#include "engine/PressureLoss.h"
#include "model/InputChecks.h"
#include "results/Ausgabe.h"
#include "widgets/FormKit.h"
#include "widgets/MainInputs.h"
#include "widgets/UiServices.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TAnlagenkennlinie_Dlg *Anlagenkennlinie_Dlg = nullptr;

// The defaults 1, 10 and 20 exist only as texts; FlowFrom, FlowTo and PointCount stay 0 until
// OKBtnClick has read the fields. CalculateCurve called before that finds 0 to 0 and ends with the
// range message.
TAnlagenkennlinie_Dlg::TAnlagenkennlinie_Dlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Anlagenkennlinie_Dlg"));
    setWindowTitle(tr("Druckverlust = f (Volumenstrom)"));

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Bevel1"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);

    Label1 = makeLabel(frame, "Label1", tr("In welchem Volumenstrombereich soll berechnet werden?"));
    Label2 = makeLabel(frame, "Label2", tr("von"));
    Edit_Von = makeEdit(frame, "Edit_Von", QStringLiteral("1"), 0);
    Label3 = makeLabel(frame, "Label3", tr("bis"));
    Edit_Bis = makeEdit(frame, "Edit_Bis", QStringLiteral("10"), 0);
    Label4 = makeLabel(frame, "Label4", tr("m³/h"));
    Label5 = makeLabel(frame, "Label5", tr("Anzahl Berechnungspunkte:"));
    Edit_Anzahl = makeEdit(frame, "Edit_Anzahl", QStringLiteral("20"), 0);
    for (QLineEdit *edit : {Edit_Von, Edit_Bis, Edit_Anzahl})
        edit->setFixedWidth(64);

    auto *range = new QHBoxLayout;
    range->addWidget(Label2);
    range->addWidget(Edit_Von);
    range->addSpacing(8);
    range->addWidget(Label3);
    range->addWidget(Edit_Bis);
    range->addWidget(Label4);
    range->addStretch(1);
    auto *count = new QHBoxLayout;
    count->addWidget(Label5);
    count->addWidget(Edit_Anzahl);
    count->addStretch(1);
    auto *inner = new QVBoxLayout(frame);
    inner->addWidget(Label1);
    inner->addLayout(range);
    inner->addSpacing(6);
    inner->addLayout(count);
    inner->addStretch(1);

    OKBtn = makeOkButton(this, tr("Berechnen"));
    CancelBtn = makeCancelButton(this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);

    connect(OKBtn, &QPushButton::clicked, this, &TAnlagenkennlinie_Dlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    resize(317, 175);
}

void TAnlagenkennlinie_Dlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
    Edit_Von->setFocus();
}

void TAnlagenkennlinie_Dlg::OKBtnClick()
{
    InputsValid = true;
    // Each field goes with the label that names it in an error and the member it fills. The first
    // bad field ends the loop with the dialog still open; members of earlier fields have their new
    // values by then, later ones keep the old.
    const std::tuple<QLineEdit *, QLabel *, double *> fields[] = {
        {Edit_Von, Label2, &FlowFrom}, {Edit_Bis, Label3, &FlowTo}, {Edit_Anzahl, Label5, &PointCount}};
    for (const auto &[edit, label, value] : fields) {
        *value = TextToReal(edit->text());
        if (!InputsValid) {
            ShowInputError(edit, label);
            return;
        }
    }
    // The dialog is out of the way before the curve window shows.
    accept();
    CalculateCurve();
}

CurveTable TAnlagenkennlinie_Dlg::Table()
{
    CurveTable table;
    // The cell function asks the results window anew at each call, so it depends on that window
    // and its current contents. CalculateCurve therefore takes a snapshot before the work starts.
    // Without a results window each cell reads as empty text.
    if (Ausgabe_Fenster) {
        table.colCount = Ausgabe_Fenster->colCount();
        table.cell = [](int col, int row) { return Ausgabe_Fenster->cell(col, row); };
    } else {
        table.cell = [](int, int) { return QString(); };
    }
    return table;
}

void TAnlagenkennlinie_Dlg::CalculateCurve()
{
    CalcState &calc = Calc();
    calc.CharacteristicGasError = false;
    // An entry of 0 or 1 cannot span a range and is replaced by 10 points; the edit field keeps
    // what was typed.
    if (PointCount < 2)
        PointCount = 10;
    // Written as a negation so that a NaN is refused as well as a reversed or empty range such as
    // 5 to 5.
    if (!(FlowTo > FlowFrom)) {
        UiServices::error(this, CurveRangeMessage());
        return;
    }
    // A negative flow runs the wrong way through every element: its losses mean nothing.
    if (FlowFrom < 0) {
        UiServices::error(this, CurveNegativeStartMessage());
        return;
    }

    calc.CharacteristicRunning = true;
    // Without a main window the curve uses the medium values calc already holds. Both early
    // returns in this block must take back the running flag set above.
    if (MainWindowInputs) {
        InputsValid = true;
        MainWindowInputs->ReadMediumInputs();
        if (!InputsValid) {
            // The main window has named the field; a curve of a medium that is no number would
            // show nothing sensible.
            calc.CharacteristicRunning = false;
            return;
        }
        // The range checks of the calculate command, for the two values the curve takes from the
        // medium panel (the flow is the curve's own).
        CheckFindings findings;
        const MediumCaptions captions = MainWindowInputs->mediumCaptions();
        const std::tuple<double, QString, QString> values[] = {
            {calc.Dichte, captions.density, QStringLiteral("Eingabe_Dichte")},
            {calc.Viskositaet, captions.viscosity, QStringLiteral("Eingabe_Viskositaet")}};
        for (const auto &[value, caption, field] : values) {
            if (auto finding = CheckRange(value, std::nullopt, caption, field))
                findings << *finding;
        }
        if (!findings.isEmpty()) {
            calc.CharacteristicRunning = false;
            MainWindowInputs->ShowFindings(findings);
            return;
        }
    }

    // The points are calculated beside the window, from a copy of the table's texts; the windows
    // keep painting and the user can stop the run.
    const CurveTable table = SnapshotCurveTable(Table());
    CurveProgress progress;
    CurveRun run;
    // The functions passed here capture locals by reference, so the call must not return before
    // the calculation has ended. The progress display reads donePoints while the calculation is
    // running, and cancel carries the user's stop the other way.
    RunWithProgress(
        this, tr("Kennlinie wird berechnet..."), CurvePointCount(PointCount),
        [&progress] { return progress.donePoints.load(); }, progress.cancel,
        [&] {
            QuietEngineHost host;
            run = CalculateCurvePoints(table, FlowFrom, FlowTo, PointCount, host, calc, &progress);
        });

    // Each status but Done returns before the members below are written, so a failed or stopped
    // run leaves the previous points and limits as they were.
    switch (run.status) {
    case CurveRun::Status::GasTooLarge:
        UiServices::error(this, GasTooLargeMessage());
        return;
    case CurveRun::Status::Laminar:
        UiServices::error(this, CurveLaminarMessage(run.elementName));
        return;
    case CurveRun::Status::Refused:
        UiServices::error(this, run.message);
        return;
    case CurveRun::Status::Cancelled:
        UiServices::information(this, CurveCancelledMessage());
        return;
    case CurveRun::Status::Done:
        break;
    }

    Points = run.points;
    Density = calc.Dichte;
    MinLoss = run.minLoss;
    MaxLoss = run.maxLoss;
    // 1e-7 bar is 0.01 Pa. A largest loss of 5e-8 bar, for example, gives the message instead of a
    // diagram.
    if (MaxLoss < 1e-7) {
        UiServices::information(this, CurveTooSmallMessage());
        ReleasePoints();
        return;
    }
    // execModal blocks until the curve window closes, and that window releases the points. With no
    // window to do so they are released here.
    if (Kurve)
        UiServices::instance().execModal(*Kurve);
    else
        ReleasePoints();
}
