#include "check/checker.h"

#include "testing/tempdir.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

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

TEST(CheckerTest, ListsEveryNounAndItsProblems) {
    TTempDir dir;
    dir.Write(NounFileName, "# personnes\r\n" + NounLine("ami", "-") + "\r\n" +
                                NounLine("roi", "I") + "\r\n\r\n" + NounLine("neveu", "I") +
                                "\r\n" + NounLine("bijou", "R") + "\r\nchat  R\r\n" +
                                NounLine("ami", "-") + "\r\n" + NounLine("ta\tb", "x") + "\r\n");
    dir.Write(IrregularFileName, "roi - reine\nduc - duchesse\n");
    const TRun run = Check({dir.Path().string()});
    EXPECT_EQ(run.Status, CheckProblems);
    EXPECT_EQ(run.Out, "2\tami\t-\tune amie\tune amie\t\n"
                       "3\troi\tI\tune reine\tune reine\t\n"
                       "5\tneveu\tI\t\t\tmissing irregular\n"
                       "6\tbijou\tR\tune \tune \tno feminine\n"
                       "8\tami\t-\tune amie\tune amie\t\n"
                       "9\tta\\tb\tx\tune ta\\tbe\tune ta\\tbe\t\n");
    const std::string nouns = (dir.Path() / NounFileName).generic_string();
    const std::string irregulars = (dir.Path() / IrregularFileName).generic_string();
    EXPECT_EQ(run.Err, nouns + ":7: entry shorter than 31 characters\n" + irregulars +
                           ":2: \"duc\" is used by no irregular noun\n" + nouns +
                           ":8: \"ami\" is listed twice (first at line 2)\n"
                           "6 nouns (4 not regular), 2 problems\n");
}

TEST(CheckerTest, CleanListsExitZero) {
    TTempDir dir;
    dir.Write(NounFileName, NounLine("ami", "-") + "\n" + NounLine("roi", "I") + "\n");
    dir.Write(IrregularFileName, "# famille royale\nroi - reine\n");
    const TRun run = Check({dir.Path().string()});
    EXPECT_EQ(run.Status, CheckClean);
    EXPECT_EQ(run.Err, "2 nouns (1 not regular), 0 problems\n");
}

TEST(CheckerTest, FlagsShadowedAndMalformedIrregularEntries) {
    TTempDir dir;
    dir.Write(NounFileName, NounLine("roi", "I") + "\n");
    dir.Write(IrregularFileName, "roi - reyne\nroi - reine\nduc\n");
    const TRun run = Check({dir.Path().string()});
    EXPECT_EQ(run.Status, CheckProblems);
    EXPECT_EQ(run.Out, "1\troi\tI\tune reine\tune reine\t\n");
    const std::string irregulars = (dir.Path() / IrregularFileName).generic_string();
    EXPECT_NE(run.Err.find(irregulars + ":3: no \" - \""), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find(irregulars + ":1: \"roi\" is used by no irregular noun (a later line "
                                        "overrides it)"),
              std::string::npos)
        << run.Err;
}

TEST(CheckerTest, EscapesBytesThatWouldBreakTheOutput) {
    TTempDir dir;
    dir.Write(NounFileName, NounLine("a\\b", "\x01") + "\n" + NounLine("ami", "é") + "\n");
    dir.Write(IrregularFileName, "");
    const TRun run = Check({dir.Path().string()});
    EXPECT_EQ(run.Out, "1\ta\\\\b\t\\x01\tune a\\\\be\tune a\\\\be\t\n"
                       "2\tami\t\\xC3\tune amie\tune amie\t\n");
}

TEST(CheckerTest, UnreadableFilesExitTwoAndNameTheFile) {
    TTempDir dir;
    TRun run = Check({dir.Path().string()});
    EXPECT_EQ(run.Status, CheckFailed);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, (dir.Path() / NounFileName).generic_string() + ": File not found\n");

    dir.Write(NounFileName, NounLine("ami", "-") + "\n");
    run = Check({dir.Path().string()});
    EXPECT_EQ(run.Status, CheckFailed);
    EXPECT_EQ(run.Err, (dir.Path() / IrregularFileName).generic_string() + ": File not found\n");

    std::filesystem::create_directory(dir.Path() / "sub");
    std::filesystem::create_directory(dir.Path() / "sub" / NounFileName);
    run = Check({(dir.Path() / "sub").string()});
    EXPECT_EQ(run.Status, CheckFailed);
    EXPECT_EQ(run.Err.rfind((dir.Path() / "sub" / NounFileName).generic_string() + ": ", 0), 0U)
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
    EXPECT_EQ(run.Out, "1\tami\t-\tune amie\tune amie\t\n");
    EXPECT_EQ(missing.Err, "absent/substantifs.txt: File not found\n");
}

TEST(CheckerTest, CommandLine) {
    const TRun help = Check({"--help"});
    EXPECT_EQ(help.Status, CheckClean);
    EXPECT_EQ(help.Out.rfind("usage: varlenc-check [DIR]\n", 0), 0U);
    EXPECT_EQ(help.Err, "");
    for (const auto& args : std::vector<std::vector<std::string>>{{"a", "b"}, {"-x"}, {"--all"}}) {
        const TRun wrong = Check(args);
        EXPECT_EQ(wrong.Status, CheckFailed) << args[0];
        EXPECT_EQ(wrong.Err.rfind("usage: varlenc-check [DIR]\n", 0), 0U) << args[0];
        EXPECT_EQ(wrong.Out, "");
    }
}

} // namespace
} // namespace varlenc
