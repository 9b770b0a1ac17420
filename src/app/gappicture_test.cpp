// The marked reply as the learner sees it: each character and how it is marked.

#include "app/gappicture.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

#include <vector>

namespace varlenc {
namespace {

using enum TDiffKind;

// The text shown, and under each character its mark: '-' struck through (typed, not expected),
// '+' underlined (expected, not typed), ' ' neither.
struct TShown {
    QString Text;
    QString Marks;
    bool operator==(const TShown&) const = default;
};

void PrintTo(const TShown& shown, std::ostream* os) {
    *os << '"' << shown.Text.toStdString() << "\" marked \"" << shown.Marks.toStdString() << '"';
}

TShown Shown(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    TShown shown;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString text = fragment.fragment().text();
            const QTextCharFormat format = fragment.fragment().charFormat();
            const QChar mark = format.fontStrikeOut() ? u'-' : format.fontUnderline() ? u'+' : u' ';
            shown.Text += text;
            shown.Marks += QString(text.size(), mark);
        }
    }
    return shown;
}

struct TPictureCase {
    const char* Name;
    std::vector<TDiffSegment> Segments;
    TShown Expected;
};

// "␣" stands for a space that differs, whatever space it is; spaces that agree stay spaces.
const TPictureCase Cases[] = {
    {"ReplacedTypedFirst",
     {{Same, "une actri", "une actri"}, {Replaced, "s", "c"}, {Same, "e", "e"}},
     {"une actrisce", "         -+ "}},
    {"Missing",
     {{Same, "une act", "une act"}, {Missing, "", "r"}, {Same, "ice", "ice"}},
     {"une actrice", "       +   "}},
    {"Extra",
     {{Same, "une ac", "une ac"}, {Extra, "c", ""}, {Same, "trice", "trice"}},
     {"une acctrice", "      -     "}},
    {"MissingSpace",
     {{Same, "une", "une"}, {Missing, "", " "}, {Same, "amie", "amie"}},
     {"une␣amie", "   +    "}},
    {"TabForASpace",
     {{Same, "une", "une"}, {Replaced, "\t", " "}, {Same, "amie", "amie"}},
     {"une␣␣amie", "   -+    "}},
    {"NoBreakSpaceForASpace",
     {{Same, "une", "une"}, {Replaced, "\xC2\xA0", " "}, {Same, "amie", "amie"}},
     {"une␣␣amie", "   -+    "}},
    {"NarrowNoBreakSpaceTooMany",
     {{Same, "une amie", "une amie"}, {Extra, "\xE2\x80\xAF\t", ""}},
     {"une amie␣␣", "        --"}},
    {"MarkupAsTyped",
     {{Same, "une ", "une "}, {Extra, "<b>", ""}, {Same, "amie", "amie"}},
     {"une <b>amie", "    ---    "}},
};

TEST(GapPicture, ShowsEachCharacterWithItsMark) {
    for (const TPictureCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Shown(GapPicture(c.Segments)), c.Expected);
    }
}

} // namespace
} // namespace varlenc
