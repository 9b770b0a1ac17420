/*
 * Runs the checker on small word lists written to a temporary folder and compares what comes back
 * with the full expected text. Two ways in are covered: RunCheckCommand, whose exit status and two
 * output streams are caught in a TRun, and CheckFolder, whose result is compared by its counts,
 * summary and records. The table of cases further down feeds one parameterized test, which writes
 * each case's files, runs the command and compares both streams whole. Expectations branch on
 * HaveDictionarySupport, since a build without Hunspell finds no misspelled word and prints a note
 * first. Paths in the messages are compared in generic form, with forward slashes.
 */
#include "check/checker.h"
#include "check/command.h"

#include "check/dictionary.h"
#include "check/opendictionary.h"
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

// What one run of the command leaves behind. The two streams are caught apart, so the tests fix
// the order of lines within each stream but not how the two are interleaved.
struct TRun {
    // The start value is none of the statuses the tests expect, and it is overwritten as soon as
    // the command returns.
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Passes the arguments straight to the command in this process, without a program name in front.
// It leaves out the fourth argument, the file of installed accepted words; a test that depends on
// that file must call RunCheckCommand itself, as CheckListTest does.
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
    // Empty when Hunspell is built in, so an expectation can start with this note in either build
    // instead of being written twice.
    return HaveDictionarySupport()
               ? ""
               : "varlenc-check: built without a dictionary: checks no spelling\n";
}

// One list holds a case of nearly each kind, so the test also fixes the order in which the kinds
// are told. Line ends are CRLF here: a carriage return left on a line would show up as an escape
// in the report.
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
    // Each row keeps seven columns, even when some are empty. A missing irregular leaves both
    // answers empty, while a noun that no rule fits keeps the bare article "une ". The tab inside
    // the last noun is written as a backslash and a t; printed raw, it would add a column. The
    // unlisted code x falls back to the +e rule.
    EXPECT_EQ(run.Out, "2\tami\t-\tune amie\tune amie\t\t+e\n"
                       "3\troi\tI\tune reine\tune reine\t\tirrégulier\n"
                       "5\tneveu\tI\t\t\tmissing irregular\tirrégulier\n"
                       "6\tbijou\tR\tune \tune \tno feminine\taucune règle\n"
                       "8\tami\t-\tune amie\tune amie\t\t+e\n"
                       "9\tta\\tb\tx\tune ta\\tbe\tune ta\\tbe\t" +
                           std::string(spelled ? "unknown word: ta\\tbe" : "") + "\t+e\n");
    const std::string nouns = (dir.Path() / NounFileName).generic_string();
    const std::string irregulars = (dir.Path() / IrregularFileName).generic_string();
    // Findings about the lines of the file come first, then spelling, then unused irregular
    // entries, then repeats, and the summary last. The problems are "neveu" and "bijou", plus
    // "ta\tbe" where words are spelled, hence 3 or 2. The short line, the unused "duc" and the
    // repeated "ami" are told but not counted. "neveu" and "bijou" have their problem in the
    // report alone, not on standard error.
    EXPECT_EQ(run.Err, NoSpellingNote() + nouns + ":7: entry shorter than 31 characters\n" + nouns +
                           ":9: \"ta\\tb\" has a tab in the noun's columns: columns are counted "
                           "in characters, pad with spaces\n" +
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

TEST(CheckerTest, EscapesBytesThatWouldBreakTheOutput) {
    TTempDir dir;
    // Listed twice, so that standard error quotes the noun with or without a dictionary.
    dir.Write(NounFileName, NounLine("a\x1B\\b", "\x01") + "\n" + NounLine("ami", "é") + "\n" +
                                NounLine("a\x1B\\b", "\x01") + "\n");
    // An empty irregular list is a valid one. The file must still exist, because a missing one
    // makes the check fail.
    dir.Write(IrregularFileName, "");
    const TRun run = Check({dir.Path().string()});
    const bool spelled = HaveDictionarySupport();
    // The raw string holds the text as it is printed: the escape byte becomes a backslash and x1B,
    // and the noun's own backslash is doubled. Without the doubling, a noun that really contains
    // the four characters \x1B could not be told from one that holds the byte.
    const std::string unknown = spelled ? R"(unknown word: a\x1B\\be)" : "";
    // The code column holds a single byte. The code "é" is C3 A9 in UTF-8, so the report shows
    // \xC3 alone. Neither that byte nor \x01 is a known code, and both nouns are answered by the
    // +e rule.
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
    // All three nouns count as not regular, since no code here is "-". The two problems are the
    // two copies of the misspelled noun; without spelling there are none, as an odd code by itself
    // is not counted.
    err += std::string("3 nouns (3 not regular), ") + (spelled ? "2" : "0") + " problems\n";
    EXPECT_EQ(run.Err, err);
}

TEST(CheckerTest, UnreadableFilesExitTwoAndNameTheFile) {
    TTempDir dir;
    // Both lists are missing here, but the message names the noun list alone: it is read first and
    // the check stops at the first file that fails.
    TRun run = Check({dir.Path().string()});
    EXPECT_EQ(run.Status, CheckFailed);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, NoSpellingNote() + (dir.Path() / NounFileName).generic_string() +
                           ": File not found\n");

    dir.Write(NounFileName, NounLine("ami", "-") + "\n");
    // With the noun list in place the failure moves on to the irregular list, which shows that
    // both files are required.
    run = Check({dir.Path().string()});
    EXPECT_EQ(run.Status, CheckFailed);
    EXPECT_EQ(run.Err, NoSpellingNote() + (dir.Path() / IrregularFileName).generic_string() +
                           ": File not found\n");

    std::filesystem::create_directory(dir.Path() / "sub");
    // A folder that bears the name of the noun list exists but cannot be read as a file, which is
    // another failure than a missing file.
    std::filesystem::create_directory(dir.Path() / "sub" / NounFileName);
    run = Check({(dir.Path() / "sub").string()});
    EXPECT_EQ(run.Status, CheckFailed);
    // The reason after the file name depends on the system, so just the start of the message is
    // compared. rfind with position 0 can match at the very beginning or not at all, and therefore
    // tests for a prefix.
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
    // The working directory belongs to the whole process. It is put back before the results are
    // looked at, so that later tests and the removal of the folder do not run from inside it.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    const TRun run = Check({});
    // A relative folder is printed as it was given, not made absolute: the expected message starts
    // with "absent/", without the temporary folder in front.
    const TRun missing = Check({"absent"});
    std::filesystem::current_path(previous);
    EXPECT_EQ(run.Status, CheckClean);
    EXPECT_EQ(run.Out, "1\tami\t-\tune amie\tune amie\t\t+e\n");
    EXPECT_EQ(missing.Err, NoSpellingNote() + "absent/substantifs.txt: File not found\n");
}

