#include "check/checker.h"

#include "check/dictionary.h"
#include "check/textfindings.h"
#include "testing/tempdir.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace varlenc {
namespace {

using testing::NounLine;
using testing::TTempDir;

struct TRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

TRun Check(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    TRun run;
    run.Status = RunCheckCommand(args, out, err);
    run.Out = out.str();
    run.Err = err.str();
    return run;
}

// What the command says first on standard error when it was built without Hunspell.
std::string NoSpellingNote() {
    return HaveDictionarySupport()
               ? ""
               : "varlenc-check: built without a dictionary: checks no spelling\n";
}

TEST(CheckerTest, ListsEveryNounAndItsProblems) {
    TTempDir dir;
    dir.Write(NounFileName, "# personnes\r\n" + NounLine("ami", "-") + "\r\n" +
                                NounLine("roi", "I") + "\r\n\r\n" + NounLine("neveu", "I") +
                                "\r\n" + NounLine("bijou", "R") + "\r\nchat  R\r\n" +
                                NounLine("ami", "-") + "\r\n" + NounLine("ta\tb", "x") + "\r\n");
    dir.Write(IrregularFileName, "roi - reine\nduc - duchesse\n");
    const TRun run = Check({dir.Path().string()});
    const bool spelled = HaveDictionarySupport();
    EXPECT_EQ(run.Status, CheckProblems);
    EXPECT_EQ(run.Out, "2\tami\t-\tune amie\tune amie\t\t+e\n"
                       "3\troi\tI\tune reine\tune reine\t\tirrégulier\n"
                       "5\tneveu\tI\t\t\tmissing irregular\tirrégulier\n"
                       "6\tbijou\tR\tune \tune \tno feminine\taucune règle\n"
                       "8\tami\t-\tune amie\tune amie\t\t+e\n"
                       "9\tta\\tb\tx\tune ta\\tbe\tune ta\\tbe\t" +
                           std::string(spelled ? "unknown word: ta\\tbe" : "") + "\t+e\n");
    const std::string nouns = (dir.Path() / NounFileName).generic_string();
    const std::string irregulars = (dir.Path() / IrregularFileName).generic_string();
    EXPECT_EQ(run.Err, NoSpellingNote() + nouns + ":7: entry shorter than 31 characters\n" +
                           (spelled ? nouns + ":9: \"ta\\tb\": unknown word: ta\\tbe\n" : "") +
                           irregulars + ":2: \"duc\" is used by no irregular noun\n" + nouns +
                           ":8: \"ami\" is listed twice (first at line 2)\n"
                           "6 nouns (4 not regular), " +
                           (spelled ? "3" : "2") + " problems\n");
}

TEST(CheckerTest, CleanListsExitZero) {
    TTempDir dir;
    dir.Write(NounFileName, NounLine("ami", "-") + "\n" + NounLine("roi", "I") + "\n");
    dir.Write(IrregularFileName, "# famille royale\nroi - reine\n");
    const TRun run = Check({dir.Path().string()});
    EXPECT_EQ(run.Status, CheckClean);
    EXPECT_EQ(run.Err, NoSpellingNote() + "2 nouns (1 not regular), 0 problems\n");
}

TEST(CheckerTest, FlagsShadowedAndMalformedIrregularEntries) {
    TTempDir dir;
    dir.Write(NounFileName, NounLine("roi", "I") + "\n");
    dir.Write(IrregularFileName, "roi - reyne\nroi - reine\nduc\n");
    const TRun run = Check({dir.Path().string()});
    EXPECT_EQ(run.Status, CheckProblems);
    EXPECT_EQ(run.Out, "1\troi\tI\tune reine\tune reine\t\tirrégulier\n");
    const std::string irregulars = (dir.Path() / IrregularFileName).generic_string();
    EXPECT_NE(run.Err.find(irregulars + ":3: no \" - \""), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find(irregulars + ":1: \"roi\" is used by no irregular noun (a later line "
                                        "overrides it)"),
              std::string::npos)
        << run.Err;
}

TEST(CheckerTest, EscapesBytesThatWouldBreakTheOutput) {
    TTempDir dir;
    // Listed twice, so that standard error quotes the noun with or without a dictionary.
    dir.Write(NounFileName, NounLine("a\x1B\\b", "\x01") + "\n" + NounLine("ami", "é") + "\n" +
                                NounLine("a\x1B\\b", "\x01") + "\n");
    dir.Write(IrregularFileName, "");
    const TRun run = Check({dir.Path().string()});
    const bool spelled = HaveDictionarySupport();
    const std::string unknown = spelled ? R"(unknown word: a\x1B\\be)" : "";
    EXPECT_EQ(run.Out, "1\ta\\x1B\\\\b\t\\x01\tune a\\x1B\\\\be\tune a\\x1B\\\\be\t" + unknown +
                           "\t+e\n"
                           "2\tami\t\\xC3\tune amie\tune amie\t\t+e\n"
                           "3\ta\\x1B\\\\b\t\\x01\tune a\\x1B\\\\be\tune a\\x1B\\\\be\t" +
                           unknown + "\t+e\n");
    // Standard error escapes the same bytes the same way.
    const std::string nouns = (dir.Path() / NounFileName).generic_string();
    std::string err = NoSpellingNote();
    if (spelled) {
        for (const char* line : {":1", ":3"}) {
            err.append(nouns).append(line).append(R"(: "a\x1B\\b": )").append(unknown) += '\n';
        }
    }
    err += nouns + ":3: \"a\\x1B\\\\b\" is listed twice (first at line 1)\n";
    err += std::string("3 nouns (3 not regular), ") + (spelled ? "2" : "0") + " problems\n";
    EXPECT_EQ(run.Err, err);
}

// A list saved in Latin-1 must not turn the report or the findings into invalid UTF-8.
TEST(CheckerTest, WritesBytesOfAnotherEncodingAsEscapes) {
    TTempDir dir;
    dir.Write(NounFileName,
              NounLine("\xE9l\xE8ve", "C") + "\n" + NounLine("\xE9l\xE8ve", "C") + "\n");
    dir.Write(IrregularFileName, "");
    const TRun run = Check({dir.Path().string(), "--no-dictionary"});
    EXPECT_EQ(run.Out.substr(0, run.Out.find('\n')),
              "1\t\\xE9l\\xE8ve\tC\tune \\xE9l\\xE8ve\tune \\xE9l\\xE8ve\t\tmême forme");
    EXPECT_TRUE(IsUtf8(run.Out)) << run.Out;
    EXPECT_TRUE(IsUtf8(run.Err)) << run.Err;
    EXPECT_NE(run.Err.find("\"\\xE9l\\xE8ve\" is listed twice"), std::string::npos) << run.Err;
}

TEST(CheckerTest, UnreadableFilesExitTwoAndNameTheFile) {
    TTempDir dir;
    TRun run = Check({dir.Path().string()});
    EXPECT_EQ(run.Status, CheckFailed);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, NoSpellingNote() + (dir.Path() / NounFileName).generic_string() +
                           ": File not found\n");

