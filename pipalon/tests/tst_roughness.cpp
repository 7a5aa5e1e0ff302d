// The roughness dialog and the roughness database, driven through the scripted services the way
// the calculation opens them.
#include "TestHelpers.h"
#include "WindowTest.h"

#include "engine/CalcState.h"
#include "engine/NumberText.h"
#include "media/Rau_db.h"
#include "media/Rau_dlg.h"
#include "media/RoughnessTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Runs askRoughness() while queued functions play the user: each receives the dialog being shown,
// works its widgets and returns its result. The functions are used in the order in which the
// dialogs open, so a test that opens the database from the roughness dialog queues that script
// second. The outcome is read from Calc().Rauhigkeit, Calc().CalculationAborted and the messages
// and dialog names recorded by ScriptedServices. Both dialogs are created anew in setUpTest() and
// reached through the globals RauDialog and RauDatenbank.
const QString kInputError = QStringLiteral("Falsche Eingabe im Eingabefeld\n\"Rauhigkeitswert in mm:\"!");
// A negative number can be read but is not allowed, so it has its own message, apart from text
// that is no number.
const QString kNegativeError = QStringLiteral("Der Rauhigkeitswert darf nicht negativ sein!");

QPushButton *button(QDialog &dialog, const char *name)
{
    return control<QPushButton>(&dialog, name);
}

// Sends a real mouse click, so the button's own connections decide what happens, including opening
// a nested dialog.
void click(QDialog &dialog, const char *name)
{
    QTest::mouseClick(button(dialog, name), Qt::LeftButton);
}

// Types a roughness text and presses OK; the dialog's own result tells whether it closed.
std::function<int(QDialog &)> enterAndConfirm(const QString &text)
{
    // The text is captured by value because the function runs later, when the dialog is shown and
    // enterAndConfirm() has long returned.
    return [text](QDialog &dialog) {
        auto *edit = control<QLineEdit>(&dialog, "Edit1");
        // keyClicks() inserts at the cursor, so without clearing, the new text would join the one
        // already in the field.
        edit->clear();
        QTest::keyClicks(edit, text);
        click(dialog, "OKBtn");
        return dialog.result();
    };
}

// Chooses a row of the database (0-based) and takes it over.
std::function<int(QDialog &)> takeOverRow(int row)
{
    // The row counts from 0 here, as in the list widget, while the test data below counts from 1.
    return [row](QDialog &dialog) {
        control<QListWidget>(&dialog, "ListBox1")->setCurrentRow(row);
        click(dialog, "OKBtn");
        return dialog.result();
    };
}

} // namespace

class TestRoughness : public WindowTest
{
    Q_OBJECT
public:
    // This class builds the two dialogs it needs itself, in setUpTest().
    TestRoughness()
        : WindowTest(Session::Bare)
    {
    }

protected:
    // Gives each test new dialogs and a cleared calculation state, so neither a typed text nor an
    // abort flag carries over.
    void setUpTest() override
    {
        // Kept here as well: ending the session clears the program's references before this test's
        // own windows are deleted.
        m_dialog = RauDialog = new TRauDialog;
        m_database = RauDatenbank = new TRauDatenbank;
        Calc() = CalcState{};
        Calc().Rauhigkeit = 7.0; // a value no test types, to see whether it was touched
        InputsValid = true;
    }

