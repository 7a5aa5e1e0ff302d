/*
 * Makes question libraries, either by converting a word list in one step or by writing typed
 * records one at a time. The selection window obtains and checks a path; it then writes the import
 * itself or hides and hands the path to the editor window. The editor creates the file with its
 * first record and appends from then on. Its two counters, records read and records entered,
 * decide how a record is written, when the limit is reached and whether the file changed
 * meanwhile. Both windows are made on demand and used again, and their dialogs, boxes and sounds
 * go through TrainerServices.
 */
#include "ui/SchreibeBib.h"
#include "ui/Forms.h"
#include "ui/FragoloWindow.h"
#include "ui/Lernkartei.h"
#include "ui/TrainerServices.h"
#include "ui/TrainerWindows.h"
#include "library/FileAccess.h"
#include "library/KvtmlExchange.h"
#include "library/LibraryExchange.h"
#include "library/QuestionLibrary.h"
#include "quiz/LearningDeck.h"
#include "quiz/LearningHistory.h"
#include "quiz/LearningSettings.h"
#include "quiz/Melody.h"
#include "quiz/QuestionCycle.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Shared by the extending, creating and importing paths, so a wrong name is refused with the same
// words in each.
const QString kNotALibrary = QStringLiteral("Keine Bibliotheksdatei (*.bib) gewählt !");
// A word list larger than this is no list of at most 2048 short records.
constexpr qint64 kLargestImport = 16 * 1024 * 1024;
// A notice comes at this record; saving goes on up to the last record the reader takes.
constexpr int kLastAdvisedRecord = 2047;

// A box holding only blanks is empty: the reader removes them and would find nothing.
bool isBlank(const QString &text)
{
    // Only the blank character counts: three blanks give 3 == 3 and a text without characters
    // gives 0 == 0, so both are empty. A tab or a letter makes the text filled.
    return text.count(QLatin1Char(' ')) == text.size();
}

// The reader's boxes go out through the services.
class ServiceMessages : public TrainerMessages
{
public:
    // The bare pointer is kept, so the parent must outlive this object; ErweiternClick() makes one
    // on the stack for a single scan.
    explicit ServiceMessages(QWidget *parent)
        : m_parent(parent)
    {
    }
    void showBox(BoxKind kind, const QString &text) override
    {
        // Every kind other than Error comes out as a hint, including a kind added to BoxKind
        // later.
        if (kind == BoxKind::Error)
            TrainerServices::error(m_parent, text);
        else
            TrainerServices::hint(m_parent, text);
    }

private:
    QWidget *m_parent;
};

// Lends PlayMelody() the program's shared sound service. It holds no state, so SichernClick()
// makes one per melody and drops it afterwards.
class ServiceSoundOutput : public SoundOutput
{
public:
    void playFile(const QString &path) override { TrainerServices::instance().playWave(path); }
    void pause(int milliseconds) override { TrainerServices::instance().pause(milliseconds); }
};

// Puts a number behind a label that already has its colon: "Gelesene Fragen:" and 12 give
// "Gelesene Fragen: 12".
QString counted(const QString &label, int number)
{
    return label + QLatin1Char(' ') + QString::number(number);
}

// Returns the group box and hands the line edit back through the reference, because the editor
// keeps a pointer to each. Qt's parent ownership frees both together with the window.
QGroupBox *frameWithField(QWidget *parent, const char *frameName, const QString &title, const char *fieldName,
                          QLineEdit *&field)
{
    QGroupBox *frame = MakeFrame(parent, frameName, title);
    field = MakeField(frame, fieldName, false);
    // The limit works while typing and pasting, so a part is within kMaxPartLength characters
    // before SichernClick() looks at it. A longer text given to setText() is cut to this length as
    // well.
    field->setMaxLength(kMaxPartLength);
    field->setMinimumWidth(Twips(8295));
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(field);
    return frame;
}

QPushButton *commandButton(QWidget *parent, const char *name, const QString &text,
                           QStyle::StandardPixmap icon, int widthTwips)
{
    QPushButton *button = MakeButton(parent, name, text);
    // SP_CustomBase is no picture of the style itself, so it serves as the value for a button
    // without an icon.
    if (icon != QStyle::SP_CustomBase)
        button->setIcon(parent->style()->standardIcon(icon));
    // The height is the converted twips less 12 pixels. Both numbers are minimums, so the layout
    // may still make the button larger for a long text.
    button->setMinimumSize(Twips(widthTwips), Twips(855) - 12);
    return button;
}

