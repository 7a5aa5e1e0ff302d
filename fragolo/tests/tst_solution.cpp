// The solution window: its controls, refilling, closing from the keyboard, the typed answer with
// its wrong, missing and extra characters marked, and the question card printed on the default
// printer (into a PDF or an image here).
#include "TestHelpers.h"
#include "TrainerWindowTest.h"
#include "ui/LoesungsForm.h"

#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

// Shows a question, the given answer and the right one in the window and checks the texts, the
// coloured marks, the keyboard and the printed card. The form is filled either with three strings,
// which leaves it in its designed shape, or with a ShownSolution, which can add the comparison
// below. Marks are read from the label's rich text, while the card is judged by its pixels or by
// the PDF. The scripted services record the print requests and boxes and choose the outcome, so no
// real printer is needed.
class TestSolution : public TrainerWindowTest
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // If pdfinfo is missing, fails or takes longer than 30 seconds, a text without "Pages:" comes
    // back, so the caller's check fails and does not read half an output.
    static QString pdfInfo(const QString &path)
    {
        QProcess process;
        process.start(QStringLiteral("pdfinfo"), {path});
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QStringLiteral("<pdfinfo failed>");
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Bounding box of the pixels that are not white.
    static QRect inkOf(const QImage &image)
    {
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }

    // The marked answer as shown: each character with its background colour (invalid for none).
    static QList<std::pair<QString, QColor>> markedCharacters(const QLabel *label)
    {
        // The label's text is parsed as HTML and not compared as a string, so the test depends on
        // what is seen and not on how the tags are written.
        QTextDocument document;
        document.setHtml(label->text());
        QList<std::pair<QString, QColor>> shown;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                // A fragment is a run of characters with the same format, so it is split up to
                // give one entry per character.
                const QTextFragment fragment = it.fragment();
                const QBrush background = fragment.charFormat().background();
                for (const QChar c : fragment.text())
                    shown.append(
                        {QString(c), background.style() == Qt::NoBrush ? QColor() : background.color()});
            }
        }
        return shown;
    }

