/*
 * Turns an author's sentence parts into one finished template per prompt id. The section helpers
 * check the JSON and throw std::invalid_argument on a wrong shape, so the expansion itself can
 * take every looked-up value as text. For each id the most specific entry is tried first: a whole
 * row, then a notice or a first part built from time and action, joined where needed with a second
 * part. All lookups record their hits in one shared set; after the last id, the entries without a
 * hit become the unused list, while parts that were sought in vain go into the missing list.
 */
#include "authoring/templates.hpp"

#include <set>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace routespeak::authoring {

namespace {

using nlohmann::json;

const json& section(const json& sentences, const char* name) {
    // Static, so that the reference returned for an absent section stays valid after the call.
    static const json kEmpty = json::object();
    auto it = sentences.find(name);
    if (it == sentences.end()) {
        return kEmpty;
    }
    if (!it->is_object()) {
        throw std::invalid_argument(std::string("sentences: \"") + name + "\" must be an object");
    }
    // Checked here once for the whole section: Lookup::get takes a string reference from a value
    // without testing its type.
    for (const auto& [key, value] : it->items()) {
        if (!value.is_string()) {
            throw std::invalid_argument(std::string("sentences: ") + name + "." + key + " must be text");
        }
    }
    return *it;
}

std::string text_of(const json& sentences, const char* name, const char* fallback) {
    auto it = sentences.find(name);
    if (it == sentences.end()) {
        return fallback;
    }
    if (!it->is_string()) {
        throw std::invalid_argument(std::string("sentences: \"") + name + "\" must be text");
    }
    return it->get<std::string>();
}

std::string fill(std::string frame, const std::string& mark, const std::string& value) {
    // The search resumes behind the inserted value, so a value that itself contains the mark is
    // not filled again and the loop ends.
    for (std::size_t at = 0; (at = frame.find(mark, at)) != std::string::npos; at += value.size()) {
        frame.replace(at, mark.size(), value);
    }
    return frame;
}

// A template opens with a capital where its first byte is an ASCII letter.
std::string sentence_case(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

// The parts of a text between each `separator`.
std::vector<std::string> split(const std::string& text, std::string_view separator) {
    // N separators give N + 1 parts, empty ones included; a text without a separator comes back
    // whole as the only part.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos;
         start = at + separator.size()) {
        parts.push_back(text.substr(start, at - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// "second_after": {"<first action or A.P.I>": {"<NA.NP.NI>": "..."}} read
// as one table keyed by "<first action or A.P.I>/<NA.NP.NI>"; first parts
// that share a block are one key, joined by ", ".
json nested_section(const json& sentences, const char* name) {
    json flat = json::object();
    auto it = sentences.find(name);
    if (it == sentences.end()) {
        return flat;
    }
    if (!it->is_object()) {
        throw std::invalid_argument(std::string("sentences: \"") + name + "\" must be an object");
    }
    for (const auto& [action, frames] : it->items()) {
        if (!frames.is_object()) {
            throw std::invalid_argument(std::string("sentences: ") + name + "." + action +
                                        " must be an object");
        }
        for (const auto& [key, value] : frames.items()) {
            if (!value.is_string()) {
                throw std::invalid_argument(std::string("sentences: ") + name + "." + action + "." +
                                            key + " must be text");
            }
            // A block "X, Y" holding key "a.b.c" gives the two entries "X/a.b.c" and "Y/a.b.c".
            for (const std::string& first : split(action, ", ")) {
                const std::string flat_key = first + "/" + key;
                // Two blocks may name the same first part as long as their keys differ; a repeated
                // pair is refused, since one text would silently replace the other.
                if (flat.contains(flat_key)) {
                    throw std::invalid_argument(std::string("sentences: ") + name + " gives " + key +
                                                " after " + first + " twice");
                }
                flat[flat_key] = value;
            }
        }
    }
    return flat;
}

// Holds references only: the table and the shared set must outlive it, and a pointer from get()
// points into the table.
struct Lookup {
    const json& table;
    const char* name;
    std::set<std::string>& used;

    const std::string* get(const std::string& key) const {
        auto it = table.find(key);
        if (it == table.end()) {
            return nullptr;
        }
        // The section name is part of the record, because the same key may stand in several
        // sections, such as time.first in both first_at and pair_at.
        used.insert(std::string(name) + ":" + key);
        return &it->get_ref<const std::string&>();
    }
};

}  // namespace

Expansion expand_templates(const json& sentences, const std::vector<std::string>& prompt_ids) {
    if (!sentences.is_object()) {
        throw std::invalid_argument("sentences: must be an object");
    }
    std::set<std::string> used;
    const Lookup notices{section(sentences, "notices"), "notices", used};
    const Lookup times{section(sentences, "time"), "time", used};
    const Lookup first{section(sentences, "first"), "first", used};
    const Lookup first_at{section(sentences, "first_at"), "first_at", used};
    const Lookup second{section(sentences, "second"), "second", used};
    const json second_after_table = nested_section(sentences, "second_after");
    const Lookup second_after{second_after_table, "second_after", used};
    const Lookup rows{section(sentences, "rows"), "rows", used};
    const Lookup pair_at{section(sentences, "pair_at"), "pair_at", used};
    const Lookup pair_to{section(sentences, "pair_to"), "pair_to", used};
    const std::string single = text_of(sentences, "single", "{FIRST}.");
    const std::string pair = text_of(sentences, "pair", "{FIRST}, then {SECOND}.");

    Expansion out;
    std::set<std::string> missing;
    for (const std::string& id : prompt_ids) {
        // A row is keyed by the full id and ends the work on it, so parts it makes needless are
        // not counted as used by this id.
        if (const std::string* row = rows.get(id)) {
            out.templates[id] = *row;
            continue;
        }
        const auto segments = split(id, ".");
        if (segments.size() == 2) {
            if (const std::string* notice = notices.get(id)) {
                out.templates[id] = *notice;
            } else {
                missing.insert(id);
            }
            continue;
        }
        // Eight segments are nav, the time, three of the first part and three of the second:
        // "nav.T.A.P.I.NA.NP.NI" gives the keys "T", "A.P.I" and "NA.NP.NI".
        if (segments.size() != 8 || segments[0] != "nav") {
            missing.insert(id);
            continue;
        }
        const std::string time_key = segments[1];
        const std::string first_key = segments[2] + "." + segments[3] + "." + segments[4];
        const std::string second_key = segments[5] + "." + segments[6] + "." + segments[7];

        std::string first_part;
        // Stands in for both the time frame and the action, so neither is looked up when it is
        // found.
        if (const std::string* at = first_at.get(time_key + "." + first_key)) {
            first_part = *at;
        } else {
            // Both are looked up before either is tested, so one run reports both gaps. The id
            // then gets no template, and its second part is not examined.
            const std::string* frame = times.get(time_key);
            const std::string* action = first.get(first_key);
            if (frame == nullptr) missing.insert("time:" + time_key);
            if (action == nullptr) missing.insert("first:" + first_key);
            if (frame == nullptr || action == nullptr) continue;
            first_part = fill(*frame, "{ACTION}", *action);
        }
        if (second_key == "-.-.-") {
            // The capital is set after filling, since a frame may open with the mark: the default
            // "{FIRST}." starts with a brace.
            out.templates[id] = sentence_case(fill(single, "{FIRST}", first_part));
            continue;
        }
        // A second part said after one first part (A.P.I) before one said
        // after its action (A).
        const std::string* next = second_after.get(first_key + "/" + second_key);
        if (next == nullptr) {
            next = second_after.get(segments[2] + "/" + second_key);
        }
        if (next == nullptr) {
            next = second.get(second_key);
        }
        if (next == nullptr) {
            missing.insert("second:" + second_key);
            continue;
        }
        // A frame for this time and first part goes before one for the second part, and the
        // general pair comes last. With the default pair, "turn left" and "turn right" give "Turn
        // left, then turn right."
        const std::string* frame = pair_at.get(time_key + "." + first_key);
        if (frame == nullptr) {
            frame = pair_to.get(second_key);
        }
        out.templates[id] =
            sentence_case(fill(fill(frame ? *frame : pair, "{FIRST}", first_part), "{SECOND}", *next));
    }
    // Collected in a set, so a part that many ids lack is listed once, in sorted order.
    out.missing.assign(missing.begin(), missing.end());
    for (const Lookup* lookup :
         {&notices, &times, &first, &first_at, &second, &second_after, &rows, &pair_at, &pair_to}) {
        // An entry that a more specific one hid for every id is listed too. Nested entries appear
        // under their flattened keys, so one first part of a shared block can be unused alone.
        for (const auto& item : lookup->table.items()) {
            const std::string key = std::string(lookup->name) + ":" + item.key();
            if (!used.count(key)) {
                out.unused.push_back(key);
            }
        }
    }
    return out;
}

}  // namespace routespeak::authoring
