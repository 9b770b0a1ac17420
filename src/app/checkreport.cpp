#include "app/checkreport.h"

#include "check/checker.h"
#include "feminine/rule.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>
#include <string_view>
#include <utility>

namespace varlenc {

namespace {

// The checker speaks to list authors at a terminal; the window speaks French to teachers.
// Anything not in this table is shown as the checker wrote it.
constexpr std::pair<std::string_view, std::string_view> French[] = {
    {"missing irregular", "pas de ligne dans irreguliers.txt"},
    {"no feminine", "aucun féminin : l'exercice s'arrêterait sur ce nom"},
    {"entry shorter than 31 characters", "ligne de moins de 31 caractères, ignorée"},
    {"no \" - \" between masculine and feminine", "pas de « - » entre le masculin et le féminin"},
    {"NUL byte in the entry", "octet nul dans la ligne"},
    {"not valid UTF-8 (saved in another encoding?)",
     "pas en UTF-8 (enregistrée dans un autre codage ?)"},
    {"no noun in columns 1-30", "pas de nom dans les colonnes 1 à 30"},
    {"the noun fills all 30 columns: it may have been cut",
     "le nom remplit les 30 colonnes : il est peut-être coupé"},
    {"the file is UTF-16 (it starts with a UTF-16 byte-order mark); save it as UTF-8",
     "le fichier est en UTF-16 : enregistrez-le en UTF-8"},
    {"the file starts with a UTF-8 byte-order mark, which shifts the columns of its first line "
     "by one; save it without the mark",
     "le fichier commence par une marque d'ordre des octets, qui décale d'une colonne sa "
     "première ligne : enregistrez-le sans"},
};

std::string InFrench(std::string_view text) {
    for (const auto& [english, french] : French) {
        if (text == english) {
            return std::string(french);
        }
    }
    return std::string(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The report escapes a backslash, a tab and other control bytes so that a noun keeps its line.
std::string Unescape(std::string_view field) {
    std::string bytes;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            bytes.push_back(field[i]);
        } else if (field[i + 1] == 't') {
            bytes.push_back('\t');
            ++i;
        } else if (field[i + 1] == 'x' && i + 3 < field.size() && HexDigit(field[i + 2]) >= 0 &&
                   HexDigit(field[i + 3]) >= 0) {
            bytes.push_back(
                static_cast<char>(HexDigit(field[i + 2]) * 16 + HexDigit(field[i + 3])));
            i += 3;
        } else {
            bytes.push_back(field[i + 1]);
            ++i;
        }
    }
    return bytes;
}

std::int64_t Number(std::string_view digits) {
    std::int64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// A noun's line of the report: line, Masculine, Code, Answer1, Answer2, problem.
void AddNounProblem(std::string_view reportLine, std::vector<TCheckRow>& rows) {
    const std::vector<std::string_view> fields = Split(reportLine, '\t');
    if (fields.size() != 6 || fields[5].empty()) {
        return;
    }
    TNoun noun{Unescape(fields[1]), '\0'};
    const std::string code = Unescape(fields[2]);
    noun.Code = code.empty() ? '\0' : code.front();
    rows.push_back({NounFileName, Number(fields[0]), noun.Masculine, InFrench(fields[5]),
                    std::string(RuleText(GetRule(noun)))});
}

// A finding: FILE:LINE: what is wrong, a noun in double quotes when it names one.
bool AddFinding(std::string_view findingLine, const std::string& prefix, const char* file,
                std::vector<TCheckRow>& rows) {
    if (!findingLine.starts_with(prefix)) {
        return false;
    }
    findingLine.remove_prefix(prefix.size());
    const std::size_t colon = findingLine.find(": ");
    if (colon == std::string_view::npos) {
        return false;
    }
    TCheckRow row{file, Number(findingLine.substr(0, colon)), {}, {}, {}};
    std::string_view what = findingLine.substr(colon + 2);
    if (what.starts_with('"')) {
        const std::size_t close = what.find("\" ", 1);
        if (close != std::string_view::npos) {
            row.Noun = std::string(what.substr(1, close - 1));
            what.remove_prefix(close + 2);
        }
    }
    constexpr std::string_view Unused = "is used by no irregular noun";
    constexpr std::string_view Twice = "is listed twice (first at line ";
    if (what.starts_with(Unused)) {
        row.Problem = "aucun nom de code I ne l'emploie";
        if (what.size() > Unused.size()) {
            row.Problem += " (une ligne plus bas la remplace)";
        }
    } else if (what.starts_with(Twice) && what.ends_with(')')) {
        row.Problem = "nom en double (déjà à la ligne " +
                      std::string(what.substr(Twice.size(), what.size() - Twice.size() - 1)) + ")";
    } else {
        row.Problem = InFrench(what);
    }
    rows.push_back(std::move(row));
    return true;
}

std::string Plural(long long count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count > 1 ? many : one);
}

} // namespace

TCheckReport ReportOnFolder(const std::filesystem::path& dir) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = CheckLists(dir, out, err);
    std::vector<std::string_view> errLines = Split(err.view(), '\n');
    while (!errLines.empty() && errLines.back().empty()) {
        errLines.pop_back();
    }
    TCheckReport report;
    if (status == CheckFailed) {
        report.Summary = "Lecture impossible : ";
        report.Summary += errLines.empty() ? std::string_view("?") : errLines.back();
        return report;
    }

    for (const std::string_view line : Split(out.view(), '\n')) {
        AddNounProblem(line, report.Rows);
    }
    const std::size_t problems = report.Rows.size();
    const std::string nounPrefix = (dir / NounFileName).lexically_normal().string() + ":";
    const std::string irregularPrefix = (dir / IrregularFileName).lexically_normal().string() + ":";
    std::string summary = errLines.empty() ? std::string() : std::string(errLines.back());
    for (std::size_t i = 0; i + 1 < errLines.size(); ++i) {
        if (!AddFinding(errLines[i], nounPrefix, NounFileName, report.Rows) &&
            !AddFinding(errLines[i], irregularPrefix, IrregularFileName, report.Rows)) {
            report.Rows.push_back({{}, 0, {}, std::string(errLines[i]), {}});
        }
    }
    // The noun list first, as the teacher reads it; anything the table cannot place comes last.
    const auto order = [](const TCheckRow& row) {
        const int file = row.File == NounFileName ? 0 : row.File == IrregularFileName ? 1 : 2;
        return std::pair(file, row.Line);
    };
    std::stable_sort(
        report.Rows.begin(), report.Rows.end(),
        [&order](const TCheckRow& a, const TCheckRow& b) { return order(a) < order(b); });

    long long nouns = 0;
    long long nonRegular = 0;
    long long counted = 0;
    if (std::sscanf(summary.c_str(), "%lld nouns (%lld not regular), %lld problems", &nouns,
                    &nonRegular, &counted) == 3) {
        const std::size_t findings = report.Rows.size() - problems;
        summary = Plural(nouns, "substantif", "substantifs") + " (" +
                  Plural(nonRegular, "non régulier", "non réguliers") + ") : " +
                  (counted == 0 ? std::string("aucun problème")
                                : Plural(counted, "problème", "problèmes")) +
                  (findings == 0
                       ? std::string()
                       : ", " + Plural(static_cast<long long>(findings), "remarque", "remarques")) +
                  ".";
    }
    report.Summary = summary;
    report.Clean = status == CheckClean && report.Rows.empty();
    return report;
}

} // namespace varlenc
