/*
 * Shows the media of the editor's in-memory list, with the chosen record in read-only fields, and
 * hands that record to the main window. Each showing fills the list box from the editor, so
 * changes made there appear without reading the file again. CurrentChoice links the parts: a click
 * or arrow key sets it from the row, ShowRecord fills the fields from it, and it survives closing.
 * OKBtnClick takes its values from the list box, the fields and the list, so they have to agree on
 * the row.
 */
#include "media/Bendaba2.h"

#include "media/Bendaba.h"
#include "widgets/FormKit.h"
#include "widgets/MainInputs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TBen_Daba_Dlg2 *Ben_Daba_Dlg2 = nullptr;

namespace {

const UserMediaList &userMedia()
{
    // Static because a reference to it is returned. It stands in while no editor exists, and the
    // chooser then shows an empty list.
    static const UserMediaList none;
    return Ben_Daba_Dlg ? Ben_Daba_Dlg->database().media() : none;
}

} // namespace

TBen_Daba_Dlg2::TBen_Daba_Dlg2(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Ben_Daba_Dlg2"));
    setWindowTitle(tr("Benutzerdefinierte Datenbank"));

    Listbox_Medium = new QListWidget(this);
    Listbox_Medium->setObjectName(QStringLiteral("Listbox_Medium"));
    Listbox_Medium->setSelectionMode(QAbstractItemView::SingleSelection);
    Listbox_Medium->setMinimumWidth(170);

    auto *stateLabel = new QLabel(tr("Aggregatzustand:"), this);
    Radio_fluessig1 = new QRadioButton(tr("flüssig"), this);
    Radio_fluessig1->setObjectName(QStringLiteral("Radio_fluessig1"));
    Radio_gas = new QRadioButton(tr("gasförmig"), this);
    Radio_gas->setObjectName(QStringLiteral("Radio_gas"));
    // The radio buttons merely display the state; setChecked still works on them while they are
    // disabled.
    Radio_fluessig1->setEnabled(false);
    Radio_gas->setEnabled(false);

    auto *gasBox = new QGroupBox(tr("Angaben für Gase:"), this);
    gasBox->setObjectName(QStringLiteral("GroupBox1"));
    Edit_Temperatur = makeShownEdit(gasBox, "Edit_Temperatur");
    Edit_Druck = makeShownEdit(gasBox, "Edit_Druck");
    auto *gasGrid = new QGridLayout(gasBox);
    gasGrid->addWidget(new QLabel(tr("Temperatur in °C:"), gasBox), 0, 0);
    gasGrid->addWidget(Edit_Temperatur, 0, 1);
    gasGrid->addWidget(new QLabel(tr("Druck in mbar:"), gasBox), 1, 0);
    gasGrid->addWidget(Edit_Druck, 1, 1);

    Edit_Dichte = makeShownEdit(this, "Edit_Dichte");
    Edit_Visko = makeShownEdit(this, "Edit_Visko");
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Read-only instead of disabled, so long remarks can still be scrolled and copied.
    Memo1->setReadOnly(true);
    Memo1->setTabChangesFocus(true);
    Memo1->setFixedHeight(70);

    OKBtn = makeOkButton(this, tr("Daten übernehmen"));
    CancelBtn = makeCancelButton(this);

    auto *fields = new QGridLayout;
    auto *state = new QHBoxLayout;
    state->addWidget(Radio_fluessig1);
    state->addWidget(Radio_gas);
    state->addStretch();
    fields->addWidget(stateLabel, 0, 0);
    fields->addLayout(state, 0, 1);
    fields->addWidget(gasBox, 1, 0, 1, 2);
    fields->addWidget(new QLabel(tr("Dichte in kg/m³:"), this), 2, 0);
    fields->addWidget(Edit_Dichte, 2, 1);
    fields->addWidget(new QLabel(tr("Viskosität in 10^-6 kg/m s:"), this), 3, 0);
    fields->addWidget(Edit_Visko, 3, 1);
    fields->addWidget(new QLabel(tr("Bemerkungen:"), this), 4, 0, 1, 2);
    fields->addWidget(Memo1, 5, 0, 1, 2);
    fields->setRowStretch(6, 1);
    fields->setColumnStretch(1, 1);

    auto *top = new QHBoxLayout;
    top->addWidget(Listbox_Medium);
    top->addLayout(fields, 1);

    auto *buttons = makeButtonRow(OKBtn, CancelBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    resize(560, 320);

    connect(Listbox_Medium, &QListWidget::itemClicked, this, &TBen_Daba_Dlg2::Listbox_MediumClick);
    // Arrow keys move the selection as well as clicks do.
    connect(Listbox_Medium, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when no item is current, as after the list box is cleared; CurrentChoice
        // must keep its value then.
        if (row >= 0)
            Listbox_MediumClick();
    });
    // The first click of the pair has already made the row current and filled the fields that
    // OKBtnClick reads.
    connect(Listbox_Medium, &QListWidget::itemDoubleClicked, this, &TBen_Daba_Dlg2::OKBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TBen_Daba_Dlg2::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TBen_Daba_Dlg2::ShowRecord()
{
    const UserMediaList &media = userMedia();
    // The kept position can lie beyond the end when the editor has deleted records in the
    // meantime.
    if (CurrentChoice < 1 || CurrentChoice > media.size()) {
        clearRecord();
        return;
    }
    // Positions count from 1 and the list from 0: choice 3 reads index 2.
    const UserMedium &medium = media.at(CurrentChoice - 1);
    (medium.liquid ? Radio_fluessig1 : Radio_gas)->setChecked(true);
    Edit_Temperatur->setText(medium.temperature);
    Edit_Druck->setText(medium.pressure);
    Edit_Dichte->setText(medium.density);
    Edit_Visko->setText(medium.viscosity);
    Memo1->setPlainText(medium.remarks);
}

void TBen_Daba_Dlg2::clearRecord()
{
    // Both options off: an empty database has no state to show.
    Radio_fluessig1->setAutoExclusive(false);
    // Qt does not let the checked button of an exclusive group be unchecked, so the exclusion is
    // lifted for both before they are cleared.
    Radio_gas->setAutoExclusive(false);
    Radio_fluessig1->setChecked(false);
    Radio_gas->setChecked(false);
    // Needed again for ShowRecord, which checks one button and relies on the other going off by
    // itself.
    Radio_fluessig1->setAutoExclusive(true);
    Radio_gas->setAutoExclusive(true);
    for (QLineEdit *edit : {Edit_Temperatur, Edit_Druck, Edit_Dichte, Edit_Visko})
        edit->clear();
    Memo1->clear();
}

void TBen_Daba_Dlg2::Listbox_MediumClick()
{
    const int row = Listbox_Medium->currentRow();
    if (row < 0)
        return;
    CurrentChoice = row + 1;
    ShowRecord();
}

void TBen_Daba_Dlg2::OKBtnClick()
{
    const int row = Listbox_Medium->currentRow();
    const UserMediaList &media = userMedia();
    // Closes without handing anything over if there is no valid choice or no main window. An item
    // can be current without being selected, for instance after Ctrl+click on it, and does not
    // count as chosen.
    if (row < 0 || row >= media.size() || !Listbox_Medium->item(row)->isSelected() || !MainWindowInputs) {
        accept();
        return;
    }
    MediumInputs medium;
    medium.name = Listbox_Medium->item(row)->text();
    medium.density = Edit_Dichte->text();
    medium.viscosity = Edit_Visko->text();
    medium.liquid = media.at(row).liquid;
    medium.clickState = true;
    // For a liquid, medium.gas stays unset. A gas record has a single temperature, which fills
    // both temperature places of GasInputs.
    if (!*medium.liquid)
        medium.gas = GasInputs{Edit_Druck->text(), Edit_Temperatur->text(), Edit_Temperatur->text()};
    // Comes before accept(), which hides the dialog and thereby empties the list box.
    MainWindowInputs->setMedium(medium);
    accept();
}

void TBen_Daba_Dlg2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const UserMediaList &media = userMedia();
    Listbox_Medium->clear();
    for (const UserMedium &medium : media)
        Listbox_Medium->addItem(medium.name);
    // Fits the kept position to the present list: choice 7 with 4 media left becomes 4. qMax keeps
    // the upper bound at 1 for an empty list, so the bounds stay in order.
    CurrentChoice = qBound(1, CurrentChoice, qMax(1, int(media.size())));
    if (media.isEmpty()) {
        clearRecord();
        return;
    }
    // This selects the row too, so OKBtnClick can take the record over without another click.
    Listbox_Medium->setCurrentRow(CurrentChoice - 1);
    ShowRecord();
    Listbox_Medium->setFocus();
}

// However the chooser closes, the next showing lists the database afresh.
void TBen_Daba_Dlg2::hideEvent(QHideEvent *event)
{
    // Clearing reports row -1, which the handler ignores, so CurrentChoice is kept for the next
    // showing.
    Listbox_Medium->clear();
    QDialog::hideEvent(event);
}
