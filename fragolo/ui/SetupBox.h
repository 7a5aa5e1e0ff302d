// The settings window (form SetupBox): query mode and the five switches, and beside them how
// answers are judged and asked. It works on a restore
// copy taken each time it is shown, so Cancel brings back what the user saw on opening.
#pragma once

#include "quiz/LearningSettings.h"
#include "quiz/TrainerSettings.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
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
    // The fourth order and its settings, kept in their own file beside the six settings.
    QRadioButton *Lernkartei;
    QLabel *LabelBehaltensquote;
    QDoubleSpinBox *OptFeldBehaltensquote;
    QLabel *LabelNeueFragen;
    QSpinBox *OptFeldNeueFragen;
    QPushButton *LernstandZuruecksetzen;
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

    // The option button's id for the fourth order; the others carry their query mode.
    static constexpr int kLernkarteiId = 4;
    // The Sicherheitsabfrage before the loaded library's learning state is forgotten.
    static QString ResetQuestionText(int count);

public slots:
    void OKClick();
    void AbbrechenClick();
    void LernstandZuruecksetzenClick();

protected:
    // The controls show the settings and the restore copy is taken whenever the window appears;
    // doing it on every repaint would undo the user's clicks.
    void showEvent(QShowEvent *event) override;

private:
    void showSettings();

    QButtonGroup *m_modes;
    QButtonGroup *m_askings;
    TrainerSettings m_restore;
    LearningSettings m_learningRestore;
};
