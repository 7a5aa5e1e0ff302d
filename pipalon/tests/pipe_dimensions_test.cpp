// Pipe dimension tables against values published in the standards and makers' catalogues.
#include "calculators/PipeDimensions.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// One catalogue row: the first three texts select the pipe, the rest is what the lookup must
// deliver, in millimetres.
struct PublishedPipe
{
    const char *standard; // the start of the standard's name in the list
    const char *series;
    const char *nominal;
    double outside;
    double wall;
    const char *innerText; // as the dialog writes it into a diameter field
};

TEST(PipeDimensions, PublishedDimensionsAndInnerDiameters)
{
    // The inner diameter is the outside one less twice the wall: for NPS 2 in Sch 40 that is 60.3
    // - 2 * 3.91 = 52.48. The size names carry their additions in brackets, such as the inch size
    // or the DN, and are passed to the lookup in that form.
    const PublishedPipe cases[] = {
        {"Stahlrohr ASME B36.10M", "Sch 40", "NPS 2", 60.3, 3.91, "52,48"},
        {"Stahlrohr ASME B36.10M", "Sch 80", "NPS 4", 114.3, 8.56, "97,18"},
        {"Stahlrohr ASME B36.10M", "Sch 40", "NPS 6", 168.3, 7.11, "154,08"},
        {"Stahlrohr ASME B36.10M", "Sch 10", "NPS 24", 610.0, 6.35, "597,3"},
        {"Stahlrohr ASME B36.10M", "Sch 80", "NPS 12", 323.8, 17.48, "288,84"},
        // Where the stainless schedule differs from the carbon steel one of the same number.
        {"Edelstahlrohr ASME B36.19M", "Sch 40S", "NPS 12", 323.8, 9.53, "304,74"},
        {"Edelstahlrohr ASME B36.19M", "Sch 80S", "NPS 10", 273.0, 12.70, "247,6"},
        {"Edelstahlrohr ASME B36.19M", "Sch 10S", "NPS 1", 33.4, 2.77, "27,86"},
        {"Gewinderohr EN 10255", "mittel (M)", "DN 50 (2\")", 60.3, 3.6, "53,1"},
        {"Gewinderohr EN 10255", "schwer (H)", "DN 25 (1\")", 33.7, 4.0, "25,7"},
        {"Gewinderohr EN 10255", "mittel (M)", "DN 150 (6\")", 165.1, 5.0, "155,1"},
        {"Stahlrohr EN 10220", "übliche Wanddicke", "DN 100", 114.3, 3.6, "107,1"},
        {"Stahlrohr EN 10220", "übliche Wanddicke", "DN 50", 60.3, 2.9, "54,5"},
        {"Edelstahlrohr EN ISO 1127", "2,0 mm", "DN 50 (60,3)", 60.3, 2.0, "56,3"},
        {"Kupferrohr EN 1057", "Kupferrohr", "22 x 1", 22, 1, "20,0"},
        {"Kupferrohr EN 1057", "Kupferrohr", "108 x 2,5", 108, 2.5, "103,0"},
        {"PE 100 EN 12201", "SDR 11 (PN 16)", "d 110 (DN 100)", 110, 10.0, "90,0"},
        {"PE 100 EN 12201", "SDR 11 (PN 16)", "d 90 (DN 80)", 90, 8.2, "73,6"},
        {"PE 100 EN 12201", "SDR 17 (PN 10)", "d 160", 160, 9.5, "141,0"},
        {"PP-R DIN 8077", "PN 20 (SDR 6)", "d 20", 20, 3.4, "13,2"},
        {"PP-R DIN 8077", "PN 10 (SDR 11)", "d 63", 63, 5.8, "51,4"},
        {"PVC-U EN 1452", "PN 10", "d 110", 110, 4.2, "101,6"},
        {"PVC-U EN 1452", "PN 16", "d 63", 63, 4.7, "53,6"},
    };
    for (const PublishedPipe &c : cases) {
        // All rows fail on the same source lines, so the trace is what tells which pipe was wrong.
        SCOPED_TRACE(std::string(c.standard) + " " + c.series + " " + c.nominal);
        const PipeStandard *standard = FindPipeStandard(QString::fromUtf8(c.standard));
        // ASSERT rather than EXPECT, because the pointer is dereferenced next. It leaves the test
        // function, so the remaining rows are not checked after a miss.
        ASSERT_NE(standard, nullptr);
        const PipeSize *pipe = FindPipe(*standard, QString::fromUtf8(c.series), QString::fromUtf8(c.nominal));
        ASSERT_NE(pipe, nullptr);
        EXPECT_DOUBLE_EQ(pipe->outside, c.outside);
        EXPECT_DOUBLE_EQ(pipe->wall, c.wall);
        // Compared as text, since the subtraction can leave a tiny binary remainder and the text
        // is what the user gets to see.
        EXPECT_EQ(PipeDimensionText(pipe->inner()), QString::fromUtf8(c.innerText));
    }
}