    dir.Write(NounFileName, NounLine("ami", "-") + "\n");
    run = Check({dir.Path().string()});
    EXPECT_EQ(run.Status, CheckFailed);
    EXPECT_EQ(run.Err, NoSpellingNote() + (dir.Path() / IrregularFileName).generic_string() +
                           ": File not found\n");

    std::filesystem::create_directory(dir.Path() / "sub");
    std::filesystem::create_directory(dir.Path() / "sub" / NounFileName);
    run = Check({(dir.Path() / "sub").string()});
    EXPECT_EQ(run.Status, CheckFailed);
    EXPECT_EQ(run.Err.rfind(NoSpellingNote() +
                                (dir.Path() / "sub" / NounFileName).generic_string() + ": ",
                            0),
              0U)
        << run.Err;
}

TEST(CheckerTest, DefaultsToTheWorkingDirectory) {
    TTempDir dir;
    dir.Write(NounFileName, NounLine("ami", "-") + "\n");
    dir.Write(IrregularFileName, "");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    const TRun run = Check({});
    const TRun missing = Check({"absent"});
    std::filesystem::current_path(previous);
    EXPECT_EQ(run.Status, CheckClean);
    EXPECT_EQ(run.Out, "1\tami\t-\tune amie\tune amie\t\t+e\n");
    EXPECT_EQ(missing.Err, NoSpellingNote() + "absent/substantifs.txt: File not found\n");
}

