#include "ui/StatistikForm.h"
#include "ui/Forms.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const QColor kBarColours[3] = {QColor(70, 110, 190), QColor(60, 160, 80), QColor(200, 70, 60)};
} // namespace

StatisticsChart::StatisticsChart(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(Twips(5535), Twips(3255));
}

void StatisticsChart::setValues(int answered, int right, int wrong)
{
    m_values[0] = answered;
    m_values[1] = right;
    m_values[2] = wrong;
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
    painter.fillRect(rect(), palette().base());

    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    QRect title(0, 4, width(), line);
    painter.drawText(title, Qt::AlignCenter, QStringLiteral("Statistik"));

    const int top = title.bottom() + line;
    const int bottom = height() - line - 8;
    const int depth = 8;   // the offset that gives the bars their depth
    const int maximum = std::max({1, m_values[0], m_values[1], m_values[2]});
    const int slot = width() / 3;
    const int barWidth = slot / 2;
    painter.setPen(palette().mid().color());
    painter.drawLine(8, bottom, width() - 8, bottom);

    for (int i = 0; i < 3; ++i) {
        const int x = i * slot + (slot - barWidth) / 2;
        const int barHeight = (bottom - top - depth) * std::max(0, m_values[i]) / maximum;
        const QRect front(x, bottom - barHeight, barWidth, barHeight);
        const QColor colour = kBarColours[i];
        if (barHeight > 0) {
            const QPointF top0 = front.topLeft(), top1 = front.topRight() + QPoint(1, 0);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour.lighter(130));
            painter.drawPolygon(QPolygonF{top0, top1, top1 + QPointF(depth, -depth), top0 + QPointF(depth, -depth)});
            painter.setBrush(colour.darker(130));
            const QPointF bottom1 = front.bottomRight() + QPoint(1, 1);
            painter.drawPolygon(QPolygonF{top1, bottom1, bottom1 + QPointF(depth, -depth), top1 + QPointF(depth, -depth)});
            painter.fillRect(front, colour);
        }
        painter.setPen(palette().text().color());
        painter.drawText(QRect(i * slot, bottom - barHeight - depth - line, slot, line), Qt::AlignCenter,
                         QString::number(m_values[i]));
        painter.drawText(QRect(i * slot, bottom + 4, slot, line), Qt::AlignCenter, m_labels[i]);
    }
}

StatistikForm::StatistikForm(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("StatistikForm"));
    setWindowTitle(QStringLiteral("Statistik für die geladene Bibliothek"));

    Graph1 = new StatisticsChart(this);
    Graph1->setObjectName(QStringLiteral("Graph1"));
    SSCommand1 = MakeButton(this, "SSCommand1", QStringLiteral("&Ende"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Graph1, 1);
    layout->addWidget(SSCommand1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(SSCommand1, &QPushButton::clicked, this, &QWidget::hide);

    Graph1->setLabels(QStringLiteral("Beantwortet"), QStringLiteral("Richtig"), QStringLiteral("Falsch"));
}

void StatistikForm::UpdateStatistics(int answered, int right, int wrong)
{
    Graph1->setValues(answered, right, wrong);
}
