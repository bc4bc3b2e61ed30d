#include "translations/uk-UA/mods.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "text/pattern.hpp"
#include "text/search.hpp"
#include "translations/guard.hpp"
#include "translations/helpers.hpp"

namespace routespeak::uk_ua {

namespace {

using lang::Decimal;
using lang::NumeralForm;

// The unit ids without suffixed rows, and the plural unit that lends them.
struct PluralUnit {
    std::string_view singular;
    std::string_view plural;
};
constexpr std::array<PluralUnit, 2> kPluralUnits = {{
    {"nav.variable.UNIT.kilometer", "nav.variable.UNIT.kilometers"},
    {"nav.variable.UNIT.mile", "nav.variable.UNIT.miles"},
}};

std::string unit_form(std::string_view unit_id, std::string_view suffix,
                      const Variables& variables) {
    std::string key = lang::with_suffix(unit_id, suffix);
    if (variables.text(key) != nullptr) {
        return key;
    }
    for (const PluralUnit& unit : kPluralUnits) {
        if (unit.singular == unit_id) {
            return lang::with_suffix(unit.plural, suffix);
        }
    }
    return key;
}

bool is_fractional(const Decimal& number, std::string_view, const Variables&) {
    return number.is_fractional();
}
NumeralForm fractional(const Decimal& number, std::string_view unit_id, const Variables& variables) {
    return {lang::decimal_comma(lang::plain_number(number.value)),
            unit_form(unit_id, ".fractional", variables)};
}

bool ends_with_1(const Decimal& number, std::string_view, const Variables&) {
    const lang::SpreadNumber spread = lang::spread_number(number.value);
    return spread.ones == 1 && spread.tens != 10 && number.value != 1;
}
NumeralForm singular(const Decimal& number, std::string_view unit_id, const Variables& variables) {
    return {lang::plain_number(number.value), unit_form(unit_id, ".singular", variables)};
}

bool ends_with_2_to_4(const Decimal& number, std::string_view, const Variables&) {
    const lang::SpreadNumber spread = lang::spread_number(number.value);
    return spread.ones >= 2 && spread.ones <= 4 && spread.tens != 10;
}
NumeralForm uptofour(const Decimal& number, std::string_view unit_id, const Variables& variables) {
    return {lang::plain_number(number.value), unit_form(unit_id, ".uptofour", variables)};
}

constexpr std::array<lang::NumeralRule, 3> kNumeralRules = {{
    {&is_fractional, &fractional},
    {&ends_with_1, &singular},
    {&ends_with_2_to_4, &uptofour},
}};

// ---------------------------------------------------------------- stage 1

struct Abbreviation {
    std::string_view begins;
    std::string_view ending;
    std::string_view full_word;
};
// The rows in their order; a row with two endings stands as two rows.
constexpr std::array<Abbreviation, 20> kAbbreviations = {{
    {"вул", ".", "вулиця"},   {"вул", "я", "вулиця"},
    {"пр", "-т", "проспект"}, {"прос", ".", "проспект"}, {"прос", "т", "проспект"},
    {"пл", ".", "площа"},     {"пл", "а", "площа"},
    {"наб", ".", "набережна"}, {"наб", "а", "набережна"},
    {"шос", ".", "шосе"},     {"шос", "е", "шосе"},
    {"пров", ".", "провулок"}, {"пров", "к", "провулок"},
    {"пр", "-к", "провулок"},
    {"бул", ".", "бульвар"},  {"бул", "р", "бульвар"},
    {"б", "-р", "бульвар"},
    {"у", ".", "узвіз"},      {"у", "з", "узвіз"},
    {"у", "-з", "узвіз"},
}};

bool is_ascii_punctuation(char c) {
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') ||
           (c >= '{' && c <= '~');
}

// The word begins with the row's letters, and after them holds the ending
// followed by one or more ASCII punctuation characters and nothing else.
bool fits(std::string_view word, const Abbreviation& row) {
    // The bytes after the first first: every Cyrillic letter's first byte
    // is one of two.
    if (word.size() <= row.begins.size() || word[1] != row.begins[1] || !word.starts_with(row.begins)) {
        return false;
    }
    std::size_t end = word.size();
    while (end > row.begins.size() && is_ascii_punctuation(word[end - 1])) --end;
    // Each split of the punctuation run: the ending may itself be punctuation.
    for (std::size_t split = end; split < word.size(); ++split) {
        const std::string_view rest = word.substr(row.begins.size(), split - row.begins.size());
        if (rest.ends_with(row.ending)) {
            return true;
        }
    }
    return false;
}

// Each row in turn on the last word of the sentence as the rows before
// left it.
void write_out_abbreviation(std::string& sentence) {
    const std::size_t blank = sentence.rfind(' ');
    if (blank == std::string::npos) {
        return;
    }
    for (const Abbreviation& row : kAbbreviations) {
        if (!fits(std::string_view(sentence).substr(blank + 1), row)) {
            continue;
        }
        sentence.resize(blank + 1);
        sentence += row.full_word;
        sentence += '.';
    }
}

// ---------------------------------------------------------------- stages 2, 3

// Each pattern reads one street: the text from its "на вулицю " to the next
// one (or the next protected run), anchored at its start.
// "ська" or "цька": a word ending in "с" or "ц" (0xD1 0x81, 0xD1 0x86), "ька".
#define ADJECTIVE "%S*\xD1[\x81\x86])ька"
// `needs` is the type word with its blank: a street text without it is
// passed over without matching.
struct StreetRow {
    const char* needs;
    const char* pattern;
    const char* replacement;
};
constexpr std::array<StreetRow, 11> kFittedStreets = {{
    {" вулиця", "^на вулицю (" ADJECTIVE " вулиця", "на %1ьку вулицю"},
    {" вулиця", "^на вулицю (%S*)а (" ADJECTIVE " вулиця", "на %1у %2ьку вулицю"},
    {" площа", "^на вулицю (" ADJECTIVE " площа", "на %1ьку площу"},
    {" площа", "^на вулицю (%S*)а (" ADJECTIVE " площа", "на %1у %2ьку площу"},
    {" набережна", "^на вулицю (" ADJECTIVE " набережна", "на %1ьку набережну"},
    {" набережна", "^на вулицю (%S*)а (" ADJECTIVE " набережна", "на %1у %2ьку набережну"},
    {" проспект", "^на вулицю (.+) проспект", "на %1 проспект"},
    {" шосе", "^на вулицю (.+) шосе", "на %1 шосе"},
    {" провулок", "^на вулицю (.+) провулок", "на %1 провулок"},
    {" бульвар", "^на вулицю (.+) бульвар", "на %1 бульвар"},
    {" узвіз", "^на вулицю (.+) узвіз", "на %1 узвіз"},
}};
constexpr std::array<StreetRow, 3> kDeclinedStreets = {{
    {" вулиця", "^на вулицю (.+) вулиця", "на %1 вулицю"},
    {" площа", "^на вулицю (.+) площа", "на %1 площу"},
    {" набережна", "^на вулицю (.+) набережна", "на %1 набережну"},
}};
#undef ADJECTIVE

template <std::size_t N>
std::vector<text::Pattern> compile(const std::array<StreetRow, N>& rows) {
    std::vector<text::Pattern> patterns;
    patterns.reserve(N);
    for (const StreetRow& row : rows) {
        patterns.emplace_back(row.pattern);
    }
    return patterns;
}

constexpr std::string_view kOntoStreet = "на вулицю ";
// What every "на вулицю " holds, beginning with a byte rarer to look for
// than a Cyrillic letter's first.
constexpr std::string_view kStreetWord = " вулицю ";

// Where each street's text begins, and where it ends.
struct StreetText {
    std::size_t start;
    std::size_t end;
};
std::vector<StreetText> street_texts(std::string_view sentence) {
    std::vector<StreetText> streets;
    for (std::size_t at = sentence.find(kOntoStreet); at != std::string_view::npos;) {
        const std::size_t next = sentence.find(kOntoStreet, at + kOntoStreet.size());
        std::size_t end = next == std::string_view::npos ? sentence.size() : next;
        if (const std::size_t mark = sentence.find(kProtectedMark, at); mark < end) {
            end = mark;
        }
        streets.push_back({at, end});
        at = next;
    }
    return streets;
}

// The first row that fits a street rewrites every street it fits; false
// when no row fits any.
template <std::size_t N>
bool fit_streets(std::string& sentence, const std::array<StreetRow, N>& rows,
                 const std::vector<text::Pattern>& patterns) {
    const std::vector<StreetText> streets = street_texts(sentence);
    for (std::size_t i = 0; i < N; ++i) {
        std::string out;
        std::size_t plain = 0;
        bool fitted = false;
        for (const StreetText& street : streets) {
            const std::string_view text =
                std::string_view(sentence).substr(street.start, street.end - street.start);
            if (text.find(rows[i].needs) == std::string_view::npos) {
                continue;
            }
            text::SubstResult result = text::substitute(text, patterns[i], rows[i].replacement, 1);
            if (result.count == 0) {
                continue;
            }
            out.append(sentence, plain, street.start - plain);
            out += result.text;
            plain = street.end;
            fitted = true;
        }
        if (fitted) {
            out.append(sentence, plain);
            sentence = std::move(out);
            return true;
        }
    }
    return false;
}

// The type words that stages 2 and 3 read, with their blank.
constexpr std::array<std::string_view, 8> kTypeWords = {
    " вулиця", " площа", " набережна", " проспект", " шосе", " провулок", " бульвар", " узвіз",
};

// The sentence holds " вулицю " and, after it, a type word: without both no
// row of stages 2 and 3 can match, masked or not.
bool names_typed_street(std::string_view sentence) {
    static const text::Needle street_word{std::string(kStreetWord)};
    const std::size_t street = street_word.find_in(sentence);
    if (street == std::string_view::npos) {
        return false;
    }
    std::array<bool, kTypeWords.size()> holds{};
    lang::find_blank_words(sentence.substr(street + kStreetWord.size() - 1), kTypeWords, holds);
    return std::any_of(holds.begin(), holds.end(), [](bool held) { return held; });
}

void rewrite(std::string& sentence) {
    static const std::vector<text::Pattern> fitted = compile(kFittedStreets);
    static const std::vector<text::Pattern> declined = compile(kDeclinedStreets);
    write_out_abbreviation(sentence);
    if (!names_typed_street(sentence)) {
        return;
    }
    if (!fit_streets(sentence, kFittedStreets, fitted)) {
        fit_streets(sentence, kDeclinedStreets, declined);
    }
}

}  // namespace

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    return lang::apply_numeral_rules(kNumeralRules, distance, distance_unit, variables);
}

