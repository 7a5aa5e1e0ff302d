/*
 * Runs the nominal width window: each show empties the output, takes the flow from the main window
 * and calculates at once if that text reads as a number. The button takes the same path through
 * Btn_BerechnungClick, which checks the field and passes the flow and the field's text to
 * NominalWidthReport.
 */
#include "calculators/NominalWidthDialog.h"

#include "engine/NumberText.h"
#include "widgets/FormKit.h"
#include "widgets/MainInputs.h"
#include "widgets/UiServices.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

NominalWidthDialog::NominalWidthDialog(NominalWidthMedium medium, QWidget *parent)
    : QDialog(parent),
      m_medium(medium)
{
    Label1 = makeLabel(this, "Label1", tr("Fördermenge in m³/h:"));
    Edit_Volumenstrom = makeEdit(this, "Edit_Volumenstrom", {}, 0);
    Label1->setBuddy(Edit_Volumenstrom);

    Btn_Berechnung = makeCommandButton(this, "Btn_Berechnung", tr("Berechnen"));
    Btn_Berechnung->setDefault(true);
    CancelBtn = makeCancelButton(this);

    Memo_Ausgabe = new QPlainTextEdit(this);
    Memo_Ausgabe->setObjectName(QStringLiteral("Memo_Ausgabe"));
    Memo_Ausgabe->setReadOnly(true);
    Memo_Ausgabe->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto *inputRow = new QHBoxLayout;
    inputRow->addWidget(Label1);
    inputRow->addWidget(Edit_Volumenstrom, 1);
    inputRow->addWidget(Btn_Berechnung);
    inputRow->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(inputRow);
    layout->addWidget(Memo_Ausgabe, 1);

    connect(Btn_Berechnung, &QPushButton::clicked, this, &NominalWidthDialog::Btn_BerechnungClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void NominalWidthDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void NominalWidthDialog::FormShow()
{
    Memo_Ausgabe->clear();
    // Without main window inputs the field starts empty, and text left from an earlier show is
    // replaced.
    Edit_Volumenstrom->setText(MainWindowInputs ? *MainWindowInputs->medium().flow : QString());
    // Only a flow that reads as a number calculates at once: a wrong text waits for the user
    // instead of greeting them with a message.
    if (ReadDecimal(ReplaceChar(Edit_Volumenstrom->text(), QLatin1Char(','), QLatin1Char('.'))).position == 0)
        Btn_BerechnungClick();
    Edit_Volumenstrom->setFocus();
}

void NominalWidthDialog::Btn_BerechnungClick()
{
    Memo_Ausgabe->clear();
    double q = TextToReal(Edit_Volumenstrom->text());
    // ConversionCode is shared state that reports on the conversion just made, so it must be read
    // before another one runs.
    if (ConversionCode > 0) {
        UiServices::error(this, tr("Falsche oder keine Eingabe im Eingabefeld!\nBitte berichtigen!"));
        return;
    }
    // The sign is dropped: -10 yields the same widths as 10.
    q = std::fabs(q);
    // A zero flow is replaced by 1 m³/h. The field is changed too, before its text is read again
    // below, so the heading quotes the flow that was really used.
    if (q == 0) {
        q = 1;
        Edit_Volumenstrom->setText(QStringLiteral("1,0"));
    }
    Memo_Ausgabe->setPlainText(
        NominalWidthReport(m_medium, q, Edit_Volumenstrom->text()).join(QLatin1Char('\n')));
}
