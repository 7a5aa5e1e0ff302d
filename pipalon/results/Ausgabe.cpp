/*
 * Shows the calculated elements as a table, one column each, and carries out the commands on it:
 * printing, font, zoom, widths, removing and restoring columns, copying, and handing a column back
 * to the inputs. Column 0 holds the captions and the last column stays empty for the next result,
 * so the elements lie in columns 1 to colCount() - 2. Texts the program writes go through setCell
 * and setColumns, which raise m_writingCell; a change arriving without that flag is the user's and
 * marks the project as modified. Code that adds, removes or fills columns must call UpdateSum
 * itself. The command table drives the actions and the buttons, while opening, saving and closing
 * are passed on to the main window.
 */
#include "results/Ausgabe.h"
#include "catalog/ElementCatalog.h"
#include "engine/CalcState.h"
#include "engine/NumberText.h"
#include "model/Project.h"
#include "model/ResultColumn.h"
#include "results/FrozenCaptionGrid.h"
#include "results/TableExportText.h"
#include "results/TableOutput.h"
#include "results/TablePainter.h"
#include "results/Zell_dlg.h"
#include "widgets/FormKit.h"
#include "widgets/Glyphs.h"
#include "widgets/MainInputs.h"
#include "widgets/UiServices.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QItemSelectionModel>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

// Set by the constructor, and cleared by the destructor or by createResultsWindow. Users have to
// expect null while no window exists.
TAusgabe_Fenster *Ausgabe_Fenster = nullptr;

// The commands of the button bar, top to bottom: button, picture, hint, work.
struct TAusgabe_Fenster::TableCommandRow
{
    TableCommand command;
    const char *button;
    // The window's data member that receives the button, so that setCommandEnabled can find it
    // again through the same row.
    QToolButton *TAusgabe_Fenster::*member;
    Glyph glyph;
    const char *hint;
    void (TAusgabe_Fenster::*work)();
};

// The order here is the order of the buttons. Actions are stored by the command's enum value and
// not by position, so rows can be moved freely, but a command without a row would get neither
// action nor button. The hints are read as UTF-8.
const TAusgabe_Fenster::TableCommandRow TAusgabe_Fenster::TableCommands[] = {
    {TableCommand::Print, "SpeedButton1", &TAusgabe_Fenster::SpeedButton1, Glyph::Print, "Tabelle drucken",
     &TAusgabe_Fenster::printProjectTable},
    {TableCommand::Font, "SpeedButton2", &TAusgabe_Fenster::SpeedButton2, Glyph::Font, "Schriftart ändern",
     &TAusgabe_Fenster::chooseTableFont},
    {TableCommand::ZoomIn, "SpeedButton3", &TAusgabe_Fenster::SpeedButton3, Glyph::ZoomIn, "Ansicht größer",
     &TAusgabe_Fenster::zoomIn},
    {TableCommand::ZoomOut, "SpeedButton4", &TAusgabe_Fenster::SpeedButton4, Glyph::ZoomOut,
     "Ansicht kleiner", &TAusgabe_Fenster::zoomOut},
    {TableCommand::ColumnWidth, "SpeedButton5", &TAusgabe_Fenster::SpeedButton5, Glyph::ColumnWidth,
     "Spaltenbreite ändern", &TAusgabe_Fenster::chooseColumnWidth},
    {TableCommand::RemoveColumn, "SpeedButton6", &TAusgabe_Fenster::SpeedButton6, Glyph::RemoveColumn,
     "Gewählte Spalte entfernen", &TAusgabe_Fenster::removeSelectedColumn},
    {TableCommand::OpenProject, "SpeedButton7", &TAusgabe_Fenster::SpeedButton7, Glyph::Open,
     "Projekt öffnen", &TAusgabe_Fenster::openProject},
    {TableCommand::SaveProject, "SpeedButton8", &TAusgabe_Fenster::SpeedButton8, Glyph::Save,
     "Projekt speichern", &TAusgabe_Fenster::saveProject},
    {TableCommand::CopyTable, "SpeedButton9", &TAusgabe_Fenster::SpeedButton9, Glyph::CopyTable,
     "Tabelle kopieren", &TAusgabe_Fenster::copyTable},
    {TableCommand::CopyIntoInputs, "SpeedButton10", &TAusgabe_Fenster::SpeedButton10, Glyph::CopyToInputs,
     "Kopieren in Eingabefelder", &TAusgabe_Fenster::copyIntoInputs},
};

namespace {

} // namespace

