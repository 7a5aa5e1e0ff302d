/*
 * Shows pressure loss over flow in a dialog, with an optional pump curve and operating point, and
 * sends the same picture or its values to a printer, a PDF file, a CSV file or the clipboard. The
 * system curve's points, flow range and density are read through the global Anlagenkennlinie_Dlg,
 * which may be null; the pump's points come from the project. On showing, and again after the
 * pump's points change, UpdatePump runs first, then ScaleAxes, then a repaint, because the
 * pressure axis depends on the pump just computed. Diagram() bundles axes, points and pump for
 * both screen and page, so the two cannot drift apart. Closing the dialog releases the system
 * curve's points, so whatever needs them has to run before that.
 */
#include "curves/Kurveu.h"

#include "curves/Alkl.h"
#include "curves/Pkl_dlg.h"
#include "engine/CalcState.h"
#include "engine/EngineHost.h"
#include "model/SafeFile.h"
#include "results/Ausgabe.h"
#include "widgets/ExportFile.h"
#include "widgets/FormKit.h"
#include "widgets/Glyphs.h"
#include "model/Project.h"
#include "widgets/MainInputs.h"
#include "widgets/UiServices.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

// Null until assigned; the constructor does not set it.
TKurve *Kurve = nullptr;

namespace {

// Builds one label of the information box. A label holding a value is set in bold to stand out
// from its caption; the parent given here owns the label.
QLabel *InfoLabel(QWidget *parent, const char *name, const QString &caption, bool value)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    if (value) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

TKurve::TKurve(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Kurve"));
    setWindowTitle(tr("Druckverlust = f (Volumenstrom)"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::StyledPanel);
    Label1 = InfoLabel(Panel2, "Label1", tr("Fördermedium:"), false);
    Label_Medium = InfoLabel(Panel2, "Label_Medium", QString(), true);
    Label3 = InfoLabel(Panel2, "Label3", tr("Dichte in kg/m³:"), false);
    Label_Dichte = InfoLabel(Panel2, "Label_Dichte", QString(), true);
    Label5 = InfoLabel(Panel2, "Label5", tr("Viskosität in 10^-6 kg/ms:"), false);
    Label_Visko = InfoLabel(Panel2, "Label_Visko", QString(), true);
    Label2 = InfoLabel(Panel2, "Label2", tr("Aggregatzustand:"), false);
    Label_Aggregat = InfoLabel(Panel2, "Label_Aggregat", QString(), true);
    // Two rows, so that the medium line fits the window's design width.
    auto *top = new QGridLayout(Panel2);
    top->setContentsMargins(6, 2, 6, 2);
    top->setHorizontalSpacing(6);
    top->setVerticalSpacing(0);
    const std::pair<QLabel *, QLabel *> pairs[] = {
        {Label1, Label_Medium}, {Label3, Label_Dichte}, {Label2, Label_Aggregat}, {Label5, Label_Visko}};
    // Pairs fill the grid left to right, two per row, each taking a caption column and a value
    // column: i = 3 gives row 1, columns 2 and 3. The order of the array therefore decides the
    // place on screen.
    for (int i = 0; i < 4; ++i) {
        top->addWidget(pairs[i].first, i / 2, (i % 2) * 2);
        top->addWidget(pairs[i].second, i / 2, (i % 2) * 2 + 1);
        pairs[i].second->setMinimumWidth(90);
    }
    top->setColumnMinimumWidth(2, 0);
    // Column 4 holds no widget; it takes up the spare width so that the four label columns stay
    // together on the left.
    top->setColumnStretch(4, 1);
    Panel2->setFixedHeight(36);

    PaintBox1 = new QWidget(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    // Qt does not clear the background of an opaque widget before a paint event, so the painting
    // has to cover the whole area, or old pixels stay visible.
    PaintBox1->setAttribute(Qt::WA_OpaquePaintEvent);
    // PaintBox1 is a plain QWidget without a paint handler of its own; eventFilter does its
    // drawing.
    PaintBox1->installEventFilter(this);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(glyphIcon(Glyph::Print), tr("Diagramm drucken"), Panel1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = new QPushButton(glyphIcon(Glyph::CopyTable), tr("Werte kopieren"), Panel1);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    Pumpenkennlinie_Btn = new QPushButton(tr("Pumpenkennlinie..."), Panel1);
    Pumpenkennlinie_Btn->setObjectName(QStringLiteral("Pumpenkennlinie_Btn"));
    Exportieren_Btn = new QPushButton(tr("Exportieren"), Panel1);
    Exportieren_Btn->setObjectName(QStringLiteral("Exportieren_Btn"));
    auto *exportMenu = new QMenu(Exportieren_Btn);
    exportMenu->setObjectName(QStringLiteral("ExportMenu"));
    ExportierenCSV1 = exportMenu->addAction(tr("Exportieren als CSV..."));
    ExportierenCSV1->setObjectName(QStringLiteral("ExportierenCSV1"));
    ExportierenPDF1 = exportMenu->addAction(tr("Exportieren als PDF..."));
    ExportierenPDF1->setObjectName(QStringLiteral("ExportierenPDF1"));
    Exportieren_Btn->setMenu(exportMenu);
    // Created once as a child of this window and reused for each click, so its points have to be
    // loaded anew before it is opened.
    Pumpenkennlinie_Dlg = new TPumpenkennlinie_Dlg(this);
    auto *bottom = new QHBoxLayout(Panel1);
    bottom->setContentsMargins(6, 4, 6, 4);
    bottom->addStretch(1);
    bottom->addWidget(BitBtn1);
    bottom->addWidget(BitBtn2);
    bottom->addWidget(BitBtn3);
    bottom->addWidget(Pumpenkennlinie_Btn);
    bottom->addWidget(Exportieren_Btn);
    bottom->addStretch(1);
    Panel1->setFixedHeight(41);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel2);
    // Only the diagram has a stretch factor, and both panels have fixed heights, so resizing goes
    // entirely to the diagram. At the starting height of 326 it gets 326 - 36 - 41 = 249 pixels.
    layout->addWidget(PaintBox1, 1);
    layout->addWidget(Panel1);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &TKurve::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TKurve::BitBtn3Click);
    connect(Pumpenkennlinie_Btn, &QPushButton::clicked, this, &TKurve::Pumpenkennlinie_BtnClick);
    connect(ExportierenCSV1, &QAction::triggered, this, &TKurve::ExportierenCSV1Click);
    connect(ExportierenPDF1, &QAction::triggered, this, &TKurve::ExportierenPDF1Click);
    // QDialog emits finished on accept as well as on reject, so FormClose runs for OK, Escape and
    // the accept() after printing alike.
    connect(this, &QDialog::finished, this, &TKurve::FormClose);

    // The keys of the results table: Strg+P prints, Strg+C copies the values.
    DruckenKuerzel = new QShortcut(QKeySequence::Print, this);
    DruckenKuerzel->setObjectName(QStringLiteral("DruckenKuerzel"));
    connect(DruckenKuerzel, &QShortcut::activated, this, &TKurve::BitBtn2Click);
    KopierenKuerzel = new QShortcut(QKeySequence::Copy, this);
    KopierenKuerzel->setObjectName(QStringLiteral("KopierenKuerzel"));
    connect(KopierenKuerzel, &QShortcut::activated, this, &TKurve::BitBtn3Click);

    // FormCreate: the starting margins.
    Margins = ScreenMargins{30, 20, 30};
    resize(508, 326);
}

void TKurve::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
    FormShow();
}

// Refreshes everything shown from the current inputs. The labels come first because UpdatePump
// takes the density text from Label_Dichte, and PageTexts later reads the state of aggregation
// from Label_Aggregat.
void TKurve::FormShow()
{
    if (MainWindowInputs) {
        const MediumInputs medium = MainWindowInputs->medium();
        Label_Medium->setText(*medium.name);
        Label_Dichte->setText(*medium.density);
        Label_Visko->setText(*medium.viscosity);
        Label_Aggregat->setText(*medium.liquid ? tr("flüssig") : tr("gasförmig"));
    }
    UpdatePump();
    ScaleAxes();
    PaintBox1->update();
}

// Rebuilds Pump from the project's points and the system curve. It is cleared first, so each early
// return leaves a diagram without a pump instead of one with an outdated curve.
void TKurve::UpdatePump()
{
    Pump.reset();
    const TAnlagenkennlinie_Dlg *dialog = Anlagenkennlinie_Dlg;
    const PumpPoints &points = ProjectPump().points;
    if (points.isEmpty() || !dialog || dialog->Points.isEmpty())
        return;
    const std::optional<PumpFit> fit = FitPumpCurve(points);
    if (!fit)
        return;
    // A curve from a side file or a changed medium whose pressures cannot be computed is not drawn,
    // copied or exported: the dialog names the fault when the points are next confirmed.
    if (!CheckPumpPressure(*fit, points, dialog->Density).isEmpty())
        return;
    // Filled as a local and stored only at the end, so a repaint during the calculation finds Pump
    // empty, not half filled.
    PumpDiagram pump;
    pump.fit = *fit;
    pump.points = points;
    pump.density = dialog->Density;
    pump.densityText = Label_Dichte->text().trimmed();
    // Beside the window, from a copy of the table's texts, as the system curve.
    const CurveTable table = SnapshotCurveTable(TAnlagenkennlinie_Dlg::Table());
    // The work and the progress callback refer to these locals, so RunWithProgress may return only
    // once the work has ended.
    std::atomic<bool> cancel{false};
    std::atomic<int> runs{0};
    RunWithProgress(
        this, tr("Betriebspunkt wird berechnet..."), 0, [&runs] { return runs.load(); }, cancel,
        [&] {
            QuietEngineHost host;
            const SystemLossFunction engine = EngineSystemLoss(table, host, Calc());
            pump.point = FindOperatingPoint(pump.fit, pump.density, dialog->Points,
                                            [&](double flow, QString &error) -> std::optional<double> {
                                                // The flag is read before each engine run and is not
                                                // passed into it, so a cancel takes effect at the
                                                // next flow asked for; a run already started
                                                // finishes first.
                                                if (cancel) {
                                                    error = OperatingPointCancelledMessage();
                                                    return std::nullopt;
                                                }
                                                ++runs;
                                                return engine(flow, error);
                                            });
        });
    if (cancel)
        UiServices::information(this, OperatingPointCancelledMessage());
    // Also reached after a cancel: the pump curve still appears, with the point FindOperatingPoint
    // returned.
    Pump = pump;
}

// Widens the system curve's pressure range by the pump's and derives both axes. It reads Pump, so
// it has to follow UpdatePump.
void TKurve::ScaleAxes()
{
    const TAnlagenkennlinie_Dlg *dialog = Anlagenkennlinie_Dlg;
    double minLoss = dialog ? dialog->MinLoss : 0;
    double maxLoss = dialog ? dialog->MaxLoss : 0;
    // The pump's pressure over the flows it shares with the system curve is part of the picture.
    if (Pump && dialog && !dialog->Points.isEmpty()) {
        // The overlap of both flow ranges; first and last serve as the ends, so the points have to
        // be in ascending order of flow. A system curve from 0 to 100 and a pump from 20 to 80
        // give 20 to 80. Ranges that are apart or only touch fail lo < hi and leave the scale to
        // the system curve.
        const double lo = std::max(dialog->Points.first().Flow, Pump->fit.minFlow);
        const double hi = std::min(dialog->Points.last().Flow, Pump->fit.maxFlow);
        if (lo < hi) {
            for (int k = 0; k <= 100; ++k) {
                // 101 evenly spaced samples including both ends; from 20 to 80 the step is 0.6,
                // and k = 50 gives a flow of 50.
                const double bar = Pump->pressureBar(lo + (hi - lo) * k / 100);
                // A NaN or infinite pressure would spoil the axis range, so such samples are
                // skipped.
                if (std::isfinite(bar)) {
                    // A negative pump pressure pulls the lower end down to zero at most: a minimum
                    // of 0.5 and a sample of -0.2 give 0.
                    minLoss = std::min(minLoss, std::max(0.0, bar));
                    maxLoss = std::max(maxLoss, bar);
                }
            }
        }
    }
    YAxis = ScalePressureAxis(minLoss, maxLoss);
    Margins.left = YAxis.leftMargin;
    // The flow axis follows the system curve's range alone; a pump that reaches further does not
    // widen it.
    XAxis = ScaleFlowAxis(dialog ? dialog->FlowFrom : 0, dialog ? dialog->FlowTo : 0);
}

// Takes a copy of the current state. Without Anlagenkennlinie_Dlg the point list stays empty and
// the axes are still passed on.
CurveDiagram TKurve::Diagram() const
{
    CurveDiagram diagram{XAxis, YAxis, {}, Pump};
    if (Anlagenkennlinie_Dlg)
        diagram.points = Anlagenkennlinie_Dlg->Points;
    return diagram;
}

bool TKurve::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == PaintBox1 && event->type() == QEvent::Paint) {
        // Qt allows painting on a widget only while its paint event is being handled, which is the
        // case inside this filter. Returning true then keeps the event from the widget itself.
        QPainter painter(PaintBox1);
        PaintBox1Paint(painter);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TKurve::PaintBox1Paint(QPainter &painter)
{
    DrawWidth = PaintBox1->width();
    DrawHeight = PaintBox1->height();
    PaintCurveScreen(painter, QSize(DrawWidth, DrawHeight), Diagram(), Margins);
}

void TKurve::FormClose()
{
    if (Anlagenkennlinie_Dlg)
        Anlagenkennlinie_Dlg->ReleasePoints();
}

CurvePageTexts TKurve::PageTexts() const
{
    CurvePageTexts texts;
    texts.heading = windowTitle();
    if (MainWindowInputs) {
        const MediumInputs medium = MainWindowInputs->medium();
        const MediumCaptions captions = MainWindowInputs->mediumCaptions();
        texts.lines << captions.name + QLatin1Char(' ') + *medium.name
                    << captions.viscosity + QLatin1Char(' ') + *medium.viscosity
                    << captions.density + QLatin1Char(' ') + *medium.density;
    }
    // Decided by the label's text, not by the inputs, so FormShow must have filled it; any text
    // other than the translated "flüssig" counts as gaseous.
    texts.lines << (Label_Aggregat->text() == tr("flüssig") ? tr("Aggregatzustand: flüssig")
                                                            : tr("Aggregatzustand: gasförmig"));
    const QString tableCaption = Project::current().caption();
    texts.topLine = QStringLiteral("Pipalon Version 3.0 für Windows - ") + tableCaption;
    // The page uses the font family of the results table where that window exists, otherwise the
    // dialog's own.
    texts.fontFamily = Ausgabe_Fenster ? Ausgabe_Fenster->StringGrid1->font().family() : font().family();
    return texts;
}

// Has to run before PaintPage: the orientation must be set before painting begins, and it swaps
// the width and height that PaintPage reads for its page rectangle.
void TKurve::PrinterSetup(QPrinter &printer) const
{
    const QString tableCaption = Project::current().caption();
    printer.setDocName(QStringLiteral("Pipalon") + tableCaption);
    printer.setPageOrientation(QPageLayout::Landscape);
}

// Shared by printing and PDF export. False means that the painter could not start on the device or
// did not end properly; the callers turn it into a message.
bool TKurve::PaintPage(QPrinter &printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PaintCurvePage(painter, QRect(0, 0, printer.width(), printer.height()), Diagram(), PageTexts());
    return painter.end();
}

void TKurve::BitBtn2Click()
{
    QPrinter printer(QPrinter::HighResolution);
    if (UiServices::instance().choosePrinter(this, printer)) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        PrinterSetup(printer);
        const bool printed = PaintPage(printer);
        // Restored before the error box, which would otherwise appear under the wait cursor.
        QApplication::restoreOverrideCursor();
        if (!printed)
            UiServices::error(this, tr("Der Drucker konnte nicht gestartet werden."));
    }
    // Closes the window whether the page was printed, failed or the printer choice was declined.
    // It comes last because closing releases the points that PaintPage draws.
    accept();
}

