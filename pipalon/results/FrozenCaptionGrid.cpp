#include "results/FrozenCaptionGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

// Positions of the table's scrolled columns (rows): the scroll value at which column (row)
// `index` is the first one beside the captions.
int columnStart(const QTableView *view, int col)
{
    int start = 0;
    for (int c = 1; c < col; ++c)
        start += view->columnWidth(c);
    return start;
}

int rowStart(const QTableView *view, int row)
{
    int start = 0;
    for (int r = 1; r < row; ++r)
        start += view->rowHeight(r);
    return start;
}

// The first column (row) seen whole beside the captions at a scroll position.
int firstScrolledColumn(const QTableView *view, int position)
{
    int col = 1;
    while (col < view->model()->columnCount() - 1 && columnStart(view, col) < position)
        ++col;
    return col;
}

int firstScrolledRow(const QTableView *view, int position)
{
    int row = 1;
    while (row < view->model()->rowCount() - 1 && rowStart(view, row) < position)
        ++row;
    return row;
}

namespace {

// The caption column and the number row lie over the cells that scroll under them, so the table
// scrolls by whole columns and rows like a grid: each scroll range ends at the start of a column
// (row), leaving blank room after the last one, and no position shows a column or row partly
// hidden under the captions. The table and the views of its frozen cells scroll alike.

template <class Start> void bring(QScrollBar *bar, int index, int room, Start startOf, int size)
{
    const int start = startOf(index);
    const int end = start + size;
    if (start < bar->value()) {
        bar->setValue(start);
    } else if (end > bar->value() + room) {
        int first = 1;
        while (first < index && end > startOf(first) + room)
            ++first;
        bar->setValue(startOf(first));
    }
}

template <class Size> void endAtAStart(QScrollBar *bar, int position, int count, Size size)
{
    int start = 0;
    for (int index = 1; index < count && start < bar->maximum(); ++index)
        start += size(index);
    if (start > bar->maximum())
        bar->setRange(0, start);
    bar->setValue(qMin(position, bar->maximum()));
}

// The cell is brought beside the captions, not under them, by whole columns and rows.
void scrollByCells(QTableView *view, const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (index.column() >= 1) {
        bring(
            view->horizontalScrollBar(), index.column(), view->viewport()->width() - view->columnWidth(0),
            [view](int col) { return columnStart(view, col); }, view->columnWidth(index.column()));
    }
    if (index.row() >= 1) {
        bring(
            view->verticalScrollBar(), index.row(), view->viewport()->height() - view->rowHeight(0),
            [view](int row) { return rowStart(view, row); }, view->rowHeight(index.row()));
    }
}

// After the view's own layout, which clamps the positions to its shorter ranges: the ranges end
// at a start and the positions are restored.
void endRangesAtStarts(QTableView *view, int acrossPosition, int downPosition)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    endAtAStart(view->horizontalScrollBar(), acrossPosition, model->columnCount(),
                [view](int col) { return view->columnWidth(col); });
    endAtAStart(view->verticalScrollBar(), downPosition, model->rowCount(),
                [view](int row) { return view->rowHeight(row); });
}

// A read-only view of the table's frozen cells.
class FrozenView : public QTableView
{
public:
    using QTableView::QTableView;

    void scrollTo(const QModelIndex &index, ScrollHint = EnsureVisible) override
    {
        scrollByCells(this, index);
    }

protected:
    void updateGeometries() override
    {
        const int across = horizontalScrollBar()->value();
        const int down = verticalScrollBar()->value();
        QTableView::updateGeometries();
        endRangesAtStarts(this, across, down);
    }
};

// Keeps the caption column and the number row of the table in place while the cells scroll: three
// read-only views of the same model lie over the table's edges (left column, top row, corner).
} // namespace

