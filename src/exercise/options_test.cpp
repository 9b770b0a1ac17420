/*
 * Checks how typed text becomes an option's value: StrToInt on its own first, then
 * SetQuestionsFromText, which stores a bounded question count, and last the toggle that excludes
 * regular nouns. Each option test starts its own TExercise on a noun list built in memory, so no
 * state passes between cases. The stored count is separate from the running exercise's, which
 * takes it up at the next NewExercise.
 */
#include "exercise/exercise.h"
#include "exercise/strtoint.h"

#include <gtest/gtest.h>

#include <string>

namespace varlenc {
namespace {

TEST(StrToInt, AcceptsBlanksASignAndDecimalDigitsWithin32Bits) {
    struct TCase {
        const char* text;
        std::int32_t value;
    };
    // The last two rows are the ends of the 32-bit range. The minimum is written as -2147483647 -
    // 1 because 2147483648 does not fit in a 32-bit int literal.
    const TCase cases[] = {
        {"15", 15},
        {"0", 0},
        {"-3", -3},
        {"+12", 12},
        {"  42 ", 42},
        {"\t7", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(c.text), c.value);
    }
}

TEST(StrToInt, RejectsEverythingElseNamingTheText) {
    // 2147483648 and -2147483649 lie just one past each end of the range, and the last text is
    // made of full-width digits, which are not ASCII.
    for (const char* text : {"abc", "12abc", "1.5", "1,5", "-", "+", " ", "1 2", "- 3", "0x10",
                             "2147483648", "-2147483649", "99999999999999999999", "１２"}) {
        SCOPED_TRACE(text);
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& error) {
            // Built by appending: GCC 12 at -O3 wrongly flags "\"" + std::string(text) with
            // -Wrestrict inside libstdc++.
            EXPECT_EQ(std::string(error.what()),
                      std::string("\"").append(text).append("\" is an invalid integer"));
        }
    }
}

TNouns Nouns(int n) {
    TNouns nouns;
    for (int i = 0; i < n; ++i) {
        nouns.push_back({"ami" + std::to_string(i), '-'});
    }
    return nouns;
}

TEST(QuestionsOption, BoundsTheTypedNumberToTenThenTheNounCount) {
    struct TCase {
        int nouns;
        const char* typed;
        int stored;
    };
    // Only one bound applies to a number: below 10 it becomes 10, otherwise it is cut to the noun
    // count. With 8 nouns, 9 is stored as 10, although the list is shorter, while 12 is stored as
    // 8.
    const TCase cases[] = {
        {30, "15", 15}, {30, "5", 10},  {30, "0", 10},    {30, "-4", 10},
        {30, "31", 30}, {30, "30", 30}, {30, "10", 10},   {8, "9", 10},
        {8, "12", 8},   {8, "5", 10},   {30, " 25 ", 25},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.nouns) + " nouns, typed " + c.typed);
        TExercise exercise;
        exercise.StartUp(Nouns(c.nouns), {});
        exercise.SetQuestionsFromText(c.typed);
        EXPECT_EQ(exercise.QuestionsSetting(), c.stored);
    }
}

TEST(QuestionsOption, AnEmptyOrInvalidTextKeepsTheSetting) {
    TExercise exercise;
    exercise.StartUp(Nouns(30), {});
    exercise.SetQuestionsFromText("25");
    exercise.SetQuestionsFromText("");
    EXPECT_EQ(exercise.QuestionsSetting(), 25);
    EXPECT_THROW(exercise.SetQuestionsFromText("douze"), EConvertError);
    EXPECT_EQ(exercise.QuestionsSetting(), 25);
}

TEST(QuestionsOption, TheBoxOffersTheRunningExercisesCount) {
    TExercise exercise;
    exercise.StartUp(Nouns(30), {});
    exercise.NewExercise();
    exercise.SetQuestionsFromText("15");
    EXPECT_EQ(exercise.QuestionsDefaultText(), "20");
    exercise.NewExercise();
    EXPECT_EQ(exercise.QuestionsDefaultText(), "15");
}

TEST(ExclusionOption, TwoTogglesComeBackToOff) {
    TExercise exercise;
    exercise.StartUp(Nouns(3), {});
    EXPECT_FALSE(exercise.ExcludeRegularSetting());
    EXPECT_TRUE(exercise.ToggleExcludeRegular());
    EXPECT_TRUE(exercise.ExcludeRegularSetting());
    EXPECT_FALSE(exercise.ToggleExcludeRegular());
    EXPECT_FALSE(exercise.ExcludeRegularSetting());
}

} // namespace
} // namespace varlenc