// Replaces the design's font by the family the desktop really uses for its general font; other
// names pass unchanged. The result is for drawing only: m_fontName keeps the name that belongs to
// the project.
QString TableDisplayFamily(const QString &family)
{
    if (family.compare(QLatin1String(DesignTableFont), Qt::CaseInsensitive) != 0)
        return family;
    return QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
}

// The order of the steps matters: the actions must exist before the button bar reads their
// pictures and hints, and the grid and the bar before FormCreate fills the one and disables parts
// of the other.
TAusgabe_Fenster::TAusgabe_Fenster(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // Other windows reach this one only through its global reference.
    Ausgabe_Fenster = this;
    setObjectName(QStringLiteral("Ausgabe_Fenster"));
    // A new results window is a new, untitled project; its caption follows the project's file,
    // and a caption set on it names the file.
    Project::current().setPath(QString());
    setWindowTitle(Project::current().caption());
    setWindowIcon(glyphIcon(Glyph::Program));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    StringGrid1 = new FrozenCaptionGrid(2, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setFont(QFont(TableDisplayFamily(m_fontName), 8));
    StringGrid1->verticalHeader()->setMinimumSectionSize(8);
    StringGrid1->verticalHeader()->setDefaultSectionSize(16);
    // The user cannot drag row heights; they change through setDefaultRowHeight, which keeps all
    // rows alike.
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *columns = StringGrid1->horizontalHeader();
    columns->setDefaultSectionSize(150);
    columns->setMinimumSectionSize(8);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setHighlightSections(false);
    // The caption column and the number row are headers: drawn alike, never edited.
    StringGrid1->table()->setHeadBrushes(palette().button(), palette().buttonText());
    StringGrid1->setShowGrid(true);
    StringGrid1->setWordWrap(false);
    StringGrid1->setTabKeyNavigation(true);
    StringGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::AnyKeyPressed);
    // Keeps the user's selection to one block, which copySelectedCells relies on.
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    StringGrid1->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setFixedWidth(29);
    createActions();
    auto *bar = new QVBoxLayout(Panel1);
    bar->setContentsMargins(2, 2, 2, 2);
    bar->setSpacing(1);
    for (const TableCommandRow &command : TableCommands) {
        QAction *action = m_actions[std::size_t(command.command)];
        QToolButton *button = makePictureButton(Panel1, command.button, action->icon(), action->toolTip());
        // Ties the button to its action: a click triggers the action, and enabling or disabling
        // the action reaches the button.
        button->setDefaultAction(action);
        this->*command.member = button;
        bar->addWidget(button);
    }
    bar->addStretch();

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Raised);
    Panel2->setFixedHeight(30);
    Label1 = makeLabel(Panel2, "Label1", SumCaption());
    Label_Summe = makeLabel(Panel2, "Label_Summe", QStringLiteral("0,00 bar"));
    QFont bold = Label_Summe->font();
    bold.setBold(true);
    Label_Summe->setFont(bold);
    auto *status = new QHBoxLayout(Panel2);
    status->setContentsMargins(8, 2, 8, 2);
    status->addWidget(Label1);
    status->addWidget(Label_Summe);
    status->addStretch();

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(StringGrid1);
    top->addWidget(Panel1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addWidget(Panel2);

    move(0, 193);
    resize(640, 277);

    // Runs before the signals are connected, so that the first texts and the first current cell
    // neither count as edits nor call StringGrid1Click.
    FormCreate();
    // Both signals are needed, because selectedColumn uses the selection and, without one, the
    // current cell, and either can change alone.
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TAusgabe_Fenster::StringGrid1Click);
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TAusgabe_Fenster::StringGrid1Click);
    // Looks at the first changed cell only. That is enough for an edit by the user, which changes
    // one cell; block writes by the program are ignored through m_writingCell.
    connect(StringGrid1->table(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &cell) { cellEdited(cell.column(), cell.row()); });
    // Lets eventFilter see the grid's keys before the grid handles them itself.
    StringGrid1->installEventFilter(this);
    // This connection and the next mirror the caption and the project's path in both directions.
    // The circle ends because Qt sends no change signal for a title that is already set. The test
    // for the current window keeps a replaced one, still waiting for its deletion, out of it.
    connect(&Project::current(), &Project::pathChanged, this, [this](const QString &caption) {
        if (Ausgabe_Fenster == this)
            setWindowTitle(caption);
    });
    connect(this, &QWidget::windowTitleChanged, this, [this](const QString &title) {
        if (Ausgabe_Fenster == this)
            Project::current().setPath(title);
    });
}

