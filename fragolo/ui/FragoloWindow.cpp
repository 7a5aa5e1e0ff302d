/*
 * Builds the trainer's main window in code and links its controls to the quiz functions. Buttons,
 * shortcuts and the return key lead to small slots that pass the quiz state, the settings and
 * often the window itself to functions such as EvaluateAnswer, ChooseAnswer or JudgeCard, while
 * methods such as setField, showAsking and answerJudged bring results back into the widgets.
 * Quiz().errorFlag is nonzero while nothing may be asked, and m_libraryPath is filled only after a
 * library was read, so export and printing test both. m_dialogFileName is separate: it is the name
 * the load dialog starts with, loaded or not. The constructor must create the three answer pages
 * and their shortcuts before it calls showAsking, which walks through them all.
 */
#include "ui/FragoloWindow.h"
#include "ui/Forms.h"
#include "ui/InfoForm.h"
#include "ui/Lernkartei.h"
#include "ui/LernverlaufForm.h"
#include "ui/ListPrint.h"
#include "ui/LoesungsForm.h"
#include "ui/ScreenSaverForm.h"
#include "ui/SetupBox.h"
#include "ui/StatistikForm.h"
#include "ui/TrainerPictures.h"
#include "ui/TrainerServices.h"
#include "ui/TrainerWindows.h"
#include "library/FileAccess.h"
#include "library/KvtmlExchange.h"
#include "library/LibraryExchange.h"
#include "quiz/LearningHistory.h"
#include "quiz/Melody.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

namespace {
const QString kCaption = QStringLiteral("FRAGOLO - Der kleine Trainer für beliebige Fragestellungen !");

// The sounds go out through the services, so tests hear them as a list of files.
class ServiceSoundOutput : public SoundOutput
{
public:
    void playFile(const QString &path) override { TrainerServices::instance().playWave(path); }
    void pause(int milliseconds) override { TrainerServices::instance().pause(milliseconds); }
};

// Returns the frame and hands the field back through `field`, so one call fills two members. The
// field is a child of the frame and is deleted with it; the caller still has to put the frame into
// a layout.
QGroupBox *frameWithField(QWidget *parent, const char *frameName, const QString &title, const char *fieldName,
                          bool readOnly, QLineEdit *&field)
{
    QGroupBox *frame = MakeFrame(parent, frameName, title);
    field = MakeField(frame, fieldName, readOnly);
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(field);
    return frame;
}

QPushButton *commandButton(QWidget *parent, const char *name, const QString &text, CommandPicture picture)
{
    QPushButton *button = MakeButton(parent, name, text);
    button->setIcon(CommandIcon(picture));
    button->setIconSize(QSize(24, 24));
    // 855 twips are 57 pixels, less 12 gives a minimum height of 45. It is a minimum only, so a
    // larger font can still make the button taller.
    button->setMinimumHeight(Twips(855) - 12);
    return button;
}
} // namespace

