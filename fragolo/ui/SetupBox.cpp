/*
 * Lets the user change how questions are ordered, asked, judged and repeated. Each showing loads
 * the controls from the global settings and keeps a copy of them. The controls change nothing
 * until OK, which writes them into the globals, refreshes the running quiz where the copy shows a
 * difference, and saves to disk. Cancel puts the copy back. Resetting the learning state is
 * separate from both: it takes effect as soon as it is confirmed.
 */
#include "ui/SetupBox.h"
#include "ui/Forms.h"
#include "ui/FragoloWindow.h"
#include "ui/Lernkartei.h"
#include "ui/TrainerServices.h"
#include "ui/TrainerWindows.h"
#include "quiz/AnswerSettings.h"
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

// The counterpart to the == 1 tests in showSettings(): the settings hold their switches as the
// numbers 1 and 0.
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
    // The ids are the stored values themselves, so button() finds the option for a setting and
    // checkedId() gives the setting for an option. kLernkarteiId is the exception: it is no query
    // mode, and OKClick() must handle it before it copies an id into queryMode.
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
    addRow(switchGrid, 1, MakePicture(switches, "Image2", QStyle::SP_MessageBoxInformation),
           OptFeldKorrektur);
    addRow(switchGrid, 2, MakePicture(switches, "Image3", QStyle::SP_MediaVolume), OptFeldMusik);
    addRow(switchGrid, 3, MakePicture(switches, "Icongls", QStyle::SP_FileDialogDetailedView), OptFeldgks);

    auto *askings = new QGroupBox(QStringLiteral("Abfrageart"), this);
    askings->setObjectName(QStringLiteral("AskingPanel"));
    OptEingabe = MakeOption(askings, "OptEingabe", QStringLiteral("E&ingabe"));
    OptAuswahl = MakeOption(askings, "OptAuswahl", QStringLiteral("A&uswahl"));
    OptKarteikarte = MakeOption(askings, "OptKarteikarte", QStringLiteral("Kar&teikarte"));
    OptEingabe->setToolTip(QStringLiteral("Die Antwort wird eingetippt"));
    OptAuswahl->setToolTip(
        QStringLiteral("Eine von vier Antworten der Bibliothek wird gewählt (Tasten 1 bis 4)"));
    OptKarteikarte->setToolTip(
        QStringLiteral("Die Antwort wird aufgedeckt (Leertaste), dann gewusst (J) oder nicht "
                       "gewusst (N)"));
    // As with the orders, the ids are the values of askingKind, so a new way of asking needs a
    // button with its own id here and no further translation.
    m_askings = new QButtonGroup(this);
    m_askings->addButton(OptEingabe, TypedAsking);
    m_askings->addButton(OptAuswahl, ChoiceAsking);
    m_askings->addButton(OptKarteikarte, CardAsking);
    auto *askingGrid = new QGridLayout(askings);
    addRow(askingGrid, 0, MakePicture(askings, "IconEingabe", QStyle::SP_FileIcon), OptEingabe);
    addRow(askingGrid, 1, MakePicture(askings, "IconAuswahl", QStyle::SP_FileDialogListView), OptAuswahl);
    addRow(askingGrid, 2, MakePicture(askings, "IconKarteikarte", QStyle::SP_FileDialogInfoView),
           OptKarteikarte);

    auto *judging = new QGroupBox(this);
    judging->setObjectName(QStringLiteral("JudgePanel"));
    OptFeldAkzente = MakeCheck(judging, "OptFeldAkzente", QStringLiteral("Akzente nic&ht beachten"));
    OptFeldMehrere = MakeCheck(judging, "OptFeldMehrere",
                               QStringLiteral("Mehrere Antworten (&durch ; getrennt)"));
    OptFeldSatzzeichen = MakeCheck(judging, "OptFeldSatzzeichen",
                                   QStringLiteral("&Satzzeichen am Ende nicht beachten"));
    OptFeldAkzente->setToolTip(QStringLiteral("é = e, ñ = n, ä = a; ß bleibt ß"));
    OptFeldMehrere->setToolTip(QStringLiteral("Bei der Antwort \"Haus; Gebäude\" ist jeder Teil richtig"));
    OptFeldSatzzeichen->setToolTip(QStringLiteral("Ein . ! ? oder … am Ende der Antwort zählt nicht"));
    auto *judgeGrid = new QGridLayout(judging);
    addRow(judgeGrid, 0, MakePicture(judging, "IconAkzente", QStyle::SP_DialogYesButton), OptFeldAkzente);
    addRow(judgeGrid, 1, MakePicture(judging, "IconMehrere", QStyle::SP_DirIcon), OptFeldMehrere);
    addRow(judgeGrid, 2, MakePicture(judging, "IconSatzzeichen", QStyle::SP_DialogNoButton),
           OptFeldSatzzeichen);

    auto *learning = new QGroupBox(this);
    learning->setObjectName(QStringLiteral("LernPanel"));
    OptFeldBehaltensquote = new QDoubleSpinBox(learning);
    OptFeldBehaltensquote->setObjectName(QStringLiteral("OptFeldBehaltensquote"));
    // A decimal comma, whatever the system's language.
    OptFeldBehaltensquote->setLocale(QLocale(QLocale::German, QLocale::Germany));
    // The setting is a whole percentage, shown here as a fraction: 90 appears as 0,90, and one
    // step of 0.01 is one percentage point. OKClick() turns it back.
    OptFeldBehaltensquote->setDecimals(2);
    OptFeldBehaltensquote->setSingleStep(0.01);
    OptFeldBehaltensquote->setRange(LearningSettings::kMinRetention / 100.0,
                                    LearningSettings::kMaxRetention / 100.0);
    OptFeldBehaltensquote->setToolTip(QStringLiteral("Wie sicher Sie eine fällige Frage noch wissen sollen: "
                                                     "höher heißt öfter wiederholen"));
    LabelBehaltensquote = MakeLabel(learning, "LabelBehaltensquote",
                                    QStringLiteral("Ge&wünschte Behaltensquote:"));
    // A spin box has no caption to carry a shortcut, so the underlined letter of the label works
    // only through the buddy, which receives the focus.
    LabelBehaltensquote->setBuddy(OptFeldBehaltensquote);
    OptFeldNeueFragen = new QSpinBox(learning);
    OptFeldNeueFragen->setObjectName(QStringLiteral("OptFeldNeueFragen"));
    // 0 is allowed as a number of new questions per day.
    OptFeldNeueFragen->setRange(0, LearningSettings::kMaxNewPerDay);
    LabelNeueFragen = MakeLabel(learning, "LabelNeueFragen", QStringLiteral("&Neue Fragen pro Tag:"));
    LabelNeueFragen->setBuddy(OptFeldNeueFragen);
    LernstandZuruecksetzen = MakeButton(learning, "LernstandZuruecksetzen",
                                        QStringLiteral("Lernstand zu&rücksetzen"));
    LernstandZuruecksetzen->setToolTip(QStringLiteral("Vergisst alle Antworten auf die Fragen der geladenen "
                                                      "Bibliothek"));
    auto *learningGrid = new QGridLayout(learning);
    learningGrid->addWidget(LabelBehaltensquote, 0, 0);
    learningGrid->addWidget(OptFeldBehaltensquote, 0, 1);
    learningGrid->addWidget(LabelNeueFragen, 1, 0);
    learningGrid->addWidget(OptFeldNeueFragen, 1, 1);
    // The button spans both rows of the third column, which alone stretches, so labels and number
    // fields stay close together.
    learningGrid->addWidget(LernstandZuruecksetzen, 0, 2, 2, 1, Qt::AlignVCenter);
    learningGrid->setColumnStretch(2, 1);

    OK = MakeButton(this, "OK", QStringLiteral("&OK"));
    Abbrechen = MakeButton(this, "Abbrechen", QStringLiteral("A&bbrechen"));
    // Enter triggers the default button and thus applies the settings.
    OK->setDefault(true);
    OK->setMinimumHeight(Twips(615));
    Abbrechen->setMinimumHeight(Twips(615));

    auto *left = new QVBoxLayout;
    left->addWidget(modes);
    left->addWidget(swap);
    auto *panels = new QHBoxLayout;
    panels->addLayout(left);
    panels->addWidget(switches);
    auto *more = new QHBoxLayout;
    more->addWidget(askings);
    more->addWidget(judging);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(OK);
    buttons->addWidget(Abbrechen);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(panels);
    layout->addWidget(learning);
    layout->addLayout(more);
    layout->addLayout(buttons);
    // The dialog keeps to the size its layout asks for, so it grows with longer captions and
    // cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OK, &QPushButton::clicked, this, &SetupBox::OKClick);
    connect(Abbrechen, &QPushButton::clicked, this, &SetupBox::AbbrechenClick);
    connect(LernstandZuruecksetzen, &QPushButton::clicked, this, &SetupBox::LernstandZuruecksetzenClick);
}

