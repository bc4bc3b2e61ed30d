// Clause and phrase choice: the turn-keep and direction clauses, and the
// landmark, immediately and again phrases.
#include <algorithm>
#include <array>

#include "prompt/constants.hpp"
#include "content/utils.hpp"
#include "prompt/realization.hpp"
#include "routespeak/error.hpp"
#include "text/number.hpp"

namespace routespeak {

namespace {

// A missing row gives nullopt, which makes append_placeholder_value leave the placeholder as
// written; an empty string would instead fill it with nothing.
std::optional<std::string> phrase_of(std::string_view phrase_id, const Variables& variables) {
    if (const std::string* phrase = variables.text(phrase_id)) {
        return *phrase;
    }
    return std::nullopt;
}

// The clause written for the second maneuver: every "{" opens a "NEXT_" name.
std::string next_form(std::string_view clause) {
    // "{STREET}" becomes "{NEXT_STREET}", which append_placeholder_value reads as STREET of the
    // second maneuver. A name that already starts with "NEXT_" gets the mark twice, matches
    // nothing there and stays in the text as written.
    return replace_all_literal(clause, "{", "{NEXT_");
}

// Appends the clause filled for the maneuver, without the language hooks.
void append_clause(std::string& out, std::string_view clause_id, const PromptTable& prompt_table,
                   const Substitutes& substitutes, SegmentOrder segment_order) {
    const std::string* clause = substitutes.clauses.find(clause_id);
    if (clause == nullptr) {
        throw PackageError(std::string(substitutes.clauses_file), std::string(clause_id),
                           "missing clause");
    }
    // A clause may itself hold TURN_KEEP or DIRECTION, which lead back here through
    // append_substituted. The frames list the clauses now being filled, innermost first; meeting
    // the same id for the same maneuver again would recurse without end. The same id for the other
    // maneuver is allowed.
    for (const ClauseFrame* frame = substitutes.filling; frame != nullptr; frame = frame->outer) {
        if (frame->clause_id == clause_id && frame->segment_order == segment_order) {
            throw PackageError(std::string(substitutes.clauses_file), std::string(clause_id),
                               "the clause asks for itself");
        }
    }
    // The frame lives on this call's stack and is linked to the outer one by pointer, so it must
    // outlive the append_substituted call below, as must the text behind clause_id.
    const ClauseFrame frame{clause_id, segment_order, substitutes.filling};
    const Substitutes inner{substitutes.variables, substitutes.clauses, substitutes.output_format,
                            substitutes.clauses_file, &frame};
    if (segment_order == SegmentOrder::next) {
        append_substituted(out, next_form(*clause), prompt_table, inner, nullptr);
    } else {
        append_substituted(out, *clause, prompt_table, inner, nullptr);
    }
}

// The pointer leads into the content table itself, so it holds as long as the prompt table is
// neither changed nor destroyed.
const DirectionElement* element(const std::optional<DirectionElement>& field) {
    return field ? &*field : nullptr;
}

// A direction clause id: the clause family and the element's preposition.
// Put together in place; the ids are short, a longer one goes to the heap.
class DirectionClauseId {
public:
    // False (and no id) for an element without a preposition, which no
    // direction clause can phrase.
    bool assign(std::string_view family, const DirectionElement& direction) {
        if (!direction.preposition_id) {
            return false;
        }
        static constexpr std::string_view kPrefix = "nav.clause.DIRECTION.";
        const std::string_view preposition = *direction.preposition_id;
        // The 1 is for the dot between family and preposition. For "signpost" and "towards" this
        // is 21 + 8 + 1 + 7 = 37 bytes, which fits in the fixed buffer.
        size_ = kPrefix.size() + family.size() + 1 + preposition.size();
        char* at = fixed_.data();
        // An id of exactly 64 bytes still fits. view() repeats this comparison to pick the buffer,
        // so the two tests must stay in step.
        if (size_ > fixed_.size()) {
            long_.resize(size_);
            at = long_.data();
        }
        at = std::copy(kPrefix.begin(), kPrefix.end(), at);
        at = std::copy(family.begin(), family.end(), at);
        *at++ = '.';
        std::copy(preposition.begin(), preposition.end(), at);
        return true;
    }
    // The view points into this object: it holds until the next assign or the end of the object.
    // An assign that returns false leaves the earlier id in place, so take the view only after a
    // true one.
    std::string_view view() const {
        return {size_ > fixed_.size() ? long_.data() : fixed_.data(), size_};
    }

private:
    std::array<char, 64> fixed_;
    std::size_t size_ = 0;
    std::string long_;
};

bool is_white_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A comma at the end of what `phrase` holds from `start` on, with the white
// space after it, goes: what is left of a clause whose last name is empty.
void cut_final_comma(std::string& phrase, std::size_t start) {
    // The scan stops at `start`, so text that stood in the phrase before the clause is never cut.
    std::size_t end = phrase.size();
    while (end > start && is_white_space(phrase[end - 1])) {
        --end;
    }
    if (end > start && phrase[end - 1] == ',') {
        // Erases from the comma to the end, so "onto Main Street, " becomes "onto Main Street".
        // Without a comma the trailing white space stays, and of two commas in a row only the last
        // goes.
        phrase.erase(end - 1);
    }
}

}  // namespace

void append_turn_keep_phrase(std::string& out, const PromptTable& prompt_table,
                             const Substitutes& substitutes, SegmentOrder segment_order) {
    const ContentTable* content = content_of(prompt_table, segment_order);
    // With no second maneuver or no turn information nothing is appended, and the placeholder
    // still counts as filled, so it vanishes from the sentence.
    if (content == nullptr || !content->turn_information) {
        return;
    }
    append_clause(out, content->turn_information->turn_clause_id, prompt_table, substitutes,
                  segment_order);
}

std::string _get_turn_keep_phrase(const PromptTable& prompt_table, const Substitutes& substitutes,
                                  SegmentOrder segment_order) {
    std::string phrase;
    append_turn_keep_phrase(phrase, prompt_table, substitutes, segment_order);
    return phrase;
}

// Tries three rules in order, each only while clause_id is still empty: a route or street combined
// with the signpost, the fixed "towards" clause, then a single element. If none applies, nothing
// is appended.
void append_direction_phrase(std::string& out, const PromptTable& prompt_table,
                             const Substitutes& substitutes, SegmentOrder segment_order) {
    const ContentTable* content = content_of(prompt_table, segment_order);
    if (content == nullptr) {
        return;
    }
    const DirectionElement* route = element(content->route);
    const DirectionElement* street = element(content->street);
    const DirectionElement* signpost = element(content->signpost);

    // The prompt id covers both maneuvers; class and purpose are the first one's.
    const ContentTable& first = prompt_table.current;
    // Without a prompt id the text is empty and holds() is false for each word, which leaves just
    // the single-element rule.
    const std::string_view prompt_id =
        prompt_table.prompt_id ? std::string_view(*prompt_table.prompt_id) : std::string_view();
    auto holds = [&](std::string_view word) {
        return prompt_id.find(word) != std::string_view::npos;
    };

    // An element without a preposition (a ferry's street or route) cannot
    // complete its clause id: the rule that would phrase it does not apply.
    DirectionClauseId composed;
    std::string_view clause_id;
    // The route goes before the street: when a route is present but has no preposition, the street
    // is not tried here and the later rules decide.
    if ((route || street) && signpost && (holds("tocontinue") || holds("tojoin")) &&
        (route ? composed.assign("route-signpost", *route)
               : composed.assign("street-signpost", *street))) {
        clause_id = composed.view();
    }
    // This id is a literal and needs no preposition, so a route that could not complete a composed
    // id can still be phrased here.
    if (clause_id.empty() && first.class_ == "highway_turn" && route &&
        ((holds("toexit") && !holds("tocontinue")) || (holds("turnkeep") && !first.purpose))) {
        clause_id = "nav.clause.DIRECTION.route-signpost.towards";
    }
    if (clause_id.empty()) {
        // The order is the priority: the signpost wins over the street and the street over the
        // route. An element that is absent or lacks a preposition passes the choice on to the
        // next.
        const std::array<std::pair<std::string_view, const DirectionElement*>, 3> candidates = {{
            {"signpost", signpost},
            {"street", street},
            {"route", route},
        }};
        for (const auto& [family, direction] : candidates) {
            if (direction != nullptr && composed.assign(family, *direction)) {
                clause_id = composed.view();
                break;
            }
        }
    }
    if (clause_id.empty()) {
        return;
    }
    // Marks where the clause begins, since `out` may already hold the sentence so far. An absent
    // name is filled with nothing, which can leave the comma before it at the end of the clause.
    const std::size_t start = out.size();
    append_clause(out, clause_id, prompt_table, substitutes, segment_order);
    cut_final_comma(out, start);
}

std::string _get_direction_phrase(const PromptTable& prompt_table, const Substitutes& substitutes,
                                  SegmentOrder segment_order) {
    std::string phrase;
    append_direction_phrase(phrase, prompt_table, substitutes, segment_order);
    return phrase;
}

// An absent landmark gives the empty text, so its placeholder disappears; a landmark that cannot
// be phrased gives nullopt, so the placeholder stays visible.
std::optional<std::string> _get_natural_guidance(const NaturalGuidanceElement* element,
                                                 const Variables& variables) {
    if (element == nullptr) {
        return std::string();
    }
    // The end of a road has one phrase whatever the count, so this comes before the count is
    // needed.
    if (element->type == "t_junction") {
        return phrase_of("nav.variable.LANDMARK.endofroad", variables);
    }
    std::string_view kind;
    if (element->type == "traffic_light") {
        kind = "light";
    } else if (element->type == "stop_sign") {
        kind = "stop";
    } else {
        return std::nullopt;
    }
    if (!element->count) {
        return std::nullopt;
    }
    // A count written "2" gives "second" and, for a traffic light, the id
    // "nav.variable.LANDMARK.secondlight"; "0" gives the empty word and
    // "nav.variable.LANDMARK.light". A count of 4 has no ordinal word and ends in nullopt.
    const std::string* ordinal = order_prefix(text::format_number(*element->count));
    if (ordinal == nullptr) {
        return std::nullopt;
    }
    std::string phrase_id = "nav.variable.LANDMARK.";
    phrase_id += *ordinal;
    phrase_id += kind;
    return phrase_of(phrase_id, variables);
}

std::optional<std::string> _get_immediately_phrase(std::optional<std::string_view> phrase_id,
                                                   const Variables& variables) {
    // No id means there is nothing to say and gives the empty text, unlike an id without a row,
    // which gives nullopt.
    if (!phrase_id) {
        return std::string();
    }
    return phrase_of(*phrase_id, variables);
}

std::optional<std::string> _get_again_phrase(const PromptTable& prompt_table,
                                             const Variables& variables) {
    const ContentTable& first = prompt_table.current;
    // The phrase compares two moves, so both maneuvers need turn information and, below, a move
    // id; otherwise the answer is the empty text.
    if (!first.turn_information || !prompt_table.next || !prompt_table.next->turn_information) {
        return std::string();
    }
    std::optional<std::string_view> first_move = first.turn_information->move_phrase_id;
    std::optional<std::string_view> next_move =
        prompt_table.next->turn_information->move_phrase_id;
    if (!first_move || !next_move) {
        return std::string();
    }
    // Looks for one bearing contained in both ids, so two moves that differ in sharpness still
    // match if both ids contain "left". One with "left" and one with "right" share none and fall
    // through to the empty text.
    for (std::string_view bearing : {"left", "right", "straight", "middle"}) {
        if (first_move->find(bearing) != std::string::npos &&
            next_move->find(bearing) != std::string::npos) {
            return phrase_of("nav.variable.again", variables);
        }
    }
    return std::string();
}

}  // namespace routespeak
