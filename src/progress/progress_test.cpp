/*
 * Checks the texts, ranks and export made from the store's records, using records built by hand
 * instead of a database. The expected strings spell out the no-break spaces as escapes, since
 * these look like ordinary spaces in an editor. The rank test works on a fixed day, 10, so nothing
 * here depends on the clock.
 */
#include "progress/progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varlenc {
namespace {

TEST(TodayLineTest, CountsInFrenchWithTheirSpaces) {
    struct TCase {
        TToday Today;
        const char* Line;
    };
    // The rows cover plural, singular and zero, which French puts in the singular, and a count
    // long enough for two separators.
    const TCase cases[] = {
        {{7, 1240}, "Aujourd'hui\u00A0: 7 substantifs à revoir, 1\u202F240 jamais vus."},
        {{1, 1}, "Aujourd'hui\u00A0: 1 substantif à revoir, 1 jamais vu."},
        {{0, 0}, "Aujourd'hui\u00A0: 0 substantif à revoir, 0 jamais vu."},
        {{1234567, 2},
         "Aujourd'hui\u00A0: 1\u202F234\u202F567 substantifs à revoir, 2 jamais vus."},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TodayLine(c.Today), c.Line);
    }
}

TEST(TodayLineTest, GroupsThousands) {
    // 999 and 1000 stand on either side of the first separator, 100000 must not start with one,
    // and the minus sign of -4500 is not counted as a digit.
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0"},
                                                          {999, "999"},
                                                          {1000, "1\u202F000"},
                                                          {100000, "100\u202F000"},
                                                          {-4500, "-4\u202F500"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(GroupedNumber(number), text);
    }
}

TEST(ConfusionLineTest, NamesTheRuleAppliedFirst) {
    // The fields are given as applied, expected, count. Swapping the first two would still
    // compile, as both are texts, but would reverse the meaning of the line.
    EXPECT_EQ(ConfusionLine({"-teur → -teuse", "-teur → -trice", 6}),
              "-teur → -teuse au lieu de -teur → -trice\u00A0: 6");
}

// Builds a stored noun with a fixed difficulty of 5, which plays no part in the tier or in the
// probability of recall.
TNounRecord Met(std::string masculine, char code, std::int32_t lastDay, std::int32_t dueDay,
                double stability) {
    return {{std::move(masculine), code}, {stability, 5.0}, lastDay, dueDay};
}

TEST(DrawRanksTest, DueNeverAskedAndTheRest) {
    const TNouns nouns = {{"chanteur", 'e'},
                          {"acteur", 'e'},
                          {"ami", '-'},
                          {"danseur", 'e'},
                          {"demandeur (juridique)", 'r'}};
    const std::vector<TNounRecord> met = {
        Met("chanteur", 'e', 8, 10, 2.0),
        Met("acteur", 'e', 2, 9, 7.0),
        Met("danseur", 'e', 10, 14, 4.0),
        // The entry changed its letter: another noun, never asked.
        Met("demandeur (juridique)", 'e', 1, 2, 1.0),
        // A noun the lists lack is not drawn.
        Met("vendeur", 'e', 1, 2, 1.0),
    };
    // On day 10, chanteur is due that very day, acteur since day 9, and danseur only on day 14.
    // The two records that match no noun of the list must not change any rank.
    const TDrawRanks ranks = DrawRanks(nouns, met, 10);
    ASSERT_EQ(ranks.size(), nouns.size());
    EXPECT_EQ(ranks[0].Tier, TDrawTier::Due);
    EXPECT_EQ(ranks[1].Tier, TDrawTier::Due);
    EXPECT_EQ(ranks[2].Tier, TDrawTier::Never);
    EXPECT_EQ(ranks[3].Tier, TDrawTier::Rest);
    EXPECT_EQ(ranks[4].Tier, TDrawTier::Never);
    // Eight days after the last review with a stability of 7 is further gone than two with 2.
    EXPECT_LT(ranks[1].Retrievability, ranks[0].Retrievability);
    // Last asked on day 8, so two days have passed by day 10. The rank must hold exactly what the
    // scheduler gives for that time.
    EXPECT_DOUBLE_EQ(ranks[0].Retrievability, Retrievability({2.0, 5.0}, 2));
    const TToday today = CountToday(ranks);
    // The fifth noun, danseur, is in neither count, since it has been met but is not yet due.
    EXPECT_EQ(today.Due, 2);
    EXPECT_EQ(today.Never, 2);
}

// Reply differs from both answers here, so a verdict that took the reply for the accepted text
// would fail.
TEST(VerdictOfTest, KeepsWhatTheReviewRowSaysButNotTheReply) {
    TReviewRow row;
    row.Reply = "une acteuse";
    row.Answer1 = "une actrice";
    row.Answer2 = "une actrice";
    row.Correct = false;
    row.Group = TRule::TeurTrice;
    row.Slip = "règle";
    row.RuleExpected = "-teur → -trice";
    row.RuleApplied = "-teur → -teuse";
    const TVerdict verdict = VerdictOf(row, {"acteur", 'e'});
    EXPECT_EQ(verdict.Noun, (TNounKey{"acteur", 'e'}));
    EXPECT_EQ(verdict.Group, RuleWording(TRule::TeurTrice));
    EXPECT_FALSE(verdict.Correct);
    EXPECT_EQ(verdict.Accepted, "une actrice");
    EXPECT_EQ(verdict.Slip, "règle");
    EXPECT_EQ(verdict.RuleExpected, "-teur → -trice");
    EXPECT_EQ(verdict.RuleApplied, "-teur → -teuse");
}

TEST(RepliesCsvTest, HeaderThenOneReplyALineQuotedWhereNeeded) {
    // The first row fills every column and the second leaves the slip and the applied rule empty.
    // The third has a comma and quotes in one cell and a leading equals sign in another, while its
    // "+e" must stay as it is.
    const std::vector<TReplyRecord> replies = {
        {"2027-01-04T18:05:31+01:00", "acteur", "une actrice", false, "règle", "-teur → -trice",
         "-teur → -teuse"},
        {"2027-01-04T18:06:02+01:00", "demandeur (juridique)", "une demanderesse", true, "",
         "-eur → -eresse", ""},
        {"2027-01-05T08:00:00+01:00", "chef, \"cheffe\"", "=une cheffe", true, "", "+e", ""},
    };
    EXPECT_EQ(RepliesCsv(replies),
              "date et heure,masculin,réponse acceptée,juste/faux,écart,règle attendue,"
              "règle appliquée\r\n"
              "2027-01-04T18:05:31+01:00,acteur,une actrice,faux,règle,-teur → -trice,"
              "-teur → -teuse\r\n"
              "2027-01-04T18:06:02+01:00,demandeur (juridique),une demanderesse,juste,,"
              "-eur → -eresse,\r\n"
              "2027-01-05T08:00:00+01:00,\"chef, \"\"cheffe\"\"\",'=une cheffe,juste,,+e,\r\n");
}

} // namespace
} // namespace varlenc
