/*
 * Words distances so that numeral and unit agree, and tidies finished sentences. The distance hook
 * hands kNumeralRules to a shared routine; each row pairs a test with a function that returns the
 * numeral and the suffix of the unit word's row. The sentence hook runs the rows of sentence_rules
 * in order.
 */
#include "translations/pl-PL/mods.hpp"

#include <array>
#include <cstdint>
#include <span>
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
NumeralForm fractional(const Decimal& number, std::string_view, const Variables&) {
    return {lang::plain_number(number.value), {}, ".fractional"};
}

bool is_one(const Decimal& number, std::string_view, const Variables&) {
    return number.value == 1;
}
NumeralForm singular(const Decimal& number, std::string_view unit_id, const Variables& variables) {
    // A unit may bring its own word for one, such as "jedną"; without that row the plain number
    // stands.
    const std::string* numeral = variables.text(lang::distance_id(unit_id, ".singular"));
    return {numeral != nullptr ? *numeral : lang::plain_number(number.value), {}, ".singular"};
}

bool needs_female_two(const Decimal& number, std::string_view unit_id,
                      const Variables& variables) {
    const lang::SpreadNumber spread = lang::spread_number(number.value);
    if (spread.tens == 10 || spread.ones != 2) {
        return false;
    }
    // The type is tested before get, which throws on a value that is no boolean. A missing row
    // means no.
    const nlohmann::json* flag = variables.value(lang::distance_id(unit_id, ".female_two"));
    return flag != nullptr && flag->is_boolean() && flag->get<bool>();
}
// The whole part less two, a blank and "dwie"; the two itself is "dwie".
NumeralForm female_two(const Decimal& number, std::string_view, const Variables&) {
    // needs_female_two has found a last digit of 2, so the whole part is at least 2 and the
    // unsigned subtraction cannot wrap: 22 gives "20 dwie", 2 gives "dwie".
    const std::uint64_t rest = number.whole_value() - 2;
    std::string numeral = rest == 0 ? std::string() : std::to_string(rest) + ' ';
    numeral += "dwie";
    return {std::move(numeral), {}, ""};
}

bool needs_genitive(const Decimal& number, std::string_view, const Variables&) {
    const lang::SpreadNumber spread = lang::spread_number(number.value);
    // 12 passes through its tens part and 21 through its last digit; 23 passes neither way and
    // keeps the plain word.
    return spread.tens == 10 || spread.ones == 0 || spread.ones == 1 || spread.ones >= 5;
}
NumeralForm genitive(const Decimal& number, std::string_view, const Variables&) {
    return {lang::plain_number(number.value), {}, ".genitive"};
}

// The order decides for 1, which passes both is_one and needs_genitive, so the singular row must
// come first. The last two tests exclude each other.
constexpr std::array<lang::NumeralRule, 4> kNumeralRules = {{
    {&is_fractional, &fractional},
    {&is_one, &singular},
    {&needs_female_two, &female_two},
    {&needs_genitive, &genitive},
}};

// The two rewrites of the sentence, then the comma a street move leaves
// before a full stop or another comma.
const std::array<lang::SentenceRule, 3>& sentence_rules() {
    // The comma rule must stay last, because the sentence hook leaves it out by taking the first
    // two rows. Its capture puts the second mark back: "lewo, ." becomes "lewo.".
    static const std::array<lang::SentenceRule, 3> rules = {
        lang::anchored_decimal_comma("Za"),
        lang::SentenceRule::literal("ulica", ""),
        lang::SentenceRule::pattern(",%s*([,.])", "%1"),
    };
    return rules;
}

bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A comma followed, after blanks or none, by a comma or a full stop.
bool has_stray_comma(std::string_view sentence) {
    for (std::size_t at = sentence.find(','); at != std::string_view::npos;
         at = sentence.find(',', at + 1)) {
        std::size_t next = at + 1;
        while (next < sentence.size() && is_blank(sentence[next])) ++next;
        if (next < sentence.size() && (sentence[next] == ',' || sentence[next] == '.')) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    return lang::apply_numeral_rules(kNumeralRules, distance, distance_unit, variables);
}

std::string apply_language_specific_mods(std::string sentence) {
    // Most sentences have no stray comma: the pattern that drops one is
    // left out for them.
    std::span<const lang::SentenceRule> rules(sentence_rules());
    if (!has_stray_comma(sentence)) {
        rules = rules.first(2);
    }
    return lang::apply_sentence_rules(std::move(sentence), rules);
}

}  // namespace routespeak::pl_pl
