// The commands of the results window: removing a column, the table font, zooming, copying a
// column back into the inputs, editing cells, and the main window's Tabelle menu reaching them.
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Gasdaten.h"
#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "app/ZusatzElementfenster.h"
#include "catalog/ElementCatalog.h"
#include "engine/CalcState.h"
#include "engine/NumberText.h"
#include "results/Ausgabe.h"
#include "widgets/FormKit.h"

#include <cmath>

#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include "results/FrozenCaptionGrid.h"
#include <QToolButton>

class TestResultsCommands : public WindowTest
{
    Q_OBJECT

    // Fills element columns 1..n with their rows 1..24 and appends the empty last column, as a
    // series of calculations would.
    void fillColumns(const QList<QStringList> &columns)
    {
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        for (const QStringList &rows : columns) {
            const int col = w->colCount() - 1;
            for (int row = 1; row < TAusgabe_Fenster::RowCount; ++row)
                w->setCell(col, row, row - 1 < rows.size() ? rows[row - 1] : QString());
            w->appendEmptyColumn();
        }
        w->UpdateSum();
        for (QToolButton *button : {w->SpeedButton6, w->SpeedButton8, w->SpeedButton9, w->SpeedButton10})
            button->setEnabled(true);
    }

    // A column with only a name in row 7 and a loss in row 23.
    static QStringList lossColumn(const QString &name, const QString &mbar)
    {
        QStringList rows(24);
        rows[6] = name;
        rows[22] = mbar;
        return rows;
    }

    // The cell editor is open on the current cell.
    static bool editing(FrozenCaptionGrid *grid)
    {
        return grid->indexWidget(grid->currentIndex()) != nullptr;
    }

    void select(int col, int row = 5) { Ausgabe_Fenster->StringGrid1->setCurrentCell(row, col); }

private slots:
    void removeFirstOfThreeColumns()
    {
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        fillColumns({lossColumn("A/1", "100,000"), lossColumn("B/1", "20,000"), lossColumn("C/1", "3,000")});
        QCOMPARE(w->Label_Summe->text(), QStringLiteral("123,000 mbar oder 0,123 bar"));
        Calc().ProjectSaved = true;

        select(1);
        w->SpeedButton6Click();
        QCOMPARE(w->colCount(), 4);
        QCOMPARE(column(0), (QStringList{"1", "2", "3"}));
        QCOMPARE(w->cell(1, 7), QStringLiteral("B/1"));
        QCOMPARE(w->cell(2, 7), QStringLiteral("C/1"));
        QCOMPARE(w->cell(3, 7), QString());
        QCOMPARE(w->cell(0, 7), QStringLiteral("Rohrleitungselement/Anzahl:"));
        QCOMPARE(w->Label_Summe->text(), QStringLiteral("23,000 mbar oder 0,023 bar"));
        QVERIFY(w->SpeedButton6->isEnabled());
        QVERIFY(!Calc().ProjectSaved); // the saved file still holds the removed column

        // The empty last column is not removed.
        select(3);
        w->SpeedButton6Click();
        QCOMPARE(w->colCount(), 4);

        // Removing the last element columns disables the four buttons.
        select(2);
        w->SpeedButton6Click();
        select(1);
        w->SpeedButton6Click();
        QCOMPARE(w->colCount(), 2);
        QCOMPARE(w->cell(1, 0), QStringLiteral("1"));
        QCOMPARE(w->Label_Summe->text(), QStringLiteral("0,000 mbar oder 0,000 bar"));
        for (QToolButton *button : {w->SpeedButton6, w->SpeedButton8, w->SpeedButton9, w->SpeedButton10})
            QVERIFY(!button->isEnabled());
    }

    void removeThroughTheMainWindowMenu()
    {
        fillColumns({lossColumn("A/1", "1"), lossColumn("B/1", "2")});
        select(2);
        MyWindow->GewhlteSpalteentfernen1->trigger();
        QCOMPARE(Ausgabe_Fenster->colCount(), 3);
        QCOMPARE(Ausgabe_Fenster->cell(1, 7), QStringLiteral("A/1"));
    }

