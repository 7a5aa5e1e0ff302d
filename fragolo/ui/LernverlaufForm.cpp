/*
 * Shows the learning history of the loaded library as four bar charts and a table of problem
 * questions, which can be printed or copied. Showing the window calls refresh(), which fetches a
 * LearningHistory from the Lernkartei and passes it to display(); that turns the figures into bars
 * and rows. LearningChart knows nothing of learning: it stores stacked bars, colours and an
 * optional mark, and works out its whole layout anew at each paint. display() also keeps the
 * history and the path, so that printing and copying match what is on screen.
 */
#include "ui/LernverlaufForm.h"
#include "ui/Forms.h"
#include "ui/FragoloWindow.h"
#include "ui/Lernkartei.h"
#include "ui/ListPrint.h"
#include "ui/StatistikForm.h"
#include "ui/TrainerServices.h"
#include "ui/TrainerWindows.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
const QColor kRight(60, 160, 80);
const QColor kWrong(200, 70, 60);
const QColor kShare(70, 110, 190);
const QColor kDue(220, 150, 40);
// Indexed by box number, in step with LearningBoxName() and history.boxes.
const QColor kBoxColours[LearningHistory::BoxCount] = {QColor(150, 150, 150), QColor(220, 150, 40),
                                                       QColor(140, 190, 230), QColor(70, 130, 200),
                                                       QColor(40, 70, 150)};

// Takes a Julian day number and leaves out the year, which keeps the labels under the bars narrow.
QString dayText(int day)
{
    return QDate::fromJulianDay(day).toString(QStringLiteral("dd.MM."));
}
} // namespace

// With no reviews there is no share to give, so a dash stands in and the division by zero is
// avoided. 17 right of 20 give "85 %"; the bare percent sign survives arg() because no digit
// follows it.
QString RetentionText(int right, int reviews)
{
    if (reviews == 0)
        return QStringLiteral("–");
    return QStringLiteral("%1 %").arg(qRound(100.0 * right / reviews));
}

LearningChart::LearningChart(const QString &title, QWidget *parent)
    : QWidget(parent),
      m_title(title)
{
    setMinimumSize(Twips(5535), Twips(2700));
}

// The part at index p is painted in colours[p], so the order of parts must match the colours in
// every bar. A top above 0 fixes the scale, while 0 lets it follow the tallest bar. Fewer than two
// part names mean no legend.
void LearningChart::setBars(const QList<Bar> &bars, const QStringList &partNames,
                            const QList<QColor> &colours, int top)
{
    m_bars = bars;
    m_partNames = partNames;
    m_colours = colours;
    m_top = top;
    update();
}

void LearningChart::setLabelsFromEnd(bool fromEnd)
{
    m_labelsFromEnd = fromEnd;
    update();
}

// Passing std::nullopt removes the mark, and with it the room that paintEvent() sets aside for its
// label.
void LearningChart::setMark(std::optional<int> value, const QString &label)
{
    m_mark = value;
    m_markLabel = label;
    update();
}

