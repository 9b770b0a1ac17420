// The lists shipped in data/ are what learners meet first: read them with the drill's own
// readers and prove them well formed, so that a slip in an edit fails the build, not a lesson.

#include "check/listlines.h"
#include "feminine/exceptionlists.h"
#include "feminine/feminine.h"
#include "feminine/suffixrules.h"
#include "testing/walkfeminine.h"
#include "text/utf8text.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace varlenc {
namespace {

const std::filesystem::path DataDir = VARLENC_DATA_DIR;

// Every code letter that the derivation gives a meaning of its own, "-" included.
constexpr std::string_view KnownCodes = "-IiNnCcPpMmRrLl";

struct TExceptionCase {
    const char* Name;
    TExceptionList List;
    int Row; // the cascade row that sends the list's nouns to their ending
};

const TExceptionCase ExceptionCases[] = {
    {"ExceptN", ExceptN, 10},          {"ExceptT", ExceptT, 9},
    {"ExceptTeur", ExceptTeur, 7},     {"ExceptDeur", ExceptDeur, 8},
    {"ExceptEresse", ExceptEresse, 8}, {"ExceptEure", ExceptEure, 8},
    {"ExceptEsse", ExceptEsse, 11},
};

bool InAnyList(std::string_view masculine) {
    return std::ranges::any_of(ExceptionCases,
                               [&](const TExceptionCase& c) { return InList(c.List, masculine); });
}

class BundledListsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Data_ = new TData;
        std::int32_t nonRegular = 0;
        std::string bytes;
        ReadFileBytes(DataDir / NounFileName, bytes);
        ParseNounsWithLines(bytes, Data_->Nouns, Data_->NounCount, nonRegular, Data_->NounLines);
        ReadFileBytes(DataDir / IrregularFileName, bytes);
        ParseIrregularsWithLines(bytes, Data_->Irregulars, Data_->IrregularLines);
    }
    static void TearDownTestSuite() {
        delete Data_;
        Data_ = nullptr;
    }

    struct TData {
        TNouns Nouns;
        std::int32_t NounCount = 0;
        TListLines NounLines;
        TIrregulars Irregulars;
        TListLines IrregularLines;
    };
    static const TData& Data() { return *Data_; }

    // Line of the file that entry `index` came from, for readable failures.
    static std::int64_t NounLine(std::size_t index) { return Data_->NounLines.EntryLines[index]; }

private:
    static TData* Data_;
};

BundledListsTest::TData* BundledListsTest::Data_ = nullptr;

TEST_F(BundledListsTest, EveryLineIsReadAsWritten) {
    ASSERT_GT(Data().NounCount, 0);
    ASSERT_FALSE(Data().Irregulars.empty());
    for (const TListLines* lines : {&Data().NounLines, &Data().IrregularLines}) {
        for (const TSkippedLine& skipped : lines->Skipped) {
            ADD_FAILURE() << "line " << skipped.LineNumber
                          << " skipped: " << FindingText(skipped.Reason, TLanguage::English);
        }
        for (const TSkippedLine& malformed : lines->Malformed) {
            ADD_FAILURE() << "line " << malformed.LineNumber << ": "
                          << FindingText(malformed.Reason, TLanguage::English);
        }
    }
}

