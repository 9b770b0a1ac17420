#include "feminine/irregularlookup.h"

namespace varlenc {

TIrregularLookup::TIrregularLookup(const TIrregulars& irregulars) : List_(&irregulars) {
    LastIndex_.reserve(irregulars.size());
    for (std::size_t i = 0; i < irregulars.size(); ++i) {
        // A later entry with the same masculine replaces the earlier one, as in a full walk.
        LastIndex_.insert_or_assign(std::string_view(irregulars[i].Masculine), i);
    }
}

const TIrregular* TIrregularLookup::Find(std::string_view masculine) const {
    const auto found = LastIndex_.find(masculine);
    return found == LastIndex_.end() ? nullptr : &(*List_)[found->second];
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
