#include "ui/SetupBox.h"
#include "ui/Forms.h"
#include "ui/FragoloWindow.h"
#include "ui/Lernkartei.h"
#include "ui/TrainerServices.h"
#include "ui/TrainerWindows.h"
#include "quiz/QuestionCycle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// One row: the option's picture, then the option.
void addRow(QGridLayout *grid, int row, QLabel *picture, QWidget *option)
{
    grid->addWidget(picture, row, 0);
    grid->addWidget(option, row, 1);
}

int flag(const QCheckBox *box)
{
    return box->isChecked() ? 1 : 0;
}
} // namespace

SetupBox::SetupBox(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("SetupBox"));
    setWindowTitle(QStringLiteral("Setup für FRAGOLO"));

    auto *modes = new QGroupBox(this);
    modes->setObjectName(QStringLiteral("ModePanel"));
    atoe = MakeOption(modes, "atoe", QStringLiteral("Vom &Anfang zum Ende"));
    xtox = MakeOption(modes, "xtox", QStringLiteral("&Zufall beliebig"));
    etoa = MakeOption(modes, "etoa", QStringLiteral("Vom &Ende zum Anfang"));
    Lernkartei = MakeOption(modes, "Lernkartei", QStringLiteral("&Lernkartei (fällige zuerst)"));
    Lernkartei->setToolTip(QStringLiteral("Fragt zuerst die heute fälligen Fragen, dann neue"));
    m_modes = new QButtonGroup(this);
    m_modes->addButton(atoe, ForwardMode);
    m_modes->addButton(xtox, RandomMode);
    m_modes->addButton(etoa, BackwardMode);
    m_modes->addButton(Lernkartei, kLernkarteiId);
    auto *modeGrid = new QGridLayout(modes);
    addRow(modeGrid, 0, MakePicture(modes, "Iconatoe", QStyle::SP_ArrowDown), atoe);
    addRow(modeGrid, 1, MakePicture(modes, "Iconxtox", QStyle::SP_BrowserReload), xtox);
    addRow(modeGrid, 2, MakePicture(modes, "Iconetoa", QStyle::SP_ArrowUp), etoa);
    addRow(modeGrid, 3, MakePicture(modes, "IconLernkartei", QStyle::SP_FileDialogContentsView), Lernkartei);

    auto *swap = new QGroupBox(this);
    swap->setObjectName(QStringLiteral("SwapPanel"));
    OptFeldFATausch = MakeCheck(swap, "OptFeldFATausch", QStringLiteral("Frage und Antwort &vertauschen"));
    auto *swapGrid = new QGridLayout(swap);
    addRow(swapGrid, 0, MakePicture(swap, "Image4", QStyle::SP_BrowserReload), OptFeldFATausch);

    auto *switches = new QGroupBox(this);
    switches->setObjectName(QStringLiteral("SwitchPanel"));
    OptFeldVergleich = MakeCheck(switches, "OptFeldVergleich", QStringLiteral("&Falsch/Richtig zählen"));
    OptFeldKorrektur = MakeCheck(switches, "OptFeldKorrektur", QStringLiteral("&Korrektur zeigen"));
    OptFeldMusik = MakeCheck(switches, "OptFeldMusik", QStringLiteral("&Melodien spielen"));
    OptFeldgks = MakeCheck(switches, "OptFeldgks", QStringLiteral("&Groß-Kleinschreibung unterscheiden"));
    auto *switchGrid = new QGridLayout(switches);
    addRow(switchGrid, 0, MakePicture(switches, "Image1", QStyle::SP_DialogApplyButton), OptFeldVergleich);
    addRow(switchGrid, 1, MakePicture(switches, "Image2", QStyle::SP_MessageBoxInformation), OptFeldKorrektur);
    addRow(switchGrid, 2, MakePicture(switches, "Image3", QStyle::SP_MediaVolume), OptFeldMusik);
    addRow(switchGrid, 3, MakePicture(switches, "Icongls", QStyle::SP_FileDialogDetailedView), OptFeldgks);

    auto *learning = new QGroupBox(this);
    learning->setObjectName(QStringLiteral("LernPanel"));
    OptFeldBehaltensquote = new QDoubleSpinBox(learning);
    OptFeldBehaltensquote->setObjectName(QStringLiteral("OptFeldBehaltensquote"));
    // A decimal comma, whatever the system's language.
    OptFeldBehaltensquote->setLocale(QLocale(QLocale::German, QLocale::Germany));
    OptFeldBehaltensquote->setDecimals(2);
    OptFeldBehaltensquote->setSingleStep(0.01);
    OptFeldBehaltensquote->setRange(LearningSettings::kMinRetention / 100.0, LearningSettings::kMaxRetention / 100.0);
    OptFeldBehaltensquote->setToolTip(QStringLiteral("Wie sicher Sie eine fällige Frage noch wissen sollen: "
                                                     "höher heißt öfter wiederholen"));
    LabelBehaltensquote = MakeLabel(learning, "LabelBehaltensquote", QStringLiteral("Ge&wünschte Behaltensquote:"));
    LabelBehaltensquote->setBuddy(OptFeldBehaltensquote);
    OptFeldNeueFragen = new QSpinBox(learning);
    OptFeldNeueFragen->setObjectName(QStringLiteral("OptFeldNeueFragen"));
    OptFeldNeueFragen->setRange(0, LearningSettings::kMaxNewPerDay);
    LabelNeueFragen = MakeLabel(learning, "LabelNeueFragen", QStringLiteral("&Neue Fragen pro Tag:"));
    LabelNeueFragen->setBuddy(OptFeldNeueFragen);
    LernstandZuruecksetzen = MakeButton(learning, "LernstandZuruecksetzen", QStringLiteral("Lernstand zu&rücksetzen"));
    LernstandZuruecksetzen->setToolTip(QStringLiteral("Vergisst alle Antworten auf die Fragen der geladenen "
                                                      "Bibliothek"));
    auto *learningGrid = new QGridLayout(learning);
    learningGrid->addWidget(LabelBehaltensquote, 0, 0);
    learningGrid->addWidget(OptFeldBehaltensquote, 0, 1);
    learningGrid->addWidget(LabelNeueFragen, 1, 0);
    learningGrid->addWidget(OptFeldNeueFragen, 1, 1);
    learningGrid->addWidget(LernstandZuruecksetzen, 0, 2, 2, 1, Qt::AlignVCenter);
    learningGrid->setColumnStretch(2, 1);

    OK = MakeButton(this, "OK", QStringLiteral("&OK"));
    Abbrechen = MakeButton(this, "Abbrechen", QStringLiteral("A&bbrechen"));
    OK->setDefault(true);
    OK->setMinimumHeight(Twips(615));
    Abbrechen->setMinimumHeight(Twips(615));

    auto *left = new QVBoxLayout;
    left->addWidget(modes);
    left->addWidget(swap);
    auto *panels = new QHBoxLayout;
    panels->addLayout(left);
    panels->addWidget(switches);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(OK);
    buttons->addWidget(Abbrechen);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(panels);
    layout->addWidget(learning);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OK, &QPushButton::clicked, this, &SetupBox::OKClick);
    connect(Abbrechen, &QPushButton::clicked, this, &SetupBox::AbbrechenClick);
    connect(LernstandZuruecksetzen, &QPushButton::clicked, this, &SetupBox::LernstandZuruecksetzenClick);
}

