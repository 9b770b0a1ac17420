/*
 * Holds TIrregularLookup to the result of FindIrregularByWalk on random lists full of repeated
 * nouns, then checks it on a small list with known positions. Results are compared as pointers, so
 * the very entry must match and not just its text. Each list is declared before its lookup and
 * left unchanged, because the lookup points into it.
 */
#include "feminine/irregularlookup.h"

#include "feminine/feminine.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace varlenc {
namespace {

// Many duplicates on purpose: a small vocabulary drawn into a long list.
TIrregulars RandomList(std::mt19937& random, std::size_t size) {
    static const char* const Names[] = {"roi", "dieu", "héros", "coq", "roi (x)", "Roi", "", "duc"};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(Names) - 1);
    TIrregulars list;
    for (std::size_t i = 0; i < size; ++i) {
        // Appending rather than "f" + std::to_string(i): GCC 12 at -O3 wrongly flags the
        // inserting form with -Wrestrict inside libstdc++.
        const std::string number = std::to_string(i);
        list.push_back({Names[pick(random)], std::string("f").append(number),
                        std::string("g").append(number)});
    }
    return list;
}

TEST(IrregularLookupTest, AgreesWithTheWalkOfTheWholeList) {
    // A fixed seed draws the same lists on each run with the same standard library, so a failure
    // can be repeated.
    std::mt19937 random(20200701);
    for (const std::size_t size : {0, 1, 2, 5, 40, 300}) {
        const TIrregulars list = RandomList(random, size);
        const TIrregularLookup lookup(list);
        // "x" is not in the vocabulary, so both searches must give null for it; in the list of
        // size 0 that holds for every name.
        for (const char* name : {"roi", "dieu", "héros", "coq", "roi (x)", "Roi", "", "duc", "x"}) {
            EXPECT_EQ(lookup.Find(name), FindIrregularByWalk(list, name))
                << name << " in a list of " << size;
        }
    }
}

TEST(IrregularLookupTest, TheLastOfTwoEntriesDecides) {
    const TIrregulars list = {
        {"dieu", "déité", "déité"}, {"roi", "reine", "reine"}, {"dieu", "déesse", "déesse"}};
    const TIrregularLookup lookup(list);
    EXPECT_EQ(lookup.Find("dieu"), &list[2]);
    EXPECT_EQ(lookup.Find("roi"), &list[1]);
    EXPECT_EQ(lookup.Find("reine"), nullptr);
}

} // namespace
} // namespace varlenc
