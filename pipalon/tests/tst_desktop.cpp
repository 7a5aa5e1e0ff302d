// The calculator on a Linux desktop: Qt's own texts in German, a project named on the command line
// (a double-click in the file manager), and the pictures found wherever the program is installed.
#include "WindowTest.h"

#include "app/Elemente.h"
#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "engine/CalcState.h"
#include "results/Ausgabe.h"
#include "widgets/UiServices.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A project of one element column: 25 cell lines, then the nine display lines.
QByteArray oneColumnProject()
{
    QByteArray bytes;
    for (int row = 0; row < 25; ++row)
        bytes += row == 0 ? "1\r\n" : row == 23 ? "2,500\r\n" : "\r\n";
    bytes += "150\r\n16\r\nMS Sans Serif\r\n0\r\n8\r\n0\r\n0\r\n0\r\n0\r\n";
    return bytes;
}

} // namespace

class TestDesktop : public WindowTest
{
    Q_OBJECT
public:
    TestDesktop()
        : WindowTest(Session::Bare)
    {
    }

private slots:
    void initTestCase()
    {
        // The German Qt texts come with the system (qt6-translations-l10n), which the install
        // script provides.
        QVERIFY(installGermanQtTexts());
    }

    void questionBoxesAnswerJaAndNein()
    {
        // The real message box, as the program shows it; read and answered from inside its loop.
        QStringList buttons;
        QTimer::singleShot(0, [&buttons] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton *button : box->buttons())
                buttons << button->text().remove(QLatin1Char('&'));
            box->button(QMessageBox::No)->click();
        });
        QtUiServices real;
        const auto answer = real.message(nullptr, QMessageBox::Question, QStringLiteral("Achtung!"),
                                         QStringLiteral("Vorhandenes Projekt speichern?"),
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                         QMessageBox::No);
        QCOMPARE(answer, QMessageBox::No);
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Abbrechen", "Ja", "Nein"}));
    }

    void fileDialogSpeaksGerman()
    {
        QFileDialog dialog(nullptr, QString(), QDir::tempPath());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        auto *box = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(box);
        QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(box->button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Speichern"));
    }

    void menuShortcutsNameTheKeysInGerman()
    {
        std::unique_ptr<ScriptedServices> services(startProgramSession());
        // What the Bearbeiten menu shows beside "Kopieren".
        QCOMPARE(MyWindow->Kopieren1->shortcut().toString(QKeySequence::NativeText),
                 QStringLiteral("Strg+Einfg"));
        stopProgramSession();
    }

    void aProjectNamedOnTheCommandLineIsOpened()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("LEITUNG.PIP"));
        writeBytes(path, oneColumnProject());
        std::unique_ptr<ScriptedServices> services(startProgramSession());
        // Relative names count from the folder the program was started in.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        openProjectFromArguments({QStringLiteral("pipalon"), QStringLiteral("LEITUNG.PIP")});
        QDir::setCurrent(before);
        QCOMPARE(Ausgabe_Fenster->windowTitle(), QFileInfo(path).absoluteFilePath());
        QCOMPARE(Ausgabe_Fenster->colCount(), 3);
        QCOMPARE(Ausgabe_Fenster->cell(1, 23), QStringLiteral("2,500"));
        QVERIFY(services->messages.isEmpty());
        stopProgramSession();
    }

    void aProjectThatCannotBeReadIsReported()
    {
        QTemporaryDir dir;
        std::unique_ptr<ScriptedServices> services(startProgramSession());
        openProjectFromArguments({QStringLiteral("pipalon"), dir.filePath(QStringLiteral("FEHLT.PIP"))});
        QCOMPARE(services->messages.size(), 1);
        QCOMPARE(Ausgabe_Fenster->windowTitle(), QStringLiteral("UNBENANNT.PIP"));
        openProjectFromArguments({QStringLiteral("pipalon")});
        QCOMPARE(services->messages.size(), 1);
        stopProgramSession();
    }

    void picturesAreFoundInTheBuildTreeAndInstalled()
    {
        // <prefix>/bin/pipalon with its pictures in <prefix>/share/pipalon, or (build tree) beside
        // the program; the current folder comes first for the user's own pictures.
        QTemporaryDir prefix;
        QTemporaryDir work;
        const QString bin = prefix.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        const QString share = QDir::cleanPath(bin + QStringLiteral("/" PIPALON_DATA_FROM_BINDIR));
        writeBytes(share + QStringLiteral("/1601.bmp"), "installed");
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        const QString installed = FindPictureFile(QStringLiteral("1601.bmp"), bin);
        writeBytes(bin + QStringLiteral("/1601.bmp"), "beside");
        const QString beside = FindPictureFile(QStringLiteral("1601.bmp"), bin);
        writeBytes(work.filePath(QStringLiteral("1601.bmp")), "own");
        const QString own = FindPictureFile(QStringLiteral("1601.bmp"), bin);
        const QString none = FindPictureFile(QStringLiteral("9999.bmp"), bin);
        QDir::setCurrent(before);
        QCOMPARE(QFileInfo(installed).canonicalFilePath(),
                 QFileInfo(share + QStringLiteral("/1601.bmp")).canonicalFilePath());
        QCOMPARE(QFileInfo(beside).canonicalFilePath(),
                 QFileInfo(bin + QStringLiteral("/1601.bmp")).canonicalFilePath());
        QCOMPARE(QFileInfo(own).canonicalFilePath(),
                 QFileInfo(work.filePath(QStringLiteral("1601.bmp"))).canonicalFilePath());
        QVERIFY(none.isEmpty());
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
