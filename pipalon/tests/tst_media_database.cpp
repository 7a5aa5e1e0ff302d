// The user media database through its two windows: the editor opened from the Fördermedien menu
// and the chooser opened by the main window's "B" button, on BENU.DAT in a scratch directory.
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Gasdaten.h"
#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "media/Bendaba.h"
#include "media/Bendaba2.h"
#include "media/MediaDatabase.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// The checks of a scripted dialog; the dialog's own result is what the program sees.
using Handler = std::function<void(QDialog &)>;

// Plays scripted clicks through the editor and the chooser and checks what comes of them in
// BENU.DAT, in the records held in memory, in the main window's fields and in the recorded
// messages. A test lays out the file if it needs one, creates the windows, queues a handler and
// then triggers the command that shows the dialog. The handler runs while the dialog is up, and
// the checks on file and windows follow. The working directory, the global window pointers and the
// services object tie these steps together, so their order matters.
UserMedium medium(const QString &name, bool liquid, const QString &temperature = QString(),
                  const QString &pressure = QString())
{
    UserMedium m;
    m.name = name;
    m.liquid = liquid;
    m.temperature = temperature;
    m.pressure = pressure;
    // Short enough for the main window's fields.
    m.density = QStringLiteral("D ") + name.left(5);
    m.viscosity = QStringLiteral("V ") + name.left(5);
    m.remarks = QStringLiteral("Bemerkung zu ") + name;
    return m;
}

// Sends a mouse press and release to the button found by object name. The slots behind it have run
// when this returns, so a check may follow at once.
void click(QDialog &dialog, const char *name)
{
    QTest::mouseClick(control<QAbstractButton>(&dialog, name), Qt::LeftButton);
}

// The quickest probe of position and count together: "Datensatz 2 von 3" counts from 1, and an
// empty database shows "Keine Datensätze vorhanden" instead.
QString counter(QDialog &dialog)
{
    return control<QLabel>(&dialog, "Label8")->text();
}

QString shownName(QDialog &dialog)
{
    return control<QLineEdit>(&dialog, "Edit_Medium")->text();
}

