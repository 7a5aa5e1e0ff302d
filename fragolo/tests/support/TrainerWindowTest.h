// The base of every window test of the trainer. Each test function starts from the state of a
// program that has just started (no library, no settings read, no environment) and, when it ends,
// fails when anything asked the services that no script answered (also services a test made for
// itself) or a message box or platform dialog was left open; one opened past the services is
// closed after a second instead of waiting for a user.
#pragma once

#include "ScriptedTrainerServices.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class QTimer;

class TrainerWindowTest : public QObject
{
    Q_OBJECT
public:
    // What no script answered so far, and the windows found open; taking the list empties it.
    QStringList takeUnanswered();

protected:
    // A test's own steps, after the fresh start and at the end.
    virtual void setUpTest() { }
    virtual void tearDownTest() { }

private slots:
    void init();
    void cleanup();

private:
    // Closes every message box and platform dialog that is open, noting each; with `patient`,
    // only those already open at the last look.
    void closeStrays(bool patient = false);

    QTimer *m_watch = nullptr;
    QStringList m_unanswered;
    QList<QPointer<QWidget>> m_seenOpen;
    std::unique_ptr<QTemporaryDir> m_dataHome;
};
