// Texts of a package's source tables, for tests that hold them against the
// bytes they must have.
#pragma once

#include <fstream>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/packages.hpp"

namespace routespeak::testing {

// One text a package must hold: in `table` ("skin", "clauses" or
// "variables") under `id` (for the manifest an assignment's name, or name
// and key joined by ".": "main_attribute_array.ngLangCode").
struct FixedText {
    const char* code;
    const char* table;
    const char* id;
    const char* text;
};

inline void PrintTo(const FixedText& fixed, std::ostream* out) { *out << fixed.code << " " << fixed.id; }

// The text the package's source table holds under the id, or a note that
// it holds none.
inline std::string source_text(const FixedText& fixed) {
    std::ifstream in(source_dir() / "data/translations" / fixed.code / (std::string(fixed.table) + ".json"));
    const nlohmann::json table = nlohmann::json::parse(in);
    if (std::string(fixed.table) != "skin") {
        return table.value(fixed.id, std::string("(no row)"));
    }
    for (const auto& row : table) {
        std::string name = row.at("name").get<std::string>();
        if (row.contains("key")) name += "." + row["key"].get<std::string>();
        if (name == fixed.id && row.at("value").is_string()) return row["value"].get<std::string>();
    }
    return "(no assignment)";
}

}  // namespace routespeak::testing
