// The element chooser: one framed row per element group with a picture button per element; OK
// makes the pressed button's element the current one and lays out the main window's element panel.
#pragma once

#include <QDialog>
#include <QList>

class QButtonGroup;
class QLabel;
class QPushButton;
class QToolButton;

class TBtnBottomDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TBtnBottomDlg(QWidget *parent = nullptr);

    QList<QLabel *> Labels;       // Label1 ... Label10
    QList<QToolButton *> Buttons; // SB01 ... SB44, in catalogue order
    QButtonGroup *ButtonGroup;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

public slots:
    void OKBtnClick();
    void CancelBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TBtnBottomDlg *BtnBottomDlg;

// Where a picture file of the program is read: the current directory, where the user may keep his
// own pictures, else the copy beside the executable (the build tree), else the installed one in
// share/pipalon beside the executable's bin folder. Empty when none exists.
QString FindPictureFile(const QString &fileName);
// The same for a program in `programDirectory`.
QString FindPictureFile(const QString &fileName, const QString &programDirectory);