void SetupBox::showEvent(QShowEvent *event)
{
    showSettings();
    QDialog::showEvent(event);
}

void SetupBox::showSettings()
{
    const TrainerSettings &settings = Settings();
    const LearningSettings &learning = Learning();
    if (learning.lernkartei == 1) {
        Lernkartei->setChecked(true);
    } else if (QAbstractButton *mode = m_modes->button(settings.queryMode)) {
        mode->setChecked(true);
    } else {
        // No valid mode yet: no option is selected.
        m_modes->setExclusive(false);
        for (QAbstractButton *button : m_modes->buttons())
            button->setChecked(false);
        m_modes->setExclusive(true);
    }
    OptFeldFATausch->setChecked(settings.swapQuestionAnswer == 1);
    OptFeldVergleich->setChecked(settings.countResults == 1);
    OptFeldKorrektur->setChecked(settings.showCorrection == 1);
    OptFeldMusik->setChecked(settings.playMelodies == 1);
    OptFeldgks->setChecked(settings.caseSensitive == 1);
    OptFeldBehaltensquote->setValue(learning.retentionPercent / 100.0);
    OptFeldNeueFragen->setValue(learning.newPerDay);
    m_restore = settings;
    m_learningRestore = learning;
}

void SetupBox::OKClick()
{
    hide();
    TrainerSettings &settings = Settings();
    LearningSettings &learning = Learning();
    // The fourth order leaves the query mode of the six settings as it was: it is the order the
    // quiz returns to without the Lernkartei.
    if (m_modes->checkedId() == kLernkarteiId) {
        learning.lernkartei = 1;
    } else if (m_modes->checkedId() >= ForwardMode) {
        settings.queryMode = m_modes->checkedId();
        learning.lernkartei = 0;
    }
    learning.retentionPercent = qRound(OptFeldBehaltensquote->value() * 100);
    learning.newPerDay = OptFeldNeueFragen->value();
    settings.swapQuestionAnswer = flag(OptFeldFATausch);
    settings.countResults = flag(OptFeldVergleich);
    settings.showCorrection = flag(OptFeldKorrektur);
    settings.playMelodies = flag(OptFeldMusik);
    settings.caseSensitive = flag(OptFeldgks);

    FragoloWindow &main = TrainerWindows::current().main();
    if (settings.swapQuestionAnswer != m_restore.swapQuestionAnswer && Quiz().errorFlag == 0)
        ShowPrompt(Quiz(), settings, main);
    main.applyLearningSettings();
    main.setModeLabel(settings.queryMode);

    QString reason;
    if (!SaveSettings(settings, Environment(), &reason)) {
        TrainerServices::error(&main, QStringLiteral("Die Einstellungen konnten nicht gespeichert werden !\n")
                                          + QDir::toNativeSeparators(SettingsWritePath(Environment()))
                                          + QLatin1Char('\n') + reason);
    }
    if (learning != m_learningRestore && !SaveLearningSettings(learning, Environment())) {
        TrainerServices::error(&main, QStringLiteral("Die Einstellungen der Lernkartei konnten nicht gespeichert "
                                                     "werden !\n")
                                          + QDir::toNativeSeparators(LearningSettingsWritePath(Environment())));
    }
}

