/*
 * Keeps the texts of a fixed 25-row table and serves them to Qt views. Reads go from data through
 * text to textView, which cuts a cell out of its column's joined string; writes go through setText
 * or setColumns, which then emit dataChanged. Both writers and removeColumns must keep
 * m_rowLengths equal to the summed text lengths of each row, because rowTextLength starts from it.
 * The class's own methods take (col, row), Qt's index takes (row, column).
 */
#include "results/ResultTableModel.h"

ResultTableModel::ResultTableModel(int columns, QObject *parent)
    : QAbstractTableModel(parent)
{
    m_columns.resize(qMax(0, columns));
}

int ResultTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Rows;
}

int ResultTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ResultTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= m_columns.size() || index.row() >= Rows)
        return {};
    const bool head = index.column() == 0 || index.row() == 0;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(index.column(), index.row());
    case Qt::BackgroundRole:
        // An empty QVariant leaves the view its own colour. A default QBrush has the style
        // NoBrush, so heads get no special colour until setHeadBrushes supplies one.
        return head && m_headBackground.style() != Qt::NoBrush ? QVariant(m_headBackground) : QVariant();
    case Qt::ForegroundRole:
        return head && m_headForeground.style() != Qt::NoBrush ? QVariant(m_headForeground) : QVariant();
    default:
        return {};
    }
}

// Head cells are not refused here: only flags keeps views from editing them, so code can still
// write captions this way.
bool ResultTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    setText(index.column(), index.row(), value.toString());
    return true;
}

Qt::ItemFlags ResultTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0 || index.row() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool ResultTableModel::insertColumns(int column, int count, const QModelIndex &parent)
{
    if (parent.isValid() || column < 0 || column > m_columns.size() || count < 1)
        return false;
    beginInsertColumns(QModelIndex(), column, column + count - 1);
    // New columns hold no text and have all ends at 0, so m_rowLengths stays right without a
    // change. A column equal to the present count appends.
    m_columns.insert(column, count, {});
    endInsertColumns();
    return true;
}

bool ResultTableModel::removeColumns(int column, int count, const QModelIndex &parent)
{
    if (parent.isValid() || column < 0 || count < 1 || column + count > m_columns.size())
        return false;
    beginRemoveColumns(QModelIndex(), column, column + count - 1);
    // The lengths have to come off m_rowLengths while the columns still exist, as textView reads
    // them from m_columns.
    for (int col = column; col < column + count; ++col) {
        for (int row = 0; row < Rows; ++row)
            m_rowLengths[row] -= textView(col, row).size();
    }
    m_columns.remove(column, count);
    endRemoveColumns();
    return true;
}

void ResultTableModel::setColumnCount(int count)
{
    const int old = int(m_columns.size());
    if (count > old)
        insertColumns(old, count - old);
    else if (count < old)
        removeColumns(count, old - count);
}

qsizetype ResultTableModel::rowTextLength(int row, int columns) const
{
    if (row < 0 || row >= Rows)
        return 0;
    // The kept sum less the columns left out: the copy leaves out only the empty last column.
    qsizetype length = m_rowLengths[row];
    // A count below 0 leaves out all columns and gives 0; one past the table leaves out none.
    for (int col = int(qMax(qsizetype(0), qsizetype(columns))); col < m_columns.size(); ++col)
        length -= textView(col, row).size();
    return length;
}

QString ResultTableModel::text(int col, int row) const
{
    if (col < 0 || col >= m_columns.size() || row < 0 || row >= Rows)
        return {};
    const QStringView view = textView(col, row);
    return view.isEmpty() ? QString() : view.toString();
}

void ResultTableModel::setText(int col, int row, const QString &text)
{
    if (col < 0 || col >= m_columns.size() || row < 0 || row >= Rows)
        return;
    Column &column = m_columns[col];
    const qsizetype old = column.ends[row + 1] - column.ends[row];
    column.texts.replace(column.ends[row], old, text);
    // Everything behind the cell has moved by the change in length. With the texts "ab" and "cde",
    // ends begins 0, 2, 5; writing "x" to row 0 makes that 0, 1, 4.
    for (int later = row + 1; later <= Rows; ++later)
        column.ends[later] += text.size() - old;
    m_rowLengths[row] += text.size() - old;
    const QModelIndex cell = index(row, col);
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
}

void ResultTableModel::setColumns(int first, const QList<QStringList> &columns)
{
    // Lists past the last column are dropped: 3 lists from column 2 of a 4-column table give last
    // = min(5, 4) - 1 = 3. An empty list gives last = first - 1 and ends the call.
    const int last = int(qMin<qsizetype>(first + columns.size(), m_columns.size())) - 1;
    if (first < 0 || last < first)
        return;
    for (int col = first; col <= last; ++col) {
        const QStringList &rows = columns[col - first];
        Column &column = m_columns[col];
        // The old lengths come off before the loop below overwrites ends, from which textView
        // derives them.
        for (int row = 0; row < Rows; ++row)
            m_rowLengths[row] -= textView(col, row).size();
        qsizetype length = 0;
        for (int row = 0; row < Rows && row < rows.size(); ++row)
            length += rows[row].size();
        QString texts;
        texts.reserve(length);
        // Runs over all rows even when the list is shorter, so that missing rows become empty and
        // their ends are set too.
        for (int row = 0; row < Rows; ++row) {
            if (row < rows.size())
                texts += rows[row];
            column.ends[row + 1] = texts.size();
            m_rowLengths[row] += column.ends[row + 1] - column.ends[row];
        }
        column.texts = texts;
    }
    emit dataChanged(index(0, first), index(Rows - 1, last), {Qt::DisplayRole, Qt::EditRole});
}

void ResultTableModel::setHeadBrushes(const QBrush &background, const QBrush &foreground)
{
    m_headBackground = background;
    m_headForeground = foreground;
    if (!m_columns.isEmpty())
        emit dataChanged(index(0, 0), index(Rows - 1, int(m_columns.size()) - 1));
}
