#include "ui/InfoForm.h"
#include "ui/Forms.h"
#include "ui/TrainerPictures.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
// Where each text line stands (top, in pixels) and whether it shares the width with the picture.
struct TextRow
{
    int top;
    bool besidePicture;
    bool title;
};
const TextRow kRows[] = {
    {6, true, true},     {36, true, false},   {54, true, false},   {78, true, false},
    {104, false, false}, {132, false, false}, {158, false, false},
};
// The six separating lines, each below a block of text.
const int kLineTops[] = {30, 74, 98, 126, 152, 178};
} // namespace

InfoForm::InfoForm(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("InfoForm"));
    setWindowTitle(QStringLiteral("Info zu Autor und Lizenz"));
    setFixedSize(Twips(5430), Twips(3225));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);

    Image1 = MakeLabel(this, "Image1", QString());
    Image1->setGeometry(Twips(3240), 0, Twips(2445), Twips(1410));
    // The picture reaches past the window's right edge; the logo fits the part that is seen.
    Image1->setPixmap(LogoPixmap(QSize(width() - Twips(3240) - 6, Twips(1410) - 8)));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    int number = 1;
    for (int top : kLineTops) {
        auto *line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line%1").arg(number++));
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        // The lines beside the picture stop short of it.
        const int right = top < Twips(1410) ? Twips(3240) : width() - Twips(120);
        line->setGeometry(Twips(120), top, right - Twips(120), 2);
    }

    Ende = MakeButton(this, "Ende", QStringLiteral("&Ende"));
    Ende->setGeometry(Twips(120), Twips(2760), Twips(5175), Twips(375));
    connect(Ende, &QPushButton::clicked, this, &InfoForm::EndeClick);
}

QStringList InfoForm::textLines()
{
    return {
        QStringLiteral("FRAGOLO"),
        QStringLiteral("Der kleine Trainer für"),
        QStringLiteral("beliebige Fragestellungen"),
        QStringLiteral("Version 1.0"),
        QStringLiteral("Lernen mit eigenen Frage-Antwort-Bibliotheken."),
        QStringLiteral("Freie Nutzung und Weitergabe, kostenlos."),
        QStringLiteral("Ohne Gewähr für Fehlerfreiheit."),
    };
}

void InfoForm::EndeClick()
{
    hide();
}

void InfoForm::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // Painting follows every resize, so the text stands whenever the window is seen.
    QPainter painter(this);
    painter.setPen(palette().windowText().color());
    const QStringList lines = textLines();
    const int left = Twips(120);
    for (int i = 0; i < lines.size(); ++i) {
        const TextRow &row = kRows[i];
        QFont font = this->font();
        font.setBold(row.title);
        if (row.title)
            font.setPointSizeF(font.pointSizeF() * 1.5);
        painter.setFont(font);
        const int right = row.besidePicture ? Twips(3240) : width() - left;
        painter.drawText(QRect(left, row.top, right - left, 22), Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
}
