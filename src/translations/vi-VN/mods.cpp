#include "translations/vi-VN/mods.hpp"

#include <array>

namespace routespeak::vi_vn {

std::string apply_language_specific_mods(std::string sentence) {
    // The greedy run before "vào" makes the one match the last place that
    // still has a character after the prefix.
    static const std::array rules = {
        lang::anchored_decimal_comma("Sau"),
        lang::SentenceRule::anchored_pattern("QL.", "^(.+)%svào%sQL%.(.+)$",
                                             "%1 vào quốc lộ %2", 1),
    };
    return lang::apply_sentence_rules(std::move(sentence), rules);
}

}  // namespace routespeak::vi_vn