// These two strings must stay above ListCases. They are built at start-up, and objects of one
// source file are initialized in the order they are defined, so a table placed before them would
// copy strings that do not exist yet.
const std::string Decomposed0301 =
    "decomposed letter (combining mark U+0301): write the accented letter as one character";
const std::string Decomposed0308 =
    "decomposed letter (combining mark U+0308): write the accented letter as one character";

// A folder name is printed as the nouns are: a name holding ESC [2J must not clear the
// teacher's terminal, and one in Latin-1 must not make the output invalid UTF-8.
TEST(CheckerTest, EscapesFolderNamesWhereverTheyArePrinted) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows file names are UTF-16 and hold no control characters";
#endif
    const std::pair<std::string, std::string> names[] = {
        {"a\x1B[2Jb", "a\\x1B[2Jb"},   {"caf\xE9", "caf\\xE9"},
        {"c\xC2\x9B", "c\\u{9B}"},     {"\u202Eesrever", "\\u{202E}esrever"},
        {"une\tliste", "une\\tliste"},
    };
    for (const auto& [name, escaped] : names) {
        TTempDir dir;
        const std::filesystem::path folder = dir.Path() / name;
        std::filesystem::create_directory(folder);
        // Joined by hand as text, because the escaped name is no folder on disk. The part before
        // it is expected unchanged, so the test relies on a temporary path that needs no escaping.
        const std::string shown = dir.Path().generic_string() + "/" + escaped + "/";
        // A decomposed noun gives a line of the noun itself on standard error, and a short line
        // a finding about the file.
        dir.Write(name + "/" + NounFileName, NounLine("e\xCC\x81tudiant", "-") + "\nchat\n");
        dir.Write(name + "/" + IrregularFileName, "");
        TRun run = Check({"--no-dictionary", folder.string()});
        std::string expected = shown;
        expected += "substantifs.txt:2: entry shorter than 31 characters\n";
        expected += shown;
        expected += "substantifs.txt:1: \"e\xCC\x81tudiant\": ";
        expected += Decomposed0301;
        expected += "\n1 noun (0 not regular), 1 problem\n";
        EXPECT_EQ(run.Err, expected) << escaped;
        // Without the irregular list the check fails, which takes the folder name through the
        // failure message as well as through the findings.
        std::filesystem::remove(folder / IrregularFileName);
        run = Check({"--no-dictionary", folder.string()});
        EXPECT_EQ(run.Err, shown + "irreguliers.txt: File not found\n") << escaped;
    }
}

// Whether a case is about spelling, and so runs only where the checker was built with Hunspell.
enum class TNeeds { Nothing, Dictionary };

// The files of a folder checked with `Args` before it, and all that the command prints: the
// whole report, and the whole standard error with every finding and the summary.
struct TListCase {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits and underscores, as GoogleTest requires. The cases use designated initializers, which
    // C++ accepts only in the order of declaration: moving a field here breaks the cases that name
    // it.
    const char* Name;
    // The exact bytes of the noun list. Some cases cut a literal in two after an escape, as in
    // "a\x7F" followed by "b": in one piece the compiler would read the b as one more hexadecimal
    // digit.
    std::string Nouns;
    // Written even when empty, so each case has the file and none fails for lack of it.
    std::string Irregulars;
    // Written after the two lists. A file called mots-acceptes.txt is picked up without any
    // option, while the others count only when Args or Bundled names them.
    std::vector<std::pair<std::string, std::string>> Files = {}; // more files of the folder
    // The sign is replaced at the start of an argument alone. "@mini" becomes the folder's path
    // followed by "mini", without an extension, because the checker adds .aff and .dic to a
    // dictionary's name by itself.
    std::vector<std::string> Args = {};                          // before DIR; "@" is the folder
    // Left empty, the command is told that there are no installed words. A name that is not among
    // Files gives the case of a file that cannot be read.
    std::string Bundled = {}; // a file of the folder given as the installed accepted words
    // The status and the number of problems are separate. A line that is not valid UTF-8, or an
    // entry without " - ", gives CheckProblems although the summary says 0 problems. A repeated
    // noun changes neither: ThirdCopy prints two findings and still ends clean.
    int Status = CheckClean;
    // A failed check prints no rows at all, so those cases expect an empty report even though
    // their nouns are fine.
    std::string Out;
    // Not a copy of the report's problem column. "no feminine" and an unreadable irregular entry
    // stand in the report alone, while a tab, a misplaced code or an invisible character is told
    // here and leaves that column empty. A case has to spell out both.
    std::string Err; // "$/" stands for the folder
    // Set where the result depends on spelling, including cases where no word is unknown: a word
    // accepted from a file proves something only if it would be rejected without that file.
    TNeeds Needs = TNeeds::Nothing;
};

// A line of the noun list with its line end.
std::string L(std::string_view noun, std::string_view code) {
    return NounLine(noun, code) + "\n";
}

std::string ReplaceFolder(std::string text, const std::string& folder) {
    // The search goes on behind the inserted text, so a folder whose own path contains "$/" cannot
    // make the loop run for ever. With the folder "/tmp/x/", "$/a $/b" first becomes "/tmp/x/a
    // $/b"; the search resumes at 7 and finds the next mark at 9. Both characters are replaced, so
    // the folder must end with a slash.
    for (std::size_t at = 0; (at = text.find("$/", at)) != std::string::npos;) {
        text.replace(at, 2, folder);
        at += folder.size();
    }
    return text;
}

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of TListCase. A failure then shows the name of the case instead of a dump of
// its bytes.
void PrintTo(const TListCase& c, std::ostream* os) {
    *os << c.Name;
}

// Holds no state: each case gets its own folder inside the test body, so the cases can run alone
// or in any order.
class CheckListTest : public ::testing::TestWithParam<TListCase> {};

// A dictionary of a few words, for the cases that must tell which words are spelled at all.
const std::pair<std::string, std::string> TinyAff{"mini.aff", "SET UTF-8\n"};
// The first line of a .dic file is the number of words, not a word. The list lacks "chat", "un",
// "une" and "femme", and yet "chat" with the code R passes, as its replies hold just "chatte":
// what is spelled are the replies, not the masculine.
const std::pair<std::string, std::string> TinyDic{"mini.dic", "2\nmédecin\nchatte\n"};
// The same words in Latin-1, as older dictionaries are saved.
const std::pair<std::string, std::string> Latin1Aff{"latin.aff", "SET ISO8859-1\n"};
// The bytes E9 and E8 are é and è in Latin-1. The noun list is in UTF-8, so "élève" is found only
// if the word is recoded to the encoding the .aff file declares; compared byte for byte, it would
// be unknown.
const std::pair<std::string, std::string> Latin1Dic{"latin.dic", "1\n\xE9l\xE8ve\n"};

