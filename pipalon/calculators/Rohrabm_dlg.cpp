/*
 * Narrows the tables of PipeStandards() down to one pipe through three dependent lists: the
 * standard fills the series, the series fills the nominal sizes, and the size fills the three
 * dimension fields. Each change handler refills the list below it with signals blocked and then
 * calls the next handler itself, so one change runs down the chain exactly once. The chosen pipe
 * is not stored; currentPipe() looks it up again from the lists. Taking it over writes one
 * diameter into the main window's inputs, emits it and closes the dialog.
 */
#include "calculators/Rohrabm_dlg.h"

#include "calculators/PipeDimensions.h"
#include "widgets/FormKit.h"
#include "widgets/MainInputs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

TRohrabmessungen_Dlg::TRohrabmessungen_Dlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Rohrabmessungen_Dlg"));
    setWindowTitle(tr("Rohrabmessungen"));

    auto makeCombo = [this](const char *name) {
        auto *combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(name));
        combo->setMaxVisibleItems(20);
        return combo;
    };
    Label_Norm = makeLabel(this, "Label_Norm", tr("&Norm:"));
    ComboBox_Norm = makeCombo("ComboBox_Norm");
    Label_Reihe = makeLabel(this, "Label_Reihe", tr("&Reihe / Wanddicke:"));
    ComboBox_Reihe = makeCombo("ComboBox_Reihe");
    Label_Nennweite = makeLabel(this, "Label_Nennweite", tr("N&ennweite:"));
    ComboBox_Nennweite = makeCombo("ComboBox_Nennweite");
    // The mnemonics in the label texts need these buddies: the shortcut of a label moves the focus
    // to its list.
    Label_Norm->setBuddy(ComboBox_Norm);
    Label_Reihe->setBuddy(ComboBox_Reihe);
    Label_Nennweite->setBuddy(ComboBox_Nennweite);

    Label_Aussendurchmesser = makeLabel(this, "Label_Aussendurchmesser", tr("Außendurchmesser in mm:"));
    Edit_Aussendurchmesser = makeShownEdit(this, "Edit_Aussendurchmesser", {}, ShownFocus::Click);
    Label_Wanddicke = makeLabel(this, "Label_Wanddicke", tr("Wanddicke in mm:"));
    Edit_Wanddicke = makeShownEdit(this, "Edit_Wanddicke", {}, ShownFocus::Click);
    Label_Innendurchmesser = makeLabel(this, "Label_Innendurchmesser", tr("Innendurchmesser in mm:"));
    Edit_Innendurchmesser = makeShownEdit(this, "Edit_Innendurchmesser", {}, ShownFocus::Click);
    Label_Quelle = makeLabel(this, "Label_Quelle", QString());
    Label_Quelle->setWordWrap(true);

    UebernahmeBtn = makeOkButton(this, tr("Ü&bernehmen"));
    UebernahmeBtn->setObjectName(QStringLiteral("UebernahmeBtn"));
    CancelBtn = makeCancelButton(this);

    auto *layout = new QGridLayout(this);
    const std::pair<QLabel *, QWidget *> rows[] = {
        {Label_Norm, ComboBox_Norm},           {Label_Reihe, ComboBox_Reihe},
        {Label_Nennweite, ComboBox_Nennweite}, {Label_Aussendurchmesser, Edit_Aussendurchmesser},
        {Label_Wanddicke, Edit_Wanddicke},     {Label_Innendurchmesser, Edit_Innendurchmesser},
    };
    int row = 0;
    for (const auto &[label, field] : rows) {
        layout->addWidget(label, row, 0);
        layout->addWidget(field, row, 1);
        ++row;
        // After the third list row is 3, so grid row 3 stays empty as an 8 pixel gap. The
        // dimensions follow in rows 4 to 6, the source line in 7 and the buttons in 8.
        if (row == 3)
            layout->setRowMinimumHeight(row++, 8);
    }
    layout->addWidget(Label_Quelle, row++, 0, 1, 2);
    layout->addLayout(makeButtonRow(UebernahmeBtn, CancelBtn), row, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    resize(400, 250);

    // The entries keep the order of PipeStandards(), because the handlers and currentPipe() use
    // the list index directly as the index into it. Sorting the list or adding a placeholder entry
    // would pair names with the wrong tables.
    for (const PipeStandard &standard : PipeStandards())
        ComboBox_Norm->addItem(QString::fromUtf8(standard.name));

    connect(ComboBox_Norm, &QComboBox::currentIndexChanged, this, &TRohrabmessungen_Dlg::ComboBox_NormChange);
    connect(ComboBox_Reihe, &QComboBox::currentIndexChanged, this,
            &TRohrabmessungen_Dlg::ComboBox_ReiheChange);
    connect(ComboBox_Nennweite, &QComboBox::currentIndexChanged, this,
            &TRohrabmessungen_Dlg::ComboBox_NennweiteChange);
    connect(UebernahmeBtn, &QPushButton::clicked, this, &TRohrabmessungen_Dlg::UebernahmeBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The first standard became current while the list was filled, before the connections existed,
    // so no handler has run yet. This call fills the other lists and the dimensions.
    ComboBox_NormChange();
}

void TRohrabmessungen_Dlg::setTaken(Taken taken)
{
    m_taken = taken;
    UebernahmeBtn->setToolTip(taken == Taken::Inner ? tr("Innendurchmesser übernehmen")
                                                    : tr("Außendurchmesser übernehmen"));
}

void TRohrabmessungen_Dlg::setTargetField(int field)
{
    m_targetField = field;
    // Any number outside 1 to 4 hides the button just as 0 does.
    UebernahmeBtn->setVisible(field >= 1 && field <= 4);
}

const PipeSize *TRohrabmessungen_Dlg::currentPipe() const
{
    const int index = ComboBox_Norm->currentIndex();
    // The index is -1 while no standard is selected.
    if (index < 0 || index >= int(PipeStandards().size()))
        return nullptr;
    return FindPipe(PipeStandards()[index], ComboBox_Reihe->currentText(), ComboBox_Nennweite->currentText());
}

// The order is fixed: each setCurrentIndex() runs the handlers at once and refills the lists
// below, so a series or size can only be searched after the choice above it is made. A failure
// keeps the choices already made; with an unknown series, for instance, the dialog stays on the
// new standard.
bool TRohrabmessungen_Dlg::choose(const QString &standard, const QString &series, const QString &nominal)
{
    const int s = ComboBox_Norm->findText(standard);
    if (s < 0)
        return false;
    ComboBox_Norm->setCurrentIndex(s);
    const int r = ComboBox_Reihe->findText(series);
    if (r < 0)
        return false;
    ComboBox_Reihe->setCurrentIndex(r);
    const int n = ComboBox_Nennweite->findText(nominal);
    if (n < 0)
        return false;
    ComboBox_Nennweite->setCurrentIndex(n);
    return true;
}

void TRohrabmessungen_Dlg::ComboBox_NormChange()
{
    const int index = ComboBox_Norm->currentIndex();
    if (index < 0)
        return;
    const PipeStandard &standard = PipeStandards()[index];
    Label_Quelle->setText(tr("Quelle: %1").arg(QString::fromUtf8(standard.source)));
    {
        // Unblocked, clear() would already run ComboBox_ReiheChange() with an empty series, and
        // the nominal size it tries to keep would be lost.
        const QSignalBlocker blocker(ComboBox_Reihe);
        ComboBox_Reihe->clear();
        ComboBox_Reihe->addItems(PipeSeries(standard));
        ComboBox_Reihe->setCurrentIndex(0);
    }
    // Called directly because the signals were blocked, and because the sizes must be reloaded
    // even if the index is 0 as before.
    ComboBox_ReiheChange();
}

void TRohrabmessungen_Dlg::ComboBox_ReiheChange()
{
    const int index = ComboBox_Norm->currentIndex();
    if (index < 0)
        return;
    // The size chosen before stays chosen where the new series has it.
    const QString kept = ComboBox_Nennweite->currentText();
    {
        const QSignalBlocker blocker(ComboBox_Nennweite);
        ComboBox_Nennweite->clear();
        ComboBox_Nennweite->addItems(PipeNominalSizes(PipeStandards()[index], ComboBox_Reihe->currentText()));
        // findText() gives -1 for a size the new series lacks, which qMax turns into 0, the first
        // entry; a size found at 7 stays 7.
        ComboBox_Nennweite->setCurrentIndex(qMax(0, ComboBox_Nennweite->findText(kept)));
    }
    ComboBox_NennweiteChange();
}

// Without a pipe the three fields are emptied and the button is disabled, so dimensions of an
// earlier choice never remain on show.
void TRohrabmessungen_Dlg::ComboBox_NennweiteChange()
{
    const PipeSize *pipe = currentPipe();
    Edit_Aussendurchmesser->setText(pipe ? PipeDimensionText(pipe->outside) : QString());
    Edit_Wanddicke->setText(pipe ? PipeDimensionText(pipe->wall) : QString());
    Edit_Innendurchmesser->setText(pipe ? PipeDimensionText(pipe->inner()) : QString());
    UebernahmeBtn->setEnabled(pipe != nullptr);
}

void TRohrabmessungen_Dlg::UebernahmeBtnClick()
{
    const PipeSize *pipe = currentPipe();
    if (!pipe)
        return;
    const QString text = PipeDimensionText(m_taken == Taken::Inner ? pipe->inner() : pipe->outside);
    if (MainWindowInputs && m_targetField >= 1 && m_targetField <= 4) {
        // The inputs are read as a whole and written back with one value replaced, which keeps the
        // others. Fields count from 1 and the array from 0, so field 1 is values[0].
        ElementInputs inputs = MainWindowInputs->elementInputs();
        inputs.values[m_targetField - 1] = text;
        MainWindowInputs->setElementInputs(inputs);
    }
    // Emitted even when no field was written, and before accept(), so directly connected receivers
    // run while the dialog is still open.
    emit diameterTaken(text);
    accept();
}
