// The real sound layer: only files that measure as waves are handed to the audio output, and the
// build's own sounds measure as the short sounds they are (and play to their end, or, without a
// device, give up quietly).
#include "quiz/Melody.h"
#include "TrainerWindowTest.h"
#include "ui/TrainerServices.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

class TestSound : public TrainerWindowTest
{
    Q_OBJECT
private slots:
    void aFileThatIsNoWavePlaysNothing()
    {
        const QString missing = QStringLiteral("/no/such/falsch.wav");
        const QString program = QCoreApplication::applicationFilePath(); // a file, but no wave
        QCOMPARE(WaveMilliseconds(missing), std::nullopt);
        QCOMPARE(WaveMilliseconds(program), std::nullopt);
        QtTrainerServices services;
        services.playWave(missing);
        services.playWave(program);
    }

    void theBuildsSoundsMeasureAndPlay()
    {
        const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/../eingabe.wav");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A plain 44-byte header, then 16-bit mono samples at 44.1 kHz.
        const qint64 samples = (file.size() - 44) / 2;
        QCOMPARE(WaveMilliseconds(path), std::optional<int>(int(samples * 1000 / 44100)));
        QtTrainerServices services;
        services.playWave(path);
    }
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