void TKurve::BitBtn3Click()
{
    if (!Anlagenkennlinie_Dlg)
        return;
    // The system curve's values come first; the pump's block is added only when a pump is drawn,
    // so the copied text matches the picture.
    QString text = CurveValuesText(Anlagenkennlinie_Dlg->Points);
    if (Pump)
        text += PumpValuesText(Anlagenkennlinie_Dlg->Points, *Pump);
    UiServices::instance().setClipboardText(text);
}

void TKurve::Pumpenkennlinie_BtnClick()
{
    PumpProject &project = ProjectPump();
    Pumpenkennlinie_Dlg->SetPoints(project.points);
    Pumpenkennlinie_Dlg->Density = Anlagenkennlinie_Dlg ? Anlagenkennlinie_Dlg->Density : 0;
    if (UiServices::instance().execModal(*Pumpenkennlinie_Dlg) != QDialog::Accepted)
        return;
    const PumpPoints points = Pumpenkennlinie_Dlg->Points();
    // Confirming unchanged points neither marks the project as modified nor repeats the operating
    // point calculation.
    if (points == project.points)
        return;
    // Stored before UpdatePump, which reads the points from the project and not from the dialog.
    project.points = points;
    Project::current().setModified(true);
    UpdatePump();
    ScaleAxes();
    PaintBox1->update();
}