// The order matters: the legend is placed first because its left end limits the mark's label, the
// label decides where the plot begins, and the scale, bars and mark are then drawn into what is
// left.
void LearningChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(250, 250, 250));
    QFont titleFont = font();
    titleFont.setBold(true);
    painter.setFont(titleFont);
    const int line = painter.fontMetrics().height();
    painter.setPen(palette().text().color());
    painter.drawText(QRect(4, 2, width() - 8, line), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    painter.setFont(font());
    const QFontMetrics metrics = painter.fontMetrics();

    // The legend of the parts, right of the title.
    int legendRight = width() - 6;
    // Runs from the last name to the first, moving legendRight leftwards, so the names still read
    // in order. With a line height of 16 and a text 40 wide, the text starts 40 left of the edge,
    // its 8 pixel square 56 left, and the next entry ends 64 left.
    for (qsizetype i = m_partNames.size() - 1; i >= 0 && m_partNames.size() > 1; --i) {
        const int textWidth = metrics.horizontalAdvance(m_partNames[i]);
        painter.drawText(QRect(legendRight - textWidth, 2, textWidth, line), Qt::AlignVCenter,
                         m_partNames[i]);
        painter.fillRect(QRect(legendRight - textWidth - line, 2 + line / 4, line / 2, line / 2),
                         m_colours.value(i));
        legendRight -= textWidth + line + 8;
    }

    // The scale has to hold the whole stack, so the parts of a bar are added up before they are
    // compared.
    int largest = 0;
    for (const Bar &bar : m_bars) {
        int sum = 0;
        for (int part : bar.parts)
            sum += part;
        largest = std::max(largest, sum);
    }
    // A fixed top is divided into quarters: 100 gives marks at 0, 25, 50, 75 and 100, as long as
    // the chart is tall enough for them.
    const StatisticsChart::Axis axis = m_top > 0 ? StatisticsChart::Axis{m_top, m_top / 4}
                                                 : StatisticsChart::ScaleFor(largest);
    const int axisWidth = metrics.horizontalAdvance(QString::number(axis.top)) + 8;
    // A few bars get labels over up to three lines; many bars one line, for some of them only.
    const bool fewBars = m_bars.size() <= 6;
    const int labelLines = fewBars ? 3 : 1;
    const int left = 6 + axisWidth;
    // With many bars a date is centred under its bar and may be wider than it, so half a date's
    // width is kept free at the right edge.
    const int right = width() - 8 - (fewBars ? 0 : metrics.horizontalAdvance(QStringLiteral("00.00.")) / 2);
    // The mark's label sits right in the title line when both fit, else in a line of its own
    // below it: never where a bar or a bar's text can lie under it.
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(m_title);
    // Room for the label, a dash sample one line height long and 8 pixels of gaps; the drawing at
    // the end uses the same measures.
    const int markWidth = m_mark ? metrics.horizontalAdvance(m_markLabel) + line + 8 : 0;
    const bool markInTitle = m_mark && titleWidth + 12 + markWidth <= legendRight;
    const int markRow = markInTitle ? 2 : 2 + line;
    // Below the title one more line stays free for the text above a bar of full height. With a
    // line height of 16 the plot begins at 36, so such a text starts at 19, just under the title.
    // A mark label with its own row moves the plot down to 52.
    const int top = 2 + line + line + 2 + (m_mark && !markInTitle ? line : 0);
    const int bottom = height() - labelLines * line - 6;
    // Maps 0 to bottom and axis.top to top; y grows downwards on the screen, hence the
    // subtraction. It needs an axis.top above zero.
    const auto yFor = [&](double value) { return bottom - (bottom - top) * value / axis.top; };

    // The scale's marks stay a line and a half apart, however small the chart.
    int step = std::max(1, axis.step);
    // With a line height of 16 the marks must be 24 pixels apart. On a plot 80 pixels high with
    // top 100, a step of 25 gives 20 pixels and is doubled to 50, which gives 40. The loop ends at
    // the latest when the step reaches the top.
    while (step < axis.top && (bottom - top) * double(step) / axis.top < 1.5 * line)
        step *= 2;
    painter.setPen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
    for (int mark = 0; mark <= axis.top; mark += step) {
        const double y = yFor(mark);
        painter.drawLine(QPointF(left, y), QPointF(right, y));
        // Numbers are drawn in the text colour, so the pen is changed here and set back to the
        // dotted grey for the next line of the grid.
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(0, y - line / 2.0, left - 4, line), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(mark));
        painter.setPen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
    }
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.drawLine(QPointF(left, top), QPointF(left, bottom));
    painter.drawLine(QPointF(left, bottom), QPointF(right, bottom));

    // The empty scale stays visible, but neither bars nor mark follow. Returning here also keeps
    // the slot width below from being divided by zero.
    if (m_bars.isEmpty())
        return;
    // Each bar owns a slot of equal width and fills 70 percent of it: a slot of 20 gives a bar of
    // 14 with 3 free on either side. Very narrow slots still get a bar 2 pixels wide.
    const double slot = double(right - left) / m_bars.size();
    const double barWidth = std::max(2.0, slot * 0.7);
    int widestLabel = 0;
    for (const Bar &bar : m_bars)
        widestLabel = std::max(widestLabel, metrics.horizontalAdvance(bar.label));
    // Labels that would run into each other are shown for every second, fifth ... bar only.
    const int every = fewBars ? 1 : std::max(1, int(std::ceil((widestLabel + 6) / slot)));
    // Labels 36 wide in slots of 15 give 42 / 15 = 2.8, so every third bar is labelled. Of 30 bars
    // these are 0, 3 ... 27 when counted from the start, but 2, 5 ... 29 when counted from the
    // end, which includes the last one.
    const auto labelled = [&](qsizetype i) {
        return (m_labelsFromEnd ? m_bars.size() - 1 - i : i) % every == 0;
    };
    // Measured with "100 %", the longest percentage a bar can show. When that does not fit a slot,
    // the texts above the bars are thinned out like the labels below.
    const bool textsFit = metrics.horizontalAdvance(QStringLiteral("100 %")) <= slot;
    for (qsizetype i = 0; i < m_bars.size(); ++i) {
        const Bar &bar = m_bars[i];
        const double x = left + i * slot + (slot - barWidth) / 2;
        // The base climbs from part to part: {3, 1} paints 0 to 3 in the first colour and 3 to 4
        // in the second. After the loop it holds the sum, which places the text on top of the
        // stack.
        double base = 0;
        for (qsizetype p = 0; p < bar.parts.size(); ++p) {
            const double y0 = yFor(base);
            const double y1 = yFor(base + bar.parts[p]);
            if (bar.parts[p] > 0)
                painter.fillRect(QRectF(x, y1, barWidth, y0 - y1), m_colours.value(p));
            base += bar.parts[p];
        }
        painter.setPen(palette().text().color());
        // The rectangle reaches one slot to either side, so a text wider than its own bar is still
        // centred over it and not cut off.
        if ((textsFit || labelled(i)) && !bar.text.isEmpty())
            painter.drawText(QRectF(left + i * slot - slot, yFor(base) - line - 1, 3 * slot, line),
                             Qt::AlignCenter, bar.text);
        // Few bars wrap their label within the slot. Otherwise the label stands on one line, in a
        // rectangle twice as wide as the widest label and centred on the bar.
        if (fewBars)
            painter.drawText(QRectF(left + i * slot, bottom + 3, slot, labelLines * line),
                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, bar.label);
        else if (labelled(i))
            painter.drawText(
                QRectF(left + i * slot + slot / 2 - widestLabel, bottom + 3, 2 * widestLabel, line),
                Qt::AlignCenter, bar.label);
    }
    // Drawn last so that the dashed line stays visible across the bars. The short dash before the
    // label repeats the line's pen and serves as its legend.
    if (m_mark) {
        const double y = yFor(*m_mark);
        painter.setPen(QPen(QColor(120, 40, 120), 1.5, Qt::DashLine));
        painter.drawLine(QPointF(left, y), QPointF(right, y));
        const int textWidth = metrics.horizontalAdvance(m_markLabel);
        const double labelRight = legendRight;
        painter.drawLine(QPointF(labelRight - textWidth - line - 4, markRow + line / 2.0),
                         QPointF(labelRight - textWidth - 4, markRow + line / 2.0));
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(labelRight - textWidth, markRow, textWidth, line), Qt::AlignVCenter,
                         m_markLabel);
    }
}

