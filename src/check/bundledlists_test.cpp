// The lists shipped in data/ are what learners meet first: read them with the drill's own
// readers and prove them well formed, so that a slip in an edit fails the build, not a lesson.

#include "check/checker.h"
#include "check/drillwarning.h"
#include "check/finding.h"
#include "check/listlines.h"
#include "exercise/rulegroups.h"
#include "exercise/ruleline.h"
#include "exercise/texts.h"
#include "feminine/codeletter.h"
#include "feminine/diagnosis.h"
#include "feminine/exceptionlists.h"
#include "feminine/feminine.h"
#include "feminine/rule.h"
#include "feminine/spelling1990.h"
#include "feminine/suffixrules.h"
#include "testing/nounline.h"
#include "testing/tempdir.h"
#include "testing/walkfeminine.h"
#include "text/utf8checks.h"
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
#include <vector>

namespace varlenc {
namespace {

const std::filesystem::path DataDir = VARLENC_DATA_DIR;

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

    // Each irregular noun of the list with its two replies.
    struct TIrregularPair {
        const TNoun* Noun;
        std::string Answer1;
        std::string Answer2;
    };
    static std::vector<TIrregularPair> IrregularPairs() {
        std::vector<TIrregularPair> pairs;
        for (const TNoun& noun : Data().Nouns) {
            if (IsIrregularCode(noun.Code)) {
                TIrregularPair& pair = pairs.emplace_back(TIrregularPair{&noun, {}, {}});
                GetFeminine(noun, Data().Irregulars, pair.Answer1, pair.Answer2);
            }
        }
        return pairs;
    }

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
        // A letter of the table, not one that is derived like "-" without counting as regular.
        EXPECT_NE(CodeLetterOf(noun.Code).Letter, '\0')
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

// The trades that once had only "un X" / "une femme X" (code P) now teach their feminine, but
// "une femme X" is still said and must stay accepted beside it.
struct TFormerTradeCase {
    const char* Masculine;
    const char* Feminine;
};

const TFormerTradeCase FormerTrades[] = {
    {"pompier", "une pompière"},   {"plombier", "une plombière"},
    {"maçon", "une maçonne"},      {"forgeron", "une forgeronne"},
    {"couvreur", "une couvreuse"}, {"cantonnier", "une cantonnière"},
    {"docker", "une docker"},
};

TEST_F(BundledListsTest, EveryFormerPTradeAcceptsItsFeminineAndUneFemmeX) {
    for (const TFormerTradeCase& c : FormerTrades) {
        SCOPED_TRACE(c.Masculine);
        const auto noun =
            std::ranges::find(Data().Nouns, std::string_view(c.Masculine),
                              [](const TNoun& n) { return std::string_view(n.Masculine); });
        if (noun == Data().Nouns.end()) {
            ADD_FAILURE() << "no longer in the list";
            continue;
        }
        std::string answer1;
        std::string answer2;
        GetFeminine(*noun, Data().Irregulars, answer1, answer2);
        EXPECT_EQ(answer1, c.Feminine);
        EXPECT_EQ(answer2, "une femme " + std::string(c.Masculine));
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

// The bundled irregular nouns whose pair follows ending rules, with the rule column's words; every
// other irregular noun of the list follows none.
const std::map<std::string_view, std::string_view> IrregularsFollowingRules = {
    {"enquêteur", "-teur → -trice ou -teuse (liste des irréguliers)"},
    {"auteur", "-teur → -trice ou -eur → -eure (liste des irréguliers)"},
    {"chercheur", "-eur → -euse ou -eure (liste des irréguliers)"},
    {"entrepreneur", "-eur → -euse ou -eure (liste des irréguliers)"},
    {"sculpteur", "-teur → -trice ou -eur → -eure (liste des irréguliers)"},
    {"rapporteur", "-teur → -teuse ou -eur → -eure (liste des irréguliers)"},
    {"pompier", "-er → -ère (liste des irréguliers)"},
    {"plombier", "-er → -ère (liste des irréguliers)"},
    {"maçon", "-n → -nne (liste des irréguliers)"},
    {"forgeron", "-n → -nne (liste des irréguliers)"},
    {"couvreur", "-eur → -euse (liste des irréguliers)"},
    {"porteur", "-teur → -teuse (liste des irréguliers)"},
    {"colporteur", "-teur → -teuse (liste des irréguliers)"},
    {"flatteur", "-teur → -teuse (liste des irréguliers)"},
    {"dompteur", "-teur → -teuse (liste des irréguliers)"},
    {"guetteur", "-teur → -teuse (liste des irréguliers)"},
    {"prêteur", "-teur → -teuse (liste des irréguliers)"},
    {"chahuteur", "-teur → -teuse (liste des irréguliers)"},
    {"rouspéteur", "-teur → -teuse (liste des irréguliers)"},
    {"comploteur", "-teur → -teuse (liste des irréguliers)"},
    {"fureteur", "-teur → -teuse (liste des irréguliers)"},
    {"tricoteur", "-teur → -teuse (liste des irréguliers)"},
    {"exploiteur", "-teur → -teuse (liste des irréguliers)"},
    {"profiteur", "-teur → -teuse (liste des irréguliers)"},
    {"brocanteur", "-teur → -teuse (liste des irréguliers)"},
    {"monteur", "-teur → -teuse (liste des irréguliers)"},
    {"sauteur", "-teur → -teuse (liste des irréguliers)"},
    {"sprinteur", "-teur → -teuse (liste des irréguliers)"},
    {"buteur", "-teur → -teuse (liste des irréguliers)"},
    {"hôte", "-e → -esse (liste des irréguliers)"},
    {"ogre", "-e → -esse (liste des irréguliers)"},
    {"diable", "-e → -esse (liste des irréguliers)"},
    {"traître", "-e → -esse (liste des irréguliers)"},
    {"pauvre", "-e → -esse (liste des irréguliers)"},
    {"ivrogne", "-e → -esse (liste des irréguliers)"},
    {"pape", "-e → -esse (liste des irréguliers)"},
    {"chanoine", "-e → -esse (liste des irréguliers)"},
    {"druide", "-e → -esse (liste des irréguliers)"},
    {"Lapon (nom ancien des Samis)", "-n → -ne ou -nne (liste des irréguliers)"},
    {"Letton", "-n → -ne ou -nne (liste des irréguliers)"},
    {"Suisse", "-e → -esse (liste des irréguliers)"},
    {"tigre", "-e → -esse (liste des irréguliers)"},
    {"âne", "-e → -esse (liste des irréguliers)"},
    {"prêtre", "-e → -esse (liste des irréguliers)"},
    {"buffle", "-e → -esse (liste des irréguliers)"},
    {"amateur", "-teur → -trice (liste des irréguliers)"},
    {"batteur (musicien)", "-teur → -teuse (liste des irréguliers)"},
    {"maître-nageur", "-eur → -euse (liste des irréguliers)"},
    {"entraîneur", "-eur → -euse ou -eure (liste des irréguliers)"},
    {"cantonnier", "-er → -ère (liste des irréguliers)"},
    {"barman", "-n → -ne (liste des irréguliers)"},
    {"sacristain", "-in → -ine (liste des irréguliers)"},
    {"toiletteur", "-teur → -teuse (liste des irréguliers)"},
};

TEST_F(BundledListsTest, AnIrregularNounNamesTheEndingRulesItsPairFollows) {
    std::set<std::string_view> met;
    for (const auto& [nounPtr, answer1, answer2] : IrregularPairs()) {
        const TNoun& noun = *nounPtr;
        const auto following = IrregularsFollowingRules.find(noun.Masculine);
        const std::string_view expected =
            following == IrregularsFollowingRules.end() ? "irrégulier" : following->second;
        EXPECT_EQ(NounRuleText(noun, answer1, answer2), expected)
            << noun.Masculine << ": " << answer1 << " / " << answer2;
        met.insert(noun.Masculine);
    }
    for (const auto& [masculine, text] : IrregularsFollowingRules) {
        EXPECT_TRUE(met.count(masculine)) << masculine << " is no irregular noun of the list";
    }
}

// The groups of the bundled irregular nouns whose pair follows an ending rule, that are
// compounds, or that have a reply of the same form; every other irregular noun of the list is in
// "forme irrégulière".
const std::map<std::string_view, std::set<std::string_view>> IrregularGroups = {
    {"nom composé, féminin partie par partie",
     {"grand-père",
      "arrière-grand-père",
      "grand-oncle",
      "petit-fils",
      "arrière-petit-fils",
      "beau-père",
      "beau-frère",
      "beau-fils",
      "demi-frère",
      "jeune homme",
      "petit ami",
      "petit copain",
      "grand frère",
      "petit frère",
      "petit-neveu",
      "petit-cousin",
      "cousin germain",
      "grand-papa",
      "fils unique",
      "frère jumeau",
      "ex-mari",
      "garçon d'honneur",
      "premier-né",
      "dernier-né",
      "nouveau venu",
      "père de famille",
      "maître de maison",
      "homme au foyer",
      "homme d'affaires",
      "homme politique",
      "homme de ménage",
      "homme-grenouille",
      "sous-préfet",
      "expert-comptable",
      "chef d'orchestre",
      "sous-chef",
      "premier ministre",
      "conseiller municipal",
      "adjoint au maire",
      "directeur général",
      "professeur des écoles",
      "assistant social",
      "assistant maternel",
      "agent immobilier",
      "hôte de caisse",
      "hôte d'accueil",
      "contrôleur aérien",
      "gardien de la paix",
      "demandeur d'emploi",
      "maître-nageur",
      "gardien de but",
      "envoyé spécial",
      "chef d'entreprise",
      "chef de gare",
      "boulanger-pâtissier",
      "demandeur d'asile",
      "metteur en scène",
      "vice-roi (titre ancien)",
      "grand-duc",
      "demi-dieu"}},
    {"même forme, seul l'article change",
     {"chef", "reporter", "supporter", "docker", "poète", "Basque"}},
    {"-teur → -trice", {"enquêteur", "amateur", "auteur", "sculpteur"}},
    {"-n → -ne", {"barman", "Lapon (nom ancien des Samis)", "Letton"}},
    {"-eur → -euse", {"chercheur", "entrepreneur", "entraîneur", "couvreur"}},
    {"-teur → -teuse", {"rapporteur", "porteur",   "colporteur", "flatteur",   "dompteur",
                        "guetteur",   "prêteur",   "chahuteur",  "rouspéteur", "comploteur",
                        "fureteur",   "tricoteur", "exploiteur", "profiteur",  "brocanteur",
                        "monteur",    "sauteur",   "sprinteur",  "buteur",     "batteur (musicien)",
                        "toiletteur"}},
    {"-er → -ère", {"pompier", "plombier", "cantonnier"}},
    {"-n → -nne", {"maçon", "forgeron"}},
    {"-e → -esse",
     {"hôte", "ogre", "diable", "traître", "pauvre", "ivrogne", "pape", "prêtre", "chanoine",
      "druide", "Suisse", "tigre", "âne", "buffle"}},
    {"+e", {"sacristain"}},
};

TEST_F(BundledListsTest, AnIrregularNounFollowingAnEndingRuleIsInThatRulesGroup) {
    std::size_t grouped = 0;
    for (const auto& [nounPtr, answer1, answer2] : IrregularPairs()) {
        const TNoun& noun = *nounPtr;
        std::string_view expected = "forme irrégulière";
        for (const auto& [group, nouns] : IrregularGroups) {
            if (nouns.count(noun.Masculine)) {
                expected = group;
                ++grouped;
            }
        }
        EXPECT_EQ(RuleWording(RuleGroup(noun, answer1, answer2)), expected)
            << noun.Masculine << ": " << answer1 << " / " << answer2;
    }
    std::size_t listed = 0;
    for (const auto& [group, nouns] : IrregularGroups) {
        listed += nouns.size();
    }
    EXPECT_EQ(grouped, listed) << "a noun listed twice, or not in the list";
}

// The help texts are shown as they are read: a slip of an editor (another encoding, letters
// saved as letter and accent, a tab that breaks the aligned columns) would reach the learner.
TEST(BundledHelpTexts, AreStrictUtf8WithPrecomposedLettersAndNoTab) {
    for (const char* name : {"help1.txt", "help2.txt"}) {
        SCOPED_TRACE(name);
        std::string bytes;
        ReadFileBytes(DataDir / name, bytes);
        EXPECT_TRUE(IsUtf8(bytes));
        EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF")) << "byte-order mark";
        std::size_t at = 0;
        EXPECT_EQ(FindCombiningMark(bytes, 0, at), 0u) << "combining mark at byte " << at;
        EXPECT_EQ(bytes.find('\t'), std::string::npos) << "tab";
    }
}

enum class THelpQuote {
    RuleLine,     // the line under the window after a reply: "Règle : …"
    RuleWording,  // the rule's words alone, between « »
    PlainWording, // the rule's words alone, as a column of a table
    GroupWording, // the noun's group in the Bilan's table per rule, between « »
    GroupItem,    // an item of Options > "Règle à travailler" with its count, between « »
    GapLine,      // the Écart line after the reply
};

struct THelpQuoteCase {
    const char* File;
    THelpQuote Quote;
    const char* Masculine;
    const char* Reply = ""; // for GapLine
};

// Lines the help texts show as the drill's for nouns of the bundled lists.
const THelpQuoteCase HelpQuoteCases[] = {
    {"help1.txt", THelpQuote::RuleLine, "acteur"},
    {"help1.txt", THelpQuote::RuleLine, "chanteur"},
    {"help1.txt", THelpQuote::RuleLine, "porteur"},
    {"help1.txt", THelpQuote::RuleLine, "inventeur"},
    {"help1.txt", THelpQuote::RuleWording, "auteur"},
    {"help1.txt", THelpQuote::PlainWording, "pompier"},
    {"help1.txt", THelpQuote::PlainWording, "hôte"},
    {"help1.txt", THelpQuote::PlainWording, "Suisse"},
    {"help1.txt", THelpQuote::RuleWording, "ami"},
    {"help1.txt", THelpQuote::RuleWording, "boulanger"},
    {"help1.txt", THelpQuote::RuleWording, "acteur"},
    {"help1.txt", THelpQuote::RuleWording, "gardien de but"},
    {"help1.txt", THelpQuote::RuleWording, "écrivain"},
    {"help1.txt", THelpQuote::RuleWording, "professeur"},
    {"help1.txt", THelpQuote::RuleWording, "roi"},
    {"help1.txt", THelpQuote::RuleWording, "élève"},
    {"help1.txt", THelpQuote::RuleWording, "témoin"},
    {"help2.txt", THelpQuote::RuleLine, "acteur"},
    {"help2.txt", THelpQuote::RuleLine, "chanteur"},
    {"help2.txt", THelpQuote::RuleLine, "porteur"},
    {"help2.txt", THelpQuote::RuleLine, "roi"},
    {"help2.txt", THelpQuote::RuleLine, "élève"},
    {"help2.txt", THelpQuote::RuleWording, "gardien de but"},
    {"help2.txt", THelpQuote::RuleWording, "Suisse"},
    {"help2.txt", THelpQuote::GroupWording, "porteur"},
    {"help2.txt", THelpQuote::GroupWording, "auteur"},
    {"help2.txt", THelpQuote::GroupWording, "Suisse"},
    {"help2.txt", THelpQuote::GroupWording, "gardien de but"},
    {"help2.txt", THelpQuote::GroupWording, "loup"},
    {"help2.txt", THelpQuote::GroupWording, "ambassadeur"},
    {"help2.txt", THelpQuote::GroupWording, "abbé"},
    {"help2.txt", THelpQuote::GroupWording, "avocat"},
    {"help2.txt", THelpQuote::GroupWording, "prieur"},
    {"help2.txt", THelpQuote::GroupItem, "acteur"},
    {"help2.txt", THelpQuote::GroupItem, "époux"},
    {"help2.txt", THelpQuote::GapLine, "ami", "un amie"},
    {"help2.txt", THelpQuote::GapLine, "élève", "une Élève"},
    {"help2.txt", THelpQuote::GapLine, "acteur", "une actrice "},
    {"help2.txt", THelpQuote::GapLine, "étudiant", "une etudiante"},
    {"help2.txt", THelpQuote::GapLine, "acteur", "une acteuse"},
    {"help2.txt", THelpQuote::GapLine, "boulanger", "une boulangèr"},
    {"help2.txt", THelpQuote::GapLine, "comte", "une comte"},
};

// What the drill shows for the case's noun; its rule's words as the rule line and the Bilan's
// question table give them.
std::string DrillText(const THelpQuoteCase& c, const TNoun& noun, const TIrregularLookup& lookup,
                      const TRuleGroups& groups, std::int32_t index) {
    std::string answer1;
    std::string answer2;
    GetFeminine(noun, lookup, answer1, answer2);
    switch (c.Quote) {
    case THelpQuote::RuleLine:
        return RuleLine(noun, answer1, answer2);
    case THelpQuote::RuleWording:
        return "«\u00a0" + NounRuleWording(noun, answer1, answer2) + "\u00a0»";
    case THelpQuote::PlainWording:
        return "  " + NounRuleWording(noun, answer1, answer2) + "\n";
    case THelpQuote::GroupWording:
        return "«\u00a0" + std::string(RuleWording(groups.GroupOf(index))) + "\u00a0»";
    case THelpQuote::GroupItem:
        for (const TRuleItem& item : groups.Items(std::nullopt, false)) {
            if (item.Group == groups.GroupOf(index)) {
                return "«\u00a0" + item.Caption + "\u00a0»";
            }
        }
        return "no item";
    case THelpQuote::GapLine: {
        const std::optional<TDiagnosis> gap = Diagnose(noun, lookup, c.Reply);
        return gap ? std::string(GapLinePrefix) + gap->Sentence : "right reply";
    }
    }
    return {};
}

// A reworded rule or diagnosis, or a noun recoded or recounted, must not leave the help quoting
// lines the learner never sees.
TEST_F(BundledListsTest, TheHelpTextsQuoteWhatTheDrillShows) {
    const TIrregularLookup lookup(Data().Irregulars);
    TRuleGroups groups;
    groups.Build(Data().Nouns, lookup);
    std::map<std::string, std::string> texts;
    for (const char* name : {"help1.txt", "help2.txt"}) {
        ReadFileBytes(DataDir / name, texts[name]);
    }
    for (const THelpQuoteCase& c : HelpQuoteCases) {
        SCOPED_TRACE(std::string(c.File) + ": " + c.Masculine + " " + c.Reply);
        const auto noun =
            std::ranges::find(Data().Nouns, std::string_view(c.Masculine),
                              [](const TNoun& n) { return std::string_view(n.Masculine); });
        ASSERT_NE(noun, Data().Nouns.end()) << "no such noun in the bundled list";
        const auto index = static_cast<std::int32_t>(noun - Data().Nouns.begin());
        const std::string shown = DrillText(c, *noun, lookup, groups, index);
        EXPECT_TRUE(texts[c.File].find(shown) != std::string::npos) << "not quoted: " << shown;
    }
    // Words of the menus and windows that come from the core.
    const std::string quoted[] = {
        "«\u00a0" + std::string(AllRulesCaption) + "\u00a0»",
        "«\u00a0" + FindingText(TFindingKind::MissingIrregular, TLanguage::French) + "\u00a0»",
        "(«\u00a0" + FindingText(TFindingKind::NoFeminine, TLanguage::French) + "\u00a0»)",
    };
    for (const std::string& words : quoted) {
        EXPECT_TRUE(texts["help2.txt"].find(words) != std::string::npos) << "not quoted: " << words;
    }
    // Both help texts tell the learner what the rule line adds for a rectified spelling.
    const std::string note = "«\u00a0" + std::string(Spelling1990Note.substr(1)) + "\u00a0»";
    for (const char* name : {"help1.txt", "help2.txt"}) {
        EXPECT_TRUE(texts[name].find(note) != std::string::npos)
            << name << ": not quoted: " << note;
    }
}

// The text with each line break and the indent after it read as one blank, as a quote that the
// help wraps over two lines.
std::string Unwrapped(std::string_view text) {
    std::string joined;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\n') {
            joined += text[at];
            continue;
        }
        joined += ' ';
        while (at + 1 < text.size() && text[at + 1] == ' ') {
            ++at;
        }
    }
    return joined;
}

TEST(BundledHelpTexts, TheProgramHelpShowsTheWarningOfListsThatWouldStopTheDrill) {
    const testing::TTempDir dir;
    dir.Write(NounFileName,
              testing::NounLine("héros", "I") + "\n" + testing::NounLine("dieu", "I") + "\n");
    dir.Write(IrregularFileName, "");
    TCheckOptions noSpelling;
    noSpelling.Spell = false;
    const std::string warning = DrillWarning(CheckFolder(dir.Path(), noSpelling));
    ASSERT_FALSE(warning.empty());
    std::string help;
    ReadFileBytes(DataDir / "help2.txt", help);
    EXPECT_TRUE(Unwrapped(help).find(warning) != std::string::npos) << "not quoted: " << warning;
}

} // namespace
} // namespace varlenc
