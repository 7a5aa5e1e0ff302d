/*
 * Lets the user enter a Kv, Cv or zeta value with its reference diameter and shows all three
 * coefficients. CalcValues reads and checks the fields, leaves the formulas to
 * ConvertFlowCoefficient and keeps zeta and diameter as short texts for the element panel.
 * LastZetaText also serves as a flag: it is filled only by a successful calculation and emptied
 * when the user edits an input or changes the kind of value. UebernahmeBtnClick relies on this to
 * decide whether it must calculate before it hands the texts over.
 */
#include "calculators/Kvzeta_dlg.h"

#include "calculators/CalculatorInput.h"
#include "calculators/KvZeta.h"
#include "catalog/ElementCatalog.h"
#include "model/InputChecks.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The value fields of the element panel hold six characters.
constexpr int kValueFieldLength = 6;

} // namespace

// Fits zeta into the panel's value field by giving up decimals, not by cutting digits off the
// text.
QString ZetaFieldText(double zeta)
{
    // Values below 1 get a third decimal, since two would leave them few significant digits.
    int decimals = zeta < 1 ? 3 : 2;
    QString text = FormatDecimal(zeta, decimals);
    // For example, 1234.5 with two decimals takes seven characters, so one decimal is dropped and
    // six remain. The loop stops at zero decimals, so a number with more than six integer digits
    // stays longer than the field.
    while (text.size() > kValueFieldLength && decimals > 0)
        text = FormatDecimal(zeta, --decimals);
    return text;
}

