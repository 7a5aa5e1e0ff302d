#include "results/ResultTableModel.h"

#include <QSet>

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
        return m_columns[index.column()][index.row()];
    case Qt::BackgroundRole:
        return head && m_headBackground.style() != Qt::NoBrush ? QVariant(m_headBackground) : QVariant();
    case Qt::ForegroundRole:
        return head && m_headForeground.style() != Qt::NoBrush ? QVariant(m_headForeground) : QVariant();
    default:
        return {};
    }
}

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
    m_columns.insert(column, count, {});
    endInsertColumns();
    return true;
}

bool ResultTableModel::removeColumns(int column, int count, const QModelIndex &parent)
{
    if (parent.isValid() || column < 0 || count < 1 || column + count > m_columns.size())
        return false;
    beginRemoveColumns(QModelIndex(), column, column + count - 1);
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

const QString &ResultTableModel::text(int col, int row) const
{
    static const QString none;
    if (col < 0 || col >= m_columns.size() || row < 0 || row >= Rows)
        return none;
    return m_columns[col][row];
}

void ResultTableModel::setText(int col, int row, const QString &text)
{
    if (col < 0 || col >= m_columns.size() || row < 0 || row >= Rows)
        return;
    m_columns[col][row] = text;
    const QModelIndex cell = index(row, col);
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
}

void ResultTableModel::setColumns(int first, const QList<QStringList> &columns)
{
    const int last = int(qMin<qsizetype>(first + columns.size(), m_columns.size())) - 1;
    if (first < 0 || last < first)
        return;
    // The columns of a project repeat most of their texts (medium, element, captions of the
    // values): each distinct text is kept once and shared.
    QSet<QString> distinct;
    for (int col = first; col <= last; ++col) {
        const QStringList &rows = columns[col - first];
        for (int row = 0; row < Rows; ++row) {
            const QString text = rows.value(row);
            m_columns[col][row] = text.isEmpty() ? QString() : *distinct.insert(text);
        }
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
