// The texts of the results table: 25 rows per column, each column's texts held together.
// Column 0 and row 0 are the heads (captions and column numbers): drawn in the button colours and
// never edited; every other cell is edited in place.
#pragma once

#include <QAbstractTableModel>
#include <QBrush>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>

class ResultTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int Rows = 25;

    explicit ResultTableModel(int columns, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool insertColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;

    void setColumnCount(int count);
    // The text of a cell; empty outside the table.
    QString text(int col, int row) const;
    // The same without a copy, for passes over many cells (0 <= col < columnCount(),
    // 0 <= row < Rows). Valid until the column changes.
    QStringView textView(int col, int row) const
    {
        const Column &column = m_columns[col];
        return QStringView(column.texts).sliced(column.ends[row], column.ends[row + 1] - column.ends[row]);
    }
    // The summed length of row `row`'s texts over the first `columns` columns, kept as the texts
    // change: a pass over all texts can size its result without reading them first.
    qsizetype rowTextLength(int row, int columns) const;
    // Writes a cell; dataChanged tells the views.
    void setText(int col, int row, const QString &text);
    // Writes whole columns from column `first` on, with one change signal for all.
    void setColumns(int first, const QList<QStringList> &columns);
    // The colours of the head cells.
    void setHeadBrushes(const QBrush &background, const QBrush &foreground);

private:
    // A column's 25 texts one after another in one string, row r at [ends[r], ends[r + 1]): the
    // texts of a large table then lie in few places, and a pass over all of them runs through
    // memory in order instead of following a pointer per cell.
    struct Column
    {
        QString texts;
        std::array<qsizetype, Rows + 1> ends{};
    };

    QList<Column> m_columns;
    std::array<qsizetype, Rows> m_rowLengths{}; // over all columns
    QBrush m_headBackground;
    QBrush m_headForeground;
};
