// The window-test base itself: what it reports after a test, and that a box opened past the
// services does not leave a test waiting for a user.
#include "TrainerWindowTest.h"

#include <QMessageBox>
#include <QTest>

class TestTestBase : public TrainerWindowTest
{
    Q_OBJECT
private slots:
    void servicesReportWhatNoScriptAnswered()
    {
        {
            ScriptedTrainerServices services;
            OpenFileRequest request;
            request.title = QStringLiteral("Bibliothek laden");
            TrainerServices::instance().openFileName(nullptr, request);
        }
        QCOMPARE(takeUnanswered(), QStringList{QStringLiteral("open Bibliothek laden")});
    }

    void aModalBoxPastTheServicesDoesNotBlock()
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("FRAGOLO-Sicherheitsabfrage"),
                        QStringLiteral("Wirklich beenden?"), QMessageBox::Yes | QMessageBox::No);
        box.exec();
        const QStringList reported = takeUnanswered();
        QCOMPARE(reported.size(), 1);
        QVERIFY(reported.first().contains(QStringLiteral("Wirklich beenden?")));
    }
};

QTEST_MAIN(TestTestBase)
#include "tst_test_base.moc"