// One body serves all the cases. Both streams are compared whole, so an extra finding fails a case
// just as a missing one does.
TEST_P(CheckListTest, WholeReportAndStandardError) {
    const TListCase& c = GetParam();
    // Skipped rather than passed, so that a build without Hunspell shows which cases it did not
    // test.
    if (c.Needs == TNeeds::Dictionary && !HaveDictionarySupport()) {
        GTEST_SKIP() << "built without a dictionary: the checker spells nothing";
    }
    TTempDir dir;
    dir.Write(NounFileName, c.Nouns);
    dir.Write(IrregularFileName, c.Irregulars);
    for (const auto& [name, bytes] : c.Files) {
        dir.Write(name, bytes);
    }
    std::vector<std::string> args;
    for (const std::string& arg : c.Args) {
        // The folder's name is not known until the test runs, so the table can only mark the place
        // for it.
        args.push_back(arg.starts_with("@") ? (dir.Path() / arg.substr(1)).string() : arg);
    }
    args.push_back(dir.Path().string());
    std::ostringstream out;
    std::ostringstream err;
    TRun run;
    // Called directly instead of through Check, to hand over the installed words. An empty path is
    // passed on purpose when the case has none: words installed on the machine could otherwise
    // accept a reply that the case expects to be unknown.
    run.Status = RunCheckCommand(
        args, out, err, c.Bundled.empty() ? std::filesystem::path() : dir.Path() / c.Bundled);
    run.Out = out.str();
    run.Err = err.str();
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_EQ(run.Out, c.Out);
    // Joined as bytes: a path made of the text would recode its UTF-8 on Windows.
    EXPECT_EQ(run.Err, NoSpellingNote() + ReplaceFolder(c.Err, dir.Path().generic_string() + "/"));
}

