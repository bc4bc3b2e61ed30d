#include "translations/ru-RU/mods.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "text/pattern.hpp"
#include "text/search.hpp"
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

// The texts that the rows' matches hold, each beginning with its blank. A
// sentence that lacks a row's text is passed over without matching it.
enum Needs : unsigned char {
    kStreet, kEmbankment, kAvenue, kSquare,
    kTowardsStreet, kTowardsAvenue, kTowardsEmbankment, kTowardsHighway, kTowardsSquare,
    kNeedsCount
};
constexpr std::array<std::string_view, kNeedsCount> kNeededTexts = {
    " улица", " набережная", " пр-т", " площадь",
    " направлении ул.", " направлении пр.", " направлении наб.", " направлении ш.",
    " направлении пл.",
};

// One row of the street table. With `glued`, the pattern's one capture is
// the first byte after the abbreviation when that is neither white space
// nor punctuation (a name written straight after it), and the replacement
// puts one blank before it.
struct StreetRow {
    Needs needs;
    const char* pattern;
    const char* replacement;
    bool glued = false;
};

constexpr std::array<StreetRow, 16> kStreetRows = {{
    {kStreet, WORD_START "на улица", "на улицу"},
    {kEmbankment, WORD_START "на набережная", "на набережную"},
    {kStreet, WORD_START "на (%S+)ая улица", "на %1ую улицу"},
    {kStreet, WORD_START "на (%S+)ая (%S+)ая улица", "на %1ую %2ую улицу"},
    {kAvenue, WORD_START "на (%S+) пр%-т", "на %1 проспект"},
    {kSquare, WORD_START "на (%S+)ая площадь", "на %1ую площадь"},
    {kSquare, WORD_START "на (%S+)ая (%S+)ая площадь", "на %1ую %2ую площадь"},
    {kEmbankment, WORD_START "на (%S+)ая набережная", "на %1ую набережную"},
    {kEmbankment, WORD_START "на (%S+)ая (%S+)ая набережная", "на %1ую %2ую набережную"},
    {kTowardsStreet, WORD_START "в направлении ул%.([^%s%p]?)", "в направлении улицы", true},
    {kTowardsAvenue, WORD_START "в направлении пр%.([^%s%p]?)", "в направлении проспекта", true},
    {kTowardsEmbankment, WORD_START "в направлении наб%.([^%s%p]?)", "в направлении набережной", true},
    {kTowardsHighway, WORD_START "в направлении ш%.([^%s%p]?)", "в направлении шоссе", true},
    {kTowardsSquare, WORD_START "в направлении пл%.([^%s%p]?)", "в направлении площади", true},
    {kAvenue, WORD_START "в направлении (%S+) пр%-т", "в направлении %1 проспект"},
    {kAvenue, WORD_START "в направлении (%S+) (%S+) пр%-т", "в направлении %1 %2 проспект"},
}};

std::array<bool, kNeedsCount> needed_texts(std::string_view sentence) {
    static const auto needles = [] {
        std::array<text::Needle, kNeedsCount> all;
        for (std::size_t i = 0; i < kNeedsCount; ++i) all[i] = text::Needle(std::string(kNeededTexts[i]));
        return all;
    }();
    std::array<bool, kNeedsCount> holds{};
    for (std::size_t i = 0; i < kNeedsCount; ++i) holds[i] = needles[i].is_in(sentence);
    return holds;
}

#undef WORD_START

struct CompiledRow {
    Needs needs;
    text::Pattern pattern;
    std::string_view replacement;
    bool glued;
};

const std::array<CompiledRow, kStreetRows.size()>& street_rows() {
    static const auto rows = [] {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return std::array<CompiledRow, kStreetRows.size()>{
                CompiledRow{kStreetRows[I].needs, text::Pattern(kStreetRows[I].pattern), kStreetRows[I].replacement,
                            kStreetRows[I].glued}...};
        }(std::make_index_sequence<kStreetRows.size()>{});
    }();
    return rows;
}

void rewrite_streets(std::string& out) {
    const std::array<bool, kNeedsCount> holds = needed_texts(out);
    for (const CompiledRow& row : street_rows()) {
        if (!holds[row.needs]) {
            continue;
        }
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
            return;
        }
    }
}

}  // namespace

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    return lang::decline_by_unit_word(kDistanceUnitMapping, distance, distance_unit, variables);
}

std::string apply_language_specific_mods(std::string sentence) {
    // Masking only takes bytes away: a row whose text the sentence lacks
    // cannot match it masked either.
    const std::array<bool, kNeedsCount> holds = needed_texts(sentence);
    if (std::none_of(holds.begin(), holds.end(), [](bool held) { return held; })) {
        return sentence;
    }
    rewrite_unprotected_in_place(sentence, &rewrite_streets);
    return sentence;
}

}  // namespace routespeak::ru_ru
