// The windows' writers and hostile names: a settings file, an export or a library that is a FIFO
// or a device (here behind a link, as a hostile file would be) is refused with a box and left as
// it was; an export never lands on a library, also not through a link.
#include "ScriptedTrainerServices.h"
#include "TestHelpers.h"
#include "TrainerWindowTest.h"
#include "library/FileAccess.h"
#include "quiz/QuestionCycle.h"
#include "ui/FragoloWindow.h"
#include "ui/SchreibeBib.h"
#include "ui/SetupBox.h"
#include "ui/TrainerWindows.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// The windows' own writers are run against prepared names in a temporary folder: the export, the
// settings box and the library editor. The scripted services stand in for the user, giving file
// names from openNames and button answers from messageAnswers, and they collect each box shown. A
// test fills those lists before the click that uses them, then compares the boxes, the bytes on
// disk and the file types. Settings() and Environment() are shared by the whole process.
class TestWriteTargets : public TrainerWindowTest
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static QByteArray readBytes(const QString &path)
    {
        QFile file(path);
        // The marker keeps a file that cannot be opened apart from one that is empty.
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return file.readAll();
    }

    static mode_t typeOf(const QString &path)
    {
        struct stat info
        {
        };
        // lstat does not follow a link, so a link reports as S_IFLNK and not as what it points to.
        // The mask drops the permission bits, and 0 for a failed call equals none of the types
        // compared here.
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
    }

    // A FIFO or (as the superuser) a device like /dev/zero at `node`, and `path` a link to it.
    static bool makeHostile(bool device, const QString &node, const QString &path)
    {
        const QByteArray name = QFile::encodeName(node);
        const bool made = device ? ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 5)) == 0
                                 : ::mkfifo(name.constData(), 0666) == 0;
        // The link is made only once the node exists, so true means that both are in place.
        return made && QFile::link(node, path);
    }

    static void loadLibrary(ScriptedTrainerServices &services, FragoloWindow &main, const QString &path)
    {
        // The name has to be queued before the click, because loading asks the services for it.
        services.openNames.push_back(path);
        main.Bibliothek_LadenClick();
    }

protected:
    // The settings outlive a single test, so each one starts from the defaults.
    void setUpTest() override { Settings() = TrainerSettings::defaults(); }

