/*
 * Asks for a new air pressure and supplies the steps that pressure dialogs share. Each showing
 * copies the pressure from LuftDialog; OK tests the text, first as a number and then for the
 * densities it leads to, and only then writes it back, which makes LuftDialog recompute.
 * Cancelling or failing a test leaves LuftDialog untouched.
 */
#include "media/Luf2_dlg.h"

#include "engine/NumberText.h"
#include "media/GasProperties.h"
#include "media/Luft_dlg.h"
#include "widgets/MainInputs.h"
#include "widgets/UiServices.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TLuftDialog2 *LuftDialog2 = nullptr;

bool acceptPressureText(QLineEdit *edit, QLabel *unit)
{
    // Only whether the text is a number matters here; the dialogs keep the text as typed.
    InputsValid = true;
    // The value is dropped; the verdict comes through the shared flag InputsValid. It has to be
    // set to true just before, or a failure left over from another input would reject a good text.
    TextToReal(edit->text());
    if (!InputsValid) {
        ShowInputError(edit, unit);
        return false;
    }
    return true;
}

// The widget pointers are references because the widgets are created here and stored in the
// caller's members. OK comes back unconnected, so the caller has to connect it.
void buildPressureForm(QDialog *dialog, QLabel *&caption, QLineEdit *&edit, QLabel *&unit, QLabel *note,
                       QPushButton *&ok, QPushButton *&cancel)
{
    caption = makeLabel(dialog, "Label1", QDialog::tr("Druck ändern auf:"));
    edit = makeEdit(dialog, "Edit_Druck", {}, 0);
    edit->setFixedWidth(90);
    caption->setBuddy(edit);
    unit = makeLabel(dialog, "Label2", QDialog::tr("mbar"));

    ok = makeOkButton(dialog, QDialog::tr("OK"));
    cancel = makeCancelButton(dialog);

    auto *grid = new QGridLayout;
    grid->addWidget(caption, 0, 0, 1, 2);
    grid->addWidget(edit, 1, 0);
    grid->addWidget(unit, 1, 1);
    if (note)
        grid->addWidget(note, 2, 0, 1, 2);

    layOutGasDialog(dialog, grid, ok, cancel);

    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

void startPressureInput(QDialog *dialog, QLineEdit *edit, const QLineEdit *gasPressure)
{
    centreOnScreen(dialog);
    // Without a gas dialog the field keeps the text of the previous showing.
    if (gasPressure)
        edit->setText(gasPressure->text());
    edit->setFocus();
}

TLuftDialog2::TLuftDialog2(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("LuftDialog2"));
    setWindowTitle(tr("Druck ändern"));

    // Created before the form is built, because the note is passed by value and must already
    // exist.
    Label3 = new QLabel(tr("(max. 250 bar)"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    buildPressureForm(this, Label1, Edit_Druck, Label2, Label3, OKBtn, CancelBtn);

    connect(OKBtn, &QPushButton::clicked, this, &TLuftDialog2::OKBtnClick);
}

void TLuftDialog2::OKBtnClick()
{
    if (!acceptPressureText(Edit_Druck, Label2))
        return;
    // Runs after the number test, so only a text that passed it gets here. A refusal returns
    // before accept(), and the dialog stays open for a correction.
    if (!AirDensitiesShowableAt(Edit_Druck->text())) {
        UiServices::error(this,
                          tr("Mit diesem Druck ergibt sich keine darstellbare Dichte, da der Zahlenbereich "
                             "überschritten wird!\nBitte prüfen Sie den Druck!"));
        Edit_Druck->setFocus();
        return;
    }
    handPressureTo(LuftDialog, Edit_Druck->text());
    accept();
}

void TLuftDialog2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // LuftDialog may be null, so its field is only reached for after a test.
    startPressureInput(this, Edit_Druck, LuftDialog ? LuftDialog->Edit_Druck : nullptr);
}
