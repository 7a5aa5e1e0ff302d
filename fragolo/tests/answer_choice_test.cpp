// "Auswahl": four distinct answers of the library, the right one among them, drawn at random;
// a library with fewer than four distinct answers gets no choice.
#include "quiz/AnswerChoice.h"

#include <QSet>
#include <gtest/gtest.h>
#include <random>

namespace {
QuestionLibrary libraryOf(const QStringList &records)
{
    QuestionLibrary library;
    library.generalQuestion = QStringLiteral("Englisch");
    library.records = records;
    library.count = int(records.size());
    return library;
}

const QStringList kAnimals{QStringLiteral("dog_Hund"),    QStringLiteral("cat_Katze"),
                           QStringLiteral("cow_Kuh"),     QStringLiteral("horse_Pferd"),
                           QStringLiteral("pig_Schwein"), QStringLiteral("hen_Huhn"),
                           QStringLiteral("hound_Hund"),  QStringLiteral("mouse_Maus")};

RandomDraw seeded(unsigned seed)
{
    auto generator = std::make_shared<std::mt19937>(seed);
    return [generator] { return std::uniform_real_distribution<double>(0.0, 1.0)(*generator); };
}
} // namespace

TEST(AnswerChoice, FourDistinctOptionsOfTheLibraryOneOfThemRight)
{
    const QuestionLibrary library = libraryOf(kAnimals);
    const QStringList answers = ExpectedTexts(library, false);
    const RandomDraw draw = seeded(7);
    QSet<int> rightPlaces;
    QSet<QString> offered;
    for (int round = 0; round < 200; ++round) {
        const int position = round % library.count + 1;
        const std::optional<AnswerChoice> choice = MakeAnswerChoice(library, position, false,
                                                                    CompareOptions(), draw);
        ASSERT_TRUE(choice.has_value());
        ASSERT_EQ(choice->options.size(), kChoiceCount);
        ASSERT_GE(choice->right, 0);
        ASSERT_LT(choice->right, kChoiceCount);
        EXPECT_EQ(choice->options[choice->right], AnswerPart(library.record(position)));
        // Never the same option twice, and none of the others is the right answer as well.
        EXPECT_EQ(QSet<QString>(choice->options.cbegin(), choice->options.cend()).size(), kChoiceCount)
            << choice->options.join(u'|').toStdString();
        for (int i = 0; i < kChoiceCount; ++i) {
            EXPECT_TRUE(answers.contains(choice->options[i]));
            if (i != choice->right) {
                EXPECT_FALSE(
                    AnswersMatch(choice->options[i], AnswerPart(library.record(position)), CompareOptions()));
            }
            offered.insert(choice->options[i]);
        }
        rightPlaces.insert(choice->right);
    }
    // Random order: the right answer stands in every place, and every answer is offered.
    EXPECT_EQ(rightPlaces.size(), kChoiceCount);
    EXPECT_EQ(offered.size(), 7);
}

TEST(AnswerChoice, SwappedTheQuestionsAreOffered)
{
    const QuestionLibrary library = libraryOf(kAnimals);
    const std::optional<AnswerChoice> choice = MakeAnswerChoice(library, 2, true, CompareOptions(),
                                                                seeded(3));
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->options[choice->right], QStringLiteral("cat"));
    for (const QString &option : choice->options)
        EXPECT_TRUE(ExpectedTexts(library, true).contains(option)) << option.toStdString();
}

TEST(AnswerChoice, TheDrawsDecideWhichOthersAndWhere)
{
    // Draws of 0 take the first of the answers left each time and put the right one first.
    const QuestionLibrary library = libraryOf(kAnimals);
    const std::optional<AnswerChoice> first = MakeAnswerChoice(library, 1, false, CompareOptions(),
                                                               [] { return 0.0; });
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->options, (QStringList{QStringLiteral("Hund"), QStringLiteral("Katze"),
                                           QStringLiteral("Kuh"), QStringLiteral("Pferd")}));
    EXPECT_EQ(first->right, 0);
    // Draws just below 1 take the last ones and put the right one last; "Hund" of "hound" is the
    // right answer again and never offered beside it.
    const std::optional<AnswerChoice> last = MakeAnswerChoice(library, 7, false, CompareOptions(),
                                                              [] { return 0.999; });
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->options, (QStringList{QStringLiteral("Maus"), QStringLiteral("Huhn"),
                                          QStringLiteral("Schwein"), QStringLiteral("Hund")}));
    EXPECT_EQ(last->right, 3);
}

TEST(AnswerChoice, FewerThanFourDistinctAnswersGiveNoChoice)
{
    // "Hund" twice and "hund", which the judge takes for the same answer without case.
    const QuestionLibrary library = libraryOf({QStringLiteral("dog_Hund"), QStringLiteral("hound_Hund"),
                                               QStringLiteral("Dog_hund"), QStringLiteral("cat_Katze"),
                                               QStringLiteral("cow_Kuh")});
    EXPECT_EQ(DistinctAnswerCount(library, false, CompareOptions()), 3);
    EXPECT_FALSE(MakeAnswerChoice(library, 1, false, CompareOptions(), seeded(1)).has_value());
    CompareOptions withCase;
    withCase.caseSensitive = true;
    EXPECT_EQ(DistinctAnswerCount(library, false, withCase), 4);
    EXPECT_TRUE(MakeAnswerChoice(library, 1, false, withCase, seeded(1)).has_value());
    // Swapped, the five questions differ as "dog" and "Dog" do only with case.
    EXPECT_EQ(DistinctAnswerCount(library, true, CompareOptions()), 4);
    EXPECT_EQ(DistinctAnswerCount(libraryOf({QStringLiteral("a_b")}), false, CompareOptions()), 1);
}

TEST(AnswerChoice, OthersSharingAnAlternativeComeOnlyWhenNeeded)
{
    CompareOptions several;
    several.alternatives = true;
    const QuestionLibrary library = libraryOf(
        {QStringLiteral("house_Haus; Gebäude"), QStringLiteral("building_Gebäude"),
         QStringLiteral("tree_Baum"), QStringLiteral("car_Auto"), QStringLiteral("dog_Hund")});
    const RandomDraw draw = seeded(11);
    for (int round = 0; round < 50; ++round) {
        const std::optional<AnswerChoice> choice = MakeAnswerChoice(library, 1, false, several, draw);
        ASSERT_TRUE(choice.has_value());
        EXPECT_FALSE(choice->options.contains(QStringLiteral("Gebäude")));
    }
    // With one other answer fewer it has to stand among them.
    QuestionLibrary smaller = library;
    smaller.records.removeLast();
    smaller.count = int(smaller.records.size());
    const std::optional<AnswerChoice> choice = MakeAnswerChoice(smaller, 1, false, several, draw);
    ASSERT_TRUE(choice.has_value());
    EXPECT_TRUE(choice->options.contains(QStringLiteral("Gebäude")));
}
