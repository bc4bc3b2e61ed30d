// The text tables of a language: templates, clauses and variables.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "text/compare.hpp"

namespace routespeak {

// The hash of the text tables: the bytes taken eight at a time, each word
// mixed in by a multiplication. The tables are built once and looked up for
// every sentence, with keys of a few dozen bytes.
//
// Not noexcept on purpose: the standard library then keeps each key's hash
// in its node, and a lookup walks a bucket by comparing those instead of
// hashing the keys it passes again.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const {
        constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
        auto mix = [](std::uint64_t h, std::uint64_t word) {
            h = (h ^ word) * kMultiplier;
            return h ^ (h >> 29);
        };
        std::uint64_t h = s.size();
        const char* p = s.data();
        std::size_t left = s.size();
        for (; left >= 8; p += 8, left -= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            h = mix(h, word);
        }
        if (left > 0 && s.size() >= 8) {
            // The last eight bytes, some of them taken before.
            std::uint64_t word;
            std::memcpy(&word, s.data() + s.size() - 8, 8);
            h = mix(h, word);
        } else if (left > 0) {
            std::uint64_t word = 0;
            for (std::size_t i = 0; i < left; ++i) {
                word |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
            }
            h = mix(h, word);
        }
        return static_cast<std::size_t>(h);
    }
};

// Key to text, looked up without building a std::string.
//
// The rows are kept in one array and found through an open-addressing index
// built as they are set: a lookup hashes the key once, and walks a few
// adjacent slots instead of a chain of nodes. A slot holds the row's number
// and the upper half of its key's hash, so a slot of another key is passed
// without comparing the keys. The index is kept at most half full. The
// tables are filled while a package loads: a text found stays where it is
// until the next row is set.
class TextTable {
public:
    const std::string* find(std::string_view key) const {
        const std::size_t row = row_of(key, TextHash{}(key));
        return row == kNoRow ? nullptr : &rows_[row].value;
    }
    void set(std::string key, std::string value) {
        const std::size_t hash = TextHash{}(key);
        if (const std::size_t row = row_of(key, hash); row != kNoRow) {
            rows_[row].value = std::move(value);
            return;
        }
        rows_.push_back(Row{std::move(key), std::move(value)});
        if (2 * rows_.size() > slots_.size()) {
            rebuild_index(slots_.empty() ? 16 : 2 * slots_.size());
        } else {
            place(rows_.size() - 1, hash);
        }
    }
    std::size_t size() const noexcept { return rows_.size(); }
    // Calls f(key, text) for every row, in the order they were set.
    template <typename F>
    void for_each(F&& f) const {
        for (const Row& row : rows_) {
            f(row.key, row.value);
        }
    }

private:
    struct Row {
        std::string key;
        std::string value;
    };
    struct Slot {
        std::uint32_t tag = 0;  // upper half of the key's hash
        std::uint32_t row = 0;  // the row's index + 1; 0 for an empty slot
    };

    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

    static std::uint32_t tag_of(std::size_t hash) {
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32);
    }

    // The index of the row of `key` (whose hash is `hash`), or kNoRow.
    std::size_t row_of(std::string_view key, std::size_t hash) const {
        if (slots_.empty()) {
            return kNoRow;
        }
        const std::uint32_t tag = tag_of(hash);
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.row == 0) {
                return kNoRow;
            }
            if (slot.tag == tag && same_text(rows_[slot.row - 1].key, key)) {
                return slot.row - 1;
            }
        }
    }
    void place(std::size_t row, std::size_t hash) {
        std::size_t i = hash & mask_;
        while (slots_[i].row != 0) {
            i = (i + 1) & mask_;
        }
        slots_[i] = Slot{tag_of(hash), static_cast<std::uint32_t>(row + 1)};
    }
    void rebuild_index(std::size_t slot_count) {
        slots_.assign(slot_count, Slot{});
        mask_ = slot_count - 1;
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            place(row, TextHash{}(rows_[row].key));
        }
    }

    std::vector<Row> rows_;
    std::vector<Slot> slots_;  // a power of two in size
    std::size_t mask_ = 0;
};

// Phrase id to phrase text. A language may keep rows of its own that are not
// text (flags read by its own hooks); those are kept apart.
class Variables {
public:
    const std::string* text(std::string_view id) const { return text_.find(id); }
    const nlohmann::json* value(std::string_view id) const {
        auto it = other_.find(id);
        return it == other_.end() ? nullptr : &it->second;
    }
    const TextTable& texts() const noexcept { return text_; }
    void set_text(std::string id, std::string value) { text_.set(std::move(id), std::move(value)); }
    void set_value(std::string id, nlohmann::json value) { other_[std::move(id)] = std::move(value); }
    const auto& values() const noexcept { return other_; }

private:
    TextTable text_;
    std::unordered_map<std::string, nlohmann::json, TextHash, std::equal_to<>> other_;
};

}  // namespace routespeak
