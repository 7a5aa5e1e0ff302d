/*
 * Lets the user edit an in-memory list of media one record at a time and writes the list back to
 * its file. Stepping, adding, sorting and saving first call StoreRecord, which copies the fields
 * into the current record, and go no further if it refuses. Except for saving, ShowRecord then
 * refills the fields from whatever record is current. Deleting skips the store, and cancelling
 * replaces the whole list by the state on disk. The constructor already loads the list, so
 * database() can be read before the dialog has been shown.
 */
#include "media/Bendaba.h"

#include "widgets/FormKit.h"
#include "widgets/UiServices.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The chooser reads the media list through this pointer and takes null as an empty list.
TBen_Daba_Dlg *Ben_Daba_Dlg = nullptr;

namespace {

QToolButton *stepButton(QWidget *parent, const char *name, Qt::ArrowType arrow, const QString &text,
                        const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setText(text);
    // The one-step buttons pass an empty text and show the arrow alone, the five-step ones show
    // "5" beside it.
    button->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    button->setToolTip(hint);
    // An arrow alone gives a screen reader nothing to read, so the hint serves as the name too.
    button->setAccessibleName(hint);
    button->setFixedSize(44, 26);
    // Without focus of their own the buttons leave the cursor in the field being edited, and Tab
    // passes them by.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QString databasePath()
{
    // The name is relative, so load and save each resolve it against the current directory at the
    // moment of the call.
    return QString::fromLatin1(UserMediaFileName); // the current directory, by design
}

} // namespace

TBen_Daba_Dlg::TBen_Daba_Dlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Ben_Daba_Dlg"));
    setWindowTitle(tr("Benutzerdefinierte Datenbank bearbeiten"));