FragoloWindow::FragoloWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FRAGOLO"));
    setWindowTitle(kCaption);
    setWindowIcon(TrainerIcon());
    // 9015 x 6495 twips make 601 x 433 pixels. This is only the starting size; the layouts set at
    // the end of the constructor may ask for more.
    resize(Twips(9015), Twips(6495));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);

    QFrame *fieldPanel = MakePanel(this, "FieldPanel");
    QFrame *labelPanel = MakePanel(this, "LabelPanel");
    Allgemeine_Frage = frameWithField(fieldPanel, "Allgemeine_Frage", QStringLiteral("Allgemeine_Frage"),
                                      "FeldGlobFrage", true, FeldGlobFrage);
    Frage = frameWithField(fieldPanel, "Frage", QStringLiteral("Frage"), "FeldFrage", true, FeldFrage);
    // The question is only shown, so neither Tab nor a click may move the focus here. That keeps
    // it in the answer frame, where showAsking and setField look for it before they move it on.
    FeldFrage->setFocusPolicy(Qt::NoFocus);
    // One frame holds three pages, one for each way of answering: typed text, four choices or a
    // card. All exist from the start and showAsking decides which one is visible, so switching
    // neither creates nor deletes a control.
    Antwort = MakeFrame(fieldPanel, "Antwort", QStringLiteral("Ant&wort"));
    m_typedPage = new QWidget(Antwort);
    m_typedPage->setObjectName(QStringLiteral("TypedPage"));
    FeldAntwort = MakeField(m_typedPage, "FeldAntwort", false);
    // The limit also cuts text put in by setText, not just typing, so whatever setField or
    // ShowPlaceholders writes here is held to kMaxPartLength too.
    FeldAntwort->setMaxLength(kMaxPartLength);
    Tipp = MakeButton(m_typedPage, "Tipp", QStringLiteral("&Tipp"));
    Tipp->setToolTip(
        QStringLiteral("Zeigt den nächsten Buchstaben der Antwort; die Antwort zählt dann als falsch"));
    // Tab reaches the button but a mouse click gives it no focus, so the cursor stays in the
    // answer field when a hint is clicked.
    Tipp->setFocusPolicy(Qt::TabFocus);
    auto *typedRow = new QHBoxLayout(m_typedPage);
    typedRow->setContentsMargins(0, 0, 0, 0);
    typedRow->addWidget(FeldAntwort, 1);
    typedRow->addWidget(Tipp);

    m_choicePage = new QWidget(Antwort);
    m_choicePage->setObjectName(QStringLiteral("ChoicePage"));
    auto *choiceGrid = new QGridLayout(m_choicePage);
    choiceGrid->setContentsMargins(0, 0, 0, 0);
    const char *const choiceNames[] = {"Wahl1", "Wahl2", "Wahl3", "Wahl4"};
    // Addresses of the member pointers, so that the loop can fill Wahl1 to Wahl4. Both arrays must
    // keep the same order and have at least kChoiceCount entries, because the index i is also what
    // WahlClick receives.
    QPushButton **const choiceButtons[] = {&Wahl1, &Wahl2, &Wahl3, &Wahl4};
    for (int i = 0; i < kChoiceCount; ++i) {
        QPushButton *button = MakeButton(m_choicePage, choiceNames[i], QStringLiteral("&%1").arg(i + 1));
        button->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 8px;"));
        // Long answers are cut at the button's edge rather than widen the window.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // Two buttons to a row: i = 0 and 1 go to row 0, i = 2 and 3 to row 1, with the column
        // given by the remainder.
        choiceGrid->addWidget(button, i / 2, i % 2);
        connect(button, &QPushButton::clicked, this, [this, i] { WahlClick(i); });
        // The caption's ampersand gives Alt+1 to Alt+4; this adds the digit alone. The key codes
        // of the digits follow one another, so i = 2 gives Qt::Key_3. The shortcuts are kept in
        // m_choiceKeys because showAsking has to switch them off for the other ways of answering.
        auto *key = new QShortcut(QKeySequence(Qt::Key_1 + i), this);
        connect(key, &QShortcut::activated, this, [this, i] { WahlClick(i); });
        m_choiceKeys.append(key);
        *choiceButtons[i] = button;
    }

    m_cardPage = new QWidget(Antwort);
    m_cardPage->setObjectName(QStringLiteral("CardPage"));
    FeldKarteAntwort = MakeField(m_cardPage, "FeldKarteAntwort", true);
    FeldKarteAntwort->setFocusPolicy(Qt::NoFocus);
    Aufdecken = MakeButton(m_cardPage, "Aufdecken", QStringLiteral("&Aufdecken"));
    Aufdecken->setToolTip(QStringLiteral("Zeigt die Antwort (Leertaste)"));
    Gewusst = MakeButton(m_cardPage, "Gewusst", QStringLiteral("Gewusst (&J)"));
    Gewusst->setToolTip(QStringLiteral("Die Antwort war gewusst (Taste J)"));
    NichtGewusst = MakeButton(m_cardPage, "NichtGewusst", QStringLiteral("Nicht gewusst (&N)"));
    NichtGewusst->setToolTip(QStringLiteral("Die Antwort war nicht gewusst (Taste N)"));
    auto *cardRow = new QHBoxLayout(m_cardPage);
    cardRow->setContentsMargins(0, 0, 0, 0);
    cardRow->addWidget(FeldKarteAntwort, 1);
    cardRow->addWidget(Aufdecken);
    cardRow->addWidget(Gewusst);
    cardRow->addWidget(NichtGewusst);
    // The space bar only ever turns the card: on a turned card it does nothing, so it never
    // judges through a button that happens to have the focus.
    const std::pair<Qt::Key, void (FragoloWindow::*)()> cardKeys[] = {
        {Qt::Key_Space, &FragoloWindow::AufdeckenClick},
        {Qt::Key_J, &FragoloWindow::GewusstClick},
        {Qt::Key_N, &FragoloWindow::NichtGewusstClick},
    };
    // Each key calls the same slot as its button but is not bound to the button's enabled state: J
    // reaches GewusstClick even while Gewusst is greyed out. Whether the step is allowed now is
    // therefore up to TurnCard and JudgeCard, not to the buttons.
    for (const auto &[keyCode, slot] : cardKeys) {
        auto *key = new QShortcut(QKeySequence(keyCode), this);
        connect(key, &QShortcut::activated, this, slot);
        m_cardKeys.append(key);
    }

    auto *answerLayout = new QVBoxLayout(Antwort);
    answerLayout->addWidget(m_typedPage);
    answerLayout->addWidget(m_choicePage);
    answerLayout->addWidget(m_cardPage);
    // The frame's access key goes to whatever answers now (see eventFilter).
    Antwort->installEventFilter(this);

    FeldBibName = MakeLabel(labelPanel, "FeldBibName", QStringLiteral("Bibliotheksname:"));
    // A long library path is cut at the window's edge instead of widening the window.
    FeldBibName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    FeldFragenGesamt = MakeLabel(labelPanel, "FeldFragenGesamt", QStringLiteral("Fragen gesamt:"));
    FeldBibPos = MakeLabel(labelPanel, "FeldBibPos", QStringLiteral("Position in BIB:"));
    FeldFrageModus = MakeLabel(labelPanel, "FeldFrageModus", QStringLiteral("Abfragemodus:"));
    FeldBeantwortet = MakeLabel(labelPanel, "FeldBeantwortet", QStringLiteral("Beantwortet:"));
    FeldRichtig = MakeLabel(labelPanel, "FeldRichtig", QStringLiteral("Richtig:"));
    FeldFalsch = MakeLabel(labelPanel, "FeldFalsch", QStringLiteral("Falsch:"));
    Image1 = MakeLabel(labelPanel, "Image1", QString());
    // 2340 x 1260 twips make a logo of 156 x 84 pixels. The same size is set as the label's
    // minimum below, so the layout cannot squeeze the picture.
    Image1->setPixmap(LogoPixmap(QSize(Twips(2340), Twips(1260))));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(Twips(2340), Twips(1260));
    Image1->setToolTip(QStringLiteral("Bildschirmschoner"));
    Image1->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the click on the logo is caught in eventFilter.
    Image1->installEventFilter(this);

    // The frame's caption keeps its text but no access key: Alt+L is "Bib-&Laden"'s, and a frame
    // sharing it would only take the focus.
    Auswahl = MakeFrame(this, "Auswahl", QStringLiteral("Auswahl"));
    Ende = commandButton(Auswahl, "Ende", QStringLiteral("&Ende"), CommandPicture::Exit);
    Bibliothek_Laden = commandButton(Auswahl, "Bibliothek_Laden", QStringLiteral("Bib-&Laden"),
                                     CommandPicture::Load);
    Bibliothek_Schreiben = commandButton(Auswahl, "Bibliothek_Schreiben", QStringLiteral("Bib-&Schreiben"),
                                         CommandPicture::Write);
    Setup = commandButton(Auswahl, "Setup", QStringLiteral("Setu&p"), CommandPicture::Setup);
    Graphik = commandButton(Auswahl, "Graphik", QStringLiteral("&Graphik"), CommandPicture::Chart);
    Hilfe = commandButton(Auswahl, "Hilfe", QStringLiteral("&Hilfe"), CommandPicture::Help);
    Info = commandButton(Auswahl, "Info", QStringLiteral("&Info"), CommandPicture::Info);
    // Both buttons stay off until setEditorOpener and setManualOpener supply something to call.
    Bibliothek_Schreiben->setEnabled(false);
    Hilfe->setEnabled(false);
    Fehler_Wiederholen = MakeButton(labelPanel, "Fehler_Wiederholen", QStringLiteral("&Fehler wiederholen"));
    Fehler_Wiederholen->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    Fehler_Wiederholen->setToolTip(QStringLiteral("Fragt die falsch beantworteten Fragen noch einmal ab"));
    Bibliothek_Exportieren = MakeButton(labelPanel, "Bibliothek_Exportieren",
                                        QStringLiteral("E&xportieren..."));
    Bibliothek_Exportieren->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    Bibliothek_Exportieren->setToolTip(
        QStringLiteral("Speichert die geladene Bibliothek als Textdatei "
                       "(Tabulator zwischen Frage und Antwort) oder als KVTML-Datei "
                       "für KWordQuiz und Parley"));
    FeldLernstand = MakeLabel(labelPanel, "FeldLernstand", LearningCountsText(0, 0));
    FeldLernstand->setToolTip(
        QStringLiteral("Lernkartei: heute fällige und neue Fragen der geladenen Bibliothek"));
    // Owned by the window and given a reference to it, so it ends with the window. libraryRead,
    // answerJudged and the export use it without a null test and rely on its being created here.
    m_lernkartei = std::make_unique<Lernkartei>(*this);
    Lernverlauf = MakeButton(labelPanel, "Lernverlauf", QStringLiteral("Lern&verlauf..."));
    Lernverlauf->setToolTip(
        QStringLiteral("Zeigt Antworten je Tag, die Merkquote je Woche, was fällig wird und die "
                       "Problemfragen der geladenen Bibliothek"));
    Wortliste_Drucken = MakeButton(labelPanel, "Wortliste_Drucken", QStringLiteral("Wortliste dr&ucken..."));
    Wortliste_Drucken->setToolTip(QStringLiteral("Druckt die geladene Bibliothek mit Fragen und Antworten"));
    Testblatt_Drucken = MakeButton(labelPanel, "Testblatt_Drucken", QStringLiteral("Testblatt d&rucken..."));
    Testblatt_Drucken->setToolTip(
        QStringLiteral("Druckt die Fragen der geladenen Bibliothek mit Linien für die "
                       "Antworten"));
    for (QPushButton *button : {Lernverlauf, Wortliste_Drucken, Testblatt_Drucken})
        button->setIcon(style()->standardIcon(button == Lernverlauf ? QStyle::SP_FileDialogDetailedView
                                                                    : QStyle::SP_FileIcon));

    // The three wide buttons and the four narrow ones keep the proportions of the design.
    auto *buttons = new QHBoxLayout(Auswahl);
    // The numbers are stretch factors, not sizes. They add up to 3 * 1335 + 4 * 975 = 7905, so a
    // wide button gets about 17 percent of the free width and a narrow one about 12, as far as the
    // minimum sizes allow.
    for (QPushButton *button : {Ende, Bibliothek_Laden, Bibliothek_Schreiben})
        buttons->addWidget(button, 1335);
    for (QPushButton *button : {Setup, Graphik, Hilfe, Info})
        buttons->addWidget(button, 975);

    auto *fields = new QVBoxLayout(fieldPanel);
    fields->addWidget(Allgemeine_Frage);
    fields->addWidget(Frage);
    fields->addWidget(Antwort);

    // Row 0 holds the library name across three columns. Below it the logo spans rows 1 to 3
    // between two columns of labels, and the extra buttons take column 3 from row 1 to row 4. Only
    // the label columns 0 and 2 stretch, so the logo and the buttons keep their width.
    auto *labels = new QGridLayout(labelPanel);
    labels->addWidget(FeldBibName, 0, 0, 1, 3);
    labels->addWidget(FeldFragenGesamt, 1, 0);
    labels->addWidget(FeldBibPos, 2, 0);
    labels->addWidget(FeldFrageModus, 3, 0);
    labels->addWidget(Image1, 1, 1, 3, 1);
    labels->addWidget(FeldBeantwortet, 1, 2);
    labels->addWidget(FeldRichtig, 2, 2);
    labels->addWidget(FeldFalsch, 3, 2);
    labels->addWidget(FeldLernstand, 4, 2);
    auto *extra = new QGridLayout;
    extra->addWidget(Fehler_Wiederholen, 0, 0);
    extra->addWidget(Bibliothek_Exportieren, 1, 0);
    extra->addWidget(Lernverlauf, 2, 0);
    extra->addWidget(Wortliste_Drucken, 0, 1);
    extra->addWidget(Testblatt_Drucken, 1, 1);
    // The empty row 3 takes up spare height, so the buttons stay together at the top instead of
    // spreading out.
    extra->setRowStretch(3, 1);
    labels->addLayout(extra, 1, 3, 4, 1);
    labels->setColumnStretch(0, 1);
    labels->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fieldPanel);
    layout->addWidget(labelPanel);
    // Spare height goes between the labels and the command buttons, which keeps the buttons at the
    // lower edge when the window grows.
    layout->addStretch(1);
    layout->addWidget(Auswahl);

    connect(Ende, &QPushButton::clicked, this, &FragoloWindow::EndeClick);
    connect(Bibliothek_Laden, &QPushButton::clicked, this, &FragoloWindow::Bibliothek_LadenClick);
    connect(Bibliothek_Schreiben, &QPushButton::clicked, this, &FragoloWindow::Bibliothek_SchreibenClick);
    connect(Setup, &QPushButton::clicked, this, &FragoloWindow::SetupClick);
    connect(Graphik, &QPushButton::clicked, this, &FragoloWindow::GraphikClick);
    connect(Hilfe, &QPushButton::clicked, this, &FragoloWindow::HilfeClick);
    connect(Info, &QPushButton::clicked, this, &FragoloWindow::InfoClick);
    connect(FeldAntwort, &QLineEdit::returnPressed, this, &FragoloWindow::FeldAntwortEnter);
    connect(Fehler_Wiederholen, &QPushButton::clicked, this, &FragoloWindow::Fehler_WiederholenClick);
    connect(Bibliothek_Exportieren, &QPushButton::clicked, this, &FragoloWindow::Bibliothek_ExportierenClick);
    connect(Tipp, &QPushButton::clicked, this, &FragoloWindow::TippClick);
    connect(Aufdecken, &QPushButton::clicked, this, &FragoloWindow::AufdeckenClick);
    connect(Gewusst, &QPushButton::clicked, this, &FragoloWindow::GewusstClick);
    connect(NichtGewusst, &QPushButton::clicked, this, &FragoloWindow::NichtGewusstClick);
    connect(Lernverlauf, &QPushButton::clicked, this, &FragoloWindow::LernverlaufClick);
    connect(Wortliste_Drucken, &QPushButton::clicked, this, &FragoloWindow::Wortliste_DruckenClick);
    connect(Testblatt_Drucken, &QPushButton::clicked, this, &FragoloWindow::Testblatt_DruckenClick);
    // Hides the two pages not in use and switches off their keys before the window is first shown.
    // As no control has the focus yet, this also makes FeldAntwort the first to have it.
    showAsking(TypedAsking, {});

    // The editor and the manual are its tool windows and use some of the same letters.
    KeepAccessKeysInWindow(this);

    // Load step: nothing may be asked until a library was read.
    Quiz().errorFlag = 1;
    ShowPlaceholders();
}