TAusgabe_Fenster::~TAusgabe_Fenster()
{
    // A newer window may already have taken the pointer; that one must not be cleared.
    if (Ausgabe_Fenster == this)
        Ausgabe_Fenster = nullptr;
    // A cell editor still open commits its text while the grid goes down with this window, after
    // this part of it is gone already: the table's signals must not reach it any more.
    disconnect(StringGrid1->table(), nullptr, this, nullptr);
    disconnect(StringGrid1->selectionModel(), nullptr, this, nullptr);
}

// Puts the empty table into its starting state: captions in column 0 and the first empty column
// with number 1. No element exists yet, so the commands that need one are switched off.
void TAusgabe_Fenster::FormCreate()
{
    updateActions(false);
    StringGrid1->setColumnWidth(0, 145);
    for (int row = 0; row < RowCount; ++row)
        setCell(0, row, QString());
    setCell(1, ResultRow::Number, QStringLiteral("1"));
    for (const ResultRowInfo &row : ResultRows) {
        if (row.captionSource == RowCaption::Fixed)
            setCell(0, row.row, QString::fromUtf8(row.caption));
    }
    // The medium captions come from the main window's labels as they stand now. Without a main
    // window these four cells stay empty; the design captions in ResultRows are not used here.
    if (MainWindowInputs) {
        const MediumCaptions captions = MainWindowInputs->mediumCaptions();
        setCell(0, ResultRow::Medium, captions.name);
        setCell(0, ResultRow::Flow, captions.flow);
        setCell(0, ResultRow::Density, captions.density);
        setCell(0, ResultRow::Viscosity, captions.viscosity);
    }
    // Comes after the captions, as it widens the 145 pixels set above if one of them needs more.
    fitColumn(0);
    StringGrid1->setCurrentCell(1, 1);
}

// Counts the caption column and the empty last column too: with two results it is 4.
int TAusgabe_Fenster::colCount() const
{
    return StringGrid1->columnCount();
}

void TAusgabe_Fenster::setColCount(int count)
{
    StringGrid1->setColumnCount(count);
}

// Column first, then row, the reverse of Qt's own order. setCell, textView and the callbacks for
// the texts follow the same order.
QString TAusgabe_Fenster::cell(int col, int row) const
{
    return StringGrid1->table()->text(col, row);
}

// Writes on behalf of the program, so cellEdited neither marks the project as modified nor renews
// the sum. The earlier flag is put back instead of being cleared, so a write inside another write
// does not end the outer one's protection.
void TAusgabe_Fenster::setCell(int col, int row, const QString &text)
{
    const bool writing = m_writingCell;
    m_writingCell = true;
    StringGrid1->table()->setText(col, row, text);
    m_writingCell = writing;
}

// Writes whole columns under one flag, starting at column first. Callers renew the sum themselves,
// as undoColumnRemoval does.
void TAusgabe_Fenster::setColumns(int first, const QList<QStringList> &columns)
{
    const bool writing = m_writingCell;
    m_writingCell = true;
    StringGrid1->table()->setColumns(first, columns);
    m_writingCell = writing;
}

// Reached for each change in the model but acts on the user's edits alone. Column 0 and row 0 are
// headers and do not count, and only the row of losses in mbar can change the sum.
void TAusgabe_Fenster::cellEdited(int col, int row)
{
    if (m_writingCell || col < 1 || row < 1)
        return;
    Project::current().setModified(true);
    if (row == RowDpMbar)
        UpdateSum();
}

// The leftmost column of the selection, wherever the current cell stands: with columns 3 to 5
// selected and the cursor in 5 it is 3. Without a selection it is the current column.
int TAusgabe_Fenster::selectedColumn() const
{
    const QItemSelection ranges = StringGrid1->selectionModel()->selection();
    if (!ranges.isEmpty()) {
        int left = ranges.first().left();
        for (const QItemSelectionRange &range : ranges)
            left = qMin(left, range.left());
        return left;
    }
    return StringGrid1->currentColumn();
}

// Adds up the loss row and keeps the number and its texts together, so that label and members
// agree. It has to follow each change of columns or losses made by the program, because cellEdited
// ignores those.
void TAusgabe_Fenster::UpdateSum()
{
    const LossSum total = SumOfLosses(
        colCount(), [this](int col) { return StringGrid1->table()->textView(col, RowDpMbar); });
    Summe = total.sum;
    SummeMbarText = total.mbarText;
    SummeBarText = total.barText;
    Label_Summe->setText(total.label);
}

