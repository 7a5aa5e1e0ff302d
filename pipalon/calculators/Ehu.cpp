/*
 * Converts volume flow, mass flow and viscosity values into m³/h or 10^-6 kg/ms, with one tab page
 * for each quantity. The radio group of a page selects the unit, Bere_BtnClick hands over to the
 * calc method of the open page, and that method reads the fields, converts and fills the result
 * field. Editing an input or choosing another unit empties the result, so a result on display
 * belongs to the inputs beside it. UebernahmeBtnClick passes the texts of the open page to the
 * main window, from which FormShow has fetched the density.
 */
#include "calculators/Ehu.h"

#include "calculators/CalculatorInput.h"
#include "calculators/UnitConversion.h"
#include "widgets/MainInputs.h"
#include "widgets/UiServices.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

TEinh_Umr *Einh_Umr = nullptr;

ItemGroup::ItemGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent)
{
    auto *group = new QButtonGroup(this);
    auto *layout = new QHBoxLayout(this);
    // Button id, object name and position in Items share the number i, so an index means the same
    // option throughout the group.
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        button->setObjectName(QStringLiteral("Item%1").arg(i));
        group->addButton(button, i);
        layout->addWidget(button, 1, Qt::AlignLeft);
        Items << button;
    }
    // The first item is selected before the connect below, so construction emits no clicked(). The
    // owner has to set up whatever depends on the initial selection itself.
    if (!Items.isEmpty())
        Items.front()->setChecked(true);
    // A change of selection toggles two buttons, one off and one on. Only the one switched on
    // passes the test, so clicked() comes once per change, and not at all when the selected item
    // is chosen again.
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit clicked();
    });
}

int ItemGroup::itemIndex() const
{
    for (int i = 0; i < Items.size(); ++i) {
        if (Items[i]->isChecked())
            return i;
    }
    // Reached when the group was built without items.
    return -1;
}

void ItemGroup::setItemIndex(int index)
{
    // An index out of range leaves the selection as it was. A new valid one passes through the
    // toggle signal and therefore runs the clicked() handlers too.
    if (index >= 0 && index < Items.size())
        Items[index]->setChecked(true);
}

QString ItemGroup::itemText(int index) const
{
    // The check also catches the -1 of itemIndex(), which gives an empty text instead of a read
    // outside the list.
    return index >= 0 && index < Items.size() ? Items[index]->text() : QString();
}

namespace {

// One line "value unit = result unit" of a page.
QHBoxLayout *conversionRow(QLineEdit *input, QLabel *unit, QLineEdit *result, const QString &resultUnit)
{
    // The layout has no parent yet; the caller's addLayout takes it over. The two labels made here
    // become children of the input's parent, so the input must already belong to its page.
    auto *row = new QHBoxLayout;
    row->addWidget(input, 2);
    unit->setMinimumWidth(90);
    row->addWidget(unit, 1);
    row->addWidget(makeLabel(input->parentWidget(), nullptr, QStringLiteral("=")));
    row->addWidget(result, 2);
    auto *resultLabel = makeLabel(input->parentWidget(), nullptr, resultUnit);
    resultLabel->setMinimumWidth(70);
    row->addWidget(resultLabel, 1);
    return row;
}

QHBoxLayout *densityRow(QLabel *label, QLineEdit *edit)
{
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(edit);
    row->addStretch(1);
    label->setBuddy(edit);
    edit->setFixedWidth(120);
    return row;
}

} // namespace