// The screen saver is created without a parent, so Qt's ownership by parents does not cover it and
// it is deleted here. If none was opened the pointer is null and delete does nothing.
FragoloWindow::~FragoloWindow()
{
    delete m_screenSaver;
}

ScreenSaverForm *FragoloWindow::screenSaver() const
{
    return m_screenSaver;
}

QString FragoloWindow::caption()
{
    return kCaption;
}

// Passing an empty function switches the button off again, since its enabled state follows whether
// there is something to call.
void FragoloWindow::setEditorOpener(std::function<void()> open)
{
    m_openEditor = std::move(open);
    Bibliothek_Schreiben->setEnabled(bool(m_openEditor));
}

void FragoloWindow::setManualOpener(std::function<void()> open)
{
    m_openManual = std::move(open);
    Hilfe->setEnabled(bool(m_openManual));
}

// Shows the state without a library. It changes widgets only: the callers set errorFlag and
// m_libraryPath themselves. It also overwrites FeldBibName, so a message meant for that label must
// be written after this call. The constructor runs it too, so TrainerWindows::current() must be
// usable before this window is made.
void FragoloWindow::ShowPlaceholders()
{
    FeldGlobFrage->setText(QStringLiteral("Hier steht die allgemeine Frage, bzw. eine Beschreibung der "
                                          "Bibliothek ! - z.B. Lerne Mathematik !"));
    FeldFrage->setText(QStringLiteral("Hier steht die eigentliche Frage ! - z.B. Die Summe aus 13 + 9 ?"));
    FeldAntwort->setText(QStringLiteral("Und hier geben Sie Ihre Antwort ein ! - z.B. 22"));
    FeldBibName->setText(QStringLiteral("Bibliotheksname:"));
    FeldFragenGesamt->setText(QStringLiteral("Fragen gesamt: 0"));
    setModeLabel(Settings().queryMode);
    FeldBibPos->setText(QStringLiteral("Position in BIB: 0"));
    FeldBeantwortet->setText(QStringLiteral("Beantwortet: 0"));
    FeldRichtig->setText(QStringLiteral("Richtig: 0"));
    FeldFalsch->setText(QStringLiteral("Falsch: 0"));
    FeldLernstand->setText(LearningCountsText(0, 0));
    updateStatistics(Quiz().answered, Quiz().right, Quiz().wrong);
    TrainerWindows::current().statistik().setPointLabels();
}