// Loading at every showing, and before the base class handles the event, makes the dialog appear
// with the current settings rather than with what was left in the controls last time.
void SetupBox::showEvent(QShowEvent *event)
{
    showSettings();
    QDialog::showEvent(event);
}

// Fills the controls and then takes the copies that OKClick() compares with and AbbrechenClick()
// restores. A setting added to the dialog has to be dealt with in all three methods.
void SetupBox::showSettings()
{
    const TrainerSettings &settings = Settings();
    const LearningSettings &learning = Learning();
    // The Lernkartei goes before the query mode, which keeps its value while the Lernkartei is on.
    // button() returns null for a number that belongs to no option, and that leads to the last
    // branch.
    if (learning.lernkartei == 1) {
        Lernkartei->setChecked(true);
    } else if (QAbstractButton *mode = m_modes->button(settings.queryMode)) {
        mode->setChecked(true);
    } else {
        // No valid mode yet: no option is selected.
        m_modes->setExclusive(false);
        // An exclusive group does not let its checked button be unchecked, so exclusivity is off
        // during this loop and is switched on again after it.
        for (QAbstractButton *button : m_modes->buttons())
            button->setChecked(false);
        m_modes->setExclusive(true);
    }
    OptFeldFATausch->setChecked(settings.swapQuestionAnswer == 1);
    OptFeldVergleich->setChecked(settings.countResults == 1);
    OptFeldKorrektur->setChecked(settings.showCorrection == 1);
    OptFeldMusik->setChecked(settings.playMelodies == 1);
    OptFeldgks->setChecked(settings.caseSensitive == 1);
    OptFeldAkzente->setChecked(settings.ignoreAccents == 1);
    OptFeldMehrere->setChecked(settings.alternativeAnswers == 1);
    OptFeldSatzzeichen->setChecked(settings.ignoreFinalPunctuation == 1);
    // An unknown kind shows as typed input, the same fallback that OKClick() uses when nothing is
    // checked.
    if (QAbstractButton *asking = m_askings->button(settings.askingKind))
        asking->setChecked(true);
    else
        OptEingabe->setChecked(true);
    OptFeldBehaltensquote->setValue(learning.retentionPercent / 100.0);
    OptFeldNeueFragen->setValue(learning.newPerDay);
    // Copies, not references: OKClick() overwrites the globals before it compares, and a reference
    // would then never show a difference.
    m_restore = settings;
    m_learningRestore = learning;
}

