#include "translations/pl-PL/mods.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "translations/helpers.hpp"

namespace routespeak::pl_pl {

namespace {

using lang::Decimal;
using lang::NumeralForm;

bool is_fractional(const Decimal& number, std::string_view, const Variables&) {
    return number.is_fractional();
}
NumeralForm fractional(const Decimal& number, std::string_view unit_id, const Variables&) {
    return {lang::plain_number(number.value), lang::with_suffix(unit_id, ".fractional")};
}

bool is_one(const Decimal& number, std::string_view, const Variables&) {
    return number.value == 1;
}
NumeralForm singular(const Decimal& number, std::string_view unit_id, const Variables& variables) {
    const std::string* numeral = variables.text(lang::distance_id(unit_id, ".singular"));
    return {numeral != nullptr ? *numeral : lang::plain_number(number.value),
            lang::with_suffix(unit_id, ".singular")};
}

bool needs_female_two(const Decimal& number, std::string_view unit_id,
                      const Variables& variables) {
    const nlohmann::json* flag = variables.value(lang::distance_id(unit_id, ".female_two"));
    if (flag == nullptr || !flag->is_boolean() || !flag->get<bool>()) {
        return false;
    }
    const lang::SpreadNumber spread = lang::spread_number(number.value);
    return spread.tens != 10 && spread.ones == 2;
}
// The whole part less two, a blank and "dwie"; the two itself is "dwie".
NumeralForm female_two(const Decimal& number, std::string_view unit_id, const Variables&) {
    const std::uint64_t rest = number.whole_value() - 2;
    std::string numeral = rest == 0 ? std::string() : std::to_string(rest) + ' ';
    numeral += "dwie";
    return {std::move(numeral), std::string(unit_id)};
}

bool needs_genitive(const Decimal& number, std::string_view, const Variables&) {
    const lang::SpreadNumber spread = lang::spread_number(number.value);
    return spread.tens == 10 || spread.ones == 0 || spread.ones == 1 || spread.ones >= 5;
}
NumeralForm genitive(const Decimal& number, std::string_view unit_id, const Variables&) {
    return {lang::plain_number(number.value), lang::with_suffix(unit_id, ".genitive")};
}

constexpr std::array<lang::NumeralRule, 4> kNumeralRules = {{
    {&is_fractional, &fractional},
    {&is_one, &singular},
    {&needs_female_two, &female_two},
    {&needs_genitive, &genitive},
}};

const std::array<lang::SentenceRule, 3>& sentence_rules() {
    static const std::array<lang::SentenceRule, 3> rules = {
        lang::anchored_decimal_comma("Za"),
        lang::SentenceRule::literal("ulica", ""),
        lang::SentenceRule::pattern(",%s*([,.])", "%1"),
    };
    return rules;
}

}  // namespace

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    return lang::apply_numeral_rules(kNumeralRules, distance, distance_unit, variables);
}

std::string apply_language_specific_mods(std::string sentence) {
    return lang::apply_sentence_rules(std::move(sentence), sentence_rules());
}

}  // namespace routespeak::pl_pl