void FragoloWindow::setModeLabel(int mode)
{
    // During a repeat round the label keeps showing the round; the mode follows when it ends.
    const QString label = QueryModeLabel(mode);
    // With the Lernkartei switched on, its name replaces that of the mode. A mode whose label is
    // empty stays without a name even then, leaving just "Fragemodus: ". The text is stored in
    // every case, so that showRepeatRound can bring it back later.
    m_modeText = QStringLiteral("Fragemodus: ")
                 + (Learning().lernkartei == 1 && !label.isEmpty() ? QStringLiteral("Lernkartei") : label);
    if (!Quiz().repeating)
        FeldFrageModus->setText(m_modeText);
}

// `open` above 0 shows the text of the repeat round for that number; 0 or less returns to
// m_modeText, which setModeLabel keeps up to date even while a round hides it.
void FragoloWindow::showRepeatRound(int open)
{
    FeldFrageModus->setText(open > 0 ? RepeatModeText(open) : m_modeText);
}

// Switches the answer frame to one way of answering and fills the choice buttons. `choice` may be
// empty or hold fewer than kChoiceCount texts, as in the constructor; a button without a text then
// shows just its number.
void FragoloWindow::showAsking(int asking, const QStringList &choice)
{
    // The focus stays in the answer frame when it was there (or nowhere yet): the new way of
    // answering takes it, also in a window that is not active now.
    const bool hadFocus = !focusWidget() || Antwort->isAncestorOf(focusWidget());
    // The focus was looked up before this point because hiding the page that has it makes Qt move
    // it elsewhere, and the answer would no longer tell where the user was.
    m_typedPage->setVisible(asking == TypedAsking);
    m_choicePage->setVisible(asking == ChoiceAsking);
    m_cardPage->setVisible(asking == CardAsking);
    // The keys work without Alt across the window, so each group is on only while its page is
    // shown; otherwise a digit could choose an answer that nobody sees.
    for (QShortcut *key : std::as_const(m_choiceKeys))
        key->setEnabled(asking == ChoiceAsking);
    for (QShortcut *key : std::as_const(m_cardKeys))
        key->setEnabled(asking == CardAsking);
    // Same order as in the constructor: the text at index i must stand on the button that calls
    // WahlClick(i).
    QPushButton *const buttons[] = {Wahl1, Wahl2, Wahl3, Wahl4};
    for (int i = 0; i < kChoiceCount; ++i) {
        // value(i) gives an empty string past the end of the list, where operator[] would not
        // allow the index.
        QString text = choice.value(i);
        // An ampersand of the answer is shown, not taken for an access key.
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // For i = 0 and the answer "A & B" the caption becomes "&1   A && B", shown as 1,
        // underlined, followed by A & B. The doubling must be done before the number is put in
        // front, or the number's own ampersand would be doubled too.
        buttons[i]->setText(QStringLiteral("&%1   ").arg(i + 1) + text);
        // A new caption gives the button its own key back, beside the window's shortcut that took
        // its place (KeepAccessKeysInWindow): two owners of Alt+1 would leave the key to neither.
        buttons[i]->setShortcut(QKeySequence());
        // The button may cut a long answer at its edge; the tooltip holds it in full, with its
        // ampersands as they were.
        buttons[i]->setToolTip(choice.value(i));
    }
    // The control that answers now. A card asks for Gewusst when it is already turned and for
    // Aufdecken when it is not. The casts are needed because a line edit and a button have no
    // common pointer type for the conditional operator.
    QWidget *answering = asking == ChoiceAsking ? static_cast<QWidget *>(Wahl1)
                         : asking == CardAsking
                             ? static_cast<QWidget *>(Quiz().cardTurned ? Gewusst : Aufdecken)
                             : static_cast<QWidget *>(FeldAntwort);
    // Remembered even if the focus stays outside the answer frame, because eventFilter sends Alt+W
    // here later.
    m_answering = answering;
    if (hadFocus)
        answering->setFocus();
}