TEinh_Umr::TEinh_Umr(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Einh_Umr"));
    setWindowTitle(tr("Umrechnung von Einheiten Fördermedium"));

    TabbedNotebook1 = new QTabWidget(this);
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));

    // The tabs must be added in the order of the Page enum, because the switches on currentIndex()
    // take the tab position as a Page value.
    auto *volumePage = new QWidget;
    volumePage->setObjectName(QStringLiteral("Volumenstrom"));
    RadioGroup1 = new ItemGroup(tr("Umrechnung von ... in m³/h"), {tr("l/min"), tr("l/s")}, volumePage);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    Edit_Anf_Vo = makeEdit(volumePage, "Edit_Anf_Vo", {}, 0);
    Label1 = makeLabel(volumePage, "Label1", tr("l/min"));
    Edit_Ende_Vo = makeShownEdit(volumePage, "Edit_Ende_Vo", {}, ShownFocus::None);
    auto *volumeLayout = new QVBoxLayout(volumePage);
    volumeLayout->addWidget(RadioGroup1);
    volumeLayout->addLayout(conversionRow(Edit_Anf_Vo, Label1, Edit_Ende_Vo, tr("m³/h")));
    volumeLayout->addStretch(1);
    TabbedNotebook1->addTab(volumePage, tr("Volumenstrom"));

    auto *massPage = new QWidget;
    massPage->setObjectName(QStringLiteral("Massenstrom"));
    // The items must keep the order of the units array in calcMassFlow, which is indexed by the
    // selection.
    RadioGroup2 = new ItemGroup(tr("Umrechnung von ... in m³/h"), {tr("kg/s"), tr("kg/min"), tr("kg/h")},
                                massPage);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    Edit_anf_Ma = makeEdit(massPage, "Edit_anf_Ma", {}, 0);
    Label4 = makeLabel(massPage, "Label4", tr("kg/s"));
    Edit_Ende_Ma = makeShownEdit(massPage, "Edit_Ende_Ma", {}, ShownFocus::None);
    Label7 = makeLabel(massPage, "Label7", tr("Dichte in kg/m³:"));
    Edit_Dichte = makeEdit(massPage, "Edit_Dichte", {}, 0);
    auto *massLayout = new QVBoxLayout(massPage);
    massLayout->addWidget(RadioGroup2);
    massLayout->addLayout(conversionRow(Edit_anf_Ma, Label4, Edit_Ende_Ma, tr("m³/h")));
    massLayout->addLayout(densityRow(Label7, Edit_Dichte));
    massLayout->addStretch(1);
    TabbedNotebook1->addTab(massPage, tr("Massenstrom"));

    auto *viscosityPage = new QWidget;
    viscosityPage->setObjectName(QStringLiteral("Viskositaet"));
    // Index 1 has to stay the kinematic option: RadioGroup3Click, calcViscosity and
    // UebernahmeBtnClick test for it.
    RadioGroup3 = new ItemGroup(tr("Umrechnung von ... in dyn. 10^-6 kg/ms"),
                                {tr("dyn. mPa s"), tr("kin. 10^-6 m²/s")}, viscosityPage);
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    Edit_Anf_Vi = makeEdit(viscosityPage, "Edit_Anf_Vi", {}, 0);
    Label9 = makeLabel(viscosityPage, "Label9", tr("dyn. mPas"));
    Edit_Ende_Vi = makeShownEdit(viscosityPage, "Edit_Ende_Vi", {}, ShownFocus::None);
    Label8 = makeLabel(viscosityPage, "Label8", tr("Dichte in kg/m³:"));
    Edit_Dichte_Vi = makeEdit(viscosityPage, "Edit_Dichte_Vi", {}, 0);
    auto *viscosityLayout = new QVBoxLayout(viscosityPage);
    viscosityLayout->addWidget(RadioGroup3);
    viscosityLayout->addLayout(conversionRow(Edit_Anf_Vi, Label9, Edit_Ende_Vi, tr("10^-6 kg/ms")));
    viscosityLayout->addLayout(densityRow(Label8, Edit_Dichte_Vi));
    viscosityLayout->addStretch(1);
    // The initial selection is a dynamic viscosity, which needs no density. RadioGroup3Click does
    // not run for it, so the density row is hidden by hand.
    Label8->hide();
    Edit_Dichte_Vi->hide();
    TabbedNotebook1->addTab(viscosityPage, tr("Viskosität"));

    Bere2_Btn = makeCommandButton(this, "Bere2_Btn", tr("Berechnen"));
    Bere2_Btn->setDefault(true);
    UebernahmeBtn = makeCommandButton(this, "UebernahmeBtn", tr("Daten übernehmen"));
    CancelBtn = makeCancelButton(this);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Bere2_Btn);
    buttons->addWidget(UebernahmeBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TabbedNotebook1, 1);
    layout->addLayout(buttons);
    resize(480, 260);

    connect(RadioGroup1, &ItemGroup::clicked, this, &TEinh_Umr::RadioGroup1Click);
    connect(RadioGroup2, &ItemGroup::clicked, this, &TEinh_Umr::RadioGroup2Click);
    connect(RadioGroup3, &ItemGroup::clicked, this, &TEinh_Umr::RadioGroup3Click);
    // Any change of an input makes its page's result stale.
    connect(Edit_Anf_Vo, &QLineEdit::textChanged, Edit_Ende_Vo, &QLineEdit::clear);
    connect(Edit_anf_Ma, &QLineEdit::textChanged, Edit_Ende_Ma, &QLineEdit::clear);
    // The volume depends on the density as much as on the mass flow, so both fields clear the
    // result. textChanged also fires on setText, not just on typing.
    connect(Edit_Dichte, &QLineEdit::textChanged, Edit_Ende_Ma, &QLineEdit::clear);
    connect(Edit_Anf_Vi, &QLineEdit::textChanged, Edit_Ende_Vi, &QLineEdit::clear);
    connect(Edit_Dichte_Vi, &QLineEdit::textChanged, Edit_Ende_Vi, &QLineEdit::clear);
    connect(Bere2_Btn, &QPushButton::clicked, this, &TEinh_Umr::Bere_BtnClick);
    connect(UebernahmeBtn, &QPushButton::clicked, this, &TEinh_Umr::UebernahmeBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TEinh_Umr::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Runs on each show event: a reopened dialog starts with empty values and the current density, but
// keeps the page and units chosen last.
void TEinh_Umr::FormShow()
{
    for (QLineEdit *edit : {Edit_Anf_Vo, Edit_Ende_Vo, Edit_anf_Ma, Edit_Ende_Ma, Edit_Anf_Vi, Edit_Ende_Vi})
        edit->clear();
    // The density is dereferenced directly, so medium() has to deliver one. Without a main window
    // the density fields are emptied.
    const QString density = MainWindowInputs ? *MainWindowInputs->medium().density : QString();
    Edit_Dichte->setText(density);
    // Filled even while the field is hidden, so that the density is there as soon as the user
    // switches to kinematic.
    Edit_Dichte_Vi->setText(density);
    switch (TabbedNotebook1->currentIndex()) {
    case MassFlowPage:
        Edit_anf_Ma->setFocus();
        break;
    case ViscosityPage:
        Edit_Anf_Vi->setFocus();
        break;
    default:
        Edit_Anf_Vo->setFocus();
        break;
    }
}

void TEinh_Umr::RadioGroup1Click()
{
    Label1->setText(RadioGroup1->itemText(RadioGroup1->itemIndex()));
    // The old result was calculated from the previous unit and no longer fits the new label.
    Edit_Ende_Vo->clear();
}

void TEinh_Umr::RadioGroup2Click()
{
    Label4->setText(RadioGroup2->itemText(RadioGroup2->itemIndex()));
    Edit_Ende_Ma->clear();
}

void TEinh_Umr::RadioGroup3Click()
{
    Label9->setText(RadioGroup3->itemText(RadioGroup3->itemIndex()));
    const bool kinematic = RadioGroup3->itemIndex() == 1;
    Label8->setVisible(kinematic);
    Edit_Dichte_Vi->setVisible(kinematic);
    Edit_Ende_Vi->clear();
}

void TEinh_Umr::Bere_BtnClick()
{
    // InputsValid is no member of this dialog but state shared with the other calculators, so it
    // is reset before each calculation.
    InputsValid = true;
    switch (TabbedNotebook1->currentIndex()) {
    case VolumeFlowPage:
        calcVolumeFlow();
        break;
    case MassFlowPage:
        calcMassFlow();
        break;
    case ViscosityPage:
        calcViscosity();
        break;
    }
}

void TEinh_Umr::calcVolumeFlow()
{
    double x = 0;
    if (!ReadCalculatorInput(Edit_Anf_Vo, Label1, x))
        return;
    const auto unit = RadioGroup1->itemIndex() == 1 ? VolumeFlowUnit::LitresPerSecond
                                                    : VolumeFlowUnit::LitresPerMinute;
    // For example, 100 l/min give 6 m³/h and 10 l/s give 36 m³/h.
    const double flow = VolumeFlowToCubicMetresPerHour(x, unit);
    Edit_Ende_Vo->clear();
    if (ResultIsShowable(this, flow))
        Edit_Ende_Vo->setText(FormatDecimal(flow, 4));
}

void TEinh_Umr::calcMassFlow()
{
    double density = 0, x = 0;
    // The density is read first, and a failure there skips the reading of the mass flow, so the
    // user deals with one field at a time.
    if (!ReadCalculatorInput(Edit_Dichte, Label7, density) || !ReadCalculatorInput(Edit_anf_Ma, Label4, x))
        return;
    if (density == 0) {
        // A mass flow has no volume without a density.
        UiServices::error(this, tr("Die Dichte darf nicht 0 sein!"));
        Edit_Dichte->setFocus();
        return;
    }
    static constexpr MassFlowUnit units[] = {MassFlowUnit::KgPerSecond, MassFlowUnit::KgPerMinute,
                                             MassFlowUnit::KgPerHour};
    // The bounds keep the array access valid even for the -1 of a group without a selection.
    const int index = qBound(0, RadioGroup2->itemIndex(), 2);
    // For example, 2 kg/s at 800 kg/m³ are 7200 kg/h and so 9 m³/h.
    const double flow = MassFlowToCubicMetresPerHour(x, density, units[index]);
    Edit_Ende_Ma->clear();
    if (ResultIsShowable(this, flow))
        Edit_Ende_Ma->setText(FormatDecimal(flow, 4));
}

void TEinh_Umr::calcViscosity()
{
    const bool kinematic = RadioGroup3->itemIndex() == 1;
    double density = 0, x = 0;
    // The density counts only for a kinematic value. For a dynamic one its field is hidden, so it
    // is not read, and a bad text in it cannot stop the calculation.
    if (kinematic && !ReadCalculatorInput(Edit_Dichte_Vi, Label8, density))
        return;
    if (!ReadCalculatorInput(Edit_Anf_Vi, Label9, x))
        return;
    const auto unit = kinematic ? ViscosityUnit::KinematicMicroSquareMetresPerSecond
                                : ViscosityUnit::DynamicMilliPascalSeconds;
    // For example, 2 mPa s give 2000 in 10^-6 kg/ms, while a kinematic 2 at 800 kg/m³ gives 2 *
    // 800 = 1600. In the dynamic case density is still 0 here.
    const double viscosity = ViscosityToDynamic(x, density, unit);
    Edit_Ende_Vi->clear();
    if (ResultIsShowable(this, viscosity))
        Edit_Ende_Vi->setText(FormatDecimal(viscosity, 4));
}

void TEinh_Umr::UebernahmeBtnClick()
{
    if (MainWindowInputs) {
        // Only the fields that belong to the open page are assigned; results left on the other
        // pages are not passed on.
        MediumInputs medium;
        switch (TabbedNotebook1->currentIndex()) {
        case VolumeFlowPage:
            medium.flow = Edit_Ende_Vo->text();
            break;
        case MassFlowPage:
            medium.flow = Edit_Ende_Ma->text();
            // The flow in m³/h holds only for the density it was calculated with, so the two are
            // handed over together.
            medium.density = Edit_Dichte->text();
            break;
        case ViscosityPage:
            medium.viscosity = Edit_Ende_Vi->text();
            // A dynamic input involved no density, so the hidden field is not handed over.
            if (RadioGroup3->itemIndex() == 1)
                medium.density = Edit_Dichte_Vi->text();
            break;
        }
        MainWindowInputs->setMedium(medium);
    }
    accept();
}
