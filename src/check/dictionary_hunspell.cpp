#include "check/dictionary.h"

#include "wordlists/filebytes.h"
#include "wordlists/ioerror.h"

#include <hunspell.hxx>

#include <cstdint>
#include <fstream>
#include <iconv.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace varlenc {

namespace {

void RequireReadable(const std::filesystem::path& file) {
    if (!std::ifstream(file, std::ios::binary)) {
        throw EDictionaryError("cannot read " + file.string(),
                               {TFindingKind::DictionaryUnreadable, file.string()});
    }
}

} // namespace

struct TDictionary::TImpl {
    explicit TImpl(const std::filesystem::path& base)
        : Spell((base.string() + ".aff").c_str(), (base.string() + ".dic").c_str()) {
        Encoding = Spell.get_dict_encoding();
        if (Encoding != "UTF-8" && Encoding != "utf-8") {
            const iconv_t convert = ::iconv_open(Encoding.c_str(), "UTF-8");
            // iconv_open's failure is the descriptor (iconv_t)-1.
            if (reinterpret_cast<std::intptr_t>(convert) == -1) {
                throw EDictionaryError("the dictionary's encoding " + Encoding +
                                           " cannot be converted from UTF-8",
                                       {TFindingKind::DictionaryUnreadable, base.string()});
            }
            Convert = convert;
        }
    }
    TImpl(const TImpl&) = delete;
    TImpl& operator=(const TImpl&) = delete;
    ~TImpl() {
        if (Convert) {
            ::iconv_close(*Convert);
        }
    }

    // The word in the dictionary's own encoding (the .aff's SET); false when it has no such
    // spelling, which makes the word unknown.
    bool ToDictionary(std::string_view word, std::string& converted) const {
        if (!Convert) {
            converted.assign(word);
            return true;
        }
        std::string in(word);
        converted.assign(word.size() * 4 + 4, '\0');
        char* from = in.data();
        std::size_t fromLeft = in.size();
        char* to = converted.data();
        std::size_t toLeft = converted.size();
        ::iconv(*Convert, nullptr, nullptr, nullptr, nullptr);
        if (::iconv(*Convert, &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1)) {
            return false;
        }
        converted.resize(converted.size() - toLeft);
        return true;
    }

    Hunspell Spell;
    std::string Encoding;
    std::optional<iconv_t> Convert; // none for a UTF-8 dictionary
};

bool HaveDictionarySupport() {
    return true;
}

TDictionary::TDictionary(const std::filesystem::path& base) {
    // Hunspell itself loads a missing file as an empty dictionary, which would call every word
    // unknown.
    RequireReadable(base.string() + ".aff");
    RequireReadable(base.string() + ".dic");
    Impl_ = std::make_unique<TImpl>(base);
}

TDictionary::~TDictionary() = default;

void TDictionary::Accept(const std::filesystem::path& file) {
    // Read as the lists are, so that a pipe or a device in the folder cannot make the check wait.
    std::string bytes;
    try {
        ReadFileBytes(file, bytes);
    } catch (const EInOutError&) {
        throw EDictionaryError("cannot read " + file.string(),
                               {TFindingKind::AcceptedWordsUnreadable, file.string()});
    }
    std::istringstream in(bytes);
    std::string line;
    std::string converted;
    while (std::getline(in, line)) {
        while (!line.empty() &&
               (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.pop_back();
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // "word/model" gives the word the affixes of a model word, as in Hunspell's own
        // personal dictionaries.
        const std::size_t slash = line.find('/');
        std::string model;
        if (slash != std::string::npos && Impl_->ToDictionary(line.substr(slash + 1), model)) {
            line.resize(slash);
        }
        if (!Impl_->ToDictionary(line, converted)) {
            continue;
        }
        // Hunspell adds nothing when the model is no stem of its own with endings (a derived
        // form such as "chatte"): the word is then accepted as it stands.
        if (model.empty() || Impl_->Spell.add_with_affix(converted, model) != 0) {
            Impl_->Spell.add(converted);
        }
    }
    Known_.clear();
}

bool TDictionary::Knows(std::string_view word) {
    const auto [it, added] = Known_.try_emplace(std::string(word), false);
    if (added) {
        std::string converted;
        it->second = Impl_->ToDictionary(word, converted) && Impl_->Spell.spell(converted);
    }
    return it->second;
}

} // namespace varlenc