// Whether a case is about spelling, and so runs only where the checker was built with Hunspell.
enum class TNeeds { Nothing, Dictionary };

// A list of one noun (and the irregular list it needs), checked with `args`: what its line of the
// report says in the problem and rule columns, and what standard error says about it.
struct TListCase {
    const char* Name;
    std::string Noun;
    std::string Irregulars;
    std::vector<std::pair<std::string, std::string>> Files; // more files of the folder
    std::vector<std::string> Args;                          // before DIR; "@" is the folder
    int Status;
    std::string Problem;
    std::string Rule;
    std::string ErrLine; // a line standard error must hold after "DIR/"
    TNeeds Needs = TNeeds::Nothing;
};

class CheckListTest : public ::testing::TestWithParam<TListCase> {};

// A dictionary of a few words, for the cases that must tell which words are spelled at all.
const std::pair<std::string, std::string> TinyAff{"mini.aff", "SET UTF-8\n"};
const std::pair<std::string, std::string> TinyDic{"mini.dic", "2\nmédecin\nchatte\n"};
// The same words in Latin-1, as older dictionaries are saved.
const std::pair<std::string, std::string> Latin1Aff{"latin.aff", "SET ISO8859-1\n"};
const std::pair<std::string, std::string> Latin1Dic{"latin.dic", "1\n\xE9l\xE8ve\n"};

TEST_P(CheckListTest, ProblemAndRuleColumns) {
    const TListCase& c = GetParam();
    if (c.Needs == TNeeds::Dictionary && !HaveDictionarySupport()) {
        GTEST_SKIP() << "built without a dictionary: the checker spells nothing";
    }
    TTempDir dir;
    dir.Write(NounFileName,
              NounLine(c.Noun.substr(0, c.Noun.size() - 1), c.Noun.substr(c.Noun.size() - 1)) +
                  "\n");
    dir.Write(IrregularFileName, c.Irregulars);
    for (const auto& [name, bytes] : c.Files) {
        dir.Write(name, bytes);
    }
    std::vector<std::string> args;
    for (const std::string& arg : c.Args) {
        args.push_back(arg.starts_with("@") ? (dir.Path() / arg.substr(1)).string() : arg);
    }
    args.push_back(dir.Path().string());
    const TRun run = Check(args);
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    if (c.Status != CheckFailed) {
        // line, masculine, code, first reply, second reply, problem, rule
        std::vector<std::string> columns;
        std::string_view line(run.Out);
        ASSERT_TRUE(line.ends_with('\n')) << run.Out;
        line.remove_suffix(1);
        for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos;) {
            columns.emplace_back(line.substr(0, tab));
            line.remove_prefix(tab + 1);
        }
        columns.emplace_back(line);
        ASSERT_EQ(columns.size(), 7U) << run.Out;
        EXPECT_EQ(columns[5], c.Problem);
        EXPECT_EQ(columns[6], c.Rule);
    } else {
        EXPECT_EQ(run.Out, "");
    }
    if (!c.ErrLine.empty()) {
        // Joined as bytes: a path made of the line would recode its UTF-8 on Windows.
        const std::string expected = c.ErrLine.starts_with("varlenc-check")
                                         ? c.ErrLine
                                         : dir.Path().generic_string() + "/" + c.ErrLine;
        EXPECT_NE(run.Err.find(expected + "\n"), std::string::npos) << run.Err;
    }
}

