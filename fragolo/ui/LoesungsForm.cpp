#include "ui/LoesungsForm.h"
#include "ui/Forms.h"
#include "ui/TrainerServices.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QGroupBox *frameWithField(QWidget *parent, const char *frameName, const QString &title,
                          const char *fieldName, QLineEdit *&field)
{
    QGroupBox *frame = MakeFrame(parent, frameName, title);
    field = MakeField(frame, fieldName, true);
    field->setMinimumWidth(Twips(6855));
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(field);
    return frame;
}
} // namespace

LoesungsForm::LoesungsForm(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("LoesungsForm"));
    setWindowTitle(QStringLiteral("Zeigen der richtigen Lösung"));

    QFrame *panel = MakePanel(this, "SolutionPanel");
    Frage = frameWithField(panel, "Frage", QStringLiteral("Die Frage:"), "FeldDieFrage", FeldDieFrage);
    Eingabe = frameWithField(panel, "Eingabe", QStringLiteral("Ihre Eingabe:"), "FeldIhreEingabe", FeldIhreEingabe);
    Loesung = frameWithField(panel, "Loesung", QStringLiteral("Die richtige Lösung:"), "FeldDieLoesung",
                             FeldDieLoesung);
    Karteikarte = MakeButton(this, "Karteikarte", QStringLiteral("&Karteikarte auf Standarddrucker erzeugen..."));
    OK = MakeButton(this, "OK", QStringLiteral("OK"));
    OK->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Karteikarte);
    buttons->addStretch(1);
    buttons->addWidget(OK);
    auto *frames = new QVBoxLayout(panel);
    frames->addWidget(Frage);
    frames->addWidget(Eingabe);
    frames->addWidget(Loesung);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OK, &QPushButton::clicked, this, &LoesungsForm::OKClick);
    connect(Karteikarte, &QPushButton::clicked, this, &LoesungsForm::KarteikarteClick);
}

void LoesungsForm::showSolution(const QString &prompt, const QString &typed, const QString &expected)
{
    ShowCentred(*this);
    OK->setFocus();
    FeldDieFrage->setText(prompt);
    FeldIhreEingabe->setText(typed);
    FeldDieLoesung->setText(expected);
}

void LoesungsForm::showSolution(const ShownSolution &solution)
{
    showSolution(solution.prompt, solution.given, solution.expected);
}

void LoesungsForm::OKClick()
{
    hide();
}

void LoesungsForm::KarteikarteClick()
{
    // The card shows the window as it is on screen; grab it before the printer takes its time.
    const QImage card = grab().toImage();
    PrintRequest request;
    request.documentName = QStringLiteral("Karteikarte");
    const PrintOutcome outcome = TrainerServices::instance().print(this, request, [&](QPagedPaintDevice &printer) {
        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        PaintSolutionCard(painter, QRect(QPoint(0, 0), QSize(printer.width(), printer.height())),
                          printer.logicalDpiX(), card);
        return painter.end();
    });
    if (outcome != PrintOutcome::Printed)
        TrainerServices::error(this, QStringLiteral("Beim Drucken ist ein Problem aufgetreten !"));
}

void PaintSolutionCard(QPainter &painter, const QRect &page, int dotsPerInch, const QImage &card)
{
    if (card.isNull() || page.isEmpty())
        return;
    // 10 cm is about the width of an index card.
    const int cardWidth = qMin(page.width(), qRound(dotsPerInch * 100 / 25.4));
    const QSize size = card.size().scaled(cardWidth, page.height(), Qt::KeepAspectRatio);
    const QRect target(page.x() + (page.width() - size.width()) / 2, page.y(), size.width(), size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, card);
    // A thin cutting line just inside the picture.
    const qreal line = qMax(1, dotsPerInch / 150);
    painter.setPen(QPen(Qt::black, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(target).adjusted(line / 2, line / 2, -line / 2, -line / 2));
}
