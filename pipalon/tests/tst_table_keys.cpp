// The familiar keys beside the designed ones: Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+P in the main window
// and the results window, Ctrl+C copying the selected cells of the table, and Ctrl+Z (also a
// Tabelle menu entry) undoing the removal of columns.
#include "ResultsProbe.h"
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Hauptfe.h"
#include "engine/CalcState.h"
#include "results/Ausgabe.h"
#include "results/FrozenCaptionGrid.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// A window's shortcuts are only matched while that window is active, so the key tests call this
// first. False comes back when the window has not become active within the wait time, and the
// caller's QVERIFY then ends the test before any key is sent.
bool activate(QWidget *window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

} // namespace

// The slots work on the global windows MyWindow and Ausgabe_Fenster. The answers for dialogs are
// queued in services before the key or command that opens them, because a command runs to its end
// inside the keyClick() or trigger() call.
class TestTableKeys : public WindowTest
{
    Q_OBJECT

    // Columns told apart by their texts: "Kk/r" in row r of column k, a loss of k mbar in row 23.
    void fillColumns(int count)
    {
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        for (int k = 1; k <= count; ++k) {
            // The last column is the empty one, so it is filled first and a new empty one is
            // appended after it. From a fresh table of 2 columns, count 2 writes columns 1 and 2
            // and leaves 4: captions, K1, K2 and the empty one.
            const int col = w->colCount() - 1;
            // Row 0 is left out because it holds the column's number, which the undo test reads
            // back.
            for (int row = 1; row < TAusgabe_Fenster::RowCount; ++row)
                w->setCell(col, row, QStringLiteral("K%1/%2").arg(k).arg(row));
            // Replaces the text "Kk/23" the loop has just written, so that the column adds a real
            // number to the sum. Three columns give 1 + 2 + 3 = 6 mbar.
            w->setCell(col, TAusgabe_Fenster::RowDpMbar, QStringLiteral("%1,000").arg(k));
            w->appendEmptyColumn();
        }
        w->UpdateSum();
        // Nothing was calculated here, so the test enables the buttons itself.
        // undoGoesBackStepByStep() relies on this state: it expects projectButtons() to be all
        // false without an element column and all true after the undo.
        for (QToolButton *button : {w->SpeedButton6, w->SpeedButton8, w->SpeedButton9, w->SpeedButton10})
            button->setEnabled(true);
    }

