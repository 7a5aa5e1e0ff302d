/*
 * Builds a fixed-size dialog from one text field and three buttons, and tells its caller through
 * the dialog result which button closed it. The typed text stays in the field for the caller to
 * read. Each showing refills the field from the results table, so an abandoned entry does not come
 * back.
 */
#include "results/Zell_dlg.h"

#include "results/Ausgabe.h"
#include "widgets/FormKit.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

TZellbreiteDlg *ZellbreiteDlg = nullptr;

TZellbreiteDlg::TZellbreiteDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("ZellbreiteDlg"));
    setWindowTitle(tr("Ändern Zellenbreite"));

    Edit1 = makeEdit(this, "Edit1", {}, 0);
    Edit1->setFrame(true);
    OKBtn = makeOkButton(this, tr("OK"));
    CancelBtn = makeCancelButton(this);
    StandardBtn = makeCommandButton(this, "StandardBtn", tr("Standard"));

    auto *buttons = new QGridLayout;
    buttons->addWidget(OKBtn, 0, 0);
    buttons->addWidget(CancelBtn, 0, 1);
    buttons->addWidget(StandardBtn, 1, 0, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(Edit1);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(189, 147);

    connect(OKBtn, &QPushButton::clicked, this, &TZellbreiteDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TZellbreiteDlg::CancelBtnClick);
    connect(StandardBtn, &QPushButton::clicked, this, &TZellbreiteDlg::StandardBtnClick);
}

void TZellbreiteDlg::OKBtnClick()
{
    accept();
}

void TZellbreiteDlg::CancelBtnClick()
{
    reject();
}

void TZellbreiteDlg::StandardBtnClick()
{
    // Differs from QDialog's Rejected (0) and Accepted (1), so the caller can tell the three ways
    // out apart.
    done(StandardResult);
}

void TZellbreiteDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Without a results window the field keeps the text it had.
    if (Ausgabe_Fenster)
        Edit1->setText(
            QString::number(Ausgabe_Fenster->StringGrid1->horizontalHeader()->defaultSectionSize()));
    // Selected after the text is set, so that typing replaces the old width.
    Edit1->selectAll();
    Edit1->setFocus();
    centreOnScreen(this);
}
