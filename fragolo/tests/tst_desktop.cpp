// The trainer on a Linux desktop: Qt's own texts in German, a library named on the command line
// (a double-click in the file manager), and the settings kept where the user can write them.
#include "quiz/QuestionCycle.h"
#include "TestHelpers.h"
#include "TrainerWindowTest.h"
#include "ui/FragoloWindow.h"
#include "ui/SetupBox.h"
#include "ui/StartBild.h"
#include "ui/TrainerServices.h"
#include "ui/TrainerWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestDesktop : public TrainerWindowTest
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // The German Qt texts come with the system (qt6-translations-l10n), which the install
        // script provides.
        QVERIFY(InstallGermanQtTexts());
    }

protected:
    void setUpTest() override { Settings() = TrainerSettings::defaults(); }

private slots:
    void theExitQuestionAnswersJaAndNein()
    {
        // The real box, as the program shows it; read and answered from inside its loop.
        QStringList buttons;
        QString focused;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton *button : box->buttons())
                buttons << button->text().remove(QLatin1Char('&'));
            if (QPushButton *button = box->defaultButton()) {
                focused = button->text().remove(QLatin1Char('&'));
                button->click();
            } else {
                box->reject();
            }
        });
        const bool yes = TrainerServices::confirm(nullptr,
                                                  QStringLiteral("Möchten Sie FRAGOLO wirklich beenden ?"));
        QVERIFY(!yes);
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Ja", "Nein"}));
        QCOMPARE(focused, QStringLiteral("Nein"));
    }

    void editMenusNameTheKeysInGerman()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        // The answer field's own menu (right click), with its shortcuts beside the commands.
        std::unique_ptr<QMenu> menu(windows.main().FeldAntwort->createStandardContextMenu());
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << action->text();
        QVERIFY2(texts.join(QLatin1Char('|')).contains(QStringLiteral("\tStrg+V")),
                 qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(!texts.join(QLatin1Char('|')).contains(QStringLiteral("Ctrl")));
    }

    void aLibraryNamedOnTheCommandLineIsLoadedWithTheMainWindow()
    {
        ScriptedTrainerServices services;
        const QString path = m_dir.filePath(QStringLiteral("VOKABELN.BIB"));
        writeBytes(path, "#Englisch\r\ncar_Auto\r\ntree_Baum\r\n");
        TrainerWindows windows;
        StartFragolo(windows, path);
        FragoloWindow &main = windows.main();
        QVERIFY(main.libraryPath().isEmpty());
        QTest::mouseClick(&windows.startBild(), Qt::LeftButton);
        QVERIFY(main.isVisible());
        QCOMPARE(main.libraryPath(), path);
        QCOMPARE(main.FeldGlobFrage->text(), QStringLiteral("Englisch"));
        QCOMPARE(main.FeldFragenGesamt->text(), QStringLiteral("Fragen gesamt: 2"));
        QVERIFY(services.boxes.isEmpty());
        // The load dialog offers it next time.
        services.openNames = {QString()};
        main.Bibliothek_LadenClick();
        QCOMPARE(services.openRequests.last().fileName, path);
        QCOMPARE(main.libraryPath(), path);
    }

    void settingsGoToTheUsersFolderWhenTheProgramsCannotTakeThem()
    {
        // An installed trainer: its folder cannot be written (here it is not even there), so the
        // settings window's OK writes into the user's configuration folder, made on demand, and the
        // next start reads them from there.
        ScriptedTrainerServices services;
        const QString program = m_dir.filePath(QStringLiteral("usr/bin"));
        const QString user = m_dir.filePath(QStringLiteral("home/.config/fragolo"));
        LoadSettings(Settings(), Environment(), program, 0, user);
        TrainerWindows windows;
        SetupBox &box = windows.setup();
        box.show();
        QTest::mouseClick(box.etoa, Qt::LeftButton);
        box.OKClick();
        QVERIFY(services.boxes.isEmpty());
        QVERIFY(QFile::exists(user + QStringLiteral("/fragolo.set")));

        TrainerSettings again;
        TrainerEnvironment environment;
        LoadSettings(again, environment, program, 0, user);
        QCOMPARE(again.queryMode, int(BackwardMode));
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
