// Table checks of a voice package as the build assembles it: its hooks, whole
// events, the rows whose texts are fixed, and its manifest. Each takes a list
// of cases, so a language's test is its tables.
#pragma once

#include <fstream>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "routespeak/json_binding.hpp"
#include "support/packages.hpp"

namespace routespeak::testing {

struct DistanceCase {
    const char* distance;
    const char* unit;
    const char* expected;
};

// The distance hook with the package's own unit words.
inline void expect_distances(VoicePackage& package, std::initializer_list<DistanceCase> cases) {
    for (const DistanceCase& c : cases) {
        EXPECT_EQ(package.distance_phrase(c.distance, c.unit), c.expected)
            << c.distance << " " << c.unit;
    }
}

struct RewriteCase {
    const char* sentence;
    const char* expected;
};

// The sentence hook on filled sentences, before the clean-up.
inline void expect_rewrites(VoicePackage& package, std::initializer_list<RewriteCase> cases) {
    for (const RewriteCase& c : cases) {
        EXPECT_EQ(package.apply_sentence_hook(c.sentence), c.expected) << c.sentence;
    }
}

struct EventCase {
    const char* event;  // one host event, as the speak command reads it
    const char* expected;
};

// Whole events, one after the other on the same input record.
inline void expect_sentences(VoicePackage& package, std::initializer_list<EventCase> cases) {
    for (const EventCase& c : cases) {
        apply_event(package.input(), nlohmann::json::parse(c.event));
        package.get_text_output();
        ASSERT_EQ(package.result_list().size(), 1u) << c.event;
        EXPECT_EQ(package.result_list()[0], c.expected) << package.last_prompt_id().value_or("-");
    }
}

struct RowCase {
    const char* table;  // "clauses", "variables" or "templates"
    const char* id;
    const char* text;
};

// The rows of the assembled package's language tables, byte for byte.
inline void expect_rows(const std::string& language_code, std::initializer_list<RowCase> rows) {
    const auto folder = package_folder(language_code) / "translations" / language_code;
    for (const RowCase& row : rows) {
        std::ifstream in(folder / (std::string(row.table) + ".json"));
        const nlohmann::json table = nlohmann::json::parse(in);
        EXPECT_EQ(table.value(row.id, ""), row.text) << language_code << " " << row.table << " " << row.id;
    }
}

struct Manifest {
    const char* language;
    const char* language_id;
    const char* language_loc;
    const char* localized_type;
    const char* ng_lang_code;
    const char* marc_code;
};

// The manifest's own values as the loaded package holds them, with the id
// and description derived from them.
inline void expect_manifest(const std::string& language_code, const Manifest& m) {
    const VoicePackage package = load_package(language_code);
    const InputTable& input = package.input();
    EXPECT_EQ(input.language, m.language);
    EXPECT_EQ(input.language_loc, m.language_loc);
    EXPECT_EQ(input.marc_code, m.marc_code);
    EXPECT_EQ(input.id, std::string(m.language_id) + m.marc_code);
    EXPECT_EQ(input.description, std::string("voice package for ") + m.language_loc);
    ASSERT_TRUE(input.main_attribute_array);
    EXPECT_EQ(input.main_attribute_array->at("LocalizedType"), m.localized_type);
    EXPECT_EQ(input.main_attribute_array->at("language_code"), language_code);
    EXPECT_EQ(input.main_attribute_array->at("ngLangCode"), m.ng_lang_code);
}

}  // namespace routespeak::testing
