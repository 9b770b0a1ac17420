#pragma once
// Words the French voice would read as English: espeak-ng switches to its English voice on
// spellings it takes for English (th, w, oo, gh, ea…), even in a French word. Each is given here
// a French spelling of the same sound, which the French voice reads as French; the learner
// never sees it.

#include <string>
#include <string_view>

namespace varlenc {

// `text` with each such word, delimited by blanks or the start and end of the text, in its
// French spelling: "un anthropologue… une anthropologue" gives "un antropologue… une
// antropologue".
std::string FrenchReading(std::string_view text);

} // namespace varlenc