// The fixed columns hold exactly: noun padded to column 30, code in column 31, nothing after.
// Replies are compared byte for byte with what the accent buttons type, so accents must be
// precomposed; a byte-order mark would shift the first line's columns.
TEST_F(BundledListsTest, FilesUseTheFixedColumnsAndPrecomposedAccents) {
    for (const char* name : {NounFileName, IrregularFileName}) {
        SCOPED_TRACE(name);
        std::string bytes;
        ReadFileBytes(DataDir / name, bytes);
        EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF")) << "byte-order mark";
        EXPECT_EQ(bytes.find('\r'), std::string::npos) << "line ends other than LF";
        EXPECT_EQ(bytes.find('\x1A'), std::string::npos) << "Ctrl-Z cuts the file short";
        // U+0300-U+036F, the combining diacritics, are CC 80 - CD AF in UTF-8.
        for (std::size_t at = 0; at + 1 < bytes.size(); ++at) {
            const auto lead = static_cast<unsigned char>(bytes[at]);
            const auto next = static_cast<unsigned char>(bytes[at + 1]);
            if (lead == 0xCC || (lead == 0xCD && next <= 0xAF)) {
                ADD_FAILURE() << "combining accent at byte " << at;
            }
        }
        if (std::string_view(name) == NounFileName) {
            ForEachLine(std::string_view(bytes), [](std::string_view line, std::int64_t number) {
                if (line.empty() || line.front() == '#') {
                    return;
                }
                EXPECT_EQ(Utf8Length(line), 31u) << "line " << number;
                EXPECT_NE(line.back(), ' ') << "line " << number << " has no code letter";
                EXPECT_NE(line.front(), ' ') << "line " << number << " does not start in column 1";
            });
        }
    }
}

TEST_F(BundledListsTest, NoNounOrIrregularIsListedTwice) {
    std::map<std::string, std::size_t> firstNoun;
    for (std::size_t i = 0; i < Data().Nouns.size(); ++i) {
        const auto [it, added] = firstNoun.emplace(Data().Nouns[i].Masculine, i);
        EXPECT_TRUE(added) << "\"" << Data().Nouns[i].Masculine << "\" at line " << NounLine(i)
                           << " and line " << NounLine(it->second);
    }
    std::set<std::string> irregulars;
    for (const TIrregular& entry : Data().Irregulars) {
        EXPECT_TRUE(irregulars.insert(entry.Masculine).second)
            << "irregular \"" << entry.Masculine << "\" twice";
    }
}

TEST_F(BundledListsTest, EveryCodeLetterHasAMeaning) {
    for (std::size_t i = 0; i < Data().Nouns.size(); ++i) {
        const TNoun& noun = Data().Nouns[i];
        EXPECT_NE(KnownCodes.find(noun.Code), std::string_view::npos)
            << "\"" << noun.Masculine << "\" (line " << NounLine(i) << ") has code '" << noun.Code
            << "'";
    }
}

TEST_F(BundledListsTest, EveryNounGivesAFeminine) {
    for (std::size_t i = 0; i < Data().Nouns.size(); ++i) {
        const TNoun& noun = Data().Nouns[i];
        std::string answer1;
        std::string answer2;
        GetFeminine(noun, Data().Irregulars, answer1, answer2);
        EXPECT_FALSE(answer1.empty() || IsNoFeminine(answer1) || answer2.empty() ||
                     IsNoFeminine(answer2))
            << "\"" << noun.Masculine << "\" (line " << NounLine(i) << ", code '" << noun.Code
            << "') gives \"" << answer1 << "\" / \"" << answer2 << "\"";
    }
}

// An irregular entry that no I noun names is dead weight, and usually a misspelt masculine.
TEST_F(BundledListsTest, EveryIrregularEntryIsUsedByAnIrregularNoun) {
    std::set<std::string_view> irregularNouns;
    for (const TNoun& noun : Data().Nouns) {
        if (IsIrregularCode(noun.Code)) {
            irregularNouns.insert(noun.Masculine);
        }
    }
    for (const TIrregular& entry : Data().Irregulars) {
        EXPECT_TRUE(irregularNouns.contains(entry.Masculine))
            << "irregular \"" << entry.Masculine << "\" is used by no I noun";
    }
}

// The list's own convention among the suffix-rule letters: L marks the nouns of the exception
// lists, R the others.
TEST_F(BundledListsTest, LetterLMarksExactlyTheSuffixNounsOfTheExceptionLists) {
    for (std::size_t i = 0; i < Data().Nouns.size(); ++i) {
        const TNoun& noun = Data().Nouns[i];
        if (!IsSuffixCode(noun.Code)) {
            continue;
        }
        const bool markedL = noun.Code == 'L' || noun.Code == 'l';
        EXPECT_EQ(markedL, InAnyList(noun.Masculine))
            << "\"" << noun.Masculine << "\" (line " << NounLine(i) << ") coded '" << noun.Code
            << "'";
    }
}

