#include "translations/ca-ES/mods.hpp"

#include <array>
#include <utility>

#include "text/search.hpp"
#include "translations/guard.hpp"
#include "translations/helpers.hpp"

namespace routespeak::ca_es {

namespace {

struct Rewrite {
    text::Needle from;
    std::string_view to;
    // "de" must start a word: the byte before it is no letter of a longer
    // word ("Zona Verde 1 " is no elision).
    bool at_word_start;
};

// Applied in this order, each over the output of the one before.
const std::array<Rewrite, 9> kRewrites = {{
    {text::Needle("de 1 "), "d'un ", true},
    {text::Needle("de un "), "d'un ", true},
    {text::Needle("de una "), "d'una ", true},
    {text::Needle("La punt intermig"), "El punt intermig", false},
    {text::Needle("a la vostra punt intermig"), "al vostre punt intermig", false},
    {text::Needle("immediatament gireu"), "gireu immediatament", false},
    {text::Needle("immediatament continueu"), "continueu immediatament", false},
    {text::Needle("immediatament seguiu"), "seguiu immediatament", false},
    {text::Needle("immediatament useu"), "useu immediatament", false},
}};

// Every occurrence of `rewrite.from` from the left, without looking again
// inside what was written.
void apply(std::string& text, const Rewrite& rewrite) {
    const std::size_t first = rewrite.from.find_in(text);
    if (first == std::string::npos) {
        return;
    }
    if (!rewrite.at_word_start) {
        text = lang::replace_text(text, rewrite.from.text(), rewrite.to);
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

std::string rewrite_all(std::string_view sentence) {
    std::string text(sentence);
    for (const Rewrite& rewrite : kRewrites) {
        apply(text, rewrite);
    }
    return text;
}

}  // namespace

std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables) {
    return lang::decimal_comma_distance(distance, distance_unit, variables);
}

std::string apply_language_specific_mods(std::string sentence) {
    return rewrite_unprotected(std::move(sentence), &rewrite_all);
}

}  // namespace routespeak::ca_es
