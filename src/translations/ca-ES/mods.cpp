#include "translations/ca-ES/mods.hpp"

#include <array>
#include <utility>

#include "translations/guard.hpp"
#include "translations/helpers.hpp"

namespace routespeak::ca_es {

namespace {

struct Rewrite {
    std::string_view from;
    std::string_view to;
    // "de" must start a word: the byte before it is no letter of a longer
    // word ("Zona Verde 1 " is no elision).
    bool at_word_start;
};

// Applied in this order, each over the output of the one before.
constexpr std::array<Rewrite, 9> kRewrites = {{
    {"de 1 ", "d'un ", true},
    {"de un ", "d'un ", true},
    {"de una ", "d'una ", true},
    {"La punt intermig", "El punt intermig", false},
    {"a la vostra punt intermig", "al vostre punt intermig", false},
    {"immediatament gireu", "gireu immediatament", false},
    {"immediatament continueu", "continueu immediatament", false},
    {"immediatament seguiu", "seguiu immediatament", false},
    {"immediatament useu", "useu immediatament", false},
}};

// Every occurrence of `rewrite.from` from the left, without looking again
// inside what was written.
void apply(std::string& text, const Rewrite& rewrite) {
    if (text.find(rewrite.from) == std::string::npos) {
        return;
    }
    if (!rewrite.at_word_start) {
        text = lang::replace_text(text, rewrite.from, rewrite.to);
        return;
    }
    std::string out;
    std::size_t plain = 0;
    for (std::size_t at = text.find(rewrite.from); at != std::string::npos;
         at = text.find(rewrite.from, at)) {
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
