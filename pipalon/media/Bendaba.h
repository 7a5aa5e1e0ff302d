// The editor of the user media database: browse, add, delete, sort and save the own media kept in
// BENU.DAT. It owns the in-memory list that the chooser shows.
#pragma once

#include "media/MediaDatabase.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class TBen_Daba_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit TBen_Daba_Dlg(QWidget *parent = nullptr);

    // The list and the shown record; the chooser reads the list.
    const UserMediaDatabase &database() const { return m_database; }

    QLabel *Label8; // record counter
    QLineEdit *Edit_Medium;
    QRadioButton *Rbtn_fluessig;
    QRadioButton *RBTn_gas;
    QGroupBox *GroupBox1;       // "Angaben für Gase:"
    QLineEdit *Edit_Temperatur; // °C
    QLineEdit *Edit_Druck;      // mbar
    QLineEdit *Edit_Dichte;     // kg/m³
    QLineEdit *Edit_Visko;      // 10^-6 kg/(m s)
    QPlainTextEdit *Memo1;
    QToolButton *SpeedButton3; // 5 back
    QToolButton *SpeedButton1; // 1 back
    QToolButton *SpeedButton2; // 1 forward
    QToolButton *SpeedButton4; // 5 forward
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QPushButton *BitBtn3;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

    // Reads BENU.DAT from the current directory into the list and shows record 1.
    void LoadDatabase();
    void ShowRecord();
    // False when a field holds a character the file cannot hold: then nothing is stored, the
    // character is named in a message and its field has the focus, and the command stops.
    bool StoreRecord();

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void OKBtnClick();
    void CancelBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void reportLoadProblem();
    void showEmptyState();

    UserMediaDatabase m_database;
    // The trouble met by the last load, told to the user the next time the editor is shown.
    QString m_loadProblem;
};

extern TBen_Daba_Dlg *Ben_Daba_Dlg;