// The order matters: first the globals are written, then the quiz is adjusted to them, then the
// files are saved. The dialog is hidden at once, so the error boxes belong to the main window. A
// failed save takes nothing back, and the new settings stay in force in the running program.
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
        // Choosing one of the three plain orders also switches the Lernkartei off. With no option
        // checked the id is -1, and both the order and the Lernkartei switch stay as they were.
        settings.queryMode = m_modes->checkedId();
        learning.lernkartei = 0;
    }
    // Rounding is needed because decimal fractions are not exact in binary: 0.57 * 100 comes out
    // just below 57, and cutting it off would store 56.
    learning.retentionPercent = qRound(OptFeldBehaltensquote->value() * 100);
    learning.newPerDay = OptFeldNeueFragen->value();
    settings.swapQuestionAnswer = flag(OptFeldFATausch);
    settings.countResults = flag(OptFeldVergleich);
    settings.showCorrection = flag(OptFeldKorrektur);
    settings.playMelodies = flag(OptFeldMusik);
    settings.caseSensitive = flag(OptFeldgks);
    settings.ignoreAccents = flag(OptFeldAkzente);
    settings.alternativeAnswers = flag(OptFeldMehrere);
    settings.ignoreFinalPunctuation = flag(OptFeldSatzzeichen);
    settings.askingKind = m_askings->checkedId() >= TypedAsking ? m_askings->checkedId() : int(TypedAsking);

    // The references to the settings already hold the new values here, so each comparison below
    // sets the new state against the copy taken when the dialog was shown.
    FragoloWindow &main = TrainerWindows::current().main();
    // Whether the library can be asked by choice depends on which of its answers the judge tells
    // apart; a new way of asking starts with the current question.
    const bool askingChanged = settings.askingKind != m_restore.askingKind
                               || settings.swapQuestionAnswer != m_restore.swapQuestionAnswer
                               || settings.caseSensitive != m_restore.caseSensitive
                               || settings.ignoreAccents != m_restore.ignoreAccents
                               || settings.alternativeAnswers != m_restore.alternativeAnswers
                               || settings.ignoreFinalPunctuation != m_restore.ignoreFinalPunctuation;
    // Only a loaded quiz can be adjusted; LernstandZuruecksetzenClick() likewise takes a nonzero
    // errorFlag to mean that no library is loaded. The way of asking is chosen before ShowPrompt()
    // runs, so the prompt is built for the new one.
    if (askingChanged && Quiz().errorFlag == 0)
        ChooseAsking(Quiz(), settings, main);
    if ((settings.swapQuestionAnswer != m_restore.swapQuestionAnswer || askingChanged)
        && Quiz().errorFlag == 0)
        ShowPrompt(Quiz(), settings, main);
    main.applyLearningSettings();
    main.setModeLabel(settings.queryMode);

    QString reason;
    // These settings are saved at every OK, changed or not. The reason is filled in for the box,
    // which also names the path so that the user can see where writing failed.
    if (!SaveSettings(settings, Environment(), &reason)) {
        TrainerServices::error(&main, QStringLiteral("Die Einstellungen konnten nicht gespeichert werden !\n")
                                          + QDir::toNativeSeparators(SettingsWritePath(Environment()))
                                          + QLatin1Char('\n') + reason);
    }
    // That file holds the ways of judging and asking too; it is written when either part changed.
    const bool judgingChanged = FormatAnswerSettings(settings) != FormatAnswerSettings(m_restore);
    // The comparison just made is one of the texts FormatAnswerSettings() gives for both states,
    // so a change that does not show in that text causes no write. Because of the short circuit,
    // SaveSettingsBesideTheSix() runs only after a change, and its box appears only when that call
    // fails.
    if ((learning != m_learningRestore || judgingChanged)
        && !SaveSettingsBesideTheSix(learning, settings, Environment())) {
        TrainerServices::error(&main,
                               QStringLiteral("Die Einstellungen der Lernkartei konnten nicht gespeichert "
                                              "werden !\n")
                                   + QDir::toNativeSeparators(LearningSettingsWritePath(Environment())));
    }
}

