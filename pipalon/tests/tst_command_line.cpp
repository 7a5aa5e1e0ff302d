// The command line against the windows: a project calculated in the main window, saved, and its
// table and curve exported by the windows' own commands give the same bytes as "--csv",
// "--kennlinie" and "--berechnen" with the same inputs.
#include "CurveTestKit.h"
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/CommandLine.h"
#include "app/Gasdaten.h"
#include "app/Hauptfe.h"
#include "curves/Alkl.h"
#include "curves/Kurveu.h"
#include "curves/PumpCurve.h"
#include "engine/CalcState.h"
#include "model/Project.h"
#include "results/Ausgabe.h"
#include "results/TableExport.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// One element as the main window takes it and as a line of the input file gives it.
struct Element
{
    // Group and type together select the element; the name in `line` has to mean the same pair.
    int group, type;
    // May hold fewer than four entries; calculateInTheWindow() fills the rest with what the window
    // shows for the freshly selected element.
    QStringList values; // Va1 ... Va4 (empty: the element's default)
    QString count;
    int option;        // -1: as laid out
    // Empty means that no dialog is expected. A text given for an element that does not ask would
    // stay in the script queue and fail the check there.
    QString roughness; // typed into the roughness dialog when it asks
    // Has to be changed together with the fields above, as the test of --berechnen compares the
    // results of both byte for byte.
    QString line;      // the same for --berechnen
};

// The lines differ on purpose in what they leave out. The Geradsitzventil line has no count and no
// state, yet must give the same as count 1 and a liquid; "Zeta-Wert" is in quotes; only the first
// line fills column 13, the roughness. The number of entries is also fixed in the header expected
// by tableOfAProjectAsTheWindowExportsIt().
const Element kElements[] = {
    {1,
     1,
     {QStringLiteral("80"), QStringLiteral("25")},
     QStringLiteral("1"),
     -1,
     QStringLiteral("0,05"),
     QStringLiteral("kreisförmig;80;25;;;1;;Wasser;flüssig;12;998,2;1002;0,05")},
    {4,
     1,
     {QStringLiteral("80"), QStringLiteral("160"), QStringLiteral("90")},
     QStringLiteral("3"),
     1,
     QString(),
     QStringLiteral("Kreiskrümmer;80;160;90;;3;rauh;Wasser;flüssig;12;998,2;1002")},
    {7,
     1,
     {QStringLiteral("80")},
     QStringLiteral("1"),
     -1,
     QString(),
     QStringLiteral("Geradsitzventil;80;;;;;;Wasser;;12;998,2;1002")},
    {10,
     2,
     {QStringLiteral("80"), QStringLiteral("4,5")},
     QStringLiteral("2"),
     -1,
     QString(),
     QStringLiteral("\"Zeta-Wert\";80;4,5;;;2;;Wasser;flüssig;12;998,2;1002")},
};

// A file that cannot be opened gives an empty array, so it shows up as a failed comparison in the
// caller.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The helpers stand outside the slots section, because QtTest runs private slots as tests. The
// tests share one object and thus one temporary directory, which is removed with it; files keep
// their names apart except fenster.csv, which is written anew on each export.
class TestCommandLine : public WindowTest
{
    Q_OBJECT

    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