std::string apply_language_specific_mods(std::string sentence) {
    // Without a type word after "на вулицю", only a last word that fits an
    // abbreviation can change the sentence. A last word without a
    // placeholder's "<" is the same with the protected runs masked (or, when
    // an open phoneme span takes it in, a mark that fits no row).
    if (!names_typed_street(sentence)) {
        const std::size_t blank = sentence.rfind(' ');
        const std::string_view last =
            blank == std::string::npos ? std::string_view() : std::string_view(sentence).substr(blank + 1);
        // The second bytes of the rows' first letters: a word whose own
        // second byte is none of them fits no row.
        static const std::array<bool, 256> second_bytes = [] {
            std::array<bool, 256> bytes{};
            for (const Abbreviation& row : kAbbreviations) {
                bytes[static_cast<unsigned char>(row.begins[1])] = true;
            }
            return bytes;
        }();
        const auto fits_last = [last](const Abbreviation& row) { return fits(last, row); };
        if (last.find('<') == std::string_view::npos &&
            (last.size() < 2 || !second_bytes[static_cast<unsigned char>(last[1])] ||
             std::none_of(kAbbreviations.begin(), kAbbreviations.end(), fits_last))) {
            return sentence;
        }
    }
    rewrite_unprotected_in_place(sentence, &rewrite);
    return sentence;
}

}  // namespace routespeak::uk_ua