// The Lernkartei must take over the new library first; the counts shown afterwards are its own.
void FragoloWindow::libraryRead(const QString &path)
{
    m_lernkartei->libraryRead(Quiz().library, path, Learning(), Quiz());
    showLearningCounts();
}

// Passes the judged answer to the Lernkartei before anything is redrawn, so the counts and an open
// Lernverlauf already include it.
void FragoloWindow::answerJudged(int position, bool right)
{
    m_lernkartei->answerJudged(position, right);
    showLearningCounts();
    // An open Lernverlauf follows the answers, as the chart follows the counters.
    LernverlaufForm &lernverlauf = TrainerWindows::current().lernverlauf();
    if (lernverlauf.isVisible())
        lernverlauf.refresh();
}

// The Lernkartei gets the new settings in any case, but without a usable library the label keeps
// its zero counts from ShowPlaceholders.
void FragoloWindow::applyLearningSettings()
{
    m_lernkartei->applySettings(Learning(), Quiz());
    if (Quiz().errorFlag == 0)
        showLearningCounts();
}

void FragoloWindow::showLearningCounts()
{
    FeldLernstand->setText(m_lernkartei->countsText());
}

void FragoloWindow::showBox(BoxKind kind, const QString &text)
{
    if (kind == BoxKind::Error)
        TrainerServices::error(this, text);
    else
        TrainerServices::hint(this, text);
}

