// Every access key of every window, pressed once as a learner presses it (Alt and the underlined
// letter, the window active and the main window open behind it), does its own command at the
// first press: a button is clicked, a frame puts the cursor into its field. Nothing of another
// window happens, also where the main window uses the same letter.
#include "ScriptedTrainerServices.h"
#include "TestHelpers.h"
#include "TrainerWindowTest.h"
#include "ui/Forms.h"
#include "ui/FragoloWindow.h"
#include "ui/HilfeForm.h"
#include "ui/InfoForm.h"
#include "ui/LernverlaufForm.h"
#include "ui/LoesungsForm.h"
#include "ui/SchreibeBib.h"
#include "ui/SetupBox.h"
#include "ui/StatistikForm.h"
#include "ui/TrainerWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

class TestAccessKeys : public TrainerWindowTest
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // One access key of a window: the control that carries it.
    struct AccessKey
    {
        QChar letter;
        QWidget *control;
    };

    static QChar letterOf(const QString &text)
    {
        const QKeySequence key = QKeySequence::mnemonic(text);
        return key.isEmpty() ? QChar() : QChar(key[0].key()).toLower();
    }

    // Every underlined letter of the window's buttons and frames that can be used now.
    static QList<AccessKey> accessKeys(QWidget *window)
    {
        QList<AccessKey> keys;
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            const QChar letter = letterOf(button->text());
            if (!letter.isNull() && button->isVisibleTo(window) && button->isEnabled())
                keys.append({letter, button});
        }
        for (QGroupBox *frame : window->findChildren<QGroupBox *>()) {
            const QChar letter = letterOf(frame->title());
            if (!letter.isNull() && frame->isVisibleTo(window) && frame->isEnabled())
                keys.append({letter, frame});
        }
        return keys;
    }

    static QString letters(const QList<AccessKey> &keys)
    {
        QString text;
        for (const AccessKey &key : keys)
            text += key.letter;
        std::sort(text.begin(), text.end());
        return text;
    }

    // Shows the window as the program does, presses each key once after bringing the window
    // back to the front, and checks that exactly that key's command ran.
    void walk(TrainerWindows &windows, const std::function<QWidget *()> &show, const QString &expectedLetters)
    {
        FragoloWindow &main = windows.main();
        main.show();
        QWidget *window = show();
        const QList<AccessKey> keys = accessKeys(window);
        QCOMPARE(letters(keys), expectedLetters);

        for (const AccessKey &key : keys) {
            const QString name = window->objectName() + QStringLiteral(": Alt+") + key.letter;
            if (!window->isVisible())
                window = show();
            // As a window manager does when the learner clicks the window: the offscreen
            // platform would keep a window that went out of the way the active one.
            window->activateWindow();
            QApplication::setActiveWindow(window);
            QVERIFY2(QTest::qWaitForWindowActive(window), qPrintable(name));
            QCOMPARE(QApplication::activeWindow(), window);

            // Every button of this window and of the main window is watched.
            std::vector<std::pair<QAbstractButton *, std::unique_ptr<QSignalSpy>>> spies;
            QList<QWidget *> owners{window};
            if (window != &main)
                owners.append(&main);
            for (QWidget *owner : owners) {
                for (QAbstractButton *button : owner->findChildren<QAbstractButton *>())
                    spies.emplace_back(button,
                                       std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
            }
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
            QTest::keyClick(target,
                            Qt::Key(QKeySequence::mnemonic(QStringLiteral("&") + key.letter)[0].key()),
                            Qt::AltModifier);

            if (auto *button = qobject_cast<QAbstractButton *>(key.control)) {
                // A button's key clicks it the way a mouse would, a moment later.
                QSignalSpy *own = nullptr;
                for (const auto &[watched, spy] : spies) {
                    if (watched == button)
                        own = spy.get();
                }
                QVERIFY2(own, qPrintable(name));
                QTRY_COMPARE_WITH_TIMEOUT(own->count(), 1, 2000);
            } else {
                QWidget *focus = QApplication::focusWidget();
                QVERIFY2(focus && key.control->isAncestorOf(focus), qPrintable(name));
            }
            for (const auto &[watched, spy] : spies) {
                if (watched != key.control)
                    QVERIFY2(spy->count() == 0,
                             qPrintable(name + QStringLiteral(" also clicked ") + watched->objectName()));
            }
        }
    }

protected:
    void setUpTest() override
    {
        Settings() = TrainerSettings::defaults();
        // The settings window's OK writes here, never beside the test program.
        Environment().programDirectory = m_dir.path();
    }

private slots:
    void mainWindow()
    {
        ScriptedTrainerServices services;
        services.openNames = {QString()};
        TrainerWindows windows;
        walk(
            windows, [&] { return static_cast<QWidget *>(&windows.main()); },
            QStringLiteral("efghilprstuvwx"));
    }

    void selectionWindowOfTheEditor()
    {
        ScriptedTrainerServices services;
        services.openNames = {QString(), QString(), QString()};
        TrainerWindows windows;
        walk(
            windows,
            [] {
                ShowLibraryEditor();
                return static_cast<QWidget *>(&SchreibeAuswahl());
            },
            QStringLiteral("beip"));
        QStringList titles;
        for (const OpenFileRequest &request : services.openRequests)
            titles.append(request.title);
        titles.sort();
        QCOMPARE(titles,
                 (QStringList{QStringLiteral("Bitte wählen Sie eine Bibliothek zum Erweitern."),
                              QStringLiteral("Wählen Sie eine Textdatei mit Frage und Antwort je Zeile."),
                              QStringLiteral("Wählen Sie einen Pfad und geben Sie einen neuen Namen ein.")}));
        QVERIFY(services.unexpected.isEmpty());
    }

    void editorWindow()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        const QString path = m_dir.filePath(QStringLiteral("tasten.bib"));
        walk(
            windows,
            [&] {
                SchreibeBib().startNewLibrary(path);
                return static_cast<QWidget *>(&SchreibeBib());
            },
            QStringLiteral("abdfg"));
        // "&Datensatz Sichern" with empty boxes, "&Beenden" asked first (No).
        QCOMPARE(services.boxTexts(),
                 (QStringList{QStringLiteral("Es wurde keine globale Frage eingegeben !"),
                              QStringLiteral("Möchten Sie den Schreibvorgang wirklich beenden ?")}));
    }

    void manualViewer()
    {
        ScriptedTrainerServices services;
        services.printOutcomes = {PrintOutcome::Cancelled};
        TrainerWindows windows;
        walk(
            windows,
            [] {
                ShowManual();
                return static_cast<QWidget *>(&HilfeFenster());
            },
            QStringLiteral("des"));
        QCOMPARE(services.printRequests.size(), 1);
    }

    void theOtherWindows()
    {
        ScriptedTrainerServices services;
        services.printOutcomes = {PrintOutcome::Cancelled};
        TrainerWindows windows;
        walk(
            windows,
            [&] {
                ShowCentred(windows.setup());
                return static_cast<QWidget *>(&windows.setup());
            },
            QStringLiteral("abdefghiklmorstuvz"));
        walk(
            windows,
            [&] {
                ShowCentred(windows.info());
                return static_cast<QWidget *>(&windows.info());
            },
            QStringLiteral("e"));
        walk(
            windows,
            [&] {
                ShowCentred(windows.statistik());
                return static_cast<QWidget *>(&windows.statistik());
            },
            QStringLiteral("el"));
        walk(
            windows,
            [&] {
                ShowCentred(windows.lernverlauf());
                return static_cast<QWidget *>(&windows.lernverlauf());
            },
            QStringLiteral("e"));
        walk(
            windows,
            [&] {
                windows.loesung().showSolution(QStringLiteral("car"), QStringLiteral("Autto"),
                                               QStringLiteral("Auto"));
                return static_cast<QWidget *>(&windows.loesung());
            },
            QStringLiteral("k"));
        QCOMPARE(services.printRequests.size(), 1);
    }
};

QTEST_MAIN(TestAccessKeys)
#include "tst_access_keys.moc"
