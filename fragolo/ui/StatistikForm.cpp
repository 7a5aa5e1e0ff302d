/*
 * Draws the quiz's three counters as slanted bars on a scaled axis and places that chart in a
 * small tool window with two buttons. Numbers enter through UpdateStatistics, which stores them in
 * the chart and asks for a repaint; paintEvent then works out the axis, the geometry and the bars
 * afresh from the stored values and labels. The Ende button only hides the window, so the chart
 * goes on taking numbers and shows the latest ones when it reappears.
 */
#include "ui/StatistikForm.h"
#include "ui/Forms.h"
#include "ui/LernverlaufForm.h"
#include "ui/TrainerWindows.h"
#include "quiz/QuestionCycle.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Indexed by the same i as m_values and m_labels, so the order must stay answered, right, wrong.
const QColor kBarColours[3] = {QColor(70, 110, 190), QColor(60, 160, 80), QColor(200, 70, 60)};
constexpr int kDepth = 10; // how far back the bars and the floor reach, in pixels

// The corners are joined in the order given and must run round the outline; swapping two
// neighbours would give a crossed shape.
QPolygonF quad(QPointF a, QPointF b, QPointF c, QPointF d)
{
    return QPolygonF{a, b, c, d};
}
} // namespace

StatisticsChart::StatisticsChart(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(Twips(5535), Twips(3255));
}

// Steps are tried in rising order, 1, 2, 5, 10, 20 and so on, and the first that needs no more
// than ten marks wins, which gives the finest scale allowed. For 37, steps 1 and 2 need 37 and 19
// marks, step 5 needs 8, so the result is top 40, step 5.
StatisticsChart::Axis StatisticsChart::ScaleFor(int largest)
{
    // With all counters at zero the axis still runs from 0 to 1; a top of 0 would make yFor divide
    // by zero.
    largest = std::max(1, largest);
    for (long long power = 1;; power *= 10) {
        for (int factor : {1, 2, 5}) {
            const long long step = power * factor;
            // Division rounded up, so that the top never falls below the largest value: (37 + 4) /
            // 5 is 8 marks.
            const long long marks = (largest + step - 1) / step;
            if (marks <= 10)
                return {int(marks * step), int(step)};
        }
    }
}

void StatisticsChart::setValues(int answered, int right, int wrong)
{
    m_values[0] = answered;
    m_values[1] = right;
    m_values[2] = wrong;
    // Only schedules a repaint. For a hidden window nothing is drawn now, and the stored values
    // are read once it is shown.
    update();
}

void StatisticsChart::setLabels(const QString &first, const QString &second, const QString &third)
{
    m_labels[0] = first;
    m_labels[1] = second;
    m_labels[2] = third;
    update();
}

void StatisticsChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(250, 250, 250));

    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    painter.setFont(titleFont);
    const int titleHeight = painter.fontMetrics().height();
    painter.setPen(palette().text().color());
    painter.drawText(QRect(0, 4, width(), titleHeight), Qt::AlignCenter, QStringLiteral("Statistik"));
    // Back to the plain font before measuring, because the axis numbers, bar values and labels are
    // laid out by its line height.
    painter.setFont(font());
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();

    const int largest = std::max({m_values[0], m_values[1], m_values[2]});
    const Axis axis = ScaleFor(largest);
    const int axisWidth = metrics.horizontalAdvance(QString::number(axis.top)) + 8;
    // The front plane: left, right, top and bottom of the bars' front faces.
    const int left = 8 + axisWidth;
    // The back plane is shifted right and up by kDepth, so that much room is kept free here and at
    // the top.
    const int right = width() - 10 - kDepth;
    const int top = 4 + titleHeight + line / 2 + kDepth;
    const int bottom = height() - line - 8;
    // Maps 0 to bottom and axis.top to top; pixel rows grow downwards, hence the subtraction. With
    // bottom 200, top 50 and an axis up to 40, the value 10 lies at 200 - 150 * 10 / 40 = 162.5.
    const auto yFor = [&](double value) { return bottom - (bottom - top) * value / axis.top; };
    const QPointF back(kDepth, -kDepth);

    // Back wall and floor, with the marks of the value axis on the wall.
    painter.setPen(QPen(QColor(160, 160, 160), 1));
    painter.setBrush(QColor(232, 236, 242));
    painter.drawPolygon(quad(QPointF(left, top) + back, QPointF(right, top) + back,
                             QPointF(right, bottom) + back, QPointF(left, bottom) + back));
    painter.setBrush(QColor(215, 220, 228));
    painter.drawPolygon(quad(QPointF(left, bottom), QPointF(right, bottom), QPointF(right, bottom) + back,
                             QPointF(left, bottom) + back));
    for (int mark = 0; mark <= axis.top; mark += axis.step) {
        const double y = yFor(mark);
        painter.setPen(QPen(QColor(180, 180, 180), 1, mark == 0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(left, y) + back, QPointF(right, y) + back);
        painter.drawLine(QPointF(left, y), QPointF(left, y) + back);
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(0, y - line / 2.0, left - 4, line), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(mark));
    }
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.drawLine(QPointF(left, top), QPointF(left, bottom));

    // Each bar takes the middle half of its third of the width. Over 300 pixels a slot is 100 and
    // a bar 50, so the bars start 25, 125 and 225 pixels from the left.
    const double slot = double(right - left) / 3;
    const double barWidth = slot * 0.5;
    for (int i = 0; i < 3; ++i) {
        const double x = left + i * slot + (slot - barWidth) / 2;
        // The axis already covers the largest value, so the clamp only matters for a negative one:
        // its bar stays on the floor while the number above is printed unchanged.
        const double y = yFor(std::clamp(m_values[i], 0, axis.top));
        const QColor colour = kBarColours[i];
        // An empty bar still shows where it stands: its footprint on the floor.
        painter.setPen(QPen(colour.darker(150), 1));
        painter.setBrush(colour.lighter(130));
        // The top face is drawn for every value; at zero y equals bottom, and this same shape
        // becomes the footprint on the floor.
        painter.drawPolygon(quad(QPointF(x, y), QPointF(x + barWidth, y), QPointF(x + barWidth, y) + back,
                                 QPointF(x, y) + back));
        if (y < bottom) {
            painter.setBrush(colour.darker(130));
            painter.drawPolygon(quad(QPointF(x + barWidth, y), QPointF(x + barWidth, bottom),
                                     QPointF(x + barWidth, bottom) + back, QPointF(x + barWidth, y) + back));
            painter.setBrush(colour);
            painter.drawRect(QRectF(x, y, barWidth, bottom - y));
        }
        painter.setPen(palette().text().color());
        // The text box is widened to a full slot, so a number broader than its bar is still
        // centred over it.
        painter.drawText(QRectF(x - slot / 4, y - kDepth - line - 1, barWidth + slot / 2, line),
                         Qt::AlignCenter, QString::number(m_values[i]));
        painter.drawText(QRectF(left + i * slot, bottom + 4, slot, line), Qt::AlignCenter, m_labels[i]);
    }
}

StatistikForm::StatistikForm(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("StatistikForm"));
    setWindowTitle(QStringLiteral("Statistik für die geladene Bibliothek"));

    QFrame *panel = MakePanel(this, "ChartPanel");
    Graph1 = new StatisticsChart(panel);
    Graph1->setObjectName(QStringLiteral("Graph1"));
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(Twips(120), Twips(120), Twips(120), Twips(120));
    panelLayout->addWidget(Graph1);

    SSCommand1 = MakeButton(this, "SSCommand1", QStringLiteral("&Ende"));
    SSCommand1->setMinimumHeight(Twips(375));
    Lernverlauf = MakeButton(this, "Lernverlauf", QStringLiteral("&Lernverlauf..."));
    Lernverlauf->setMinimumHeight(Twips(375));
    Lernverlauf->setToolTip(
        QStringLiteral("Zeigt, was die Lernkartei von der geladenen Bibliothek über Tage und "
                       "Wochen weiß"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Lernverlauf, 1);
    buttons->addWidget(SSCommand1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Twips(120), Twips(120), Twips(120), Twips(120));
    layout->addWidget(panel, 1);
    layout->addLayout(buttons);
    // The window takes the size its contents ask for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(SSCommand1, &QPushButton::clicked, this, &QWidget::hide);
    connect(Lernverlauf, &QPushButton::clicked, this, &StatistikForm::LernverlaufClick);

    // Load step: the chart starts from the quiz's counters, then gets its labels.
    UpdateStatistics(Quiz().answered, Quiz().right, Quiz().wrong);
    setPointLabels();
}

void StatistikForm::UpdateStatistics(int answered, int right, int wrong)
{
    Graph1->setCurrentPoint(1);
    Graph1->setValues(answered, right, wrong);
}

void StatistikForm::setPointLabels()
{
    Graph1->setLabels(QStringLiteral("Beantwortet"), QStringLiteral("Richtig"), QStringLiteral("Falsch"));
}

void StatistikForm::LernverlaufClick()
{
    ShowCentred(TrainerWindows::current().lernverlauf());
}
