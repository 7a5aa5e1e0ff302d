/*
 * Shows the density and viscosity of air for a chosen temperature and passes them to the main
 * window. Choosing a row reads the table texts and, at another pressure than "1000", has the
 * density computed; the pressure dialog writes its result into Edit_Druck and then calls
 * RecalcDensity. The shown fields are the working state: OK reads density, viscosity and pressure
 * back from them. The free functions work only on their arguments and the main window's inputs, so
 * they do not depend on this dialog class.
 */
#include "media/Luft_dlg.h"

#include "media/GasProperties.h"
#include "media/Luf2_dlg.h"
#include "widgets/MainInputs.h"
#include "widgets/UiServices.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

TLuftDialog *LuftDialog = nullptr;

QLineEdit *makeGasValue(QWidget *parent, const char *name, const QString &text)
{
    QLineEdit *edit = makeShownEdit(parent, name, text);
    edit->setFixedWidth(90);
    return edit;
}

QPushButton *makePressureButton(QWidget *parent)
{
    return makeCommandButton(parent, "Btn_Druck_aendern", QDialog::tr("Druck ändern"));
}

// Only arranges widgets that already exist. The returned layout has no parent yet; the caller must
// add it to another layout, which then owns it.
QVBoxLayout *makeGasValueColumn(QLabel *densityCaption, QLineEdit *density, QLabel *viscosityCaption,
                                QLineEdit *viscosity, QLabel *pressureCaption, QLineEdit *pressure,
                                QPushButton *pressureButton)
{
    auto *values = new QVBoxLayout;
    values->setSpacing(3);
    values->addWidget(densityCaption);
    values->addWidget(density);
    values->addSpacing(6);
    values->addWidget(viscosityCaption);
    values->addWidget(viscosity);
    values->addSpacing(6);
    values->addWidget(pressureCaption);
    values->addWidget(pressure);
    // Left alignment keeps the button at its own width instead of stretching it across the column.
    values->addWidget(pressureButton, 0, Qt::AlignLeft);
    // The stretch takes up the spare height, so the values stay together at the top beside a
    // taller neighbour.
    values->addStretch();
    return values;
}

void layOutGasDialog(QDialog *dialog, QLayout *content, QPushButton *ok, QPushButton *cancel)
{
    // Passing the dialog as parent installs this as its layout, so the dialog must not have one
    // yet.
    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(content);
    layout->addSpacing(6);
    layout->addLayout(makeButtonRow(ok, cancel));
    // Ties the dialog's size to the size its layout asks for; the user cannot resize it, and it
    // follows when the content changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QPlainTextEdit *makeGasNote(QWidget *parent, const QStringList &lines, bool scrollBar)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    memo->setReadOnly(true);
    // The height below counts one row for each line, which holds only as long as nothing wraps.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = memo->palette();
    // Takes the parent's window colour as background, so the note does not look like an input
    // field.
    palette.setColor(QPalette::Base, parent->palette().color(QPalette::Window));
    palette.setColor(QPalette::Text, Qt::blue);
    memo->setPalette(palette);
    // Measured with the note's own font; the longest line decides the width. Setting another font
    // afterwards would make the fixed size wrong.
    const QFontMetrics fm(memo->font());
    int width = 0;
    for (const QString &line : lines)
        width = qMax(width, fm.horizontalAdvance(line));
    memo->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int scrollWidth = scrollBar ? memo->verticalScrollBar()->sizeHint().width() : 0;
    // All lines visible: the document margin takes a few pixels above and below.
    const int margin = 2 * int(memo->document()->documentMargin()) + 2 * memo->frameWidth();
    // With a document margin of 4 and a frame of 1, margin is 2·4 + 2·1 = 10; 16 lines with a
    // spacing of 15 pixels then give a height of 240 + 10 + 4 = 254. The scroll bar's width is
    // added separately, so it does not cover the text.
    memo->setFixedSize(width + scrollWidth + margin + 8, int(lines.size()) * fm.lineSpacing() + margin + 4);
    return memo;
}

void takeOverGas(const QString &name, const QString &density, const QString &viscosity,
                 const QString &temperature, const QString &pressure)
{
    // Without the main window's inputs nothing is taken over, and the caller gets no sign of it.
    if (MainWindowInputs) {
        // Selecting the gas option shows the gas-state window through its click handler.
        MediumInputs medium;
        medium.name = name;
        medium.liquid = false;
        medium.density = density;
        medium.viscosity = viscosity;
        // The order counts: pressure first, then the one temperature twice. All three are texts,
        // so the compiler would not notice a swap.
        medium.gas = GasInputs{pressure, temperature, temperature};
        MainWindowInputs->setMedium(medium);
    }
}

