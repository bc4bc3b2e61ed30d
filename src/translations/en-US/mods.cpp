#include "translations/en-US/mods.hpp"

#include <array>
#include <string_view>

#include "text/pattern.hpp"
#include "translations/placeholders.hpp"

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

std::string read_road_numbers(std::string_view text) {
    // Every rewrite starts at an upper-case letter followed by a digit: a
    // text without one stays as it is, and is searched once instead of once
    // per rewrite.
    static const text::Pattern kRoadNumber("%u%d");
    std::string out(text);
    if (!text::find(out, kRoadNumber)) {
        return out;
    }
    for (const auto& rewrite : rewrites()) {
        text::substitute_in_place(out, rewrite.pattern, rewrite.replacement);
    }
    return out;
}

}  // namespace

std::string apply_language_specific_mods(std::string sentence) {
    return rewrite_outside_placeholders(sentence, &read_road_numbers);
}

}  // namespace routespeak::en_us