ProjectTableSettings TAusgabe_Fenster::tableSettings() const
{
    const QFont font = StringGrid1->font();
    ProjectTableSettings s;
    // The default sizes are stored, not the widths of single columns; setTableSettings widens
    // columns again where their texts need it.
    s.colWidth = StringGrid1->horizontalHeader()->defaultSectionSize();
    s.rowHeight = StringGrid1->verticalHeader()->defaultSectionSize();
    // The project's own family name, which can differ from the family the grid draws with after
    // TableDisplayFamily.
    s.fontName = m_fontName;
    s.fontColor = m_fontColor;
    // Zooming sets the font in pixels; the file keeps points.
    s.fontSize = font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
    s.bold = font.bold();
    s.italic = font.italic();
    s.underline = font.underline();
    s.strikeOut = font.strikeOut();
    return s;
}

void TAusgabe_Fenster::setTableSettings(const ProjectTableSettings &settings)
{
    keepScrolledCells([&] {
        setDefaultColWidth(settings.colWidth);
        setDefaultRowHeight(settings.rowHeight);
        m_fontName = settings.fontName;
        QFont font(TableDisplayFamily(settings.fontName), settings.fontSize);
        font.setBold(settings.bold);
        font.setItalic(settings.italic);
        font.setUnderline(settings.underline);
        font.setStrikeOut(settings.strikeOut);
        // System colours (negative) stay the desktop's text colour.
        m_fontColor = settings.fontColor;
        QPalette colours = StringGrid1->palette();
        if (settings.fontColor >= 0) {
            // Red sits in the lowest byte: 255 is pure red, and 0xFF0000 is pure blue.
            const quint32 bgr = quint32(settings.fontColor);
            colours.setColor(QPalette::Text, QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff));
        } else {
            colours.setColor(QPalette::Text, palette().color(QPalette::Text));
        }
        StringGrid1->setPalette(colours);
        StringGrid1->setFont(font);
        // Comes last, because the widths needed depend on the new font. The 0 keeps the present
        // widths as the minimum.
        fitAllColumns(0);
    });
}

// Called when the last column has been filled: that one is widened to its texts and a new empty
// one is added behind it. The new number equals the column's index, so a table of 4 columns gets
// column 4 with number "4".
void TAusgabe_Fenster::appendEmptyColumn()
{
    const int col = colCount();
    fitColumn(col - 1);
    setColCount(col + 1);
    setCell(col, 0, QString::number(col));
    // Scrolled to the end at once, before the next paint lays the table out, so that the new empty
    // column is seen whole beside the last result.
    StringGrid1->doItemsLayout();
    QScrollBar *across = StringGrid1->horizontalScrollBar();
    across->setValue(across->maximum());
}

// Sets the default as well as the rows already there: tableSettings and zoom read the height back
// from the default.
void TAusgabe_Fenster::setDefaultRowHeight(int height)
{
    QHeaderView *rows = StringGrid1->verticalHeader();
    rows->setDefaultSectionSize(height);
    for (int row = 0; row < StringGrid1->rowCount(); ++row)
        rows->resizeSection(row, height);
}

// The width is a minimum, not an exact size: a column with longer texts becomes wider, so no text
// is cut off.
void TAusgabe_Fenster::setDefaultColWidth(int width)
{
    fitAllColumns(width);
}

// Qt's item painting leaves the focus margin plus one pixel free on either side of the text, and
// two more pixels are added. A margin of 2 gives 2 * 3 + 2 = 8.
int TAusgabe_Fenster::cellMargins() const
{
    return 2 * (StringGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, StringGrid1) + 1)
           + 2;
}

// Measures one column by asking for a single one and reading col whatever index comes in. A column
// that does not exist needs 0, so fitColumn leaves the grid alone.
int TAusgabe_Fenster::neededWidth(int col)
{
    const ResultTableModel &table = *StringGrid1->table();
    if (col < 0 || col >= table.columnCount())
        return 0;
    const std::vector<int> widest = m_textWidths.widest(
        StringGrid1->font(), 1, RowCount, [&table, col](int, int row) { return table.textView(col, row); });
    return widest.front() + cellMargins();
}

// Only ever widens; a column the user has made wider keeps its width.
void TAusgabe_Fenster::fitColumn(int col)
{
    const int needed = neededWidth(col);
    if (needed > StringGrid1->columnWidth(col))
        StringGrid1->setColumnWidth(col, needed);
}