// A QPointer turns null when the main window deletes its children. The accessors at the end then
// build a new window instead of returning a dangling reference.
QPointer<SchreibeAuswahlForm> g_auswahl;
QPointer<SchreibeBibForm> g_editor;
} // namespace

SchreibeAuswahlForm::SchreibeAuswahlForm(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("SchreibeAuswahlForm"));
    setWindowTitle(QStringLiteral("Auswahl zur Bibliothekserzeugung"));

    QFrame *panel = MakePanel(this, "AuswahlPanel");
    Label1 = MakeLabel(panel, "Label1",
                       QStringLiteral("Sie  können nun eine bestehende Bibliothek erweitern,"));
    Label2 = MakeLabel(panel, "Label2", QStringLiteral("oder eine neue Bibliothek schreiben."));
    Label3 = MakeLabel(panel, "Label3", QStringLiteral("Um die neue oder erweiterte Bibliothek abzufragen,"));
    Label4 = MakeLabel(panel, "Label4",
                       QStringLiteral("müssen Sie diese nach dem Schreibvorgang erst neu laden."));
    auto *rule = new QFrame(panel);
    rule->setObjectName(QStringLiteral("Trennlinie"));
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Neu = MakeButton(panel, "Neu", QStringLiteral("&Pfad und Namen einer neuen Bibliothek wählen"));
    Erweitern = MakeButton(panel, "Erweitern", QStringLiteral("&Bibliothek wählen zum Erweitern"));
    Importieren = MakeButton(panel, "Importieren", QStringLiteral("&Importieren..."));
    Importieren->setToolTip(
        QStringLiteral("Schreibt eine neue Bibliothek aus einer Textdatei mit Frage und Antwort "
                       "je Zeile, getrennt durch Tabulator, Semikolon oder Komma"));
    Ende = MakeButton(panel, "Ende", QStringLiteral("&Ende"));

    auto *inner = new QVBoxLayout(panel);
    inner->setContentsMargins(Twips(240), Twips(120), Twips(240), Twips(120));
    inner->setSpacing(2);
    for (QLabel *label : {Label1, Label2, Label3, Label4})
        inner->addWidget(label);
    inner->addSpacing(6);
    inner->addWidget(rule);
    inner->addSpacing(6);
    for (QPushButton *button : {Neu, Erweitern, Importieren, Ende}) {
        button->setMinimumSize(Twips(4695), Twips(495));
        inner->addWidget(button);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Twips(120), Twips(120), Twips(120), Twips(120));
    layout->addWidget(panel);
    // The window takes the layout's preferred size and cannot be resized by the user, so longer
    // texts or another font need no changed numbers here.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Neu, &QPushButton::clicked, this, &SchreibeAuswahlForm::NeuClick);
    connect(Erweitern, &QPushButton::clicked, this, &SchreibeAuswahlForm::ErweiternClick);
    connect(Importieren, &QPushButton::clicked, this, &SchreibeAuswahlForm::ImportierenClick);
    connect(Ende, &QPushButton::clicked, this, &SchreibeAuswahlForm::EndeClick);
}

// Tests only the spelling of the path; existence is left to mustExist and acceptNewLibrary(). An
// empty path has no .bib ending, so it brings up the box too and the caller sees the same empty
// text as after a wrong name.
QString SchreibeAuswahlForm::chooseLibrary(const QString &title, bool mustExist)
{
    OpenFileRequest request;
    request.title = title;
    request.filter = QStringLiteral("Bibliotheken (*.bib)");
    request.selectedFilter = request.filter;
    request.mustExist = mustExist;
    const QString path = TrainerServices::instance().openFileName(this, request);

    bool rejected = false;
    // The ending is compared in upper case, so "Latein.bib" and "Latein.BIB" both pass.
    if (path.right(4).toUpper() != QLatin1String(".BIB")) {
        TrainerServices::error(this, kNotALibrary);
        rejected = true;
    }
    // A bare pattern such as *.bib passes the test of the ending, so the leading asterisk needs a
    // test of its own.
    if (path.startsWith(QLatin1Char('*'))) {
        TrainerServices::error(this, kNotALibrary);
        rejected = true;
    }
    return rejected ? QString() : path;
}