LernverlaufForm::LernverlaufForm(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("LernverlaufForm"));
    setWindowTitle(QStringLiteral("Lernverlauf der geladenen Bibliothek"));

    FeldBibName = MakeLabel(this, "FeldBibName", QStringLiteral("Bibliotheksname:"));
    // The window takes its size from the layout's hint. Ignoring this label's width keeps a long
    // library path from widening the whole window; the path gets the width that the charts and the
    // table need.
    FeldBibName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    FeldUebersicht = MakeLabel(this, "FeldUebersicht", QString());
    Antworten = new LearningChart(QStringLiteral("Antworten je Tag (letzte 30 Tage)"), this);
    Antworten->setObjectName(QStringLiteral("Antworten"));
    // Today's bar keeps its date.
    Antworten->setLabelsFromEnd(true);
    Behalten = new LearningChart(QStringLiteral("Richtig beantwortete fällige Fragen je Woche"), this);
    Behalten->setObjectName(QStringLiteral("Behalten"));
    Vorschau = new LearningChart(QStringLiteral("Fällige Fragen der nächsten 14 Tage"), this);
    Vorschau->setObjectName(QStringLiteral("Vorschau"));
    Stufen = new LearningChart(QStringLiteral("Fragen nach Lernstand"), this);
    Stufen->setObjectName(QStringLiteral("Stufen"));

    QGroupBox *problems = MakeFrame(this, "ProblemRahmen",
                                    QStringLiteral("Problemfragen (8-mal oder öfter falsch beantwortet)"));
    Problemfragen = new QTreeWidget(problems);
    Problemfragen->setObjectName(QStringLiteral("Problemfragen"));
    Problemfragen->setRootIsDecorated(false);
    Problemfragen->setHeaderLabels({QStringLiteral("Frage"), QStringLiteral("Antwort"),
                                    QStringLiteral("Falsch"), QStringLiteral("Antworten")});
    Problemfragen->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    Problemfragen->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    Problemfragen->setMinimumHeight(Twips(1800));
    Drucken = MakeButton(problems, "Drucken", QStringLiteral("&Drucken..."));
    Drucken->setToolTip(QStringLiteral("Druckt die Problemfragen"));
    Kopieren = MakeButton(problems, "Kopieren", QStringLiteral("&Kopieren"));
    Kopieren->setToolTip(
        QStringLiteral("Kopiert die Problemfragen als Text (Tabulator zwischen den Spalten)"));
    auto *problemButtons = new QVBoxLayout;
    problemButtons->addWidget(Drucken);
    problemButtons->addWidget(Kopieren);
    problemButtons->addStretch(1);
    auto *problemLayout = new QHBoxLayout(problems);
    problemLayout->addWidget(Problemfragen, 1);
    problemLayout->addLayout(problemButtons);

    Ende = MakeButton(this, "Ende", QStringLiteral("&Ende"));
    Ende->setMinimumHeight(Twips(375));

    auto *charts = new QGridLayout;
    charts->addWidget(Antworten, 0, 0);
    charts->addWidget(Behalten, 0, 1);
    charts->addWidget(Vorschau, 1, 0);
    charts->addWidget(Stufen, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Twips(120), Twips(120), Twips(120), Twips(120));
    layout->addWidget(FeldBibName);
    layout->addWidget(FeldUebersicht);
    layout->addLayout(charts);
    layout->addWidget(problems);
    layout->addWidget(Ende);
    // Ties the window to the layout's size hint, so the user cannot resize it and it follows
    // changes in its contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Drucken, &QPushButton::clicked, this, &LernverlaufForm::DruckenClick);
    connect(Kopieren, &QPushButton::clicked, this, &LernverlaufForm::KopierenClick);
    // Hiding keeps the window for reuse; its figures are fetched anew when it is shown again.
    connect(Ende, &QPushButton::clicked, this, &QWidget::hide);
    // Must come after all widgets have been made, since display() writes to each of them. The
    // empty history gives the charts their scales and disables both problem buttons until real
    // data arrives.
    display(SummariseLearning({}, {}, {}, int(QDate::currentDate().toJulianDay()), 0.9), QString());
}

