// The base of every window test of the calculator. Each test function runs in its own session: a
// fresh calculation state, scripted services and, unless the test asks otherwise, the windows as
// created at program start. Afterwards the session is taken down, and the test fails when it met
// an interaction no script answered (one of our dialogs, a file, font or print dialog) or left a
// message box or a dialog of the platform open; such a window is closed on sight, so a test that
// opens one by mistake fails instead of waiting for a user. A test may open and answer such a
// window itself (the real services are tested that way): only one left open for a second is
// closed and reported, and any found open at the end.
#pragma once

#include "ProgramSession.h"
#include "ScriptedServices.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QTimer;

class WindowTest : public QObject
{
    Q_OBJECT
public:
    enum class Session {
        Windows,  // scripted services and the windows as at program start
        Services, // scripted services only: the test creates the windows it needs
        Bare,     // no services: the test makes its own (the services are what it tests)
    };
    explicit WindowTest(Session session = Session::Windows);

    // What the session met so far that no script answered, and the windows found open; taking
    // the list empties it.
    QStringList takeUnanswered();

protected:
    ScriptedServices *services = nullptr;
    // A fresh empty folder for each test function's files, removed with everything in it after
    // tearDownTest.
    std::unique_ptr<QTemporaryDir> dir;
    QString path(const QString &name) const { return dir->filePath(name); }

    // A test's own steps: after the session has started, and after it has been taken down (the
    // services are still there for a last look).
    virtual void setUpTest() { }
    virtual void tearDownTest() { }

private slots:
    void init();
    void cleanup();

private:
    // Closes every message box and platform dialog that is open, noting each; with `patient`,
    // only those already open at the last look.
    void closeStrays(bool patient = false);

    Session m_session;
    QList<QPointer<QWidget>> m_seenOpen;
    QTimer *m_watch = nullptr;
    QStringList m_unanswered;
};