// Writes one text of the quiz into its widget. CardAnswer does more than that: it also sets which
// card buttons can be used, depending on whether the card is turned.
void FragoloWindow::setField(QuizField field, const QString &text)
{
    switch (field) {
    case QuizField::GeneralQuestion:
        FeldGlobFrage->setText(text);
        break;
    case QuizField::Question:
        FeldFrage->setText(text);
        break;
    case QuizField::Answer:
        FeldAntwort->setText(text);
        break;
    case QuizField::Position:
        FeldBibPos->setText(text);
        break;
    case QuizField::Total:
        FeldFragenGesamt->setText(text);
        break;
    case QuizField::Answered:
        FeldBeantwortet->setText(text);
        break;
    case QuizField::Right:
        FeldRichtig->setText(text);
        break;
    case QuizField::Wrong:
        FeldFalsch->setText(text);
        break;
    case QuizField::CardAnswer: {
        FeldKarteAntwort->setText(text);
        // Read from the quiz state, not from the text, so cardTurned must be set before this field
        // is written. An unturned card leaves only Aufdecken enabled, a turned one only Gewusst
        // and NichtGewusst.
        const bool turned = Quiz().cardTurned;
        // The buttons are switched before the focus moves, because a disabled button does not
        // accept it.
        Aufdecken->setEnabled(!turned);
        Gewusst->setEnabled(turned);
        NichtGewusst->setEnabled(turned);
        // The focus follows the step: a turned card is judged, a new one turned.
        if (m_cardPage->isVisibleTo(this) && (!focusWidget() || Antwort->isAncestorOf(focusWidget())))
            (turned ? Gewusst : Aufdecken)->setFocus();
        break;
    }
    }
}

// The output object lives only for this call, so PlayMelody must be finished with it when it
// returns.
void FragoloWindow::playMelody(int melody)
{
    ServiceSoundOutput output;
    PlayMelody(melody, Environment(), output);
}

void FragoloWindow::showSolution(const ShownSolution &solution)
{
    TrainerWindows::current().loesung().showSolution(solution);
}

// Keeps the chart current even while its window is hidden, so GraphikClick only has to show it.
void FragoloWindow::updateStatistics(int answered, int right, int wrong)
{
    TrainerWindows::current().statistik().UpdateStatistics(answered, right, wrong);
}

// Goes through closeEvent, so this button and the window's own close button ask the same question.
void FragoloWindow::EndeClick()
{
    close();
}

// Puts the window into the state without a library after a name was refused. The special text for
// FeldBibName comes after ShowPlaceholders, which would overwrite it, and the cleared path makes
// export and printing refuse.
void FragoloWindow::rejectFileName()
{
    TrainerServices::error(this, QStringLiteral("Keine Bibliotheksdatei (*.bib) gewählt !"));
    Quiz().errorFlag = 1;
    ForgetMistakes(Quiz(), *this);
    ShowPlaceholders();
    FeldBibName->setText(QStringLiteral("Bibliotheksname: Letzte Datei war keine Bibliotheksdatei... "));
    m_libraryPath.clear();
}

void FragoloWindow::Bibliothek_LadenClick()
{
    OpenFileRequest request;
    request.title = QStringLiteral("FRAGOLO-Bibliothek Laden");
    request.filter = QStringLiteral("Alle Dateien (*.*);;Bibliotheken (*.bib)");
    request.selectedFilter = QStringLiteral("Bibliotheken (*.bib)");
    request.defaultSuffix = QStringLiteral("bib");
    request.fileName = m_dialogFileName;
    // A cancelled dialog keeps its last name: "*.bib" at first, later the last file chosen.
    const QString chosen = TrainerServices::instance().openFileName(this, request);
    // Cancelled while a library is loaded: the quiz, its position and its counters go on as they were.
    if (chosen.isEmpty() && !m_libraryPath.isEmpty())
        return;
    if (!chosen.isEmpty())
        m_dialogFileName = chosen;
    // A cancelled dialog gets here too if no library is loaded. The name kept from before is then
    // tried again, so the user sees the same message as for a wrong choice.
    loadLibrary(m_dialogFileName);
}

// Loads without a dialog. The path is remembered first, so the next load dialog starts from it
// even if reading fails.
void FragoloWindow::openLibrary(const QString &path)
{
    m_dialogFileName = path;
    loadLibrary(path);
}

// Judges the name, then reads the library. A refused name and a failed read both leave
// m_libraryPath empty; only a successful read fills it.
void FragoloWindow::loadLibrary(const QString &name)
{
    FeldBibName->setText(QStringLiteral("Bibliotheksname:  ") + name);
    // Cleared so that an earlier failure does not count against this name; rejectFileName sets it
    // again.
    Quiz().errorFlag = 0;
    // The last four characters decide, in any case of letters: "Mathe.Bib" passes, "Mathe.txt"
    // does not.
    if (name.right(4).toUpper() != QLatin1String(".BIB"))
        rejectFileName();
    // The dialog's untouched "*.bib" has the right ending and passes the test above, but it is a
    // pattern and not a file.
    if (name.startsWith(QLatin1Char('*')))
        rejectFileName();
    if (Quiz().errorFlag != 0)
        return;

    // Emptied before reading so that the general question of the last library cannot remain beside
    // the new questions.
    Quiz().library.generalQuestion.clear();
    if (LoadQuizLibrary(Quiz(), name, Settings(), *this)) {
        // From here on the library counts as loaded: a cancelled load dialog now keeps it, and
        // export and printing accept it.
        m_libraryPath = name;
        // The chart belongs to the library just loaded: it starts from the counters set to zero
        // rather than keep the last library's bars until the first answer.
        updateStatistics(Quiz().answered, Quiz().right, Quiz().wrong);
    } else {
        ShowPlaceholders();
        FeldBibName->setText(
            QStringLiteral("Bibliotheksname: Letzte Bibliothek wurde mit Fehlern gelesen..."));
        m_libraryPath.clear();
    }
}