// Measures all columns in one pass and sets the widths together. A positive width is the minimum
// for each column; 0 takes each column's present width instead. With width 150 and margins of 8, a
// text of 170 pixels gives 178, and one of 90 gives 150.
void TAusgabe_Fenster::fitAllColumns(int width)
{
    const ResultTableModel &table = *StringGrid1->table();
    const std::vector<int> widest = m_textWidths.widest(
        StringGrid1->font(), colCount(), RowCount,
        [&table](int col, int row) { return table.textView(col, row); });
    const int margins = cellMargins();
    QList<int> widths(colCount());
    for (int col = 0; col < colCount(); ++col)
        widths[col] = qMax(width > 0 ? width : StringGrid1->columnWidth(col),
                           widest[std::size_t(col)] + margins);
    StringGrid1->setColumnWidths(widths, width);
}

namespace {

// Rows 0..24 of the caption column and the element columns, without the empty last column.
QList<QStringList> tableColumns(const TAusgabe_Fenster &window)
{
    QList<QStringList> columns;
    for (int col = 0; col < window.colCount() - 1; ++col) {
        QStringList rows;
        for (int row = 0; row < TAusgabe_Fenster::RowCount; ++row)
            rows << window.cell(col, row);
        columns << rows;
    }
    return columns;
}

} // namespace

// Copies the texts out of the window, so that the pages can be painted beside it without reading
// widgets that may change meanwhile.
PrintedTable TAusgabe_Fenster::printedTable() const
{
    PrintedTable table;
    table.caption = windowTitle();
    table.fontFamily = StringGrid1->font().family();
    table.columns = tableColumns(*this);
    table.sumText = Label_Summe->text();
    return table;
}

void TAusgabe_Fenster::printProjectTable()
{
    if (!hasElementColumns())
        return;
    // Printed in the printer's own resolution: the page layout is in its pixels.
    QPrinter printer(QPrinter::HighResolution);
    if (!UiServices::instance().choosePrinter(this, printer))
        return;
    printer.setDocName(QStringLiteral("Pipalon") + windowTitle());
    // Set after the dialog, so the table is printed in landscape whatever was chosen there.
    printer.setPageOrientation(QPageLayout::Landscape);
    // The pages are painted beside the window, which keeps answering; Abbrechen ends the job.
    const PrintedTable table = printedTable();
    PageProgress progress;
    bool printed = false;
    // The callbacks refer to local variables, and printed is read right after the call, so
    // RunWithProgress must not return before the work has ended.
    RunWithProgress(
        this, tr("Tabelle wird gedruckt..."), 0, [&progress] { return progress.done.load(); },
        progress.cancel, [&] { printed = printTable(printer, table, &progress); },
        PageProgressText(progress, tr("Tabelle wird gedruckt...")),
        [&progress] { return progress.pages.load(); });
    // Asked first, because a cancelled job may also come back as not printed and would then be
    // shown as an error.
    if (progress.cancelled)
        UiServices::information(this, tr("Der Druck wurde abgebrochen."));
    else if (!printed)
        UiServices::error(this, tr("Die Tabelle konnte nicht gedruckt werden."));
}

void TAusgabe_Fenster::chooseTableFont()
{
    // The dialog starts on the family the table is really drawn in: for one this system lacks it
    // would preselect its own first family. The project keeps its family name unless the user
    // chose another. A cancelled dialog hands back the font it was preset with; the row height is
    // set from it all the same.
    QFont shown = StringGrid1->font();
    shown.setFamily(QFontInfo(shown).family());
    const QFont font = UiServices::instance().chooseFont(this, shown).value_or(shown);
    if (font.family() != shown.family())
        m_fontName = font.family();
    keepScrolledCells([&] {
        StringGrid1->setFont(font);
        // Twice the point size: 8 points give the 16 pixels the rows start with.
        setDefaultRowHeight(2 * QFontInfo(font).pointSize());
        fitAllColumns(0);
    });
}

// The scroll bars count pixels, so the same value would show other cells once sizes change. The
// first visible column and row are remembered by index and turned back into pixels afterwards. The
// layout in between is needed because the scroll ranges still belong to the old sizes.
void TAusgabe_Fenster::keepScrolledCells(const std::function<void()> &resize)
{
    QScrollBar *across = StringGrid1->horizontalScrollBar();
    QScrollBar *down = StringGrid1->verticalScrollBar();
    const int col = firstScrolledColumn(StringGrid1, across->value());
    const int row = firstScrolledRow(StringGrid1, down->value());
    resize();
    StringGrid1->doItemsLayout();
    across->setValue(columnStart(StringGrid1, col));
    down->setValue(rowStart(StringGrid1, row));
}

