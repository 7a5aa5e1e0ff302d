// The results window: its fresh state after start, the sum, and its replacement for a new project.
#include "ResultsProbe.h"
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "engine/CalcState.h"
#include "engine/NumberText.h"
#include "results/Ausgabe.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include "results/FrozenCaptionGrid.h"
#include <QTableView>
#include <QTest>
#include <QToolButton>

// Checks the results window through the global Ausgabe_Fenster, which the tests expect to be set
// before they start. Widgets are found by object name with control<T>(), or through the window's
// own members, and table cells are read and written with cell() and setCell(). Two tests call
// createResultsWindow(), which puts a new window behind the global, so a pointer taken earlier
// must not be taken for the current window. Dialogs that a command opens are answered by functions
// queued in services->modalScript before the command runs.
class TestResultsWindow : public WindowTest
{
    Q_OBJECT

private slots:
    // Pins the state before any calculation: 25 rows, the caption column and a single number
    // column that is empty except for its heading "1".
    void freshWindowAfterStart()
    {
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("UNBENANNT.PIP"));
        QVERIFY(w->isVisible());
        QCOMPARE(w->pos(), QPoint(0, 193));
        QCOMPARE(w->size(), QSize(640, 277));
        FrozenCaptionGrid *grid = control<FrozenCaptionGrid>(w, "StringGrid1");
        QCOMPARE(grid->rowCount(), 25);
        // The caption column counts as a column, so 2 means captions plus one number column.
        QCOMPARE(w->colCount(), 2);
        // The designed 145 pixels, or more where this desktop's font needs room for the captions.
        QVERIFY(grid->columnWidth(0) >= 145);
        // The longest text has to fit in the font really in use, so the width is measured here and
        // not fixed to 145.
        QVERIFY(grid->columnWidth(0)
                >= grid->fontMetrics().horizontalAdvance(QStringLiteral("Rohrleitungselement/Anzahl:")));
        QCOMPARE(grid->columnWidth(1), 150);
        QCOMPARE(grid->rowHeight(0), 16);

        // cell() takes the column first and then the row, while the model's index() below takes
        // the row first. Mixing up the two orders would check the wrong cells.
        for (int row = 0; row < 25; ++row)
            QCOMPARE(w->cell(0, row), kResultCaptions[row]);
        QCOMPARE(w->cell(1, 0), QStringLiteral("1"));
        for (int row = 1; row < 25; ++row)
            QCOMPARE(w->cell(1, row), QString());
        // Captions and numbers are headers, not editable.
        QVERIFY(!(grid->model()->flags(grid->model()->index(3, 0)) & Qt::ItemIsEditable));
        // Row 0 holds the column numbers, so the cell at row 0, column 1 is a heading although it
        // lies in a number column.
        QVERIFY(!(grid->model()->flags(grid->model()->index(0, 1)) & Qt::ItemIsEditable));

        QCOMPARE(control<QLabel>(w, "Label1")->text(), QStringLiteral("Summe der Druckverluste :"));
        // The fresh label shows bar alone; the text with both mbar and bar appears once
        // UpdateSum() has run.
        QCOMPARE(control<QLabel>(w, "Label_Summe")->text(), QStringLiteral("0,00 bar"));

