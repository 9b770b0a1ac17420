#include "text/textdiff.h"

#include "text/utf8text.h"

#include <algorithm>
#include <cstdint>

namespace varlenc {

namespace {

// Above this many cells the middle is one segment: a pasted text must not cost gigabytes.
constexpr std::size_t MaxCells = std::size_t{1} << 22;

std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t bytes = CharBytes(text, at);
        characters.push_back(text.substr(at, bytes));
        at += bytes;
    }
    return characters;
}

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
void AlignMiddle(const TChars& typed, std::size_t t0, std::size_t t1, const TChars& expected,
                 std::size_t e0, std::size_t e1, std::vector<TDiffSegment>& segments) {
    const std::size_t rows = t1 - t0 + 1;
    const std::size_t columns = e1 - e0 + 1;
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
            const bool same = typed[t0 + i - 1] == expected[e0 + j - 1];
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
            const std::string_view t = typed[t0 + i - 1];
            const std::string_view e = expected[e0 + j - 1];
            if (at(i, j) == at(i - 1, j - 1) + (t == e ? 0U : 1U)) {
                steps.push_back({t == e ? TDiffKind::Same : TDiffKind::Replaced, t, e});
                --i;
                --j;
                continue;
            }
        }
        if (i > 0 && at(i, j) == at(i - 1, j) + 1) {
            steps.push_back({TDiffKind::Extra, typed[t0 + i - 1], ""});
            --i;
        } else {
            steps.push_back({TDiffKind::Missing, "", expected[e0 + j - 1]});
            --j;
        }
    }
    // The walk went from the end.
    std::reverse(steps.begin(), steps.end());
    for (const TStep& step : steps) {
        Add(segments, step.Kind, step.Typed, step.Expected);
    }
}

} // namespace

std::vector<TDiffSegment> AlignText(std::string_view typed, std::string_view expected) {
    const TChars t = Characters(typed);
    const TChars e = Characters(expected);
    std::size_t start = 0;
    while (start < t.size() && start < e.size() && t[start] == e[start]) {
        ++start;
    }
    std::size_t tEnd = t.size();
    std::size_t eEnd = e.size();
    while (tEnd > start && eEnd > start && t[tEnd - 1] == e[eEnd - 1]) {
        --tEnd;
        --eEnd;
    }
    std::vector<TDiffSegment> segments;
    for (std::size_t i = 0; i < start; ++i) {
        Add(segments, TDiffKind::Same, t[i], t[i]);
    }
    if (start == tEnd || start == eEnd) {
        // Only missing or only extra text: one run, and no table to build.
        for (std::size_t j = start; j < eEnd; ++j) {
            Add(segments, TDiffKind::Missing, "", e[j]);
        }
        for (std::size_t i = start; i < tEnd; ++i) {
            Add(segments, TDiffKind::Extra, t[i], "");
        }
    } else if ((tEnd - start + 1) * (eEnd - start + 1) <= MaxCells) {
        AlignMiddle(t, start, tEnd, e, start, eEnd, segments);
    } else {
        segments.push_back({TDiffKind::Replaced, "", ""});
        for (std::size_t i = start; i < tEnd; ++i) {
            segments.back().Typed += t[i];
        }
        for (std::size_t j = start; j < eEnd; ++j) {
            segments.back().Expected += e[j];
        }
    }
    for (std::size_t i = tEnd; i < t.size(); ++i) {
        Add(segments, TDiffKind::Same, t[i], t[i]);
    }
    return segments;
}

std::size_t EditCount(const std::vector<TDiffSegment>& segments) {
    std::size_t count = 0;
    for (const TDiffSegment& segment : segments) {
        if (segment.Kind != TDiffKind::Same) {
            count += std::max(Utf8Length(segment.Typed), Utf8Length(segment.Expected));
        }
    }
    return count;
}

} // namespace varlenc
