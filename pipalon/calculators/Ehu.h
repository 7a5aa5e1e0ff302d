// The unit conversion of the medium values: volume flow, mass flow and viscosity in other units
// into the units of the main window's medium panel.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// A framed group of options laid out in one row of columns, one of them selected; its buttons are
// named Item0, Item1, ...
class ItemGroup : public QGroupBox
{
    Q_OBJECT
public:
    ItemGroup(const QString &caption, const QStringList &items, QWidget *parent);

    int itemIndex() const;
    void setItemIndex(int index);
    QString itemText(int index) const;

    QList<QRadioButton *> Items;

signals:
    // The user (or setItemIndex) selected another item.
    void clicked();
};

class TEinh_Umr : public QDialog
{
    Q_OBJECT
public:
    explicit TEinh_Umr(QWidget *parent = nullptr);

    QTabWidget *TabbedNotebook1;
    // Page "Volumenstrom".
    ItemGroup *RadioGroup1;
    QLineEdit *Edit_Anf_Vo;
    QLabel *Label1;
    QLineEdit *Edit_Ende_Vo;
    // Page "Massenstrom".
    ItemGroup *RadioGroup2;
    QLineEdit *Edit_anf_Ma;
    QLabel *Label4;
    QLineEdit *Edit_Ende_Ma;
    QLabel *Label7;
    QLineEdit *Edit_Dichte;
    // Page "Viskosität".
    ItemGroup *RadioGroup3;
    QLineEdit *Edit_Anf_Vi;
    QLabel *Label9;
    QLineEdit *Edit_Ende_Vi;
    QLabel *Label8;
    QLineEdit *Edit_Dichte_Vi;

    QPushButton *Bere2_Btn;
    QPushButton *UebernahmeBtn;
    QPushButton *CancelBtn;

    enum Page { VolumeFlowPage, MassFlowPage, ViscosityPage };

public slots:
    void FormShow();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void RadioGroup3Click();
    void Bere_BtnClick();
    void UebernahmeBtnClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void calcVolumeFlow();
    void calcMassFlow();
    void calcViscosity();
};

extern TEinh_Umr *Einh_Umr;
