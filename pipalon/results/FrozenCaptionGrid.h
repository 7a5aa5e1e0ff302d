// The results table's grid: the caption column and the number row stay in place while the cells
// scroll under them (three read-only views of the same model lie over the table's edges, named
// "FixedColumn", "FixedRow" and "FixedCorner"), the table scrolls by whole columns and rows, and the
// number row's grid lines are dragged to change column widths, as in a grid with fixed cells. The
// table has no header strips of its own.
#pragma once

#include <QTableWidget>

class FrozenCaptionGrid : public QTableWidget
{
public:
    FrozenCaptionGrid(int rows, int columns, QWidget *parent = nullptr);

    // The cell is brought beside the captions, not under them.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
    void updateGeometries() override;
};

// Positions of a grid's scrolled columns (rows): the scroll value at which column (row) `col`
// (`row`) is the first one beside the captions.
int columnStart(const QTableView *view, int col);
int rowStart(const QTableView *view, int row);
// The first column (row) seen whole beside the captions at a scroll position.
int firstScrolledColumn(const QTableView *view, int position);
int firstScrolledRow(const QTableView *view, int position);
