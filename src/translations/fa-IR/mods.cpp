#include "translations/fa-IR/mods.hpp"

#include <array>

#include "translations/helpers.hpp"

namespace routespeak::fa_ir {

std::string apply_language_specific_mods(std::string sentence) {
    using lang::SentenceRule;
    static const std::array kRules = {
        // Word insertion: "after <digits> ... the left lane ... to leave by the exit".
        SentenceRule::anchored_pattern("خط سمت چپ", "(پس از %d.-خط سمت چپ.-)( تا از خروجی خارج شوید.)",
                                       "%1 استفاده کنید %2")
            .sharing(" تا از خروجی خارج شوید"),
        // Word insertion: the same with the right lane.
        SentenceRule::anchored_pattern("خط سمت راست", "(پس از %d.-خط سمت راست.-)( تا از خروجی خارج شوید.)",
                                       "%1 استفاده کنید %2")
            .sharing(" تا از خروجی خارج شوید"),
        // Where a left and a right lane stand before the same ending, both
        // rules inserted the verb: it is said once.
        SentenceRule::literal(" استفاده کنید  استفاده کنید ", " استفاده کنید "),
        // Goal agreement: the waypoint, then the first ". " and the destination word.
        SentenceRule::anchored_pattern("نقطه جهت\u200cیابی", "(نقطه جهت\u200cیابی.-%. )مقصد", "%1"),
    };
    return lang::apply_sentence_rules(std::move(sentence), kRules);
}

}  // namespace routespeak::fa_ir