private slots:
    void windowShowsItsControls()
    {
        ScriptedTrainerServices services;
        LoesungsForm form;
        QCOMPARE(form.objectName(), QStringLiteral("LoesungsForm"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Zeigen der richtigen Lösung"));
        QCOMPARE(control<QGroupBox>(&form, "Frage")->title(), QStringLiteral("Die Frage:"));
        QCOMPARE(control<QGroupBox>(&form, "Eingabe")->title(), QStringLiteral("Ihre Eingabe:"));
        QCOMPARE(control<QGroupBox>(&form, "Loesung")->title(), QStringLiteral("Die richtige Lösung:"));
        for (const char *name : {"FeldDieFrage", "FeldIhreEingabe", "FeldDieLoesung"})
            QVERIFY(control<QLineEdit>(&form, name)->isReadOnly());
        QCOMPARE(control<QPushButton>(&form, "Karteikarte")->text(),
                 QStringLiteral("&Karteikarte auf Standarddrucker erzeugen..."));
        QVERIFY(form.Karteikarte->isEnabled());
        QCOMPARE(control<QPushButton>(&form, "OK")->text(), QStringLiteral("OK"));
    }

    // The first call leaves the window open and the second must replace all three lines, so
    // nothing of "tree" may remain.
    void secondWrongAnswerRefillsTheWindow()
    {
        ScriptedTrainerServices services;
        LoesungsForm form;
        form.showSolution(QStringLiteral("tree"), QStringLiteral("Baun"), QStringLiteral("Baum"));
        form.showSolution(QStringLiteral("house"), QStringLiteral("Maus"), QStringLiteral("Haus"));
        QVERIFY(form.isVisible());
        QCOMPARE(form.FeldDieFrage->text(), QStringLiteral("house"));
        QCOMPARE(form.FeldIhreEingabe->text(), QStringLiteral("Maus"));
        QCOMPARE(form.FeldDieLoesung->text(), QStringLiteral("Haus"));
        // OK has the focus after each filling, which lets the learner close the window from the
        // keyboard.
        QCOMPARE(form.focusWidget(), form.OK);
    }

    // Return and the Enter of the keypad are different key codes, so each has a row of its own.
    void okClosesFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter);
    }

    void okClosesFromTheKeyboard()
    {
        QFETCH(int, key);
        ScriptedTrainerServices services;
        LoesungsForm form;
        form.showSolution(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        QTest::keyClick(form.OK, Qt::Key(key));
        QVERIFY(!form.isVisible());
    }

    void marksMissingExtraAndWrongCharacters()
    {
        ScriptedTrainerServices services;
        LoesungsForm form;
        // A default QColor is invalid, the same value markedCharacters() gives for a character
        // without background.
        const QColor none;
        const QColor wrong = MarkColour(CharMark::Wrong);
        const QColor missing = MarkColour(CharMark::Missing);
        const QColor extra = MarkColour(CharMark::Extra);
        // An invalid colour would look like an unmarked character and two equal colours could not
        // be told apart, so the cases below would prove nothing.
        QVERIFY(wrong.isValid() && missing.isValid() && extra.isValid());
        QVERIFY(wrong != missing && missing != extra && extra != wrong);
        // HTML merges or drops ordinary blanks, so a marked blank is expected as a no-break space.
        const QChar blank(QChar::Nbsp);
        // "Bite" has 4 characters but 5 are shown, because the missing "t" is put in; "Bittte"
        // shows all 6 with one "t" marked as extra. Where several equal letters could be the one,
        // the first is marked. In the last case "<b>" must appear as three characters; taken as a
        // tag it would vanish from the label.
        const struct
        {
            const char *typed;
            const char *expected;
            QList<std::pair<QString, QColor>> shown;
            const char *line;
        } cases[] = {
            // The missing "t" is shown where it belongs, in the colour of a missing character.
            {"Bite",
             "Bitte",
             {{"B", none}, {"i", none}, {"t", missing}, {"t", none}, {"e", none}},
             "Abweichende Zeichen: 1 (falsch: 0, fehlend: 1, zu viel: 0)"},
            {"Bittte",
             "Bitte",
             {{"B", none}, {"i", none}, {"t", extra}, {"t", none}, {"t", none}, {"e", none}},
             "Abweichende Zeichen: 1 (falsch: 0, fehlend: 0, zu viel: 1)"},
            {"Bitta",
             "Bitte",
             {{"B", none}, {"i", none}, {"t", none}, {"t", none}, {"a", wrong}},
             "Abweichende Zeichen: 1 (falsch: 1, fehlend: 0, zu viel: 0)"},
            // A blank too many still shows its colour; markup in the answer is text.
            {"<b> x",
             "<b>x",
             {{"<", none}, {"b", none}, {">", none}, {QString(blank), extra}, {"x", none}},
             "Abweichende Zeichen: 1 (falsch: 0, fehlend: 0, zu viel: 1)"},
        };
        for (const auto &c : cases) {
            ShownSolution shown;
            shown.prompt = QStringLiteral("please");
            shown.given = QString::fromUtf8(c.typed);
            shown.expected = QString::fromUtf8(c.expected);
            // The form does not compare by itself: the caller works out the difference and hands
            // it over with the texts.
            shown.difference = CompareCharacters(shown.given, shown.expected, CompareOptions());
            form.showSolution(shown);
            QVERIFY(form.Vergleich->isVisible());
            QCOMPARE(form.Vergleich->title(), QStringLiteral("Ihre Eingabe im Vergleich zur Lösung:"));
            QCOMPARE(markedCharacters(form.FeldMarkiert), c.shown);
            // hintUsed keeps its default here, so the line about the hint must stay hidden.
            QVERIFY(!form.FeldTipp->isVisible());
            // The designed three lines are as they were.
            QCOMPARE(form.FeldIhreEingabe->text(), shown.given);
            QCOMPARE(form.FeldDieLoesung->text(), shown.expected);
            QCOMPARE(form.FeldAbweichung->text(), QString::fromUtf8(c.line));
        }
        // An answer chosen, not typed, has nothing to mark.
        ShownSolution chosen;
        chosen.given = QStringLiteral("Hund");
        chosen.expected = QStringLiteral("Katze");
        chosen.typed = false;
        // The same form still shows the comparison of the last case, so this also checks that it
        // is taken away again.
        form.showSolution(chosen);
        QVERIFY(!form.Vergleich->isVisible());
    }

    void theCardLeavesTheMarkedAnswerOut()
    {
        ScriptedTrainerServices services;
        // This form is filled with the three strings and so gives the picture of the designed
        // window, the measure for the card below.
        LoesungsForm designed;
        designed.showSolution(QStringLiteral("please"), QStringLiteral("Bite"), QStringLiteral("Bitte"));
        const QImage plain = designed.grab().toImage();
        designed.hide();

        LoesungsForm form;
        ShownSolution shown;
        shown.prompt = QStringLiteral("please");
        shown.given = QStringLiteral("Bite");
        shown.expected = QStringLiteral("Bitte");
        shown.difference = CompareCharacters(shown.given, shown.expected, CompareOptions());
        // Makes the lower part as full as it can be; neither the marks nor the hint may get onto
        // the card.
        shown.hintUsed = true;
        form.showSolution(shown);
        QCOMPARE(form.width(), designed.width());
        // The additions stand below the designed part: the window grows in height and keeps its
        // width.
        QVERIFY(form.height() > designed.height());
        // cardRect() counts in the window's units, the image in pixels of the screen. At a ratio
        // of 2 an image 800 pixels wide stands for 400 units, hence the division.
        QCOMPARE(form.cardRect().size(), plain.size() / plain.devicePixelRatio());
        // Compared pixel by pixel, so any shift in the upper part of the window caused by the
        // comparison would show.
        QCOMPARE(form.grab(form.cardRect()).toImage(), plain);

        services.printPdfPath = m_dir.filePath("markiert.pdf");
        QTest::mouseClick(form.Karteikarte, Qt::LeftButton);
        QCOMPARE(services.printRequests.size(), 1);
        QVERIFY(services.boxes.isEmpty());
    }

    void cardGoesToTheDefaultPrinter()
    {
        ScriptedTrainerServices services;
        services.printPdfPath = m_dir.filePath("karte.pdf");
        LoesungsForm form;
        form.showSolution(QStringLiteral("tree"), QStringLiteral("Baun"), QStringLiteral("Baum"));
        QTest::mouseClick(form.Karteikarte, Qt::LeftButton);
        QCOMPARE(services.printRequests.size(), 1);
        // The card goes to the printer without a dialog.
        QVERIFY(!services.printRequests.constFirst().showDialog);
        QCOMPARE(services.printRequests.constFirst().documentName, QStringLiteral("Karteikarte"));
        QVERIFY(services.boxes.isEmpty());
        // Printing leaves the window open, so the learner can go on reading the solution.
        QVERIFY(form.isVisible());
        // The line break straight after the 1 keeps 10 or more pages from matching.
        QVERIFY(
            pdfInfo(services.printPdfPath).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    }

    void failedPrintingIsReported()
    {
        ScriptedTrainerServices services;
        // The next print reports a failure without any printer being involved.
        services.printOutcomes.push_back(PrintOutcome::Failed);
        LoesungsForm form;
        form.showSolution(QStringLiteral("tree"), QStringLiteral("Baun"), QStringLiteral("Baum"));
        QTest::mouseClick(form.Karteikarte, Qt::LeftButton);
        QCOMPARE(services.boxTexts(),
                 QStringList{QStringLiteral("Beim Drucken ist ein Problem aufgetreten !")});
        QCOMPARE(services.boxes.constFirst().title, QStringLiteral("FRAGOLO-Error"));
        QCOMPARE(services.boxes.constFirst().icon, QMessageBox::Warning);
        // A failed print does not close the window either.
        QVERIFY(form.isVisible());
    }

    void cardIsThePictureOfTheWindow()
    {
        ScriptedTrainerServices services;
        LoesungsForm form;
        form.showSolution(QStringLiteral("tree"), QStringLiteral("Baun"), QStringLiteral("Baum"));
        // The picture is taken once and passed to the painting function, so the paper can be tried
        // in any size and resolution.
        const QImage shot = form.grab().toImage();

        // A page of 20 x 28 cm at 100 dpi: the card is 10 cm wide, centred at the top, in the
        // window's proportions.
        QImage page(787, 1102, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            // The inner block ends the painter before the page is read.
            QPainter painter(&page);
            PaintSolutionCard(painter, page.rect(), 100, shot);
        }
        // The extent of the card is read from its pixels, as the rest of the page is white.
        const QRect ink = inkOf(page);
        QCOMPARE(ink.top(), 0);
        // 10 cm are 100 mm; at 100 dots per inch that is 100 * 100 / 25.4 = 393.7, rounded to 394
        // pixels.
        QCOMPARE(ink.width(), qRound(100 * 100 / 25.4));
        // One pixel is allowed, because 787 - 394 = 393 is odd and cannot be shared equally
        // between the two margins.
        QVERIFY(qAbs(ink.center().x() - page.width() / 2) <= 1);
        const double aspect = double(shot.width()) / shot.height();
        // Rounding width and height to whole pixels changes the ratio slightly, hence the
        // tolerance.
        QVERIFY(qAbs(double(ink.width()) / ink.height() - aspect) < 0.02);

        // A page narrower than a card takes the page's width.
        QImage narrow(200, 400, QImage::Format_RGB32);
        narrow.fill(Qt::white);
        {
            QPainter painter(&narrow);
            // At 300 dots per inch a card of 10 cm would need 1181 pixels, far more than the 200
            // of this page, so the width is limited to the page.
            PaintSolutionCard(painter, narrow.rect(), 300, shot);
        }
        QCOMPARE(inkOf(narrow).width(), 200);
    }
};

QTEST_MAIN(TestSolution)
#include "tst_solution.moc"