    // The elements calculated one after the other in the main window, water at 12 m³/h.
    void calculateInTheWindow()
    {
        // Set once before the loop, so all elements share it. The values must agree with the
        // medium columns of each `line` in kElements.
        MediumInputs medium;
        medium.name = QStringLiteral("Wasser");
        medium.liquid = true;
        medium.flow = QStringLiteral("12");
        medium.density = QStringLiteral("998,2");
        medium.viscosity = QStringLiteral("1002");
        MyWindow->setMedium(medium);
        for (const Element &e : kElements) {
            ElementInputs inputs;
            inputs.group = e.group;
            inputs.type = e.type;
            inputs.count = e.count;
            inputs.optionIndex = e.option;
            // The first call only selects the element, without values and with option -1, so that
            // the next line can read back the fields as laid out for it.
            MyWindow->setElementInputs({e.group, e.type, e.count, {}, -1});
            const ElementInputs shown = MyWindow->elementInputs();
            // For the Kreiskrümmer, k = 0 to 2 come from the table (80, 160, 90) and k = 3 from
            // the window; for the Geradsitzventil only k = 0 comes from the table.
            for (int k = 0; k < 4; ++k)
                inputs.values[k] = k < e.values.size() ? e.values[k] : shown.values[k];
            MyWindow->setElementInputs(inputs);
            // The answer is queued before the calculation, which opens the dialog and waits for
            // it.
            if (!e.roughness.isEmpty()) {
                const QString text = e.roughness;
                services->modalScript.push_back([text](QDialog &dialog) {
                    control<QLineEdit>(&dialog, "Edit1")->setText(text);
                    QTest::mouseClick(control<QPushButton>(&dialog, "OKBtn"), Qt::LeftButton);
                    return dialog.result();
                });
            }
            MyWindow->BerechnungsschalterClick();
            // An answer left over means that the roughness dialog did not appear, and it would
            // otherwise be handed to the next dialog.
            QVERIFY(services->modalScript.empty());
        }
        // Two columns are present besides those of the calculations: four elements give 6.
        QCOMPARE(Ausgabe_Fenster->colCount(), int(std::size(kElements)) + 2);
    }

    QByteArray windowTableCsv()
    {
        const QString csv = path(QStringLiteral("fenster.csv"));
        QString reason;
        // On failure QVERIFY2 executes a plain return, which does not compile in a function
        // returning QByteArray, hence the void lambda. After a failure the function still goes on
        // to read the file.
        [&] { QVERIFY2(WriteTableCsv(*Ausgabe_Fenster, csv, &reason), qPrintable(reason)); }();
        return fileBytes(csv);
    }

private slots:
    void tableOfAProjectAsTheWindowExportsIt()
    {
        calculateInTheWindow();
        const QString project = path(QStringLiteral("anlage.PIP"));
        // The name is queued first because the save command asks for it while it runs.
        services->saveNames.push_back(project);
        MyWindow->Speichernunter1Click();
        QVERIFY(QFile::exists(project));
        const QByteArray window = windowTableCsv();
        // Fixes the byte order mark and the column numbers, so that two empty outputs cannot count
        // as equal. The literal is split because the B and e of the next word are hexadecimal
        // digits and would be taken into the \xBF escape.
        QVERIFY(window.startsWith("\xEF\xBB\xBF"
                                  "Berechnungsnummer:;1;2;3;4\r\n"));

        // The list starts with the program name, as argv does.
        const CommandLineOutcome outcome = RunCommandLine(
            {QStringLiteral("pipalon"), QStringLiteral("--csv"), project});
        // Compared before the exit code, so that a failure prints the error text and not just a
        // number.
        QCOMPARE(outcome.errors, QString());
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.output, window);

