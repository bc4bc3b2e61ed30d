// The text tables of a language: templates, clauses and variables.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace routespeak {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
        return std::hash<std::string_view>{}(s);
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