// Used by NeuClick() and ImportierenClick(). The answer holds only for this moment; the writes
// that create the file later pass LibraryCreation::NewOnly as well.
bool SchreibeAuswahlForm::acceptNewLibrary(const QString &path)
{
    // exists() is also true for a folder, so a folder called Latein.bib is refused here too.
    if (QFileInfo::exists(path)) {
        TrainerServices::error(this, QStringLiteral("Sie können hier nur neue Bibliotheken erstellen !"));
        return false;
    }
    // Said now rather than at the first save, after the user typed a record.
    const QString folder = QFileInfo(path).absolutePath();
    // absolutePath() resolves a relative name against the current directory. isDir() is false for
    // a missing folder and also for a plain file standing in its place.
    if (!QFileInfo(folder).isDir()) {
        TrainerServices::error(this, QStringLiteral("Der Ordner der neuen Bibliothek existiert nicht !\n")
                                         + QDir::toNativeSeparators(folder));
        return false;
    }
    return true;
}

// No file is made here: the editor only remembers the path, and the library comes into being with
// the first saved record. Ending the editor before that leaves no file behind.
void SchreibeAuswahlForm::NeuClick()
{
    const QString path = chooseLibrary(
        QStringLiteral("Wählen Sie einen Pfad und geben Sie einen neuen Namen ein."), false);
    if (path.isEmpty() || !acceptNewLibrary(path))
        return;
    hide();
    SchreibeBib().startNewLibrary(path);
}

