// The pipe dimensions dialog: a pipe of a standard chosen by series and nominal size, its outside
// diameter, wall and inner diameter; "Übernehmen" writes the inner diameter (or, for the inner
// tube of an annulus, the outside diameter) into the element panel's field the dialog was opened
// for, through the main window's element inputs.
#pragma once

#include <QDialog>

struct PipeSize;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TRohrabmessungen_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit TRohrabmessungen_Dlg(QWidget *parent = nullptr);

    QLabel *Label_Norm;
    QComboBox *ComboBox_Norm;
    QLabel *Label_Reihe;
    QComboBox *ComboBox_Reihe;
    QLabel *Label_Nennweite;
    QComboBox *ComboBox_Nennweite;
    QLabel *Label_Aussendurchmesser;
    QLineEdit *Edit_Aussendurchmesser;
    QLabel *Label_Wanddicke;
    QLineEdit *Edit_Wanddicke;
    QLabel *Label_Innendurchmesser;
    QLineEdit *Edit_Innendurchmesser;
    QLabel *Label_Quelle;
    QPushButton *UebernahmeBtn;
    QPushButton *CancelBtn;

    // Which of the pipe's diameters "Übernehmen" hands over: the bore for a pipe the medium flows
    // through, the outside for the inner tube of an annulus.
    enum class Taken { Inner, Outside };
    void setTaken(Taken taken);
    Taken taken() const { return m_taken; }

    // The element panel's value field (1 to 4) that "Übernehmen" writes; 0 for none, which hides
    // the button: the dialog then only shows the tables.
    void setTargetField(int field);
    int targetField() const { return m_targetField; }

    // The pipe shown; nullptr while none is chosen.
    const PipeSize *currentPipe() const;
    // Chooses a pipe by the texts of the three lists; false when one is not there.
    bool choose(const QString &standard, const QString &series, const QString &nominal);

public slots:
    void ComboBox_NormChange();
    void ComboBox_ReiheChange();
    void ComboBox_NennweiteChange();
    void UebernahmeBtnClick();

signals:
    // The diameter in mm with a decimal comma, as a diameter field takes it.
    void diameterTaken(const QString &text);

private:
    Taken m_taken = Taken::Inner;
    int m_targetField = 0;
};
