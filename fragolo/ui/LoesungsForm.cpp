/*
 * Shows a question with the given and the right answer, and prints the upper part of the window as
 * a card. The constructor builds the widgets once; each showSolution call refills them and shows
 * or hides the comparison area, whose texts come from MarkedAnswerHtml and DifferenceLine. For the
 * card, KarteikarteClick grabs the area given by cardRect as a picture and PaintSolutionCard
 * scales it onto the page. The card therefore depends on the button row lying above the comparison
 * area.
 */
#include "ui/LoesungsForm.h"
#include "ui/Forms.h"
#include "ui/TrainerServices.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Returns the frame and hands the field back through the reference to the pointer, so one call
// sets both members of the form.
QGroupBox *frameWithField(QWidget *parent, const char *frameName, const QString &title, const char *fieldName,
                          QLineEdit *&field)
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
    Eingabe = frameWithField(panel, "Eingabe", QStringLiteral("Ihre Eingabe:"), "FeldIhreEingabe",
                             FeldIhreEingabe);
    Loesung = frameWithField(panel, "Loesung", QStringLiteral("Die richtige Lösung:"), "FeldDieLoesung",
                             FeldDieLoesung);
    Karteikarte = MakeButton(this, "Karteikarte",
                             QStringLiteral("&Karteikarte auf Standarddrucker erzeugen..."));
    OK = MakeButton(this, "OK", QStringLiteral("OK"));
    OK->setDefault(true);

    // Kept apart from the button row by at least the window's margin, so the card (the window down
    // to that margin) shows none of it. The window keeps the designed width; a long answer is cut
    // at its edge.
    VergleichBereich = new QWidget(this);
    VergleichBereich->setObjectName(QStringLiteral("VergleichBereich"));
    // Ignored keeps the width of this area out of the window's size, while its height still
    // counts.
    VergleichBereich->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Vergleich = MakeFrame(VergleichBereich, "Vergleich",
                          QStringLiteral("Ihre Eingabe im Vergleich zur Lösung:"));
    FeldMarkiert = MakeLabel(Vergleich, "FeldMarkiert", QString());
    // Set explicitly because MarkedAnswerHtml returns escaped text even when no character is
    // marked; automatic detection could take that for plain text and show the escapes literally.
    FeldMarkiert->setTextFormat(Qt::RichText);
    FeldMarkiert->setToolTip(QStringLiteral("Rot: falsches Zeichen, grün: fehlendes Zeichen, orange und "
                                            "durchgestrichen: überzähliges Zeichen"));
    FeldMarkiert->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FeldAbweichung = MakeLabel(Vergleich, "FeldAbweichung", QString());
    // The text never changes; showSolution only switches the label's visibility.
    FeldTipp = MakeLabel(Vergleich, "FeldTipp", HintUsedText());
    auto *comparison = new QVBoxLayout(Vergleich);
    comparison->addWidget(FeldMarkiert);
    comparison->addWidget(FeldAbweichung);
    comparison->addWidget(FeldTipp);
    auto *apart = new QVBoxLayout(VergleichBereich);
    apart->addWidget(Vergleich);
    VergleichBereich->hide();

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
    layout->addWidget(VergleichBereich);
    // The top margin equals the bottom margin of the window's layout, which is exactly what
    // cardRect adds below the buttons. It can only be read once that layout exists.
    apart->setContentsMargins(0, layout->contentsMargins().bottom(), 0, 0);
    // The window follows its size hint, so it grows when the comparison appears and shrinks again
    // when it is hidden. The user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OK, &QPushButton::clicked, this, &LoesungsForm::OKClick);
    connect(Karteikarte, &QPushButton::clicked, this, &LoesungsForm::KarteikarteClick);
}

// Hides the comparison first, since an earlier solution may have left it visible.
void LoesungsForm::showSolution(const QString &prompt, const QString &typed, const QString &expected)
{
    VergleichBereich->hide();
    ShowCentred(*this);
    OK->setFocus();
    FeldDieFrage->setText(prompt);
    FeldIhreEingabe->setText(typed);
    FeldDieLoesung->setText(expected);
}

void LoesungsForm::showSolution(const ShownSolution &solution)
{
    // The comparison is filled and switched on or off before ShowCentred, so the window appears
    // with its final set of parts. For an answer that was not typed, the three fields are still
    // filled and only the comparison is left out.
    if (solution.typed) {
        FeldMarkiert->setText(MarkedAnswerHtml(solution.difference));
        FeldAbweichung->setText(DifferenceLine(solution.difference));
        FeldTipp->setVisible(solution.hintUsed);
        VergleichBereich->show();
    } else {
        VergleichBereich->hide();
    }
    ShowCentred(*this);
    OK->setFocus();
    FeldDieFrage->setText(solution.prompt);
    FeldIhreEingabe->setText(solution.given);
    FeldDieLoesung->setText(solution.expected);
}

