#pragma once
// Why the question button is off, in French, for its tooltip: a grey button should say what
// the learner can do about it.

#include <string_view>

namespace varlenc {

enum class TButtonOff {
    No,                  // the button is on
    ListsNotRead,        // a word list could not be read at start-up
    EmptyList,           // the noun list holds no noun
    NoEligibleNoun,      // every noun is regular and regular nouns are excluded
    RuleAllRegular,      // every noun of the practised rule is regular, and they are excluded
    Finished,            // the last question has been answered
    FinishedWithMistakes // the same, with wrong replies to retry
};

std::string_view ButtonOffText(TButtonOff reason);

} // namespace varlenc
