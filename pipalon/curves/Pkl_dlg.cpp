/*
 * Lets the user type a pump curve as pairs of flow and head and hands back a list that has passed
 * the checks. SetPoints fills the rows, OKBtnClick reads them back through ReadPumpRows and tries
 * a fit, and Points() then returns the stored list. m_points changes in SetPoints and on a
 * successful OK, so a refused entry or a cancel leaves the list as it was set. An empty list after
 * OK means that the curve is to be removed.
 */
#include "curves/Pkl_dlg.h"

#include "widgets/FormKit.h"
#include "widgets/UiServices.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TPumpenkennlinie_Dlg::TPumpenkennlinie_Dlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Pumpenkennlinie_Dlg"));
    setWindowTitle(tr("Pumpenkennlinie"));

    Label1 = makeLabel(this, "Label1",
                       tr("Punkte der Pumpenkennlinie (3 bis 10 Punkte, Volumenströme aufsteigend):"));
    Label_Q = makeLabel(this, "Label_Q", tr("Volumenstrom in m³/h"));
    Label_H = makeLabel(this, "Label_H", tr("Förderhöhe in m"));
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    grid->addWidget(Label_Q, 0, 1);
    grid->addWidget(Label_H, 0, 2);
    for (int i = 0; i < MaxPumpPoints; ++i) {
        const QByteArray nr = "Label_Nr" + QByteArray::number(i + 1);
        const QByteArray q = "Edit_Q" + QByteArray::number(i + 1);
        const QByteArray h = "Edit_H" + QByteArray::number(i + 1);
        Label_Nr[i] = makeLabel(this, nr.constData(), tr("Punkt %1:").arg(i + 1));
        Edit_Q[i] = makeEdit(this, q.constData(), QString(), 20);
        Edit_H[i] = makeEdit(this, h.constData(), QString(), 20);
        grid->addWidget(Label_Nr[i], i + 1, 0);
        grid->addWidget(Edit_Q[i], i + 1, 1);
        grid->addWidget(Edit_H[i], i + 1, 2);
    }

    OKBtn = makeOkButton(this, tr("OK"));
    CancelBtn = makeCancelButton(this);
    LoeschenBtn = makeCommandButton(this, "LoeschenBtn", tr("Löschen"));
    LoeschenBtn->setToolTip(tr("Alle Punkte leeren; mit OK ist die Pumpenkennlinie dann entfernt"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(LoeschenBtn);
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // The dialog keeps the size its layout asks for; the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OKBtn, &QPushButton::clicked, this, &TPumpenkennlinie_Dlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(LoeschenBtn, &QPushButton::clicked, this, &TPumpenkennlinie_Dlg::LoeschenBtnClick);
}

void TPumpenkennlinie_Dlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
    Edit_Q[0]->setFocus();
}

void TPumpenkennlinie_Dlg::SetPoints(const PumpPoints &points)
{
    m_points = points;
    for (int i = 0; i < MaxPumpPoints; ++i) {
        const bool used = i < points.size();
        Edit_Q[i]->setText(used ? PumpNumberText(points[i].flow) : QString());
        Edit_H[i]->setText(used ? PumpNumberText(points[i].head) : QString());
    }
}

// Clears the fields and leaves m_points alone: the removal takes effect when OKBtnClick finds all
// rows empty, and a cancel drops it.
void TPumpenkennlinie_Dlg::LoeschenBtnClick()
{
    for (int i = 0; i < MaxPumpPoints; ++i) {
        Edit_Q[i]->clear();
        Edit_H[i]->clear();
    }
    Edit_Q[0]->setFocus();
}

void TPumpenkennlinie_Dlg::OKBtnClick()
{
    QList<std::pair<QString, QString>> rows;
    bool empty = true;
    for (int i = 0; i < MaxPumpPoints; ++i) {
        rows << std::pair{Edit_Q[i]->text(), Edit_H[i]->text()};
        empty = empty && Edit_Q[i]->text().trimmed().isEmpty() && Edit_H[i]->text().trimmed().isEmpty();
    }
    // All rows empty: the project has no pump curve any more.
    if (empty) {
        m_points.clear();
        accept();
        return;
    }
    QString error;
    int badRow = -1;
    int badColumn = -1;
    // All rows go in, the empty ones too, so badRow is directly an index into Edit_Q and Edit_H.
    const std::optional<PumpPoints> points = ReadPumpRows(rows, error, badRow, badColumn, Density);
    QString fitError;
    if (points) {
        // The fit is made for its verdict and then dropped; what the dialog keeps is the points.
        const std::optional<PumpFit> fit = FitPumpCurve(*points, &fitError);
        if (fit && Density > 0)
            fitError = CheckPumpPressure(*fit, *points, Density);
        if (!fitError.isEmpty())
            error = fitError;
    }
    if (!points || !fitError.isEmpty()) {
        UiServices::error(this, error);
        // badRow stays -1 when no single field is to blame, as with too few points or a failed
        // fit; the focus then stays where it is.
        if (badRow >= 0) {
            QLineEdit *edit = badColumn == 0 ? Edit_Q[badRow] : Edit_H[badRow];
            edit->setFocus();
            edit->selectAll();
        }
        return;
    }
    m_points = *points;
    accept();
}
