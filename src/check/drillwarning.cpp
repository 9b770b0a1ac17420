#include "check/drillwarning.h"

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

bool StopsTheDrill(const TCheckRecord& record) {
    return Has(record, {TFindingKind::NoFeminine, TFindingKind::MissingIrregular,
                        TFindingKind::UnreadableIrregular});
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

    std::size_t stopping = 0;
    std::vector<std::string> nouns; // distinct, in the order of the list
    std::size_t foreign = 0;
    std::vector<std::string> places;
    for (const TCheckRecord& record : result.Records) {
        if (StopsTheDrill(record)) {
            ++stopping;
            if (std::find(nouns.begin(), nouns.end(), record.Text) == nouns.end()) {
                nouns.push_back(record.Text);
            }
        }
        if (HoldsForeignBytes(record)) {
            // A line may hold two such findings, a mark and another encoding.
            const std::string place = std::filesystem::path(record.File).filename().string() +
                                      ", ligne " + std::to_string(record.Line);
            if (std::find(places.begin(), places.end(), place) == places.end()) {
                ++foreign;
                places.push_back(place);
            }
        }
    }
    std::string parts;
    if (stopping > 0) {
        parts = Count(stopping, "substantif arrêterait", "substantifs arrêteraient") +
                " l'exercice (" + FirstNames(nouns) + ")";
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
