// The ways of asking through the real windows, keys only: Setup's new switches and "Abfrageart",
// multiple choice (1 to 4) and flashcards (space, J, N) with the mistakes round, the hint; every
// access key of the windows is its own, and every control gets the room it asks for.
#include "quiz/QuestionCycle.h"
#include "TestHelpers.h"
#include "TrainerWindowTest.h"
#include "quiz/AnswerSettings.h"
#include "ui/FragoloWindow.h"
#include "ui/Lernkartei.h"
#include "ui/LoesungsForm.h"
#include "ui/SetupBox.h"
#include "ui/TrainerWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The first single ampersand marks the key, and the letter after it comes back in lower case, so
// "&A" and "&a" count as the same key. In "Katze && &Kater" the doubled pair is passed over and
// 'k' is returned. An ampersand at the very end marks nothing.
QChar accessKey(const QString &text)
{
    // "&&" is an ampersand shown, not a key.
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size();
         at = text.indexOf(u'&', at + 2)) {
        // The loop moves on by two places after a doubled ampersand. With a step of one, the
        // second half of "&&x" would be taken for a mark of its own and 'x' for a key.
        if (text[at + 1] != u'&')
            return text[at + 1].toLower();
    }
    // A null QChar stands for "no access key"; accessKeys skips such texts, so several controls
    // may go without one.
    return QChar();
}

// Every access key of the window's buttons and frames with its owner; a second owner of a key
// fails the test.
QMap<QChar, QString> accessKeys(QWidget *window)
{
    // QMap keeps its keys sorted, so keys() can be compared with a list written in alphabetical
    // order, whatever order the controls are found in.
    QMap<QChar, QString> owners;
    const auto add = [&owners](const QString &text, const QString &name) {
        const QChar key = accessKey(text);
        if (key.isNull())
            return;
        // Qt clicks a button by its access key only while that key is unambiguous; with two owners
        // the key merely moves the focus. qFail records the failure without leaving the lambda, so
        // the later owner replaces the earlier one and further clashes are still reported in the
        // same run.
        if (owners.contains(key))
            QTest::qFail(
                qPrintable(
                    QStringLiteral("%1 and %2 share Alt+%3").arg(owners.value(key), name, QString(key))),
                __FILE__, __LINE__);
        owners.insert(key, name);
    };
    // findChildren goes through all levels and returns hidden controls too. Buttons of a way of
    // asking that is not showing are therefore counted, and two controls that never appear
    // together may still not share a key.
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        add(button->text(), button->objectName());
    for (QGroupBox *frame : window->findChildren<QGroupBox *>())
        add(frame->title(), frame->objectName());
    // A label's key goes to its buddy; a label without one shows its text only.
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy())
            add(label->text(), label->objectName());
    }
    return owners;
}

// Each visible control at least as large as it asks to be, so no text is cut.
void checkSizeHints(QWidget *window)
{
    // Call this after the texts are set and the layout has run, because both the size hint and the
    // actual size depend on them.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // isVisibleTo asks whether the control would show if the window did, so the result does
        // not depend on the window being on the screen. Controls of the ways of asking not chosen
        // drop out here, as do plain containers.
        if (!w->isVisibleTo(window)
            || !(qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w)
                 || qobject_cast<QGroupBox *>(w) || qobject_cast<QLineEdit *>(w)))
            continue;
        // Qt's own parts of a control (the field of a spin box) are sized by the control.
        if (w->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored || w->objectName().startsWith(u"qt_"))
            continue;
        const QSize hint = w->sizeHint();
        // A failing QVERIFY2 returns from this helper only. The first control that is too small
        // ends the check and fails the test, but the calling test goes on with its next line.
        QVERIFY2(w->width() >= hint.width() && w->height() >= hint.height(),
                 qPrintable(QStringLiteral("%1 in %2: %3 x %4, asks for %5 x %6")
                                .arg(w->objectName(), window->objectName())
                                .arg(w->width())
                                .arg(w->height())
                                .arg(hint.width())
                                .arg(hint.height())));
    }
}
} // namespace

