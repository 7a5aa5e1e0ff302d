// The pump characteristic through the windows: entered in its dialog from the curve window, drawn
// with the operating point, copied, exported as CSV and PDF, and kept beside the project file.
#include "CurveTestKit.h"
#include "FileProbes.h"
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "curves/Alkl.h"
#include "curves/CurvePainter.h"
#include "curves/Kurveu.h"
#include "curves/Pkl_dlg.h"
#include "curves/PumpCurve.h"
#include "engine/CalcState.h"
#include "engine/NumberText.h"
#include "results/Ausgabe.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>

namespace {

// Types the rows into the pump dialog and presses OK; returns what the dialog ended with.
std::function<int(QDialog &)> pumpRows(const QList<std::pair<QString, QString>> &rows)
{
    return [=](QDialog &dialog) {
        auto *d = static_cast<TPumpenkennlinie_Dlg *>(&dialog);
        d->LoeschenBtnClick();
        for (int i = 0; i < rows.size(); ++i) {
            d->Edit_Q[i]->setText(rows[i].first);
            d->Edit_H[i]->setText(rows[i].second);
        }
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        return dialog.result();
    };
}

using Rows = QList<std::pair<QString, QString>>;
const Rows kPump = {{"0", "40"}, {"100", "30"}, {"200", "0"}};

// The hand calculation: a loss coefficient of 2,5 in 100 mm, water of 1000 kg/m³ and the pump
// H = 40 - 0,001 Q² meet where rho g (40 - 0,001 Q²) = K Q², K = zeta rho / 2 / (3600 A)².
double handFlow()
{
    const double area = std::numbers::pi / 4 * 0.01;
    const double k = 2.5 * 1000 / 2 / std::pow(3600 * area, 2);
    const double rhoG = 1000 * 9.81;
    return std::sqrt(rhoG * 40 / (k + rhoG * 0.001));
}

} // namespace

class TestPumpCurve : public WindowTest
{
    Q_OBJECT

    void addZetaColumn()
    {
        TAusgabe_Fenster *w = Ausgabe_Fenster;
        const int col = w->colCount() - 1;
        w->setCell(col, 7, QStringLiteral("Zeta-Wert/1"));
        w->setCell(col, 8, QStringLiteral("Elementdurchmesser D in mm: 100"));
        w->setCell(col, 9, QStringLiteral("Zeta-Wert: 2,5"));
        w->setCell(col, 20, QStringLiteral("2,50"));
        w->appendEmptyColumn();
    }

    // Opens the curve from 20 to 220 m³/h and runs `inside` in the curve window, then closes it.
    void withCurve(const std::function<void(TKurve *)> &inside)
    {
        services->modalScript.push_back(range(QStringLiteral("20"), QStringLiteral("220"), QStringLiteral("11")));
        services->modalScript.push_back([inside](QDialog &dialog) {
            inside(Kurve);
            dialog.accept();
            return dialog.result();
        });
        MyWindow->PipalonfVolulmenstrom1->trigger();
    }

protected:
    void setUpTest() override
    {
        ClearProjectPump();
        MyWindow->Eingabe_Medium->setText(QStringLiteral("Wasser"));
        MyWindow->Eingabe_Dichte->setText(QStringLiteral("1000"));
        MyWindow->Eingabe_Viskositaet->setText(QStringLiteral("1000"));
        addZetaColumn();
        Calc().ProjectSaved = true;
    }

