#include "text/textdiff.h"

#include "text/utf8text.h"

#include <algorithm>
#include <cstdint>

namespace varlenc {

namespace {

// Above this many cells the middle is one segment: a pasted text must not cost gigabytes.
constexpr std::size_t MaxCells = std::size_t{1} << 22;

// Whether the table of two texts of these many characters stays within MaxCells.
bool FitsTable(std::size_t typed, std::size_t expected) {
    return typed + 1 <= MaxCells / (expected + 1);
}

// CharBytes gives at least 1 while `at` is inside the text, so the loop ends. The views point into
// the caller's text, which must outlive them.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t bytes = CharBytes(text, at);
        characters.push_back(text.substr(at, bytes));
        at += bytes;
    }
    return characters;
}

// A new segment opens only when the kind changes, so neighbours never share a kind. It starts
// empty so that first and later pieces are appended alike.
void Add(std::vector<TDiffSegment>& segments, TDiffKind kind, std::string_view typed,
         std::string_view expected) {
    if (segments.empty() || segments.back().Kind != kind) {
        segments.push_back({kind, "", ""});
    }
    segments.back().Typed += typed;
    segments.back().Expected += expected;
}

using TChars = std::vector<std::string_view>;

// Edit distances of every prefix pair, then a walk back from the end that prefers a match or a
// replacement to an extra or a missing character.
void AlignMiddle(const TChars& typed, const TChars& expected, std::vector<TDiffSegment>& segments) {
    const std::size_t rows = typed.size() + 1;
    const std::size_t columns = expected.size() + 1;
    std::vector<std::uint32_t> cost(rows * columns);
    const auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& {
        return cost[i * columns + j];
    };
    for (std::size_t i = 0; i < rows; ++i) {
        for (std::size_t j = 0; j < columns; ++j) {
            if (i == 0 || j == 0) {
                at(i, j) = static_cast<std::uint32_t>(i + j);
                continue;
            }
            const bool same = typed[i - 1] == expected[j - 1];
            at(i, j) =
                std::min({at(i - 1, j - 1) + (same ? 0U : 1U), at(i - 1, j) + 1, at(i, j - 1) + 1});
        }
    }
    struct TStep {
        TDiffKind Kind;
        std::string_view Typed;
        std::string_view Expected;
    };
    std::vector<TStep> steps;
    std::size_t i = rows - 1;
    std::size_t j = columns - 1;
    while (i > 0 || j > 0) {
        if (i > 0 && j > 0) {
            const std::string_view t = typed[i - 1];
            const std::string_view e = expected[j - 1];
            if (at(i, j) == at(i - 1, j - 1) + (t == e ? 0U : 1U)) {
                steps.push_back({t == e ? TDiffKind::Same : TDiffKind::Replaced, t, e});
                --i;
                --j;
                continue;
            }
        }
        if (i > 0 && at(i, j) == at(i - 1, j) + 1) {
            steps.push_back({TDiffKind::Extra, typed[i - 1], ""});
            --i;
        } else {
            steps.push_back({TDiffKind::Missing, "", expected[j - 1]});
            --j;
        }
    }
    // The walk went from the end.
    std::reverse(steps.begin(), steps.end());
    for (const TStep& step : steps) {
        Add(segments, step.Kind, step.Typed, step.Expected);
    }
}

// The middle as one segment: missing, extra, or replaced.
void AddWhole(std::vector<TDiffSegment>& segments, std::string_view typed,
              std::string_view expected) {
    if (typed.empty() && expected.empty()) {
        return;
    }
    const TDiffKind kind = typed.empty()      ? TDiffKind::Missing
                           : expected.empty() ? TDiffKind::Extra
                                              : TDiffKind::Replaced;
    segments.push_back({kind, std::string(typed), std::string(expected)});
}

// A character starts at `at` unless a lead byte among the three before it takes it as a
// continuation byte (CharBytes' rule; a byte that is no continuation always starts one).
bool StartsCharacter(std::string_view text, std::size_t at) {
    if (at == 0 || at == text.size() || !IsContinuation(static_cast<unsigned char>(text[at]))) {
        return true;
    }
    for (std::size_t back = 1; back <= 3 && back <= at; ++back) {
        if (!IsContinuation(static_cast<unsigned char>(text[at - back]))) {
            return CharBytes(text, at - back) <= back;
        }
    }
    return true;
}

// Bytes of the longest common end of both texts made of whole characters of each, within what
// follows their common start `start`. The same bytes from a character's start to the end are cut
// into the same characters, so a byte match from the end that starts a character in both texts
// is a match of characters.
std::size_t CommonTail(std::string_view typed, std::string_view expected, std::size_t start) {
    const std::size_t room = std::min(typed.size(), expected.size()) - start;
    std::size_t tail = 0;
    while (tail < room && typed[typed.size() - 1 - tail] == expected[expected.size() - 1 - tail]) {
        ++tail;
    }
    while (tail > 0 && !(StartsCharacter(typed, typed.size() - tail) &&
                         StartsCharacter(expected, expected.size() - tail))) {
        --tail;
    }
    return tail;
}

} // namespace

std::vector<TDiffSegment> AlignText(std::string_view typed, std::string_view expected) {
    // The common start and end are found on the bytes, so that only the middle is cut into
    // characters, and only when its table fits: a pasted text costs its length, not a vector of
    // its characters.
    std::size_t start = 0;
    for (std::size_t bytes = 0; start < typed.size() && start < expected.size(); start += bytes) {
        bytes = CharBytes(typed, start);
        if (typed.substr(start, bytes) != expected.substr(start, CharBytes(expected, start))) {
            break;
        }
    }
    const std::size_t tail = CommonTail(typed, expected, start);
    const std::string_view typedMiddle = typed.substr(start, typed.size() - tail - start);
    const std::string_view expectedMiddle = expected.substr(start, expected.size() - tail - start);
    std::vector<TDiffSegment> segments;
    if (start > 0) {
        segments.push_back({TDiffKind::Same, std::string(typed.substr(0, start)),
                            std::string(typed.substr(0, start))});
    }
    if (typedMiddle.empty() || expectedMiddle.empty() ||
        !FitsTable(typedMiddle.size() / 4, expectedMiddle.size() / 4)) {
        // Nothing to align, or a table too large for any count of characters these bytes hold.
        AddWhole(segments, typedMiddle, expectedMiddle);
    } else {
        const TChars t = Characters(typedMiddle);
        const TChars e = Characters(expectedMiddle);
        if (FitsTable(t.size(), e.size())) {
            AlignMiddle(t, e, segments);
        } else {
            AddWhole(segments, typedMiddle, expectedMiddle);
        }
    }
    if (tail > 0) {
        Add(segments, TDiffKind::Same, typed.substr(typed.size() - tail),
            typed.substr(typed.size() - tail));
    }
    return segments;
}

std::size_t EditCount(const std::vector<TDiffSegment>& segments) {
    std::size_t count = 0;
    for (const TDiffSegment& segment : segments) {
        if (segment.Kind != TDiffKind::Same) {
            // One side of a missing or extra run is empty, and a replaced run from the table has
            // equal sides. For an oversized middle the longer side is only an upper bound on the
            // edits.
            count += std::max(Utf8Length(segment.Typed), Utf8Length(segment.Expected));
        }
    }
    return count;
}

} // namespace varlenc
