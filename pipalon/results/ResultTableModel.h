// The texts of the results table: 25 rows per column, each column held once as plain strings.
// Column 0 and row 0 are the heads (captions and column numbers): drawn in the button colours and
// never edited; every other cell is edited in place.
#pragma once

#include <QAbstractTableModel>
#include <QBrush>
#include <QList>
#include <QString>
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
    const QString &text(int col, int row) const;
    // The 25 texts of column `col` (0 <= col < columnCount()), row 0 first: for passes over the
    // whole table, without a bounds check per cell.
    const std::array<QString, Rows> &columnTexts(int col) const { return m_columns[col]; }
    // Writes a cell; dataChanged tells the views.
    void setText(int col, int row, const QString &text);
    // Writes whole columns from column `first` on, with one change signal for all.
    void setColumns(int first, const QList<QStringList> &columns);
    // The colours of the head cells.
    void setHeadBrushes(const QBrush &background, const QBrush &foreground);

private:
    QList<std::array<QString, Rows>> m_columns;
    QBrush m_headBackground;
    QBrush m_headForeground;
};