private slots:
    void anExportThroughALinkNeverReplacesALibrary()
    {
        ScriptedTrainerServices services;
        const QByteArray libraryBytes = "#Englisch\r\ncar_Auto\r\ntree_Baum\r\n";
        const QString library = m_dir.filePath(QStringLiteral("englisch.bib"));
        const QString other = m_dir.filePath(QStringLiteral("andere.bib"));
        writeBytes(library, libraryBytes);
        writeBytes(other, "#Andere\r\na_b\r\n");
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        loadLibrary(services, main, library);
        QVERIFY(services.boxes.isEmpty());

        // A link to the loaded library, one to another library, one to the library under a name
        // without ".bib" (a hard link elsewhere would be the same file).
        const QString toLoaded = m_dir.filePath(QStringLiteral("verknuepfung.txt"));
        const QString toOther = m_dir.filePath(QStringLiteral("andere.txt"));
        QVERIFY(QFile::link(library, toLoaded));
        QVERIFY(QFile::link(QStringLiteral("andere.bib"), toOther));
        const QString renamed = m_dir.filePath(QStringLiteral("kopie"));
        // This chain has two steps, "kopie" to "verknuepfung.txt" to "englisch.bib", and neither
        // of the first two names ends in ".bib". Only a check of the final target can refuse it.
        QVERIFY(QFile::link(QStringLiteral("verknuepfung.txt"), renamed));
        for (const QString &target : {toLoaded, toOther, renamed}) {
            services.boxes.clear();
            services.openNames = {target};
            main.Bibliothek_ExportierenClick();
            // Comparing the whole list also shows that no question about overwriting came before
            // the refusal.
            QCOMPARE(services.boxTexts(),
                     QStringList{QStringLiteral("Eine Bibliotheksdatei (*.bib) kann nicht mit "
                                                "dem Text überschrieben werden !")});
        }
        QCOMPARE(readBytes(library), libraryBytes);
        QCOMPARE(readBytes(other), QByteArray("#Andere\r\na_b\r\n"));
        // The link itself must survive too: replacing it with a text file would leave the
        // library's bytes unchanged and still be wrong.
        QCOMPARE(typeOf(toLoaded), mode_t(S_IFLNK));

        // The library still loads.
        services.boxes.clear();
        loadLibrary(services, main, library);
        QVERIFY(services.boxes.isEmpty());
        QCOMPARE(Quiz().library.count, 2);

        // A link to a text file is written where it points.
        QDir().mkdir(m_dir.filePath(QStringLiteral("texte")));
        const QString real = m_dir.filePath(QStringLiteral("texte/englisch.txt"));
        writeBytes(real, "alt");
        const QString toText = m_dir.filePath(QStringLiteral("zum-text.txt"));
        QVERIFY(QFile::link(real, toText));
        services.boxes.clear();
        services.openNames = {toText};
        // The single Yes answers the first box. The second is the closing note.
        services.messageAnswers = {QMessageBox::Yes};
        main.Bibliothek_ExportierenClick();
        QCOMPARE(services.boxes.size(), 2);
        QCOMPARE(services.boxes[1].title, QStringLiteral("FRAGOLO-Hinweis"));
        // The export starts with the UTF-8 byte order mark, keeps the heading line and turns the
        // underscore into a tab: "car_Auto" becomes "car", tab, "Auto".
        QCOMPARE(readBytes(real), QByteArray("\xEF\xBB\xBF#Englisch\r\ncar\tAuto\r\ntree\tBaum\r\n"));
        QCOMPARE(typeOf(toText), mode_t(S_IFLNK));
    }

    void aHostileTargetIsRefusedWithABox_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<bool>("device");
        // Four writers with two kinds of node give eight rows.
        for (const char *writer : {"settings", "export", "new library", "extension"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, FIFO").arg(QLatin1String(writer))))
                << QString::fromLatin1(writer) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, device").arg(QLatin1String(writer))))
                << QString::fromLatin1(writer) << true;
        }
    }

    void aHostileTargetIsRefusedWithABox()
    {
        QFETCH(QString, writer);
        QFETCH(bool, device);
        // This skips just the current row, so the FIFO rows still run for an ordinary user.
        if (device && ::geteuid() != 0)
            QSKIP("only the superuser makes device nodes");
        QTemporaryDir dir;
        const QString node = dir.filePath(QStringLiteral("knoten"));
        ScriptedTrainerServices services;
        TrainerWindows windows;
        FragoloWindow &main = windows.main();

        QString path;
        QString expected;
        if (writer == QLatin1String("settings")) {
            // The settings box is given no path. It finds its file through the program folder,
            // which therefore has to be set before OK is clicked.
            Environment().programDirectory = dir.path();
            path = SettingsFilePath(dir.path());
            QVERIFY(makeHostile(device, node, path));
            windows.setup().show();
            windows.setup().OKClick();
            // The expected text asks CheckWriteTarget again after the attempt, so it relies on the
            // node and the link still being there.
            expected = QStringLiteral("Die Einstellungen konnten nicht gespeichert werden !\n")
                       + QDir::toNativeSeparators(path) + QLatin1Char('\n') + CheckWriteTarget(path).refusal;
        } else if (writer == QLatin1String("export")) {
            const QString library = dir.filePath(QStringLiteral("englisch.bib"));
            writeBytes(library, "#Englisch\r\ncar_Auto\r\n");
            loadLibrary(services, main, library);
            path = dir.filePath(QStringLiteral("englisch.txt"));
            QVERIFY(makeHostile(device, node, path));
            // Assigning drops the library's name that loadLibrary queued and leaves the export
            // target as the only entry.
            services.openNames = {path};
            main.Bibliothek_ExportierenClick();
            expected = QStringLiteral("Die Bibliothek konnte nicht exportiert werden !\n")
                       + CheckWriteTarget(path).refusal;
        } else {
            // The editor's library turns into a link to the node after it was chosen.
            path = dir.filePath(QStringLiteral("neu.bib"));
            SchreibeBibForm &editor = SchreibeBib();
            if (writer == QLatin1String("extension")) {
                writeBytes(path, "#Englisch\r\ncar_Auto\r\n");
                editor.startExtension(path, QStringLiteral("Englisch"), 1);
                // The file has to exist when the extension starts and be gone before the link is
                // made, since QFile::link does not replace an existing name.
                QVERIFY(QFile::remove(path));
            } else {
                editor.startNewLibrary(path);
                editor.FeldGlobFrage->setText(QStringLiteral("Englisch"));
            }
            QVERIFY(makeHostile(device, node, path));
            editor.FeldFrage->setText(QStringLiteral("tree"));
            editor.FeldAntwort->setText(QStringLiteral("Baum"));
            // Return in the answer field is what saves the record.
            QTest::keyClick(editor.FeldAntwort, Qt::Key_Return);
            expected = QStringLiteral("Der Datensatz konnte nicht gesichert werden !\n")
                       + CheckWriteTarget(path).refusal;
            // A record that could not be saved must not be counted.
            QCOMPARE(editor.FeldFragenEingabe->text(), QStringLiteral("Eingegebene Fragen: 0"));
        }
        // Guards the comparison below: with an empty refusal on both sides it would pass without
        // any reason having been shown.
        QVERIFY(expected.contains(QStringLiteral("keine gewöhnliche Datei")));
        // value() gives an empty string if no box came up, so the test fails here before
        // constLast() would run on an empty list.
        QCOMPARE(services.boxTexts().value(services.boxes.size() - 1), expected);
        QCOMPARE(services.boxes.constLast().title, QStringLiteral("FRAGOLO-Error"));
        // A writer that renames a finished file over its target would turn the node or the link
        // into a regular file.
        QCOMPARE(typeOf(node), device ? mode_t(S_IFCHR) : mode_t(S_IFIFO));
        QCOMPARE(typeOf(path), mode_t(S_IFLNK));
        QCOMPARE(QDir(dir.path())
                     .entryList(QDir::Hidden | QDir::Files | QDir::System)
                     .filter(QStringLiteral(".tmp")),
                 QStringList());
    }
};

QTEST_MAIN(TestWriteTargets)
#include "tst_write_targets.moc"