// The code R doubles or changes the ending it finds: "étudiant" gives "étudiantte", "gitan" gives
// "gitanne" and "docteur" gives "doctrice", so it is a wrong code that leads to an unknown word. A
// letter no learner can type in an irregular feminine counts twice, once for the entry and once
// for the noun that uses it, as in DecomposedFeminine. If no noun uses the entry it counts once,
// as in UntypableIrregularOnce. An invisible or bidirectional character in a feminine is counted
// for the entry alone.
const TListCase ListCases[] = {
    // Codes that form what is no French word.
    TListCase{.Name = "EtudiantR",
              .Nouns = L("étudiant", "R"),
              .Irregulars = "",
              .Status = CheckProblems,
              .Out = "1\tétudiant\tR\tune étudiantte\tune étudiantte\tunknown word: "
                     "étudiantte\t-t → -tte\n",
              .Err = "$/substantifs.txt:1: \"étudiant\": unknown word: étudiantte\n"
                     "1 noun (1 not regular), 1 problem\n",
              .Needs = TNeeds::Dictionary},
    TListCase{.Name = "GitanR",
              .Nouns = L("gitan", "R"),
              .Irregulars = "",
              .Status = CheckProblems,
              .Out = "1\tgitan\tR\tune gitanne\tune gitanne\tunknown word: gitanne\t-n → "
                     "-nne\n",
              .Err = "$/substantifs.txt:1: \"gitan\": unknown word: gitanne\n"
                     "1 noun (1 not regular), 1 problem\n",
              .Needs = TNeeds::Dictionary},
    TListCase{.Name = "DocteurR",
              .Nouns = L("docteur", "R"),
              .Irregulars = "",
              .Status = CheckProblems,
              .Out = "1\tdocteur\tR\tune doctrice\tune doctrice\tunknown word: "
                     "doctrice\t-teur → -trice\n",
              .Err = "$/substantifs.txt:1: \"docteur\": unknown word: doctrice\n"
                     "1 noun (1 not regular), 1 problem\n",
              .Needs = TNeeds::Dictionary},
    // The right codes for the same nouns.
    TListCase{.Name = "EtudiantDash",
              .Nouns = L("étudiant", "-"),
              .Irregulars = "",
              .Out = "1\tétudiant\t-\tune étudiante\tune étudiante\t\t+e\n",
              .Err = "1 noun (0 not regular), 0 problems\n"},
    TListCase{.Name = "GitanI",
              .Nouns = L("gitan", "I"),
              .Irregulars = "gitan - gitane\n",
              .Out = "1\tgitan\tI\tune gitane\tune gitane\t\t-n → -ne (liste des irréguliers)\n",
              .Err = "1 noun (1 not regular), 0 problems\n"},
    TListCase{.Name = "AvocatL",
              .Nouns = L("avocat", "L"),
              .Irregulars = "",
              .Out = "1\tavocat\tL\tune avocate\tune avocate\t\t-t → -te (liste)\n",
              .Err = "1 noun (1 not regular), 0 problems\n"},
    // Compounds are spelled whole, as Hunspell takes them, and so are both feminines.
    TListCase{.Name = "Compound",
              .Nouns = L("arrière-grand-père", "I"),
              .Irregulars = "arrière-grand-père - arrière-grand-mère\n",
              .Out = "1\tarrière-grand-père\tI\tune arrière-grand-mère\tune "
                     "arrière-grand-mère\t\tirrégulier\n",
              .Err = "1 noun (1 not regular), 0 problems\n",
              .Needs = TNeeds::Dictionary},
    TListCase{.Name = "TwoUnknownFeminines",
              .Nouns = L("zorglub", "I"),
              .Irregulars = "zorglub - zorglubine, zorglubette\n",
              .Status = CheckProblems,
              .Out = "1\tzorglub\tI\tune zorglubine\tune zorglubette\tunknown word: "
                     "zorglubine, zorglubette\tirrégulier\n",
              .Err = "$/substantifs.txt:1: \"zorglub\": unknown word: zorglubine, "
                     "zorglubette\n1 noun (1 not regular), 1 problem\n",
              .Needs = TNeeds::Dictionary},
    // Both replies of "P" hold the noun: it is named once.
    TListCase{.Name = "UnknownWordNamedOnce",
              .Nouns = L("zorglub", "P"),
              .Irregulars = "",
              .Status = CheckProblems,
              .Out = "1\tzorglub\tP\tun zorglub\tune femme zorglub\tunknown word: "
                     "zorglub\t«\u00a0femme\u00a0» + nom\n",
              .Err = "$/substantifs.txt:1: \"zorglub\": unknown word: zorglub\n"
                     "1 noun (1 not regular), 1 problem\n",
              .Needs = TNeeds::Dictionary},
    // The article and the "femme" of "une femme X" are not spelled: the dictionary here
    // holds neither.
    TListCase{.Name = "WomanPattern",
              .Nouns = L("médecin", "P"),
              .Irregulars = "",
              .Files = {TinyAff, TinyDic},
              .Args = {"--dictionary", "@mini"},
              .Out = "1\tmédecin\tP\tun médecin\tune femme médecin\t\t«\u00a0femme\u00a0» + nom\n",
              .Err = "1 noun (1 not regular), 0 problems\n",
              .Needs = TNeeds::Dictionary},
    TListCase{.Name = "OtherDictionary",
              .Nouns = L("chat", "R"),
              .Irregulars = "",
              .Files = {TinyAff, TinyDic},
              .Args = {"--dictionary", "@mini"},
              .Out = "1\tchat\tR\tune chatte\tune chatte\t\t-t → -tte\n",
              .Err = "1 noun (1 not regular), 0 problems\n",
              .Needs = TNeeds::Dictionary},
    TListCase{.Name = "Latin1Dictionary",
              .Nouns = L("élève", "C"),
              .Irregulars = "",
              .Files = {Latin1Aff, Latin1Dic},
              .Args = {"--dictionary", "@latin"},
              .Out = "1\télève\tC\tune élève\tune élève\t\tmême forme\n",
              .Err = "1 noun (1 not regular), 0 problems\n",
              .Needs = TNeeds::Dictionary},
    // A word the teacher means to teach.
    TListCase{.Name = "AcceptOption",
              .Nouns = L("étudiant", "R"),
              .Irregulars = "",
              .Files = {{"mes-mots.txt", "# à garder\n\nétudiantte\n"}},
              .Args = {"--accept", "@mes-mots.txt"},
              .Out = "1\tétudiant\tR\tune étudiantte\tune étudiantte\t\t-t → -tte\n",
              .Err = "1 noun (1 not regular), 0 problems\n",
              .Needs = TNeeds::Dictionary},
    TListCase{.Name = "AcceptFileOfTheFolder",
              .Nouns = L("étudiant", "R"),
              .Irregulars = "",
              .Files = {{"mots-acceptes.txt", "étudiantte\r\n"}},
              .Out = "1\tétudiant\tR\tune étudiantte\tune étudiantte\t\t-t → -tte\n",
              .Err = "1 noun (1 not regular), 0 problems\n",
              .Needs = TNeeds::Dictionary},
    TListCase{.Name = "AcceptOptionOverridesTheFolder",
              .Nouns = L("étudiant", "R"),
              .Irregulars = "",
              .Files = {{"mots-acceptes.txt", "étudiantte\n"}, {"autres.txt", "gitanne\n"}},
              .Args = {"--accept", "@autres.txt"},
              .Status = CheckProblems,
              .Out = "1\tétudiant\tR\tune étudiantte\tune étudiantte\tunknown word: "
                     "étudiantte\t-t → -tte\n",
              .Err = "$/substantifs.txt:1: \"étudiant\": unknown word: étudiantte\n"
                     "1 noun (1 not regular), 1 problem\n",
              .Needs = TNeeds::Dictionary},
    // The installed words apply beside the folder's own, and beside those named.
    TListCase{.Name = "InstalledAndFolderWords",
              .Nouns = L("étudiant", "R") + L("gitan", "R"),
              .Irregulars = "",
              .Files = {{"installe.txt", "gitanne\n"}, {"mots-acceptes.txt", "étudiantte\n"}},
              .Bundled = "installe.txt",
              .Out = "1\tétudiant\tR\tune étudiantte\tune étudiantte\t\t-t → -tte\n"
                     "2\tgitan\tR\tune gitanne\tune gitanne\t\t-n → -nne\n",
              .Err = "2 nouns (2 not regular), 0 problems\n",
              .Needs = TNeeds::Dictionary},
    TListCase{.Name = "InstalledAndNamedWords",
              .Nouns = L("étudiant", "R") + L("gitan", "R"),
              .Irregulars = "",
              .Files = {{"installe.txt", "gitanne\n"}, {"mots-acceptes.txt", "étudiantte\n"}},
              .Args = {"--accept", "@installe.txt"},
              .Bundled = "installe.txt",
              .Status = CheckProblems,
              .Out = "1\tétudiant\tR\tune étudiantte\tune étudiantte\tunknown word: "
                     "étudiantte\t-t → -tte\n"
                     "2\tgitan\tR\tune gitanne\tune gitanne\t\t-n → -nne\n",
              .Err = "$/substantifs.txt:1: \"étudiant\": unknown word: étudiantte\n"
                     "2 nouns (2 not regular), 1 problem\n",
              .Needs = TNeeds::Dictionary},
    TListCase{.Name = "InstalledWordsUnreadable",
              .Nouns = L("ami", "-"),
              .Irregulars = "",
              .Bundled = "absent.txt",
              .Status = CheckFailed,
              .Out = "",
              .Err = "varlenc-check: cannot read $/absent.txt (the words to accept)\n",
              .Needs = TNeeds::Dictionary},
    // "word/model": the word is accepted, with the model's endings when it has any.
    TListCase{.Name = "AcceptedWordWithAModel",
              .Nouns = L("gitan", "R"),
              .Irregulars = "",
              .Files = {TinyAff, TinyDic, {"mes-mots.txt", "gitanne/chatte\n"}},
              .Args = {"--dictionary", "@mini", "--accept", "@mes-mots.txt"},
              .Out = "1\tgitan\tR\tune gitanne\tune gitanne\t\t-n → -nne\n",
              .Err = "1 noun (1 not regular), 0 problems\n",
              .Needs = TNeeds::Dictionary},
    TListCase{.Name = "NoDictionary",
              .Nouns = L("étudiant", "R"),
              .Irregulars = "",
              .Args = {"--no-dictionary"},
              .Out = "1\tétudiant\tR\tune étudiantte\tune étudiantte\t\t-t → -tte\n",
              .Err = "1 noun (1 not regular), 0 problems\n"},
    // Repeats: each line has its own columns, and each repeat names the first line.
    TListCase{.Name = "ThirdCopy",
              .Nouns = L("ami", "-") + L("ami", "-") + L("ami", "-"),
              .Irregulars = "",
              .Args = {"--no-dictionary"},
              .Out = "1\tami\t-\tune amie\tune amie\t\t+e\n"
                     "2\tami\t-\tune amie\tune amie\t\t+e\n"
                     "3\tami\t-\tune amie\tune amie\t\t+e\n",
              .Err = "$/substantifs.txt:2: \"ami\" is listed twice (first at line 1)\n"
                     "$/substantifs.txt:3: \"ami\" is listed twice (first at line 1)\n"
                     "3 nouns (0 not regular), 0 problems\n"},
    TListCase{.Name = "ThreeCodes",
              .Nouns = L("roi", "I") + L("roi", "R") + L("roi", "N"),
              .Irregulars = "roi - reine\n",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "1\troi\tI\tune reine\tune reine\t\tirrégulier\n"
                     "2\troi\tR\tune \tune \tno feminine\taucune règle\n"
                     "3\troi\tN\tun roi\tun roi\t\tpas de féminin\n",
              .Err = "$/substantifs.txt:2: \"roi\" is listed twice (first at line 1)\n"
                     "$/substantifs.txt:3: \"roi\" is listed twice (first at line 1)\n"
                     "3 nouns (3 not regular), 1 problem\n"},
    // The last entry for a masculine wins; the earlier one is told as overridden.
    TListCase{.Name = "ShadowedAndMalformedIrregularEntries",
              .Nouns = L("roi", "I"),
              .Irregulars = "roi - reyne\nroi - reine\nduc\n",
              .Status = CheckProblems,
              .Out = "1\troi\tI\tune reine\tune reine\t\tirrégulier\n",
              .Err = "$/irreguliers.txt:3: no \" - \" between masculine and feminine\n"
                     "$/irreguliers.txt:1: \"roi\" is used by no irregular noun (a later "
                     "line overrides it)\n"
                     "$/irreguliers.txt:3: \"duc\" is used by no irregular noun\n"
                     "1 noun (1 not regular), 0 problems\n"},
    // A list saved in Latin-1 must not turn the report or the findings into invalid UTF-8.
    TListCase{.Name = "AnotherEncodingAsEscapes",
              .Nouns = L("\xE9l\xE8ve", "C") + L("\xE9l\xE8ve", "C"),
              .Irregulars = "",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "1\t\\xE9l\\xE8ve\tC\tune \\xE9l\\xE8ve\tune \\xE9l\\xE8ve\t\tmême forme\n"
                     "2\t\\xE9l\\xE8ve\tC\tune \\xE9l\\xE8ve\tune \\xE9l\\xE8ve\t\tmême forme\n",
              .Err = "$/substantifs.txt:1: not valid UTF-8 (saved in another encoding?)\n"
                     "$/substantifs.txt:2: not valid UTF-8 (saved in another encoding?)\n"
                     "$/substantifs.txt:2: \"\\xE9l\\xE8ve\" is listed twice (first at line "
                     "1)\n2 nouns (2 not regular), 0 problems\n"},
    // Bytes a learner cannot type.
    TListCase{.Name = "DecomposedAccent",
              .Nouns = L("e\xCC\x81tudiant", "-"),
              .Irregulars = "",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "1\te\xCC\x81tudiant\t-\tune e\xCC\x81tudiante\tune e\xCC\x81tudiante\t" +
                     Decomposed0301 + "\t+e\n",
              .Err = "$/substantifs.txt:1: \"e\xCC\x81tudiant\": " + Decomposed0301 +
                     "\n1 noun (0 not regular), 1 problem\n"},
    // The irregular entry's letter is told against its own line, and in the noun's column.
    TListCase{.Name = "DecomposedFeminine",
              .Nouns = L("héros", "I"),
              .Irregulars = "héros - héroi\xCC\x88ne\n",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "1\théros\tI\tune héroi\xCC\x88ne\tune héroi\xCC\x88ne\t" + Decomposed0308 +
                     "\tirrégulier\n",
              .Err = "$/irreguliers.txt:1: " + Decomposed0308 +
                     "\n1 noun (1 not regular), 2 problems\n"},
    TListCase{.Name = "DecomposedSecondFeminine",
              .Nouns = L("héros", "I"),
              .Irregulars = "héros - héroïne, héroi\xCC\x88ne\n",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "1\théros\tI\tune héroïne\tune héroi\xCC\x88ne\t" + Decomposed0308 +
                     "\tirrégulier\n",
              .Err = "$/irreguliers.txt:1: " + Decomposed0308 +
                     "\n1 noun (1 not regular), 2 problems\n"},
    TListCase{.Name = "CombiningMarkAbove0340",
              .Nouns = L("e\xCD\x81t", "-"),
              .Irregulars = "",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "1\te\xCD\x81t\t-\tune e\xCD\x81te\tune e\xCD\x81te\tdecomposed letter "
                     "(combining mark U+0341): write the accented letter as one "
                     "character\t+e\n",
              .Err = "$/substantifs.txt:1: \"e\xCD\x81t\": decomposed letter (combining mark "
                     "U+0341): write the accented letter as one character\n"
                     "1 noun (0 not regular), 1 problem\n"},
    // Bytes that are no well-formed UTF-8 reach neither output raw, and the overlong noun
    // has its one finding, not also "not valid UTF-8".
    TListCase{.Name = "OverlongBlank",
              .Nouns = L("chat\xC0\xA0", "-"),
              .Irregulars = "",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "1\tchat\\xC0\\xA0\t-\tune chat\\xC0\\xA0e\tune chat\\xC0\\xA0e\t"
                     "overlong UTF-8 form (C0 A0): no keyboard types it\t+e\n",
              .Err = "$/substantifs.txt:1: \"chat\\xC0\\xA0\": overlong UTF-8 form (C0 A0): "
                     "no keyboard types it\n1 noun (0 not regular), 1 problem\n"},
    TListCase{.Name = "OverlongFourBytes",
              .Nouns = L("a\xF0\x80\x80\x80"
                         "b",
                         "-"),
              .Irregulars = "",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "1\ta\\xF0\\x80\\x80\\x80b\t-\tune a\\xF0\\x80\\x80\\x80be\tune "
                     "a\\xF0\\x80\\x80\\x80be\toverlong UTF-8 form (F0 80 80 80): no keyboard "
                     "types it\t+e\n",
              .Err = "$/substantifs.txt:1: \"a\\xF0\\x80\\x80\\x80b\": overlong UTF-8 form "
                     "(F0 80 80 80): no keyboard types it\n1 noun (0 not regular), 1 problem\n"},
    TListCase{.Name = "OverlongInAFeminine",
              .Nouns = L("roi", "I"),
              .Irregulars = "roi - rei\xE0\x81\xAE"
                            "e\n",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "1\troi\tI\tune rei\\xE0\\x81\\xAEe\tune rei\\xE0\\x81\\xAEe\toverlong "
                     "UTF-8 form (E0 81 AE): no keyboard types it\tirrégulier\n",
              .Err = "$/irreguliers.txt:1: overlong UTF-8 form (E0 81 AE): no keyboard "
                     "types it\n1 noun (1 not regular), 2 problems\n"},
    // Decomposed in two parts of one entry: one finding, one problem.
    TListCase{.Name = "UntypableIrregularOnce",
              .Nouns = L("roi", "I"),
              .Irregulars = "roi - reine\nzz\xCC\x81 - zz\xCC\x81"
                            "e\n",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "1\troi\tI\tune reine\tune reine\t\tirrégulier\n",
              .Err = "$/irreguliers.txt:2: " + Decomposed0301 +
                     "\n$/irreguliers.txt:2: \"zz\xCC\x81\" is used by no irregular noun\n"
                     "1 noun (1 not regular), 1 problem\n"},
    TListCase{.Name = "DelByteEscaped",
              .Nouns = L("a\x7F"
                         "b",
                         "-"),
              .Irregulars = "",
              .Args = {"--no-dictionary"},
              .Out = "1\ta\\x7Fb\t-\tune a\\x7Fbe\tune a\\x7Fbe\t\t+e\n",
              .Err = "1 noun (0 not regular), 0 problems\n"},
    TListCase{.Name = "SurrogateEscaped",
              .Nouns = L("a\xED\xA0\x80"
                         "b",
                         "-"),
              .Irregulars = "",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "1\ta\\xED\\xA0\\x80b\t-\tune a\\xED\\xA0\\x80be\tune "
                     "a\\xED\\xA0\\x80be\t\t+e\n",
              .Err = "$/substantifs.txt:1: not valid UTF-8 (saved in another encoding?)\n"
                     "1 noun (0 not regular), 0 problems\n"},
    // Columns are counted in characters: the teacher is told which column went wrong.
    TListCase{.Name = "CodeInColumn32",
              .Nouns = L("ami", " R"),
              .Irregulars = "",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "1\tami\t \tune amie\tune amie\t\t+e\n",
              .Err = "$/substantifs.txt:1: \"ami\" has its code R in column 32 with column 31 "
                     "blank: the code goes in column 31\n1 noun (1 not regular), 1 problem\n"},
    TListCase{.Name = "LinePaddedWithTabs",
              .Nouns = "ami\t\t\tR\n" + L("roi", "-"),
              .Irregulars = "",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "2\troi\t-\tune roie\tune roie\t\t+e\n",
              .Err = "$/substantifs.txt:1: \"ami\" has a tab in the noun's columns: columns "
                     "are counted in characters, pad with spaces\n"
                     "1 noun (0 not regular), 0 problems\n"},
    TListCase{.Name = "TabMovesTheCode",
              .Nouns = L("ami\t", "\tR"),
              .Irregulars = "",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "1\tami\t\\t\tune amie\tune amie\t\t+e\n",
              .Err = "$/substantifs.txt:1: \"ami\" has a tab in the noun's columns: columns "
                     "are counted in characters, pad with spaces\n"
                     "1 noun (1 not regular), 1 problem\n"},
    TListCase{.Name = "EveryCombiningMarkNamed",
              .Nouns = L("e\xCC\x81le\xCC\x80ve", "C"),
              .Irregulars = "",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "1\te\xCC\x81le\xCC\x80ve\tC\tune e\xCC\x81le\xCC\x80ve\tune "
                     "e\xCC\x81le\xCC\x80ve\tdecomposed letters (combining marks U+0301, "
                     "U+0300): write each accented letter as one character\tmême forme\n",
              .Err = "$/substantifs.txt:1: \"e\xCC\x81le\xCC\x80ve\": decomposed letters "
                     "(combining marks U+0301, U+0300): write each accented letter as one "
                     "character\n1 noun (1 not regular), 1 problem\n"},
    // The entry is there, saved in Latin-1: the noun says so, and the entry is not unused.
    TListCase{.Name = "IrregularEntryInAnotherEncoding",
              .Nouns = L("héros", "I") + L("roi", "I"),
              .Irregulars = "h\xE9ros - h\xE9ro\xEFne\nroi - reine\n",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "1\théros\tI\t\t\tirregular entry unreadable: irreguliers.txt is not "
                     "valid UTF-8 (saved in another encoding?)\tirrégulier\n"
                     "2\troi\tI\tune reine\tune reine\t\tirrégulier\n",
              .Err = "$/irreguliers.txt:1: not valid UTF-8 (saved in another encoding?)\n"
                     "2 nouns (2 not regular), 1 problem\n"},
    // Characters a terminal or a window would obey: the 8-bit CSI would start a terminal
    // command, the override shows "chanteur" for what no learner can type.
    TListCase{.Name = "EightBitCsiInANoun",
              .Nouns = L("ch\xC2\x9B"
                         "2Jat",
                         "R"),
              .Irregulars = "",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "1\tch\\u{9B}2Jat\tR\tune ch\\u{9B}2Jatte\tune ch\\u{9B}2Jatte\t\t"
                     "-t → -tte\n",
              .Err = "$/substantifs.txt:1: \"ch\\u{9B}2Jat\" holds the C1 control character "
                     "U+009B (a byte of another encoding?): delete it\n"
                     "1 noun (1 not regular), 1 problem\n"},
    TListCase{.Name = "RightToLeftOverrideInANounAndItsRepeat",
              .Nouns = L("\u202Eruetnahc", "-") + L("\u202Eruetnahc", "-"),
              .Irregulars = "",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "1\t\\u{202E}ruetnahc\t-\tune \\u{202E}ruetnahce\tune "
                     "\\u{202E}ruetnahce\t\t+e\n"
                     "2\t\\u{202E}ruetnahc\t-\tune \\u{202E}ruetnahce\tune "
                     "\\u{202E}ruetnahce\t\t+e\n",
              .Err = "$/substantifs.txt:1: \"\\u{202E}ruetnahc\" holds the bidirectional "
                     "control U+202E, which reorders the text around it: delete it\n"
                     "$/substantifs.txt:2: \"\\u{202E}ruetnahc\" holds the bidirectional "
                     "control U+202E, which reorders the text around it: delete it\n"
                     "$/substantifs.txt:2: \"\\u{202E}ruetnahc\" is listed twice (first at "
                     "line 1)\n2 nouns (0 not regular), 2 problems\n"},
    // Each distinct one named once, in the order they come; a byte-order mark inside a noun
    // is a zero-width space, which no trimming takes off its end.
    TListCase{.Name = "ZeroWidthCharactersInANoun",
              .Nouns = L("a\u200Bm\uFEFFi\u200B", "-"),
              .Irregulars = "",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "1\ta\\u{200B}m\\u{FEFF}i\\u{200B}\t-\tune "
                     "a\\u{200B}m\\u{FEFF}i\\u{200B}e\tune a\\u{200B}m\\u{FEFF}i\\u{200B}e\t\t+e\n",
              .Err = "$/substantifs.txt:1: \"a\\u{200B}m\\u{FEFF}i\\u{200B}\" holds the invisible "
                     "characters U+200B, U+FEFF, which no learner can see or type: delete "
                     "them\n1 noun (0 not regular), 1 problem\n"},
    TListCase{.Name = "IsolateInAnIrregularFeminine",
              .Nouns = L("roi", "I"),
              .Irregulars = "roi - re\u2067ine\n",
              .Args = {"--no-dictionary"},
              .Status = CheckProblems,
              .Out = "1\troi\tI\tune re\\u{2067}ine\tune re\\u{2067}ine\t\tirrégulier\n",
              .Err = "$/irreguliers.txt:1: \"roi\" holds the bidirectional control U+2067, "
                     "which reorders the text around it: delete it\n"
                     "1 noun (1 not regular), 1 problem\n"},
    // What cannot be read stops the check.
    TListCase{.Name = "MissingDictionary",
              .Nouns = L("ami", "R"),
              .Irregulars = "",
              .Args = {"--dictionary", "/nulle/part/fr"},
              .Status = CheckFailed,
              .Out = "",
              .Err = "varlenc-check: cannot read /nulle/part/fr.aff: install the Debian "
                     "package hunspell-fr-comprehensive, name another dictionary with "
                     "--dictionary PATH, or check without spelling with --no-dictionary\n",
              .Needs = TNeeds::Dictionary},
    // Hunspell would load the .aff alone and call every word unknown.
    TListCase{.Name = "DicMissingBesideAff",
              .Nouns = L("ami", "-"),
              .Irregulars = "",
              .Files = {TinyAff},
              .Args = {"--dictionary", "@mini"},
              .Status = CheckFailed,
              .Out = "",
              .Err = "varlenc-check: cannot read $/mini.dic: install the Debian package "
                     "hunspell-fr-comprehensive, name another dictionary with --dictionary "
                     "PATH, or check without spelling with --no-dictionary\n",
              .Needs = TNeeds::Dictionary},
    TListCase{.Name = "MissingAcceptFile",
              .Nouns = L("ami", "R"),
              .Irregulars = "",
              .Args = {"--accept", "@absent.txt"},
              .Status = CheckFailed,
              .Out = "",
              .Err = "varlenc-check: cannot read $/absent.txt (the words to accept)\n",
              .Needs = TNeeds::Dictionary},
};

