/*
 * Surrounds each window test with a fresh state, a temporary folder and a watch for dialogs that
 * bypass the scripted services. init() prepares the session the test class chose, and a timer then
 * looks for stray platform windows while the test runs. These and the unanswered requests gather
 * in one list, and cleanup() fails the test if anything is left in it.
 */
#include "WindowTest.h"

#include "app/Startup.h"
#include "engine/CalcState.h"
#include "engine/NumberText.h"
#include "ProgramSession.h"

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

WindowTest::WindowTest(Session session)
    : m_session(session)
{
}

QStringList WindowTest::takeUnanswered()
{
    // Collects from strays, from services already destroyed and from the live ones, emptying each
    // source. A test that expects such entries can take them itself, and cleanup() then passes.
    closeStrays();
    m_unanswered += ScriptedServices::takeLeftUnanswered();
    if (services) {
        m_unanswered += services->unexpected;
        services->unexpected.clear();
    }
    QStringList taken;
    taken.swap(m_unanswered);
    return taken;
}

void WindowTest::init()
{
    m_unanswered.clear();
    m_seenOpen.clear();
    // Discards notes from before this test, so they are not charged to it.
    ScriptedServices::takeLeftUnanswered();
    isolateUserSettings();
    Calc() = CalcState{};
    InputsValid = true;
    if (m_session == Session::Windows)
        services = startProgramSession();
    else if (m_session == Session::Services)
        services = new ScriptedServices;
    // A window opened past the services would wait for a user in a nested event loop: it is
    // closed there, and the test fails.
    m_watch = new QTimer(this);
    // The timer also fires inside a nested event loop, where the test function itself is stuck. A
    // stray is closed at the second tick that sees it, so it has been open for at least about a
    // second.
    m_watch->setInterval(1000);
    connect(m_watch, &QTimer::timeout, this, [this] { closeStrays(true); });
    m_watch->start();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
    setUpTest();
}

void WindowTest::cleanup()
{
    closeStrays();
    delete m_watch;
    m_watch = nullptr;
    // The windows go first, while the services and the folder still exist; tearDownTest() can
    // still use both.
    stopProgramSession();
    tearDownTest();
    dir.reset();
    // Must come before the services are deleted, since it reads their list.
    QStringList unanswered = takeUnanswered();
    delete services;
    services = nullptr;
    unanswered += ScriptedServices::takeLeftUnanswered();
    // Comes last because QVERIFY2 returns on failure and would skip any steps after it.
    QVERIFY2(unanswered.isEmpty(),
             qPrintable(QStringLiteral("not scripted: ") + unanswered.join(QStringLiteral("; "))));
}

void WindowTest::closeStrays(bool patient)
{
    // QPointer turns null when its window is deleted, so a new window at the same address is not
    // taken for one already seen.
    QList<QPointer<QWidget>> seen;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !isPlatformWindow(window))
            continue;
        if (patient && !m_seenOpen.contains(window)) {
            seen << window;
            continue;
        }
        // Noted before closing, while the window's title and text can still be read.
        m_unanswered << QStringLiteral("%1 \"%2\" %3")
                            .arg(QString::fromLatin1(window->metaObject()->className()),
                                 window->windowTitle(),
                                 qobject_cast<QMessageBox *>(window)
                                     ? qobject_cast<QMessageBox *>(window)->text()
                                     : QString());
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
    }
    // Replaced, not extended: only windows passed over in this round count as seen in the next.
    m_seenOpen = seen;
}