void LernverlaufForm::showEvent(QShowEvent *event)
{
    // Refreshing before the base class handles the event puts the current figures in place before
    // the window is painted.
    refresh();
    QDialog::showEvent(event);
}

// Can be called at any time once the main window exists. An empty library path is allowed and is
// shown as no library loaded.
void LernverlaufForm::refresh()
{
    FragoloWindow &main = TrainerWindows::current().main();
    display(main.lernkartei().history(), main.libraryPath());
}

void LernverlaufForm::display(const LearningHistory &history, const QString &libraryPath)
{
    // Copies are kept because DruckenClick() and KopierenClick() run later: they then give the
    // list the window shows, even if more questions have been answered since.
    m_history = history;
    m_libraryPath = libraryPath;
    FeldBibName->setText(QStringLiteral("Bibliotheksname:  ")
                         + (libraryPath.isEmpty() ? QStringLiteral("(keine Bibliothek geladen)")
                                                  : QDir::toNativeSeparators(libraryPath)));
    FeldUebersicht->setText(
        QStringLiteral("Fragen: %1   Gespeicherte Antworten: %2   Gewünschte Merkquote: %3 %")
            .arg(history.records)
            .arg(history.answers)
            .arg(qRound(history.desiredRetention * 100)));

    QList<LearningChart::Bar> days;
    // Runs from the oldest day to today: index 0 is today minus (kDays - 1), and the last index is
    // today itself. value(i) yields 0 where the history has no entry, so an empty history still
    // gives a full row of days.
    for (int i = 0; i < LearningHistory::kDays; ++i) {
        const int right = history.rightPerDay.value(i);
        const int wrong = history.wrongPerDay.value(i);
        // A day without answers gets no text, so no row of zeros stands along the axis.
        days.append({dayText(history.today - (LearningHistory::kDays - 1) + i),
                     {right, wrong},
                     right + wrong > 0 ? QString::number(right + wrong) : QString()});
    }
    Antworten->setBars(days, {QStringLiteral("Richtig"), QStringLiteral("Falsch")}, {kRight, kWrong});

    QList<LearningChart::Bar> weeks;
    for (const LearningHistory::Week &week : history.weeks) {
        // A week without reviews has a bar of height 0, like a week with everything wrong. The
        // text tells them apart: a dash for the first, "0 %" for the second.
        const int share = week.reviews > 0 ? qRound(100.0 * week.right / week.reviews) : 0;
        weeks.append({QStringLiteral("KW %1").arg(QDate::fromJulianDay(week.firstDay).weekNumber()),
                      {share},
                      RetentionText(week.right, week.reviews)});
    }
    const int desired = qRound(history.desiredRetention * 100);
    // The fixed top of 100 keeps the percentages comparable from one library to the next, and
    // keeps the mark for the desired share inside the plot.
    Behalten->setBars(weeks, {QStringLiteral("Richtig")}, {kShare}, 100);
    Behalten->setMark(desired, QStringLiteral("gewünscht: %1 %").arg(desired));

    QList<LearningChart::Bar> ahead;
    // The first two days are named and the others dated. Unlike the answers per day, a zero is
    // written out here, so a day with nothing due can be seen as such.
    for (int i = 0; i < LearningHistory::kForecastDays; ++i) {
        const QString label = i == 0   ? QStringLiteral("heute")
                              : i == 1 ? QStringLiteral("morgen")
                                       : dayText(history.today + i);
        ahead.append({label, {history.duePerDay.value(i)}, QString::number(history.duePerDay.value(i))});
    }
    Vorschau->setBars(ahead, {QStringLiteral("Fällig")}, {kDue});

    QList<LearningChart::Bar> boxes;
    QList<QColor> boxColours;
    for (int box = 0; box < LearningHistory::BoxCount; ++box) {
        // Each box a bar of its own colour: the parts run along the boxes.
        QList<int> parts(LearningHistory::BoxCount, 0);
        // With 7 records in box 2 the list holds 7 at index 2 and 0 elsewhere, so the chart paints
        // a single part, in kBoxColours[2].
        parts[box] = history.boxes[box];
        boxes.append({LearningBoxName(box), parts, QString::number(history.boxes[box])});
        boxColours.append(kBoxColours[box]);
    }
    // No part names are given, because each bar already carries the name of its box as its label;
    // the chart then leaves out the legend.
    Stufen->setBars(boxes, {}, boxColours);

    // clear() deletes the old rows. Each new item names the tree as its parent, which both adds
    // the row and hands over ownership.
    Problemfragen->clear();
    for (const LearningHistory::Problem &problem : history.problems) {
        auto *item = new QTreeWidgetItem(Problemfragen,
                                         {problem.question, problem.answer, QString::number(problem.wrong),
                                          QString::number(problem.answers)});
        item->setTextAlignment(2, Qt::AlignRight);
        item->setTextAlignment(3, Qt::AlignRight);
    }
    // An empty list can thus be neither printed nor copied from the window.
    Drucken->setEnabled(!history.problems.isEmpty());
    Kopieren->setEnabled(!history.problems.isEmpty());
}

