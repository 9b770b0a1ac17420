#include "testing/walkfeminine.h"

#include "feminine/irregularlookup.h"

namespace varlenc {

void GetFeminine(const TNoun& noun, const TIrregulars& irregulars, std::string& answer1,
                 std::string& answer2) {
    // The walk alone chooses the entry; a lookup over just that entry then derives the replies.
    TIrregulars found;
    if (const TIrregular* entry = FindIrregularByWalk(irregulars, noun.Masculine)) {
        found.push_back(*entry);
    }
    GetFeminine(noun, TIrregularLookup(found), answer1, answer2);
}

} // namespace varlenc