void SetupBox::AbbrechenClick()
{
    hide();
    TrainerSettings &settings = Settings();
    if (m_restore.queryMode >= ForwardMode && m_restore.queryMode <= BackwardMode)
        settings.queryMode = m_restore.queryMode;
    settings.caseSensitive = m_restore.caseSensitive == 1 ? 1 : 0;
    settings.countResults = m_restore.countResults == 1 ? 1 : 0;
    settings.showCorrection = m_restore.showCorrection == 1 ? 1 : 0;
    settings.playMelodies = m_restore.playMelodies == 1 ? 1 : 0;
    settings.swapQuestionAnswer = m_restore.swapQuestionAnswer == 1 ? 1 : 0;
    Learning() = m_learningRestore;
}

QString SetupBox::ResetQuestionText(int count)
{
    return QStringLiteral("Möchten Sie den Lernstand der geladenen Bibliothek wirklich zurücksetzen ?\nFRAGOLO "
                          "vergisst dann alle bisherigen Antworten auf ihre%1 Fragen.")
        .arg(FormatCount(count));
}

void SetupBox::LernstandZuruecksetzenClick()
{
    FragoloWindow &main = TrainerWindows::current().main();
    if (Quiz().errorFlag != 0 || main.libraryPath().isEmpty()) {
        TrainerServices::error(this, QStringLiteral("Es ist keine Bibliothek geladen, deren Lernstand "
                                                    "zurückgesetzt werden könnte !"));
        return;
    }
    if (!TrainerServices::confirm(this, ResetQuestionText(Quiz().library.count)))
        return;
    main.lernkartei().forgetLibrary();
    main.showLearningCounts();
}
