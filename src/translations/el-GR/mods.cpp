#include "translations/el-GR/mods.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "text/search.hpp"
#include "translations/guard.hpp"

namespace routespeak::el_gr {

namespace {

constexpr std::string_view kFrameHead = "Ο ";
constexpr std::string_view kFrameTail = " σας θα βρίσκεται";

std::string filled_frame(std::string_view noun) {
    std::string frame(kFrameHead);
    frame += noun;
    frame += kFrameTail;
    return frame;
}

struct Noun {
    std::string_view accusative;
    std::string_view nominative;
};
constexpr std::array<Noun, 2> kNouns = {{
    {"προορισμό", "προορισμός"},
    {"ενδιάμεσο σταθμό", "ενδιάμεσος σταθμός"},
}};

// One rule per row of the noun table, the frame filled both ways.
const std::array<lang::SentenceRule, 2>& goal_rules() {
    static const std::array<lang::SentenceRule, 2> rules = {
        lang::SentenceRule::literal(filled_frame(kNouns[0].accusative), filled_frame(kNouns[0].nominative)),
        lang::SentenceRule::literal(filled_frame(kNouns[1].accusative), filled_frame(kNouns[1].nominative)),
    };
    return rules;
}

void agree_with_goal(std::string& text) {
    for (const lang::SentenceRule& rule : goal_rules()) {
        if (rule.apply_in_place(text)) {
            return;
        }
    }
}

}  // namespace

std::string apply_language_specific_mods(std::string sentence) {
    // Without the frame's tail nothing can change, and nothing needs masking.
    // Looked for by its "θ", which Greek text holds less often than the "σ"
    // of the tail's first word.
    static const text::Needle tail{std::string(kFrameTail.substr(kFrameTail.find(" θα")))};
    if (!tail.is_in(sentence)) {
        return sentence;
    }
    rewrite_unprotected_in_place(sentence, &agree_with_goal);
    return sentence;
}

}  // namespace routespeak::el_gr
