// Realization: a prompt table becomes a sentence of the package's language.
#pragma once

#include <string>
#include <string_view>

#include "content/types.hpp"
#include "translations/mods.hpp"
#include "translations/tables.hpp"

namespace routespeak {

struct LanguageTables {
    std::string language_code;
    TextTable templates;
    TextTable clauses;
    Variables variables;
    const Mods* mods = nullptr;
    std::string templates_file;
    std::string clauses_file;
};

// Where realization gets a language's tables: the templates first, the rest
// only when a template is found. Each is loaded on first use and then kept.
class LanguageSource {
public:
    virtual ~LanguageSource() = default;
    virtual const TextTable& templates() = 0;
    virtual const LanguageTables& tables() = 0;
};

// The sentence for the prompt table, before adaptation to the output format;
// the empty text when there is no prompt table or no template for its prompt
// id.
std::string realize(const PromptTable* prompt_table, LanguageSource& language,
                    std::string_view output_format);
// The same, written into `sentence` (emptied first), whose buffer is kept.
void realize_into(std::string& sentence, const PromptTable* prompt_table,
                  LanguageSource& language, std::string_view output_format);

}  // namespace routespeak