// One object runs all the tests, so m_dir and the files in it last from one test to the next.
// setUpTest removes the settings files and the learning store that an earlier test may have left
// there.
class TestAskingWays : public TrainerWindowTest
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes a library into the test folder and returns its full path, ready to be queued in
    // openNames as the file dialog's answer or passed to openLibrary.
    QString library(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        writeBytes(path, bytes);
        return path;
    }

    // A file that cannot be opened gives empty bytes, so a settings file that was never written
    // shows up as a plain difference in the comparison.
    QByteArray settingsFile(const QString &name = QStringLiteral("fragolo.set"))
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The main window with a learning store of the test's own and a clock standing still.
    FragoloWindow &withStore(TrainerWindows &windows)
    {
        // Path and clock are set before applyLearningSettings, so that call already meets the
        // test's own store and time. Both starts of the restart test go through here and thus
        // share one store file and one moment, which keeps "Fällig" at 0.
        FragoloWindow &main = windows.main();
        main.lernkartei().setStorePath(m_dir.filePath(QStringLiteral("daten/lernstand.sqlite")));
        main.lernkartei().setClock([] { return QDateTime(QDate(2027, 1, 1), QTime(12, 0)); });
        main.applyLearningSettings();
        return main;
    }

    // Access keys work only in the active window, hence the wait before the key is sent. The key
    // goes to the window itself and not to a chosen control. A button answers its access key with
    // an animated click that arrives a little later, so callers check the result of an Alt key on
    // a button with QTRY macros.
    static void press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, key, modifiers);
    }

    // Setup opened with Alt+P, a way of asking chosen with its access key, OK with Alt+O.
    static void chooseAsking(TrainerWindows &windows, Qt::Key key)
    {
        // Both clicks in Setup are delayed: the way of asking is pressed first and OK second, so
        // the choice is made by the time OK takes it over. The wait for the window to close covers
        // both.
        press(&windows.main(), Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(windows.setup().isVisible());
        press(&windows.setup(), key, Qt::AltModifier);
        press(&windows.setup(), Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(!windows.setup().isVisible());
    }

    // The key of the offered answer that is `text`, or of one that is not.
    static Qt::Key keyOf(const FragoloWindow &main, const QString &text, bool right = true)
    {
        // The tool tip holds the bare answer, while the button text carries a number in front and
        // doubles its ampersands. That is why answers are compared by tool tip.
        const QPushButton *const buttons[] = {main.Wahl1, main.Wahl2, main.Wahl3, main.Wahl4};
        for (int i = 0; i < 4; ++i) {
            // With `right` false the first button whose answer differs is taken. If the buttons
            // offer Kuh, Hund, Maus and Katze, asking for "Hund" gives Key_2, and asking for
            // anything but "Hund" gives Key_1.
            if ((buttons[i]->toolTip() == text) == right)
                return Qt::Key(Qt::Key_1 + i);
        }
        return Qt::Key_unknown;
    }

    // Computed from the shared quiz and settings, so a test can answer correctly without knowing
    // which question is up.
    static QString expectedNow() { return ExpectedAnswer(Quiz(), Settings()); }

    // The tests rely on this order of questions: dog, cat, cow, horse, mouse. The five answers all
    // differ, which is enough to offer four distinct ones.
    const QByteArray kAnimals = "#Tiere\r\ndog_Hund\r\ncat_Katze\r\ncow_Kuh\r\nhorse_Pferd\r\nmouse_Maus\r\n";

protected:
    void setUpTest() override
    {
        // Settings and environment are shared by all tests, so what one test changed has to be put
        // back here. ForwardMode is set on top of the defaults because the tests expect the first
        // half of a record, "dog", as the question and "Hund" as the answer.
        Settings() = TrainerSettings::defaults();
        Settings().queryMode = ForwardMode;
        Environment().programDirectory = m_dir.path();
        QFile::remove(SettingsFilePath(m_dir.path()));
        QFile::remove(LearningSettingsWritePath(Environment()));
        // Without this the cards answered in an earlier run of a test would still be known, and a
        // fresh library would not start with "Neu: 5".
        QDir(m_dir.filePath(QStringLiteral("daten"))).removeRecursively();
    }

private slots:
    void setupShowsTheNewSwitchesOffAndKeepsThemOutOfTheSettingsFile()
    {
        // The services are declared before the windows so that they are destroyed after them; the
        // windows never outlive the object that answers their dialogs.
        ScriptedTrainerServices services;
        TrainerWindows windows;
        SetupBox &box = windows.setup();
        box.show();
        const struct
        {
            const char *name;
            const char *text;
        } captions[] = {
            {"OptFeldAkzente", "Akzente nic&ht beachten"},
            {"OptFeldMehrere", "Mehrere Antworten (&durch ; getrennt)"},
            {"OptFeldSatzzeichen", "&Satzzeichen am Ende nicht beachten"},
            {"OptEingabe", "E&ingabe"},
            {"OptAuswahl", "A&uswahl"},
            {"OptKarteikarte", "Kar&teikarte"},
        };
        for (const auto &caption : captions)
            QCOMPARE(control<QAbstractButton>(&box, caption.name)->text(), QString::fromUtf8(caption.text));
        QCOMPARE(control<QGroupBox>(&box, "AskingPanel")->title(), QStringLiteral("Abfrageart"));
        for (const char *picture : {"IconAkzente", "IconMehrere", "IconSatzzeichen", "IconEingabe",
                                    "IconAuswahl", "IconKarteikarte"})
            QCOMPARE(control<QLabel>(&box, picture)->size(), QSize(32, 32));
        QVERIFY(!box.OptFeldAkzente->isChecked());
        QVERIFY(!box.OptFeldMehrere->isChecked());
        QVERIFY(!box.OptFeldSatzzeichen->isChecked());
        QVERIFY(box.OptEingabe->isChecked());

        // Keys only: all three switches on, flashcards, OK.
        for (Qt::Key key : {Qt::Key_H, Qt::Key_D, Qt::Key_S, Qt::Key_T, Qt::Key_O})
            press(&box, key, Qt::AltModifier);
        // H, D, S and T are the letters marked in the captions above, and O is OK, which comes
        // last because it closes the window. Its click is delayed, hence the waiting check.
        QTRY_VERIFY(!box.isVisible());
        // The whole structure is compared, not just the four new values, so a key that changed
        // some other setting by mistake would fail here too.
        TrainerSettings expected = TrainerSettings::defaults();
        expected.queryMode = ForwardMode;
        expected.ignoreAccents = 1;
        expected.alternativeAnswers = 1;
        expected.ignoreFinalPunctuation = 1;
        expected.askingKind = CardAsking;
        QCOMPARE(Settings(), expected);
        // The designed file holds its six values and nothing else; the new ones are kept beside
        // it with the Lernkartei's, and read back at the next start.
        QCOMPARE(settingsFile(), QByteArray(" 1 \r\n 0 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n"));
        // The comparison is byte for byte, so order, spelling and line ends count. "Abfrageart=2"
        // is the flashcard choice made above; the first three lines are written along although
        // this test did not touch them.
        QCOMPARE(
            settingsFile(QStringLiteral("lernkartei.set")),
            QByteArray("Lernkartei=0\r\nBehaltensquote=90\r\nNeueFragenProTag=20\r\nAkzenteIgnorieren=1\r\n"
                       "MehrereAntworten=1\r\nSatzzeichenIgnorieren=1\r\nAbfrageart=2\r\n"));
        // The four values are first reset in the copy, so the comparison can succeed only if
        // LoadAnswerSettings really reads them from the file. A copy left as it was would match
        // even if nothing were loaded.
        TrainerSettings restarted = Settings();
        restarted.ignoreAccents = restarted.alternativeAnswers = restarted.ignoreFinalPunctuation = 0;
        restarted.askingKind = TypedAsking;
        LoadAnswerSettings(restarted, Environment());
        QCOMPARE(restarted, Settings());

        // Cancel brings them back as they were when the window appeared.
        box.show();
        QVERIFY(box.OptKarteikarte->isChecked());
        QVERIFY(box.OptFeldMehrere->isChecked());
        // One switch goes off and another way of asking is chosen, so that Cancel has both kinds
        // of change to undo.
        QTest::mouseClick(box.OptFeldMehrere, Qt::LeftButton);
        QTest::mouseClick(box.OptAuswahl, Qt::LeftButton);
        box.AbbrechenClick();
        QCOMPARE(Settings(), expected);
        QVERIFY(services.boxes.isEmpty());
    }

    void everyAccessKeyIsItsOwnAndEveryControlGetsItsRoom()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        SetupBox &box = windows.setup();
        box.show();
        const QMap<QChar, QString> setupKeys = accessKeys(&box);
        // The full list is compared, so a key that is lost or newly added fails as well as one
        // that moves. Whoever gives Setup another access key has to add it here in alphabetical
        // order.
        QCOMPARE(setupKeys.keys(),
                 (QList<QChar>{u'a', u'b', u'd', u'e', u'f', u'g', u'h', u'i', u'k', u'l',
                               u'm', u'n', u'o', u'r', u's', u't', u'u', u'v', u'w', u'z'}));
        QCOMPARE(setupKeys.value(u'u'), QStringLiteral("OptAuswahl"));
        QCOMPARE(setupKeys.value(u't'), QStringLiteral("OptKarteikarte"));
        checkSizeHints(&box);

        // The main window in each way of asking, the keys counted there beside the designed ones.
        FragoloWindow &main = windows.main();
        main.show();
        // Taken before any way of asking is set up by hand; the count is compared again at the end
        // of the loop below.
        const QMap<QChar, QString> mainKeys = accessKeys(&main);
        for (const auto &[key, owner] : {std::pair{u't', "Tipp"},
                                         {u'a', "Aufdecken"},
                                         {u'j', "Gewusst"},
                                         {u'n', "NichtGewusst"},
                                         {u'1', "Wahl1"},
                                         {u'4', "Wahl4"}})
            QCOMPARE(mainKeys.value(key), QString::fromLatin1(owner));
        for (int asking : {TypedAsking, ChoiceAsking, CardAsking}) {
            main.showAsking(asking, {QStringLiteral("Hund"), QStringLiteral("Katze & Kater"),
                                     QStringLiteral("Kuh"), QStringLiteral("Pferd")});
            // Showing other controls only asks for a new layout. The events have to be processed
            // before the sizes are measured, or the check would see the sizes from before the
            // change.
            QCoreApplication::processEvents();
            checkSizeHints(&main);
        }
        // The ampersand of the answer is doubled so that it is shown as a character; the only
        // access key in this text is the 2.
        QCOMPARE(main.Wahl2->text(), QStringLiteral("&2   Katze && Kater"));
        QCOMPARE(accessKeys(&main).size(), mainKeys.size());

        LoesungsForm &solution = windows.loesung();
        // The solution is filled in by hand with a hint used, so that the hint line is visible and
        // its size is checked with the rest. "Bite" lacks one character of "Bitte", which gives
        // the comparison something to show.
        ShownSolution shown;
        shown.prompt = QStringLiteral("please");
        shown.given = QStringLiteral("Bite");
        shown.expected = QStringLiteral("Bitte");
        shown.difference = CompareCharacters(shown.given, shown.expected, CompareOptions());
        shown.hintUsed = true;
        solution.showSolution(shown);
        QCOMPARE(accessKeys(&solution).keys(), QList<QChar>{u'k'});
        checkSizeHints(&solution);
        solution.hide();
    }

    void multipleChoiceWithKeysOnlyAndTheMistakesRound()
    {
        ScriptedTrainerServices services;
        Environment().soundAvailable = 1;
        services.openNames = {library(QStringLiteral("tiere.bib"), kAnimals)};
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        main.show();
        // The library is loaded while the trainer still asks for typed answers; the way of asking
        // is changed afterwards, and the question "dog" must survive the change.
        press(&main, Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(main.FeldFrage->text(), QStringLiteral("dog"));
        chooseAsking(windows, Qt::Key_U);
        QCOMPARE(Settings().askingKind, int(ChoiceAsking));
        QVERIFY(main.Wahl1->isVisible());
        QVERIFY(!main.FeldAntwort->isVisible());
        QVERIFY(!main.Tipp->isVisible());
        QVERIFY(!main.Aufdecken->isVisible());
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("dog"));

        // Four distinct answers of the library, the right one among them.
        QStringList offered;
        // The size of the list before the append is the button's number less one, so the texts
        // must start with 1, 2, 3 and 4 in this order.
        for (const QPushButton *button : {main.Wahl1, main.Wahl2, main.Wahl3, main.Wahl4}) {
            QVERIFY(button->text().startsWith(QStringLiteral("&%1   ").arg(offered.size() + 1)));
            offered << button->toolTip();
        }
        // The set drops duplicates, so a size of four proves that no answer is offered twice.
        QCOMPARE(QSet<QString>(offered.cbegin(), offered.cend()).size(), 4);
        QVERIFY(offered.contains(QStringLiteral("Hund")));

        press(&main, keyOf(main, QStringLiteral("Hund")));
        QCOMPARE(main.FeldRichtig->text(), QStringLiteral("Richtig: 1"));
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("cat"));
        QCOMPARE(services.played.size(), 1);

        // A wrong choice: counted, heard twice, the solution window with the answer chosen.
        const Qt::Key wrong = keyOf(main, QStringLiteral("Katze"), false);
        // The tool tip is read before the key is pressed, because the buttons get new answers with
        // the next question. The key gives the button's name: Key_3 minus Key_1 plus 1 is 3, hence
        // "Wahl3".
        const QString chosen
            = main.findChild<QPushButton *>(QStringLiteral("Wahl%1").arg(wrong - Qt::Key_1 + 1))->toolTip();
        press(&main, wrong);
        QCOMPARE(main.FeldFalsch->text(), QStringLiteral("Falsch: 1"));
        // One sound for the right answer before and two for this wrong one make three.
        QCOMPARE(services.played.size(), 3);
        LoesungsForm &solution = windows.loesung();
        QVERIFY(solution.isVisible());
        QCOMPARE(solution.FeldDieFrage->text(), QStringLiteral("cat"));
        QCOMPARE(solution.FeldIhreEingabe->text(), chosen);
        QCOMPARE(solution.FeldDieLoesung->text(), QStringLiteral("Katze"));
        // The answer was picked from a list, so the solution window shows no comparison by
        // character.
        QVERIFY(!solution.Vergleich->isVisible());
        QTest::keyClick(solution.OK, Qt::Key_Space);
        QVERIFY(!solution.isVisible());

        // The mistakes round asks "cat" by choice; the right key ends it.
        press(&main, Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(main.FeldFrageModus->text(), QStringLiteral("Fragemodus: Fehlerrunde, noch 1"));
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("cat"));
        QVERIFY(main.Wahl1->isVisible());
        press(&main, keyOf(main, QStringLiteral("Katze")));
        QCOMPARE(services.boxTexts().constLast(), RepeatFinishedText());
        // Answers in the mistakes round count too: dog right, cat wrong, then cat right make three
        // answered and two right.
        QCOMPARE(main.FeldBeantwortet->text(), QStringLiteral("Beantwortet: 3"));
        QCOMPARE(main.FeldRichtig->text(), QStringLiteral("Richtig: 2"));
        QVERIFY(Quiz().mistakes.isEmpty());

        // Alt with the number chooses as well; a key beyond the four does nothing.
        press(&main, Qt::Key_5);
        QCOMPARE(main.FeldBeantwortet->text(), QStringLiteral("Beantwortet: 3"));
        // After the round the test does not assume which question is up, so the right answer is
        // asked from expectedNow. Alt makes it a delayed click, hence the waiting check, where the
        // bare number was checked at once.
        press(&main, keyOf(main, expectedNow()), Qt::AltModifier);
        QTRY_COMPARE(main.FeldBeantwortet->text(), QStringLiteral("Beantwortet: 4"));
        QCOMPARE(main.FeldRichtig->text(), QStringLiteral("Richtig: 3"));
    }

    void aLibraryWithTooFewAnswersStaysTyped()
    {
        ScriptedTrainerServices services;
        // Four records but only three different answers, since "Hund" occurs twice. The number of
        // distinct answers decides, not the number of questions.
        services.openNames = {library(QStringLiteral("drei.bib"),
                                      "#Tiere\r\ndog_Hund\r\nhound_Hund\r\ncat_Katze\r\ncow_Kuh\r\n")};
        Settings().askingKind = ChoiceAsking;
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        main.show();
        main.Bibliothek_LadenClick();
        // One notice is shown and the trainer carries on with the typed answer field, so the
        // library stays usable although the setting asks for multiple choice.
        QCOMPARE(services.boxes.size(), 1);
        QCOMPARE(services.boxes[0].title, QStringLiteral("FRAGOLO-Hinweis"));
        QCOMPARE(services.boxes[0].icon, QMessageBox::Information);
        QCOMPARE(services.boxes[0].text, TooFewForChoiceText());
        QVERIFY(main.FeldAntwort->isVisible());
        QVERIFY(!main.Wahl1->isVisible());
        main.FeldAntwort->setText(QStringLiteral("Hund"));
        QTest::keyClick(main.FeldAntwort, Qt::Key_Return);
        QCOMPARE(main.FeldRichtig->text(), QStringLiteral("Richtig: 1"));
    }

    void flashcardsWithKeysOnlyAndTheMistakesRound()
    {
        ScriptedTrainerServices services;
        Environment().soundAvailable = 1;
        services.openNames = {library(QStringLiteral("tiere.bib"), kAnimals)};
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        main.show();
        press(&main, Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(main.FeldFrage->text(), QStringLiteral("dog"));
        chooseAsking(windows, Qt::Key_T);
        QVERIFY(main.Aufdecken->isVisible());
        QVERIFY(!main.FeldAntwort->isVisible());
        QCOMPARE(main.FeldKarteAntwort->text(), QString());
        QVERIFY(main.Aufdecken->isEnabled());
        // "Gewusst" is off until the card has been turned, so the learner cannot judge an answer
        // not yet seen.
        QVERIFY(!main.Gewusst->isEnabled());

        // J before the card is turned judges nothing; space turns it; space again does nothing.
        press(&main, Qt::Key_J);
        QCOMPARE(main.FeldBeantwortet->text(), QStringLiteral("Beantwortet: 0"));
        press(&main, Qt::Key_Space);
        QCOMPARE(main.FeldKarteAntwort->text(), QStringLiteral("Hund"));
        // Turning the card swaps the two: "Aufdecken" goes off and "Gewusst" comes on. This is why
        // a second space finds nothing to do.
        QVERIFY(!main.Aufdecken->isEnabled());
        QVERIFY(main.Gewusst->isEnabled());
        press(&main, Qt::Key_Space);
        QCOMPARE(main.FeldBeantwortet->text(), QStringLiteral("Beantwortet: 0"));
        press(&main, Qt::Key_J);
        QCOMPARE(main.FeldRichtig->text(), QStringLiteral("Richtig: 1"));
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("cat"));
        // The next card must lie face down again; an answer left over from "dog" would stand
        // beside the question "cat".
        QCOMPARE(main.FeldKarteAntwort->text(), QString());
        QCOMPARE(services.played.size(), 1);

        // Not known: counted and heard as a wrong answer, and no solution window, the card showed it.
        press(&main, Qt::Key_Space);
        press(&main, Qt::Key_N);
        QCOMPARE(main.FeldFalsch->text(), QStringLiteral("Falsch: 1"));
        QCOMPARE(services.played.size(), 3);
        QVERIFY(!windows.loesung().isVisible());
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("cow"));

        // "Aufdecken" with its access key, then the round of the card not known.
        press(&main, Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(main.FeldKarteAntwort->text(), QStringLiteral("Kuh"));
        press(&main, Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(main.FeldFalsch->text(), QStringLiteral("Falsch: 2"));
        press(&main, Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(main.FeldFrageModus->text(), QStringLiteral("Fragemodus: Fehlerrunde, noch 2"));
        QCOMPARE(main.FeldFrage->text(), QStringLiteral("cat"));
        // The round repeats the cards in the order they were missed. Each one has to be turned
        // before J counts.
        for (const char *question : {"cat", "cow"}) {
            QCOMPARE(main.FeldFrage->text(), QString::fromLatin1(question));
            press(&main, Qt::Key_Space);
            press(&main, Qt::Key_J);
        }
        QCOMPARE(services.boxTexts().constLast(), RepeatFinishedText());
        // One card known at first and two in the round make three right; with the two missed ones
        // that is five answered.
        QCOMPARE(main.FeldRichtig->text(), QStringLiteral("Richtig: 3"));
        QCOMPARE(main.FeldBeantwortet->text(), QStringLiteral("Beantwortet: 5"));
        QVERIFY(!Quiz().repeating);

        // Back to typing: the answer field is there again, and takes the focus.
        chooseAsking(windows, Qt::Key_I);
        QVERIFY(main.FeldAntwort->isVisible());
        QVERIFY(!main.Aufdecken->isVisible());
        press(&main, Qt::Key_W, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(main.FeldAntwort));
    }

    void everyWayOfAskingReachesTheLearningStoreAndARestartKnowsIt()
    {
        ScriptedTrainerServices services;
        // With the correction switched off, no solution window has to be closed between the wrong
        // answers below.
        Settings().showCorrection = 0;
        Settings().askingKind = ChoiceAsking;
        const QString path = library(QStringLiteral("tiere.bib"), kAnimals);
        QList<CardState> kept;
        {
            // The end of this block destroys the windows, which stands for closing the trainer.
            // The card states are copied into `kept` beforehand, as they are needed after the deck
            // is gone.
            TrainerWindows windows;
            FragoloWindow &main = withStore(windows);
            main.show();
            main.openLibrary(path);
            QCOMPARE(main.FeldLernstand->text(), QStringLiteral("Fällig: 0  Neu: 5"));
            // dog chosen right, cat wrong.
            press(&main, keyOf(main, QStringLiteral("Hund")));
            press(&main, keyOf(main, QStringLiteral("Katze"), false));
            // A wrong answer also ends a card's being new, so dog and cat both leave the count:
            // five less two is three.
            QCOMPARE(main.FeldLernstand->text(), QStringLiteral("Fällig: 0  Neu: 3"));
            // cow known on its card, horse not.
            chooseAsking(windows, Qt::Key_T);
            for (Qt::Key key : {Qt::Key_Space, Qt::Key_J, Qt::Key_Space, Qt::Key_N})
                press(&main, key);
            // mouse typed after a hint: right, but counted wrong.
            chooseAsking(windows, Qt::Key_I);
            QCOMPARE(main.FeldFrage->text(), QStringLiteral("mouse"));
            press(&main, Qt::Key_W, Qt::AltModifier);
            press(&main, Qt::Key_T, Qt::AltModifier);
            QTRY_COMPARE(main.FeldAntwort->text(), QStringLiteral("M"));
            QTest::keyClicks(main.FeldAntwort, "aus");
            QTest::keyClick(main.FeldAntwort, Qt::Key_Return);
            // The three are cat by choice, horse on its card and mouse because of the hint.
            QCOMPARE(main.FeldFalsch->text(), QStringLiteral("Falsch: 3"));
            QCOMPARE(main.FeldLernstand->text(), QStringLiteral("Fällig: 0  Neu: 0"));
            // The mistakes round: cat typed right this time.
            press(&main, Qt::Key_F, Qt::AltModifier);
            QTRY_COMPARE(main.FeldFrage->text(), QStringLiteral("cat"));
            QTest::keyClicks(main.FeldAntwort, "Katze");
            QTest::keyClick(main.FeldAntwort, Qt::Key_Return);
            QVERIFY(main.lernkartei().keeping());
            kept = main.lernkartei().deck().states();
        }
        // In library order: dog, cat, cow, horse, mouse. Cat has two reviews and one lapse because
        // it was missed first and then typed right in the mistakes round; mouse has a lapse
        // although the right word was typed, since the hint made it count as wrong.
        const struct
        {
            int reviews, lapses;
        } expected[] = {{1, 0}, {2, 1}, {1, 0}, {1, 1}, {1, 1}};
        QCOMPARE(kept.size(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(kept[i].reviews, expected[i].reviews);
            QCOMPARE(kept[i].lapses, expected[i].lapses);
        }

        // Started again: the store has every answer, however it was given.
        TrainerWindows windows;
        FragoloWindow &main = withStore(windows);
        main.openLibrary(path);
        QCOMPARE(main.lernkartei().deck().states(), kept);
        QCOMPARE(main.FeldLernstand->text(), QStringLiteral("Fällig: 0  Neu: 0"));
        // Nothing went wrong with the store: the one box is the wrap after the last record.
        QCOMPARE(services.boxTexts(),
                 QStringList{QStringLiteral("Es wurde das obere Bibliotheksende erreicht.")});
    }

    void theHintGivesALetterAndTheAnswerCountsAsWrong()
    {
        ScriptedTrainerServices services;
        services.openNames = {library(QStringLiteral("tiere.bib"), kAnimals)};
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        main.show();
        main.Bibliothek_LadenClick();
        // The field gets the focus first because the check below wants it there after the hint, so
        // the learner can type on behind the given letter.
        main.FeldAntwort->setFocus();
        press(&main, Qt::Key_T, Qt::AltModifier);
        QTRY_COMPARE(main.FeldAntwort->text(), QStringLiteral("H"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(main.FeldAntwort));
        QTest::keyClicks(main.FeldAntwort, "und");
        QTest::keyClick(main.FeldAntwort, Qt::Key_Return);
        QCOMPARE(main.FeldRichtig->text(), QStringLiteral("Richtig: 0"));
        QCOMPARE(main.FeldFalsch->text(), QStringLiteral("Falsch: 1"));
        LoesungsForm &solution = windows.loesung();
        QVERIFY(solution.isVisible());
        QVERIFY(solution.FeldTipp->isVisible());
        QCOMPARE(solution.FeldTipp->text(),
                 QStringLiteral("Für diese Antwort wurde ein Tipp benutzt, sie zählt als falsch."));
        // The text itself is right, so no character differs; the hint alone makes the answer
        // wrong.
        QCOMPARE(solution.FeldAbweichung->text(), QStringLiteral("Abweichende Zeichen: 0"));
        QTest::keyClick(solution.OK, Qt::Key_Return);

        // The next question starts without the hint: a plain wrong answer says nothing of one.
        main.FeldAntwort->setText(QStringLiteral("Kaze"));
        QTest::keyClick(main.FeldAntwort, Qt::Key_Return);
        QVERIFY(solution.isVisible());
        QVERIFY(!solution.FeldTipp->isVisible());
        // "Kaze" lacks the t of "Katze", so one character is missing while none is wrong or too
        // many.
        QCOMPARE(solution.FeldAbweichung->text(),
                 QStringLiteral("Abweichende Zeichen: 1 (falsch: 0, fehlend: 1, zu viel: 0)"));
        solution.hide();
    }
};

// Provides main() with a QApplication, which widgets need. The .moc file is included below because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestAskingWays)
#include "tst_asking_ways.moc"