TEST(PipeDimensions, EveryStandardHasItsSeriesAndNoSizeTwiceInASeries)
{
    // The order of the series counts, because comparing two QStringList objects compares them
    // element by element. Not every standard is listed here; the loop over PipeStandards further
    // down covers them all.
    const std::pair<const char *, QStringList> expected[] = {
        {"Stahlrohr EN 10220", {QStringLiteral("übliche Wanddicke")}},
        {"Gewinderohr EN 10255", {QStringLiteral("mittel (M)"), QStringLiteral("schwer (H)")}},
        {"PE 100 EN 12201", {QStringLiteral("SDR 11 (PN 16)"), QStringLiteral("SDR 17 (PN 10)")}},
        {"PP-R DIN 8077",
         {QStringLiteral("PN 10 (SDR 11)"), QStringLiteral("PN 16 (SDR 7,4)"),
          QStringLiteral("PN 20 (SDR 6)")}},
        {"PVC-U EN 1452", {QStringLiteral("PN 10"), QStringLiteral("PN 16")}},
        {"Stahlrohr ASME B36.10M",
         {QStringLiteral("Sch 10"), QStringLiteral("Sch 40"), QStringLiteral("Sch 80")}},
        {"Edelstahlrohr ASME B36.19M",
         {QStringLiteral("Sch 10S"), QStringLiteral("Sch 40S"), QStringLiteral("Sch 80S")}},
    };
    for (const auto &[name, series] : expected) {
        const PipeStandard *standard = FindPipeStandard(QString::fromUtf8(name));
        ASSERT_NE(standard, nullptr) << name;
        EXPECT_EQ(PipeSeries(*standard), series) << name;
    }
    // Fixes the number of standards, so one added or lost in the table shows up here.
    EXPECT_EQ(PipeStandards().size(), 9u);
    for (const PipeStandard &standard : PipeStandards()) {
        EXPECT_FALSE(QString::fromUtf8(standard.source).isEmpty());
        for (const QString &series : PipeSeries(standard)) {
            const QStringList sizes = PipeNominalSizes(standard, series);
            // A set drops repeated names, so its size falls below that of the list if a name
            // occurs twice. Pipes are looked up by name, and a repeated one could not be told
            // apart.
            EXPECT_EQ(QSet<QString>(sizes.begin(), sizes.end()).size(), sizes.size())
                << standard.name << " " << series.toStdString();
            // Within a series the pipes grow with the list.
            double lastOutside = 0;
            for (const QString &size : sizes) {
                const PipeSize *pipe = FindPipe(standard, series, size);
                // Equal outside diameters are allowed, as sizes may differ in the wall alone;
                // copper names such as "22 x 1" include it. Starting from 0 lets the first pipe
                // pass.
                EXPECT_GE(pipe->outside, lastOutside) << standard.name << " " << size.toStdString();
                lastOutside = pipe->outside;
            }
        }
    }
}

// NPS 2 does exist in Sch 40 of the same standard, so the lookup must respect the series and not
// fall back on another one. An unknown name gives a null pointer, never a nearest match, and
// callers have to test for it.
TEST(PipeDimensions, SizesMissingFromASeriesAreNotFound)
{
    const PipeStandard *asme = FindPipeStandard(QStringLiteral("Stahlrohr ASME B36.10M"));
    ASSERT_NE(asme, nullptr);
    // Schedule 10 of B36.10M begins at NPS 14.
    EXPECT_EQ(FindPipe(*asme, QStringLiteral("Sch 10"), QStringLiteral("NPS 2")), nullptr);
    // A DN name is not translated into its NPS counterpart, even though both describe a pipe of
    // 60.3 mm.
    EXPECT_EQ(FindPipe(*asme, QStringLiteral("Sch 40"), QStringLiteral("DN 50")), nullptr);
    EXPECT_EQ(FindPipeStandard(QStringLiteral("Gusseisen")), nullptr);
}

TEST(PipeDimensions, DimensionTextKeepsOneDecimalAtLeast)
{
    // Zeros at the end are dropped until one decimal is left: 53.1 stays "53,1" without a second
    // decimal and 90 becomes "90,0", while 102.26 keeps both of its decimals. The separator is a
    // comma, as in the other texts of the program.
    const std::pair<double, const char *> cases[] = {{52.48, "52,48"},  {90.0, "90,0"}, {53.1, "53,1"},
                                                     {20.0, "20,0"},    {0.5, "0,5"},   {597.3, "597,3"},
                                                     {102.26, "102,26"}};
    for (const auto &[mm, text] : cases)
        EXPECT_EQ(PipeDimensionText(mm), QString::fromUtf8(text)) << mm;
}

} // namespace