// Runs the import from start to end: pick and read the source, parse it, plan it, pick the target,
// ask, write, and carry learning states over. The write comes after the last question, so each
// return before it leaves the disk as it was.
void SchreibeAuswahlForm::ImportierenClick()
{
    OpenFileRequest source;
    source.title = QStringLiteral("Wählen Sie eine Textdatei mit Frage und Antwort je Zeile.");
    source.filter = QStringLiteral(
        "Textdateien (*.txt *.csv *.tsv *.tab);;KVTML-Dateien für KWordQuiz und Parley (*.kvtml);;"
        "Alle Dateien (*.*)");
    source.selectedFilter = QStringLiteral("Textdateien (*.txt *.csv *.tsv *.tab)");
    const QString sourcePath = TrainerServices::instance().openFileName(this, source);
    if (sourcePath.isEmpty())
        return;
    const QString shownSource = QDir::toNativeSeparators(sourcePath);
    QFile file(sourcePath);
    QByteArray bytes;
    bool read = OpenRegularFile(file);
    // The size is tested before readAll(), so an oversized file is not loaded into memory. The
    // limit is 16 * 1024 * 1024 = 16777216 bytes, and a file of exactly that size still passes.
    if (read && file.size() > kLargestImport) {
        TrainerServices::error(
            this, QStringLiteral("Die Datei ist zu groß für eine Liste von höchstens 2048 Fragen !\n")
                      + shownSource);
        return;
    }
    if (read) {
        bytes = file.readAll();
        // readAll() returns what it got even when reading breaks off, so the error state has to
        // tell a partial read from a complete one. Failures of opening and of reading then share
        // one box.
        read = file.error() == QFileDevice::NoError;
    }
    if (!read) {
        TrainerServices::error(this, QStringLiteral("Die Datei kann nicht gelesen werden !\n") + shownSource);
        return;
    }
    // A vocabulary file of KWordQuiz or Parley brings each record's Leitner grade along.
    const bool kvtml = LooksLikeKvtml(bytes, sourcePath);
    ExchangeImport parsed;
    QList<KvtmlGrade> grades;
    if (kvtml) {
        // This local result hides the outer flag of the same name, which has done its work by now.
        KvtmlImport read = ParseKvtml(bytes, GeneralQuestionFromFileName(sourcePath));
        if (!read.refusal.isEmpty()) {
            TrainerServices::error(this,
                                   QStringLiteral("Die Datei %1 wird nicht übernommen.\n").arg(shownSource)
                                       + read.refusal);
            return;
        }
        // Both parts are moved out, so the parse result must not be used after these two lines.
        parsed = std::move(read.taken);
        grades = std::move(read.grades);
    } else {
        // Plain text carries no grades: the list stays empty, and the seeding of learning states
        // further down is skipped.
        parsed = ParseExchangeText(bytes, GeneralQuestionFromFileName(sourcePath));
    }
    // The first of three planning calls knows no target yet, so an unusable source is refused
    // before the user has to think of a name. The second call adds the path and yields the
    // question to ask; the third adds the user's choice and yields the records and the closing
    // hint.
    const ImportStep found = PlanExchangeImport(parsed, sourcePath);
    if (!found.refusal.isEmpty()) {
        TrainerServices::error(this, found.refusal);
        return;
    }

    OpenFileRequest target;
    target.title = QStringLiteral("Wählen Sie Pfad und Namen der neuen Bibliothek.");
    target.filter = QStringLiteral("Bibliotheken (*.bib)");
    target.selectedFilter = target.filter;
    target.defaultSuffix = QStringLiteral("bib");
    target.fileName = ImportLibraryName(sourcePath);
    target.mustExist = false;
    target.saving = true;
    const QString path = TrainerServices::instance().openFileName(this, target);
    if (path.isEmpty())
        return;
    // The same two tests as in chooseLibrary(), joined here so that a name failing both brings up
    // one box.
    if (path.right(4).toUpper() != QLatin1String(".BIB") || path.startsWith(QLatin1Char('*'))) {
        TrainerServices::error(this, kNotALibrary);
        return;
    }
    if (!acceptNewLibrary(path))
        return;

    const ImportStep asked = PlanExchangeImport(parsed, sourcePath, path);
    ImportChoice choice = ImportChoice::All;
    if (!asked.asksFirstRecord) {
        if (!TrainerServices::confirm(this, asked.question))
            return;
    } else {
        // Yes and No get captions of their own and both go on with the import, which leaves Cancel
        // as the way out. The test below names the two writing answers, so every other result ends
        // without a file.
        const QMessageBox::StandardButton answer = TrainerServices::instance().message(
            this, QMessageBox::Question, QStringLiteral("FRAGOLO-Sicherheitsabfrage"), asked.question,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel,
            {{QMessageBox::Yes, QStringLiteral("Alle schreiben")},
             {QMessageBox::No, QStringLiteral("Ohne den ersten")}});
        if (answer != QMessageBox::Yes && answer != QMessageBox::No)
            return;
        choice = answer == QMessageBox::No ? ImportChoice::WithoutFirst : ImportChoice::All;
    }
    const ImportStep chosen = PlanExchangeImport(parsed, sourcePath, path, choice);
    // All chosen records go out in one call, unlike the editor's record by record, and with the
    // encoding the parser reported for the source.
    const LibraryWrite written = CreateLibraryFile(path, parsed.generalQuestion, chosen.records,
                                                   parsed.encoding, LibraryCreation::NewOnly);
    if (!written) {
        TrainerServices::error(this, QStringLiteral("Die Bibliothek konnte nicht geschrieben werden !\n")
                                         + written.text);
        return;
    }
    // What was learnt in the other trainer becomes the starting state of the records the learning
    // store does not know yet.
    int seeded = 0;
    if (!grades.isEmpty()) {
        Lernkartei &lernkartei = TrainerWindows::current().main().lernkartei();
        QList<RecordKey> keys;
        QList<CardState> states;
        // The loop stops at the end of the shorter list. Keys and states grow in step, so both
        // reach seedStates() with the same length and order.
        for (qsizetype i = 0; i < chosen.records.size() && i < grades.size(); ++i) {
            const KvtmlGrade &grade = grades[i];
            // The key is built from question and answer joined by an underscore, so "Haus" and
            // "house" are looked up as "Haus_house".
            keys.append(
                RecordKeyOf(chosen.records[i].question + QLatin1Char('_') + chosen.records[i].answer));
            // A grade without a day is dated today. A record without a grade still gets an entry,
            // a default CardState, because leaving it out would shift the states against the keys.
            states.append(grade.present ? CardStateFromLeitner(grade.box, grade.count, grade.errors,
                                                               grade.day > 0 ? grade.day : lernkartei.today(),
                                                               Learning().retention())
                                        : CardState());
        }
        seeded = lernkartei.seedStates(keys, states, path);
    }
    // The number shown is what seedStates() returned, not the number of records written; with 0
    // the second sentence is left out. No blank stands before the placeholder, so the spacing has
    // to come from FormatCountOf().
    TrainerServices::hint(
        this, chosen.writtenHint
                  + (seeded == 0 ? QString()
                                 : QStringLiteral("\nDer Lernstand von%1 wurde aus der Datei übernommen.")
                                       .arg(FormatCountOf(seeded, QStringLiteral("Frage"),
                                                          QStringLiteral("Fragen")))));
}

