#include "WindowTest.h"

#include "CurveTestKit.h"

#include "widgets/UiServices.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>

class TestServices : public WindowTest
{
    Q_OBJECT
public:
    TestServices()
        : WindowTest(Session::Bare)
    {
    }

private slots:
    void scriptedMessagesAreRecordedAndAnswered()
    {
        ScriptedServices services;
        services.messageAnswers.push_back(QMessageBox::No);
        const auto answer = UiServices::instance().message(
            nullptr, QMessageBox::Question, QStringLiteral("Achtung!"), QStringLiteral("Frage?"),
            QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(answer, QMessageBox::No);
        UiServices::error(nullptr, QStringLiteral("Text"));
        QCOMPARE(services.messages.size(), 2);
        QCOMPARE(services.messages[1].title, QStringLiteral("Fehler"));
        QCOMPARE(services.messages[1].icon, QMessageBox::Critical);
    }

    // The real progress window: it appears while long work runs (after its 300 ms), with the
    // work's label and "Abbrechen"; pressing that reaches the work, and the wait ends with it.
    // The window thread answers meanwhile: the timer that presses the button runs on it.
    void realProgressWindowCancelsTheWork()
    {
        QtUiServices real;
        UiServices::install(&real);
        QWidget owner;
        owner.resize(300, 200);
        owner.show();
        std::atomic<bool> cancel{false};
        std::atomic<int> done{0};
        QString label;
        QString button;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            watch.stop();
            label = dialog->findChild<QLabel *>()->text();
            button = dialog->findChild<QPushButton *>()->text();
            keepShot(dialog->grab().toImage(), QStringLiteral("progress_window.png"));
            QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
        });
        watch.start();
        RunWithProgress(
            &owner, QStringLiteral("Kennlinie wird berechnet..."), 100, [&done] { return done.load(); },
            cancel,
            [&] {
                // Stops when asked, at the latest after 20 s.
                for (int k = 0; k < 2000 && !cancel; ++k) {
                    done = k % 100;
                    QThread::msleep(10);
                }
            });
        UiServices::install(nullptr);
        QVERIFY(cancel);
        QCOMPARE(label, QStringLiteral("Kennlinie wird berechnet..."));
        QCOMPARE(button, QStringLiteral("Abbrechen"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void unscriptedModalIsRejectedNotBlocking()
    {
        ScriptedServices services;
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("Probe"));
        QCOMPARE(UiServices::instance().execModal(dialog), int(QDialog::Rejected));
        // The note is built from the object name set above.
        QCOMPARE(services.unexpected, QStringList{QStringLiteral("modal Probe")});
        // Seen and checked: the test base need not report it.
        services.unexpected.clear();
    }
};

QTEST_MAIN(TestServices)
#include "tst_services.moc"
