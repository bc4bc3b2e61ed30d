// Checks shared by the tests of several voice packages: the rows that are
// fixed byte for byte in a package's data files, a sentence spoken for one
// host event, and the hooks registered for a language code.
#pragma once

#include <fstream>
#include <map>
#include <span>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "routespeak/json_binding.hpp"
#include "support/packages.hpp"
#include "translations/mods.hpp"

namespace routespeak::testing {

// One row of a data file: `table` is "skin", "clauses", "variables" or
// "templates"; a skin row is keyed by the assignment's name, or by the key
// of a main_attribute_array entry.
struct FixedRow {
    const char* table;
    const char* key;
    const char* bytes;
};

inline nlohmann::json read_data(const std::string& language_code, const std::string& table) {
    std::ifstream in(source_dir() / "data/translations" / language_code / (table + ".json"));
    return nlohmann::json::parse(in);
}

inline std::string row_text(const nlohmann::json& table, const std::string& key) {
    if (table.is_array()) {
        for (const auto& assignment : table) {
            const std::string name = assignment.value("key", assignment.at("name").get<std::string>());
            if (name == key && assignment.at("value").is_string()) {
                return assignment["value"].get<std::string>();
            }
        }
        return "(no assignment)";
    }
    const auto it = table.find(key);
    return it == table.end() ? "(no row)" : it->get<std::string>();
}

inline void expect_fixed_rows(const std::string& language_code, std::span<const FixedRow> rows) {
    std::map<std::string, nlohmann::json> tables;
    for (const FixedRow& row : rows) {
        auto [it, added] = tables.try_emplace(row.table);
        if (added) {
            it->second = read_data(language_code, row.table);
        }
        EXPECT_EQ(row_text(it->second, row.key), row.bytes) << language_code << " " << row.table
                                                            << " " << row.key;
    }
}

// The sentence the package speaks for one host event (a JSON object as the
// speak command reads it), or a failure when it speaks none.
inline std::string speak_event(const std::string& language_code, const char* event) {
    auto package = load_package(language_code);
    apply_event(package.input(), nlohmann::json::parse(event));
    package.get_text_output();
    if (!package.last_call_wrote() || package.result_list().size() != 1) {
        ADD_FAILURE() << language_code << ": no sentence for " << event;
        return {};
    }
    return package.result_list()[0];
}

// One host event and the sentence it is spoken as.
struct SpokenCase {
    const char* event;
    const char* sentence;
};

inline void expect_spoken(const std::string& language_code, const SpokenCase& spoken) {
    EXPECT_EQ(speak_event(language_code, spoken.event), spoken.sentence);
}

// A distance as the host writes it, its unit phrase id and the spoken
// distance the package's distance hook makes of them.
struct DistanceCase {
    const char* distance;
    const char* unit;
    const char* expected;
};

inline void expect_distance_phrase(const std::string& language_code, const DistanceCase& c) {
    auto package = load_package(language_code);
    EXPECT_EQ(package.distance_phrase(c.distance, c.unit), c.expected);
}

// A text a hook receives and the text it gives back.
struct RewriteCase {
    const char* in;
    const char* out;
};

inline const Mods& mods_of(const char* language_code) {
    const Mods* mods = find_language_mods(language_code);
    if (mods == nullptr) {
        throw std::runtime_error(std::string("no hooks for ") + language_code);
    }
    return *mods;
}

}  // namespace routespeak::testing
