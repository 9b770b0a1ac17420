#include "check/drillwarning.h"

#include "check/listlines.h"
#include "check/nounwalk.h"
#include "check/textfindings.h"
#include "feminine/codeletter.h"
#include "feminine/feminine.h"
#include "feminine/irregularlookup.h"
#include "text/utf8checks.h"
#include "wordlists/filebytes.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace varlenc {

namespace {

// How many nouns or lines a warning names before it points to the check window.
constexpr std::size_t NamedCount = 3;

// One finding of a listed kind is enough; a record without findings gives false.
bool Has(const TCheckRecord& record, std::initializer_list<TFindingKind> kinds) {
    return std::any_of(record.Findings.begin(), record.Findings.end(), [&](const TFinding& f) {
        return std::find(kinds.begin(), kinds.end(), f.Kind) != kinds.end();
    });
}

// Nouns the drill leaves out of its draw as it cannot form their feminine.
bool WithoutFeminine(const TCheckRecord& record) {
    return Has(record, {TFindingKind::NoFeminine, TFindingKind::MissingIrregular,
                        TFindingKind::UnreadableIrregular});
}

// The drill leaves a noun out of its draw when its line is not UTF-8 as well.
bool NounLineNotUtf8(const TCheckRecord& record) {
    return std::filesystem::path(record.File).filename() == NounFileName &&
           Has(record, {TFindingKind::NotUtf8});
}

// Not exclusive with StopsTheDrill: when an irregular entry is in Latin-1, its noun is counted
// there and the entry's own line here.
bool HoldsForeignBytes(const TCheckRecord& record) {
    return Has(record, {TFindingKind::NotUtf8, TFindingKind::Utf16File, TFindingKind::Utf8Mark});
}

// "a, b, c…": the first names, an ellipsis when there are more.
std::string FirstNames(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < NamedCount; ++i) {
        text.append(i == 0 ? "" : ", ").append(names[i]);
    }
    // Exactly three names get no ellipsis; a fourth turns "a, b, c" into "a, b, c…".
    return names.size() > NamedCount ? text + "…" : text;
}

std::string Count(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// What the warning names: a place as "substantifs.txt, ligne 3".
std::string Place(const char* file, std::int64_t line) {
    return std::string(file) + ", ligne " + std::to_string(line);
}

// Adds `name` unless it is there; false when it was.
bool AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) != names.end()) {
        return false;
    }
    names.push_back(name);
    return true;
}

// Only so many distinct names are kept: those shown, one to know that more follow, and room for
// a place that a noun's name happens to spell.
constexpr std::size_t KeptNames = 2 * (NamedCount + 1);

} // namespace

std::string WarningText(std::size_t leftOut, const std::vector<std::string>& nouns,
                        const std::vector<std::string>& places);

std::string DrillWarning(const TCheckResult& result) {

    std::size_t leftOut = 0;
    // Distinct, in the order of the list: nouns by their text, noun lines by their place.
    std::vector<std::string> nouns;
    std::vector<std::string> places;
    const auto addOnce = AddOnce;
    for (const TCheckRecord& record : result.Records) {
        const std::string place = std::filesystem::path(record.File).filename().string() +
                                  ", ligne " + std::to_string(record.Line);
        if (WithoutFeminine(record)) {
            ++leftOut;
            addOnce(nouns, record.Text);
        } else if (NounLineNotUtf8(record)) {
            leftOut += addOnce(nouns, place) ? 1 : 0;
        }
        // A line may hold two such findings, a mark and another encoding.
        if (HoldsForeignBytes(record)) {
            addOnce(places, place);
        }
    }
    // A noun line in another encoding is said once, among the nouns left out.
    std::erase_if(places, [&](const std::string& place) {
        return std::find(nouns.begin(), nouns.end(), place) != nouns.end();
    });
    return WarningText(leftOut, nouns, places);
}

std::string WarningText(std::size_t leftOut, const std::vector<std::string>& nouns,
                        const std::vector<std::string>& places) {
    const std::size_t foreign = places.size();
    std::string parts;
    if (leftOut > 0) {
        parts = Count(leftOut, "substantif laissé", "substantifs laissés") +
                " de côté par l'exercice (" + FirstNames(nouns) + ")";
    }
    if (foreign > 0) {
        parts += (parts.empty() ? "" : ", ") +
                 Count(foreign, "ligne enregistrée", "lignes enregistrées") +
                 " dans un autre encodage ou avec une marque d'ordre des octets (" +
                 FirstNames(places) + ")";
    }
    if (parts.empty()) {
        return {};
    }
    return "Attention\u00a0: " + parts + " — voir Exercice > Vérifier les listes…";
}

} // namespace varlenc