// Builds the printout from the stored history instead of the tree's rows. Headings, widths and the
// cells of each row run in parallel, so a new column has to be added to all three.
void LernverlaufForm::DruckenClick()
{
    PrintedTable table;
    table.title = QStringLiteral("Problemfragen");
    table.libraryName = QFileInfo(m_libraryPath).fileName();
    table.subtitle = QStringLiteral("Fragen, die 8-mal oder öfter falsch beantwortet wurden");
    table.headings = {QStringLiteral("Frage"), QStringLiteral("Antwort"), QStringLiteral("Falsch"),
                      QStringLiteral("Antworten")};
    table.widths = {8, 8, 2, 2};
    for (const LearningHistory::Problem &problem : m_history.problems)
        table.rows.append({problem.question, problem.answer, QString::number(problem.wrong),
                           QString::number(problem.answers)});
    PrintRequest request;
    request.documentName = QStringLiteral("Problemfragen");
    request.showDialog = true;
    // The table is borrowed by reference, so it has to live until print() has finished calling the
    // painter.
    const PrintOutcome outcome = TrainerServices::instance().print(
        this, request, [&](QPagedPaintDevice &printer) { return PaintTable(printer, table); });
    if (outcome == PrintOutcome::Failed)
        TrainerServices::error(this, QStringLiteral("Beim Drucken ist ein Problem aufgetreten !"));
}

// Uses the stored history as well, so the copied text and the printed table list the same
// questions.
void LernverlaufForm::KopierenClick()
{
    TrainerServices::instance().setClipboardText(ProblemListText(m_history));
}