// Scales font, rows and columns by the same fraction, but rounds each to whole pixels: a row of 16
// becomes 19 (19.2), and 19 goes back to 16 (15.83). At least 1 remains, so no size falls to zero.
void TAusgabe_Fenster::zoom(int numerator, int denominator)
{
    // Multiplied before dividing: 5/6 of a size is exact where it ends in a half.
    const auto scaled = [=](int size) {
        return qMax(1, RoundHalfEven(double(size) * numerator / denominator));
    };
    keepScrolledCells([&] {
        QFont font = StringGrid1->font();
        font.setPixelSize(scaled(QFontInfo(font).pixelSize()));
        StringGrid1->setFont(font);
        setDefaultRowHeight(scaled(StringGrid1->verticalHeader()->defaultSectionSize()));
        // Follows the font, because the columns are measured with it: a column's text can demand
        // more than the scaled width.
        setDefaultColWidth(scaled(StringGrid1->horizontalHeader()->defaultSectionSize()));
    });
}

void TAusgabe_Fenster::zoomIn()
{
    zoom(6, 5); // 1,2
}

void TAusgabe_Fenster::zoomOut()
{
    zoom(5, 6);
}

// The dialog can end in three ways: accepted takes the typed number, the standard result takes
// StandardWidth, and anything else changes nothing. A refused entry also leaves the table as it
// was.
void TAusgabe_Fenster::chooseColumnWidth()
{
    if (!ZellbreiteDlg)
        return;
    const int result = UiServices::instance().execModal(*ZellbreiteDlg);
    int width = TZellbreiteDlg::StandardWidth;
    if (result == QDialog::Accepted) {
        const QString text = ZellbreiteDlg->Edit1->text();
        const std::optional<int> typed = ReadInteger(text);
        if (!typed) {
            UiServices::error(this, QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text));
            return;
        }
        // A width of no pixels or less would hide the table, or be ignored by it without a word.
        if (*typed < kMinColumnWidth || *typed > kMaxColumnWidth) {
            UiServices::error(this, tr("Die Spaltenbreite muß zwischen %1 und %2 liegen!")
                                        .arg(kMinColumnWidth)
                                        .arg(kMaxColumnWidth));
            return;
        }
        width = *typed;
    } else if (result != TZellbreiteDlg::StandardResult) {
        return;
    }
    keepScrolledCells([&] { setDefaultColWidth(width); });
}

void TAusgabe_Fenster::removeSelectedColumn()
{
    const int left = selectedColumn();
    // The caption column and the empty last column cannot be removed. Of a wider selection only
    // the leftmost column goes.
    if (hasElementColumns() && left >= 1 && left < colCount() - 1) {
        // Texts and width are kept for undoColumnRemoval, and must be read before the column is
        // gone.
        RemovedColumn removed{left, {}, StringGrid1->columnWidth(left)};
        for (int row = 0; row < RowCount; ++row)
            removed.rows << cell(left, row);
        m_removedColumns << removed;
        StringGrid1->removeColumn(left);
        // The columns to the right have moved up by one and get their numbers anew: after removing
        // 2 out of 1 to 4, the old 3 and 4 become 2 and 3.
        for (int col = left; col < colCount(); ++col)
            setCell(col, 0, QString::number(col));
        UpdateSum();
        // The file still holds the column: closing, New and Open must ask.
        Project::current().setModified(true);
        // The cursor goes to the column that moved into the gap, in the same row but never in the
        // number row.
        StringGrid1->setCurrentCell(StringGrid1->currentRow() < 1 ? 1 : StringGrid1->currentRow(),
                                    qMin(left, colCount() - 1));
    }
    if (!hasElementColumns())
        updateActions(false);
}

// Brings back the column removed last, so repeated calls undo the removals in reverse order.
// Without a stored column nothing happens.
void TAusgabe_Fenster::undoColumnRemoval()
{
    if (m_removedColumns.isEmpty())
        return;
    const RemovedColumn removed = m_removedColumns.takeLast();
    // Columns are only appended or removed behind a removal's back, so its place is still there.
    const int col = qBound(1, removed.col, colCount() - 1);
    // Inserted before the column now standing there, so the empty column stays last.
    StringGrid1->table()->insertColumns(col, 1);
    setColumns(col, {removed.rows});
    // The stored texts include the number the column had, so it is renumbered together with those
    // behind it.
    for (int c = col; c < colCount(); ++c)
        setCell(c, 0, QString::number(c));
    StringGrid1->setColumnWidth(col, removed.width);
    UpdateSum();
    Project::current().setModified(true);
    updateActions(true);
    // The restored column alone is selected: Ctrl, still held after Ctrl+Z, would otherwise add it
    // to the old selection.
    const int row = StringGrid1->currentRow() < 1 ? 1 : StringGrid1->currentRow();
    StringGrid1->selectionModel()->setCurrentIndex(StringGrid1->table()->index(row, col),
                                                   QItemSelectionModel::ClearAndSelect);
}