    // A test may already have deleted a dialog. The QPointer is null then, and deleting null does
    // nothing. The globals are cleared as well so that they do not point to deleted windows.
    void tearDownTest() override
    {
        delete m_database;
        delete m_dialog;
        RauDatenbank = nullptr;
        RauDialog = nullptr;
    }

private:
    // These track the same objects as the globals but do not own them; tearDownTest() deletes them
    // by hand.
    QPointer<TRauDatenbank> m_database;
    QPointer<TRauDialog> m_dialog;

private slots:
    void roughnessDialogAsDesigned()
    {
        QCOMPARE(RauDialog->objectName(), QStringLiteral("RauDialog"));
        QCOMPARE(RauDialog->windowTitle(), QStringLiteral("Rauhigkeitswerte"));
        QVERIFY(RauDialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(control<QPlainTextEdit>(RauDialog, "Memo1")->toPlainText(),
                 QStringLiteral("Es ist turbulente Strömung vorhanden,\n"
                                "deshalb muß der Rauhigkeitswert des\n"
                                "Rohres angegeben werden:"));
        QCOMPARE(control<QLabel>(RauDialog, "Label1")->text(), QStringLiteral("Rauhigkeitswert in mm:"));
        // The value offered at the first showing; later showings keep what was typed last.
        QCOMPARE(control<QLineEdit>(RauDialog, "Edit1")->text(), QStringLiteral("0,1"));
        QCOMPARE(button(*RauDialog, "Dabank")->text(), QStringLiteral("Datenbank"));
        QCOMPARE(button(*RauDialog, "OKBtn")->text(), QStringLiteral("OK"));
        // The default button is the one that Return presses from the input field, which
        // returnKeyIsOk() relies on.
        QVERIFY(button(*RauDialog, "OKBtn")->isDefault());
        QVERIFY(button(*RauDialog, "CancelBtn"));
    }

    void databaseAsDesigned()
    {
        QCOMPARE(RauDatenbank->objectName(), QStringLiteral("RauDatenbank"));
        QCOMPARE(RauDatenbank->windowTitle(), QStringLiteral("Rauhigkeitswerte von Rohrleitungen"));
        auto *list = control<QListWidget>(RauDatenbank, "ListBox1");
        QCOMPARE(list->count(), 42);
        // The list shows the table's lines in the table's order, so a row number in the list is
        // also the index into the table.
        for (int row = 0; row < 42; ++row)
            QCOMPARE(list->item(row)->text(), RoughnessLine(row));
        QCOMPARE(list->currentRow(), 0);
        // QFontInfo describes the font the system really chose, which may differ from the one
        // asked for.
        QVERIFY(QFontInfo(list->font()).fixedPitch());
        QCOMPARE(button(*RauDatenbank, "OKBtn")->text(), QStringLiteral("Daten übernehmen"));
        QVERIFY(button(*RauDatenbank, "OKBtn")->isDefault());
        QVERIFY(button(*RauDatenbank, "CancelBtn"));
    }

    // Comma and point both serve as decimal sign, and blanks around the number are ignored. 0 is
    // allowed and is the lower limit, as negative values are refused.
    void okTakesTheNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("roughness");
        QTest::newRow("decimal comma") << QStringLiteral("0,05") << 0.05;
        QTest::newRow("smooth pipe") << QStringLiteral("0") << 0.0;
        QTest::newRow("decimal point") << QStringLiteral("1.5") << 1.5;
        QTest::newRow("blanks") << QStringLiteral(" 0,2 ") << 0.2;
    }