// A noun of an exception list may leave L (for "-" when the list only adds "e", for I when a
// second form is in use), but the list's own form must stay among its replies.
TEST_F(BundledListsTest, ANounOfAnExceptionListKeepsTheListsFormWhateverItsCode) {
    for (std::size_t i = 0; i < Data().Nouns.size(); ++i) {
        const TNoun& noun = Data().Nouns[i];
        if (IsSuffixCode(noun.Code) || !InAnyList(noun.Masculine)) {
            continue;
        }
        std::string bareFeminine;
        std::string alternative;
        SuffixFeminine(BareNoun(noun.Masculine), noun.Masculine, 'L', bareFeminine, alternative);
        const std::string listForm = std::string(ArticleFeminine) + bareFeminine;
        std::string answer1;
        std::string answer2;
        GetFeminine(noun, Data().Irregulars, answer1, answer2);
        EXPECT_TRUE(answer1 == listForm || answer2 == listForm)
            << "\"" << noun.Masculine << "\" (line " << NounLine(i) << ", code '" << noun.Code
            << "') gives \"" << answer1 << "\" / \"" << answer2 << "\", not \"" << listForm << "\"";
    }
}

TEST_F(BundledListsTest, EveryExceptionListIsDrilledThroughItsRow) {
    for (const TExceptionCase& c : ExceptionCases) {
        SCOPED_TRACE(c.Name);
        std::size_t drilled = 0;
        for (const TNoun& noun : Data().Nouns) {
            if ((noun.Code == 'L' || noun.Code == 'l') && InList(c.List, noun.Masculine)) {
                ++drilled;
                EXPECT_EQ(SuffixRow(BareNoun(noun.Masculine), noun.Masculine), c.Row)
                    << noun.Masculine;
            }
        }
        EXPECT_GT(drilled, 0u) << "no L noun of the list";
    }
}

// "Exclure substantifs réguliers" leaves out only "-": a noun that merely takes an "e" under
// another letter would still be asked. Only an L noun, kept to drill its exception list, may.
TEST_F(BundledListsTest, EveryNounThatOnlyTakesAnEIsCodedRegular) {
    for (std::size_t i = 0; i < Data().Nouns.size(); ++i) {
        const TNoun& noun = Data().Nouns[i];
        const std::string_view bare = BareNoun(noun.Masculine);
        if (noun.Code == '-' || bare.empty() || bare.ends_with('e')) {
            continue;
        }
        const std::string regular = std::string(ArticleFeminine) + std::string(bare) + "e";
        std::string answer1;
        std::string answer2;
        GetFeminine(noun, Data().Irregulars, answer1, answer2);
        if (answer1 == regular && answer2 == regular) {
            EXPECT_TRUE((noun.Code == 'L' || noun.Code == 'l') && InAnyList(noun.Masculine))
                << "\"" << noun.Masculine << "\" (line " << NounLine(i) << ") coded '" << noun.Code
                << "' gives only \"" << regular << "\": code it '-'";
        }
    }
}

class BundledCascadeRowTest : public BundledListsTest, public ::testing::WithParamInterface<int> {};

TEST_P(BundledCascadeRowTest, RowIsDrilledByASuffixRuleNoun) {
    const int row = GetParam();
    std::size_t drilled = 0;
    for (const TNoun& noun : Data().Nouns) {
        if (IsSuffixCode(noun.Code) && SuffixRow(BareNoun(noun.Masculine), noun.Masculine) == row) {
            ++drilled;
        }
    }
    EXPECT_GT(drilled, 0u) << "no noun of the list takes row " << row;
}

INSTANTIATE_TEST_SUITE_P(Rows1To11, BundledCascadeRowTest, ::testing::Range(1, 12));

} // namespace
} // namespace varlenc