// Writes the copies from the last showing back into the globals and saves nothing to disk.
void SetupBox::AbbrechenClick()
{
    hide();
    TrainerSettings &settings = Settings();
    // An invalid order is not written back. This matches showSettings(), which selects no option
    // for such a value.
    if (m_restore.queryMode >= ForwardMode && m_restore.queryMode <= BackwardMode)
        settings.queryMode = m_restore.queryMode;
    // The switches are brought to 1 or 0 on the way back: a stored 5 was shown as off, because
    // only 1 counts as on, and is restored as 0.
    settings.caseSensitive = m_restore.caseSensitive == 1 ? 1 : 0;
    settings.countResults = m_restore.countResults == 1 ? 1 : 0;
    settings.showCorrection = m_restore.showCorrection == 1 ? 1 : 0;
    settings.playMelodies = m_restore.playMelodies == 1 ? 1 : 0;
    settings.swapQuestionAnswer = m_restore.swapQuestionAnswer == 1 ? 1 : 0;
    settings.ignoreAccents = m_restore.ignoreAccents == 1 ? 1 : 0;
    settings.alternativeAnswers = m_restore.alternativeAnswers == 1 ? 1 : 0;
    settings.ignoreFinalPunctuation = m_restore.ignoreFinalPunctuation == 1 ? 1 : 0;
    settings.askingKind = m_restore.askingKind;
    // The learning settings go back as a whole, without the checks applied to the switches above.
    Learning() = m_learningRestore;
}

// Builds only the text, so the wording can be had without opening a box. No blank stands before
// the placeholder, so the spacing has to come from FormatCount().
QString SetupBox::ResetQuestionText(int count)
{
    return QStringLiteral(
               "Möchten Sie den Lernstand der geladenen Bibliothek wirklich zurücksetzen ?\nFRAGOLO "
               "vergisst dann alle bisherigen Antworten auf ihre%1 Fragen.")
        .arg(FormatCount(count));
}

// Works on the loaded library and at once, without waiting for OK. AbbrechenClick() restores
// settings only and does not bring the forgotten answers back.
void SetupBox::LernstandZuruecksetzenClick()
{
    FragoloWindow &main = TrainerWindows::current().main();
    // Both conditions are needed for a reset: a quiz without an error and a library with a path.
    // The box belongs to this dialog, which stays open here.
    if (Quiz().errorFlag != 0 || main.libraryPath().isEmpty()) {
        TrainerServices::error(this, QStringLiteral("Es ist keine Bibliothek geladen, deren Lernstand "
                                                    "zurückgesetzt werden könnte !"));
        return;
    }
    // The question names the number of records in the library, not the number of answers that will
    // be forgotten.
    if (!TrainerServices::confirm(this, ResetQuestionText(Quiz().library.count)))
        return;
    // The counts are shown after the forgetting, so the main window displays the state that
    // results from it.
    main.lernkartei().forgetLibrary();
    main.showLearningCounts();
}