// The file must be readable as a library before the editor opens. ScanLibrary() reports through
// the message object, and without a result this window stays open for another choice. On success
// only the general question and the record count go on to the editor.
void SchreibeAuswahlForm::ErweiternClick()
{
    const QString path = chooseLibrary(QStringLiteral("Bitte wählen Sie eine Bibliothek zum Erweitern."),
                                       true);
    if (path.isEmpty())
        return;
    ServiceMessages messages(this);
    const std::optional<LibraryScan> scan = ScanLibrary(path, messages);
    if (!scan)
        return;
    hide();
    SchreibeBib().startExtension(path, scan->generalQuestion, scan->count);
}

// The window is only hidden, and ShowLibraryEditor() shows the same object again.
void SchreibeAuswahlForm::EndeClick()
{
    hide();
}

// Builds the controls only. startNewLibrary() or startExtension() must run before a record is
// saved, because m_path is empty until then.
SchreibeBibForm::SchreibeBibForm(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("SchreibeBibForm"));
    setWindowTitle(QStringLiteral("Erzeugen/Erweitern einer Bibliothek"));

    GlobaFrage = frameWithField(this, "GlobaFrage", QStringLiteral("&Globale Frage"), "FeldGlobFrage",
                                FeldGlobFrage);
    Frage = frameWithField(this, "Frage", QStringLiteral("&Frage"), "FeldFrage", FeldFrage);
    Antwort = frameWithField(this, "Antwort", QStringLiteral("&Antwort"), "FeldAntwort", FeldAntwort);
    FeldBibName = MakeLabel(this, "FeldBibName", QStringLiteral("Bibliotheksname:"));
    FeldFragenEingabe = MakeLabel(this, "FeldFragenEingabe", QStringLiteral("Eingegebene Fragen:"));
    FeldFragenGelesen = MakeLabel(this, "FeldFragenGelesen", QStringLiteral("Gelesene Fragen:"));
    Sichern = commandButton(this, "Sichern", QStringLiteral("&Datensatz Sichern"),
                            QStyle::SP_DialogSaveButton, 1575);
    Label1 = MakeLabel(
        this, "Label1",
        QStringLiteral("Für Änderungen an den Bibliotheken lesen Sie das entsprechende Kapitel in der "
                       "Online-Hilfe"));
    // Wrapping needs the fixed width: without it the long note would claim a wide column between
    // the two buttons and stretch the window.
    Label1->setWordWrap(true);
    Label1->setFixedWidth(Twips(1815));
    Beenden = commandButton(this, "Beenden", QStringLiteral("&Beenden"), QStyle::SP_DialogCloseButton, 1575);

    auto *counters = new QVBoxLayout;
    counters->addWidget(FeldFragenEingabe);
    counters->addWidget(FeldFragenGelesen);
    counters->addStretch(1);
    auto *bottom = new QHBoxLayout;
    bottom->addLayout(counters, 1);
    bottom->addWidget(Sichern);
    bottom->addSpacing(6);
    bottom->addWidget(Label1);
    bottom->addSpacing(6);
    bottom->addWidget(Beenden);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Twips(240), Twips(240), Twips(240), Twips(240));
    layout->addWidget(GlobaFrage);
    layout->addWidget(Frage);
    layout->addWidget(Antwort);
    layout->addWidget(FeldBibName);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // One filter on all three fields lets the arrow keys move between them, and Enter in each of
    // them saves just as the button does.
    for (QLineEdit *field : {FeldGlobFrage, FeldFrage, FeldAntwort}) {
        field->installEventFilter(this);
        connect(field, &QLineEdit::returnPressed, this, &SchreibeBibForm::SichernClick);
    }
    connect(Sichern, &QPushButton::clicked, this, &SchreibeBibForm::SichernClick);
    connect(Beenden, &QPushButton::clicked, this, &SchreibeBibForm::BeendenClick);
}

