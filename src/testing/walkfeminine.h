#pragma once
// The derivation over the plain irregular list: the reference the tests hold the drill's lookup
// to, since it finds the entry by walking the whole list as the list's rules describe.

#include "feminine/feminine.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <string>

namespace varlenc {

// Both replies as GetFeminine over a lookup gives them, the irregular entry found by the walk.
void GetFeminine(const TNoun& noun, const TIrregulars& irregulars, std::string& answer1,
                 std::string& answer2);

} // namespace varlenc
