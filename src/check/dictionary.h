#pragma once
// The spelling of accepted replies against a Hunspell dictionary, each distinct word once.

#include "check/finding.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace varlenc {

// Debian's French dictionary, the .aff/.dic pair without its extension.
inline constexpr const char* DefaultDictionary = "/usr/share/hunspell/fr_FR";
inline constexpr const char* DictionaryPackage = "hunspell-fr-comprehensive";

// False when the checker was built without Hunspell (the Windows build): it then checks no
// spelling, whatever its options say.
bool HaveDictionarySupport();

// A dictionary or a list of accepted words that cannot be read: the message for the command, and
// what it is about, for a window that words it in its own language.
class EDictionaryError : public std::runtime_error {
public:
    EDictionaryError(const std::string& message, TFinding finding)
        : std::runtime_error(message), Finding_(std::move(finding)) {}

    const TFinding& Finding() const { return Finding_; }

private:
    TFinding Finding_;
};

class TDictionary {
public:
    // `base` names the .aff/.dic pair without its extension. Throws EDictionaryError when either
    // file cannot be read.
    explicit TDictionary(const std::filesystem::path& base);
    TDictionary(const TDictionary&) = delete;
    TDictionary& operator=(const TDictionary&) = delete;
    ~TDictionary();

    // Adds the words of a personal dictionary: one word a line, '#' starts a comment line.
    // Throws EDictionaryError when the file cannot be read.
    void Accept(const std::filesystem::path& file);

    // A word as Hunspell spells it (a compound with a hyphen or an apostrophe included). A list
    // repeats its words, so each distinct word reaches Hunspell once.
    bool Knows(std::string_view word);

    // How many distinct words were given to Hunspell.
    std::size_t SpelledCount() const { return Known_.size(); }

private:
    struct TImpl;
    std::unique_ptr<TImpl> Impl_;
    std::unordered_map<std::string, bool> Known_;
};

} // namespace varlenc
