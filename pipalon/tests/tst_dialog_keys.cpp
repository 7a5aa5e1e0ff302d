// Enter in every dialog of the calculator, as a desktop user expects it: on a focused button it
// presses that button, anywhere else the dialog's default button.
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Hauptfe.h"
#include "engine/CalcState.h"
#include "results/Ausgabe.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QMenu>

namespace {

QList<QDialog *> allDialogs()
{
    QList<QDialog *> dialogs;
    for (QDialog *dialog : MyWindow->findChildren<QDialog *>(Qt::FindDirectChildrenOnly))
        dialogs << dialog;
    return dialogs;
}

QDialog *dialogNamed(const QString &name)
{
    for (QDialog *dialog : allDialogs()) {
        if (dialog->objectName() == name)
            return dialog;
    }
    qFatal("no dialog %s", qPrintable(name));
}

// Shows the dialog as its command would, active, so that focus and default buttons work as for
// the user.
void showActive(QDialog *dialog)
{
    dialog->show();
    dialog->activateWindow();
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
}

// The buttons of the dialog a user can reach, each with a spy on its clicks.
struct ButtonSpies
{
    explicit ButtonSpies(QDialog *dialog)
    {
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->isVisible() && button->isEnabled())
                spies.emplace_back(button, std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
        }
    }
    QStringList clicked() const
    {
        QStringList names;
        for (const auto &[button, spy] : spies) {
            if (spy->count() > 0)
                names << button->objectName();
        }
        return names;
    }
    std::vector<std::pair<QPushButton *, std::unique_ptr<QSignalSpy>>> spies;
};

} // namespace

class TestDialogKeys : public WindowTest
{
    Q_OBJECT
    // The data functions look at the dialogs in a session of their own.
    static void startDataSession() { dataServices = startProgramSession(); }
    static void stopDataSession()
    {
        stopProgramSession();
        delete dataServices;
        dataServices = nullptr;
    }
    static inline ScriptedServices *dataServices = nullptr;

protected:
    void setUpTest() override
    {
        // Buttons that open further dialogs find them refused; what they would show is no matter
        // here, nor whether a test opened them at all.
        for (int i = 0; i < 4; ++i)
            services->modalScript.push_back([](QDialog &) { return int(QDialog::Rejected); });
        // The curve window's print button asks for a printer: cancelled.
        services->printerFiles.push_back(QString());
    }

private slots:

    void enterOnAFocusedButtonPressesIt_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("button");
        startDataSession();
        for (QDialog *dialog : allDialogs()) {
            dialog->show();
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                // A button with a menu opens its menu instead (below).
                if (button->isVisible() && button->isEnabled() && button->focusPolicy() != Qt::NoFocus
                    && !button->menu())
                    QTest::addRow("%s/%s", qPrintable(dialog->objectName()), qPrintable(button->objectName()))
                        << dialog->objectName() << button->objectName();
            }
            dialog->hide();
        }
        stopDataSession();
    }
    void enterOnAFocusedButtonPressesIt()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, button);
        QDialog *window = dialogNamed(dialog);
        showActive(window);
        auto *focused = window->findChild<QPushButton *>(button);
        QVERIFY(focused);
        ButtonSpies spies(window);
        focused->setFocus();
        QVERIFY(focused->hasFocus());
        QTest::keyClick(focused, Qt::Key_Return);
        QCOMPARE(spies.clicked(), QStringList{button});
    }

    void enterOnAMenuButtonOpensItsMenu_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("button");
        startDataSession();
        for (QDialog *dialog : allDialogs()) {
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->menu())
                    QTest::addRow("%s/%s", qPrintable(dialog->objectName()), qPrintable(button->objectName()))
                        << dialog->objectName() << button->objectName();
            }
        }
        stopDataSession();
    }
    void enterOnAMenuButtonOpensItsMenu()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, button);
        QDialog *window = dialogNamed(dialog);
        showActive(window);
        auto *focused = window->findChild<QPushButton *>(button);
        QVERIFY(focused);
        focused->setFocus();
        QVERIFY(focused->hasFocus());
        // The menu runs its own loop: looked at and closed from inside it.
        QWidget *opened = nullptr;
        QTimer::singleShot(100, [&] {
            opened = QApplication::activePopupWidget();
            if (opened)
                opened->close();
        });
        QTest::keyClick(focused, Qt::Key_Return);
        QCOMPARE(opened, static_cast<QWidget *>(focused->menu()));
        window->hide();
    }

    void enterInAFieldPressesTheDefaultButton_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("field");
        startDataSession();
        for (QDialog *dialog : allDialogs()) {
            dialog->show();
            const bool hasButtons = !dialog->findChildren<QPushButton *>().isEmpty();
            for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
                if (hasButtons && edit->isVisible() && edit->isEnabled() && !edit->isReadOnly()
                    && edit->focusPolicy() != Qt::NoFocus)
                    QTest::addRow("%s/%s", qPrintable(dialog->objectName()), qPrintable(edit->objectName()))
                        << dialog->objectName() << edit->objectName();
            }
            dialog->hide();
        }
        stopDataSession();
    }
    void enterInAFieldPressesTheDefaultButton()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, field);
        QDialog *window = dialogNamed(dialog);
        showActive(window);
        QStringList defaults;
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->isDefault())
                defaults << button->objectName();
        }
        QCOMPARE(defaults.size(), 1);
        auto *edit = window->findChild<QLineEdit *>(field);
        QVERIFY(edit);
        ButtonSpies spies(window);
        edit->setFocus();
        QVERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(spies.clicked(), defaults);
    }

    // During a calculation a Cancel pressed with Enter must cancel it, not calculate.
    void enterOnCancelInTheRoughnessDialogCancelsTheCalculation()
    {
        MyWindow->Eingabe_Volumenstrom->setText(QStringLiteral("10"));
        const int columns = Ausgabe_Fenster->colCount();
        services->modalScript.clear();
        services->modalScript.push_back([](QDialog &dialog) {
            showActive(&dialog);
            auto *cancel = control<QPushButton>(&dialog, "CancelBtn");
            cancel->setFocus();
            QTest::keyClick(cancel, Qt::Key_Return);
            return dialog.result();
        });
        MyWindow->BerechnungsschalterClick();
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("RauDialog")});
        QVERIFY(Calc().CalculationAborted);
        QCOMPARE(Ausgabe_Fenster->colCount(), columns);
    }
};

QTEST_MAIN(TestDialogKeys)
#include "tst_dialog_keys.moc"
