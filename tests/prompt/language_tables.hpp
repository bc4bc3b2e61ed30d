// Realization tests: a language's shipped tables loaded from the source tree,
// with templates that each test writes itself, and the shipped output-format
// tables.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/init.hpp"
#include "prompt/init.hpp"
#include "support/packages.hpp"

namespace routespeak::prompt_testing {

inline nlohmann::json read_json(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

inline TextTable text_table(const nlohmann::json& rows) {
    TextTable table;
    for (const auto& [key, value] : rows.items()) {
        table.set(key, value.get<std::string>());
    }
    return table;
}

inline Variables variables_table(const nlohmann::json& rows) {
    Variables variables;
    for (const auto& [key, value] : rows.items()) {
        if (value.is_string()) {
            variables.set_text(key, value.get<std::string>());
        } else {
            variables.set_value(key, value);
        }
    }
    return variables;
}

// The shipped table of an output format ("ssml", "raw", "tts01").
inline TextTable format_table(const std::string& format) {
    return text_table(
        read_json(testing::source_dir() / "data/platform" / format / "variables.json"));
}

// The clauses, variables and hooks of a shipped language; the templates are
// the test's own.
class ShippedLanguage : public LanguageSource {
public:
    explicit ShippedLanguage(const std::string& language_code = "en-GB") {
        const auto folder = testing::source_dir() / "data/translations" / language_code;
        tables_.language_code = language_code;
        tables_.clauses = text_table(read_json(folder / "clauses.json"));
        tables_.variables = variables_table(read_json(folder / "variables.json"));
        tables_.mods = find_language_mods(language_code);
        tables_.templates_file = "translations/" + language_code + "/templates";
        tables_.clauses_file = "translations/" + language_code + "/clauses";
    }

    void set_template(std::string prompt_id, std::string text) {
        tables_.templates.set(std::move(prompt_id), std::move(text));
    }
    Variables& variables() { return tables_.variables; }
    TextTable& clauses() { return tables_.clauses; }

    const TextTable& templates() override { return tables_.templates; }
    const LanguageTables& tables() override { return tables_; }

    // The realized sentence adapted to the format, as the host receives it.
    std::string speak(const PromptTable& prompt_table, const std::string& format) {
        const std::string sentence = realize(&prompt_table, *this, format);
        return adapt(sentence, format_table(format), "/audio/", plain_text_of(format));
    }

private:
    LanguageTables tables_;
};

}  // namespace routespeak::prompt_testing
