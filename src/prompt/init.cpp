#include "prompt/init.hpp"

#include <cstring>

#include "prompt/realization.hpp"
#include "text/scan.hpp"

namespace routespeak {

const ContentTable* content_of(const PromptTable& table, SegmentOrder order) {
    if (order == SegmentOrder::current) {
        return &table.current;
    }
    return table.next ? &*table.next : nullptr;
}

namespace {

bool is_placeholder_byte(char c) { return (c >= 'A' && c <= 'Z') || c == '_'; }

// Appends the phrase of the phrase id held in a field; false when there is
// no id or no row for it.
bool append_phrase(std::string& out, std::optional<std::string_view> phrase_id,
                   const Variables& variables) {
    if (!phrase_id) {
        return false;
    }
    if (const std::string* phrase = variables.text(*phrase_id)) {
        out += *phrase;
        return true;
    }
    return false;
}

bool append_value(std::string& out, const std::optional<std::string>& value) {
    if (!value) {
        return false;
    }
    out += *value;
    return true;
}

template <typename Field>
const Field* field_of(const PromptTable& table, SegmentOrder order,
                      std::optional<Field> ContentTable::*member) {
    const ContentTable* content = content_of(table, order);
    if (content == nullptr || !(content->*member)) {
        return nullptr;
    }
    return &*(content->*member);
}

template <typename Id>
bool append_phrase_field(std::string& out, const PromptTable& table, SegmentOrder order,
                         std::optional<Id> ContentTable::*member, const Variables& variables) {
    const Id* id = field_of(table, order, member);
    return id && append_phrase(out, *id, variables);
}

template <typename Id>
bool append_turn_phrase(std::string& out, const PromptTable& table, SegmentOrder order,
                        std::optional<Id> TurnInformation::*member, const Variables& variables) {
    const TurnInformation* turn = field_of(table, order, &ContentTable::turn_information);
    return turn != nullptr && append_phrase(out, turn->*member, variables);
}

bool append_spoken_name(std::string& out, const PromptTable& table, SegmentOrder order,
                        std::optional<DirectionElement> ContentTable::*member,
                        const Substitutes& substitutes) {
    append_direction(out, field_of(table, order, member), table.current.vp_marc_lang_code,
                     table.current.vp_supported_lang_code, substitutes.output_format);
    return true;
}

// Appends the value of one placeholder; false (and nothing appended) to leave
// it as written.
bool append_placeholder_value(std::string& out, std::string_view name, const PromptTable& table,
                              const Substitutes& s, const Mods* mods) {
    constexpr auto cur = SegmentOrder::current;
    constexpr auto nxt = SegmentOrder::next;
    const Variables& v = s.variables;
    const bool is_next = name.substr(0, 5) == "NEXT_";
    const auto order = is_next ? nxt : cur;
    const std::string_view base = is_next ? name.substr(5) : name;

    if (base == "TURN_KEEP") {
        append_turn_keep_phrase(out, table, s, order);
        return true;
    }
    if (base == "DIRECTION") {
        append_direction_phrase(out, table, s, order);
        return true;
    }
    if (base == "GOAL") return append_phrase_field(out, table, order, &ContentTable::goal, v);
    if (base == "HIGHWAY")
        return append_phrase_field(out, table, order, &ContentTable::highway_category, v);
    if (base == "TAKE_NTH_EXIT")
        return append_phrase_field(out, table, order, &ContentTable::roundabout_exit_number, v);
    if (base == "EXIT") return append_spoken_name(out, table, order, &ContentTable::exit_name, s);
    if (base == "LANDMARK")
        return append_value(
            out, _get_natural_guidance(field_of(table, order, &ContentTable::natural_guidance), v));
    if (base == "LANE")
        return append_turn_phrase(out, table, order, &TurnInformation::lane_phrase_id, v);
    if (base == "MOVE")
        return append_turn_phrase(out, table, order, &TurnInformation::move_phrase_id, v);
    if (base == "ROUTE") return append_spoken_name(out, table, order, &ContentTable::route, s);
    if (base == "STREET") return append_spoken_name(out, table, order, &ContentTable::street, s);
    if (base == "SIGNPOST")
        return append_spoken_name(out, table, order, &ContentTable::signpost, s);
    if (is_next) {
        return false;
    }
    if (name == "DISTANCE") {
        // Clauses are filled without the hooks; a distance there speaks nothing.
        if (mods) {
            out += _get_distance(table, v, *mods);
        }
        return true;
    }
    if (name == "SIDE") return append_phrase_field(out, table, cur, &ContentTable::side_of_road, v);
    if (name == "IMMEDIATELY") {
        const Word* id = field_of(table, nxt, &ContentTable::immediately);
        return append_value(
            out, _get_immediately_phrase(id ? std::optional<std::string_view>(*id) : std::nullopt, v));
    }
    if (name == "AGAIN") return append_value(out, _get_again_phrase(table, v));
    return false;
}

// White space (a blank, or "\t" to "\r"): of an unsigned byte, a truth value;
// of a vector of them, a mask (see find_pair).
template <typename Bytes>
auto white_space(Bytes b) {
    return (b == ' ') | (static_cast<Bytes>(b - '\t') <= 4);
}

bool is_space(char c) { return white_space(static_cast<unsigned char>(c)) != 0; }

// Offset of the first byte where the clean-up changes the text, or `size`:
// a run of two white space bytes, or a blank before a full stop.
std::size_t next_change(const char* text, std::size_t size) {
    return text::find_pair(
        std::string_view(text, size),
        [](auto here, auto next) {
            return white_space(here) & (white_space(next) | ((here == ' ') & (next == '.')));
        },
        'x');
}

}  // namespace

void append_substituted(std::string& out, std::string_view tmpl, const PromptTable& prompt_table,
                        const Substitutes& substitutes, const Mods* mods) {
    std::size_t pos = 0;
    while (pos < tmpl.size()) {
        const std::size_t open = tmpl.find('{', pos);
        if (open == std::string_view::npos) {
            break;
        }
        std::size_t end = open + 1;
        while (end < tmpl.size() && is_placeholder_byte(tmpl[end])) {
            ++end;
        }
        if (end == open + 1 || end >= tmpl.size() || tmpl[end] != '}') {
            // Not a placeholder: the "{" is ordinary text.
            out.append(tmpl, pos, open + 1 - pos);
            pos = open + 1;
            continue;
        }
        out.append(tmpl, pos, open - pos);
        const std::string_view name = tmpl.substr(open + 1, end - open - 1);
        if (!append_placeholder_value(out, name, prompt_table, substitutes, mods)) {
            out.append(tmpl, open, end + 1 - open);
        }
        pos = end + 1;
    }
    if (pos < tmpl.size()) {
        out.append(tmpl, pos);
    }
}

std::string _substitute_placeholders(std::string_view tmpl, const PromptTable& prompt_table,
                                     const Substitutes& substitutes, const Mods* mods) {
    std::string out;
    out.reserve(tmpl.size() + 64);
    append_substituted(out, tmpl, prompt_table, substitutes, mods);
    return out;
}

std::string _cleanup(std::string phrase) {
    if (!phrase.empty() && phrase[0] >= 'a' && phrase[0] <= 'z') {
        phrase[0] = static_cast<char>(phrase[0] - 'a' + 'A');
    }
    // One pass, written over the phrase itself: a run of two or more white
    // space bytes becomes one blank, a single one stays as it is, and a blank
    // directly before a full stop goes. Up to the first such run or blank
    // nothing moves, so the pass starts there.
    char* const text = phrase.data();
    const std::size_t size = phrase.size();
    const std::size_t first = next_change(text, size);
    if (first >= size) {
        return phrase;
    }
    std::size_t out = first;
    for (std::size_t i = first; i < size;) {
        // A change starts at i with its white space; the bytes up to the
        // next change move as they are.
        std::size_t j = i + 1;
        while (j < size && is_space(text[j])) {
            ++j;
        }
        const char blank = j - i >= 2 ? ' ' : text[i];
        if (blank != ' ' || j == size || text[j] != '.') {
            text[out++] = blank;
        }
        const std::size_t next = j + next_change(text + j, size - j);
        std::memmove(text + out, text + j, next - j);
        out += next - j;
        i = next;
    }
    phrase.resize(out);
    return phrase;
}

void realize_into(std::string& sentence, const PromptTable* prompt_table,
                  LanguageSource& language, std::string_view output_format) {
    sentence.clear();
    const TextTable& templates = language.templates();
    if (prompt_table == nullptr || !prompt_table->prompt_id) {
        return;
    }
    const std::string* tmpl = templates.find(*prompt_table->prompt_id);
    if (tmpl == nullptr) {
        return;
    }
    const LanguageTables& tables = language.tables();
    const Substitutes substitutes{tables.variables, tables.clauses, output_format,
                                  tables.clauses_file};
    append_substituted(sentence, *tmpl, *prompt_table, substitutes, tables.mods);
    // Handed through the hook and the clean-up by moves: the buffer goes back
    // to the caller.
    sentence = tables.mods->apply_language_specific_mods(std::move(sentence));
    sentence = _cleanup(std::move(sentence));
}

std::string realize(const PromptTable* prompt_table, LanguageSource& language,
                    std::string_view output_format) {
    std::string sentence;
    realize_into(sentence, prompt_table, language, output_format);
    return sentence;
}

}  // namespace routespeak
