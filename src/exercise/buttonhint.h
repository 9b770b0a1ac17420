#pragma once
// Why the question button is off, in French, for its tooltip: a grey button should say what
// the learner can do about it.

#include "wordlists/ioerror.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace varlenc {

enum class TButtonOff {
    No,                  // the button is on
    ListsNotRead,        // a word list could not be read at start-up
    EmptyList,           // the noun list holds no noun
    NoAskableNoun,       // every noun is left out: none has a feminine that can be formed and typed
    NoEligibleNoun,      // every noun is regular and regular nouns are excluded
    RuleAllRegular,      // every noun of the practised rule is regular, and they are excluded
    Finished,            // the last question has been answered
    FinishedWithMistakes // the same, with wrong replies to retry
};

std::string_view ButtonOffText(TButtonOff reason);

// What went wrong with a list that could not be read, and what to do about it, naming the file:
// the end of the tooltip after a failed read. `errorCode` is the I/O error's.
std::string UnreadListText(const std::filesystem::path& file, int errorCode);

// The error dialog's text for a list that could not be read: the program's own French words
// where the system's would say nothing to the learner (the list folder is gone, a link loops,
// each named), else the reader's message.
std::string ListErrorDialogText(const EInOutError& error);

// The tooltip after a failed start-up: the text of ListsNotRead when a file is missing, which
// tells where to place the lists, else what went wrong with the file that is there.
std::string ListsNotReadText(const std::filesystem::path& file, int errorCode);

} // namespace varlenc