// A file that cannot be opened gives the same empty array as a file of zero bytes, so a test that
// expects an empty file must also check that it exists, as deletingRecords does. It reads the disk
// and not the records the windows hold in memory.
QByteArray fileBytes()
{
    QFile file(QString::fromLatin1(UserMediaFileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The private slots are the tests, run by Qt Test. They count on a directory without BENU.DAT at
// their start: newDatabaseIsSavedAsOneRecord and emptyChooserChangesNothing create the windows
// without writing a file and expect no records.
class TestMediaDatabase : public WindowTest
{
    Q_OBJECT
public:
    TestMediaDatabase()
        : WindowTest(Session::Services)
    {
    }

private:
    // The current directory belongs to the whole process, so it is kept here for tearDownTest to
    // restore.
    QString previousDirectory;

    // The windows read BENU.DAT when they are created, so the file is laid out first.
    void start(const UserMediaList &media)
    {
        QVERIFY(WriteUserMedia(QString::fromLatin1(UserMediaFileName), media));
        createPipalonWindows();
    }

    // For contents that are laid out byte by byte, such as a cut-off record. The file must be
    // closed before the windows are created, because QFile buffers its writes and the windows
    // would otherwise read an incomplete file.
    void startWithBytes(const QByteArray &bytes)
    {
        QFile file(QString::fromLatin1(UserMediaFileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        createPipalonWindows();
    }

    // The handler returns nothing because a failing QVERIFY or QCOMPARE leaves its function with a
    // bare return; the wrapper around it supplies the int that the script needs. A failed check
    // therefore ends the handler only, and the calling test goes on after openEditor.
    int openEditor(Handler handler)
    {
        // Queued before the action is triggered, since showing the dialog is what takes the step
        // from the script.
        services->modalScript.push_back([handler](QDialog &dialog) {
            handler(dialog);
            return dialog.result();
        });
        MyWindow->Stoffdatenbankbearbeiten1->trigger();
        return Ben_Daba_Dlg->result();
    }

    // The same course as openEditor, started by the main window's button. A handler need not press
    // a button in the dialog: the wrapper then passes on whatever result the dialog holds.
    int openChooser(Handler handler)
    {
        services->modalScript.push_back([handler](QDialog &dialog) {
            handler(dialog);
            return dialog.result();
        });
        QTest::mouseClick(MyWindow->SpeedButton6, Qt::LeftButton);
        return Ben_Daba_Dlg2->result();
    }

    // One gas between two liquids, and only the gas has a temperature and a pressure. The names
    // are not in alphabetical order. Each call builds equal records, so the tests also use it as
    // the expected value after a reload.
    static UserMediaList threeMedia()
    {
        return {medium(QStringLiteral("Wasser"), true),
                medium(QStringLiteral("Stickstoff"), false, "20", "1500"),
                medium(QStringLiteral("Glykol"), true)};
    }

protected:
    // UserMediaFileName is used as a relative name, so the directory must be changed before a test
    // writes the file or creates the windows.
    void setUpTest() override
    {
        previousDirectory = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir->path()));
    }

    void tearDownTest() override { QDir::setCurrent(previousDirectory); }

private slots:
    void editorAsDesigned()
    {
        start(threeMedia());
        QDialog &dialog = *Ben_Daba_Dlg;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Benutzerdefinierte Datenbank bearbeiten"));
        QCOMPARE(counter(dialog), QStringLiteral("Datensatz 1 von 3"));
        QCOMPARE(control<QRadioButton>(&dialog, "Rbtn_fluessig")->text(), QStringLiteral("flüssig"));
        QCOMPARE(control<QRadioButton>(&dialog, "RBTn_gas")->text(), QStringLiteral("gasförmig"));
        const struct
        {
            const char *name;
            const char *text;
        } buttons[] = {{"BitBtn1", "Datensatz neu"},
                       {"BitBtn2", "Datensatz löschen"},
                       {"BitBtn3", "Sortieren nach Medium"},
                       {"OKBtn", "Beenden und speichern"}};
        for (const auto &button : buttons)
            QCOMPARE(control<QPushButton>(&dialog, button.name)->text(), QString::fromUtf8(button.text));
        // Looked up by name only; its text is not compared.
        control<QPushButton>(&dialog, "CancelBtn");
        const struct
        {
            const char *name;
            const char *hint;
        } steps[] = {{"SpeedButton3", "5 Datensätze zurück"},
                     {"SpeedButton1", "1 Datensatz zurück"},
                     {"SpeedButton2", "1 Datensatz nach vorne"},
                     {"SpeedButton4", "5 Datensätze nach vorne"}};
        // Below any position inside the dialog, so the first button passes and the later ones are
        // measured against their predecessor.
        int previousTop = -1;
        for (const auto &step : steps) {
            auto *button = control<QToolButton>(&dialog, step.name);
            QCOMPARE(button->toolTip(), QString::fromUtf8(step.hint));
            // The layout gives the buttons their positions when the dialog is shown, so this has
            // to come before y() is read. Showing it again in the later rounds changes nothing.
            dialog.show();
            QVERIFY(button->y() > previousTop); // from top to bottom in this order
            previousTop = button->y();
        }
        dialog.hide();
        QCOMPARE(control<QGroupBox>(&dialog, "GroupBox1")->title(), QStringLiteral("Angaben für Gase:"));
        // The captions are collected from all labels, as they are checked by their text and not by
        // object name.
        QStringList labels;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            labels << label->text();
        for (const char *text : {"Aggregatzustand:", "Temperatur in °C:", "Druck in mbar:",
                                 "Dichte in kg/m³:", "Viskosität in 10^-6 kg/m s:", "Bemerkungen:"})
            QVERIFY2(labels.contains(QString::fromUtf8(text)), text);
        // Record 1 is shown with all its texts.
        QCOMPARE(shownName(dialog), QStringLiteral("Wasser"));
        QVERIFY(control<QRadioButton>(&dialog, "Rbtn_fluessig")->isChecked());
        // medium() builds this from "D " and the first five letters of the name, so "Wasser" gives
        // "D Wasse".
        QCOMPARE(control<QLineEdit>(&dialog, "Edit_Dichte")->text(), QStringLiteral("D Wasse"));
        QCOMPARE(control<QLineEdit>(&dialog, "Edit_Visko")->text(), QStringLiteral("V Wasse"));
        QCOMPARE(control<QPlainTextEdit>(&dialog, "Memo1")->toPlainText(),
                 QStringLiteral("Bemerkung zu Wasser"));
    }

    // A second program saved BENU.DAT after this one read it: asked before its records go, No the
    // default, which saves nothing and keeps the editor open.
    void databaseChangedMeanwhileIsAskedAbout()
    {
        start(threeMedia());
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("BENU.DAT"));
        const QString question = QStringLiteral(
                                     "Die Datei %1 wurde inzwischen von einem anderen Programm geändert. "
                                     "Trotzdem speichern?")
                                     .arg(file);
        // The test itself plays the second program: the windows still hold the three media while
        // the file now has one.
        QVERIFY(WriteUserMedia(file, {medium(QStringLiteral("Von B"), true)}));
        const QByteArray fromB = fileBytes();
        // The answer has to be queued before the click that brings up the question.
        services->messageAnswers.push_back(QMessageBox::No);
        openEditor([](QDialog &dialog) {
            click(dialog, "OKBtn");
            QVERIFY(dialog.isVisible());
            click(dialog, "CancelBtn");
        });
        QCOMPARE(services->messageTexts(), QStringList{question});
        QCOMPARE(services->messages[0].title, QStringLiteral("Achtung!"));
        QCOMPARE(services->messages[0].defaultButton, QMessageBox::No);
        QCOMPARE(services->messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(fileBytes(), fromB);

        // Cancel read it again: saving now asks nothing. Changed again and answered Yes: written.
        services->messages.clear();
        // The editor now holds the one record "Von B", so this save writes that record back.
        openEditor([](QDialog &dialog) { click(dialog, "OKBtn"); });
        QVERIFY(services->messages.isEmpty());
        QVERIFY(WriteUserMedia(file, threeMedia()));
        services->messageAnswers.push_back(QMessageBox::Yes);
        openEditor([](QDialog &dialog) { click(dialog, "OKBtn"); });
        QCOMPARE(services->messageTexts(), QStringList{question});
        // The file held three media just before, so finding the single record again proves that
        // Yes wrote the editor's records over them.
        QCOMPARE(fileBytes(), fromB);
    }

    void newDatabaseIsSavedAsOneRecord()
    {
        createPipalonWindows(); // no BENU.DAT yet
        const int result = openEditor([](QDialog &dialog) {
            QCOMPARE(counter(dialog), QStringLiteral("Keine Datensätze vorhanden"));
            // Without a record there is nothing to type into; BitBtn1 creates one and thereby
            // enables the field.
            QVERIFY(!control<QLineEdit>(&dialog, "Edit_Medium")->isEnabled());
            click(dialog, "BitBtn1");
            QCOMPARE(counter(dialog), QStringLiteral("Datensatz 1 von 1"));
            auto *name = control<QLineEdit>(&dialog, "Edit_Medium");
            QVERIFY(name->isEnabled());
            QVERIFY(control<QRadioButton>(&dialog, "Rbtn_fluessig")->isChecked());
            QTest::keyClicks(name, "Heizoel");
            control<QLineEdit>(&dialog, "Edit_Dichte")->setText(QStringLiteral("850"));
            control<QPlainTextEdit>(&dialog, "Memo1")->setPlainText(QStringLiteral("leicht\nEL"));
            click(dialog, "OKBtn");
        });
        QCOMPARE(result, int(QDialog::Accepted));
        const QByteArray bytes = fileBytes();
        // One record has a fixed size however short its texts are. The remarks take the last 256
        // bytes: a length byte at 1281 and 255 bytes of text from 1282, which ends at 1537.
        QCOMPARE(bytes.size(), 1537);
        const UserMedium stored = DecodeUserMedium(bytes);
        QCOMPARE(stored.name, QStringLiteral("Heizoel"));
        QVERIFY(stored.liquid);
        QCOMPARE(stored.density, QStringLiteral("850"));
        // The line feed of the text box is stored as CR LF, so "leicht\nEL" with 9 characters
        // takes 10 bytes.
        QCOMPARE(bytes.mid(1282, 10), QByteArray("leicht\r\nEL"));
        QCOMPARE(services->messages.size(), 0);
    }

    void navigationStoresTheShownRecord()
    {
        start(threeMedia());
        openEditor([](QDialog &dialog) {
            // Five steps forward from record 1 would be record 6; the editor stops at the last
            // one, 3.
            click(dialog, "SpeedButton4");
            QCOMPARE(counter(dialog), QStringLiteral("Datensatz 3 von 3"));
            QCOMPARE(shownName(dialog), QStringLiteral("Glykol"));
            control<QLineEdit>(&dialog, "Edit_Dichte")->setText(QStringLiteral("1110"));
            // Already at the end: the position stays, and the density just typed must survive the
            // click.
            click(dialog, "SpeedButton2");
            QCOMPARE(counter(dialog), QStringLiteral("Datensatz 3 von 3"));
            QCOMPARE(control<QLineEdit>(&dialog, "Edit_Dichte")->text(), QStringLiteral("1110"));
            // Back by five from record 3 stops at 1, and the single step after it stays there as
            // well.
            click(dialog, "SpeedButton3");
            QCOMPARE(counter(dialog), QStringLiteral("Datensatz 1 von 3"));
            click(dialog, "SpeedButton1");
            QCOMPARE(counter(dialog), QStringLiteral("Datensatz 1 von 3"));
            click(dialog, "SpeedButton2");
            QCOMPARE(counter(dialog), QStringLiteral("Datensatz 2 von 3"));
            QCOMPARE(shownName(dialog), QStringLiteral("Stickstoff"));
            QVERIFY(control<QRadioButton>(&dialog, "RBTn_gas")->isChecked());
            QCOMPARE(control<QLineEdit>(&dialog, "Edit_Temperatur")->text(), QStringLiteral("20"));
            QCOMPARE(control<QLineEdit>(&dialog, "Edit_Druck")->text(), QStringLiteral("1500"));
            // Record 3 is loaded into the fields again, so the typed 1110 can only come from the
            // stored record.
            click(dialog, "SpeedButton4");
            QCOMPARE(counter(dialog), QStringLiteral("Datensatz 3 von 3"));
            QCOMPARE(control<QLineEdit>(&dialog, "Edit_Dichte")->text(), QStringLiteral("1110"));
            click(dialog, "OKBtn");
        });
        const UserMediaLoad load = ReadUserMedia(QString::fromLatin1(UserMediaFileName));
        QCOMPARE(load.media.size(), 3);
        QCOMPARE(load.media[2].density, QStringLiteral("1110"));
        // Record 1 was shown and left twice without being edited, and it must come back from the
        // file with every field as it was.
        QCOMPARE(load.media[0], threeMedia()[0]);
    }

    void deletingRecords()
    {
        start(threeMedia());
        openEditor([](QDialog &dialog) {
            // This edit belongs to the record about to be deleted. It must vanish with it and not
            // end up in "Stickstoff", which moves up to position 1.
            control<QLineEdit>(&dialog, "Edit_Medium")->setText(QStringLiteral("nicht gespeichert"));
            click(dialog, "BitBtn2");
            QCOMPARE(counter(dialog), QStringLiteral("Datensatz 1 von 2"));
            QCOMPARE(shownName(dialog), QStringLiteral("Stickstoff"));
            click(dialog, "SpeedButton2");
            // Deletes "Glykol", the last of the two records left. No record follows it, so the one
            // before it is shown.
            click(dialog, "BitBtn2");
            QCOMPARE(counter(dialog), QStringLiteral("Datensatz 1 von 1"));
            QCOMPARE(shownName(dialog), QStringLiteral("Stickstoff"));
            click(dialog, "BitBtn2");
            QCOMPARE(counter(dialog), QStringLiteral("Keine Datensätze vorhanden"));
            QCOMPARE(shownName(dialog), QString());
            click(dialog, "OKBtn");
        });
        // Needed because fileBytes() is empty for a missing file too: saving no records has to
        // leave a file of zero bytes and not remove it.
        QVERIFY(QFile::exists(QString::fromLatin1(UserMediaFileName)));
        QCOMPARE(fileBytes().size(), 0);
        QCOMPARE(services->messages.size(), 0);
    }

    void sortingIgnoresCaseAndLongNamesAreCut()
    {
        // Chosen so that a comparison by character code would fail: it puts the capital "B" before
        // the small "a" and would show "Benzin" first.
        start({medium(QStringLiteral("wasser-glykol"), true), medium(QStringLiteral("Benzin"), true),
               medium(QStringLiteral("alkohol"), true)});
        openEditor([](QDialog &dialog) {
            click(dialog, "BitBtn3");
            QCOMPARE(counter(dialog), QStringLiteral("Datensatz 1 von 3"));
            QCOMPARE(shownName(dialog), QStringLiteral("alkohol"));
            click(dialog, "SpeedButton2");
            QCOMPARE(shownName(dialog), QStringLiteral("Benzin"));
            click(dialog, "SpeedButton2");
            QCOMPARE(shownName(dialog), QStringLiteral("wasser-glykol"));
            click(dialog, "BitBtn1");
            QCOMPARE(counter(dialog), QStringLiteral("Datensatz 4 von 4"));
            // 300 characters are more than the 255 a text may have. Stepping away and back stores
            // the record and loads it again, which brings the cut to light before anything is
            // saved.
            control<QLineEdit>(&dialog, "Edit_Medium")->setText(QString(300, QLatin1Char('x')));
            click(dialog, "SpeedButton1");
            click(dialog, "SpeedButton2");
            QCOMPARE(shownName(dialog), QString(255, QLatin1Char('x')));
            click(dialog, "OKBtn");
        });
        QStringList names;
        // 13 characters are just the length of "wasser-glykol", so the other names stay whole and
        // the 255 times "x" becomes short enough to compare.
        for (const UserMedium &m : ReadUserMedia(QString::fromLatin1(UserMediaFileName)).media)
            names << m.name.left(13);
        QCOMPARE(names, (QStringList{"alkohol", "Benzin", "wasser-glykol", "xxxxxxxxxxxxx"}));
    }

    void cancelDropsTheChanges()
    {
        start(threeMedia());
        const QByteArray before = fileBytes();
        const int result = openEditor([](QDialog &dialog) {
            // A deletion and a stored edit, so that the records in memory differ from the file in
            // number and in content before Cancel.
            click(dialog, "BitBtn2");
            control<QLineEdit>(&dialog, "Edit_Medium")->setText(QStringLiteral("geändert"));
            click(dialog, "SpeedButton2");
            click(dialog, "CancelBtn");
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(fileBytes(), before);
        // Cancel has to restore the records in memory too and not just leave the file alone,
        // because the chooser works on the same records.
        QCOMPARE(Ben_Daba_Dlg->database().media(), threeMedia());
        QCOMPARE(counter(*Ben_Daba_Dlg), QStringLiteral("Datensatz 1 von 3"));
        QCOMPARE(shownName(*Ben_Daba_Dlg), QStringLiteral("Wasser"));
    }

    void escapeWorksLikeCancel()
    {
        start(threeMedia());
        // QDialog turns both Escape and the close box into a rejection by default, yet the two
        // differ here: Escape reads the file again, while closeBoxKeepsStoredChangesInMemory
        // expects the changes to stay.
        openEditor([](QDialog &dialog) {
            click(dialog, "BitBtn2");
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QCOMPARE(Ben_Daba_Dlg->result(), int(QDialog::Rejected));
        QCOMPARE(Ben_Daba_Dlg->database().media(), threeMedia());
    }

    // Closing by the close box neither saves nor reloads: the chooser sees the stored changes.
    void closeBoxKeepsStoredChangesInMemory()
    {
        start(threeMedia());
        const QByteArray before = fileBytes();
        openEditor([](QDialog &dialog) {
            control<QLineEdit>(&dialog, "Edit_Medium")->setText(QStringLiteral("Meerwasser"));
            // Moving on is what puts the typed name into the records; it happens before the dialog
            // is closed.
            click(dialog, "SpeedButton2");
            dialog.close();
        });
        QCOMPARE(fileBytes(), before);
        QCOMPARE(Ben_Daba_Dlg->database().media().at(0).name, QStringLiteral("Meerwasser"));
        openChooser([](QDialog &dialog) {
            QCOMPARE(control<QListWidget>(&dialog, "Listbox_Medium")->item(0)->text(),
                     QStringLiteral("Meerwasser"));
        });
    }

    void damagedFileIsReportedOnShowing()
    {
        // Two whole records and 100 bytes more: 2 × 1537 + 100 = 3174, which leaves a rest of 100
        // when divided by the record size.
        const QByteArray two = EncodeUserMedium(threeMedia()[0]) + EncodeUserMedium(threeMedia()[1]);
        startWithBytes(two + QByteArray(100, '\x01'));
        QCOMPARE(Ben_Daba_Dlg->database().count(), 2);
        QCOMPARE(services->messages.size(), 0); // nothing at program start
        openEditor([this](QDialog &dialog) {
            // The warning comes up through the event loop once the editor is shown, so pending
            // events must run before the messages are counted.
            QCoreApplication::processEvents();
            QCOMPARE(services->messages.size(), 1);
            const ShownMessage &shown = services->messages.first();
            QCOMPARE(shown.icon, QMessageBox::Warning);
            QCOMPARE(shown.title, QStringLiteral("Warnung"));
            QCOMPARE(shown.text, QStringLiteral("Die Datenbankdatei \"%1\" ist beschädigt: Am Ende stehen "
                                                "100 Byte, die keinen vollständigen Datensatz bilden.\n"
                                                "Es wurden 2 Datensätze geladen. Wenn Sie jetzt speichern, "
                                                "wird der unvollständige Rest verworfen.")
                                     .arg(QDir::current().absoluteFilePath(QStringLiteral("BENU.DAT"))));
            QCOMPARE(counter(dialog), QStringLiteral("Datensatz 1 von 2"));
            click(dialog, "OKBtn");
        });
        // Saving drops the 100 bytes and keeps both records byte for byte.
        QCOMPARE(fileBytes(), two);
        // Told once only.
        openEditor([](QDialog &dialog) {
            // Gives a repeated warning the chance to appear; without it the count below would
            // prove nothing.
            QCoreApplication::processEvents();
            click(dialog, "CancelBtn");
        });
        QCOMPARE(services->messages.size(), 1);
    }

    void failedSaveIsReported()
    {
        // A directory of that name makes both reading and saving fail, which gives the two
        // messages expected below.
        QVERIFY(QDir::current().mkdir(QStringLiteral("BENU.DAT"))); // in the way of the file
        createPipalonWindows();
        const int result = openEditor([this](QDialog &dialog) {
            QCoreApplication::processEvents();
            QCOMPARE(services->messages.size(), 1);
            QVERIFY(services->messages.first().text.contains(QStringLiteral("konnte nicht gelesen werden")));
            click(dialog, "BitBtn1");
            control<QLineEdit>(&dialog, "Edit_Medium")->setText(QStringLiteral("Sole"));
            click(dialog, "OKBtn");
        });
        // Unlike a refused character, a failed write closes the editor as accepted, and the new
        // record lives on in memory.
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(services->messages.size(), 2);
        const ShownMessage &shown = services->messages.last();
        QCOMPARE(shown.icon, QMessageBox::Critical);
        QCOMPARE(shown.title, QStringLiteral("Fehler"));
        QCOMPARE(shown.text, QStringLiteral("Die Datenbankdatei \"%1\" konnte nicht gespeichert werden.\n"
                                            "Dort steht keine gewöhnliche Datei, sondern ein Ordner.\n"
                                            "Die bisherige Datei bleibt unverändert; Ihre Änderungen "
                                            "bleiben bis zum Programmende erhalten.")
                                 .arg(QDir::current().absoluteFilePath(QStringLiteral("BENU.DAT"))));
        QCOMPARE(Ben_Daba_Dlg->database().media().at(0).name, QStringLiteral("Sole"));
    }

    // Written as byte 0x1A, such a character used to be lost without a word.
    void characterOutsideTheCodePageIsRefused()
    {
        start(threeMedia());
        const QByteArray old = fileBytes();
        const QString message = QStringLiteral(
            "Der Datensatz 1 enthält im Feld \"Medium\" das Zeichen \"水\" "
            "(U+6C34), das in der Datenbankdatei nicht gespeichert werden "
            "kann.\nBitte ändern Sie die Eingabe; die Datenbank wurde nicht "
            "gespeichert.");
        const int result = openEditor([&](QDialog &dialog) {
            auto *name = control<QLineEdit>(&dialog, "Edit_Medium");
            name->setText(QStringLiteral("Wasser 水"));
            // Leaving the record would store it, so the refusal already comes here: the position
            // stays at 1 and the focus goes to the field at fault.
            click(dialog, "SpeedButton2");
            QCOMPARE(counter(dialog), QStringLiteral("Datensatz 1 von 3"));
            QCOMPARE(services->messageTexts(), QStringList{message});
            QCOMPARE(services->messages.last().icon, QMessageBox::Critical);
            QCOMPARE(dialog.focusWidget(), name);
            // Saving meets the same character and gives the same message a second time, and the
            // file must not have been touched.
            click(dialog, "OKBtn");
            QCOMPARE(services->messageTexts(), (QStringList{message, message}));
            QVERIFY(dialog.isVisible()); // the character can still be changed
            QCOMPARE(fileBytes(), old);
            QCOMPARE(shownName(dialog), QStringLiteral("Wasser 水"));
            // "ü" can be stored, so the save now goes through without a third message.
            name->setText(QStringLiteral("Wasser ü"));
            click(dialog, "OKBtn");
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(services->messages.size(), 2);
        QCOMPARE(ReadUserMedia(QString::fromLatin1(UserMediaFileName)).media.at(0).name,
                 QStringLiteral("Wasser ü"));
    }

    // A full remarks field with a lone LF and a lone CR: shown as line breaks, written back as it
    // was, not as CR LF cut to 255 bytes.
    void unchangedRecordIsSavedByteIdentical()
    {
        // The remarks are 120 + 1 + 60 + 1 + 73 = 255 bytes, the most the field takes. With both
        // breaks turned into CR LF they would need 257, and the last two letters would be lost.
        QByteArray record = EncodeUserMedium(threeMedia()[0]);
        const QByteArray remarks = QByteArray(120, 'a') + "\n" + QByteArray(60, 'b') + "\r"
                                   + QByteArray(73, 'c');
        // The length byte, here 255. The text after it replaces as many bytes as it has, so the
        // record keeps its size.
        record[1281] = char(remarks.size());
        record.replace(1282, remarks.size(), remarks);
        const QByteArray bytes = record + EncodeUserMedium(threeMedia()[1]);
        startWithBytes(bytes);
        openEditor([](QDialog &dialog) {
            QCOMPARE(control<QPlainTextEdit>(&dialog, "Memo1")->toPlainText(),
                     QString(120, QLatin1Char('a')) + QLatin1Char('\n') + QString(60, QLatin1Char('b'))
                         + QLatin1Char('\n') + QString(73, QLatin1Char('c')));
            // Away from the record and back, so that it passes through the text box and is stored
            // before the save.
            click(dialog, "SpeedButton2");
            click(dialog, "SpeedButton1");
            click(dialog, "OKBtn");
        });
        QCOMPARE(services->messages.size(), 0);
        QCOMPARE(fileBytes(), bytes);
    }

    void chooserTakesOverAGas()
    {
        start(threeMedia());
        QCOMPARE(Ben_Daba_Dlg2->windowTitle(), QStringLiteral("Benutzerdefinierte Datenbank"));
        // Set beforehand to show that taking over a medium leaves the flow rate alone.
        MyWindow->Eingabe_Volumenstrom->setText(QStringLiteral("12,5"));
        const int result = openChooser([](QDialog &dialog) {
            auto *list = control<QListWidget>(&dialog, "Listbox_Medium");
            QCOMPARE(list->count(), 3);
            QCOMPARE(list->currentRow(), 0);
            QVERIFY(!control<QRadioButton>(&dialog, "Radio_fluessig1")->isEnabled());
            QVERIFY(control<QRadioButton>(&dialog, "Radio_fluessig1")->isChecked());
            QVERIFY(control<QLineEdit>(&dialog, "Edit_Dichte")->isReadOnly());
            QCOMPARE(control<QPushButton>(&dialog, "OKBtn")->text(), QStringLiteral("Daten übernehmen"));
            QVERIFY(control<QPushButton>(&dialog, "OKBtn")->isDefault());
            // An item view gets its mouse events through its viewport, and visualItemRect gives
            // the row's place in the viewport's coordinates.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(1)).center());
            QVERIFY(control<QRadioButton>(&dialog, "Radio_gas")->isChecked());
            QCOMPARE(control<QLineEdit>(&dialog, "Edit_Druck")->text(), QStringLiteral("1500"));
            QCOMPARE(control<QPlainTextEdit>(&dialog, "Memo1")->toPlainText(),
                     QStringLiteral("Bemerkung zu Stickstoff"));
            click(dialog, "OKBtn");
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(MyWindow->Eingabe_Medium->text(), QStringLiteral("Stickstoff"));
        QCOMPARE(MyWindow->Eingabe_Dichte->text(), QStringLiteral("D Stick"));
        QCOMPARE(MyWindow->Eingabe_Viskositaet->text(), QStringLiteral("V Stick"));
        QCOMPARE(MyWindow->Eingabe_Volumenstrom->text(), QStringLiteral("12,5"));
        QVERIFY(MyWindow->Radio_Gas->isChecked());
        QVERIFY(Gasdaten->isVisible());
        QCOMPARE(Gasdaten->Edit_Eingangsdruck->text(), QStringLiteral("1500"));
        QCOMPARE(Gasdaten->Edit_Eingangstemperatur->text(), QStringLiteral("20"));
        // The record has one temperature, and it goes into both the inlet and the outlet field.
        QCOMPARE(Gasdaten->Edit_Ausgangstemperatur->text(), QStringLiteral("20"));
        // The list is filled afresh at every showing, and the last choice is kept.
        QCOMPARE(Ben_Daba_Dlg2->Listbox_Medium->count(), 0);
        // Counted from 1, while the list counts its rows from 0: row 1 was clicked, so the choice
        // is 2.
        QCOMPARE(Ben_Daba_Dlg2->CurrentChoice, 2);

        // A liquid leaves the gas-state window's fields as they are.
        Gasdaten->Edit_Eingangsdruck->setText(QStringLiteral("1013"));
        openChooser([](QDialog &dialog) {
            auto *list = control<QListWidget>(&dialog, "Listbox_Medium");
            QCOMPARE(list->count(), 3);
            // Choice 2 from the last showing selects row 1 again.
            QCOMPARE(list->currentRow(), 1);
            list->setCurrentRow(2);
            click(dialog, "OKBtn");
        });
        QCOMPARE(MyWindow->Eingabe_Medium->text(), QStringLiteral("Glykol"));
        QVERIFY(MyWindow->Radio_Fluessig->isChecked());
        QVERIFY(!Gasdaten->isVisible());
        QCOMPARE(Gasdaten->Edit_Eingangsdruck->text(), QStringLiteral("1013"));
        QCOMPARE(Gasdaten->Edit_Eingangstemperatur->text(), QStringLiteral("20"));
    }

    void chooserKeepsItsChoiceInsideTheList()
    {
        start(threeMedia());
        // Points at the third record, which the editor then deletes; the chooser has to cope with
        // a choice past the end.
        Ben_Daba_Dlg2->CurrentChoice = 3;
        openEditor([](QDialog &dialog) {
            click(dialog, "SpeedButton4");
            click(dialog, "BitBtn2");
            click(dialog, "OKBtn");
        });
        openChooser([](QDialog &dialog) {
            auto *list = control<QListWidget>(&dialog, "Listbox_Medium");
            QCOMPARE(list->count(), 2);
            // Choice 3 with two records left is brought back to 2, which is row 1 and shows
            // "Stickstoff".
            QCOMPARE(list->currentRow(), 1);
            QCOMPARE(control<QLineEdit>(&dialog, "Edit_Dichte")->text(), QStringLiteral("D Stick"));
            click(dialog, "CancelBtn");
        });
        QCOMPARE(Ben_Daba_Dlg2->CurrentChoice, 2);
    }

    void emptyChooserChangesNothing()
    {
        createPipalonWindows();
        MyWindow->Eingabe_Medium->setText(QStringLiteral("Wasser"));
        MyWindow->Eingabe_Dichte->setText(QStringLiteral("998"));
        // With no record neither state is checked. OK still closes the dialog as accepted, so it
        // is the missing record and not the result that keeps the main window's fields as they
        // were.
        const int result = openChooser([](QDialog &dialog) {
            QCOMPARE(control<QListWidget>(&dialog, "Listbox_Medium")->count(), 0);
            QCOMPARE(control<QLineEdit>(&dialog, "Edit_Dichte")->text(), QString());
            QVERIFY(!control<QRadioButton>(&dialog, "Radio_fluessig1")->isChecked());
            QVERIFY(!control<QRadioButton>(&dialog, "Radio_gas")->isChecked());
            click(dialog, "OKBtn");
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(MyWindow->Eingabe_Medium->text(), QStringLiteral("Wasser"));
        QCOMPARE(MyWindow->Eingabe_Dichte->text(), QStringLiteral("998"));
        QCOMPARE(Ben_Daba_Dlg2->CurrentChoice, 1);
        QCOMPARE(services->messages.size(), 0);
    }
};

// Supplies main() with the application object that widgets need. The .moc include has to follow
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestMediaDatabase)
#include "tst_media_database.moc"
