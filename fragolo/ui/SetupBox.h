// The settings window (form SetupBox): query mode and the five switches, and beside them how
// answers are judged and asked. It works on a restore
// copy taken each time it is shown, so Cancel brings back what the user saw on opening.
#pragma once

#include "quiz/TrainerSettings.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class SetupBox : public QDialog
{
    Q_OBJECT
public:
    explicit SetupBox(QWidget *parent = nullptr);

    QRadioButton *atoe;
    QRadioButton *xtox;
    QRadioButton *etoa;
    QCheckBox *OptFeldFATausch;
    QCheckBox *OptFeldVergleich;
    QCheckBox *OptFeldKorrektur;
    QCheckBox *OptFeldMusik;
    QCheckBox *OptFeldgks;
    // Beside the designed ones: how answers are judged, and how questions are asked.
    QCheckBox *OptFeldAkzente;
    QCheckBox *OptFeldMehrere;
    QCheckBox *OptFeldSatzzeichen;
    QRadioButton *OptEingabe;
    QRadioButton *OptAuswahl;
    QRadioButton *OptKarteikarte;
    QPushButton *OK;
    QPushButton *Abbrechen;

    const TrainerSettings &restoreCopy() const { return m_restore; }

public slots:
    void OKClick();
    void AbbrechenClick();

protected:
    // The controls show the settings and the restore copy is taken whenever the window appears;
    // doing it on every repaint would undo the user's clicks.
    void showEvent(QShowEvent *event) override;

private:
    void showSettings();

    QButtonGroup *m_modes;
    QButtonGroup *m_askings;
    TrainerSettings m_restore;
};