    void okTakesTheNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, roughness);
        ScriptedServices services;
        // askRoughness() takes no arguments, so the services and their script have to be in place
        // before it is called.
        services.modalScript.push_back(enterAndConfirm(text));
        Calc().CalculationAborted = true; // OK clears it

        // The check asks whether an answer is present and not whether it differs from 0, so the
        // smooth pipe's 0 passes too.
        QVERIFY(askRoughness());
        QCOMPARE(Calc().Rauhigkeit, roughness);
        QVERIFY(!Calc().CalculationAborted);
        QVERIFY(InputsValid);
        QCOMPARE(RauDialog->result(), int(QDialog::Accepted));
        QVERIFY(!RauDialog->isVisible());
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(services.modalDialogs, QStringList{QStringLiteral("RauDialog")});
        QVERIFY(services.unexpected.isEmpty());
    }

    // The key goes to the input field and not to the button, so this covers the way through the
    // dialog's default button.
    void returnKeyIsOk()
    {
        ScriptedServices services;
        services.modalScript.push_back([](QDialog &dialog) {
            auto *edit = control<QLineEdit>(&dialog, "Edit1");
            edit->setText(QStringLiteral("0,3"));
            QTest::keyClick(edit, Qt::Key_Return);
            return dialog.result();
        });
        QVERIFY(askRoughness());
        QCOMPARE(Calc().Rauhigkeit, 0.3);
    }

    // A unit after the number is refused: the whole text has to be a number, not just its
    // beginning.
    void refusedTextKeepsTheDialogOpen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << QStringLiteral("abc") << kInputError;
        QTest::newRow("with unit") << QStringLiteral("0,1mm") << kInputError;
        QTest::newRow("two commas") << QStringLiteral("0,1,2") << kInputError;
        QTest::newRow("negative") << QStringLiteral("-0,1") << kNegativeError;
    }

    void refusedTextKeepsTheDialogOpen()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        ScriptedServices services;
        // The script only stores what it sees, and the checks follow after askRoughness(). QVERIFY
        // leaves the function with a plain return, which a script that must return an int cannot
        // do.
        bool active = false;
        bool openAfterRefusal = false;
        bool focusOnField = false;
        // -1 is no possible outcome, so the checks also fail if the script never ran.
        double roughnessAfterRefusal = -1;
        int messagesAfterRefusal = -1;
        services.modalScript.push_back([&](QDialog &dialog) {
            // A widget has the keyboard focus only in an active window, so the focus check below
            // needs the dialog to be activated first.
            dialog.activateWindow();
            active = QTest::qWaitForWindowActive(&dialog);
            auto *edit = control<QLineEdit>(&dialog, "Edit1");
            edit->setText(text);
            // Moves the focus away from the field, so that finding it there afterwards proves that
            // the refusal put it back.
            button(dialog, "OKBtn")->setFocus();
            click(dialog, "OKBtn");
            openAfterRefusal = dialog.isVisible() && dialog.result() != QDialog::Accepted;
            focusOnField = edit->hasFocus();
            roughnessAfterRefusal = Calc().Rauhigkeit;
            messagesAfterRefusal = int(services.messages.size());
            // The user corrects the text; the dialog takes it.
            edit->setText(QStringLiteral("0,2"));
            click(dialog, "OKBtn");
            return dialog.result();
        });

        QVERIFY(askRoughness());
        QVERIFY(active);
        QVERIFY(openAfterRefusal);
        QVERIFY(focusOnField);
        QCOMPARE(roughnessAfterRefusal, 7.0); // a refused text leaves the roughness alone
        QCOMPARE(messagesAfterRefusal, 1);
        // Still one message at the end: the corrected text was taken without another.
        QCOMPARE(services.messages.size(), 1);
        QCOMPARE(services.messages[0].text, message);
        QCOMPARE(services.messages[0].title, QStringLiteral("Fehler"));
        QCOMPARE(services.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(Calc().Rauhigkeit, 0.2);
    }

    // A refusal leaves the dialog open, so the same script can go on to press Cancel. The earlier
    // error does not alter what Cancel does: the calculation is aborted and the roughness stays at
    // 7.
    void refusedTextThenCancel()
    {
        ScriptedServices services;
        services.modalScript.push_back([](QDialog &dialog) {
            control<QLineEdit>(&dialog, "Edit1")->setText(QStringLiteral("abc"));
            click(dialog, "OKBtn");
            click(dialog, "CancelBtn");
            return dialog.result();
        });
        QVERIFY(!askRoughness());
        QVERIFY(Calc().CalculationAborted);
        QCOMPARE(Calc().Rauhigkeit, 7.0);
        QCOMPARE(services.messageTexts(), QStringList{kInputError});
    }

    // Both ways of cancelling have to end alike.
    void cancelAbortsTheCalculation_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("cancel button") << false;
        QTest::newRow("escape key") << true;
    }

    void cancelAbortsTheCalculation()
    {
        QFETCH(bool, escape);
        ScriptedServices services;
        services.modalScript.push_back([escape](QDialog &dialog) {
            auto *edit = control<QLineEdit>(&dialog, "Edit1");
            // A valid text, so that the roughness staying at 7 is due to the cancelling and not to
            // a refusal.
            edit->setText(QStringLiteral("0,5"));
            if (escape)
                QTest::keyClick(edit, Qt::Key_Escape);
            else
                click(dialog, "CancelBtn");
            return dialog.result();
        });

        QVERIFY(!askRoughness());
        QVERIFY(Calc().CalculationAborted);
        QCOMPARE(Calc().Rauhigkeit, 7.0);
        QVERIFY(!RauDialog->isVisible());
        QVERIFY(services.messages.isEmpty());
        // What was typed is offered again next time.
        QCOMPARE(RauDialog->Edit1->text(), QStringLiteral("0,5"));
    }

    void closeBoxChangesNothing_data()
    {
        QTest::addColumn<bool>("abortedBefore");
        QTest::newRow("not aborted") << false;
        QTest::newRow("already aborted") << true;
    }

    // Closing the window is neither OK nor Cancel: OK clears the abort flag and Cancel sets it,
    // but close() leaves it as it was.
    void closeBoxChangesNothing()
    {
        QFETCH(bool, abortedBefore);
        ScriptedServices services;
        services.modalScript.push_back([](QDialog &dialog) {
            control<QLineEdit>(&dialog, "Edit1")->setText(QStringLiteral("0,5"));
            dialog.close();
            return dialog.result();
        });
        Calc().CalculationAborted = abortedBefore;

        // After closing, the old flag alone decides: an answer is present if the calculation was
        // not aborted before, and none if it was. The typed 0,5 is not taken in either case.
        QCOMPARE(askRoughness().has_value(), !abortedBefore);
        QCOMPARE(Calc().CalculationAborted, abortedBefore);
        QCOMPARE(Calc().Rauhigkeit, 7.0);
        QVERIFY(!RauDialog->isVisible());
    }

    void valueKeptBetweenShowings()
    {
        ScriptedServices services;
        QString offeredSecondTime;
        services.modalScript.push_back(enterAndConfirm(QStringLiteral("0,05")));
        services.modalScript.push_back([&](QDialog &dialog) {
            offeredSecondTime = control<QLineEdit>(&dialog, "Edit1")->text();
            click(dialog, "OKBtn");
            return dialog.result();
        });

        QVERIFY(askRoughness());
        // Put back to 7 so that the second OK has to write 0,05 again; otherwise the last check
        // would pass on the first showing's value.
        Calc().Rauhigkeit = 7.0;
        QVERIFY(askRoughness());
        QCOMPARE(offeredSecondTime, QStringLiteral("0,05"));
        QCOMPARE(Calc().Rauhigkeit, 0.05);
    }

    // The expected text is kept apart from the number because the field takes it as the database
    // writes it: row 29 gives "0,40", not "0,4".
    void databaseValueTakenOver_data()
    {
        QTest::addColumn<int>("row"); // 1-based, as listed
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("roughness");
        QTest::newRow("first row") << 1 << QStringLiteral("0,0015") << 0.0015;
        QTest::newRow("longer condition") << 29 << QStringLiteral("0,40") << 0.40;
        QTest::newRow("galvanised steel") << 36 << QStringLiteral("0,16") << 0.16;
        QTest::newRow("last row") << 42 << QStringLiteral("9,0") << 9.0;
    }

    void databaseValueTakenOver()
    {
        QFETCH(int, row);
        QFETCH(QString, value);
        QFETCH(double, roughness);
        ScriptedServices services;
        QString fieldAfterTakeOver;
        bool stillOpen = false;
        services.modalScript.push_back([&](QDialog &dialog) {
            // Opens the database as a nested dialog. The click returns only after the second
            // script has chosen its row and closed it, so the field can be read on the next line.
            click(dialog, "Dabank");
            fieldAfterTakeOver = control<QLineEdit>(&dialog, "Edit1")->text();
            // Taking a value over does not answer the roughness dialog.
            stillOpen = dialog.isVisible();
            click(dialog, "OKBtn");
            return dialog.result();
        });
        // Queued second because the database opens second, while the first script is still
        // running. Row 29 of the data becomes list row 28.
        services.modalScript.push_back(takeOverRow(row - 1));

        QVERIFY(askRoughness());
        QCOMPARE(services.modalDialogs,
                 (QStringList{QStringLiteral("RauDialog"), QStringLiteral("RauDatenbank")}));
        QVERIFY(services.unexpected.isEmpty());
        QCOMPARE(fieldAfterTakeOver, value);
        QVERIFY(stillOpen);
        QCOMPARE(Calc().Rauhigkeit, roughness);
        QCOMPARE(RauDialog->Edit1->text(), value);
    }

    // The database is opened twice within one roughness dialog: the first visit takes over a row,
    // the second only looks and cancels.
    void databaseSelectionKeptAndCancelChangesNothing()
    {
        ScriptedServices services;
        int rowOfferedAgain = -1;
        QString fieldAfterCancel;
        services.modalScript.push_back([&](QDialog &dialog) {
            click(dialog, "Dabank"); // takes over row 31
            // Replaces the value taken over, so that the cancelled visit would be noticed if it
            // wrote row 31 into the field again.
            control<QLineEdit>(&dialog, "Edit1")->setText(QStringLiteral("0,7"));
            click(dialog, "Dabank"); // looks again, then cancels
            fieldAfterCancel = control<QLineEdit>(&dialog, "Edit1")->text();
            click(dialog, "OKBtn");
            return dialog.result();
        });
        // List row 30 is the 31st line. The second visit finds it still selected.
        services.modalScript.push_back(takeOverRow(30));
        services.modalScript.push_back([&](QDialog &dialog) {
            rowOfferedAgain = control<QListWidget>(&dialog, "ListBox1")->currentRow();
            click(dialog, "CancelBtn");
            return dialog.result();
        });

        QVERIFY(askRoughness());
        QCOMPARE(rowOfferedAgain, 30);
        QCOMPARE(fieldAfterCancel, QStringLiteral("0,7"));
        QCOMPARE(Calc().Rauhigkeit, 0.7);
        // Cancelling the database ends only the choice there; unlike Cancel in the roughness
        // dialog, it does not abort the calculation.
        QVERIFY(!Calc().CalculationAborted);
        QVERIFY(services.unexpected.isEmpty());
    }

    // With no dialog there is nothing to show, and the abort flag alone decides the answer:
    // present while it is clear, absent once it is set. The roughness stays as it was.
    void withoutDialogNothingIsAsked()
    {
        ScriptedServices services;
        // Deleting through the global also turns m_dialog null, so tearDownTest() does not delete
        // the dialog a second time.
        delete RauDialog;
        RauDialog = nullptr;
        QVERIFY(askRoughness());
        Calc().CalculationAborted = true;
        QVERIFY(!askRoughness());
        QVERIFY(services.modalDialogs.isEmpty());
        QCOMPARE(Calc().Rauhigkeit, 7.0);
    }
};

// Creates the application that the dialogs need and runs the private slots, those with a _data
// partner once for each of its rows.
QTEST_MAIN(TestRoughness)
#include "tst_roughness.moc"
