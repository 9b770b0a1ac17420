#pragma once
// What the drill makes of the store: the ranks of the draw, the line that says what today holds,
// the verdict of a reply as the store keeps it, and the export for a teacher.

#include "exercise/drawrank.h"
#include "exercise/review.h"
#include "exercise/view.h"
#include "feminine/ruleid.h"
#include "progress/store.h"
#include "wordlists/nounlist.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varlenc {

// One rank per noun of the list: due when its due day has come, never asked when the store
// does not hold it, the rest otherwise. Nouns of the store that the list lacks are left out.
TDrawRanks DrawRanks(const TNouns& nouns, const std::vector<TNounRecord>& met, std::int32_t today);

struct TToday {
    std::int32_t Due = 0;
    std::int32_t Never = 0;
};
TToday CountToday(const TDrawRanks& ranks);

// "Aujourd'hui : 7 substantifs à revoir, 1 240 jamais vus."
std::string TodayLine(const TToday& today);
// A count with its thousands apart by a narrow no-break space: "1 240".
std::string GroupedNumber(std::int64_t number);
// "-teur → -teuse au lieu de -teur → -trice : 6"
std::string ConfusionLine(const TConfusion& confusion);

// A row of "Par règle" in the Progression window.
struct TRuleProgress {
    std::string Group;
    std::int32_t Met = 0;
    std::int32_t Learnt = 0;
    std::int32_t LearntShare = 0; // per cent of the nouns met
    std::int32_t Due = 0;
    std::int32_t RecentReplies = 0;
    std::int32_t Success = 0; // per cent of the replies of the last 30 days, rounded as the score
    TColour SuccessColour = TColour::Default; // Default when there was no reply in 30 days
    TColour LearntColour = TColour::Default;
};
// The groups, the weakest first: the lowest recent success (a group with no recent reply after
// those that have one), then the smallest share learnt, then by name.
std::vector<TRuleProgress> RuleProgress(const std::vector<TGroupProgress>& groups);
// The rule group that a stored wording names, if any rule is worded so.
std::optional<TRule> GroupNamed(std::string_view wording);

// A row of the exercise's review as the store keeps it; `noun` is the noun it asked.
TVerdict VerdictOf(const TReviewRow& row, const TNoun& noun);

// The replies as CSV for a spreadsheet: UTF-8, a header, one reply a line.
std::string RepliesCsv(const std::vector<TReplyRecord>& replies);

} // namespace varlenc
