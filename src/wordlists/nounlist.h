#pragma once
// The noun list, substantifs.txt: the noun in columns 1-30, its code letter in column 31.

#include "wordlists/filebytes.h"
#include "wordlists/ioerror.h"
#include "wordlists/lines.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace varlenc {

inline constexpr const char* NounFileName = "substantifs.txt";
inline constexpr char RegularCode = '-';

struct TNoun {
    std::string Masculine; // columns 1-30, trimmed, a note in parentheses included
    char Code = '\0';      // first byte of the 31st character
    bool operator==(const TNoun&) const = default;
};
using TNouns = std::vector<TNoun>;

// Reads substantifs.txt from the working directory. Throws EInOutError; after a failure the
// list and the counts hold the entries read before it.
void ReadNouns(TNouns& nouns, std::int32_t& nounCount, std::int32_t& nonRegularCount);
void ReadNouns(const std::filesystem::path& file, TNouns& nouns, std::int32_t& nounCount,
               std::int32_t& nonRegularCount);
// The same from any source of the file's bytes.
void ReadNouns(const TReadSome& source, std::size_t sizeHint, TNouns& nouns,
               std::int32_t& nounCount, std::int32_t& nonRegularCount);

// Appends the entries of `bytes` (a whole file's content) and raises the counts entry by entry.
// `onEntryLine` hears of every line that is neither empty nor a comment; a line shorter than 31
// characters is not well formed, and makes no entry.
void ParseNouns(std::string_view bytes, TNouns& nouns, std::int32_t& nounCount,
                std::int32_t& nonRegularCount, const TOnEntryLine& onEntryLine = {});

} // namespace varlenc
