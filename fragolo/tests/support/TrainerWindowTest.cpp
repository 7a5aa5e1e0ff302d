/*
 * Qt Test calls init() and cleanup() around each test function, and these wrap the derived class's
 * setUpTest() and tearDownTest(). A one-second timer sweeps the top-level windows meanwhile. Its
 * finds and the entries left by destroyed services meet in m_unanswered, which cleanup() requires
 * to be empty.
 */
#include "TrainerWindowTest.h"

#include "quiz/LearningSettings.h"
#include "quiz/QuestionCycle.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QColorDialog>
#include <QErrorMessage>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTest>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Windows a test never opens itself: they come only from code that went past the services.
bool isPlatformWindow(const QWidget *w)
{
    return qobject_cast<const QMessageBox *>(w) || qobject_cast<const QFileDialog *>(w)
           || qobject_cast<const QFontDialog *>(w) || qobject_cast<const QColorDialog *>(w)
           || qobject_cast<const QInputDialog *>(w) || qobject_cast<const QProgressDialog *>(w)
           || qobject_cast<const QAbstractPrintDialog *>(w) || qobject_cast<const QErrorMessage *>(w);
}

} // namespace

QStringList TrainerWindowTest::takeUnanswered()
{
    closeStrays();
    m_unanswered += ScriptedTrainerServices::takeLeftUnanswered();
    QStringList taken;
    taken.swap(m_unanswered);
    return taken;
}

void TrainerWindowTest::init()
{
    m_unanswered.clear();
    m_seenOpen.clear();
    // Leftovers of services destroyed before this test are dropped, so they are not charged to it.
    ScriptedTrainerServices::takeLeftUnanswered();
    Quiz() = QuizState();
    Settings() = TrainerSettings();
    Environment() = TrainerEnvironment();
    Learning() = LearningSettings();
    // A start-up opens the user's learning store: in a test it is one of the test's own.
    m_dataHome = std::make_unique<QTemporaryDir>();
    // Set before setUpTest(), so that a start-up made there already finds the new directory.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome->path()));
    m_watch = new QTimer(this);
    m_watch->setInterval(1000);
    connect(m_watch, &QTimer::timeout, this, [this] { closeStrays(true); });
    m_watch->start();
    setUpTest();
}

void TrainerWindowTest::cleanup()
{
    closeStrays();
    delete m_watch;
    m_watch = nullptr;
    tearDownTest();
    // Collected after tearDownTest(), so services destroyed there still count; the check comes
    // last because QVERIFY2 returns on failure.
    const QStringList unanswered = takeUnanswered();
    QVERIFY2(unanswered.isEmpty(),
             qPrintable(QStringLiteral("not scripted: ") + unanswered.join(QStringLiteral("; "))));
}

void TrainerWindowTest::closeStrays(bool patient)
{
    QList<QPointer<QWidget>> seen;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !isPlatformWindow(window))
            continue;
        // With `patient`, a window opened at 0.4 s is only remembered by the 1 s tick and closed
        // by the 2 s tick.
        if (patient && !m_seenOpen.contains(window)) {
            seen << window;
            continue;
        }
        const auto *box = qobject_cast<QMessageBox *>(window);
        m_unanswered << QStringLiteral("%1 \"%2\" %3")
                            .arg(QString::fromLatin1(window->metaObject()->className()),
                                 window->windowTitle(), box ? box->text() : QString());
        // Rejecting ends a dialog's exec() loop, so the code blocked in it goes on.
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
    }
    m_seenOpen = seen;
}
