// Equality of short texts without a call to memcmp, and the lookup of a
// small constant table by a text of its rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>

namespace routespeak {

// True when the texts are equal. Sizes decide most comparisons; a text of up
// to 32 bytes is then compared as two or four words that may overlap, so the
// short values of rules and messages, and the keys and needles of the
// sentence rules, are told apart without a call to memcmp.
inline bool same_text(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) {
        return false;
    }
    const char* x = a.data();
    const char* y = b.data();
    const auto word8 = [](const char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    const auto word4 = [](const char* p) {
        std::uint32_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    if (n >= 8) {
        if (word8(x) != word8(y) || word8(x + n - 8) != word8(y + n - 8)) {
            return false;
        }
        if (n <= 16) {
            return true;
        }
        if (n <= 32) {
            return word8(x + 8) == word8(y + 8) && word8(x + n - 16) == word8(y + n - 16);
        }
        return std::memcmp(x + 8, y + 8, n - 16) == 0;
    }
    if (n >= 4) {
        return word4(x) == word4(y) && word4(x + n - 4) == word4(y + n - 4);
    }
    return n == 0 || (x[0] == y[0] && x[n / 2] == y[n / 2] && x[n - 1] == y[n - 1]);
}

// The first row of `rows` whose `key` text is `value`; nullptr for an absent
// or unknown value. The tables are a handful of rows: a scan that compares
// lengths first is quickest.
template <typename Row, std::size_t N, typename Key>
const Row* row_with(std::optional<std::string_view> value, const std::array<Row, N>& rows,
                    Key Row::*key) {
    if (value) {
        for (const Row& row : rows) {
            if (same_text(*value, row.*key)) {
                return &row;
            }
        }
    }
    return nullptr;
}

}  // namespace routespeak