void TAusgabe_Fenster::copySelectedCells()
{
    // The selection is one block of cells; without one, the current cell is copied.
    const QItemSelection ranges = StringGrid1->selectionModel()->selection();
    QModelIndex current = StringGrid1->currentIndex();
    int left, top, right, bottom;
    if (!ranges.isEmpty()) {
        left = ranges.first().left();
        top = ranges.first().top();
        right = ranges.first().right();
        bottom = ranges.first().bottom();
        // Joins the ranges into the smallest block that holds them all, since a selection can
        // consist of several rectangles even when they touch.
        for (const QItemSelectionRange &range : ranges) {
            left = qMin(left, range.left());
            top = qMin(top, range.top());
            right = qMax(right, range.right());
            bottom = qMax(bottom, range.bottom());
        }
    } else if (current.isValid()) {
        left = right = current.column();
        top = bottom = current.row();
    } else {
        return;
    }
    UiServices::instance().setClipboardText(
        CellBlockText(left, top, right, bottom, [this](int col, int row) { return cell(col, row); }));
}

// The main window does the opening and, in saveProject, the saving; without one, both commands do
// nothing.
void TAusgabe_Fenster::openProject()
{
    if (MainWindowInputs)
        MainWindowInputs->ffnen1Click();
}

void TAusgabe_Fenster::saveProject()
{
    if (MainWindowInputs)
        MainWindowInputs->Speichern1Click();
}

void TAusgabe_Fenster::copyTable()
{
    // Assembled in a string: a text box would turn the CR LF row ends into its own line breaks.
    const ResultTableModel &table = *StringGrid1->table();
    const int columns = colCount() - 1; // without the empty last column
    UiServices::instance().setClipboardText(TableClipboardText(
        columns, RowCount, [&table](int col, int row) { return table.textView(col, row); },
        [&table, columns](int row) { return table.rowTextLength(row, columns); }, Label1->text(),
        Label_Summe->text()));
}

// Hands over the texts of one element column in row order, so the receiver can index them by
// ResultRow. The captions, the empty column and a missing main window are ruled out here too,
// since run() can call this without asking canRun.
void TAusgabe_Fenster::copyIntoInputs()
{
    const int col = selectedColumn();
    if (!MainWindowInputs || col < 1 || col >= colCount() - 1)
        return;
    QStringList rows;
    for (int row = 0; row < RowCount; ++row)
        rows << cell(col, row);
    MainWindowInputs->copyColumnIntoInputs(rows);
}

// Runs on each change of cell or selection and switches the command off while the empty last
// column is chosen, which has nothing to copy.
void TAusgabe_Fenster::StringGrid1Click()
{
    setCommandEnabled(TableCommand::CopyIntoInputs, selectedColumn() != colCount() - 1);
}

// Makes one action for each row of TableCommands and files it under its enum value. The window
// owns the actions, and each triggers its method directly.
void TAusgabe_Fenster::createActions()
{
    for (const TableCommandRow &command : TableCommands) {
        auto *action = new QAction(glyphIcon(command.glyph), QString::fromUtf8(command.hint), this);
        action->setObjectName(QString::fromLatin1(command.button) + QStringLiteral("Aktion"));
        action->setToolTip(QString::fromUtf8(command.hint));
        connect(action, &QAction::triggered, this, command.work);
        m_actions[std::size_t(command.command)] = action;
    }
}

QAction *TAusgabe_Fenster::action(TableCommand command) const
{
    return m_actions[std::size_t(command)];
}

// Calls the same method as the button, but does not ask canRun or look at the action's state.
void TAusgabe_Fenster::run(TableCommand command)
{
    for (const TableCommandRow &row : TableCommands) {
        if (row.command == command)
            (this->*row.work)();
    }
}

// Works the answer out from the table itself, not from whether the action is enabled. Commands
// without a condition of their own count as possible.
bool TAusgabe_Fenster::canRun(TableCommand command) const
{
    switch (command) {
    case TableCommand::Print:
    case TableCommand::CopyTable:
        return hasElementColumns();
    case TableCommand::CopyIntoInputs:
        return selectedColumn() != colCount() - 1;
    default:
        return true;
    }
}

