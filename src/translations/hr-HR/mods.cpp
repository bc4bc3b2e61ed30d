/*
 * Turns a distance into a spoken phrase with a decimal comma and repairs Croatian grammar in a
 * finished sentence. The sentence hook first looks for the two texts its rules depend on and
 * returns early without them. Otherwise one guarded call runs the whole chain on the unprotected
 * text, each step editing the same string in place. The steps depend on their order, because the
 * later ones move the very words that the lane step matches.
 */
#include "translations/hr-HR/mods.hpp"

#include <array>
#include <utility>

#include "text/pattern.hpp"
#include "text/search.hpp"
#include "translations/guard.hpp"
#include "translations/helpers.hpp"

namespace routespeak::hr_hr {

namespace {

const lang::SentenceRule& goal_agreement() {
    static const lang::SentenceRule rule = lang::SentenceRule::literal("na međutočka", "do međutočke");
    return rule;
}

// The first maneuver's keep move before "i onda" and the second's keep verb.
const text::Pattern& keep_lane_span() {
    // The match stops at the second "držite", so what follows it stays untouched. With "odmah"
    // before that verb nothing matches, and the word order rules handle the sentence.
    static const text::Pattern pattern("Sada držite se %a+ trake i onda%s+držite");
    return pattern;
}

struct Side {
    std::string_view lane;
    std::string_view in_lane;
};
constexpr std::array<Side, 3> kSides = {{
    {"desne trake", "desnoj traci"},
    {"lijeve trake", "lijevoj traci"},
    {"sredne trake", "srednjoj traci"},
}};

void keep_lane_rewrite(std::string& sentence) {
    text::rewrite_in_place(
        sentence, keep_lane_span(),
        [](std::string& out, const text::MatchView& match) {
            std::string span = lang::replace_text(match.text, "držite se", "budite u", false, 1);
            // A replaced lane ends in "traci", so no later row can match it again.
            for (const Side& side : kSides) {
                span = lang::replace_text(span, side.lane, side.in_lane);
            }
            out += span;
            return true;
        },
        1);
}

const std::array<lang::SentenceRule, 3>& word_order() {
    // The longer "i onda odmah" rule must precede the bare "odmah" rule, which would otherwise
    // break up its text and leave "i onda odmah se držite".
    static const std::array<lang::SentenceRule, 3> rules = {
        lang::SentenceRule::literal("Sada držite se", "Sada se držite"),
        lang::SentenceRule::literal("i onda odmah držite se", "i onda se odmah držite"),
        lang::SentenceRule::literal("odmah držite se", "odmah se držite"),
    };
    return rules;
}

constexpr std::string_view kKeepVerb = "držite se";

void rewrite(std::string& sentence) {
    goal_agreement().apply_in_place(sentence);
    // The other rules all need the keep verb, which the first never writes.
    static const text::Needle keep_verb{std::string(kKeepVerb)};
    if (!keep_verb.is_in(sentence)) {
        return;
    }
    // Must run before the word order rules: once "Sada držite se" has become "Sada se držite", the
    // lane pattern no longer matches.
    keep_lane_rewrite(sentence);
    for (const lang::SentenceRule& rule : word_order()) {
        rule.apply_in_place(sentence);
    }
}

}  // namespace

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    return lang::decimal_comma_distance(distance, distance_unit, variables);
}

std::string apply_language_specific_mods(std::string sentence) {
    // Every rule needs the waypoint after "na" or the keep verb.
    if (sentence.find("na međutočka") == std::string::npos &&
        sentence.find(kKeepVerb) == std::string::npos) {
        return sentence;
    }
    rewrite_unprotected_in_place(sentence, &rewrite);
    return sentence;
}

}  // namespace routespeak::hr_hr