    // The column is counted in the table as it stands at the call. Each removal moves the columns
    // to its right one place to the left, so a second call with the same number hits another
    // column.
    void removeColumn(int col)
    {
        // Selected as a click does; Ctrl, held in an earlier key click, must not add to a selection.
        FrozenCaptionGrid *grid = Ausgabe_Fenster->StringGrid1;
        // The row does not matter, one cell is enough to name the column. Passing the selection
        // flag to the selection model keeps the state of the keyboard modifiers out of it.
        grid->selectionModel()->setCurrentIndex(grid->model()->index(3, col),
                                                QItemSelectionModel::ClearAndSelect);
        Ausgabe_Fenster->SpeedButton6Click();
    }

private slots:
    void keysOfTheCommands()
    {
        const std::pair<QAction *, QKeySequence> keys[] = {
            {MyWindow->Neu1, QKeySequence(Qt::CTRL | Qt::Key_N)},
            {MyWindow->ffnen1, QKeySequence(Qt::CTRL | Qt::Key_O)},
            {MyWindow->Speichern1, QKeySequence(Qt::CTRL | Qt::Key_S)},
            {MyWindow->Tabelledrucken2, QKeySequence(Qt::CTRL | Qt::Key_P)},
            {MyWindow->RckgngigSpalteentfernen1, QKeySequence(Qt::CTRL | Qt::Key_Z)},
            // The designed ones stay.
            {MyWindow->Kopieren1, QKeySequence(Qt::CTRL | Qt::Key_Insert)},
            {MyWindow->Einfgen1, QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
            {MyWindow->Lschen1, QKeySequence(Qt::CTRL | Qt::Key_Delete)},
            {MyWindow->Pipalon1, QKeySequence(Qt::Key_F3)},
            {MyWindow->Index1, QKeySequence(Qt::Key_F1)},
        };
        for (const auto &[action, key] : keys)
            QCOMPARE(action->shortcut(), key);
        // No key is bound twice in the main window.
        QList<QKeySequence> bound;
        // findChildren() searches all levels below MyWindow, so actions of submenus are compared
        // as well. Qt does not trigger an action whose key is ambiguous, so a double binding would
        // silence both commands.
        for (QAction *action : MyWindow->findChildren<QAction *>()) {
            // shortcuts() returns the alternative keys too, where shortcut() returns just the
            // first.
            for (const QKeySequence &key : action->shortcuts()) {
                QVERIFY2(!bound.contains(key), qPrintable(key.toString()));
                bound << key;
            }
        }
        QCOMPARE(MyWindow->RckgngigSpalteentfernen1->text(), QStringLiteral("&Rückgängig: Spalte entfernen"));
    }

    // Within each menu of the main window an access key opens one item only, except where the
    // design itself gave two items the same letter.
    void accessKeysOfEachMenuDiffer()
    {
        const QStringList designedTwice = {QStringLiteral("Tabelle1:e")};
        // Gives the letter after the ampersand in lower case, so "&Daten umrechnen..." gives 'd'
        // and collides with "&datei" as it would on the keyboard. A text without an ampersand, or
        // with one at its very end, gives a null QChar.
        const auto keyOf = [](const QString &text) {
            const int at = text.indexOf(QLatin1Char('&'));
            return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
        };
        QList<QChar> bar;
        for (QAction *top : MyWindow->menuBar()->actions()) {
            const QChar key = keyOf(top->text());
            QVERIFY2(!bar.contains(key), qPrintable(top->text()));
            bar << key;
            QList<QChar> keys;
            for (QAction *action : top->menu()->actions()) {
                const QChar itemKey = keyOf(action->text());
                // Separators and items without an access key cannot collide with one another.
                if (itemKey.isNull())
                    continue;
                // Builds the same form as the entries of designedTwice, menu name, colon and
                // lower-case letter, so an exception holds for one letter of one menu.
                const QString where = top->menu()->objectName() + QLatin1Char(':') + itemKey;
                QVERIFY2(!keys.contains(itemKey) || designedTwice.contains(where),
                         qPrintable(action->text()));
                keys << itemKey;
            }
        }
        const QStringList extras = {MyWindow->Einheitenndern1->text(), MyWindow->Rohrabmessungen1->text(),
                                    MyWindow->KvWertZetaWert1->text()};
        QCOMPARE(extras,
                 (QStringList{QStringLiteral("&Daten umrechnen..."), QStringLiteral("&Rohrabmessungen..."),
                              QStringLiteral("&Kv-Wert / Zeta-Wert...")}));
    }

    void keysWorkInBothWindows_data()
    {
        QTest::addColumn<bool>("resultsWindow");
        QTest::newRow("main window") << false;
        QTest::newRow("results window") << true;
    }

    void keysWorkInBothWindows()
    {
        QFETCH(bool, resultsWindow);
        // Looked up again at each use, because the open and new commands can put another results
        // window into Ausgabe_Fenster. A pointer taken once at the start could outlive its window.
        const auto window = [&]() -> QWidget * {
            return resultsWindow ? static_cast<QWidget *>(Ausgabe_Fenster) : static_cast<QWidget *>(MyWindow);
        };
        QVERIFY(activate(window()));

        // Ctrl+S on the empty table: the save command's message.
        QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(services->messageTexts(),
                 QStringList{
                     QStringLiteral("Im Projekt sind noch keine Daten vorhanden, ein Speichern ist deshalb "
                                    "nicht nötig!")});

        // The menus disable their commands on an empty table; once closed, the keys work again.
        MyWindow->Datei1Click();
        // Calls what opening the menu would call, without showing a menu. The handler sets the
        // enabled state of the menu's actions from the current table.
        MyWindow->Tabelle1Click();
        QVERIFY(!MyWindow->Speichern1->isEnabled());
        QVERIFY(!MyWindow->Tabelledrucken2->isEnabled());
        // No menu was really shown, so its closing is signalled by hand. Without this the actions
        // would stay disabled, and a disabled action ignores its shortcut, so Ctrl+S and Ctrl+P
        // below would do nothing.
        emit MyWindow->Datei1->aboutToHide();
        emit MyWindow->Tabelle1->aboutToHide();

        fillColumns(2);
        const QString pdf = dir->filePath(QStringLiteral("druck.pdf"));
        services->printerFiles.push_back(pdf);
        QTest::keyClick(window(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(QFile::exists(pdf));

        const QString file = dir->filePath(QStringLiteral("tasten.PIP"));
        // Drops the message from the first Ctrl+S, so that the check below sees only what the
        // second one brings up.
        services->messages.clear();
        services->saveNames.push_back(file);
        QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFile::exists(file));
        QVERIFY(services->messages.isEmpty());

        // Ctrl+O: the open command's question, then its dialog.
        services->messageAnswers.push_back(QMessageBox::No);
        services->openNames.push_back(file);
        QTest::keyClick(window(), Qt::Key_O, Qt::ControlModifier);
        // Objects given to deleteLater() are destroyed here and now, instead of at some later
        // return to the event loop. The checks that follow then meet only the windows that remain.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(services->messageTexts(), QStringList{QStringLiteral("Vorhandenes Projekt speichern?")});
        QCOMPARE(Ausgabe_Fenster->windowTitle(), file);
        // Captions, the two columns read back from the file and the empty last one.
        QCOMPARE(Ausgabe_Fenster->colCount(), 4);

        // Ctrl+N: the new-project question, then an empty table (in the new window too).
        QVERIFY(activate(window()));
        services->messages.clear();
        services->messageAnswers.push_back(QMessageBox::No);
        QTest::keyClick(window(), Qt::Key_N, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(services->messageTexts(), QStringList{QStringLiteral("Vorhandenes Projekt speichern?")});
        QCOMPARE(Ausgabe_Fenster->colCount(), 2);
        QVERIFY(services->unexpected.isEmpty());
    }

    void ctrlCCopiesTheSelectedCells()
    {
        fillColumns(3);
        QVERIFY(activate(Ausgabe_Fenster));
        FrozenCaptionGrid *grid = Ausgabe_Fenster->StringGrid1;
        grid->setFocus();
        // The grid and its model take the row first, whereas cell() and setCell() of the results
        // window take the column first.
        grid->setCurrentCell(2, 1);
        // Rows 2 and 3 of columns 1 and 2. The copy goes row by row, with a tab between cells and
        // a line break between rows, but none after the last.
        grid->selectionModel()->select(QItemSelection(grid->model()->index(2, 1), grid->model()->index(3, 2)),
                                       QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(services->clipboard, QStringLiteral("K1/2\tK2/2\r\nK1/3\tK2/3"));

        // Without a selection, the current cell.
        grid->selectionModel()->clearSelection();
        grid->setCurrentCell(23, 3);
        // Setting the current cell has selected it as well. clearSelection() leaves the current
        // index in place, which is the state wanted here: a current cell, nothing selected.
        grid->selectionModel()->clearSelection();
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(services->clipboard, QStringLiteral("3,000"));

        // In an open cell editor the key copies the editor's selection, as in any text field.
        grid->setCurrentCell(6, 2);
        grid->edit(grid->currentIndex());
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        services->clipboard.clear();
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        // The line edit copies to the clipboard of QApplication by itself, while the table's copy
        // command writes to services. A text here would mean that the table had taken the key away
        // from the editor.
        QVERIFY(services->clipboard.isEmpty());
        QCOMPARE(editor->text(), QStringLiteral("K2/6"));
    }

    void undoRestoresTheRemovedColumn()
    {
        fillColumns(3);
        // A width no other column has, to show that the undo brings back the width together with
        // the texts.
        Ausgabe_Fenster->StringGrid1->setColumnWidth(2, 211);
        const QList<QStringList> before = tableTexts();
        const QString sum = Ausgabe_Fenster->Label_Summe->text();
        QCOMPARE(sum, QStringLiteral("6,000 mbar oder 0,006 bar"));
        MyWindow->Tabelle1Click();
        QVERIFY(!MyWindow->RckgngigSpalteentfernen1->isEnabled());

        removeColumn(2);
        QCOMPARE(Ausgabe_Fenster->cell(2, 1), QStringLiteral("K3/1"));
        // K2 with its 2 mbar is gone, which leaves 1 + 3 = 4 mbar.
        QCOMPARE(Ausgabe_Fenster->Label_Summe->text(), QStringLiteral("4,000 mbar oder 0,004 bar"));
        // Set by hand so that the check after the undo means something: the undo has to mark the
        // project as changed again.
        Calc().ProjectSaved = true;
        MyWindow->Tabelle1Click();
        QVERIFY(MyWindow->RckgngigSpalteentfernen1->isEnabled());

        QVERIFY(activate(Ausgabe_Fenster));
        Ausgabe_Fenster->StringGrid1->setFocus();
        QTest::keyClick(Ausgabe_Fenster->StringGrid1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(tableTexts(), before);
        QCOMPARE(Ausgabe_Fenster->StringGrid1->columnWidth(2), 211);
        QCOMPARE(Ausgabe_Fenster->Label_Summe->text(), sum);
        QVERIFY(!Calc().ProjectSaved);
        MyWindow->Tabelle1Click();
        QVERIFY(!MyWindow->RckgngigSpalteentfernen1->isEnabled());
        // Nothing left to undo: the key changes nothing.
        emit MyWindow->Tabelle1->aboutToHide();
        QTest::keyClick(Ausgabe_Fenster->StringGrid1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(tableTexts(), before);
    }

    void undoGoesBackStepByStep()
    {
        fillColumns(3);
        const QList<QStringList> before = tableTexts();
        // The table goes from K1 K2 K3 to K2 K3, then to K2, then to no element column. The undo
        // runs backwards through this: K2 into column 1, K3 into column 2, K1 into column 1, which
        // pushes the others to the right.
        removeColumn(1);
        removeColumn(2);
        removeColumn(1);
        QCOMPARE(Ausgabe_Fenster->colCount(), 2);
        QCOMPARE(projectButtons(), QList<bool>({false, false, false, false}));
        QCOMPARE(Ausgabe_Fenster->Label_Summe->text(), QStringLiteral("0,000 mbar oder 0,000 bar"));

        for (int step = 0; step < 3; ++step)
            MyWindow->RckgngigSpalteentfernen1->trigger();
        QCOMPARE(tableTexts(), before);
        QCOMPARE(projectButtons(), QList<bool>({true, true, true, true}));
        QCOMPARE(Ausgabe_Fenster->Label_Summe->text(), QStringLiteral("6,000 mbar oder 0,006 bar"));

        // A calculation after a removal does not move the removed column's place.
        removeColumn(2);
        // The table is now K1 K3 K1. The undo puts K2 back into column 2, so the new K1 ends up in
        // column 4 and the empty column in 5, and the numbers in row 0 have to follow.
        fillColumns(1);
        MyWindow->RckgngigSpalteentfernen1->trigger();
        QCOMPARE(Ausgabe_Fenster->cell(2, 1), QStringLiteral("K2/1"));
        QCOMPARE(Ausgabe_Fenster->cell(4, 1), QStringLiteral("K1/1"));
        QCOMPARE(Ausgabe_Fenster->cell(4, 0), QStringLiteral("4"));
        QCOMPARE(Ausgabe_Fenster->cell(5, 0), QStringLiteral("5"));
        // The restored column is the selection, whatever was selected before.
        QCOMPARE(Ausgabe_Fenster->StringGrid1->selectionModel()->selectedIndexes().size(), 1);
        QCOMPARE(Ausgabe_Fenster->selectedColumn(), 2);
    }

    void newOrOpenedProjectHasNothingToUndo()
    {
        fillColumns(2);
        removeColumn(1);
        // Answers the question about saving the present project, which the new command asks first.
        services->messageAnswers.push_back(QMessageBox::No);
        MyWindow->Neu1Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MyWindow->Tabelle1Click();
        QVERIFY(!MyWindow->RckgngigSpalteentfernen1->isEnabled());
        MyWindow->RckgngigSpalteentfernen1->trigger();
        // Captions and the empty column: neither the old project's K2 nor the removed K1 has come
        // across.
        QCOMPARE(Ausgabe_Fenster->colCount(), 2);
    }
};

// The include of the .moc file after this line is needed because the Q_OBJECT class is defined in
// a .cpp file.
QTEST_MAIN(TestTableKeys)
#include "tst_table_keys.moc"
