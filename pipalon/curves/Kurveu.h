// The curve window of the system characteristic: the diagram of the points the characteristic
// dialog calculated, its printout and the point values for the clipboard.
#pragma once

#include "curves/CurvePainter.h"

#include <QDialog>
#include <optional>

class TPumpenkennlinie_Dlg;

class QAction;
class QFrame;
class QLabel;
class QPainter;
class QPrinter;
class QPushButton;
class QShortcut;
class QWidget;

class TKurve : public QDialog
{
    Q_OBJECT
public:
    explicit TKurve(QWidget *parent = nullptr);

    QFrame *Panel2; // medium line on top
    QLabel *Label1;
    QLabel *Label_Medium;
    QLabel *Label3;
    QLabel *Label_Dichte;
    QLabel *Label5;
    QLabel *Label_Visko;
    QLabel *Label2;
    QLabel *Label_Aggregat;
    QWidget *PaintBox1;
    QFrame *Panel1; // buttons
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QPushButton *BitBtn3;
    QPushButton *Pumpenkennlinie_Btn; // "Pumpenkennlinie..."
    QPushButton *Exportieren_Btn;     // its menu: the two exports
    QAction *ExportierenCSV1;
    QAction *ExportierenPDF1;
    QShortcut *DruckenKuerzel;  // Strg+P
    QShortcut *KopierenKuerzel; // Strg+C
    TPumpenkennlinie_Dlg *Pumpenkennlinie_Dlg;

    // The project's pump curve as drawn: fitted, in the medium's density, with its operating point.
    std::optional<PumpDiagram> Pump;

    // Axis state; the margins in pixels.
    ScreenMargins Margins;
    int DrawWidth = 0;
    int DrawHeight = 0;
    AxisScale XAxis;
    AxisScale YAxis;

    // Scales both axes from the characteristic dialog's range and losses.
    void ScaleAxes();
    // The diagram as it stands: axes and the characteristic dialog's points.
    CurveDiagram Diagram() const;
    // The texts of a printed page.
    CurvePageTexts PageTexts() const;
    // Fits the project's pump curve and finds the operating point on the current points.
    void UpdatePump();
    // The page on a printer (or a PDF printer): the one drawing of printing and export.
    bool PaintPage(QPrinter &printer);

public slots:
    void FormShow();
    void FormClose();
    void BitBtn2Click();
    void BitBtn3Click();
    void Pumpenkennlinie_BtnClick();
    void ExportierenCSV1Click();
    void ExportierenPDF1Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PaintBox1Paint(QPainter &painter);
    // The name for an export: asked with the file dialog, the extension added when missing (and
    // then asked about replacing an existing file); empty when cancelled.
    QString exportFileName(const QString &caption, const QString &suffix, const QString &filter);
    void PrinterSetup(QPrinter &printer) const;
};

extern TKurve *Kurve;