// The common part of both starts. It sets the entered records back to 0 but leaves m_recordsRead
// to the callers, which set it beforehand. The editor object is used again, so whatever an earlier
// session left in it must be overwritten here or in the callers.
void SchreibeBibForm::showStart(const QString &caption, const QString &path)
{
    m_path = path;
    ShowCentred(*this);
    setWindowTitle(caption);
    FeldFrage->clear();
    FeldAntwort->clear();
    FeldBibName->setText(QStringLiteral("Bibliotheksname:  ") + path);
    m_recordsEntered = 0;
    FeldFragenEingabe->setText(QStringLiteral("Eingegebene Fragen: 0"));
}

// Both counters end at 0, which makes isNewAndEmpty() true: the first save creates the file, and
// the arrow keys reach the general question. The field is unlocked explicitly because an earlier
// extension may have locked it.
void SchreibeBibForm::startNewLibrary(const QString &path)
{
    m_recordsRead = 0;
    showStart(QStringLiteral("Schreiben einer neuen Bibliothek"), path);
    FeldGlobFrage->setReadOnly(false);
    FeldGlobFrage->setEnabled(true);
    FeldGlobFrage->clear();
    FeldGlobFrage->setFocus();
    FeldFragenGelesen->setText(QStringLiteral("Gelesene Fragen: 0"));
}

// The general question already stands in the file, so it is shown but locked, and typing begins at
// the question. The focus is set after showStart(), once the window has been brought up.
void SchreibeBibForm::startExtension(const QString &path, const QString &generalQuestion, int recordsRead)
{
    m_recordsRead = recordsRead;
    showStart(QStringLiteral("Erweitern einer geladenen Bibliothek"), path);
    FeldGlobFrage->setReadOnly(true);
    FeldGlobFrage->setEnabled(false);
    FeldGlobFrage->setText(generalQuestion);
    FeldFrage->setFocus();
    FeldFragenGelesen->setText(counted(QStringLiteral("Gelesene Fragen:"), recordsRead));
}

// The tests run in the order fields, limit, format, file, and the first one that fails ends the
// save with a single box. Everything after the write relies on the record having been stored.
void SchreibeBibForm::SichernClick()
{
    if (isBlank(FeldGlobFrage->text())) {
        TrainerServices::error(this, QStringLiteral("Es wurde keine globale Frage eingegeben !"));
        return;
    }
    if (isBlank(FeldFrage->text())) {
        TrainerServices::error(this, QStringLiteral("Es wurde keine Frage eingegeben !"));
        return;
    }
    if (isBlank(FeldAntwort->text())) {
        TrainerServices::error(this, QStringLiteral("Es wurde keine Antwort eingegeben !"));
        return;
    }
    // A record that is not written is neither counted nor cleared, so nothing typed is lost.
    if (m_recordsRead + m_recordsEntered >= kMaxRecords) {
        // With the 2048 named in the box, 2040 records read and 8 entered stop here, while a sum
        // of 2047 lets one more through.
        TrainerServices::error(this,
                               QStringLiteral("Die Bibliothek enthält bereits 2048 Datensätze; mehr kann "
                                              "FRAGOLO nicht lesen !"));
        return;
    }
    // Refused with the import's words for the same fault: an underscore in the question would
    // split the record where the learner did not mean it.
    const QString refusal = RecordFormatRefusal(FeldFrage->text(), FeldAntwort->text());
    if (!refusal.isEmpty()) {
        TrainerServices::error(this, refusal);
        return;
    }
    // The first record of a new library is written together with the general question, which
    // creates the file; later ones are appended. If the creation fails, both counters stay at 0
    // and the next try creates again.
    const LibraryWrite written = isNewAndEmpty()
                                     ? CreateLibraryFile(m_path, FeldGlobFrage->text(), FeldFrage->text(),
                                                         FeldAntwort->text(), LibraryCreation::NewOnly)
                                     : AppendRecord(m_path, FeldFrage->text(), FeldAntwort->text());
    // A refusal brings a complete text of its own, while a failure brings only the reason and gets
    // a sentence put in front.
    if (written.status == LibraryWrite::Refused) {
        TrainerServices::error(this, written.text);
        return;
    }
    if (written.status == LibraryWrite::Failed) {
        TrainerServices::error(this, QStringLiteral("Der Datensatz konnte nicht gesichert werden !\n")
                                         + written.text);
        return;
    }

    ++m_recordsEntered;
    FeldFrage->clear();
    FeldAntwort->clear();
    FeldFragenEingabe->setText(counted(QStringLiteral("Eingegebene Fragen:"), m_recordsEntered));
    FeldFrage->setFocus();
    if (Settings().playMelodies == 1) {
        ServiceSoundOutput output;
        PlayMelody(EntryMelody, Environment(), output);
    }
    // Another trainer (or an editor) wrote to the library since it was read: the record went to
    // the end of the file as it is now, and the counters follow the file.
    if (written.count != m_recordsRead + m_recordsEntered) {
        // The entered records stay as counted and the difference goes to those read. With 10 read,
        // 3 entered and a reported count of 15, the records read become 12, so that the sum is 15
        // again and the limit test works with the file's real size.
        m_recordsRead = written.count - m_recordsEntered;
        FeldFragenGelesen->setText(counted(QStringLiteral("Gelesene Fragen:"), m_recordsRead));
        TrainerServices::hint(
            this, QStringLiteral("Die Bibliothek %1 wurde inzwischen von einem anderen Programm "
                                 "geändert. Ihr Datensatz wurde am Ende angefügt; die Bibliothek "
                                 "enthält jetzt%2.")
                      .arg(QDir::toNativeSeparators(m_path),
                           FormatCountOf(written.count, QStringLiteral("Frage"), QStringLiteral("Fragen"))));
    }
    // Tested after the correction above, so the notice follows the corrected total: 2046 read and
    // the first one entered give 2047.
    if (m_recordsRead + m_recordsEntered == kLastAdvisedRecord)
        TrainerServices::hint(
            this, QStringLiteral("Sie sollten keine weiteren Fragen mehr in die Bibliothek schreiben."));
}