const std::string UnknownDictionary =
    "varlenc-check: cannot read /nulle/part/fr.aff: install the Debian package "
    "hunspell-fr-comprehensive, name another dictionary with --dictionary PATH, or check "
    "without spelling with --no-dictionary";

INSTANTIATE_TEST_SUITE_P(
    Lists, CheckListTest,
    ::testing::Values(
        // Codes that form what is no French word.
        TListCase{"EtudiantR",
                  "étudiantR",
                  "",
                  {},
                  {},
                  CheckProblems,
                  "unknown word: étudiantte",
                  "-t → -tte",
                  "substantifs.txt:1: \"étudiant\": unknown word: étudiantte",
                  TNeeds::Dictionary},
        TListCase{"GitanR",
                  "gitanR",
                  "",
                  {},
                  {},
                  CheckProblems,
                  "unknown word: gitanne",
                  "-n → -nne",
                  "substantifs.txt:1: \"gitan\": unknown word: gitanne",
                  TNeeds::Dictionary},
        TListCase{"PrefetR",
                  "préfetR",
                  "",
                  {},
                  {},
                  CheckProblems,
                  "unknown word: préfette",
                  "-t → -tte",
                  "",
                  TNeeds::Dictionary},
        TListCase{"DocteurR",
                  "docteurR",
                  "",
                  {},
                  {},
                  CheckProblems,
                  "unknown word: doctrice",
                  "-teur → -trice",
                  "",
                  TNeeds::Dictionary},
        // The right codes for the same nouns.
        TListCase{"EtudiantDash", "étudiant-", "", {}, {}, CheckClean, "", "+e", ""},
        TListCase{"GitanL",
                  "gitanI",
                  "gitan - gitane\n",
                  {},
                  {},
                  CheckClean,
                  "",
                  "-n → -ne (liste des irréguliers)",
                  ""},
        TListCase{"AvocatL", "avocatL", "", {}, {}, CheckClean, "", "-t → -te (liste)", ""},
        // Compounds are spelled whole, as Hunspell takes them, and so are both feminines.
        TListCase{"Compound",
                  "arrière-grand-pèreI",
                  "arrière-grand-père - arrière-grand-mère\n",
                  {},
                  {},
                  CheckClean,
                  "",
                  "irrégulier",
                  "",
                  TNeeds::Dictionary},
        TListCase{"TwoUnknownFeminines",
                  "zorglubI",
                  "zorglub - zorglubine, zorglubette\n",
                  {},
                  {},
                  CheckProblems,
                  "unknown word: zorglubine, zorglubette",
                  "irrégulier",
                  "",
                  TNeeds::Dictionary},
        // The article and the "femme" of "une femme X" are not spelled: the dictionary here
        // holds neither.
        TListCase{"WomanPattern",
                  "médecinP",
                  "",
                  {TinyAff, TinyDic},
                  {"--dictionary", "@mini"},
                  CheckClean,
                  "",
                  "« femme » + nom",
                  "",
                  TNeeds::Dictionary},
        TListCase{"OtherDictionary",
                  "chatR",
                  "",
                  {TinyAff, TinyDic},
                  {"--dictionary", "@mini"},
                  CheckClean,
                  "",
                  "-t → -tte",
                  "",
                  TNeeds::Dictionary},
        TListCase{"Latin1Dictionary",
                  "élèveC",
                  "",
                  {Latin1Aff, Latin1Dic},
                  {"--dictionary", "@latin"},
                  CheckClean,
                  "",
                  "même forme",
                  "",
                  TNeeds::Dictionary},
        // A word the teacher means to teach.
        TListCase{"AcceptOption",
                  "étudiantR",
                  "",
                  {{"mes-mots.txt", "# à garder\n\nétudiantte\n"}},
                  {"--accept", "@mes-mots.txt"},
                  CheckClean,
                  "",
                  "-t → -tte",
                  "",
                  TNeeds::Dictionary},
        TListCase{"AcceptFileOfTheFolder",
                  "étudiantR",
                  "",
                  {{"mots-acceptes.txt", "étudiantte\r\n"}},
                  {},
                  CheckClean,
                  "",
                  "-t → -tte",
                  "",
                  TNeeds::Dictionary},
        TListCase{"AcceptOptionOverridesTheFolder",
                  "étudiantR",
                  "",
                  {{"mots-acceptes.txt", "étudiantte\n"}, {"autres.txt", "gitanne\n"}},
                  {"--accept", "@autres.txt"},
                  CheckProblems,
                  "unknown word: étudiantte",
                  "-t → -tte",
                  "",
                  TNeeds::Dictionary},
        TListCase{"NoDictionary",
                  "étudiantR",
                  "",
                  {},
                  {"--no-dictionary"},
                  CheckClean,
                  "",
                  "-t → -tte",
                  ""},
        // Bytes a learner cannot type.
        TListCase{"DecomposedAccent",
                  "e\xCC\x81tudiant-",
                  "",
                  {},
                  {"--no-dictionary"},
                  CheckProblems,
                  "decomposed letter (combining mark U+0301): write the accented letter as one "
                  "character",
                  "+e",
                  "substantifs.txt:1: \"e\xCC\x81tudiant\": decomposed letter (combining mark "
                  "U+0301): write the accented letter as one character"},
        TListCase{"DecomposedFeminine",
                  "hérosI",
                  "héros - héroi\xCC\x88ne\n",
                  {},
                  {"--no-dictionary"},
                  CheckProblems,
                  "decomposed letter (combining mark U+0308): write the accented letter as one "
                  "character",
                  "irrégulier",
                  "irreguliers.txt:1: decomposed letter (combining mark U+0308): write the "
                  "accented letter as one character"},
        TListCase{"OverlongBlank",
                  "chat\xC0\xA0-",
                  "",
                  {},
                  {"--no-dictionary"},
                  CheckProblems,
                  "overlong UTF-8 form (C0 A0): no keyboard types it",
                  "+e",
                  // Bytes that are no well-formed UTF-8 reach neither output raw.
                  "substantifs.txt:1: \"chat\\xC0\\xA0\": overlong UTF-8 form (C0 A0): no "
                  "keyboard types it"},
        TListCase{"OverlongInAFeminine",
                  "roiI",
                  "roi - rei\xE0\x81\xAE"
                  "e\n",
                  {},
                  {"--no-dictionary"},
                  CheckProblems,
                  "overlong UTF-8 form (E0 81 AE): no keyboard types it",
                  "irrégulier",
                  "irreguliers.txt:1: overlong UTF-8 form (E0 81 AE): no keyboard types it"},
        // What cannot be read stops the check.
        TListCase{"MissingDictionary",
                  "amiR",
                  "",
                  {},
                  {"--dictionary", "/nulle/part/fr"},
                  CheckFailed,
                  "",
                  "",
                  UnknownDictionary,
                  TNeeds::Dictionary},
        TListCase{"MissingAcceptFile",
                  "amiR",
                  "",
                  {},
                  {"--accept", "@absent.txt"},
                  CheckFailed,
                  "",
                  "",
                  "",
                  TNeeds::Dictionary}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CheckFolderTest, GivesTheSummaryAndWhatIsWrong) {
    TTempDir dir;
    dir.Write(NounFileName, NounLine("ami", "-") + "\n" + NounLine("étudiant", "R") + "\n" +
                                NounLine("neveu", "I") + "\nchat  R\n" + NounLine("ami", "-") +
                                "\n");
    dir.Write(IrregularFileName, "duc - duchesse\n");
    const TCheckResult result = CheckFolder(dir.Path());
    const bool spelled = HaveDictionarySupport();
    EXPECT_EQ(result.Status, CheckProblems);
    EXPECT_EQ(result.SpellingChecked, spelled);
    EXPECT_EQ(result.Summary,
              std::string("4 nouns (2 not regular), ") + (spelled ? "2" : "1") + " problems");
    const std::string nouns = (dir.Path() / NounFileName).generic_string();
    const std::string irregulars = (dir.Path() / IrregularFileName).generic_string();
    EXPECT_EQ(std::tuple(result.NounCount, result.NonRegularCount, result.ProblemCount),
              std::tuple(4, 2, std::int64_t{spelled ? 2 : 1}));
    const auto asTuple = [](const TCheckRecord& r) {
        return std::tuple(r.File, r.Line, r.Text, r.What, r.Rule);
    };
    std::vector<std::tuple<std::string, std::int64_t, std::string, std::string, std::string>>
        records;
    for (const TCheckRecord& record : result.Records) {
        records.push_back(asTuple(record));
    }
    using T = decltype(records)::value_type;
    decltype(records) expected{T{nouns, 4, "", "entry shorter than 31 characters", ""}};
    if (spelled) {
        expected.push_back(T{nouns, 2, "étudiant", "unknown word: étudiantte", "-t → -tte"});
    }
    expected.insert(expected.end(), {T{nouns, 3, "neveu", "missing irregular", "irrégulier"},
                                     T{irregulars, 1, "duc", "is used by no irregular noun", ""},
                                     T{nouns, 5, "ami", "is listed twice (first at line 1)", ""}});
    EXPECT_EQ(records, expected);

    // A word of the folder's own accepted list is no problem, and a clean folder gives no record.
    dir.Write(NounFileName, NounLine("étudiant", "R") + "\n");
    dir.Write(IrregularFileName, "");
    dir.Write(AcceptFileName, "étudiantte\n");
    const TCheckResult clean = CheckFolder(dir.Path());
    EXPECT_EQ(clean.Status, CheckClean);
    EXPECT_EQ(clean.Summary, "1 nouns (1 not regular), 0 problems");
    EXPECT_TRUE(clean.Records.empty());

    // Without spelling the reply is no problem either, and the result says it was not spelled.
    dir.Write(AcceptFileName, "");
    TCheckOptions noSpelling;
    noSpelling.Spell = false;
    const TCheckResult unspelled = CheckFolder(dir.Path(), noSpelling);
    EXPECT_EQ(unspelled.Status, CheckClean);
    EXPECT_FALSE(unspelled.SpellingChecked);
    EXPECT_EQ(CheckFolder(dir.Path()).Status, spelled ? CheckProblems : CheckClean);
}

TEST(CheckFolderTest, AFolderWithoutListsFails) {
    TTempDir dir;
    const TCheckResult result = CheckFolder(dir.Path());
    EXPECT_EQ(result.Status, CheckFailed);
    EXPECT_EQ(result.Summary, (dir.Path() / NounFileName).generic_string() + ": File not found");
    EXPECT_TRUE(result.Records.empty());
}

TEST(CheckerTest, CommandLine) {
    const TRun help = Check({"--help"});
    EXPECT_EQ(help.Status, CheckClean);
    EXPECT_EQ(help.Out.rfind("usage: varlenc-check [DIR]\n", 0), 0U);
    EXPECT_EQ(help.Err, "");
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"a", "b"},
                                               {"-x"},
                                               {"--all"},
                                               {"--accept"},
                                               {"--dictionary", ""},
                                               {"--no-dictionary", "--dictionary", "fr"}}) {
        const TRun wrong = Check(args);
        EXPECT_EQ(wrong.Status, CheckFailed) << args[0];
        EXPECT_EQ(wrong.Err.rfind("usage: varlenc-check [DIR]\n", 0), 0U) << args[0];
        EXPECT_EQ(wrong.Out, "");
    }
}

} // namespace
} // namespace varlenc