QString TKurve::exportFileName(const QString &caption, const QString &suffix, const QString &filter)
{
    // Beside the project, named after it.
    const QString project = Project::current().caption();
    // completeBaseName drops only the last extension: a project file "Netz.neu.abc" proposes
    // "Netz.neu_Kennlinie.csv" for the suffix csv.
    const QFileInfo info(project);
    // The untitled project's caption gives "UNBENANNT".
    QString proposal = info.completeBaseName() + QStringLiteral("_Kennlinie.") + suffix;
    // Only an absolute caption names a folder; otherwise the bare file name is proposed.
    if (info.isAbsolute())
        proposal = info.dir().filePath(proposal);
    return ChooseExportFile(this, caption, proposal, filter, suffix);
}

void TKurve::ExportierenCSV1Click()
{
    if (!Anlagenkennlinie_Dlg)
        return;
    const QString path = exportFileName(tr("Exportieren als CSV"), QStringLiteral("csv"),
                                        tr("CSV-Dateien (*.csv);;Alle Dateien (*)"));
    if (path.isEmpty())
        return;
    QString reason;
    // Pump is passed as an optional, so the file is written with or without a pump. On failure the
    // reason goes into the message, and the success note is skipped.
    if (!WriteFileSafely(path, CurveCsvBytes(Anlagenkennlinie_Dlg->Points, Pump), &reason)) {
        UiServices::error(this,
                          ExportFailure(tr("Die Kennlinie kann nicht in der Datei \"%1\" gespeichert werden.")
                                            .arg(QDir::toNativeSeparators(path)),
                                        reason));
        return;
    }
    UiServices::information(this, tr("Die Werte der Kennlinie wurden als CSV-Datei gespeichert:\n%1")
                                      .arg(QDir::toNativeSeparators(path)));
}

void TKurve::ExportierenPDF1Click()
{
    const QString path = exportFileName(tr("Exportieren als PDF"), QStringLiteral("pdf"),
                                        tr("PDF-Dateien (*.pdf);;Alle Dateien (*)"));
    if (path.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString reason;
    const bool written = WritePdfSafely(
        path,
        [this](QPrinter &printer) {
            // The same setup and painting as for the printer, so the PDF shows the same page.
            // Unlike printing, exporting leaves the window open.
            PrinterSetup(printer);
            return PaintPage(printer);
        },
        &reason);
    QApplication::restoreOverrideCursor();
    if (!written) {
        UiServices::error(this,
                          ExportFailure(tr("Das Diagramm kann nicht in der Datei \"%1\" gespeichert werden.")
                                            .arg(QDir::toNativeSeparators(path)),
                                        reason));
        return;
    }
    UiServices::information(
        this, tr("Das Diagramm wurde als PDF-Datei gespeichert:\n%1").arg(QDir::toNativeSeparators(path)));
}
