/*
 * Runs calls through UiServices::instance() while a ScriptedServices object is alive on the stack,
 * which answers them from its queues and records each one. A scripted question must get its queued
 * answer, and a modal dialog without a script must be rejected at once.
 */
#include "WindowTest.h"

#include <QDialog>
#include <QTest>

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
        const auto answer = UiServices::instance().message(nullptr, QMessageBox::Question,
                                                           QStringLiteral("Achtung!"),
                                                           QStringLiteral("Frage?"),
                                                           QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(answer, QMessageBox::No);
        UiServices::error(nullptr, QStringLiteral("Text"));
        // Entry 0 is the question, entry 1 the error, which got no scripted answer and still
        // returned.
        QCOMPARE(services.messages.size(), 2);
        QCOMPARE(services.messages[1].title, QStringLiteral("Fehler"));
        QCOMPARE(services.messages[1].icon, QMessageBox::Critical);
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