class FrozenCaptionFixedCells : public QObject
{
public:
    explicit FrozenCaptionFixedCells(FrozenCaptionGrid *grid)
        : QObject(grid),
          m_grid(grid)
    {
        m_column = makeView(QStringLiteral("FixedColumn"));
        m_row = makeView(QStringLiteral("FixedRow"));
        m_corner = makeView(QStringLiteral("FixedCorner"));
        for (QTableView *head : {m_row, m_corner}) {
            head->viewport()->setMouseTracking(true);
            head->viewport()->installEventFilter(this);
        }
        grid->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
        connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
            snap(m_grid->verticalScrollBar(), value, m_down, false);
            followScrolling();
        });
        connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
            snap(m_grid->horizontalScrollBar(), value, m_across, true);
            followScrolling();
        });
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
            if (m_resizingAll)
                return;
            for (QTableView *view : {m_column, m_row, m_corner})
                view->setColumnWidth(col, size);
            place();
        });
        connect(grid->verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int size) {
            for (QTableView *view : {m_column, m_row, m_corner})
                view->setRowHeight(row, size);
            place();
        });
        connect(grid->model(), &QAbstractItemModel::columnsInserted, this, [this] { syncSizes(); });
        connect(grid->model(), &QAbstractItemModel::columnsRemoved, this, [this] { syncSizes(); });
        syncSizes();
    }

    // Sets many column widths in one go. A header works out the positions of all sections after
    // each single resize it shows; with its updates off it leaves that to the next layout, so the
    // cost stays linear in the columns.
    void setColumnWidths(const QList<int> &widths, int defaultWidth)
    {
        QList<QHeaderView *> headers{m_grid->horizontalHeader()};
        for (QTableView *view : {m_column, m_row, m_corner})
            headers << view->horizontalHeader();
        QList<bool> updating;
        for (QHeaderView *header : headers) {
            updating << header->updatesEnabled();
            header->setUpdatesEnabled(false);
        }
        m_resizingAll = true;
        if (defaultWidth > 0)
            m_grid->horizontalHeader()->setDefaultSectionSize(defaultWidth);
        const int count = int(qMin<qsizetype>(widths.size(), m_grid->columnCount()));
        for (QHeaderView *header : headers) {
            for (int col = 0; col < count; ++col)
                header->resizeSection(col, widths[col]);
        }
        m_resizingAll = false;
        for (int k = 0; k < headers.size(); ++k)
            headers[k]->setUpdatesEnabled(updating[k]);
        place();
        m_grid->viewport()->update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_row->viewport() || watched == m_corner->viewport())
            return dragColumnLine(watched == m_row->viewport() ? m_row : m_corner, event);
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show
            || event->type() == QEvent::FontChange)
            syncSizes();
        return false;
    }

