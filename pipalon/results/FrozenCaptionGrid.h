// The results table's grid: the caption column and the number row stay in place while the cells
// scroll under them (three read-only views of the same model lie over the table's edges, named
// "FixedColumn", "FixedRow" and "FixedCorner"), the table scrolls by whole columns and rows, and the
// number row's grid lines are dragged to change column widths, as in a grid with fixed cells. The
// table has no header strips of its own.
#pragma once

#include "results/ResultTableModel.h"

#include <QTableView>

class FrozenCaptionFixedCells;

class FrozenCaptionGrid : public QTableView
{
    Q_OBJECT
public:
    FrozenCaptionGrid(int columns, QWidget *parent = nullptr);

    // The texts the grid shows (its model).
    ResultTableModel *table() const { return m_table; }
    int rowCount() const { return m_table->rowCount(); }
    int columnCount() const { return m_table->columnCount(); }
    void setColumnCount(int count) { m_table->setColumnCount(count); }
    void removeColumn(int col) { m_table->removeColumns(col, 1); }
    // The current cell, as in a grid of items.
    void setCurrentCell(int row, int col);
    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return currentIndex().column(); }
    // The widths of the first widths.size() columns at once; the others keep theirs. A positive
    // default width becomes the width of new columns (and, as the header does, of all first).
    void setColumnWidths(const QList<int> &widths, int defaultWidth = 0);

    // The cell is brought beside the captions, not under them.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
    void updateGeometries() override;

private:
    ResultTableModel *m_table;
    FrozenCaptionFixedCells *m_fixed;
};

// Positions of a grid's scrolled columns (rows): the scroll value at which column (row) `col`
// (`row`) is the first one beside the captions.
int columnStart(const QTableView *view, int col);
int rowStart(const QTableView *view, int row);
// The first column (row) seen whole beside the captions at a scroll position.
int firstScrolledColumn(const QTableView *view, int position);
int firstScrolledRow(const QTableView *view, int position);
