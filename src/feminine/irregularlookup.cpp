#include "feminine/irregularlookup.h"

namespace varlenc {

TIrregularLookup::TIrregularLookup(const TIrregulars& irregulars)
    : List_(&irregulars), LastIndex_(irregulars.size(), TMasculineOf{&irregulars}) {
    for (std::size_t i = 0; i < irregulars.size(); ++i) {
        // A later entry with the same masculine replaces the earlier one, as in a full walk.
        LastIndex_.Insert(i, true);
    }
}

const TIrregular* TIrregularLookup::Find(std::string_view masculine) const {
    const std::size_t found = LastIndex_.Find(masculine);
    return found == decltype(LastIndex_)::NoPosition ? nullptr : &(*List_)[found];
}

const TIrregular* FindIrregularByWalk(const TIrregulars& irregulars, std::string_view masculine) {
    const TIrregular* last = nullptr;
    for (const TIrregular& entry : irregulars) {
        if (entry.Masculine == masculine) {
            last = &entry;
        }
    }
    return last;
}

} // namespace varlenc
