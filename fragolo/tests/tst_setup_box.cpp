// The settings window: it shows the settings, OK takes and saves them, Cancel brings back the
// copy taken on showing, and a change of the swap option shows the other half at once.
#include "quiz/QuestionCycle.h"
#include "TestHelpers.h"
#include "TrainerWindowTest.h"
#include "ui/FragoloWindow.h"
#include "ui/SetupBox.h"
#include "ui/TrainerWindows.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QDebug>
#include <QTemporaryDir>
#include <QTest>

// Follows the options from the settings to the window's buttons and back, to the settings file and
// to the main window. The tests change options by clicks, end with OK or Cancel and then compare
// Settings(), the file in the temporary folder and the texts of the main window. setUpTest
// restores the defaults and deletes the file first, so a file found later was written by the
// running test. The windows share one TrainerWindows, which is how OK in the settings reaches the
// question on display.
class TestSetupBox : public TrainerWindowTest
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Gives an empty array when there is no file, which differs from any saved settings.
    QByteArray settingsFile()
    {
        QFile file(SettingsFilePath(m_dir.path()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

protected:
    void setUpTest() override
    {
        Settings() = TrainerSettings::defaults();
        // The settings file is looked for in the program directory. Set afresh here, it also
        // undoes the missing folder that the last test puts in its place.
        Environment().programDirectory = m_dir.path();
        QFile::remove(SettingsFilePath(m_dir.path()));
    }

private slots:
    void showsTheSettingsAndOkSavesThem()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        // Opens the window the way the user does, by the button in the main window; the other
        // tests show it directly.
        control<QPushButton>(&windows.main(), "Setup")->click();
        SetupBox &box = windows.setup();
        QVERIFY(box.isVisible());
        // Centred with the size it is shown in (the frame is not known before the first showing).
        const QPoint offset = box.frameGeometry().center() - box.screen()->geometry().center();
        // A few pixels are allowed, since halving odd sizes and the window's frame can shift the
        // centre.
        QVERIFY2(offset.manhattanLength() <= 8, qPrintable(QDebug::toString(box.frameGeometry())));
        QCOMPARE(box.windowTitle(), QStringLiteral("Setup für FRAGOLO"));
        // The "&" marks the access key and is part of text(). The captions hold umlauts in UTF-8,
        // hence fromUtf8 below; QAbstractButton covers radio buttons, check boxes and push buttons
        // alike.
        const struct
        {
            const char *name;
            const char *text;
        } captions[] = {
            {"atoe", "Vom &Anfang zum Ende"},
            {"xtox", "&Zufall beliebig"},
            {"etoa", "Vom &Ende zum Anfang"},
            {"OptFeldFATausch", "Frage und Antwort &vertauschen"},
            {"OptFeldVergleich", "&Falsch/Richtig zählen"},
            {"OptFeldKorrektur", "&Korrektur zeigen"},
            {"OptFeldMusik", "&Melodien spielen"},
            {"OptFeldgks", "&Groß-Kleinschreibung unterscheiden"},
            {"OK", "&OK"},
            {"Abbrechen", "A&bbrechen"},
        };
        for (const auto &caption : captions)
            QCOMPARE(control<QAbstractButton>(&box, caption.name)->text(), QString::fromUtf8(caption.text));
        for (const char *picture :
             {"Iconatoe", "Iconxtox", "Iconetoa", "Image4", "Image1", "Image2", "Image3", "Icongls"})
            QCOMPARE(control<QLabel>(&box, picture)->size(), QSize(32, 32));
        // These are the defaults: random order, counting, correction and melodies on, case
        // sensitivity and swapping off.
        QVERIFY(control<QRadioButton>(&box, "xtox")->isChecked());
        QVERIFY(!control<QCheckBox>(&box, "OptFeldgks")->isChecked());
        QVERIFY(control<QCheckBox>(&box, "OptFeldVergleich")->isChecked());
        QVERIFY(control<QCheckBox>(&box, "OptFeldKorrektur")->isChecked());
        QVERIFY(control<QCheckBox>(&box, "OptFeldMusik")->isChecked());
        QVERIFY(!control<QCheckBox>(&box, "OptFeldFATausch")->isChecked());

        // Three options change: the order to forward, melodies off, case sensitivity on. The
        // expected settings below are the defaults with just these three replaced.
        QTest::mouseClick(box.atoe, Qt::LeftButton);
        QTest::mouseClick(box.OptFeldMusik, Qt::LeftButton);
        QTest::mouseClick(box.OptFeldgks, Qt::LeftButton);
        // A repaint does not undo the clicks.
        box.repaint();
        QVERIFY(box.atoe->isChecked());
        QVERIFY(!box.OptFeldMusik->isChecked());

        QTest::mouseClick(control<QPushButton>(&box, "OK"), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        TrainerSettings expected = TrainerSettings::defaults();
        expected.queryMode = ForwardMode;
        expected.playMelodies = 0;
        expected.caseSensitive = 1;
        // Compares the whole structure, so an option changed by mistake is noticed too.
        QCOMPARE(Settings(), expected);
        // Six numbers, each with a blank on both sides and a CR LF at the end. The bytes are
        // compared exactly, so a change in order or spacing fails here.
        QCOMPARE(settingsFile(), QByteArray(" 1 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n"));
        // The main window shows the new order as soon as OK is pressed, without being opened
        // again.
        QCOMPARE(windows.main().FeldFrageModus->text(), QStringLiteral("Fragemodus: A - > E"));
        QVERIFY(services.boxes.isEmpty());
    }

    void cancelBringsBackTheCopyTakenOnShowing()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        SetupBox &box = windows.setup();
        box.show();
        // The three clicks touch the order, the counting and the swapping, so that Cancel has
        // several kinds of change to take back.
        QTest::mouseClick(box.etoa, Qt::LeftButton);
        QTest::mouseClick(box.OptFeldVergleich, Qt::LeftButton);
        QTest::mouseClick(box.OptFeldFATausch, Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(&box, "Abbrechen"), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QCOMPARE(Settings(), TrainerSettings::defaults());
        // Cancel must not save, not even the unchanged defaults.
        QVERIFY(!QFile::exists(SettingsFilePath(m_dir.path())));

        // Shown again, it shows the settings, not the abandoned clicks.
        box.show();
        QVERIFY(box.xtox->isChecked());
        QVERIFY(box.OptFeldVergleich->isChecked());
    }

    void swappingWithALoadedLibraryShowsTheOtherHalf()
    {
        ScriptedTrainerServices services;
        Settings().queryMode = ForwardMode;
        const QString path = m_dir.filePath(QStringLiteral("swap.bib"));
        // A single record: "car" is the question and "Auto" the answer, so after swapping the
        // question must read "Auto".
        writeBytes(path, "#Englisch\r\ncar_Auto\r\n");
        services.openNames = {path};
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        main.Bibliothek_LadenClick();
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("car"));

        SetupBox &box = windows.setup();
        box.show();
        QTest::mouseClick(box.OptFeldFATausch, Qt::LeftButton);
        box.OKClick();
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("Auto"));
        // Still at the first record: the window shows the other half of the same question and does
        // not move on to another.
        QCOMPARE(Quiz().position, 1);
    }

    void swappingWithoutALibraryShowsNothing()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        // Read before the change, so the test does not depend on the wording of the placeholder.
        const QString placeholder = main.FeldFrage->text();
        SetupBox &box = windows.setup();
        box.show();
        QTest::mouseClick(box.OptFeldFATausch, Qt::LeftButton);
        box.OKClick();
        // The option itself is taken even though there is no question to turn round.
        QCOMPARE(Settings().swapQuestionAnswer, 1);
        QCOMPARE(main.FeldFrage->text(), placeholder);
    }

    void aFolderThatCannotBeWrittenIsReported()
    {
        ScriptedTrainerServices services;
        // Nothing creates this subfolder of the temporary directory, so the settings file cannot
        // be opened for writing.
        Environment().programDirectory = m_dir.filePath(QStringLiteral("missing"));
        TrainerWindows windows;
        SetupBox &box = windows.setup();
        box.show();
        box.OKClick();
        QCOMPARE(services.boxes.size(), 1);
        QCOMPARE(services.boxes[0].title, QStringLiteral("FRAGOLO-Error"));
        QCOMPARE(services.boxes[0].icon, QMessageBox::Warning);
        // The message names the full path with the separators of the platform and gives the
        // reason, here the missing folder.
        QCOMPARE(services.boxes[0].text,
                 QStringLiteral("Die Einstellungen konnten nicht gespeichert werden !\n")
                     + QDir::toNativeSeparators(SettingsFilePath(Environment().programDirectory))
                     + QStringLiteral("\nDer Ordner existiert nicht."));
    }
};

QTEST_MAIN(TestSetupBox)
#include "tst_setup_box.moc"