// close() leads to closeEvent(), so the button and the window's own close box ask the same
// question.
void SchreibeBibForm::BeendenClick()
{
    close();
}

// Up and Down move the focus in a circle. While the library is new and empty the circle is general
// question, question, answer; afterwards it is question and answer. Down in the answer therefore
// goes to the general question at first and to the question once a record is saved.
bool SchreibeBibForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // The cast is valid only for key events, so the type test has to come first.
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return QWidget::eventFilter(watched, event);

    const bool up = key == Qt::Key_Up;
    // The general question is only reachable while it may still be written.
    QLineEdit *target = nullptr;
    if (watched == FeldGlobFrage)
        target = up ? FeldAntwort : FeldFrage;
    else if (watched == FeldFrage)
        target = up ? (isNewAndEmpty() ? FeldGlobFrage : FeldAntwort) : FeldAntwort;
    else if (watched == FeldAntwort)
        target = up ? FeldFrage : (isNewAndEmpty() ? FeldGlobFrage : FeldFrage);
    if (!target)
        return QWidget::eventFilter(watched, event);
    // Returning true ends the handling here, so the field does not see the arrow key as well.
    target->setFocus();
    return true;
}

// Accepting hides the window without deleting it, and the next start uses it again. Saved records
// are already in the file, so ending loses at most the text still in the boxes.
void SchreibeBibForm::closeEvent(QCloseEvent *event)
{
    if (TrainerServices::confirm(this, QStringLiteral("Möchten Sie den Schreibvorgang wirklich beenden ?")))
        event->accept();
    else
        event->ignore();
}

// Made at the first call and handed out again afterwards, so all callers share one window. The
// reference is valid only while the main window lives.
SchreibeAuswahlForm &SchreibeAuswahl()
{
    if (!g_auswahl)
        g_auswahl = new SchreibeAuswahlForm(&TrainerWindows::current().main());
    return *g_auswahl;
}

// Path and counters of the last session stay in this object until the next start call replaces
// them.
SchreibeBibForm &SchreibeBib()
{
    if (!g_editor)
        g_editor = new SchreibeBibForm(&TrainerWindows::current().main());
    return *g_editor;
}

// Opens only the selection window; the editor follows from there, once a path has been accepted.
void ShowLibraryEditor()
{
    ShowCentred(SchreibeAuswahl());
}