    void tearDownTest() override
    {
        ClearProjectPump();
    }

private slots:
    void enteredCurveShowsTheOperatingPoint()
    {
        const QString csv = dir->filePath(QStringLiteral("kennlinie.csv"));
        const QString pdf = dir->filePath(QStringLiteral("kennlinie"));
        withCurve([&](TKurve *k) {
            QVERIFY(!k->Pump);
            QCOMPARE(k->Pumpenkennlinie_Btn->text(), QStringLiteral("Pumpenkennlinie..."));
            QCOMPARE(k->ExportierenCSV1->text(), QStringLiteral("Exportieren als CSV..."));
            QCOMPARE(k->ExportierenPDF1->text(), QStringLiteral("Exportieren als PDF..."));
            // In bar: the unit may change with the pump.
            const double maxWithout = k->YAxis.max * (k->YAxis.thousandfold ? 1e-3 : 1);

            services->modalScript.push_back([](QDialog &dialog) {
                [&] {
                    QCOMPARE(dialog.objectName(), QStringLiteral("Pumpenkennlinie_Dlg"));
                    QCOMPARE(dialog.windowTitle(), QStringLiteral("Pumpenkennlinie"));
                    QCOMPARE(control<QLabel>(&dialog, "Label_Q")->text(), QStringLiteral("Volumenstrom in m³/h"));
                    QCOMPARE(control<QLabel>(&dialog, "Label_H")->text(), QStringLiteral("Förderhöhe in m"));
                    QCOMPARE(control<QPushButton>(&dialog, "CancelBtn")->text(), QStringLiteral("Abbrechen"));
                    QCOMPARE(control<QLineEdit>(&dialog, "Edit_Q10")->text(), QString());
                    keepShot(dialog.grab().toImage(), QStringLiteral("pump_dialog.png"));
                }();
                return pumpRows(kPump)(dialog);
            });
            QTest::mouseClick(k->Pumpenkennlinie_Btn, Qt::LeftButton);
            QVERIFY(!Calc().ProjectSaved);
            QCOMPARE(ProjectPump().points, (PumpPoints{{0, 40}, {100, 30}, {200, 0}}));
            QVERIFY(k->Pump);
            const OperatingPoint &point = k->Pump->point;
            QCOMPARE(point.status, OperatingPoint::Status::Found);
            const double q = handFlow();
            QVERIFY2(std::fabs(point.flow - q) < 1e-6 * q, qPrintable(QString::number(point.flow, 'g', 15)));
            QVERIFY(std::fabs(point.head - (40 - 0.001 * q * q)) < 1e-6);
            // The pump's pressure (up to 3,9 bar at 20 m³/h) lies in the scaled range.
            QCOMPARE(k->YAxis.unit, QStringLiteral("bar"));
            QVERIFY(k->YAxis.max > maxWithout);
            QVERIFY(k->YAxis.max * (k->YAxis.thousandfold ? 1e-3 : 1) >= k->Pump->pressureBar(20));
            QCOMPARE(OperatingPointLabel(point, k->YAxis.thousandfold),
                     QStringLiteral("Betriebspunkt: Q = %1 m³/h, H = %2 m, Δp = %3 %4")
                         .arg(ShortNumber(q), ShortNumber(40 - 0.001 * q * q),
                              ShortNumber(point.lossBar * (k->YAxis.thousandfold ? 1000 : 1)), k->YAxis.unit));

            // Every button of the fixed bottom panel gets the room it asks for.
            k->resize(508, 326);
            k->show();
            QCoreApplication::processEvents();
            for (QPushButton *b : k->Panel1->findChildren<QPushButton *>()) {
                QVERIFY2(b->width() >= b->sizeHint().width() && b->height() >= b->sizeHint().height(),
                         qPrintable(b->objectName()));
            }
            k->resize(760, 480);
            QCoreApplication::processEvents();
            const QImage shot = k->grab().toImage();
            keepShot(shot, QStringLiteral("pump_curve_window.png"));
            QVERIFY(bluePixels(shot) > 200);

            // Copy: the designed text, then the pump lines and the operating point.
            QTest::mouseClick(k->BitBtn3, Qt::LeftButton);
            const QString designed = CurveValuesText(Anlagenkennlinie_Dlg->Points);
            QVERIFY(services->clipboard.startsWith(designed));
            const QString extra = services->clipboard.mid(designed.size());
            QCOMPARE(extra, PumpValuesText(Anlagenkennlinie_Dlg->Points, *k->Pump));
            QVERIFY(extra.contains(QStringLiteral("\r\nBetriebspunkt\r\nVolumenstrom in m³/h\t")
                                   + FormatLarge(point.flow, 3, false) + QStringLiteral("\r\n")));

            // CSV of the curve's points with the pump's values.
            services->saveNames.push_back(csv);
            k->ExportierenCSV1->trigger();
            QCOMPARE(services->lastFileCaption, QStringLiteral("Exportieren als CSV"));
            QCOMPARE(services->lastFileDirectory, QStringLiteral("UNBENANNT_Kennlinie.csv"));
            const QByteArray bytes = fileBytes(csv);
            QCOMPARE(bytes, CurveCsvBytes(Anlagenkennlinie_Dlg->Points, k->Pump));
            QVERIFY(bytes.startsWith(QByteArray("\xEF\xBB\xBF") + QStringLiteral(
                "Volumenstrom in m³/h;Druckverlust in bar;Förderhöhe der Pumpe in m;Pumpendruck in bar\r\n"
                "20;").toUtf8()));
            QCOMPARE(bytes.count("\r\n"), 1 + 11 + 1 + 2);

            // PDF: the printed page; the extension is added.
            services->saveNames.push_back(pdf);
            k->ExportierenPDF1->trigger();
            QVERIFY(k->isVisible());
        });
        QCOMPARE(services->messageTexts(),
                 (QStringList{QStringLiteral("Die Werte der Kennlinie wurden als CSV-Datei gespeichert:\n") + csv,
                              QStringLiteral("Das Diagramm wurde als PDF-Datei gespeichert:\n") + pdf
                                  + QStringLiteral(".pdf")}));
        QCOMPARE(services->messages.first().icon, QMessageBox::Information);
        const QString info = runTool(QStringLiteral("pdfinfo"), {pdf + QStringLiteral(".pdf")});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        const QString text = pdfText(pdf + QStringLiteral(".pdf"));
        for (const QString &expected :
             {QStringLiteral("Druckverlust (bar)"), QStringLiteral("Anlagenkennlinie"), QStringLiteral("Pumpenkennlinie"),
              QStringLiteral("Betriebspunkt: Q = ") + ShortNumber(handFlow()) + QStringLiteral(" m³/h"),
              QStringLiteral("Fördermedium: Wasser"), QStringLiteral("Pipalon Version 3.0 für Windows - UNBENANNT.PIP")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in:\n") + text));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("kennlinie.csv"), QStringLiteral("kennlinie.pdf")}));
    }

    void badPointsKeepTheDialogOpen_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no number") << Rows{{"0", "40"}, {"100", "3O"}, {"200", "0"}}
                                   << QStringLiteral("Falsche Eingabe in Punkt 2, Feld \"Förderhöhe in m\":\n\"3O\" ist keine Zahl!")
                                   << QStringLiteral("Edit_H2");
        QTest::newRow("two points") << Rows{{"0", "40"}, {"100", "30"}}
                                    << QStringLiteral("Die Pumpenkennlinie braucht mindestens 3 und höchstens 10 Punkte (eingegeben: 2)!")
                                    << QString();
        QTest::newRow("not increasing") << Rows{{"0", "40"}, {"100", "30"}, {"50", "0"}}
                                        << QStringLiteral("Die Volumenströme müssen von Punkt zu Punkt zunehmen:\n"
                                                          "Punkt 3 (50 m³/h) ist nicht größer als Punkt 2 (100 m³/h)!")
                                        << QString();
        QTest::newRow("negative head") << Rows{{"0", "40"}, {"100", "-3"}, {"200", "0"}}
                                       << QStringLiteral("Die Förderhöhe in Punkt 2 darf nicht negativ sein!") << QString();
    }

    void badPointsKeepTheDialogOpen()
    {
        QFETCH(Rows, rows);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        withCurve([&](TKurve *k) {
            services->modalScript.push_back([&](QDialog &dialog) {
                pumpRows(rows)(dialog);
                [&] {
                    QVERIFY(dialog.isVisible());
                    if (!focus.isEmpty())
                        QCOMPARE(dialog.focusWidget()->objectName(), focus);
                }();
                return int(QDialog::Rejected);
            });
            QTest::mouseClick(k->Pumpenkennlinie_Btn, Qt::LeftButton);
            QVERIFY(!k->Pump);
        });
        QCOMPARE(services->messageTexts(), QStringList{message});
        QCOMPARE(services->messages.first().icon, QMessageBox::Critical);
        QVERIFY(ProjectPump().points.isEmpty());
        QVERIFY(Calc().ProjectSaved);
    }

    void noIntersectionIsSaidNotDrawn()
    {
        // A pump of at most 0,05 m against losses of more (0,064 m at the first point, 20 m³/h).
        ProjectPump().points = PumpPoints{{0, 0.05}, {100, 0.04}, {300, 0.01}};
        withCurve([&](TKurve *k) {
            QVERIFY(k->Pump);
            QCOMPARE(k->Pump->point.status, OperatingPoint::Status::NoIntersection);
            QTest::mouseClick(k->BitBtn3, Qt::LeftButton);
            QVERIFY(services->clipboard.endsWith(QStringLiteral("\r\n\r\nKein Betriebspunkt im Volumenstrombereich\r\n")));
            k->resize(760, 480);
            k->show();
            QCoreApplication::processEvents();
            keepShot(k->grab().toImage(), QStringLiteral("pump_no_point.png"));
        });
        QCOMPARE(services->messageTexts(), QStringList());
    }

    void projectKeepsThePointsBesideIt()
    {
        const QString project = dir->filePath(QStringLiteral("anlage.PIP"));
        const QString side = dir->filePath(QStringLiteral("anlage.PKL"));
        withCurve([&](TKurve *k) {
            services->modalScript.push_back(pumpRows(kPump));
            QTest::mouseClick(k->Pumpenkennlinie_Btn, Qt::LeftButton);
        });
        services->saveNames.push_back(project);
        MyWindow->Speichernunter1Click();
        QVERIFY(Calc().ProjectSaved);
        QCOMPARE(fileBytes(side), EncodePumpFile(PumpPoints{{0, 40}, {100, 30}, {200, 0}}));

        // New: no pump curve. Opened again: the points are back.
        services->messageAnswers.push_back(QMessageBox::No);
        MyWindow->Neu1Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(ProjectPump().points.isEmpty());
        services->messageAnswers.push_back(QMessageBox::No);
        services->openNames.push_back(project);
        MyWindow->ffnen1Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ProjectPump().points, (PumpPoints{{0, 40}, {100, 30}, {200, 0}}));

        // Removed in the dialog: unsaved; saved, the side file goes.
        Calc().ProjectSaved = true;
        withCurve([&](TKurve *k) {
            services->modalScript.push_back([](QDialog &dialog) {
                auto *d = static_cast<TPumpenkennlinie_Dlg *>(&dialog);
                [&] { QCOMPARE(d->Edit_H[1]->text(), QStringLiteral("30")); }();
                QTest::mouseClick(d->LoeschenBtn, Qt::LeftButton);
                QTest::mouseClick(d->OKBtn, Qt::LeftButton);
                return dialog.result();
            });
            QTest::mouseClick(k->Pumpenkennlinie_Btn, Qt::LeftButton);
            QVERIFY(!k->Pump);
        });
        QVERIFY(!Calc().ProjectSaved);
        QVERIFY(MyWindow->Speichern1Click());
        QVERIFY(!QFile::exists(side));

        // A faulty side file: named on opening, the project opens without a pump curve.
        QFile file(side);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Pumpenkennlinie\r\n");
        file.close();
        services->messages.clear();
        services->messageAnswers.push_back(QMessageBox::No);
        services->openNames.push_back(project);
        MyWindow->ffnen1Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(services->messages.size(), 2);
        QCOMPARE(services->messages[1].icon, QMessageBox::Warning);
        QVERIFY(services->messages[1].text.startsWith(QStringLiteral("Die Pumpenkennlinie in der Datei\n") + side));
        QCOMPARE(Ausgabe_Fenster->windowTitle(), project);
        QVERIFY(ProjectPump().points.isEmpty());
    }

