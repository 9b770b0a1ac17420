/*
 * Turns the arguments of varlenc-check into options and a folder, then hands them to CheckLists,
 * whose return value becomes the exit status. Parsing ends in one of three ways: help prints the
 * usage on the output stream with status 0, wrong arguments print the same text on the error
 * stream with status 2, and otherwise the check runs. The options are filled while the arguments
 * are read, so they count only when parsing ends in Check.
 */
#include "check/command.h"

#include "check/checker.h"
#include "check/dictionary.h"

#include <ostream>
#include <string_view>

namespace varlenc {

namespace {

constexpr std::string_view Usage =
    "usage: varlenc-check [DIR]\n"
    "       varlenc-check [--dictionary PATH | --no-dictionary] [--accept FILE] [DIR]\n"
    "Checks DIR/substantifs.txt and DIR/irreguliers.txt (DIR defaults to the current\n"
    "directory) with the drill's own readers and rules, and spells every accepted reply\n"
    "against a French dictionary. Prints one tab-separated line per noun: line, masculine,\n"
    "code, first reply, second reply, problem, rule.\n"
    "  --dictionary PATH  the Hunspell dictionary PATH.aff/PATH.dic (default\n"
    "                     /usr/share/hunspell/fr_FR)\n"
    "  --no-dictionary    checks no spelling\n"
    "  --accept FILE      words to accept although the dictionary lacks them, one a line,\n"
    "                     '#' for comments (default DIR/mots-acceptes.txt when present);\n"
    "                     the installed mots-acceptes.txt applies as well\n"
    "Exit status: 0 clean, 1 problems found, 2 a file or the dictionary cannot be read or\n"
    "the arguments are wrong.\n";

enum class TArguments { Check, Help, Wrong };

// The options and the folder, read in order: an argument found wrong before "--help" is wrong.
TArguments ParseArguments(const std::vector<std::string>& args, TCheckOptions& options,
                          std::filesystem::path& dir) {
    // The caller's `dir` already holds ".", so its value cannot tell whether a folder was given.
    bool haveDir = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            return TArguments::Help;
        }
        if (arg == "--dictionary" || arg == "--accept") {
            // The next argument is taken whatever it looks like: `--accept --help` names a file
            // "--help". An empty value is wrong because an empty path in the options means that
            // none was given.
            if (i + 1 == args.size() || args[i + 1].empty()) {
                return TArguments::Wrong;
            }
            (arg == "--dictionary" ? options.Dictionary : options.Accept) = args[++i];
            continue;
        }
        if (arg == "--no-dictionary") {
            options.Spell = false;
            continue;
        }
        // A lone "-" passes as a folder name; a longer argument with a leading dash is an unknown
        // option by now.
        if ((arg.size() > 1 && arg.front() == '-') || haveDir) {
            return TArguments::Wrong;
        }
        dir = arg;
        haveDir = true;
    }
    // --dictionary and --no-dictionary contradict each other in either order, so this waits for
    // the last argument.
    return options.Spell || options.Dictionary.empty() ? TArguments::Check : TArguments::Wrong;
}

} // namespace

int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const std::filesystem::path& bundledAccept) {
    std::filesystem::path dir = ".";
    TCheckOptions options;
    options.BundledAccept = bundledAccept;
    switch (ParseArguments(args, options, dir)) {
    case TArguments::Help:
        out << Usage;
        return CheckClean;
    case TArguments::Wrong:
        err << Usage;
        return CheckFailed;
    case TArguments::Check:
        break;
    }
    // A remark, not an error: the check still runs and gives the status.
    if (!HaveDictionarySupport()) {
        err << "varlenc-check: built without a dictionary: checks no spelling\n";
    }
    return CheckLists(dir, options, out, err);
}

} // namespace varlenc
