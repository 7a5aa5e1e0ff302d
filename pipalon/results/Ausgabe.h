// The results window: the project table (one column per calculated element, one row per
// quantity) with the sum of all pressure losses below it. The table's cell texts are the project.
#pragma once

#include "model/ProjectFile.h"
#include "model/ResultRows.h"
#include "results/FrozenCaptionGrid.h"
#include "results/TablePainter.h"
#include "results/TextWidths.h"

#include <QString>
#include <array>
#include <functional>
#include <QWidget>

class QFrame;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QToolButton;

// The table's design font. Desktops here lack it; the table shows it in the desktop's sans-serif
// font, and a project keeps the name.
inline constexpr const char *DesignTableFont = "MS Sans Serif";
// The family the table is drawn in for a family a project names: the design font becomes the
// desktop's sans-serif font, any other is used as named.
QString TableDisplayFamily(const QString &family);

class QAction;

// The commands of the results window, one action each, shown by the button bar.
enum class TableCommand {
    Print,
    Font,
    ZoomIn,
    ZoomOut,
    ColumnWidth,
    RemoveColumn,
    OpenProject,
    SaveProject,
    CopyTable,
    CopyIntoInputs,
    Count
};

class TAusgabe_Fenster : public QWidget
{
    Q_OBJECT
public:
    // Rows of the table (ResultRows).
    static constexpr int RowCount = ResultRow::Count;
    static constexpr int RowDpMbar = ResultRow::DpMbar;

    explicit TAusgabe_Fenster(QWidget *parent = nullptr);
    ~TAusgabe_Fenster() override;

    QFrame *Panel1; // button bar on the right
    QFrame *Panel2; // status bar with the sum
    FrozenCaptionGrid *StringGrid1;
    QLabel *Label1;
    QLabel *Label_Summe;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QToolButton *SpeedButton3 = nullptr;
    QToolButton *SpeedButton4 = nullptr;
    QToolButton *SpeedButton5 = nullptr;
    QToolButton *SpeedButton6 = nullptr;
    QToolButton *SpeedButton7 = nullptr;
    QToolButton *SpeedButton8 = nullptr;
    QToolButton *SpeedButton9 = nullptr;
    QToolButton *SpeedButton10 = nullptr;
    QPlainTextEdit *Memo1; // hidden text buffer

    // The sum of row 23 over all element columns, in mbar, and its two texts (empty, and the sum
    // 0, when a column's loss is no number or the sum is beyond the range of numbers).
    double Summe = 0;
    QString SummeMbarText;
    QString SummeBarText;

    // The table as texts: column 0 holds the captions, the last column is the empty one that
    // receives the next result.
    int colCount() const;
    void setColCount(int count);
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString &text);
    // Writes whole columns from column `first` on (rows 0..24 of each, missing rows empty).
    void setColumns(int first, const QList<QStringList> &columns);
    // Left column of the table's selection.
    int selectedColumn() const;
    // True when the table has at least one element column.
    bool hasElementColumns() const { return colCount() > 2; }
    // Appends a new empty last column, numbered, and scrolls it into view.
    void appendEmptyColumn();

    void UpdateSum();

    // The action of a command; its tool button shows it and follows its enabled state.
    QAction *action(TableCommand command) const;
    // Runs a command whatever its button's state, for the main window's Tabelle menu.
    void run(TableCommand command);
    // The Tabelle menu's rule: printing and copying need an element column, copying into the
    // inputs a selected element column; the others can always run.
    bool canRun(TableCommand command) const;
    // The commands that need element columns (remove, save, copy, copy into the inputs): off when
    // the window is created and when the last column is removed, on after a calculation, after
    // an undone removal and, when the project has columns, after opening one.
    void updateActions(bool elementColumns);

    // Undoing the removal of columns, the last removed first: the column returns at its place with
    // its texts and width, the sum is recomputed and the project counts as unsaved. A new or opened
    // project starts without anything to undo.
    bool canUndoColumnRemoval() const { return !m_removedColumns.isEmpty(); }
    void undoColumnRemoval();
    // The selected cells (the current one when nothing is selected) as text on the clipboard.
    void copySelectedCells();
    // What printing the table prints: the captions, the element columns, the caption and sum.
    PrintedTable printedTable() const;

    // The table's column width, row height and font as a project file keeps them, and setting
    // them from an opened project.
    ProjectTableSettings tableSettings() const;
    void setTableSettings(const ProjectTableSettings &settings);

public slots:
    void SpeedButton1Click();  // print the table
    void SpeedButton2Click();  // table font
    void SpeedButton3Click();  // zoom in
    void SpeedButton4Click();  // zoom out
    void SpeedButton5Click();  // column width dialog
    void SpeedButton6Click();  // remove the selected column
    void SpeedButton7Click();  // open a project
    void SpeedButton8Click();  // save the project
    void SpeedButton9Click();  // copy the table to the clipboard
    void SpeedButton10Click(); // copy the selected column into the inputs
    void StringGrid1Click();
    // Keys the table does not turn into editing by itself (Enter): the editor opens on row 6, the
    // user's pipe tag, and stays closed elsewhere; in an open editor Enter keeps the text and
    // closes it. True when the key was used.
    bool StringGrid1KeyPress(QKeyEvent *event);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TableCommandRow;
    static const TableCommandRow TableCommands[];
    std::array<QAction *, std::size_t(TableCommand::Count)> m_actions{};
    void createActions();
    void setCommandEnabled(TableCommand command, bool enabled);
    // The commands' work.
    void printProjectTable();
    void chooseTableFont();
    void zoomIn();
    void zoomOut();
    void chooseColumnWidth();
    void removeSelectedColumn();
    void openProject();
    void saveProject();
    void copyTable();
    void copyIntoInputs();

    // The table's font colour as a project file gives it (0x00BBGGRR, negative: system colour).
    qint32 m_fontColor = 0;
    // The table's font family as the project keeps it, whatever family shows it here.
    QString m_fontName = QString::fromLatin1(DesignTableFont);

    struct RemovedColumn
    {
        int col;
        QStringList rows;
        int width;
    };
    QList<RemovedColumn> m_removedColumns;

    // Set while the program itself writes a cell: only the user's edits change the project.
    bool m_writingCell = false;

    // A cell the user edited: the project is unsaved, and an edited loss changes the sum.
    void cellEdited(int col, int row);

    void FormCreate();
    // Widens a column whose texts do not fit (the design widths assume a narrow font); never
    // narrows one.
    void fitColumn(int col);
    // The same for every column, all widths set at once; a positive width is first given to all.
    void fitAllColumns(int width);
    int neededWidth(int col);
    // The cell's text margins on both sides and the grid line.
    int cellMargins() const;
    // The widths of the texts in the table's current font.
    TextWidths m_textWidths;
    // Default sizes that, as in the designed grid, also resize every existing row or column
    // (columns no narrower than their texts).
    void setDefaultRowHeight(int height);
    void setDefaultColWidth(int width);
    // Scales the table font's pixel height, the row height and the column width.
    void zoom(int numerator, int denominator);
    // Resizes cells and scrolls back to the column and row that were first beside the captions.
    void keepScrolledCells(const std::function<void()> &resize);
};

extern TAusgabe_Fenster *Ausgabe_Fenster;

// Replaces the results window by a new, empty one (shown, untitled), for the start and for a new
// or opened project. The old window is hidden at once and deleted when control returns to the
// event loop, so a command of the old window may safely cause this.
void createResultsWindow();