namespace varlenc {

namespace {

// What the walk of the noun list finds, in the order the check's records give it: the noun
// lines in another encoding first, then the nouns without a feminine.
struct TNounsLeftOut {
    std::size_t Count = 0;
    std::vector<std::string> Places; // the noun lines in another encoding
    std::size_t PlaceCount = 0;
    std::vector<std::string> Names; // distinct, at most KeptNames
};

// The nouns the drill leaves out of its draw, as CheckNoun and the noun text findings tell them.
void FindNounsLeftOut(std::string_view bytes, const TIrregulars& irregulars, TNounsLeftOut& found) {
    const TIrregularLookup lookup(irregulars);
    // In a file that is UTF-8 as a whole, no noun line is in another encoding.
    const bool utf8 = IsUtf8(bytes);
    TNoun noun;
    std::string answer1;
    std::string answer2;
    ForEachNounLine(
        bytes,
        [&](std::string_view /*line*/, std::int64_t number, const TNounEntry& entry) {
            if (!utf8) {
                const std::optional<TNounTextFinding> text =
                    NounTextProblem(entry.Masculine, false);
                if (text && text->What.Kind == TFindingKind::NotUtf8) {
                    ++found.PlaceCount;
                    if (found.Places.size() < KeptNames) {
                        found.Places.push_back(Place(NounFileName, number));
                    }
                }
            }
            bool withoutFeminine = false;
            if (IsIrregularCode(entry.Code) && lookup.Find(entry.Masculine) == nullptr) {
                withoutFeminine = true; // missing, or unreadable: in another encoding
            } else {
                noun.Masculine.assign(entry.Masculine);
                noun.Code = entry.Code;
                GetFeminine(noun, lookup, answer1, answer2);
                withoutFeminine = IsNoFeminine(answer1);
            }
            if (withoutFeminine) {
                ++found.Count;
                if (found.Names.size() < KeptNames) {
                    AddOnce(found.Names, std::string(entry.Masculine));
                }
            }
        },
        [](std::string_view /*line*/, std::int64_t /*number*/) {});
}

} // namespace

std::string DrillWarning(const std::filesystem::path& folder) {
    std::string bytes;
    TIrregulars irregulars;
    std::vector<std::string> places; // the lines in another encoding, as the check orders them
    try {
        ReadFileBytes(folder / IrregularFileName, bytes);
        TListLines irregularLines;
        ParseIrregularsWithLines(bytes, irregulars, irregularLines);
        std::vector<TLineFinding> irregularHead;
        FindFileHeadProblems(bytes, false, irregularHead);
        std::vector<TLineFinding> irregularText;
        FindIrregularTextProblems(irregulars, irregularLines, irregularText);

        ReadFileBytes(folder / NounFileName, bytes);
        std::vector<TLineFinding> nounHead;
        FindFileHeadProblems(bytes, true, nounHead);
        TNounsLeftOut left;
        FindNounsLeftOut(bytes, irregulars, left);

        // The check's records: the noun file's head and lines, then the irregular file's.
        std::vector<std::string> nouns = left.Places;
        for (const std::string& name : left.Names) {
            AddOnce(nouns, name);
        }
        const auto addPlaces = [&places, &nouns](const char* file,
                                                 const std::vector<TLineFinding>& findings) {
            for (const TLineFinding& finding : findings) {
                const TFindingKind kind = finding.What.Kind;
                const std::string place = Place(file, finding.Line);
                if ((kind == TFindingKind::NotUtf8 || kind == TFindingKind::Utf16File ||
                     kind == TFindingKind::Utf8Mark) &&
                    std::find(nouns.begin(), nouns.end(), place) == nouns.end()) {
                    AddOnce(places, place);
                }
            }
        };
        addPlaces(NounFileName, nounHead);
        addPlaces(IrregularFileName, irregularHead);
        addPlaces(IrregularFileName, irregularText);
        return WarningText(left.Count + left.PlaceCount, nouns, places);
    } catch (const EInOutError&) {
        return {};
    }
}

} // namespace varlenc