private:
    // The column whose right grid line is under x in a head view, or -1.
    int columnLineAt(const QTableView *view, int x) const
    {
        constexpr int reach = 3;
        for (int col = 0; col < m_grid->columnCount(); ++col) {
            const int line = view->columnViewportPosition(col) + view->columnWidth(col);
            if (view->columnViewportPosition(col) >= 0 && qAbs(x - line) <= reach)
                return col;
        }
        return -1;
    }

    // Dragging a grid line of the number row changes the width of the column left of it.
    bool dragColumnLine(QTableView *view, QEvent *event)
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const int col = mouse->button() == Qt::LeftButton
                                ? columnLineAt(view, mouse->position().toPoint().x())
                                : -1;
            if (col < 0)
                return false;
            m_dragColumn = col;
            m_dragStart = mouse->position().toPoint().x();
            m_dragWidth = m_grid->columnWidth(col);
            return true;
        }
        case QEvent::MouseMove: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const int x = mouse->position().toPoint().x();
            if (m_dragColumn >= 0) {
                m_grid->setColumnWidth(m_dragColumn, qMax(8, m_dragWidth + x - m_dragStart));
                return true;
            }
            if (columnLineAt(view, x) >= 0)
                view->viewport()->setCursor(Qt::SplitHCursor);
            else
                view->viewport()->unsetCursor();
            return false;
        }
        case QEvent::MouseButtonRelease:
            if (m_dragColumn < 0)
                return false;
            m_dragColumn = -1;
            return true;
        default:
            return false;
        }
    }

    QTableView *makeView(const QString &name)
    {
        auto *view = new FrozenView(m_grid);
        view->setObjectName(name);
        view->setModel(m_grid->model());
        view->setFocusPolicy(Qt::NoFocus);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionMode(QAbstractItemView::NoSelection);
        view->horizontalHeader()->hide();
        view->verticalHeader()->hide();
        view->verticalHeader()->setMinimumSectionSize(1);
        view->horizontalHeader()->setMinimumSectionSize(1);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setFrameShape(QFrame::NoFrame);
        view->setWordWrap(false);
        view->show();
        return view;
    }

    void syncSizes()
    {
        const int cols = m_grid->columnCount();
        const int rows = m_grid->rowCount();
        for (QTableView *view : {m_column, m_row, m_corner}) {
            // Positions are worked out once afterwards, not after every section (see setColumnWidths).
            QHeaderView *across = view->horizontalHeader();
            const bool updating = across->updatesEnabled();
            across->setUpdatesEnabled(false);
            for (int col = 0; col < cols; ++col)
                across->resizeSection(col, m_grid->columnWidth(col));
            across->setUpdatesEnabled(updating);
            for (int row = 0; row < rows; ++row)
                view->setRowHeight(row, m_grid->rowHeight(row));
        }
        place();
    }

    void place()
    {
        const QRect area = m_grid->viewport()->geometry();
        const int width = qMin(m_grid->columnWidth(0), area.width());
        const int height = qMin(m_grid->rowHeight(0), area.height());
        m_column->setGeometry(area.x(), area.y(), width, area.height());
        m_row->setGeometry(area.x(), area.y(), area.width(), height);
        m_corner->setGeometry(area.x(), area.y(), width, height);
        m_corner->raise();
        followScrolling();
    }

    // Scrolling moves by whole columns (rows), as in a grid: a position between two starts goes on
    // to the next start in the direction of the move, so that the arrows and the wheel still move.
    void snap(QScrollBar *bar, int value, int &last, bool across)
    {
        if (value == last)
            return;
        const int count = across ? m_grid->columnCount() : m_grid->rowCount();
        int start = 0;
        int previous = 0;
        for (int index = 1; index < count && start < value; ++index) {
            previous = start;
            start += across ? m_grid->columnWidth(index) : m_grid->rowHeight(index);
        }
        const int target = qMin(value >= start || value > last ? start : previous, bar->maximum());
        last = target;
        if (target != value)
            bar->setValue(target);
    }

    void followScrolling()
    {
        const int down = m_grid->verticalScrollBar()->value();
        const int across = m_grid->horizontalScrollBar()->value();
        // The views lay out lazily; their scroll ranges must be current before they follow.
        if (m_column->verticalScrollBar()->maximum() < down)
            m_column->doItemsLayout();
        if (m_row->horizontalScrollBar()->maximum() < across)
            m_row->doItemsLayout();
        m_column->verticalScrollBar()->setValue(down);
        m_row->horizontalScrollBar()->setValue(across);
    }

    FrozenCaptionGrid *m_grid;
    int m_dragColumn = -1; // the column whose grid line is being dragged
    int m_dragStart = 0;
    int m_dragWidth = 0;
    int m_across = 0; // the positions last snapped to
    int m_down = 0;
    QTableView *m_column;
    QTableView *m_row;
    QTableView *m_corner;
    bool m_resizingAll = false;
};

FrozenCaptionGrid::FrozenCaptionGrid(int columns, QWidget *parent)
    : QTableView(parent),
      m_table(new ResultTableModel(columns, this))
{
    setModel(m_table);
    // No header strips: the number row and the caption column are the heads, and the number
    // row's grid lines are dragged to change the column widths.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    m_fixed = new FrozenCaptionFixedCells(this);
}

void FrozenCaptionGrid::scrollTo(const QModelIndex &index, ScrollHint)
{
    scrollByCells(this, index);
}

void FrozenCaptionGrid::updateGeometries()
{
    const int across = horizontalScrollBar()->value();
    const int down = verticalScrollBar()->value();
    QTableView::updateGeometries();
    endRangesAtStarts(this, across, down);
}

void FrozenCaptionGrid::setCurrentCell(int row, int col)
{
    setCurrentIndex(m_table->index(row, col));
}

void FrozenCaptionGrid::setColumnWidths(const QList<int> &widths, int defaultWidth)
{
    m_fixed->setColumnWidths(widths, defaultWidth);
}
