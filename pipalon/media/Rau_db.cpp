/*
 * Shows the roughness table as a list and writes the value of the chosen row into Edit1 of the
 * roughness dialog. The list lines and the value both come from RoughnessTable under the same row
 * index, so the list must keep the table's order. Taking a row over changes only that text; the
 * calculation gets it when TRauDialog's own OK has read and checked it.
 */
#include "media/Rau_db.h"

#include "media/Rau_dlg.h"
#include "media/RoughnessTable.h"
#include "widgets/FormKit.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

TRauDatenbank *RauDatenbank = nullptr;

TRauDatenbank::TRauDatenbank(QWidget *parent)
    // Above the roughness dialog, which itself stays on top.
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("RauDatenbank"));
    setWindowTitle(tr("Rauhigkeitswerte von Rohrleitungen"));

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // The lines are laid out in columns of characters, so they need a fixed-pitch font.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // QFont holds only the request; QFontInfo tells which font was really found, so a substitute
    // of variable pitch is caught here.
    if (!QFontInfo(font).fixedPitch())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    ListBox1->setFont(font);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->addItems(RoughnessLines());

    // Sixteen whole lines are seen at a time.
    const QFontMetrics fm(font);
    int lineWidth = 0;
    for (int row = 0; row < ListBox1->count(); ++row)
        lineWidth = qMax(lineWidth, fm.horizontalAdvance(ListBox1->item(row)->text()));
    // The size is fixed, so it must leave room for the scroll bar and the frame. sizeHintForRow
    // gives -1 for an empty list; qMax keeps the height positive.
    ListBox1->setFixedSize(lineWidth + ListBox1->verticalScrollBar()->sizeHint().width()
                               + 2 * ListBox1->frameWidth() + 12,
                           16 * qMax(1, ListBox1->sizeHintForRow(0)) + 2 * ListBox1->frameWidth());

    OKBtn = makeOkButton(this, tr("Daten übernehmen"));
    CancelBtn = makeCancelButton(this);

    auto *buttonRow = makeButtonRow(OKBtn, CancelBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ListBox1);
    layout->addLayout(buttonRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OKBtn, &QPushButton::clicked, this, &TRauDatenbank::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    ListBox1->setCurrentRow(0);
}

void TRauDatenbank::OKBtnClick()
{
    const int row = ListBox1->currentRow();
    // currentRow is -1 without a selection, and RoughnessValue throws for a row outside the table,
    // so the range is tested first.
    if (row >= 0 && row < RoughnessRowCount && RauDialog)
        RauDialog->Edit1->setText(RoughnessValue(row));
    accept();
}

void TRauDatenbank::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
    ListBox1->setFocus();
    // The constructor alone selects row 0; a later showing finds the row chosen before, which may
    // lie outside the sixteen visible ones.
    if (QListWidgetItem *item = ListBox1->currentItem())
        ListBox1->scrollToItem(item);
}
