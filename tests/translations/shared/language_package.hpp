// What the tests of a language package share: its hooks registered, the
// cases of its hook tables, and its rows as the source tree holds them,
// compared with the exact bytes they must have.
#pragma once

#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "routespeak/json_binding.hpp"
#include "support/packages.hpp"
#include "translations/mods.hpp"

namespace routespeak::testing {

// The language has hooks of its own for both the distance and the sentence.
inline void expect_own_hooks(std::string_view language_code) {
    const Mods* mods = find_language_mods(language_code);
    ASSERT_NE(mods, nullptr) << language_code;
    EXPECT_NE(mods->get_distance_phrase, &base_get_distance_phrase) << language_code;
    EXPECT_NE(mods->apply_language_specific_mods, &base_apply_language_specific_mods)
        << language_code;
}

// A distance text and unit (the last segment of its unit id), and the phrase.
struct DistanceCase {
    const char* distance;
    const char* unit;
    const char* spoken;
};

inline std::string unit_id(const char* unit) { return std::string("nav.variable.UNIT.") + unit; }

// A sentence as the sentence hook receives it, and as it returns it.
struct SentenceCase {
    const char* in;
    const char* out;
};

// The package of a language as the build assembles it, loaded once.
inline VoicePackage& language_package(const std::string& language_code) {
    static std::map<std::string, VoicePackage> packages;
    auto it = packages.find(language_code);
    if (it == packages.end()) {
        it = packages.emplace(language_code, load_package(language_code)).first;
    }
    return it->second;
}

// What the package's distance hook and sentence hook make of a case.
inline std::string spoken(const std::string& language_code, const DistanceCase& c) {
    return language_package(language_code).distance_phrase(c.distance, unit_id(c.unit));
}
inline std::string rewritten(const std::string& language_code, const SentenceCase& c) {
    return language_package(language_code).apply_sentence_hook(c.in);
}

// One row: the table ("skin", "clauses" or "variables"), its key (for the
// manifest, the assignment's key or else its name) and its text.
struct FixedRow {
    const char* table;
    const char* key;
    const char* text;
};

inline nlohmann::json language_table(const std::string& language_code, const std::string& table) {
    std::ifstream in(source_dir() / "data/translations" / language_code / (table + ".json"));
    return nlohmann::json::parse(in);
}

inline std::optional<nlohmann::json> row_value(const nlohmann::json& table, const std::string& key) {
    if (table.is_array()) {
        for (const auto& assignment : table) {
            if (assignment.value("key", assignment.value("name", "")) == key) {
                return assignment.at("value");
            }
        }
        return std::nullopt;
    }
    if (!table.contains(key)) {
        return std::nullopt;
    }
    return table.at(key);
}

// A host event (one JSON object, as the command-line host reads it) and the
// sentence the package speaks for it.
struct EventCase {
    const char* name;
    const char* event;
    const char* sentence;
};

inline void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }

// A language's events, each spoken exactly (the test is in
// test_package_sentences.cpp): instantiate it with
// ::testing::Combine(::testing::Values("<code>"), ::testing::Values(<cases>))
// and name the cases by `event_case_name`.
class PackageSentences
    : public ::testing::TestWithParam<std::tuple<const char*, EventCase>> {};

inline std::string event_case_name(
    const ::testing::TestParamInfo<std::tuple<const char*, EventCase>>& info) {
    return std::get<1>(info.param).name;
}

// The sentence that a freshly loaded package speaks for the event; empty when
// it speaks none.
inline std::string spoken_for(const std::string& language_code, const char* event) {
    VoicePackage package = load_package(language_code);
    apply_event(package.input(), nlohmann::json::parse(event));
    package.get_text_output();
    return package.result_list().size() == 1 ? package.result_list()[0] : std::string();
}

// Every row holds exactly its bytes.
inline void expect_rows(const std::string& language_code, std::span<const FixedRow> rows) {
    for (const FixedRow& row : rows) {
        const std::optional<nlohmann::json> value =
            row_value(language_table(language_code, row.table), row.key);
        ASSERT_TRUE(value.has_value()) << row.table << ": no row " << row.key;
        ASSERT_TRUE(value->is_string()) << row.table << ": " << row.key;
        EXPECT_EQ(value->get<std::string>(), row.text) << row.table << ": " << row.key;
    }
}

}  // namespace routespeak::testing