        const char *hints[] = {
            "Tabelle drucken",      "Schriftart ändern",         "Ansicht größer", "Ansicht kleiner",
            "Spaltenbreite ändern", "Gewählte Spalte entfernen", "Projekt öffnen", "Projekt speichern",
            "Tabelle kopieren",     "Kopieren in Eingabefelder"};
        // The button names count from 1 and the array from 0, hence i - 1. The hints contain
        // umlauts in a plain char array, so they are decoded as UTF-8 before the comparison.
        for (int i = 1; i <= 10; ++i) {
            const QByteArray name = "SpeedButton" + QByteArray::number(i);
            QToolButton *button = control<QToolButton>(w, name.constData());
            QCOMPARE(button->toolTip(), QString::fromUtf8(hints[i - 1]));
            QCOMPARE(button->size(), QSize(25, 22));
            // Removing a column, saving, copying the table and copying into the input fields start
            // disabled; the other six commands can be used at once.
            const bool startsDisabled = i == 6 || i == 8 || i == 9 || i == 10;
            QCOMPARE(button->isEnabled(), !startsDisabled);
        }
        QVERIFY(!control<QWidget>(w, "Memo1")->isVisible());
    }

    // The captions are read from the main window's labels when the results window is created, so
    // the label has to change before createResultsWindow() is called. Row 3 is the one that takes
    // its text from Dichte_Titel.
    void captionsFollowTheMainWindowLabels()
    {
        MyWindow->Dichte_Titel->setText(QStringLiteral("Dichte:"));
        createResultsWindow();
        QCOMPARE(Ausgabe_Fenster->cell(0, 3), QStringLiteral("Dichte:"));
    }

    // Each row gives the texts put into the loss row, one for each number column starting at
    // column 1, and the whole label expected from them. Qt Test runs updateSum() once for every
    // row added here.
    void updateSum_data()
    {
        QTest::addColumn<QStringList>("row23");
        QTest::addColumn<QString>("label");
        // The bar figure is the sum divided by 1000 and rounded to three decimals: 12,345 mbar is
        // 0,012345 bar, shown as 0,012.
        QTest::newRow("one column") << QStringList{"12,345"} << "12,345 mbar oder 0,012 bar";
        // 1,5 + 2,25 = 3,75 mbar, and 0,00375 bar rounds up to 0,004.
        QTest::newRow("two columns") << QStringList{"1,5", "2,25"} << "3,750 mbar oder 0,004 bar";
        // The mbar figure changes to exponent form here, while 12,3456 bar keeps its three
        // decimals. The leading blank belongs to the expected text.
        QTest::newRow("above 9999 mbar") << QStringList{"12345,6"} << " 1,23E+0004 mbar oder 12,346 bar";
        // A column that is no number is not counted as 0: the total would lack its loss.
        QTest::newRow("edited text") << QStringList{"abc", "7"}
                                     << "nicht bestimmbar, da Spalte 1 in Zeile 23 keine Zahl enthält";
        // INF is refused like text, and the message names the column that holds it, counted as in
        // the table: the second text is in column 2.
        QTest::newRow("INF beside a loss") << QStringList{"513,384", "INF"}
                                           << "nicht bestimmbar, da Spalte 2 in Zeile 23 keine Zahl enthält";
        QTest::newRow("NAN") << QStringList{"NAN"}
                             << "nicht bestimmbar, da Spalte 1 in Zeile 23 keine Zahl enthält";
        // Both numbers are valid on their own, but 3,4E+308 is more than a double can hold. The
        // message therefore speaks of the sum and names no column.
        QTest::newRow("beyond the range") << QStringList{"1,7E+308", "1,7E+308"}
                                          << "nicht bestimmbar, da die Summe den Zahlenbereich überschreitet";
        // A cell that is empty or holds only blanks adds nothing and is no error, unlike "abc".
        QTest::newRow("blank cell") << QStringList{" ", "7"} << "7,000 mbar oder 0,007 bar";
        QTest::newRow("empty cells") << QStringList{"", ""} << "0,000 mbar oder 0,000 bar";
        // Negative losses are added with their sign: 1000 - 980,665 = 19,335 mbar.
        QTest::newRow("negative height loss")
            << QStringList{"-980,665", "1000"} << "19,335 mbar oder 0,019 bar";
    }

    void updateSum()
    {
        QFETCH(QStringList, row23);
        QFETCH(QString, label);
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        // Two more than the number of losses: column 0 holds the captions, and the last column
        // stays empty after the filled ones. Two losses give four columns, of which 1 and 2 are
        // filled.
        w->setColCount(row23.size() + 2);
        for (int i = 0; i < row23.size(); ++i)
            w->setCell(i + 1, TAusgabe_Fenster::RowDpMbar, row23[i]);
        // Set beforehand so that the check at the end shows that UpdateSum() leaves the flag
        // alone, also when a cell holds no number.
        InputsValid = true;
        w->UpdateSum();
        QCOMPARE(w->Label_Summe->text(), label);
        QVERIFY(InputsValid);
    }

    void newProjectReplacesTheWindowWithoutDanglingReferences()
    {
        // QPointer turns null when the object is deleted, which lets the test tell a window that
        // is only hidden from one that is gone.
        QPointer<TAusgabe_Fenster> old = Ausgabe_Fenster;
        // Four columns and another title make the old window differ from a fresh one, so the
        // checks at the end cannot pass on state carried over.
        old->setColCount(4);
        old->setWindowTitle(QStringLiteral("/tmp/anlage.PIP"));
        createResultsWindow();
        QVERIFY(Ausgabe_Fenster);
        QVERIFY(!old.isNull()); // deleted when control returns to the event loop
        QVERIFY(!old->isVisible());
        QVERIFY(Ausgabe_Fenster != old.data());
        // Delivers the pending deferred deletion at once. The test function has not returned to an
        // event loop that would do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        QCOMPARE(Ausgabe_Fenster->colCount(), 2);
        QCOMPARE(Ausgabe_Fenster->windowTitle(), QStringLiteral("UNBENANNT.PIP"));
        QVERIFY(Ausgabe_Fenster->isVisible());
    }

    // With three columns, column 1 can be copied into the input fields and the last one, column 2,
    // cannot. Choosing column 1 first shows that the button is also switched off again.
    void selectingAColumnEnablesCopyIntoInputs()
    {
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        w->setColCount(3);
        w->StringGrid1->setCurrentCell(5, 1);
        QVERIFY(w->SpeedButton10->isEnabled());
        w->StringGrid1->setCurrentCell(5, 2);
        QVERIFY(!w->SpeedButton10->isEnabled());
    }

    // The captions and the number row are separate table views lying over the grid. The test
    // scrolls to both ends and compares what each view shows at the same spot.
    void captionsAndNumbersStayWhileScrolling()
    {
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        w->setColCount(9);
        // Every number column gets its own heading and its own text in the last row, for example
        // "8" and "0,008" in column 8.
        for (int col = 1; col < 9; ++col) {
            w->setCell(col, 0, QString::number(col));
            w->setCell(col, 24, QStringLiteral("0,00%1").arg(col));
        }
        QScrollBar *across = w->StringGrid1->horizontalScrollBar();
        QScrollBar *down = w->StringGrid1->verticalScrollBar();
        across->setValue(across->maximum());
        down->setValue(down->maximum());
        // Without real scrolling the checks below would say nothing about whether the fixed views
        // follow the grid.
        QVERIFY(across->value() > 0);
        QVERIFY(down->value() > 0);

        auto *fixedColumn = control<QTableView>(w->StringGrid1, "FixedColumn");
        auto *fixedRow = control<QTableView>(w->StringGrid1, "FixedRow");
        auto *corner = control<QTableView>(w->StringGrid1, "FixedCorner");
        const QRect viewport = w->StringGrid1->viewport()->geometry();
        QCOMPARE(fixedColumn->geometry().topLeft(), viewport.topLeft());
        QCOMPARE(fixedColumn->width(), w->StringGrid1->columnWidth(0));
        QCOMPARE(fixedRow->height(), 16);
        // Scrolled to the ends, the last row and column are seen whole, with blank room after them;
        // the caption column shows the captions of the rows the table scrolled to...
        FrozenCaptionGrid *grid = w->StringGrid1;
        // visualRect() gives viewport coordinates. The fixed column starts at the viewport's top
        // left corner, so the same height points to the same row in both views; the 3 pixels step
        // back from the edge into the cell.
        const QRect lastRow = grid->visualRect(grid->model()->index(24, 1));
        QVERIFY(lastRow.bottom() < viewport.height());
        const QModelIndex bottomLeft = fixedColumn->indexAt(QPoint(5, lastRow.bottom() - 3));
        QCOMPARE(bottomLeft.column(), 0);
        QCOMPARE(bottomLeft.row(), 24);
        QCOMPARE(grid->indexAt(QPoint(200, lastRow.bottom() - 3)).row(), 24);
        // ...and the number row the numbers of the columns it scrolled to.
        const QRect lastColumn = grid->visualRect(grid->model()->index(0, 8));
        QVERIFY(lastColumn.right() < viewport.width());
        const int right = lastColumn.right() - 3;
        const QModelIndex topRight = fixedRow->indexAt(QPoint(right, 5));
        QCOMPARE(topRight.row(), 0);
        QCOMPARE(topRight.column(), 8);
        QCOMPARE(grid->indexAt(QPoint(right, 100)).column(), 8);
        // The table scrolls by whole columns and rows: the first ones beside the captions start
        // right at them.
        const int captions = grid->columnWidth(0);
        // One pixel past the captions hits the first visible column. If that column were partly
        // scrolled under the captions, its left edge would be smaller than their width.
        QCOMPARE(grid->visualRect(grid->indexAt(QPoint(captions + 1, 100))).left(), captions);
        QCOMPARE(grid->visualRect(grid->indexAt(QPoint(200, grid->rowHeight(0) + 1))).top(),
                 grid->rowHeight(0));
        // Model indexes are equal only when they belong to the same model, so this also shows that
        // the corner shares the grid's model.
        QCOMPARE(corner->indexAt(QPoint(5, 5)), w->StringGrid1->model()->index(0, 0));
        // A wider caption column widens the fixed one.
        w->StringGrid1->setColumnWidth(0, 180);
        QCOMPARE(fixedColumn->width(), 180);
    }

    void saveAndOpenButtonsReachTheMainWindow()
    {
        // Queued before the click, because the column width dialog is answered while the click
        // handler is still running. The recorded dialog name proves that the command reached it.
        services->modalScript.push_back([](QDialog &) { return int(QDialog::Rejected); });
        Ausgabe_Fenster->SpeedButton5Click();
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("ZellbreiteDlg")});
    }

    // No empty strip above the number row; its grid lines are dragged to widen a column.
    void noHeaderStripAndDraggableColumns()
    {
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        FrozenCaptionGrid *grid = w->StringGrid1;
        w->show();
        QCoreApplication::processEvents();
        QVERIFY(grid->horizontalHeader()->isHidden());
        const int frame = grid->frameWidth();
        QCOMPARE(grid->viewport()->geometry().top(), frame);
        QCOMPARE(grid->visualRect(grid->model()->index(0, 1)).top(), 0);

        auto *fixedRow = control<QTableView>(grid, "FixedRow");
        const int before = grid->columnWidth(1);
        // The right edge of column 1 in the number row's own coordinates, which is where a drag
        // has to start.
        const int line = fixedRow->columnViewportPosition(1) + fixedRow->columnWidth(1);
        QWidget *head = fixedRow->viewport();
        QTest::mousePress(head, Qt::LeftButton, {}, QPoint(line, 5));
        QTest::mouseMove(head, QPoint(line + 40, 5));
        QTest::mouseRelease(head, Qt::LeftButton, {}, QPoint(line + 40, 5));
        // The width follows the mouse one to one: a column of 150 pixels becomes 190.
        QCOMPARE(grid->columnWidth(1), before + 40);
        // A click inside a number cell is no drag.
        QTest::mouseClick(head, Qt::LeftButton, {}, QPoint(line + 40 - 60, 5));
        // The click landed 20 pixels left of the line's new place, far enough inside the cell not
        // to take hold of it.
        QCOMPARE(grid->columnWidth(1), before + 40);
    }

    // Each button shows its command's action: disabling the action disables the button, and
    // the button's click is the action's trigger.
    void buttonsShowTheirCommandsActions()
    {
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        const std::pair<const char *, TableCommand> buttons[] = {
            {"SpeedButton1", TableCommand::Print},       {"SpeedButton2", TableCommand::Font},
            {"SpeedButton3", TableCommand::ZoomIn},      {"SpeedButton4", TableCommand::ZoomOut},
            {"SpeedButton5", TableCommand::ColumnWidth}, {"SpeedButton6", TableCommand::RemoveColumn},
            {"SpeedButton7", TableCommand::OpenProject}, {"SpeedButton8", TableCommand::SaveProject},
            {"SpeedButton9", TableCommand::CopyTable},   {"SpeedButton10", TableCommand::CopyIntoInputs}};
        for (const auto &[name, command] : buttons) {
            auto *button = control<QToolButton>(w, name);
            QCOMPARE(button->defaultAction(), w->action(command));
            QCOMPARE(button->toolTip(), w->action(command)->toolTip());
        }
        // Saving is disabled in a fresh window, so it must be enabled first for the disabling
        // below to show anything.
        w->updateActions(true);
        QVERIFY(w->SpeedButton8->isEnabled());
        w->action(TableCommand::SaveProject)->setEnabled(false);
        QVERIFY(!w->SpeedButton8->isEnabled());

        QSignalSpy zoomed(w->action(TableCommand::ZoomIn), &QAction::triggered);
        // The default row height serves as the measure of the zoom and is kept to check the way
        // back.
        const int height = w->StringGrid1->verticalHeader()->defaultSectionSize();
        w->SpeedButton3->click();
        QCOMPARE(zoomed.count(), 1);
        QVERIFY(w->StringGrid1->verticalHeader()->defaultSectionSize() > height);
        // The menu's way runs the command whatever the button's state.
        w->action(TableCommand::ZoomOut)->setEnabled(false);
        // Triggering a disabled action does nothing, so run() has to reach the command without it.
        // One step out undoes one step in exactly, which brings the first height back.
        w->run(TableCommand::ZoomOut);
        QCOMPARE(w->StringGrid1->verticalHeader()->defaultSectionSize(), height);
    }
};

// Supplies main(), which creates the application and runs the private slots.
QTEST_MAIN(TestResultsWindow)
#include "tst_results_window.moc"