    void tableFontFromTheFontDialog()
    {
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        QFont chosen(QStringLiteral("DejaVu Sans"), 12);
        services->fonts.push_back(chosen);
        w->SpeedButton2Click();
        QCOMPARE(w->StringGrid1->font().pointSize(), 12);
        QCOMPARE(w->StringGrid1->rowHeight(0), 24);
        QCOMPARE(w->StringGrid1->rowHeight(24), 24);
        QCOMPARE(w->StringGrid1->verticalHeader()->defaultSectionSize(), 24);

        // Cancelled: the font stays and the row height is set from it all the same.
        w->StringGrid1->setRowHeight(3, 40);
        services->fonts.push_back(std::nullopt);
        MyWindow->Schriftartndern1->trigger();
        QCOMPARE(w->StringGrid1->font().pointSize(), 12);
        QCOMPARE(w->StringGrid1->rowHeight(3), 24);
    }

    void designFontIsShownInTheDesktopSansSerif()
    {
        // Desktops here lack the design font; the table shows the desktop's own sans serif rather
        // than whatever font matching picks, and a saved project still names the design font.
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        const QString desktopSans = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
        QCOMPARE(QFontInfo(w->StringGrid1->font()).family(), desktopSans);
        QCOMPARE(w->StringGrid1->font().pointSize(), 8);
        QCOMPARE(w->tableSettings().fontName, QStringLiteral("MS Sans Serif"));
    }

    void fontDialogStartsOnTheFontInUse()
    {
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        const QStringList installed = QFontDatabase::families();
        const QString shown = QFontInfo(w->StringGrid1->font()).family();

        // Cancelled: nothing the project keeps changes.
        services->fonts.push_back(std::nullopt);
        w->SpeedButton2Click();
        QCOMPARE(services->fontDialogStarts.size(), 1);
        const QFont start = services->fontDialogStarts.last();
        QCOMPARE(start.family(), shown);
        QVERIFY2(installed.contains(start.family()), qPrintable(start.family()));
        QCOMPARE(start.pointSize(), 8);
        QCOMPARE(w->tableSettings().fontName, QStringLiteral("MS Sans Serif"));

        // OK with only the size changed keeps the family's name too.
        services->fonts.push_back(QFont(start.family(), 10));
        w->SpeedButton2Click();
        QCOMPARE(w->tableSettings().fontName, QStringLiteral("MS Sans Serif"));
        QCOMPARE(w->tableSettings().fontSize, 10);
        QCOMPARE(QFontInfo(w->StringGrid1->font()).family(), shown);

        // Another family chosen is the project's from now on.
        const QString other = installed.contains(QStringLiteral("DejaVu Serif"))
                                  ? QStringLiteral("DejaVu Serif")
                                  : installed.last();
        QVERIFY(other != shown);
        services->fonts.push_back(QFont(other, 10));
        w->SpeedButton2Click();
        QCOMPARE(w->tableSettings().fontName, other);
        QCOMPARE(w->StringGrid1->font().family(), other);
        QVERIFY(services->unexpected.isEmpty());
    }

    void projectFontNamesSurviveATableShownInAnotherFont()
    {
        // A family this system lacks, from a project made elsewhere, is drawn in what font matching
        // finds; the dialog starts there, and the project keeps the name it came with.
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        for (const QString &name : {QStringLiteral("MS Sans Serif"), QStringLiteral("Courier New"),
                                    QStringLiteral("Keine Solche Schrift")}) {
            ProjectTableSettings settings;
            settings.fontName = name;
            settings.fontSize = 9;
            w->setTableSettings(settings);
            QCOMPARE(w->tableSettings().fontName, name);
            services->fonts.push_back(std::nullopt);
            w->SpeedButton2Click();
            const QString start = services->fontDialogStarts.last().family();
            QVERIFY2(QFontDatabase::families().contains(start),
                     qPrintable(name + QStringLiteral(": ") + start));
            QCOMPARE(start, QFontInfo(w->StringGrid1->font()).family());
            QCOMPARE(w->tableSettings().fontName, name);
            QCOMPARE(w->tableSettings().fontSize, 9);
        }
    }

