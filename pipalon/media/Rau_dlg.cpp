#include "media/Rau_dlg.h"

#include "engine/CalcState.h"
#include "engine/NumberText.h"
#include "media/Rau_db.h"
#include "widgets/FormKit.h"
#include "widgets/MainInputs.h"
#include "widgets/UiServices.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TRauDialog *RauDialog = nullptr;

TRauDialog::TRauDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("RauDialog"));
    setWindowTitle(tr("Rauhigkeitswerte"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setPlainText(tr("Es ist turbulente Strömung vorhanden,\n"
                           "deshalb muß der Rauhigkeitswert des\n"
                           "Rohres angegeben werden:"));
    // A note, not an input: flat, borderless and on the dialog's face colour (the silver of the
    // classic desktop), so it reads as part of the dialog and not as a field.
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, palette().color(QPalette::Window));
    memoPalette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    Memo1->setPalette(memoPalette);
    const QFontMetrics fm(Memo1->font());
    int memoWidth = 0;
    for (const QString &line : Memo1->toPlainText().split(QLatin1Char('\n')))
        memoWidth = qMax(memoWidth, fm.horizontalAdvance(line));
    Memo1->setFixedSize(memoWidth + 16, 3 * fm.lineSpacing() + 12);

    Label1 = makeLabel(this, "Label1", tr("Rauhigkeitswert in mm:"));
    Edit1 = makeEdit(this, "Edit1", QStringLiteral("0,1"), 0);
    Label1->setBuddy(Edit1);

    Dabank = makeCommandButton(this, "Dabank", tr("Datenbank"));
    OKBtn = makeOkButton(this, tr("OK"));
    CancelBtn = makeCancelButton(this);

    auto *fieldRow = new QHBoxLayout;
    fieldRow->addWidget(Label1);
    fieldRow->addWidget(Edit1);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(Dabank);
    buttonRow->addStretch();
    buttonRow->addWidget(OKBtn);
    buttonRow->addWidget(CancelBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addSpacing(6);
    layout->addLayout(fieldRow);
    layout->addSpacing(6);
    layout->addLayout(buttonRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OKBtn, &QPushButton::clicked, this, &TRauDialog::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TRauDialog::CancelBtnClick);
    connect(Dabank, &QPushButton::clicked, this, &TRauDialog::DabankClick);
}

void TRauDialog::OKBtnClick()
{
    // A refused text is not stored: should the user then leave through the close box, the
    // calculation goes on with the roughness last taken, never with a half-read number.
    InputsValid = true;
    const double roughness = TextToReal(Edit1->text());
    if (!InputsValid) {
        ShowInputError(Edit1, Label1);
        return;
    }
    // A negative roughness has no physical meaning and gives no friction factor; 0 is a smooth pipe.
    if (roughness < 0) {
        UiServices::error(this, tr("Der Rauhigkeitswert darf nicht negativ sein!"));
        Edit1->setFocus();
        return;
    }
    Calc().Rauhigkeit = roughness;
    m_takenText = Edit1->text();
    Calc().CalculationAborted = false;
    accept();
}

QString TRauDialog::takenRoughnessText() const
{
    // Before any OK the calculation uses the roughness it started with.
    return m_takenText.isNull() ? FormatDecimal(Calc().Rauhigkeit, 4) : m_takenText;
}

void TRauDialog::CancelBtnClick()
{
    Calc().CalculationAborted = true;
    reject();
}

void TRauDialog::DabankClick()
{
    if (RauDatenbank)
        UiServices::instance().execModal(*RauDatenbank);
}

void TRauDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
    Edit1->setFocus();
}

// Escape is the cancel button; the close box (reject without a button) leaves the flags alone.
void TRauDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CancelBtnClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::optional<double> askRoughness()
{
    if (RauDialog)
        UiServices::instance().execModal(*RauDialog);
    if (Calc().CalculationAborted)
        return std::nullopt;
    return Calc().Rauhigkeit;
}