TKvZeta_Dlg::TKvZeta_Dlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("KvZeta_Dlg"));
    setWindowTitle(tr("Umrechnung Kv-Wert / Zeta-Wert"));

    RadioGroup1 = new QGroupBox(tr("Gegeben ist:"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    Radio_Kv = new QRadioButton(tr("&Kv-Wert"), RadioGroup1);
    Radio_Kv->setObjectName(QStringLiteral("Radio_Kv"));
    Radio_Cv = new QRadioButton(tr("&Cv-Wert"), RadioGroup1);
    Radio_Cv->setObjectName(QStringLiteral("Radio_Cv"));
    Radio_Zeta = new QRadioButton(tr("&Zeta-Wert"), RadioGroup1);
    Radio_Zeta->setObjectName(QStringLiteral("Radio_Zeta"));
    // Checked before the toggled signals are connected, so RadioGroup1Click does not run here; the
    // label of Edit_Wert is therefore created with the Kv text.
    Radio_Kv->setChecked(true);
    auto *options = new QHBoxLayout(RadioGroup1);
    options->addWidget(Radio_Kv);
    options->addWidget(Radio_Cv);
    options->addWidget(Radio_Zeta);

    Edit_Wert = makeCalculatorField(this, Label_Wert, "Label_Wert", tr("Kv-Wert in m³/h:"), "Edit_Wert");
    Edit_Durchmesser = makeCalculatorField(this, Label_Durchmesser, "Label_Durchmesser",
                                           tr("Bezugsdurchmesser D in mm:"), "Edit_Durchmesser");
    Edit_Zeta = makeShownEdit(this, "Edit_Zeta", {}, ShownFocus::None);
    Edit_Kv = makeShownEdit(this, "Edit_Kv", {}, ShownFocus::None);
    Edit_Cv = makeShownEdit(this, "Edit_Cv", {}, ShownFocus::None);

    OKBtn = makeOkButton(this, tr("Berechnen"));
    UebernahmeBtn = makeCommandButton(this, "UebernahmeBtn", tr("Ü&bernehmen"));
    UebernahmeBtn->setToolTip(tr("Zeta-Wert und Durchmesser in das Element \"Zeta-Wert\" übernehmen"));
    CancelBtn = makeCancelButton(this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(RadioGroup1, 0, 0, 1, 2);
    layout->addWidget(Label_Wert, 1, 0);
    layout->addWidget(Edit_Wert, 1, 1);
    layout->addWidget(Label_Durchmesser, 2, 0);
    layout->addWidget(Edit_Durchmesser, 2, 1);
    layout->addWidget(Edit_Zeta, 3, 0, 1, 2);
    layout->addWidget(Edit_Kv, 4, 0, 1, 2);
    layout->addWidget(Edit_Cv, 5, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(UebernahmeBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons, 6, 0, 1, 2);
    layout->setRowStretch(7, 1);
    resize(420, 250);

    for (QRadioButton *radio : {Radio_Kv, Radio_Cv, Radio_Zeta})
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            // One click toggles two buttons; the test lets only the newly selected one through.
            if (on)
                RadioGroup1Click();
        });
    // A changed input makes the shown result stale.
    for (QLineEdit *edit : {Edit_Wert, Edit_Durchmesser})
        connect(edit, &QLineEdit::textEdited, this, [this] {
            for (QLineEdit *result : {Edit_Zeta, Edit_Kv, Edit_Cv})
                result->clear();
            // Must be emptied together with the visible results, otherwise UebernahmeBtnClick
            // would hand over the zeta of the old inputs. textEdited reacts to the user's typing
            // only, not to setText.
            LastZetaText.clear();
        });
    connect(OKBtn, &QPushButton::clicked, this, &TKvZeta_Dlg::OKBtnClick);
    connect(UebernahmeBtn, &QPushButton::clicked, this, &TKvZeta_Dlg::UebernahmeBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TKvZeta_Dlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

// The value and a diameter already entered survive closing and reopening; the diameter is looked
// up only while its field is empty.
void TKvZeta_Dlg::FormShow()
{
    // The diameter of the element shown, when it has one in its first field.
    if (Edit_Durchmesser->text().isEmpty() && MainWindowInputs) {
        const ElementInputs element = MainWindowInputs->elementInputs();
        // FindElement may yield no element, so the pointer is tested before its first caption is
        // read.
        const ElementSpec *shown = FindElement(element.group, element.type);
        // The caption decides whether the first field holds a diameter. Ignoring case accepts the
        // word alone as well as compounds such as "Rohrdurchmesser".
        if (shown
            && QString::fromUtf8(shown->fields[0].caption)
                   .contains(QStringLiteral("durchmesser"), Qt::CaseInsensitive))
            Edit_Durchmesser->setText(element.values[0]);
    }
    Edit_Wert->setFocus();
    Edit_Wert->selectAll();
}

void TKvZeta_Dlg::RadioGroup1Click()
{
    Label_Wert->setText(Radio_Kv->isChecked()   ? tr("Kv-Wert in m³/h:")
                        : Radio_Cv->isChecked() ? tr("Cv-Wert in US gal/min:")
                                                : tr("Zeta-Wert:"));
    for (QLineEdit *result : {Edit_Zeta, Edit_Kv, Edit_Cv})
        result->clear();
    // The number in the input field now means another quantity, so the earlier zeta no longer
    // belongs to it.
    LastZetaText.clear();
}

// True means that all three result lines and both texts for the element panel are up to date.
bool TKvZeta_Dlg::CalcValues()
{
    InputsValid = true;
    double value = 0, diameter = 0;
    if (!ReadCalculatorInput(Edit_Wert, Label_Wert, value)
        || !ReadCalculatorInput(Edit_Durchmesser, Label_Durchmesser, diameter))
        return false;
    // Zero and negative values have no meaning here; told the way the calculate command tells it.
    const std::pair<double, QLineEdit *> positives[] = {{value, Edit_Wert}, {diameter, Edit_Durchmesser}};
    // The value is checked before the diameter, and the first finding ends the calculation with
    // the focus in the field concerned.
    for (const auto &[number, edit] : positives) {
        // The label text names the field in the message, and for Edit_Wert it follows the selected
        // kind of value.
        QLabel *label = edit == Edit_Wert ? Label_Wert : Label_Durchmesser;
        if (const auto finding = CheckRange(number, std::nullopt, label->text(), edit->objectName())) {
            UiServices::error(this, finding->message);
            edit->setFocus();
            return false;
        }
    }
    const FlowCoefficient given = Radio_Kv->isChecked()   ? FlowCoefficient::Kv
                                  : Radio_Cv->isChecked() ? FlowCoefficient::Cv
                                                          : FlowCoefficient::Zeta;
    const std::optional<KvZetaResult> r = ConvertFlowCoefficient(given, value, diameter);
    // The order matters: r is tested first, so it is dereferenced only when it holds a result.
    if (!r || !ResultIsShowable(this, r->zeta) || !ResultIsShowable(this, r->kv)) {
        // Without a result there is no number to test, so NaN stands in for it. The return value
        // is ignored; the call is made for its effect alone.
        if (!r)
            ResultIsShowable(this, std::nan(""));
        for (QLineEdit *result : {Edit_Zeta, Edit_Kv, Edit_Cv})
            result->clear();
        // Keeps the rule that a filled LastZetaText stands for a successful calculation.
        LastZetaText.clear();
        return false;
    }
    Edit_Zeta->setText(tr("Zeta-Wert: ") + FormatDecimal(r->zeta, 2));
    Edit_Kv->setText(tr("Kv-Wert in m³/h: ") + FormatDecimal(r->kv, 2));
    Edit_Cv->setText(tr("Cv-Wert in US gal/min: ") + FormatDecimal(r->cv, 2));
    // The panel text is formatted separately from the line shown: a zeta of 0.123 appears there as
    // 0.12 but is handed over with three decimals.
    LastZetaText = ZetaFieldText(r->zeta);
    // Stored along with zeta, because the coefficient holds only for this diameter.
    LastDiameterText = Edit_Durchmesser->text().left(kValueFieldLength).trimmed();
    return true;
}

void TKvZeta_Dlg::OKBtnClick()
{
    if (CalcValues())
        Edit_Wert->setFocus();
}

void TKvZeta_Dlg::UebernahmeBtnClick()
{
    // A value typed but not yet calculated is calculated first; a wrong one keeps the dialog open.
    if (LastZetaText.isEmpty() && !CalcValues())
        return;
    if (MainWindowInputs) {
        // The element of known loss coefficient: D in field 1, zeta in field 2; the count stays.
        ElementInputs inputs;
        inputs.group = 10;
        inputs.type = 2;
        // Read back from the window because setElementInputs receives a whole set of inputs, which
        // would otherwise carry a default count.
        inputs.count = MainWindowInputs->elementInputs().count;
        inputs.values = {LastDiameterText, LastZetaText, QString(), QString()};
        MainWindowInputs->setElementInputs(inputs);
    }
    // Emitted even without a main window, and before accept(), so directly connected receivers run
    // before the dialog closes.
    emit zetaTaken(LastZetaText, LastDiameterText);
    accept();
}
