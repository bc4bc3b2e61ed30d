#include "translations/ru-RU/mods.hpp"

#include <array>
#include <utility>

#include "text/pattern.hpp"
#include "translations/guard.hpp"
#include "translations/helpers.hpp"

namespace routespeak::ru_ru {

namespace {

constexpr std::array<lang::UnitWordForm, 2> kDistanceUnitMapping = {{
    {"километров", "километра"},
    {"миль", "мили"},
}};

// "на" or "в" where a word begins: the byte before is no letter or digit
// (ASCII or any byte of a multi-byte character).
#define WORD_START "%f[%w\x80-\xff]"

// One row of the street table. With `glued`, the pattern's one capture is
// the first byte after the abbreviation when that is neither white space
// nor punctuation (a name written straight after it), and the replacement
// puts one blank before it.
struct StreetRow {
    const char* pattern;
    const char* replacement;
    bool glued = false;
};

constexpr std::array<StreetRow, 16> kStreetRows = {{
    {WORD_START "на улица", "на улицу"},
    {WORD_START "на набережная", "на набережную"},
    {WORD_START "на (%S+)ая улица", "на %1ую улицу"},
    {WORD_START "на (%S+)ая (%S+)ая улица", "на %1ую %2ую улицу"},
    {WORD_START "на (%S+) пр%-т", "на %1 проспект"},
    {WORD_START "на (%S+)ая площадь", "на %1ую площадь"},
    {WORD_START "на (%S+)ая (%S+)ая площадь", "на %1ую %2ую площадь"},
    {WORD_START "на (%S+)ая набережная", "на %1ую набережную"},
    {WORD_START "на (%S+)ая (%S+)ая набережная", "на %1ую %2ую набережную"},
    {WORD_START "в направлении ул%.([^%s%p]?)", "в направлении улицы", true},
    {WORD_START "в направлении пр%.([^%s%p]?)", "в направлении проспекта", true},
    {WORD_START "в направлении наб%.([^%s%p]?)", "в направлении набережной", true},
    {WORD_START "в направлении ш%.([^%s%p]?)", "в направлении шоссе", true},
    {WORD_START "в направлении пл%.([^%s%p]?)", "в направлении площади", true},
    {WORD_START "в направлении (%S+) пр%-т", "в направлении %1 проспект"},
    {WORD_START "в направлении (%S+) (%S+) пр%-т", "в направлении %1 %2 проспект"},
}};

#undef WORD_START

struct CompiledRow {
    text::Pattern pattern;
    std::string_view replacement;
    bool glued;
};

const std::array<CompiledRow, kStreetRows.size()>& street_rows() {
    static const auto rows = [] {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return std::array<CompiledRow, kStreetRows.size()>{
                CompiledRow{text::Pattern(kStreetRows[I].pattern), kStreetRows[I].replacement,
                            kStreetRows[I].glued}...};
        }(std::make_index_sequence<kStreetRows.size()>{});
    }();
    return rows;
}

std::string rewrite_streets(std::string_view text) {
    std::string out(text);
    for (const CompiledRow& row : street_rows()) {
        std::size_t matches = 0;
        if (row.glued) {
            matches = text::rewrite_in_place(out, row.pattern,
                                             [&row](std::string& to, const text::MatchView& match) {
                                                 to += row.replacement;
                                                 if (!match.captures[0].empty()) {
                                                     to += ' ';
                                                     to += match.captures[0];
                                                 }
                                                 return true;
                                             });
        } else {
            matches = text::substitute_in_place(out, row.pattern, row.replacement);
        }
        if (matches > 0) {
            return out;
        }
    }
    return out;
}

}  // namespace

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    return lang::decline_by_unit_word(kDistanceUnitMapping, distance, distance_unit, variables);
}

std::string apply_language_specific_mods(std::string sentence) {
    // Every row needs "на " or "в направлении".
    if (sentence.find("на ") == std::string::npos &&
        sentence.find("в направлении") == std::string::npos) {
        return sentence;
    }
    return rewrite_unprotected(std::move(sentence), &rewrite_streets);
}

}  // namespace routespeak::ru_ru
