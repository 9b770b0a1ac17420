#pragma once
// The nouns by rule group, for practising one rule: each noun's group, the counts that
// Options > "Règle à travailler" shows, and the draw pool of one group.

#include "feminine/irregularlookup.h"
#include "feminine/rule.h"
#include "wordlists/nounlist.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varlenc {

inline constexpr std::string_view AllRulesCaption = "Toutes les règles";

// The rule group an exercise draws from; none: every rule.
using TRuleChoice = std::optional<TRule>;

// One item of Options > "Règle à travailler".
struct TRuleItem {
    std::string Caption; // "Toutes les règles", "-teur → -trice (58)"
    TRuleChoice Group;
    bool Checked = false;
    bool operator==(const TRuleItem&) const = default;
};

class TRuleGroups {
public:
    // Groups every noun of the list (RuleGroup), an irregular noun by its pair in the lookup, and
    // notes the nouns the drill cannot ask (CanBeAsked), which no count or pool holds.
    void Build(const TNouns& nouns, const TIrregularLookup& irregulars);
    void Clear();

    TRule GroupOf(std::int32_t noun) const { return Groups_[static_cast<std::size_t>(noun)]; }
    bool Askable(std::size_t noun) const { return Askable_[noun]; }
    // The group's askable nouns, or its askable non-regular ones.
    std::int32_t Count(TRule group, bool excludeRegular) const;

    // "Toutes les règles", then each group with nouns to draw, largest count first. The chosen
    // group stays listed, with a count of 0 when the exclusion empties it, so that the check mark
    // is always on the choice.
    std::vector<TRuleItem> Items(TRuleChoice chosen, bool excludeRegular) const;

    // Replaces `pool` with the indices of the group's askable nouns, the regular ones left out
    // when excluded, in list order.
    void FillPool(TRule group, bool excludeRegular, const TNouns& nouns,
                  std::vector<std::int32_t>& pool) const;

private:
    std::vector<TRule> Groups_; // one per noun of the list
    std::vector<bool> Askable_; // the same
    std::array<std::int32_t, RuleCount> All_{};
    std::array<std::int32_t, RuleCount> NonRegular_{};
};

} // namespace varlenc
