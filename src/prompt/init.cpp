#include "prompt/init.hpp"

#include "prompt/realization.hpp"

namespace routespeak {

const ContentTable* content_of(const PromptTable& table, SegmentOrder order) {
    if (order == SegmentOrder::current) {
        return &table.current;
    }
    return table.next ? &*table.next : nullptr;
}

namespace {

bool is_placeholder_byte(char c) { return (c >= 'A' && c <= 'Z') || c == '_'; }

// The phrase of the phrase id held in a field, or nullopt.
std::optional<std::string> phrase_of(std::optional<std::string_view> phrase_id,
                                     const Variables& variables) {
    if (!phrase_id) {
        return std::nullopt;
    }
    if (const std::string* phrase = variables.text(*phrase_id)) {
        return *phrase;
    }
    return std::nullopt;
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
std::optional<std::string> phrase_field(const PromptTable& table, SegmentOrder order,
                                        std::optional<Id> ContentTable::*member,
                                        const Variables& variables) {
    const Id* id = field_of(table, order, member);
    return id ? phrase_of(*id, variables) : std::nullopt;
}

template <typename Id>
std::optional<std::string> turn_phrase(const PromptTable& table, SegmentOrder order,
                                       std::optional<Id> TurnInformation::*member,
                                       const Variables& variables) {
    const TurnInformation* turn = field_of(table, order, &ContentTable::turn_information);
    if (turn == nullptr) {
        return std::nullopt;
    }
    return phrase_of(turn->*member, variables);
}

std::string spoken_name(const PromptTable& table, SegmentOrder order,
                        std::optional<DirectionElement> ContentTable::*member,
                        const Substitutes& substitutes) {
    return _get_direction(field_of(table, order, member), table.current.vp_marc_lang_code,
                          table.current.vp_supported_lang_code, substitutes.output_format);
}

// The value of one placeholder, or nullopt to leave it as written.
std::optional<std::string> placeholder_value(std::string_view name, const PromptTable& table,
                                             const Substitutes& s, const Mods* mods) {
    constexpr auto cur = SegmentOrder::current;
    constexpr auto nxt = SegmentOrder::next;
    const Variables& v = s.variables;
    const bool is_next = name.substr(0, 5) == "NEXT_";
    const auto order = is_next ? nxt : cur;
    const std::string_view base = is_next ? name.substr(5) : name;

    if (base == "TURN_KEEP") return _get_turn_keep_phrase(table, s, order);
    if (base == "DIRECTION") return _get_direction_phrase(table, s, order);
    if (base == "GOAL") return phrase_field(table, order, &ContentTable::goal, v);
    if (base == "HIGHWAY") return phrase_field(table, order, &ContentTable::highway_category, v);
    if (base == "TAKE_NTH_EXIT")
        return phrase_field(table, order, &ContentTable::roundabout_exit_number, v);
    if (base == "EXIT") return spoken_name(table, order, &ContentTable::exit_name, s);
    if (base == "LANDMARK")
        return _get_natural_guidance(field_of(table, order, &ContentTable::natural_guidance), v);
    if (base == "LANE") return turn_phrase(table, order, &TurnInformation::lane_phrase_id, v);
    if (base == "MOVE") return turn_phrase(table, order, &TurnInformation::move_phrase_id, v);
    if (base == "ROUTE") return spoken_name(table, order, &ContentTable::route, s);
    if (base == "STREET") return spoken_name(table, order, &ContentTable::street, s);
    if (base == "SIGNPOST") return spoken_name(table, order, &ContentTable::signpost, s);
    if (is_next) {
        return std::nullopt;
    }
    if (name == "DISTANCE") {
        // Clauses are filled without the hooks; a distance there speaks nothing.
        return mods ? _get_distance(table, v, *mods) : std::string();
    }
    if (name == "SIDE") return phrase_field(table, cur, &ContentTable::side_of_road, v);
    if (name == "IMMEDIATELY") {
        const Word* id = field_of(table, nxt, &ContentTable::immediately);
        return _get_immediately_phrase(id ? std::optional<std::string_view>(*id) : std::nullopt, v);
    }
    if (name == "AGAIN") return _get_again_phrase(table, v);
    return std::nullopt;
}

}  // namespace

std::string _substitute_placeholders(std::string_view tmpl, const PromptTable& prompt_table,
                                     const Substitutes& substitutes, const Mods* mods) {
    std::string out;
    out.reserve(tmpl.size() + 32);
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
        if (auto value = placeholder_value(name, prompt_table, substitutes, mods)) {
            out += *value;
        } else {
            out.append(tmpl, open, end + 1 - open);
        }
        pos = end + 1;
    }
    if (pos < tmpl.size()) {
        out.append(tmpl, pos);
    }
    return out;
}

std::string _cleanup(std::string phrase) {
    if (!phrase.empty() && phrase[0] >= 'a' && phrase[0] <= 'z') {
        phrase[0] = static_cast<char>(phrase[0] - 'a' + 'A');
    }
    auto is_space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    // One pass, written over the phrase itself: a run of two or more white
    // space bytes becomes one blank, a single one stays as it is, and a blank
    // directly before a full stop goes.
    char* const text = phrase.data();
    const std::size_t size = phrase.size();
    std::size_t out = 0;
    for (std::size_t i = 0; i < size;) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) > ' ' || !is_space(c)) {
            text[out++] = c;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < size && is_space(text[j])) {
            ++j;
        }
        const char blank = j - i >= 2 ? ' ' : c;
        if (blank != ' ' || j == size || text[j] != '.') {
            text[out++] = blank;
        }
        i = j;
    }
    phrase.resize(out);
    return phrase;
}

std::string realize(const PromptTable* prompt_table, LanguageSource& language,
                    std::string_view output_format) {
    const TextTable& templates = language.templates();
    if (prompt_table == nullptr || !prompt_table->prompt_id) {
        return {};
    }
    const std::string* tmpl = templates.find(*prompt_table->prompt_id);
    if (tmpl == nullptr) {
        return {};
    }
    const LanguageTables& tables = language.tables();
    const Substitutes substitutes{tables.variables, tables.clauses, output_format,
                                  tables.clauses_file};
    std::string sentence =
        _substitute_placeholders(*tmpl, *prompt_table, substitutes, tables.mods);
    sentence = tables.mods->apply_language_specific_mods(std::move(sentence));
    return _cleanup(std::move(sentence));
}

}  // namespace routespeak