// The lambda replaces GoogleTest's running numbers by the names of the cases, so a single one can
// be picked with a filter such as *CheckListTest*GitanI.
INSTANTIATE_TEST_SUITE_P(Lists, CheckListTest, ::testing::ValuesIn(ListCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Covers the result that is returned whole, in three rounds on one folder: with faults, with an
// accepted word, and without spelling.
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
    // The summary has the same words as the command's last line but no line end, and it says
    // "problem" in the singular for a count of 1.
    EXPECT_EQ(result.Summary,
              std::string("4 nouns (2 not regular), ") + (spelled ? "2 problems" : "1 problem"));
    const std::string nouns = (dir.Path() / NounFileName).generic_string();
    const std::string irregulars = (dir.Path() / IrregularFileName).generic_string();
    EXPECT_EQ(std::tuple(result.NounCount, result.NonRegularCount, result.ProblemCount),
              std::tuple(4, 2, std::int64_t{spelled ? 2 : 1}));
    // Turns a record into a tuple, which can be compared and printed in one go. A field that is
    // not listed here is not checked by this test.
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
    // "neveu" has a record here, although the command leaves a missing irregular out of standard
    // error. The records replace both streams, so they also carry what would otherwise be seen in
    // the report alone. The unused entry is filed under the irregular list, with its own line
    // number.
    expected.insert(expected.end(), {T{nouns, 3, "neveu", "missing irregular", "irrégulier"},
                                     T{irregulars, 1, "duc", "is used by no irregular noun", ""},
                                     T{nouns, 5, "ami", "is listed twice (first at line 1)", ""}});
    EXPECT_EQ(records, expected);

    // A word of the folder's own accepted list is no problem, and a clean folder gives no record.
    dir.Write(NounFileName, NounLine("étudiant", "R") + "\n");
    // Emptied so that the unused "duc" entry of the first round gives no record in this one.
    dir.Write(IrregularFileName, "");
    // No option names this file: CheckFolder finds it by its name in the folder, and that alone
    // turns "étudiantte" from a problem into an accepted word.
    dir.Write(AcceptFileName, "étudiantte\n");
    const TCheckResult clean = CheckFolder(dir.Path());
    EXPECT_EQ(clean.Status, CheckClean);
    EXPECT_EQ(clean.Summary, "1 noun (1 not regular), 0 problems");
    EXPECT_TRUE(clean.Records.empty());

    // Without spelling the reply is no problem either, and the result says it was not spelled.
    dir.Write(AcceptFileName, "");
    TCheckOptions noSpelling;
    // The accepted words have just been emptied, so this switch is the one thing that keeps
    // "étudiantte" from being reported.
    noSpelling.Spell = false;
    const TCheckResult unspelled = CheckFolder(dir.Path(), noSpelling);
    EXPECT_EQ(unspelled.Status, CheckClean);
    EXPECT_FALSE(unspelled.SpellingChecked);
    // The counter-check: the same folder with the default options does have a problem when words
    // are spelled, which proves that the clean result above came from the switch and not from the
    // list.
    EXPECT_EQ(CheckFolder(dir.Path()).Status, spelled ? CheckProblems : CheckClean);
}

// A failure is not thrown but returned: the status and FailedOn tell what kind it is, and the
// summary holds the message in place of the counts. No records come with it.
TEST(CheckFolderTest, AFolderWithoutListsFails) {
    TTempDir dir;
    const TCheckResult result = CheckFolder(dir.Path());
    EXPECT_EQ(result.Status, CheckFailed);
    EXPECT_EQ(result.FailedOn, TCheckCause::Lists);
    EXPECT_EQ(result.Summary, (dir.Path() / NounFileName).generic_string() + ": File not found");
    EXPECT_TRUE(result.Records.empty());
}

// The records of a repeated noun are those of its first line, each at its own line.
TEST(CheckFolderTest, RepeatsOfANounWithAProblemHaveTheirOwnLines) {
    TTempDir dir;
    dir.Write(NounFileName, L("neveu", "I") + L("ami", "-") + L("neveu", "I") + L("neveu", "I"));
    dir.Write(IrregularFileName, "");
    TCheckOptions noSpelling;
    noSpelling.Spell = false;
    const TCheckResult result = CheckFolder(dir.Path(), noSpelling);
    const std::string nouns = (dir.Path() / NounFileName).generic_string();
    std::vector<std::tuple<std::string, std::int64_t, std::string, std::string>> records;
    for (const TCheckRecord& r : result.Records) {
        records.emplace_back(r.File, r.Line, r.Text, r.What);
    }
    using T = decltype(records)::value_type;
    EXPECT_EQ(records, (decltype(records){
                           T{nouns, 1, "neveu", "missing irregular"},
                           T{nouns, 3, "neveu", "missing irregular"},
                           T{nouns, 4, "neveu", "missing irregular"},
                           T{nouns, 3, "neveu", "is listed twice (first at line 1)"},
                           T{nouns, 4, "neveu", "is listed twice (first at line 1)"},
                       }));
    // The three problems are the three lines of "neveu" with no irregular entry. The two findings
    // about repeats add nothing to the count; otherwise it would be 5.
    EXPECT_EQ(result.Summary, "4 nouns (3 not regular), 3 problems");
}

// A dictionary that cannot be read stops the command's check; the window's check goes on without
// spelling and keeps the reason.
TEST(CheckFolderTest, ADictionaryThatCannotBeReadIsToldApart) {
    if (!HaveDictionarySupport()) {
        GTEST_SKIP() << "built without a dictionary: no dictionary is opened";
    }
    TTempDir dir;
    // "neveu" has a problem that needs no dictionary, so the second run can show that the rest of
    // the check still takes place.
    dir.Write(NounFileName, L("neveu", "I") + L("ami", "-"));
    dir.Write(IrregularFileName, "");
    TCheckOptions options;
    // A path without an extension, as the option takes it. The .aff file is looked for first, so
    // it is the one the message names.
    options.Dictionary = "/nulle/part/fr";
    const std::string message =
        "varlenc-check: cannot read /nulle/part/fr.aff: install the Debian package "
        "hunspell-fr-comprehensive, name another dictionary with --dictionary PATH, or check "
        "without spelling with --no-dictionary";
    const TCheckResult stopped = CheckFolder(dir.Path(), options);
    EXPECT_EQ(stopped.Status, CheckFailed);
    EXPECT_EQ(stopped.FailedOn, TCheckCause::Dictionary);
    EXPECT_EQ(stopped.Summary, message);
    EXPECT_TRUE(stopped.Records.empty());

    // The same options, changed in this one point, turn the failure into a check that goes on.
    // FailedOn is then None, and the reason moves from the summary to SpellingFailure.
    options.SpellingOptional = true;
    const TCheckResult unspelled = CheckFolder(dir.Path(), options);
    EXPECT_EQ(unspelled.Status, CheckProblems);
    EXPECT_EQ(unspelled.FailedOn, TCheckCause::None);
    EXPECT_FALSE(unspelled.SpellingChecked);
    EXPECT_EQ(unspelled.SpellingFailure, message);
    // The reason is kept in two forms: the finished English message above, and a finding that
    // FindingText can put into another language for a window. The French text has no program name
    // and no advice about command options.
    EXPECT_EQ(FindingText(unspelled.SpellingFailureWhat, TLanguage::French),
              "le dictionnaire /nulle/part/fr.aff ne peut pas être lu (paquet Debian "
              "hunspell-fr-comprehensive)");
    EXPECT_EQ(unspelled.Summary, "2 nouns (1 not regular), 1 problem");
    // An assertion that ends the test, because the next line reads the first record and must not
    // do so on an empty list.
    ASSERT_EQ(unspelled.Records.size(), 1U);
    EXPECT_EQ(unspelled.Records[0].What, "missing irregular");

    // The lists are read first: when they cannot be, that is the failure, whatever the options.
    std::filesystem::remove(dir.Path() / IrregularFileName);
    // Now the dictionary and a list are both unreadable. The expected cause is the list:
    // SpellingOptional excuses a missing dictionary, never a missing list.
    const TCheckResult noLists = CheckFolder(dir.Path(), options);
    EXPECT_EQ(noLists.Status, CheckFailed);
    EXPECT_EQ(noLists.FailedOn, TCheckCause::Lists);
    EXPECT_EQ(noLists.Summary,
              (dir.Path() / IrregularFileName).generic_string() + ": File not found");
}

// The installed words lie in ../share/varlenc beside the program, else in the source tree.
TEST(CheckerTest, FindsTheInstalledAcceptedWords) {
    // Builds a small installation, prefix/bin and prefix/share/varlenc, beside a source folder.
    // The share folder exists from the start but is empty, so the first results show that the file
    // itself is looked for and not just its folder.
    TTempDir dir;
    const std::filesystem::path bin = dir.Path() / "prefix" / "bin";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(dir.Path() / "source");
    std::filesystem::create_directories(dir.Path() / "prefix" / "share" / "varlenc");
    dir.Write("source/mots-acceptes.txt", "gitanne\n");
    const std::filesystem::path source = dir.Path() / "source";
    // With nothing installed yet, the source folder is the fallback. The next two lines take it
    // away, once with an empty path and once with a folder that does not exist; both must give an
    // empty path, not the name of a file that is not there.
    EXPECT_EQ(FindBundledAcceptFile(bin, source), source / AcceptFileName);
    EXPECT_EQ(FindBundledAcceptFile(bin, {}), std::filesystem::path());
    EXPECT_EQ(FindBundledAcceptFile(bin, dir.Path() / "nowhere"), std::filesystem::path());
    // From here on both places have the file, and the installed one must win. Paths are compared
    // as text, so the result has to be free of "bin/..", even though it is found by going up from
    // the program's folder.
    dir.Write("prefix/share/varlenc/mots-acceptes.txt", "étudiantte\n");
    EXPECT_EQ(FindBundledAcceptFile(bin, source),
              dir.Path() / "prefix" / "share" / "varlenc" / AcceptFileName);
}

TEST(CheckerTest, CommandLine) {
    const TRun help = Check({"--help"});
    // Asking for help is a success: the usage goes to standard output and standard error stays
    // empty, even without the note about the missing dictionary.
    EXPECT_EQ(help.Status, CheckClean);
    EXPECT_EQ(help.Out.rfind("usage: varlenc-check [DIR]\n", 0), 0U);
    EXPECT_EQ(help.Err, "");
    // In turn: two folders, a short and a long option that do not exist, an option without its
    // value, one with an empty value, and two options that contradict each other.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"a", "b"},
                                               {"-x"},
                                               {"--all"},
                                               {"--accept"},
                                               {"--dictionary", ""},
                                               {"--no-dictionary", "--dictionary", "fr"}}) {
        // A wrong call ends with the status of a failed check, not of a list with problems. The
        // usage must be the very first text on standard error, so no note may come before it, and
        // the report stays empty.
        const TRun wrong = Check(args);
        EXPECT_EQ(wrong.Status, CheckFailed) << args[0];
        EXPECT_EQ(wrong.Err.rfind("usage: varlenc-check [DIR]\n", 0), 0U) << args[0];
        EXPECT_EQ(wrong.Out, "");
    }
}

} // namespace
} // namespace varlenc