void FragoloWindow::Bibliothek_SchreibenClick()
{
    // The button is disabled without an opener, but a direct call could still get here, and
    // calling an empty std::function throws.
    if (m_openEditor)
        m_openEditor();
}

void FragoloWindow::HilfeClick()
{
    if (m_openManual)
        m_openManual();
}

void FragoloWindow::InfoClick()
{
    ShowCentred(TrainerWindows::current().info());
}

void FragoloWindow::SetupClick()
{
    ShowCentred(TrainerWindows::current().setup());
}

void FragoloWindow::GraphikClick()
{
    ShowCentred(TrainerWindows::current().statistik());
}

void FragoloWindow::FeldAntwortEnter()
{
    // The return key is ignored while no library is loaded and while another way of answering is
    // in use, so the placeholder text is not judged as an answer.
    if (Quiz().errorFlag != 0 || Quiz().asking != TypedAsking)
        return;
    EvaluateAnswer(Quiz(), Settings(), *this, FeldAntwort->text());
}

// The text typed so far goes along with the request. The focus returns to the field only if
// GiveHint reports success; otherwise it stays where it was.
void FragoloWindow::TippClick()
{
    if (GiveHint(Quiz(), Settings(), *this, FeldAntwort->text()))
        FeldAntwort->setFocus();
}

// Buttons and digit keys both end here with an index from 0, one less than the number shown: key 3
// gives 2.
void FragoloWindow::WahlClick(int index)
{
    ChooseAnswer(Quiz(), Settings(), *this, index);
}

void FragoloWindow::AufdeckenClick()
{
    TurnCard(Quiz(), Settings(), *this);
}

void FragoloWindow::GewusstClick()
{
    JudgeCard(Quiz(), Settings(), *this, true);
}

void FragoloWindow::NichtGewusstClick()
{
    JudgeCard(Quiz(), Settings(), *this, false);
}

// If StartRepeatRound returns false, the focus stays where it is.
void FragoloWindow::Fehler_WiederholenClick()
{
    if (StartRepeatRound(Quiz(), Settings(), *this))
        FeldAntwort->setFocus();
}

// Writes the loaded library to a text or KVTML file. The checks come in a fixed order: a library
// is loaded, a name was chosen, the target is no library, the target can be written, an existing
// file may be replaced. Each one returns before anything is written, so a refusal leaves the disk
// as it was.
void FragoloWindow::Bibliothek_ExportierenClick()
{
    if (Quiz().errorFlag != 0 || m_libraryPath.isEmpty()) {
        TrainerServices::error(
            this, QStringLiteral("Es ist keine Bibliothek geladen, die exportiert werden könnte !"));
        return;
    }
    OpenFileRequest request;
    request.title = QStringLiteral("FRAGOLO-Bibliothek Exportieren");
    request.filter = QStringLiteral(
        "Textdateien (*.txt);;KVTML-Dateien für KWordQuiz und Parley (*.kvtml);;Alle Dateien (*.*)");
    request.selectedFilter = QStringLiteral("Textdateien (*.txt)");
    request.defaultSuffix = QStringLiteral("txt");
    request.fileName = ExportFileName(m_libraryPath);
    // The file may be a new one, unlike in the load dialog.
    request.mustExist = false;
    request.saving = true;
    const QString path = TrainerServices::instance().openFileName(this, request);
    if (path.isEmpty())
        return;
    // The text must never take the place of a library: not of the one it was made from, nor of any
    // other, also not behind a link, which is judged by the file it leads to.
    const WriteTarget target = CheckWriteTarget(path);
    // The same test of the ending as in loadLibrary, so whatever that would accept by its ending
    // is protected here.
    const auto isLibraryName = [](const QString &name) {
        return name.right(4).toUpper() == QLatin1String(".BIB");
    };
    // The canonical path resolves links, so the loaded file is recognised under another name as
    // well. It is empty for a file that does not exist; without the isEmpty test below, a loaded
    // library deleted meanwhile and a new target would both give an empty path and count as the
    // same file.
    const QString loaded = QFileInfo(m_libraryPath).canonicalFilePath();
    if (isLibraryName(path) || isLibraryName(target.path)
        || (!loaded.isEmpty() && QFileInfo(target.path).canonicalFilePath() == loaded)) {
        TrainerServices::error(this, QStringLiteral("Eine Bibliotheksdatei (*.bib) kann nicht mit dem Text "
                                                    "überschrieben werden !"));
        return;
    }
    // Asked after the library test, so a library name gets its own message even if the target
    // could not be written anyway.
    if (!target) {
        TrainerServices::error(this, QStringLiteral("Die Bibliothek konnte nicht exportiert werden !\n")
                                         + target.refusal);
        return;
    }
    // For the messages only; the file functions keep the path with Qt's separators.
    const QString shown = QDir::toNativeSeparators(path);
    if (QFileInfo::exists(path)
        && !TrainerServices::confirm(this, QStringLiteral("Die Datei %1 gibt es bereits. Möchten Sie sie "
                                                          "ersetzen ?")
                                               .arg(shown))) {
        return;
    }
    // The name's extension decides the format; the dialog gives it the chosen filter's.
    const bool kvtml = QFileInfo(path).suffix().compare(QLatin1String("kvtml"), Qt::CaseInsensitive) == 0;
    QByteArray bytes;
    // Upper and lower case do not matter: "Mathe.KVTML" is written as KVTML, while any ending
    // other than kvtml gives the text format.
    if (kvtml) {
        // What the Lernkartei knows goes along as each record's Leitner grade.
        QList<KvtmlGrade> grades;
        const LearningDeck &deck = m_lernkartei->deck();
        // Positions in the library and the deck start at 1, so the grade for a position lands at
        // index position - 1 of the list.
        for (int position = 1; position <= Quiz().library.count; ++position) {
            // Stays at its default for a question that is new or lies beyond the deck, but is
            // appended all the same so that grades and questions keep step. With 3 questions, a
            // deck of 2 and question 2 still new, entry 0 is filled and entries 1 and 2 are
            // defaults.
            KvtmlGrade grade;
            if (position <= deck.count() && !deck.state(position).isNew()) {
                const CardState &state = deck.state(position);
                grade = {true, LeitnerBoxOf(state), state.reviews, state.lapses, state.lastDay};
            }
            grades.append(grade);
        }
        bytes = FormatKvtml(Quiz().library, grades);
    } else {
        bytes = FormatExchangeText(Quiz().library);
    }
    QString reason;
    if (!WriteFileSafely(path, bytes, &reason)) {
        TrainerServices::error(this,
                               QStringLiteral("Die Bibliothek konnte nicht exportiert werden !\n") + reason);
        return;
    }
    // The messages below have no space between "mit" and %1, so the count must bring its own.
    const QString count = FormatCountOf(Quiz().library.count, QStringLiteral("Frage"),
                                        QStringLiteral("Fragen"));
    // Count and path go into one arg call, which fills both places at once. With two calls in a
    // row, a "%2" inside the first text would be taken for a place to fill.
    if (kvtml)
        TrainerServices::hint(this,
                              QStringLiteral("Die Bibliothek wurde mit%1 und ihrem Lernstand als KVTML-Datei "
                                             "(für KWordQuiz und Parley) gespeichert in:\n%2")
                                  .arg(count, shown));
    else
        TrainerServices::hint(this, QStringLiteral("Die Bibliothek wurde mit%1 als Text (UTF-8, Tabulator "
                                                   "zwischen Frage und Antwort) gespeichert in:\n%2")
                                        .arg(count, shown));
}

