// The window-test base itself: what it reports after a test, and that a window opened past the
// services does not leave a test waiting for a user.
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Hauptfe.h"
#include "media/Wa_dlg.h"
#include "widgets/UiServices.h"

#include <QMessageBox>

class TestWindowTest : public WindowTest
{
    Q_OBJECT
private slots:
    void anUnscriptedDialogIsReported()
    {
        UiServices::instance().execModal(*Wasser_Dialog);
        QCOMPARE(takeUnanswered(), QStringList{QStringLiteral("modal Wasser_Dialog")});
    }

    void aMessageBoxLeftOpenIsReportedAndClosed()
    {
        auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Fehler"), QStringLiteral("Vorbei"),
                                    QMessageBox::Ok, MyWindow);
        box->show();
        const QStringList reported = takeUnanswered();
        QCOMPARE(reported.size(), 1);
        QVERIFY2(reported.first().contains(QStringLiteral("QMessageBox"))
                     && reported.first().contains(QStringLiteral("Vorbei")),
                 qPrintable(reported.first()));
        QVERIFY(!box->isVisible());
    }

    // A box run modally past the services is closed after a second, not waited on.
    void aModalBoxPastTheServicesDoesNotBlock()
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Achtung!"), QStringLiteral("Wirklich?"),
                        QMessageBox::Yes | QMessageBox::No, MyWindow);
        box.exec();
        const QStringList reported = takeUnanswered();
        QCOMPARE(reported.size(), 1);
        QVERIFY(reported.first().contains(QStringLiteral("Wirklich?")));
    }

    void servicesMadeByATestReportTooWhenGone()
    {
        {
            ScriptedServices own;
            UiServices::instance().execModal(*Wasser_Dialog);
        }
        QCOMPARE(takeUnanswered(), QStringList{QStringLiteral("modal Wasser_Dialog")});
    }
};

QTEST_MAIN(TestWindowTest)
#include "tst_test_base.moc"
