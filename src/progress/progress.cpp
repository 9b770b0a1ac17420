/*
 * Stands between the stored records and what the learner sees. DrawRanks joins the noun list with
 * the records of the store, and CountToday and TodayLine turn its ranks into the day's sentence.
 * RuleProgress does the same for the groups, adding percentages and colours and sorting them.
 * VerdictOf goes the other way, from a reviewed reply to what the store keeps, and RepliesCsv
 * writes the stored replies out. The functions keep no state, and the current day is passed in
 * where it matters.
 */
#include "progress/progress.h"

#include "exercise/successrate.h"
#include "feminine/rule.h"

#include <algorithm>
#include <tuple>

#include <map>
#include <string_view>
#include <utility>

namespace varlenc {

namespace {

constexpr std::string_view NoBreakSpace = "\u00A0";
constexpr std::string_view NarrowNoBreakSpace = "\u202F";

std::string Counted(std::int32_t count, std::string_view one, std::string_view many) {
    // French puts 0 and 1 in the singular.
    return GroupedNumber(count) + " " + std::string(count > 1 ? many : one);
}

// A cell of a list that starts like a formula would be run by a spreadsheet: a quote makes it
// text. "+" and "-" are left, since the rules' own wordings start with them ("+e", "-eur").
std::string CsvCell(std::string_view text) {
    std::string cell;
    cell.reserve(text.size() + 1);
    if (!text.empty() && (text[0] == '=' || text[0] == '@' || text[0] == '\t' || text[0] == '\r')) {
        cell += '\'';
    }
    cell.append(text);
    // Tested after the leading quote is added, so a cell may get both treatments. Inner quotes are
    // doubled: chef, "cheffe" becomes "chef, ""cheffe""".
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        return cell;
    }
    std::string quoted = "\"";
    for (const char c : cell) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

} // namespace

TDrawRanks DrawRanks(const TNouns& nouns, const std::vector<TNounRecord>& met, std::int32_t today) {
    // The keys view the texts inside `met` and the values point at its records, so `met` must not
    // change while the map is in use. If two records had the same key, the first would count.
    std::map<std::pair<std::string_view, char>, const TNounRecord*> byKey;
    for (const TNounRecord& record : met) {
        byKey.emplace(std::pair<std::string_view, char>(record.Key.Masculine, record.Key.Code),
                      &record);
    }
    TDrawRanks ranks(nouns.size());
    for (std::size_t i = 0; i < nouns.size(); ++i) {
        // Both the masculine and the code must match: a noun whose code has changed in the list
        // counts as a new one.
        const auto found = byKey.find({nouns[i].Masculine, nouns[i].Code});
        if (found == byKey.end()) {
            // The rank keeps its default values, which stand for a noun never asked.
            continue;
        }
        const TNounRecord& record = *found->second;
        // A noun is due on its due day itself, not only after it.
        ranks[i].Tier = record.DueDay <= today ? TDrawTier::Due : TDrawTier::Rest;
        ranks[i].Retrievability = Retrievability(record.Memory, today - record.LastDay);
    }
    return ranks;
}

TToday CountToday(const TDrawRanks& ranks) {
    TToday today;
    for (const TDrawRank& rank : ranks) {
        today.Due += rank.Tier == TDrawTier::Due ? 1 : 0;
        today.Never += rank.Tier == TDrawTier::Never ? 1 : 0;
    }
    return today;
}

std::string TodayLine(const TToday& today) {
    return "Aujourd'hui" + std::string(NoBreakSpace) + ": " +
           Counted(today.Due, "substantif à revoir", "substantifs à revoir") + ", " +
           Counted(today.Never, "jamais vu", "jamais vus") + ".";
}

std::string GroupedNumber(std::int64_t number) {
    const bool negative = number < 0;
    std::string digits = std::to_string(negative ? -number : number);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before a digit when the digits left, itself included, are a multiple of
        // three: in 1234567 that is before the 2 (6 left) and the 5 (3 left). The test on i keeps
        // one from leading 100000.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += NarrowNoBreakSpace;
        }
        grouped += digits[i];
    }
    return negative ? "-" + grouped : grouped;
}

std::string ConfusionLine(const TConfusion& confusion) {
    return confusion.Applied + " au lieu de " + confusion.Expected + std::string(NoBreakSpace) +
           ": " + GroupedNumber(confusion.Count);
}

std::vector<TRuleProgress> RuleProgress(const std::vector<TGroupProgress>& groups) {
    std::vector<TRuleProgress> rows;
    for (const TGroupProgress& group : groups) {
        TRuleProgress row;
        row.Group = group.Group;
        row.Met = group.Met;
        row.Learnt = group.Learnt;
        // A group without nouns met has a share of 0, which avoids a division by zero.
        row.LearntShare = group.Met > 0 ? SuccessRate(group.Learnt, group.Met) : 0;
        row.LearntColour = SuccessColour(row.LearntShare);
        row.Due = group.Due;
        row.RecentReplies = group.RecentReplies;
        // Without recent replies Success stays 0 and its colour Default, so such a group is not
        // shown as failing.
        if (group.RecentReplies > 0) {
            row.Success = SuccessRate(group.RecentCorrect, group.RecentReplies);
            row.SuccessColour = SuccessColour(row.Success);
        }
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const TRuleProgress& a, const TRuleProgress& b) {
        // False sorts before true, so groups with recent replies come first. Without this first
        // key, the 0 left in Success would put groups with no recent reply at the top.
        return std::tuple(a.RecentReplies == 0, a.Success, a.LearntShare, a.Group) <
               std::tuple(b.RecentReplies == 0, b.Success, b.LearntShare, b.Group);
    });
    return rows;
}

// The reverse of RuleWording, by a search over the rules, which must be numbered from 0 to
// RuleCount - 1. If two rules shared a wording, the first would be returned.
std::optional<TRule> GroupNamed(std::string_view wording) {
    for (std::size_t i = 0; i < RuleCount; ++i) {
        const auto rule = static_cast<TRule>(i);
        if (RuleWording(rule) == wording) {
            return rule;
        }
    }
    return std::nullopt;
}

// The key comes from the noun, the rest from the row. The text the learner typed is not carried
// over, so the store never holds it.
TVerdict VerdictOf(const TReviewRow& row, const TNoun& noun) {
    return {{noun.Masculine, noun.Code},
            std::string(RuleWording(row.Group)),
            row.Correct,
            AcceptedText(row),
            row.Slip,
            row.RuleExpected,
            row.RuleApplied};
}

std::string RepliesCsv(const std::vector<TReplyRecord>& replies) {
    std::string csv = "date et heure,masculin,réponse acceptée,juste/faux,écart,règle attendue,"
                      "règle appliquée\r\n";
    for (const TReplyRecord& reply : replies) {
        for (const std::string_view cell :
             {std::string_view(reply.At), std::string_view(reply.Masculine),
              std::string_view(reply.Accepted)}) {
            csv += CsvCell(cell) + ",";
        }
        csv += reply.Correct ? "juste," : "faux,";
        // An empty slip or applied rule gives an empty cell, so each line keeps its seven columns.
        csv += CsvCell(reply.Slip) + "," + CsvCell(reply.RuleExpected) + "," +
               CsvCell(reply.RuleApplied) + "\r\n";
    }
    return csv;
}

} // namespace varlenc
