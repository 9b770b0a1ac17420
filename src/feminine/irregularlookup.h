#pragma once
// Finds the irregular entry of a noun without walking the whole list each time.

#include "wordlists/irregularlist.h"

#include "text/flatindex.h"

#include <string_view>

namespace varlenc {

// Built once from a list that then stays unchanged (it keeps views into it). Find gives what a
// walk of the whole list gives: the last entry whose Masculine equals the noun, or none.
class TIrregularLookup {
public:
    explicit TIrregularLookup(const TIrregulars& irregulars);
    const TIrregular* Find(std::string_view masculine) const;

private:
    struct TMasculineOf {
        const TIrregulars* List;
        std::string_view operator()(std::size_t i) const { return (*List)[i].Masculine; }
    };
    const TIrregulars* List_;
    TFlatIndex<TMasculineOf> LastIndex_;
};

// The plain walk, the reference the lookup must agree with.
const TIrregular* FindIrregularByWalk(const TIrregulars& irregulars, std::string_view masculine);

} // namespace varlenc