TLuftDialog::TLuftDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("LuftDialog"));
    setWindowTitle(tr("Stoffdaten von trockener Luft"));

    Label1 = makeLabel(this, "Label1", tr("Temperatur in °C:"));
    ListBox_Temperatur = new QListWidget(this);
    ListBox_Temperatur->setObjectName(QStringLiteral("ListBox_Temperatur"));
    ListBox_Temperatur->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const AirRow &row : AirRows())
        ListBox_Temperatur->addItem(QString::fromUtf8(row.temperature));
    ListBox_Temperatur->setFixedWidth(90);
    // sizeHintForRow needs a filled list, as it gives -1 for a missing row; hence the items are
    // added first. The height leaves room for 16 rows.
    ListBox_Temperatur->setMinimumHeight(16 * ListBox_Temperatur->sizeHintForRow(0));
    Label1->setBuddy(ListBox_Temperatur);

    // The fields start with the texts of the first row, which is also the row selected below. The
    // table must therefore have at least one row.
    const AirRow &first = AirRows().front();
    Label2 = makeLabel(this, "Label2", tr("Dichte in kg/m³:"));
    Edit_Dichte = makeGasValue(this, "Edit_Dichte", QString::fromUtf8(first.density));
    Label3 = makeLabel(this, "Label3", tr("Viskosität in 10^-6 Pa s:"));
    Edit_Visko = makeGasValue(this, "Edit_Visko", QString::fromUtf8(first.viscosity));
    Label4 = makeLabel(this, "Label4", tr("Druck (absolut) in mbar:"));
    // This exact text marks the table's own pressure: ListBox_TemperaturClick compares characters,
    // not numbers, so "1000,0" would lead to a computed density.
    Edit_Druck = makeGasValue(this, "Edit_Druck", QStringLiteral("1000"));
    Btn_Druck_aendern = makePressureButton(this);

    Memo1 = makeGasNote(this,
                        {tr("Die Daten beziehen sich auf"), tr("trockene Luft. Die Unterschiede zu"),
                         tr("feuchter Luft können i.A."), tr("vernachläßigt werden."),
                         tr("Bei einem Druck von 1,0 bar sind"), tr("Meßwerte angegeben. Wird ein"),
                         tr("anderer Druck gewählt, so wird die"), tr("Dichte berechnet. Der Wert kann in"),
                         tr("der Nähe des Siedepunktes etwas"), tr("von der Realität abweichen."),
                         tr("Die Viskosität ist im Bereich von 0,1"), tr("bis 10 bar kaum vom Druck"),
                         tr("abhängig und wird deshalb nicht"),
                         tr("umgerechnet. Bei höheren Drücken ist die"),
                         tr("angegebene Viskosität nur als ca-Wert zu"), tr("betrachten.")},
                        true);

    OKBtn = makeOkButton(this, tr("Daten übernehmen"));
    CancelBtn = makeCancelButton(this);

    auto *values = makeGasValueColumn(Label2, Edit_Dichte, Label3, Edit_Visko, Label4, Edit_Druck,
                                      Btn_Druck_aendern);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(ListBox_Temperatur, 1, 0);
    grid->addLayout(values, 1, 1);
    grid->addWidget(Memo1, 1, 2, Qt::AlignTop);

    layOutGasDialog(this, grid, OKBtn, CancelBtn);

    // Selected before the signals are connected, so the slot does not run here; the fields already
    // hold the texts of this row.
    ListBox_Temperatur->setCurrentRow(0);
    // A click on the selected row counts too: it brings back the table text after a pressure change.
    connect(ListBox_Temperatur, &QListWidget::currentRowChanged, this, &TLuftDialog::ListBox_TemperaturClick);
    // Clicking a different row reaches the slot through both signals; the second run just writes
    // the same texts again.
    connect(ListBox_Temperatur, &QListWidget::itemClicked, this, &TLuftDialog::ListBox_TemperaturClick);
    connect(Btn_Druck_aendern, &QPushButton::clicked, this, &TLuftDialog::Btn_Druck_aendernClick);
    connect(OKBtn, &QPushButton::clicked, this, &TLuftDialog::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

QString TLuftDialog::DensityAtPressure(const QString &densityText, const QString &pressureText) const
{
    // The leading :: calls the free function of the same name. Without it the method would call
    // itself without end.
    return ::DensityAtPressure(densityText, pressureText);
}

void TLuftDialog::ListBox_TemperaturClick()
{
    const int row = ListBox_Temperatur->currentRow();
    // Row -1 means that nothing is selected; the fields then keep their texts.
    if (row < 0 || row >= AirRowCount)
        return;
    const AirRow &air = AirRows()[row];
    const QString density = QString::fromUtf8(air.density);
    // The table holds measured values at exactly 1000 mbar; any other pressure text computes.
    if (Edit_Druck->text() == QLatin1String("1000"))
        Edit_Dichte->setText(density);
    else
        Edit_Dichte->setText(DensityAtPressure(density, Edit_Druck->text()));
    Edit_Visko->setText(QString::fromUtf8(air.viscosity));
}

// Reads the pressure from Edit_Druck, so the new text must be there before the call, as
// handPressureTo sees to. It starts from the table's density and not from the shown one, so
// repeated changes do not add up: 2000 and then 500 mbar gives the same as 500 at once. The
// viscosity stays as it is.
void TLuftDialog::RecalcDensity()
{
    const int row = ListBox_Temperatur->currentRow();
    if (row < 0 || row >= AirRowCount)
        return;
    Edit_Dichte->setText(DensityAtPressure(QString::fromUtf8(AirRows()[row].density), Edit_Druck->text()));
}

// The result of the modal run is not needed, because the pressure dialog writes an accepted
// pressure back itself. Without a pressure dialog the button does nothing.
void TLuftDialog::Btn_Druck_aendernClick()
{
    if (LuftDialog2)
        UiServices::instance().execModal(*LuftDialog2);
}

void TLuftDialog::OKBtnClick()
{
    // With no row selected currentRow() is -1, which would index before the table; the first row's
    // temperature is used instead. Density and viscosity come from the fields, so a density
    // computed for another pressure is what gets taken over.
    const int row = qMax(0, ListBox_Temperatur->currentRow());
    takeOverGas(QStringLiteral("Luft"), Edit_Dichte->text(), Edit_Visko->text(),
                QString::fromUtf8(AirRows()[row].temperature), Edit_Druck->text());
    accept();
}

// Only the position is renewed; row, pressure and density stay as the last showing left them.
void TLuftDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
}
