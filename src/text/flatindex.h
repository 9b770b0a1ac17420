#pragma once
// An open-addressing index from a string to a position in some list, for lists of a million
// entries where a node-based map spends its time in cache misses. The strings stay in the list;
// the index holds a hash tag and the position, eight bytes a slot.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace varlenc {

// `KeyOf(position)` gives the string stored at a position of the list.
template <typename KeyOf> class TFlatIndex {
public:
    static constexpr std::size_t NoPosition = static_cast<std::size_t>(-1);

    TFlatIndex(std::size_t expected, KeyOf keyOf) : KeyOf_(std::move(keyOf)) {
        std::size_t size = 16;
        while (size < expected + expected / 2) {
            size *= 2;
        }
        Slots_.assign(size, 0);
        Mask_ = size - 1;
    }

    // The position stored under `key`, or NoPosition.
    std::size_t Find(std::string_view key) const {
        const std::uint64_t hash = Hash(key);
        for (std::size_t slot = hash & Mask_;; slot = (slot + 1) & Mask_) {
            const std::uint64_t entry = Slots_[slot];
            if (entry == 0) {
                return NoPosition;
            }
            if (Tag(entry) == Tag(hash) && KeyOf_(Position(entry)) == key) {
                return Position(entry);
            }
        }
    }

    // Stores `position` under its key. When the key is there already, gives the position stored
    // before and, if `replace`, stores the new one in its place; else gives NoPosition.
    std::size_t Insert(std::size_t position, bool replace) {
        const std::string_view key = KeyOf_(position);
        const std::uint64_t hash = Hash(key);
        for (std::size_t slot = hash & Mask_;; slot = (slot + 1) & Mask_) {
            std::uint64_t& entry = Slots_[slot];
            if (entry == 0) {
                entry = (Tag(hash) << 32) | (position + 1);
                if (++Used_ * 4 > Slots_.size() * 3) {
                    Grow();
                }
                return NoPosition;
            }
            if (Tag(entry) == Tag(hash) && KeyOf_(Position(entry)) == key) {
                const std::size_t before = Position(entry);
                if (replace) {
                    entry = (Tag(hash) << 32) | (position + 1);
                }
                return before;
            }
        }
    }

private:
    static std::uint64_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
    static std::uint64_t Tag(std::uint64_t value) { return value >> 32; }
    static std::size_t Position(std::uint64_t entry) { return (entry & 0xFFFFFFFFU) - 1; }

    void Grow() {
        std::vector<std::uint64_t> old(Slots_.size() * 2, 0);
        old.swap(Slots_);
        Mask_ = Slots_.size() - 1;
        for (const std::uint64_t entry : old) {
            if (entry == 0) {
                continue;
            }
            std::size_t slot = Hash(KeyOf_(Position(entry))) & Mask_;
            while (Slots_[slot] != 0) {
                slot = (slot + 1) & Mask_;
            }
            Slots_[slot] = entry;
        }
    }

    KeyOf KeyOf_;
    std::vector<std::uint64_t> Slots_;
    std::size_t Mask_ = 0;
    std::size_t Used_ = 0;
};

} // namespace varlenc
