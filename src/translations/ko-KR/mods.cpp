#include "translations/ko-KR/mods.hpp"

#include <array>
#include <optional>
#include <utility>

#include "text/pattern.hpp"
#include "translations/guard.hpp"
#include "translations/helpers.hpp"

namespace routespeak::ko_kr {

namespace {

constexpr std::string_view kExitWord = "출구로";
constexpr std::string_view kCounter = "번";
constexpr std::string_view kImperativeFollowed = "십시오를 따라";

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Rule 1: the text before, the exit value and the rest after "출구로". The
// greedy first capture makes the match the one of the last "출구로".
const text::Pattern& exit_place() {
    static const text::Pattern pattern("^(.+)%s(.+)%s출구로(.+)$");
    return pattern;
}

// The match of rule 1, or none. A sentence too long for the matcher to
// decide on (it throws past its depth limit) is treated as one without a
// qualifying place: the hook never fails on a sentence.
std::optional<text::Match> find_exit_place(std::string_view sentence) {
    try {
        return text::find(sentence, exit_place());
    } catch (const text::PatternError&) {
        return std::nullopt;
    }
}

std::string mark_exit_number(std::string_view sentence) {
    const std::optional<text::Match> match = find_exit_place(sentence);
    if (!match) {
        return std::string(sentence);
    }
    const text::Capture& before = match->captures[0];
    const text::Capture& value = match->captures[1];
    const text::Capture& rest = match->captures[2];
    const std::string_view exit_value = sentence.substr(value.start, value.length);
    std::string out;
    out.reserve(sentence.size() + kCounter.size());
    out += sentence.substr(before.start, before.length);
    out += ' ';
    out += exit_value;
    if (is_exit_a_number(exit_value)) {
        out += kCounter;
    }
    out += ' ';
    out += kExitWord;
    out += sentence.substr(rest.start, rest.length);
    return out;
}

// Rule 2.
const std::array<lang::SentenceRule, 1>& ending_rules() {
    static const std::array<lang::SentenceRule, 1> rules = {
        lang::SentenceRule::literal(std::string(kImperativeFollowed), "다가"),
    };
    return rules;
}

std::string apply_rules(std::string_view sentence) {
    std::string out = sentence.find(kExitWord) == std::string_view::npos
                          ? std::string(sentence)
                          : mark_exit_number(sentence);
    for (const lang::SentenceRule& rule : ending_rules()) {
        out = rule.apply(out);
    }
    return out;
}

}  // namespace

bool is_exit_a_number(std::string_view exit_value) {
    std::size_t start = 0;
    std::size_t end = exit_value.size();
    while (start < end && is_space(exit_value[start])) ++start;
    while (end > start && is_space(exit_value[end - 1])) --end;
    std::string_view number = exit_value.substr(start, end - start);
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        number.remove_prefix(1);
    }
    return lang::read_decimal(number).has_value();
}

std::string apply_language_specific_mods(std::string sentence) {
    // Neither rule finds anything in a sentence without "출구로" or
    // "십시오를 따라" (most sentences).
    if (sentence.find(kExitWord) == std::string::npos &&
        sentence.find(kImperativeFollowed) == std::string::npos) {
        return sentence;
    }
    return rewrite_unprotected(std::move(sentence), &apply_rules);
}

}  // namespace routespeak::ko_kr