// Switches the four commands that need an element column; the others keep their state. For
// CopyIntoInputs this lasts until the next change of selection, when StringGrid1Click decides
// again.
void TAusgabe_Fenster::updateActions(bool elementColumns)
{
    for (TableCommand command : {TableCommand::RemoveColumn, TableCommand::SaveProject,
                                 TableCommand::CopyTable, TableCommand::CopyIntoInputs})
        setCommandEnabled(command, elementColumns);
}

void TAusgabe_Fenster::setCommandEnabled(TableCommand command, bool enabled)
{
    QAction *commandAction = action(command);
    commandAction->setEnabled(enabled);
    // A button's state can also have been set on the button alone, which the action does not see.
    for (const TableCommandRow &row : TableCommands) {
        // The button can still be null if the state is set before the button bar has been built.
        if (row.command == command && this->*row.member)
            (this->*row.member)->setEnabled(enabled);
    }
}

// This and the nine handlers below forward to the methods named in the TableCommands rows. The
// actions do not pass through them, so a row that gets another method needs its handler changed as
// well.
void TAusgabe_Fenster::SpeedButton1Click()
{
    printProjectTable();
}
void TAusgabe_Fenster::SpeedButton2Click()
{
    chooseTableFont();
}
void TAusgabe_Fenster::SpeedButton3Click()
{
    zoomIn();
}
void TAusgabe_Fenster::SpeedButton4Click()
{
    zoomOut();
}
void TAusgabe_Fenster::SpeedButton5Click()
{
    chooseColumnWidth();
}
void TAusgabe_Fenster::SpeedButton6Click()
{
    removeSelectedColumn();
}
void TAusgabe_Fenster::SpeedButton7Click()
{
    openProject();
}
void TAusgabe_Fenster::SpeedButton8Click()
{
    saveProject();
}
void TAusgabe_Fenster::SpeedButton9Click()
{
    copyTable();
}
void TAusgabe_Fenster::SpeedButton10Click()
{
    copyIntoInputs();
}

// True means the key is used up and the grid must not see it. A widget on the current cell is its
// open editor, in which case the key is left alone.
bool TAusgabe_Fenster::StringGrid1KeyPress(QKeyEvent *event)
{
    // An open editor takes its keys itself; Enter keeps the text and closes it.
    const QModelIndex current = StringGrid1->currentIndex();
    if (!current.isValid() || StringGrid1->indexWidget(current))
        return false;
    if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
        // Like a printable character, backspace starts editing the cell and acts in the editor.
        StringGrid1->edit(current);
        // The key is passed on to the new editor, so that the first press already acts there and
        // is not spent on opening it.
        if (QWidget *editor = StringGrid1->indexWidget(current))
            QCoreApplication::sendEvent(editor, event);
        return true;
    }
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // Enter opens the editor in the row of the user's pipe label alone; in other rows it stays
    // with the grid.
    if (current.row() != ResultRow::PipeTag)
        return false;
    StringGrid1->edit(current);
    return true;
}

// Copying is tested first; the keys that neither branch uses go on to the grid as usual.
bool TAusgabe_Fenster::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == StringGrid1 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The grid's own copy would take only the current cell, and past the services.
        if (key->matches(QKeySequence::Copy)) {
            copySelectedCells();
            return true;
        }
        if (StringGrid1KeyPress(key))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TAusgabe_Fenster::closeEvent(QCloseEvent *event)
{
    // Closing the results window ends the program through the main window's close handler; when
    // that keeps the program open (a save that did not happen), the table stays too.
    if (MainWindowInputs && !MainWindowInputs->closeProgram()) {
        event->ignore();
        return;
    }
    event->accept();
}

void createResultsWindow()
{
    if (TAusgabe_Fenster *old = Ausgabe_Fenster) {
        // Cleared before anything else, so that the old window no longer counts as current: the
        // new constructor resets the project's path, and the old window, still connected, must not
        // follow it.
        Ausgabe_Fenster = nullptr;
        old->hide();
        // Deleted later and not at once, because this call may come from one of the old window's
        // own handlers.
        old->deleteLater();
    }
    auto *window = new TAusgabe_Fenster(MainWindowInputs ? MainWindowInputs->inputsWindow() : nullptr);
    // The calculate command works from here too: after "Kopieren in Eingabefelder" the user is in
    // this window.
    if (MainWindowInputs) {
        window->addAction(MainWindowInputs->calculateCommand());
        window->addActions(MainWindowInputs->resultsWindowCommands());
    }
    window->show();
}