        // The project opened again in the window exports the same bytes too.
        services->messageAnswers.push_back(QMessageBox::No);
        // The answer to the message box has to be in the queue before the project is opened.
        QVERIFY(MyWindow->openProjectFile(project));
        // The export overwrites fenster.csv, but the earlier results are held in memory and stay
        // comparable.
        QCOMPARE(windowTableCsv(), outcome.output);
    }

    void linesCalculatedAsTheMainWindowCalculatesThem()
    {
        calculateInTheWindow();
        const QByteArray window = windowTableCsv();

        // This input carries a byte order mark, a heading line and, below, a # line. None of them
        // may become a calculation, since the output has to equal the window's table of four.
        QByteArray input = "\xEF\xBB\xBF"
                           "Element;Feld 1;Feld 2;Feld 3;Feld 4;Anzahl;Option;Medium\r\n";
        input += "# the same four elements as typed into the window\r\n";
        for (const Element &e : kElements)
            input += e.line.toUtf8() + "\r\n";
        const QString file = path(QStringLiteral("eingaben.csv"));
        {
            // The inner block closes the file: the destructor of QFile flushes the data before
            // RunCommandLine reads it.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(input);
        }
        const CommandLineOutcome outcome = RunCommandLine(
            {QStringLiteral("pipalon"), QStringLiteral("--berechnen"), file});
        QCOMPARE(outcome.errors, QString());
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.output, window);
    }

    void refusedLinesAreNamedAndTheRestCalculated()
    {
        const QByteArray input = "kreisförmig;80;25;;;1;;Wasser;flüssig;12;998,2;1002\n"
                                 "kreisförmig;8O\n"
                                 "Rohrbogen;80\n"
                                 "Zeta-Wert;80;4,5\n"
                                 "Zeta-Wert;0;4,5\n"
                                 "Kantiger Einlauf;80;;;;;eckig\n";
        const BatchOutcome batch = CalculateBatch(input);
        QCOMPARE(batch.lines, 6);
        // Six lines less five refused ones leave a single column.
        QCOMPARE(batch.columns.size(), 1);
        QCOMPARE(batch.columns.first().at(7), QStringLiteral("Zeta-Wert/1"));
        QCOMPARE(batch.columns.first().at(0), QStringLiteral("1"));
        // The messages keep the order of the input and its line numbers, so they go from 3 to 5
        // across the line that was calculated.
        QCOMPARE(
            batch.refused,
            (QStringList{
                QStringLiteral("Zeile 1: Die Strömung im geraden Rohr ist turbulent: die Rauhigkeit in mm "
                               "(Spalte 13) fehlt."),
                QStringLiteral("Zeile 2: Falsche Eingabe im Eingabefeld \"Rohrdurchmesser D in mm:\"!"),
                QStringLiteral("Zeile 3: Unbekanntes Rohrleitungselement \"Rohrbogen\"."),
                QStringLiteral(
                    "Zeile 5: Der Wert im Eingabefeld >> Elementdurchmesser D in mm: << muß größer "
                    "als Null sein!"),
                QStringLiteral("Zeile 6: Unbekannte Option \"eckig\": \"scharfkantig\" oder \"gebrochen\"."),
            }));
        const QString file = path(QStringLiteral("fehler.csv"));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(input);
        }
        const CommandLineOutcome outcome = RunCommandLine(
            {QStringLiteral("pipalon"), QStringLiteral("--berechnen"), file});
        // One refused line is enough for exit code 1, yet the table of the remaining lines is
        // still written to the output.
        QCOMPARE(outcome.exitCode, 1);
        // join() puts line ends between the messages only; the added one closes the last, so each
        // of the five ends in a newline.
        QCOMPARE(outcome.errors, batch.refused.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        QCOMPARE(outcome.output, BatchCsv(batch));
    }

    void curveWithPumpAsTheCurveWindowExportsIt()
    {
        calculateInTheWindow();
        const QString project = path(QStringLiteral("pumpe.PIP"));
        services->saveNames.push_back(project);
        MyWindow->Speichernunter1Click();
        QString error;
        const PumpPoints pump = {{0, 8}, {20, 6}, {40, 2}};
        // The pump file lies at a path derived from the project's, so the project is saved first.
        // Opening it again afterwards is what loads the points into ProjectPump().
        QVERIFY(WritePumpFile(PumpSideFilePath(project), pump, error));
        services->messageAnswers.push_back(QMessageBox::No);
        QVERIFY(MyWindow->openProjectFile(project));
        QCOMPARE(ProjectPump().points, pump);

        const QString exported = path(QStringLiteral("kennlinie.csv"));
        // The scripts are used up in the order they are queued: first the range dialog with 2 to
        // 40 and 15 points, then the curve window.
        services->modalScript.push_back(
            range(QStringLiteral("2"), QStringLiteral("40"), QStringLiteral("15")));
        // Capturing by reference works here because the function runs during trigger() below,
        // while `exported` still exists.
        services->modalScript.push_back([&](QDialog &dialog) {
            services->saveNames.push_back(exported);
            Kurve->ExportierenCSV1Click();
            return dialog.result();
        });
        MyWindow->PipalonfVolulmenstrom1->trigger();
        QVERIFY(services->modalScript.empty());
        const QByteArray window = fileBytes(exported);
        // Without this line the test would also pass if both sides ignored the pump and gave the
        // same plain curve.
        QVERIFY(window.contains("Betriebspunkt;"));

        // The numbers have to match those typed into the range dialog above; a different point
        // count alone would change the output.
        const CommandLineOutcome outcome = RunCommandLine(
            {QStringLiteral("pipalon"), QStringLiteral("--kennlinie"), project, QStringLiteral("--von"),
             QStringLiteral("2"), QStringLiteral("--bis"), QStringLiteral("40"), QStringLiteral("--punkte"),
             QStringLiteral("15")});
        QCOMPARE(outcome.errors, QString());
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.output, window);
    }

    void callsThatAreWrongAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("errorStart");
        // Exit code 2 belongs to calls that are wrong in themselves, 1 to a correct call whose
        // project cannot be read.
        QTest::newRow("unknown") << QStringList{QStringLiteral("--tabelle")} << 2
                                 << QStringLiteral("Unbekannte Angabe \"--tabelle\".");
        QTest::newRow("csv without file") << QStringList{QStringLiteral("--csv")} << 2
                                          << QStringLiteral("--csv erwartet genau eine Projektdatei.");
        QTest::newRow("curve without range")
            << QStringList{QStringLiteral("--kennlinie"), QStringLiteral("x.PIP"), QStringLiteral("--von"),
                           QStringLiteral("1")}
            << 2 << QStringLiteral("--kennlinie braucht --von und --bis.");
        // Both ends of the range are given, so the call gets past the check for missing ones and
        // fails on the word that is no number.
        QTest::newRow("curve range no number")
            << QStringList{QStringLiteral("--kennlinie"), QStringLiteral("x.PIP"), QStringLiteral("--von"),
                           QStringLiteral("eins"),        QStringLiteral("--bis"), QStringLiteral("3")}
            << 2 << QStringLiteral("Nach --von steht keine Zahl: \"eins\".");
        QTest::newRow("missing project")
            << QStringList{QStringLiteral("--csv"), QStringLiteral("/nicht/da.PIP")} << 1 << QString();
    }

    void callsThatAreWrongAreRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, errorStart);
        // The rows list only the real arguments; the program name that RunCommandLine expects in
        // front is added here.
        arguments.prepend(QStringLiteral("pipalon"));
        const CommandLineOutcome outcome = RunCommandLine(arguments);
        QCOMPARE(outcome.exitCode, exitCode);
        QVERIFY(outcome.output.isEmpty());
        // The row "missing project" gives no text to expect, and startsWith() accepts an empty
        // prefix, so for it only the second condition counts: some message must appear.
        QVERIFY2(outcome.errors.startsWith(errorStart) && !outcome.errors.isEmpty(),
                 qPrintable(outcome.errors));
    }

    void helpIsGermanAndAProjectAloneOpensTheWindow()
    {
        const CommandLineOutcome help = RunCommandLine({QStringLiteral("pipalon"), QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(QString::fromUtf8(help.output).contains(QStringLiteral("pipalon --berechnen EINGABEN.csv")));
        QVERIFY(IsCommandLineCall({QStringLiteral("pipalon"), QStringLiteral("--help")}));
        // A project name without an option is not a command line call, and neither is the bare
        // program name; otherwise opening a project by its path would not lead to the window.
        QVERIFY(!IsCommandLineCall({QStringLiteral("pipalon"), QStringLiteral("anlage.PIP")}));
        QVERIFY(!IsCommandLineCall({QStringLiteral("pipalon")}));
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
