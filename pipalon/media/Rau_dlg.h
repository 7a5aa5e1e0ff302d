// The roughness dialog: asks for the absolute roughness of a straight pipe whenever the calculation
// meets turbulent flow in one, and offers the roughness database.
#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TRauDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TRauDialog(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1;
    QLabel *Label1;
    QLineEdit *Edit1; // roughness in mm; its text stays for the next showing
    QPushButton *Dabank;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

    // The roughness text the calculation is using: the text last taken with OK. Edit1 may hold
    // another text, typed and then left through the close box or refused, which was not taken.
    QString takenRoughnessText() const;

public slots:
    void OKBtnClick();
    void CancelBtnClick();
    void DabankClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_takenText; // null until the first OK
};

extern TRauDialog *RauDialog;

// Asks for the roughness of a straight pipe: runs RauDialog modally through the services layer.
// OK sets Calc().Rauhigkeit (mm) and clears Calc().CalculationAborted; Cancel or Escape sets
// CalculationAborted; the window's close box changes neither, so the calculation goes on with the
// roughness last set. Returns that roughness, or nothing when CalculationAborted is set
// afterwards, i.e. the element's result must not be written. Without a RauDialog nothing is asked
// and the flags stay as they are.
std::optional<double> askRoughness();
