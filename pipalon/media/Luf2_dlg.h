// The pressure input of the air dialog.
#pragma once

#include <QDialog>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

class TLuftDialog2 : public QDialog
{
    Q_OBJECT
public:
    explicit TLuftDialog2(QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *Edit_Druck; // mbar
    QLabel *Label2;
    QLabel *Label3;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

public slots:
    void OKBtnClick();

protected:
    // Each showing starts from the air dialog's pressure.
    void showEvent(QShowEvent *event) override;
};

extern TLuftDialog2 *LuftDialog2;

// Shared by the pressure dialogs: checks the typed pressure with the calculator's number grammar;
// a text that is no number shows the input-error message naming `unit` and returns false.
bool acceptPressureText(QLineEdit *edit, QLabel *unit);

// The form of both pressure dialogs: caption, field and unit over the OK/Cancel row. `note` (may
// be null) takes a line of its own under the field. Cancel rejects; what OK does is the dialog's.
void buildPressureForm(QDialog *dialog, QLabel *&caption, QLineEdit *&edit, QLabel *&unit, QLabel *note,
                       QPushButton *&ok, QPushButton *&cancel);

// Each showing of a pressure dialog: centred, starting from the gas dialog's pressure (when there
// is a gas dialog), the focus on the field.
void startPressureInput(QDialog *dialog, QLineEdit *edit, const QLineEdit *gasPressure);

// Hands an accepted pressure to its gas dialog, which then computes the density for it.
template <class GasDialog> void handPressureTo(GasDialog *gasDialog, const QString &pressure)
{
    if (!gasDialog)
        return;
    gasDialog->Edit_Druck->setText(pressure);
    gasDialog->RecalcDensity();
}