    void failedExportsAreReported()
    {
        const QString missing = dir->filePath(QStringLiteral("fehlt/kennlinie"));
        withCurve([&](TKurve *k) {
            services->saveNames.push_back(missing + QStringLiteral(".csv"));
            k->ExportierenCSV1->trigger();
            services->saveNames.push_back(missing + QStringLiteral(".pdf"));
            k->ExportierenPDF1->trigger();
            services->saveNames.push_back(QString());
            k->ExportierenPDF1->trigger();
        });
        QCOMPARE(services->messageTexts(),
                 (QStringList{QStringLiteral("Die Kennlinie kann nicht in der Datei \"%1.csv\" gespeichert werden.\n"
                                             "Der Ordner existiert nicht.\n"
                                             "Eine bereits vorhandene Datei bleibt unverändert.")
                                  .arg(missing),
                              QStringLiteral("Das Diagramm kann nicht in der Datei \"%1.pdf\" gespeichert werden.\n"
                                             "Der Ordner existiert nicht.\n"
                                             "Eine bereits vorhandene Datei bleibt unverändert.")
                                  .arg(missing)}));
        QCOMPARE(services->messages.first().icon, QMessageBox::Critical);
        QVERIFY(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
};

QTEST_MAIN(TestPumpCurve)
#include "tst_pump_curve.moc"