    Label8 = new QLabel(tr("Datensatz 1 von 1"), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    QFont counterFont = Label8->font();
    counterFont.setBold(true);
    Label8->setFont(counterFont);

    Edit_Medium = makeEdit(this, "Edit_Medium", {}, UserTextMaxLength);
    auto *mediumLabel = new QLabel(tr("&Medium:"), this);
    mediumLabel->setBuddy(Edit_Medium);

    auto *stateLabel = new QLabel(tr("Aggregatzustand:"), this);
    Rbtn_fluessig = new QRadioButton(tr("flüssig"), this);
    Rbtn_fluessig->setObjectName(QStringLiteral("Rbtn_fluessig"));
    RBTn_gas = new QRadioButton(tr("gasförmig"), this);
    RBTn_gas->setObjectName(QStringLiteral("RBTn_gas"));
    // Both radio buttons have the dialog as parent and so exclude each other. With one checked
    // from the start, StoreRecord can tell the state from Rbtn_fluessig alone.
    Rbtn_fluessig->setChecked(true);

    GroupBox1 = new QGroupBox(tr("Angaben für Gase:"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // Temperature and pressure are children of GroupBox1, so enabling or disabling the box covers
    // them. That is why the widget lists in ShowRecord and showEmptyState do not name them.
    Edit_Temperatur = makeEdit(GroupBox1, "Edit_Temperatur", {}, UserTextMaxLength);
    Edit_Druck = makeEdit(GroupBox1, "Edit_Druck", {}, UserTextMaxLength);
    auto *gasGrid = new QGridLayout(GroupBox1);
    gasGrid->addWidget(new QLabel(tr("Temperatur in °C:"), GroupBox1), 0, 0);
    gasGrid->addWidget(Edit_Temperatur, 0, 1);
    gasGrid->addWidget(new QLabel(tr("Druck in mbar:"), GroupBox1), 1, 0);
    gasGrid->addWidget(Edit_Druck, 1, 1);

    Edit_Dichte = makeEdit(this, "Edit_Dichte", {}, UserTextMaxLength);
    Edit_Visko = makeEdit(this, "Edit_Visko", {}, UserTextMaxLength);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Tab moves on to the next control instead of putting a tab character into the remarks.
    Memo1->setTabChangesFocus(true);
    Memo1->setFixedHeight(70);

    SpeedButton3 = stepButton(this, "SpeedButton3", Qt::UpArrow, QStringLiteral("5"),
                              tr("5 Datensätze zurück"));
    SpeedButton1 = stepButton(this, "SpeedButton1", Qt::UpArrow, QString(), tr("1 Datensatz zurück"));
    SpeedButton2 = stepButton(this, "SpeedButton2", Qt::DownArrow, QString(), tr("1 Datensatz nach vorne"));
    SpeedButton4 = stepButton(this, "SpeedButton4", Qt::DownArrow, QStringLiteral("5"),
                              tr("5 Datensätze nach vorne"));

    BitBtn1 = makeCommandButton(this, "BitBtn1", tr("Datensatz neu"));
    BitBtn2 = makeCommandButton(this, "BitBtn2", tr("Datensatz löschen"));
    BitBtn3 = makeCommandButton(this, "BitBtn3", tr("Sortieren nach Medium"));
    OKBtn = makeCommandButton(this, "OKBtn", tr("Beenden und speichern"));
    // Enter in one of the line edits therefore saves and closes; in Memo1 it starts a new line.
    OKBtn->setDefault(true);
    CancelBtn = makeCancelButton(this);

    auto *fields = new QGridLayout;
    fields->addWidget(Label8, 0, 0, 1, 3);
    fields->addWidget(mediumLabel, 1, 0);
    fields->addWidget(Edit_Medium, 1, 1, 1, 2);
    auto *state = new QHBoxLayout;
    state->addWidget(Rbtn_fluessig);
    state->addWidget(RBTn_gas);
    state->addStretch();
    fields->addWidget(stateLabel, 2, 0);
    fields->addLayout(state, 2, 1, 1, 2);
    fields->addWidget(GroupBox1, 3, 0, 1, 3);
    fields->addWidget(new QLabel(tr("Dichte in kg/m³:"), this), 4, 0);
    fields->addWidget(Edit_Dichte, 4, 1, 1, 2);
    fields->addWidget(new QLabel(tr("Viskosität in 10^-6 kg/m s:"), this), 5, 0);
    fields->addWidget(Edit_Visko, 5, 1, 1, 2);
    fields->addWidget(new QLabel(tr("Bemerkungen:"), this), 6, 0, 1, 3);
    fields->addWidget(Memo1, 7, 0, 1, 3);
    fields->setColumnStretch(1, 1);

    auto *steps = new QVBoxLayout;
    steps->addStretch();
    for (QToolButton *button : {SpeedButton3, SpeedButton1, SpeedButton2, SpeedButton4})
        steps->addWidget(button);
    steps->addStretch();

    auto *commands = new QVBoxLayout;
    for (QPushButton *button : {BitBtn1, BitBtn2, BitBtn3})
        commands->addWidget(button);
    commands->addStretch();
    commands->addWidget(OKBtn);
    commands->addWidget(CancelBtn);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(steps);
    layout->addSpacing(6);
    layout->addLayout(commands);
    resize(560, 360);

    connect(SpeedButton1, &QToolButton::clicked, this, &TBen_Daba_Dlg::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TBen_Daba_Dlg::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TBen_Daba_Dlg::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TBen_Daba_Dlg::SpeedButton4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TBen_Daba_Dlg::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TBen_Daba_Dlg::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TBen_Daba_Dlg::BitBtn3Click);
    connect(OKBtn, &QPushButton::clicked, this, &TBen_Daba_Dlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TBen_Daba_Dlg::CancelBtnClick);

    // Must stay behind the creation of the widgets, because ShowRecord writes into nearly all of
    // them.
    LoadDatabase();
}

void TBen_Daba_Dlg::LoadDatabase()
{
    const UserMediaLoad load = m_database.load(databasePath());
    // The text is kept instead of shown, since this also runs in the constructor and on cancel,
    // when no window is up for a message. The absolute path tells the user which directory was
    // meant.
    m_loadProblem = UserMediaLoadProblem(load, QDir::current().absoluteFilePath(databasePath()));
    ShowRecord();
}

// Overwrites the fields without asking, so a caller that wants to keep typed text has to call
// StoreRecord first.
void TBen_Daba_Dlg::ShowRecord()
{
    if (m_database.isEmpty()) {
        showEmptyState();
        return;
    }
    // Undoes the lock of showEmptyState. "Datensatz neu" and the two closing buttons are not
    // listed because they stay usable with an empty list.
    for (QWidget *widget : std::initializer_list<QWidget *>{
             Edit_Medium, Rbtn_fluessig, RBTn_gas, GroupBox1, Edit_Dichte, Edit_Visko, Memo1, SpeedButton1,
             SpeedButton2, SpeedButton3, SpeedButton4, BitBtn2, BitBtn3})
        widget->setEnabled(true);
    const UserMedium &medium = m_database.current();
    Label8->setText(tr("Datensatz %1 von %2").arg(m_database.currentRecord()).arg(m_database.count()));
    Edit_Medium->setText(medium.name);
    (medium.liquid ? Rbtn_fluessig : RBTn_gas)->setChecked(true);
    Edit_Temperatur->setText(medium.temperature);
    Edit_Druck->setText(medium.pressure);
    Edit_Dichte->setText(medium.density);
    Edit_Visko->setText(medium.viscosity);
    Memo1->setPlainText(medium.remarks);
}

// With no record there is nothing the fields could be stored into, so they are cleared and locked
// until "Datensatz neu" creates one; typed text would otherwise be lost silently.
void TBen_Daba_Dlg::showEmptyState()
{
    Label8->setText(tr("Keine Datensätze vorhanden"));
    for (QLineEdit *edit : {Edit_Medium, Edit_Temperatur, Edit_Druck, Edit_Dichte, Edit_Visko})
        edit->clear();
    Memo1->clear();
    Rbtn_fluessig->setChecked(true);
    // These are the widgets ShowRecord enables again, and the two lists must match: a widget named
    // only here would stay locked, one named only there would stay editable without a record.
    for (QWidget *widget : std::initializer_list<QWidget *>{
             Edit_Medium, Rbtn_fluessig, RBTn_gas, GroupBox1, Edit_Dichte, Edit_Visko, Memo1, SpeedButton1,
             SpeedButton2, SpeedButton3, SpeedButton4, BitBtn2, BitBtn3})
        widget->setEnabled(false);
}

// Collects the fields in a separate record and checks that before the list is touched, so a
// refused record leaves the stored one as it was.
bool TBen_Daba_Dlg::StoreRecord()
{
    // True although nothing was stored: the caller has to go on, or "Datensatz neu" could not
    // create the first record of an empty list.
    if (m_database.isEmpty())
        return true;
    UserMedium medium;
    medium.name = Edit_Medium->text();
    medium.liquid = Rbtn_fluessig->isChecked();
    medium.temperature = Edit_Temperatur->text();
    medium.pressure = Edit_Druck->text();
    medium.density = Edit_Dichte->text();
    medium.viscosity = Edit_Visko->text();
    medium.remarks = Memo1->toPlainText();
    // Stored as the file would hold it, such a character would already be lost.
    if (std::optional<UnwritableUserCharacter> problem = FindUnwritableCharacter(medium)) {
        // The check sees a single medium and cannot know its position, so the record number for
        // the message is added here.
        problem->record = m_database.currentRecord();
        UiServices::error(this, UserMediaCharacterProblem(*problem));
        // Listed from top to bottom as in the dialog; the first field that holds the character
        // gets the focus.
        const std::pair<QString, QWidget *> fields[] = {
            {medium.name, Edit_Medium},     {medium.temperature, Edit_Temperatur},
            {medium.pressure, Edit_Druck},  {medium.density, Edit_Dichte},
            {medium.viscosity, Edit_Visko}, {medium.remarks, Memo1}};
        for (const auto &[text, widget] : fields) {
            // An occurrence behind the first UserTextMaxLength characters, possible in long
            // remarks, does not draw the focus.
            if (text.left(UserTextMaxLength).contains(problem->character)) {
                widget->setFocus();
                break;
            }
        }
        return false;
    }
    m_database.storeCurrent(medium);
    return true;
}

// The four step buttons share this sequence: store, move, show. If the store is refused, the
// position stays on the record with the unwritable character.
void TBen_Daba_Dlg::SpeedButton1Click()
{
    if (!StoreRecord())
        return;
    m_database.back(1);
    ShowRecord();
}

void TBen_Daba_Dlg::SpeedButton2Click()
{
    if (!StoreRecord())
        return;
    m_database.forward(1);
    ShowRecord();
}

void TBen_Daba_Dlg::SpeedButton3Click()
{
    if (!StoreRecord())
        return;
    m_database.back(5);
    ShowRecord();
}

void TBen_Daba_Dlg::SpeedButton4Click()
{
    if (!StoreRecord())
        return;
    m_database.forward(5);
    ShowRecord();
}

void TBen_Daba_Dlg::BitBtn1Click()
{
    if (!StoreRecord())
        return;
    // Checked after the store, so the edits of the shown record are kept even when no further one
    // fits. A list of exactly MaxUserMedia records is full.
    if (m_database.count() >= MaxUserMedia) {
        UiServices::error(this,
                          tr("Die Datenbank kann höchstens %1 Datensätze aufnehmen.").arg(MaxUserMedia));
        return;
    }
    m_database.appendEmpty();
    // Has to come before the two lines below: it would set the radio button back to the record's
    // own state, and after an empty list it first unlocks Edit_Medium, which cannot take the focus
    // while disabled.
    ShowRecord();
    // A new medium is most often a liquid; the record takes the choice at the next store.
    Rbtn_fluessig->setChecked(true);
    Edit_Medium->setFocus();
}

void TBen_Daba_Dlg::BitBtn2Click()
{
    // The shown record goes as it is: its unsaved edits do not matter any more.
    m_database.removeCurrent();
    // After the last record has gone this ends in showEmptyState. The file keeps the record until
    // the list is saved.
    ShowRecord();
}

void TBen_Daba_Dlg::BitBtn3Click()
{
    // Storing first lets a name just changed take part in the sort with its new text.
    if (!StoreRecord())
        return;
    m_database.sortByName();
    ShowRecord();
}

void TBen_Daba_Dlg::OKBtnClick()
{
    // The dialog stays open, so that the character can be changed.
    if (!StoreRecord())
        return;
    // The full path serves the messages; reading and saving use the relative name.
    const QString shown = QDir::toNativeSeparators(QDir::current().absoluteFilePath(databasePath()));
    // Another program (a second Pipalon) saved the database since it was read here: its records
    // would go without a word.
    if (m_database.changedOnDisk(databasePath())) {
        // No is the default, and anything but Yes leaves the dialog open with the file untouched.
        // The edits are already in the list by then.
        const auto answer = UiServices::instance().message(
            this, QMessageBox::Question, tr("Achtung!"), ChangedMeanwhileQuestion(shown),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    QString reason;
    if (!m_database.save(databasePath(), &reason))
        UiServices::error(this, UserMediaSaveProblem(shown, reason));
    accept();
}

void TBen_Daba_Dlg::CancelBtnClick()
{
    // The chooser reads this same list, so closing alone would leave it showing the dropped
    // changes. Trouble met while reading waits in m_loadProblem for the next showing.
    LoadDatabase();
    reject();
}

void TBen_Daba_Dlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // With an empty list Edit_Medium is disabled, so the focus goes to "Datensatz neu", the one
    // way to get a record.
    if (Edit_Medium->isEnabled())
        Edit_Medium->setFocus();
    else
        BitBtn1->setFocus();
    // After the window is up, so that the message stands over it.
    if (!m_loadProblem.isEmpty())
        QTimer::singleShot(0, this, &TBen_Daba_Dlg::reportLoadProblem);
}

void TBen_Daba_Dlg::reportLoadProblem()
{
    // The timer may fire after the dialog was closed again; the text is then kept for the next
    // showing.
    if (m_loadProblem.isEmpty() || !isVisible())
        return;
    const QString problem = m_loadProblem;
    // Cleared before the message appears, so a second queued call arriving while it is open finds
    // nothing to report.
    m_loadProblem.clear();
    UiServices::warning(this, problem);
}

// Escape works like the cancel button (the changes since the last save are dropped); the close
// box only closes.
void TBen_Daba_Dlg::keyPressEvent(QKeyEvent *event)
{
    // QDialog's own handling of Escape would just reject and leave the changed list in memory.
    // Escape with a modifier key still goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CancelBtnClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