// Relies on the button positions, so it is meaningful only once the layout has placed them.
QRect LoesungsForm::cardRect() const
{
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A button at y 300 with
    // height 25 has bottom 324; with a margin of 9 the card is 325 + 9 = 334 high.
    const int bottom = qMax(OK->geometry().bottom(), Karteikarte->geometry().bottom()) + 1
                       + layout()->contentsMargins().bottom();
    return QRect(0, 0, width(), qMin(height(), bottom));
}

// The window is only hidden, so the next solution can reuse it with its widgets.
void LoesungsForm::OKClick()
{
    hide();
}

void LoesungsForm::KarteikarteClick()
{
    // The card shows the window as it is on screen; grab it before the printer takes its time.
    const QImage card = grab(cardRect()).toImage();
    PrintRequest request;
    request.documentName = QStringLiteral("Karteikarte");
    // The callback captures the picture by reference, so it has to run before this method returns.
    // It passes on whether painting could begin and end.
    const PrintOutcome outcome = TrainerServices::instance().print(
        this, request, [&](QPagedPaintDevice &printer) {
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

// Paints nothing for a null picture or an empty page; the scaling below needs a real size on both
// sides.
void PaintSolutionCard(QPainter &painter, const QRect &page, int dotsPerInch, const QImage &card)
{
    if (card.isNull() || page.isEmpty())
        return;
    // 10 cm is about the width of an index card.
    const int cardWidth = qMin(page.width(), qRound(dotsPerInch * 100 / 25.4));
    // At 300 dots per inch the limit is 1181 dots, so a picture of 400 x 300 becomes 1181 x 885.
    // The page height is the second bound: a very tall picture is made narrower than the limit
    // rather than cut.
    const QSize size = card.size().scaled(cardWidth, page.height(), Qt::KeepAspectRatio);
    const QRect target(page.x() + (page.width() - size.width()) / 2, page.y(), size.width(), size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, card);
    // A thin cutting line just inside the picture.
    const qreal line = qMax(1, dotsPerInch / 150);
    // The integer division gives 2 dots at 300 dots per inch and 0 below 150, where the lower
    // bound keeps the line at one dot.
    painter.setPen(QPen(Qt::black, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the rectangle moves inwards by half the line width to keep
    // the whole stroke on the picture.
    painter.drawRect(QRectF(target).adjusted(line / 2, line / 2, -line / 2, -line / 2));
}

// Same and Ignored yield an invalid colour, which MarkedAnswerHtml tests for before it writes a
// background.
QColor MarkColour(CharMark mark)
{
    switch (mark) {
    case CharMark::Wrong:
        return QColor(0xff, 0xb3, 0xb3);
    case CharMark::Missing:
        return QColor(0xb8, 0xec, 0xb8);
    case CharMark::Extra:
        return QColor(0xff, 0xd0, 0x80);
    case CharMark::Same:
    case CharMark::Ignored:
        break;
    }
    return QColor();
}

QString MarkedAnswerHtml(const AnswerDifference &difference)
{
    QString html;
    // Escaping comes before the blanks are replaced; the other way round, the ampersand of the
    // inserted non-breaking blank would itself be escaped and appear as text.
    for (const MarkedChar &c : difference.chars) {
        // A missing character shows the one the answer has, in its place.
        QString text = (c.mark == CharMark::Missing ? c.expected : c.typed).toHtmlEscaped();
        // A blank that is wrong, missing or extra must still show its colour.
        text.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
        QString style;
        switch (c.mark) {
        case CharMark::Same:
            break;
        case CharMark::Wrong:
            // Underlining here and the strike-through for extra characters keep these marks apart
            // even where colours are hard to tell.
            style = QStringLiteral("color:#8b0000; text-decoration:underline;");
            break;
        case CharMark::Missing:
            style = QStringLiteral("color:#006400;");
            break;
        case CharMark::Extra:
            style = QStringLiteral("color:#8b4500; text-decoration:line-through;");
            break;
        case CharMark::Ignored:
            style = QStringLiteral("color:#808080;");
            break;
        }
        const QColor background = MarkColour(c.mark);
        if (background.isValid())
            style += QStringLiteral(" background-color:%1;").arg(background.name());
        // Both values go in with a single arg call, so a typed "%1" or "%2" is not mistaken for a
        // placeholder. Characters without a style are added bare.
        html += style.isEmpty() ? text : QStringLiteral("<span style=\"%1\">%2</span>").arg(style, text);
    }
    return html;
}

QString DifferenceLine(const AnswerDifference &difference)
{
    if (difference.count() == 0)
        return QStringLiteral("Abweichende Zeichen: 0");
    // Each arg call fills the lowest placeholder still left, so the calls must keep the order
    // total, wrong, missing, extra.
    return QStringLiteral("Abweichende Zeichen: %1 (falsch: %2, fehlend: %3, zu viel: %4)")
        .arg(difference.count())
        .arg(difference.wrong)
        .arg(difference.missing)
        .arg(difference.extra);
}

QString HintUsedText()
{
    return QStringLiteral("Für diese Antwort wurde ein Tipp benutzt, sie zählt als falsch.");
}
