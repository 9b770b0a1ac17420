/*
 * Sorts a noun list into rule groups once, then answers counts, menu items and draw pools from the
 * stored result. Build fills two vectors parallel to the list and two tallies indexed by rule.
 * Items reads the tallies alone, while FillPool walks the vectors and goes back to the list for
 * each noun's code. FillPool must therefore be given the list the last Build saw, in the same
 * order.
 */
#include "exercise/rulegroups.h"

#include "feminine/feminine.h"

#include <algorithm>

namespace varlenc {

void TRuleGroups::Build(const TNouns& nouns, const TIrregularLookup& irregulars) {
    Clear();
    Groups_.reserve(nouns.size());
    Askable_.reserve(nouns.size());
    std::string answer1;
    std::string answer2;
    for (const TNoun& noun : nouns) {
        // Both strings outlive one pass, so without clearing, a noun that skips the lookup would
        // reach RuleGroup with an earlier noun's pair.
        answer1.clear();
        answer2.clear();
        // Only an irregular noun's group depends on its replies.
        if (IsIrregularCode(noun.Code)) {
            GetFeminine(noun, irregulars, answer1, answer2);
        }
        const TRule group = RuleGroup(noun, answer1, answer2);
        Groups_.push_back(group);
        Askable_.push_back(CanBeAsked(noun, irregulars));
        // Group and flag are already stored, so a skipped noun keeps its index in both vectors and
        // is missing only from the tallies.
        if (!Askable_.back()) {
            continue;
        }
        ++All_[static_cast<std::size_t>(group)];
        if (noun.Code != RegularCode) {
            ++NonRegular_[static_cast<std::size_t>(group)];
        }
    }
}

void TRuleGroups::Clear() {
    Groups_.clear();
    Askable_.clear();
    All_.fill(0);
    NonRegular_.fill(0);
}

std::int32_t TRuleGroups::Count(TRule group, bool excludeRegular) const {
    return (excludeRegular ? NonRegular_ : All_)[static_cast<std::size_t>(group)];
}

std::vector<TRuleItem> TRuleGroups::Items(TRuleChoice chosen, bool excludeRegular) const {
    std::vector<TRule> listed;
    for (std::size_t i = 0; i < RuleCount; ++i) {
        const auto group = static_cast<TRule>(i);
        if (Count(group, excludeRegular) > 0 || chosen == group) {
            listed.push_back(group);
        }
    }
    // Ties keep the order of the rules, the cascade's for the ending rules.
    std::stable_sort(listed.begin(), listed.end(), [&](TRule a, TRule b) {
        return Count(a, excludeRegular) > Count(b, excludeRegular);
    });
    std::vector<TRuleItem> items;
    items.reserve(listed.size() + 1);
    items.push_back({std::string(AllRulesCaption), std::nullopt, !chosen.has_value()});
    for (const TRule group : listed) {
        std::string caption(RuleWording(group));
        caption += " (" + std::to_string(Count(group, excludeRegular)) + ")";
        items.push_back({std::move(caption), group, chosen == group});
    }
    return items;
}

void TRuleGroups::FillPool(TRule group, bool excludeRegular, const TNouns& nouns,
                           std::vector<std::int32_t>& pool) const {
    pool.clear();
    pool.reserve(static_cast<std::size_t>(Count(group, excludeRegular)));
    for (std::size_t i = 0; i < Groups_.size(); ++i) {
        // Same conditions as the tallies in Build, so the pool ends up with exactly Count entries.
        if (Groups_[i] == group && Askable_[i] &&
            !(excludeRegular && nouns[i].Code == RegularCode)) {
            pool.push_back(static_cast<std::int32_t>(i));
        }
    }
}

} // namespace varlenc
