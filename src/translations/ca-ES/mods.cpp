#include "translations/ca-ES/mods.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "text/search.hpp"
#include "translations/guard.hpp"
#include "translations/helpers.hpp"

namespace routespeak::ca_es {

namespace {

struct Rewrite {
    // A text that `from` holds, shared by the rows of a group that follow
    // one another: where the sentence lacks it, the group is passed over.
    const text::Needle* group;
    text::Needle from;
    std::string_view to;
    // "de" must start a word: the byte before it is no letter of a longer
    // word ("Zona Verde 1 " is no elision).
    bool at_word_start;
};

const text::Needle kDeOne("de 1 ");
const text::Needle kDeUn("de un");
const text::Needle kWaypoint("punt intermig");
const text::Needle kImmediately("immediatament");

// Applied in this order, each over the output of the one before.
const std::array<Rewrite, 9> kRewrites = {{
    {&kDeOne, text::Needle("de 1 "), "d'un ", true},
    {&kDeUn, text::Needle("de un "), "d'un ", true},
    {&kDeUn, text::Needle("de una "), "d'una ", true},
    {&kWaypoint, text::Needle("La punt intermig"), "El punt intermig", false},
    {&kWaypoint, text::Needle("a la vostra punt intermig"), "al vostre punt intermig", false},
    {&kImmediately, text::Needle("immediatament gireu"), "gireu immediatament", false},
    {&kImmediately, text::Needle("immediatament continueu"), "continueu immediatament", false},
    {&kImmediately, text::Needle("immediatament seguiu"), "seguiu immediatament", false},
    {&kImmediately, text::Needle("immediatament useu"), "useu immediatament", false},
}};

// Every occurrence of `rewrite.from` from the left, without looking again
// inside what was written.
void apply(std::string& text, const Rewrite& rewrite) {
    const std::size_t first = rewrite.from.find_in(text);
    if (first == std::string::npos) {
        return;
    }
    if (!rewrite.at_word_start) {
        text = lang::replace_text(text, rewrite.from, rewrite.to);
        return;
    }
    std::string out;
    std::size_t plain = 0;
    for (std::size_t at = first; at != std::string::npos; at = rewrite.from.find_in(text, at)) {
        // "de" followed by its blank is a whole word exactly when it starts one.
        if (!lang::is_whole_word(text, at, 2)) {
            ++at;
            continue;
        }
        out.append(text, plain, at - plain);
        out += rewrite.to;
        at += rewrite.from.size();
        plain = at;
    }
    out.append(text, plain);
    text = std::move(out);
}

// No row writes the group text of a later group, so a group that the
// sentence lacks stays absent.
void rewrite_all(std::string& text) {
    const text::Needle* group = nullptr;
    bool present = false;
    for (const Rewrite& rewrite : kRewrites) {
        if (rewrite.group != group) {
            group = rewrite.group;
            present = group->is_in(text);
        }
        if (present) {
            apply(text, rewrite);
        }
    }
}

}  // namespace

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    return lang::decimal_comma_distance(distance, distance_unit, variables);
}

std::string apply_language_specific_mods(std::string sentence) {
    // A sentence with placeholders is masked first: not where it holds no
    // group text, as masking only takes bytes away.
    static const std::array kGroups = {&kDeOne, &kDeUn, &kWaypoint, &kImmediately};
    if (sentence.find('<') != std::string::npos &&
        std::none_of(kGroups.begin(), kGroups.end(),
                     [&sentence](const text::Needle* group) { return group->is_in(sentence); })) {
        return sentence;
    }
    rewrite_unprotected_in_place(sentence, &rewrite_all);
    return sentence;
}

}  // namespace routespeak::ca_es