// Starts the logo melody if melodies are switched on, then opens the screen saver. One that is
// still open is closed first, before the pointer to it is replaced.
void FragoloWindow::Image1Click()
{
    if (Settings().playMelodies == 1)
        playMelody(LogoMelody);
    // Each click makes a new screen saver; it discards itself when clicked away.
    if (m_screenSaver)
        m_screenSaver->close();
    m_screenSaver = new ScreenSaverForm();
    m_screenSaver->showFullScreen();
}

// Serves the two widgets the constructor registered. The click on the logo is acted on but passed
// along, whichever mouse button it was; the frame's access key is consumed.
bool FragoloWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease)
        Image1Click();
    // Alt+W: the frame would give the focus back to the control it had last, which may belong to
    // another way of answering and be hidden now.
    if (watched == Antwort && event->type() == QEvent::Shortcut && m_answering) {
        // Returning true keeps the event from the group box, whose own handling would otherwise
        // move the focus again.
        m_answering->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Asks once and then ends the whole program, not just this window. Answering no ignores the event
// and leaves everything open.
void FragoloWindow::closeEvent(QCloseEvent *event)
{
    if (!m_quitting
        && !TrainerServices::confirm(this, QStringLiteral("Möchten Sie FRAGOLO wirklich beenden ?"))) {
        event->ignore();
        return;
    }
    // Set before quit() is called, so that another close event arriving while the program ends
    // does not bring up the question again.
    m_quitting = true;
    event->accept();
    // Every other window goes with the program at once, without asking again: hiding them does
    // not run their own close handling (an open editor would otherwise ask too).
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window != this)
            window->hide();
    }
    // Ends the event loop explicitly, so the end of the program does not depend on how the other
    // windows were hidden.
    QCoreApplication::quit();
}

void FragoloWindow::LernverlaufClick()
{
    ShowCentred(TrainerWindows::current().lernverlauf());
}

// Prints the loaded library, as a word list or, with testSheet, as a sheet with lines for the
// answers. The check is the same as for the export: no error and a known path.
void FragoloWindow::printLibrary(bool testSheet)
{
    if (Quiz().errorFlag != 0 || m_libraryPath.isEmpty()) {
        TrainerServices::error(
            this, QStringLiteral("Es ist keine Bibliothek geladen, die gedruckt werden könnte !"));
        return;
    }
    const PrintedTable table = LibraryTable(Quiz().library, m_libraryPath, testSheet);
    PrintRequest request;
    request.documentName = table.title + QStringLiteral(" ") + table.libraryName;
    request.showDialog = true;
    // The lambda refers to the local table, so painting has to be finished when print returns.
    const PrintOutcome outcome = TrainerServices::instance().print(
        this, request, [&](QPagedPaintDevice &printer) { return PaintTable(printer, table); });
    // Only a failure is reported; any other outcome ends without a message.
    if (outcome == PrintOutcome::Failed)
        TrainerServices::error(this, QStringLiteral("Beim Drucken ist ein Problem aufgetreten !"));
}

void FragoloWindow::Wortliste_DruckenClick()
{
    printLibrary(false);
}

void FragoloWindow::Testblatt_DruckenClick()
{
    printLibrary(true);
}
