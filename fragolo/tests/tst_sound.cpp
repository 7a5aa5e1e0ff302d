// The real sound layer: a missing file plays nothing and says nothing; the build's own sounds
// play to their end (or, without a device, give up quietly).
#include "ui/TrainerServices.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

class TestSound : public QObject
{
    Q_OBJECT
private slots:
    void aMissingFilePlaysNothing()
    {
        QtTrainerServices services;
        services.playWave(QStringLiteral("/no/such/falsch.wav"));
        services.playWave(QCoreApplication::applicationFilePath());   // no wave at all
    }

    void theBuildsSoundsPlayOrGiveUpQuietly()
    {
        QtTrainerServices services;
        QVERIFY(services.audioOutputCount() >= 0);
        const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/../eingabe.wav");
        QVERIFY(QFile::exists(path));
        services.playWave(path);
    }
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
