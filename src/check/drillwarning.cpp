#include "check/drillwarning.h"

#include "wordlists/nounlist.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace varlenc {

namespace {

// How many nouns or lines a warning names before it points to the check window.
constexpr std::size_t NamedCount = 3;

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

bool HoldsForeignBytes(const TCheckRecord& record) {
    return Has(record, {TFindingKind::NotUtf8, TFindingKind::Utf16File, TFindingKind::Utf8Mark});
}

// "a, b, c…": the first names, an ellipsis when there are more.
std::string FirstNames(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < NamedCount; ++i) {
        text.append(i == 0 ? "" : ", ").append(names[i]);
    }
    return names.size() > NamedCount ? text + "…" : text;
}

std::string Count(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

std::string DrillWarning(const TCheckResult& result) {

    std::size_t leftOut = 0;
    // Distinct, in the order of the list: nouns by their text, noun lines by their place.
    std::vector<std::string> nouns;
    std::vector<std::string> places;
    const auto addOnce = [](std::vector<std::string>& names, const std::string& name) {
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            return false;
        }
        names.push_back(name);
        return true;
    };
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
    return "Attention : " + parts + " — voir Exercice > Vérifier les listes…";
}

} // namespace varlenc
