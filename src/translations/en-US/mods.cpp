#include "translations/en-US/mods.hpp"

#include <array>
#include <string_view>

#include "text/pattern.hpp"
#include "text/scan.hpp"
#include "translations/guard.hpp"

namespace routespeak::en_us {

namespace {

struct Rewrite {
    text::Pattern pattern;
    std::string_view replacement;
};

// Applied in this order, each over the output of the one before.
const std::array<Rewrite, 5>& rewrites() {
    static const std::array<Rewrite, 5> table = {{
        {text::Pattern("(%u%d)00(%d)"), "%1 double oh %2"},
        {text::Pattern("(%u%d)0(%d)(%d)"), "%1 oh %2 %3"},
        {text::Pattern("(%u%d)(%d)0(%d)"), "%1 %2 oh %3"},
        {text::Pattern("(%u%d)(%d)(%d)([1-9])"), "%1 %2 %3 %4"},
        {text::Pattern("(%u%d)([1-9])([1-9])"), "%1 %2 %3"},
    }};
    return table;
}

// Every rewrite starts at an upper-case ASCII letter followed by a digit: a
// text without one stays as it is.
bool may_hold_road_number(std::string_view text) {
    // Each test is of single bytes or of vectors of them (see find_pair).
    const auto upper_then_digit = [](auto here, auto next) {
        return (static_cast<decltype(here)>(here - 'A') <= 25) &
               (static_cast<decltype(next)>(next - '0') <= 9);
    };
    return text::find_pair(text, upper_then_digit, 'x') < text.size();
}

std::string read_road_numbers(std::string_view text) {
    std::string out(text);
    if (!may_hold_road_number(text)) {
        return out;
    }
    for (const auto& rewrite : rewrites()) {
        text::substitute_in_place(out, rewrite.pattern, rewrite.replacement);
    }
    return out;
}

}  // namespace

std::string apply_language_specific_mods(std::string sentence) {
    // Most sentences name no road number: they are handed back untouched,
    // without being masked.
    if (!may_hold_road_number(sentence)) {
        return sentence;
    }
    return rewrite_unprotected(std::move(sentence), &read_road_numbers);
}

}  // namespace routespeak::en_us