    void zoomInThenOut()
    {
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        fillColumns({lossColumn("A/1", "1")});
        FrozenCaptionGrid *grid = w->StringGrid1;
        const int pixels = QFontInfo(grid->font()).pixelSize();
        QCOMPARE(grid->rowHeight(5), 16);
        // Column 0 takes the default width too, or the width its captions need in the zoomed font.
        const auto captionsWidth = [grid] {
            const QFontMetrics metrics(grid->font());
            const int margins = 2
                                    * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid)
                                       + 1)
                                + 2;
            int width = 0;
            for (int row = 0; row < TAusgabe_Fenster::RowCount; ++row)
                width = qMax(width, metrics.horizontalAdvance(Ausgabe_Fenster->cell(0, row)) + margins);
            return width;
        };

        w->SpeedButton3Click();
        QCOMPARE(QFontInfo(grid->font()).pixelSize(), int(std::nearbyint(pixels * 1.2)));
        QCOMPARE(grid->rowHeight(5), 19); // 19,2
        QCOMPARE(grid->columnWidth(0), qMax(180, captionsWidth()));
        QCOMPARE(grid->columnWidth(2), 180);

        MyWindow->Ansichtkleiner1->trigger();
        QCOMPARE(QFontInfo(grid->font()).pixelSize(), pixels);
        QCOMPARE(grid->rowHeight(5), 16);    // 15,83
        QCOMPARE(grid->columnWidth(1), 150); // 150
        QCOMPARE(grid->columnWidth(0), qMax(150, captionsWidth()));
    }

    void zoomRoundsHalvesToEven()
    {
        // 5/6 of 27 is 22,5 and goes to 22; 5/6 of 33 is 27,5 and goes to 28.
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        w->StringGrid1->verticalHeader()->setDefaultSectionSize(27);
        w->SpeedButton4Click();
        QCOMPARE(w->StringGrid1->rowHeight(0), 22);
        w->StringGrid1->verticalHeader()->setDefaultSectionSize(33);
        w->SpeedButton4Click();
        QCOMPARE(w->StringGrid1->rowHeight(0), 28); // 27,5
    }

    void scrollingMovesByWholeColumns()
    {
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        fillColumns(QList<QStringList>(8, lossColumn("A/1", "1")));
        FrozenCaptionGrid *grid = w->StringGrid1;
        QScrollBar *across = grid->horizontalScrollBar();
        QCOMPARE(across->value(), across->maximum()); // a new column scrolls to the end

        // A small move goes on to the next column start in its direction.
        across->setValue(0);
        across->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(across->value(), grid->columnWidth(1));
        across->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(across->value(), grid->columnWidth(1) + grid->columnWidth(2));
        across->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(across->value(), grid->columnWidth(1));

        // Zooming keeps the column that was first beside the captions there.
        w->SpeedButton3Click();
        QCOMPARE(grid->columnWidth(1), 180);
        QCOMPARE(across->value(), 180);
        QCOMPARE(grid->visualRect(grid->model()->index(5, 2)).left(), grid->columnWidth(0));
        MyWindow->Ansichtkleiner1->trigger();
        QCOMPARE(across->value(), 150);

        // Moving the current cell brings its column beside the captions, never under them.
        w->show();
        grid->setFocus();
        grid->setCurrentCell(5, 2);
        QTest::keyClick(grid, Qt::Key_Left);
        QCOMPARE(grid->currentColumn(), 1);
        QCOMPARE(across->value(), 0);
        QCOMPARE(grid->visualRect(grid->currentIndex()).left(), grid->columnWidth(0));
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->currentColumn(), 9);
        QCOMPARE(across->value(), across->maximum());
        QVERIFY(grid->visualRect(grid->currentIndex()).right() < grid->viewport()->width());
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(grid, Qt::Key_Left);
        QCOMPARE(grid->currentColumn(), 2);
        QCOMPARE(grid->visualRect(grid->currentIndex()).left(), grid->columnWidth(0));
    }

    void copyBackARectangularBend()
    {
        // Calculated through the main window, with the smooth surface.
        MyWindow->Eingabe_Volumenstrom->setText(QStringLiteral("10"));
        Calc().ElementGroup = 4;
        Calc().ElementType = 4;
        MyWindow->ShowElementInputs();
        MyWindow->Va1_Edit->setText(QStringLiteral("60"));
        MyWindow->Va3_Edit->setText(QStringLiteral("120"));
        MyWindow->Va5_Edit->setText(QStringLiteral("2"));
        ZusatzElementfenster->RadioGroup1->setItemIndex(0);
        MyWindow->BerechnungsschalterClick();
        QCOMPARE(services->messageTexts(), QStringList());
        QCOMPARE(Ausgabe_Fenster->cell(1, 12), QStringLiteral("Die Rohroberfläche ist: glatt"));

        // Another element, another surface, another medium.
        Calc().ElementGroup = 7;
        Calc().ElementType = 4;
        MyWindow->ShowElementInputs();
        ZusatzElementfenster->RadioGroup1->setItemIndex(1);
        MyWindow->Eingabe_Medium->setText(QStringLiteral("Öl"));
        MyWindow->Eingabe_Volumenstrom->setText(QStringLiteral("3"));
        QVERIFY(!ZusatzElementfenster->isVisible());

        select(1);
        QVERIFY(Ausgabe_Fenster->SpeedButton10->isEnabled());
        Ausgabe_Fenster->SpeedButton10Click();
        QCOMPARE(Calc().ElementGroup, 4);
        QCOMPARE(Calc().ElementType, 4);
        QVERIFY(ZusatzElementfenster->isVisible());
        QCOMPARE(ZusatzElementfenster->RadioGroup1->itemIndex(), 0);
        QCOMPARE(MyWindow->Va1_Edit->text(), QStringLiteral("60"));
        QCOMPARE(MyWindow->Va2_Edit->text(), QStringLiteral("20"));
        QCOMPARE(MyWindow->Va3_Edit->text(), QStringLiteral("120"));
        QCOMPARE(MyWindow->Va4_Edit->text(), QStringLiteral("90"));
        QCOMPARE(MyWindow->Va5_Edit->text(), QStringLiteral("2"));
        QCOMPARE(MyWindow->Eingabe_Medium->text(), QStringLiteral("Wasser"));
        QCOMPARE(MyWindow->Eingabe_Volumenstrom->text(), QStringLiteral("10"));
        QVERIFY(MyWindow->Radio_Fluessig->isChecked());

        // The copied inputs calculate the same column again.
        MyWindow->BerechnungsschalterClick();
        QCOMPARE(Ausgabe_Fenster->colCount(), 4);
        for (int row = 1; row < TAusgabe_Fenster::RowCount; ++row)
            QCOMPARE(Ausgabe_Fenster->cell(2, row), Ausgabe_Fenster->cell(1, row));
    }

    void copyBackAGaseousColumn()
    {
        QStringList rows(24);
        rows[0] = QStringLiteral("Luft/gasf.");
        rows[1] = QStringLiteral("250");
        rows[2] = QStringLiteral("1,189");
        rows[3] = QStringLiteral("18,2");
        rows[6] = QStringLiteral("Kreiskrümmer/4");
        rows[7] = QStringLiteral("Rohrdurchmesser D in mm: 80");
        rows[8] = QStringLiteral("Radius R in mm: 160");
        rows[9] = QStringLiteral("Winkel w in Grad: 45");
        rows[10] = QStringLiteral(" ");
        rows[11] = QStringLiteral("Die Rohroberfläche ist:  rauh");
        fillColumns({rows});
        QVERIFY(!Gasdaten->isVisible());

        select(1);
        MyWindow->KopiereninEingabefelder1->trigger();
        QCOMPARE(Calc().ElementGroup, 4);
        QCOMPARE(Calc().ElementType, 1);
        QVERIFY(MyWindow->Radio_Gas->isChecked());
        QVERIFY(Gasdaten->isVisible());
        QCOMPARE(MyWindow->Eingabe_Medium->text(), QStringLiteral("Luft"));
        QCOMPARE(MyWindow->Eingabe_Volumenstrom->text(), QStringLiteral("250"));
        QCOMPARE(MyWindow->Eingabe_Dichte->text(), QStringLiteral("1,189"));
        QCOMPARE(MyWindow->Eingabe_Viskositaet->text(), QStringLiteral("18,2"));
        QCOMPARE(MyWindow->Va1_Edit->text(), QStringLiteral("80"));
        QCOMPARE(MyWindow->Va2_Edit->text(), QStringLiteral("160"));
        QCOMPARE(MyWindow->Va3_Edit->text(), QStringLiteral("45"));
        // The blank of an unused field gives an empty text, not a blank the next calculation refuses.
        QCOMPARE(MyWindow->Va4_Edit->text(), QString());
        QCOMPARE(MyWindow->Va5_Edit->text(), QStringLiteral("4"));
        QCOMPARE(MyWindow->RadioGroup1->itemIndex(), 1);
    }

    void copyBackChoosesTheOption_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("first");
        const struct
        {
            int group, type;
            const char *first;
        } cases[] = {{2, 1, "scharfkantig"}, {2, 4, "scharfkantig"}, {4, 1, "glatt"},
                     {4, 5, "glatt"},        {5, 5, "45 Grad"},      {5, 6, "45 Grad"},
                     {6, 2, "Glattrohr"},    {7, 1, "geschmiedet"},  {9, 3, "15 Grad"},
                     {4, 4, "glatt"}};
        for (const auto &c : cases)
            QTest::addRow("%d/%d", c.group, c.type) << c.group << c.type << QString::fromUtf8(c.first);
    }

    // Each element with options takes its choice back from row 12 by the first item's text: the
    // rectangular bend in the surface window, all others in the main window.
    void copyBackChoosesTheOption()
    {
        QFETCH(int, group);
        QFETCH(int, type);
        QFETCH(QString, first);
        const ElementSpec *element = FindElement(group, type);
        QVERIFY(element);
        OptionGroup *options = group == 4 && type == 4 ? ZusatzElementfenster->RadioGroup1
                                                       : MyWindow->RadioGroup1;

        QList<QStringList> columns;
        for (int item : {1, 0}) {
            QStringList rows(24);
            rows[0] = QStringLiteral("Wasser/flü.");
            rows[6] = elementText(element->name) + QStringLiteral("/1");
            rows[11] = QStringLiteral("Caption:  ") + (item == 0 ? first : QStringLiteral("anders"));
            columns << rows;
        }
        fillColumns(columns);

        for (int col : {1, 2}) {
            Calc().ElementGroup = 1;
            Calc().ElementType = 1;
            MyWindow->ShowElementInputs();
            options->setItemIndex(col == 1 ? 0 : 1);
            select(col);
            Ausgabe_Fenster->SpeedButton10Click();
            QCOMPARE(Calc().ElementGroup, group);
            QCOMPARE(Calc().ElementType, type);
            QCOMPARE(options->itemText(0), first);
            QCOMPARE(options->itemIndex(), col == 1 ? 1 : 0);
        }
    }

    void copyBackOfTheEmptyColumnOrAnUnknownElement()
    {
        QStringList rows(24);
        rows[0] = QStringLiteral("Wasser/flü.");
        rows[6] = QStringLiteral("Gartenschlauch/1");
        fillColumns({rows});
        Calc().ElementGroup = 7;
        Calc().ElementType = 1;
        MyWindow->Eingabe_Medium->setText(QStringLiteral("Öl"));

        select(2);
        QVERIFY(!Ausgabe_Fenster->SpeedButton10->isEnabled());
        Ausgabe_Fenster->SpeedButton10Click();
        QCOMPARE(MyWindow->Eingabe_Medium->text(), QStringLiteral("Öl"));

        // A name the catalogue does not know keeps the element.
        select(1);
        Ausgabe_Fenster->SpeedButton10Click();
        QCOMPARE(Calc().ElementGroup, 7);
        QCOMPARE(Calc().ElementType, 1);
        QCOMPARE(MyWindow->Eingabe_Medium->text(), QStringLiteral("Wasser"));
    }

    void editingCells()
    {
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        fillColumns({lossColumn("A/1", "5")});
        w->show();
        FrozenCaptionGrid *grid = w->StringGrid1;
        grid->setFocus();

        // Enter opens the editor on the pipe tag row only.
        select(1, 7);
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(!editing(grid));
        select(1, 6);
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(editing(grid));
        auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
        QVERIFY(editor);
        QTest::keyClicks(editor, "Strang 1");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits in a queued call
        QCOMPARE(w->cell(1, 6), QStringLiteral("Strang 1"));

        // A printable character opens the editor on any row; the edited loss is summed.
        grid->setFocus();
        select(1, 23);
        QTest::keyClicks(grid, "9");
        QVERIFY(editing(grid));
        editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits in a queued call
        QCOMPARE(w->cell(1, 23), QStringLiteral("9"));
        w->UpdateSum();
        QCOMPARE(w->Label_Summe->text(), QStringLiteral("9,000 mbar oder 0,009 bar"));

        // So does backspace.
        grid->setFocus();
        select(1, 7);
        QTest::keyClick(grid, Qt::Key_Backspace);
        QVERIFY(editing(grid));
        editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
        QCOMPARE(editor->text(), QString());
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(w->cell(1, 7), QStringLiteral("A/1"));

        // Captions and numbers stay as they are.
        grid->setFocus();
        grid->setCurrentCell(0, 1);
        QTest::keyClicks(grid, "x");
        QCOMPARE(w->cell(1, 0), QStringLiteral("1"));
    }

    void closingTheResultsWindowEndsTheProgram()
    {
        QSignalSpy closed(MyWindow, &TMyWindow::closed);
        Ausgabe_Fenster->close();
        QCOMPARE(closed.size(), 1);
    }

private:
    static QStringList column(int row)
    {
        QStringList texts;
        for (int col = 1; col < Ausgabe_Fenster->colCount(); ++col)
            texts << Ausgabe_Fenster->cell(col, row);
        return texts;
    }
};

QTEST_MAIN(TestResultsCommands)
#include "tst_results_commands.moc"
