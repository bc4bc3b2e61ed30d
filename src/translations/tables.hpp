// The text tables of a language: templates, clauses and variables.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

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
class TextTable {
public:
    const std::string* find(std::string_view key) const {
        auto it = rows_.find(key);
        return it == rows_.end() ? nullptr : &it->second;
    }
    void set(std::string key, std::string value) { rows_[std::move(key)] = std::move(value); }
    std::size_t size() const noexcept { return rows_.size(); }
    const auto& rows() const noexcept { return rows_; }

private:
    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> rows_;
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
