#include "translations/cs-CZ/mods.hpp"

#include <array>
#include <utility>
#include <vector>

#include "text/pattern.hpp"
#include "translations/guard.hpp"
#include "translations/helpers.hpp"

namespace routespeak::cs_cz {

namespace {

constexpr std::array<lang::UnitWordForm, 5> kDistanceUnitMapping = {{
    {"kilometrů", "kilometry"},
    {"metrů", "metry"},
    {"mil", "míle"},
    {"yardů", "yardy"},
    {"stop", "stopy"},
}};

// Street-type words that make the street word superfluous.
constexpr std::array<std::string_view, 10> kExceptions = {
    "náměstí", "třída", "most", "nábřeží", "ulice", "alej", "zahrada", "zahrady", "sad", "sady",
};

struct StreetWord {
    std::string_view preposition;
    std::string_view with_word;
};
constexpr std::array<StreetWord, 2> kStreetWords = {{
    {"do ", "do ulice "},
    {"na ", "na ulici "},
}};

const std::array<lang::SentenceRule, 1>& word_order() {
    static const std::array<lang::SentenceRule, 1> rules = {
        lang::SentenceRule::literal("a se držte", "a držte se"),
    };
    return rules;
}

// The offsets of the bars that mark street spans: those outside every
// platform placeholder and phoneme span.
std::vector<std::size_t> span_bars(std::string_view sentence) {
    std::vector<std::size_t> bars;
    const std::vector<ProtectedSpan> protected_runs = protected_spans(sentence);
    auto run = protected_runs.begin();
    for (std::size_t at = sentence.find('|'); at != std::string_view::npos;
         at = sentence.find('|', at + 1)) {
        while (run != protected_runs.end() && run->start + run->length <= at) ++run;
        if (run == protected_runs.end() || at < run->start) bars.push_back(at);
    }
    return bars;
}

// Each pair of bars, from the left, is replaced by the span's text with its
// street word; a last bar without a partner is dropped. Only the bars go and
// only a preposition at a span's start is rewritten, so no protected byte
// changes.
std::string rewrite_street_spans(std::string_view sentence) {
    const std::vector<std::size_t> bars = span_bars(sentence);
    std::string out;
    out.reserve(sentence.size() + 16);
    std::size_t plain = 0;
    for (std::size_t i = 0; i < bars.size(); i += 2) {
        out.append(sentence, plain, bars[i] - plain);
        if (i + 1 == bars.size()) {
            plain = bars[i] + 1;
            break;
        }
        out += modify_streetname(sentence.substr(bars[i] + 1, bars[i + 1] - bars[i] - 1));
        plain = bars[i + 1] + 1;
    }
    out.append(sentence, plain);
    return out;
}

}  // namespace

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    return lang::decline_by_unit_word(kDistanceUnitMapping, distance, distance_unit, variables);
}

std::string modify_streetname(std::string_view span) {
    const std::string lower = text::to_lower_ascii(span);
    for (const std::string_view word : kExceptions) {
        if (lower.find(word) != std::string::npos) {
            return std::string(span);
        }
    }
    if (span.find("<BEGIN_ADDRESS>") != std::string_view::npos) {
        return std::string(span);
    }
    for (const StreetWord& street : kStreetWords) {
        if (span.starts_with(street.preposition)) {
            std::string out(street.with_word);
            out.append(span.substr(street.preposition.size()));
            return out;
        }
    }
    return std::string(span);
}

std::string apply_language_specific_mods(std::string sentence) {
    if (sentence.find('|') != std::string::npos) {
        sentence = rewrite_street_spans(sentence);
    }
    return lang::apply_sentence_rules(std::move(sentence), word_order());
}

}  // namespace routespeak::cs_cz
