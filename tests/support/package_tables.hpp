// The tables of a language package's tests and the runners that hold them
// against the package. There is one row type per kind of case:
//
//   FixedText     a text a data file must hold byte for byte   expect_fixed_texts
//   DistanceCase  a distance, its unit and the spoken phrase   expect_distances
//   SentenceCase  a sentence before and after the hook         expect_rewrites
//   EventCase     a host event and the sentence it is spoken as expect_events
//
// A language's test file holds its tables and calls one runner per table. A
// failing case names the package, the case and where the two texts part. Which
// hooks the language registers, the base ones or its own, is one call of
// expect_hooks.
//
// Packages that share cases share a table (tests/translations/shared/): fixed
// texts they all hold go through expect_shared_fixed_texts, and the events
// they all speak, with one sentence per package (SharedEventCase), through
// expect_shared_events.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "routespeak/json_binding.hpp"
#include "support/packages.hpp"
#include "translations/mods.hpp"

namespace routespeak::testing {

// A text of a data file: `table` is "skin", "clauses", "variables" or
// "templates"; a skin row is named by its assignment's key where it has one
// (the main_attribute_array entries), else by its name.
struct FixedText {
    const char* table;
    const char* id;
    const char* text;
};

// A distance as the host writes it, the last segment of its unit phrase id
// ("kilometers" for nav.variable.UNIT.kilometers) and the phrase the
// package's distance hook makes of them.
struct DistanceCase {
    const char* distance;
    const char* unit;
    const char* spoken;
};

// A sentence as the package's sentence hook receives it, and as it gives it
// back.
struct SentenceCase {
    const char* in;
    const char* out;
};

// One host event (a JSON object, as the speak command reads it) and the one
// sentence a freshly loaded package speaks for it.
struct EventCase {
    const char* event;
    const char* sentence;
};

// Where two texts part: the byte offset and the bytes from there on, in hex,
// since the texts may hold blanks and joiners that print as nothing.
inline std::string difference(std::string_view expected, std::string_view actual) {
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) {
        ++at;
    }
    const auto bytes = [at](std::string_view text) {
        std::string out;
        for (std::size_t i = at; i < text.size() && i < at + 12; ++i) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%02x ", static_cast<unsigned char>(text[i]));
            out += hex;
        }
        return out.empty() ? std::string("(end)") : out;
    };
    return "they part at byte " + std::to_string(at) + ": expected " + bytes(expected) + "| got " +
           bytes(actual);
}

inline std::string unit_phrase_id(const char* unit) { return std::string("nav.variable.UNIT.") + unit; }

// The text a data file holds under the id, or nothing.
inline std::optional<std::string> table_text(const nlohmann::json& table, const std::string& id) {
    if (table.is_array()) {
        for (const auto& assignment : table) {
            const std::string name = assignment.value("key", assignment.value("name", ""));
            if (name == id && assignment.contains("value") && assignment["value"].is_string()) {
                return assignment["value"].get<std::string>();
            }
        }
        return std::nullopt;
    }
    const auto it = table.find(id);
    if (it == table.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

inline nlohmann::json read_json(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

// A data file of the language as the source tree holds it.
inline nlohmann::json source_table(const std::string& language_code, const std::string& table) {
    return read_json(source_dir() / "data/translations" / language_code / (table + ".json"));
}

// Each text as the source tree holds it, and as the package the build
// assembles from it holds it.
inline void expect_fixed_texts(const std::string& language_code, std::span<const FixedText> texts) {
    const std::filesystem::path source = source_dir() / "data/translations" / language_code;
    const std::filesystem::path built = package_folder(language_code);
    std::map<std::string, nlohmann::json> tables;
    const auto table = [&](const std::filesystem::path& path) -> const nlohmann::json& {
        auto [it, added] = tables.try_emplace(path.string());
        if (added) {
            it->second = read_json(path);
        }
        return it->second;
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const FixedText& fixed = texts[i];
        const std::string file = std::string(fixed.table) + ".json";
        for (const std::filesystem::path& path :
             {source / file, (std::string(fixed.table) == "skin" ? built : built / "translations" / language_code) / file}) {
            const std::optional<std::string> text = table_text(table(path), fixed.id);
            if (!text) {
                ADD_FAILURE() << language_code << " fixed text " << i << ": " << path.string() << " holds no text "
                              << fixed.id;
                continue;
            }
            EXPECT_EQ(*text, fixed.text) << language_code << " fixed text " << i << ": " << path.string() << " "
                                         << fixed.id << "; " << difference(fixed.text, *text);
        }
    }
}

// Each case through the distance hook of one loaded package.
inline void expect_distances(const std::string& language_code, std::span<const DistanceCase> cases) {
    VoicePackage package = load_package(language_code);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const DistanceCase& c = cases[i];
        const std::string spoken = package.distance_phrase(c.distance, unit_phrase_id(c.unit));
        EXPECT_EQ(spoken, c.spoken) << language_code << " distance case " << i << ": \"" << c.distance << "\" "
                                    << c.unit << "; " << difference(c.spoken, spoken);
    }
}

// Each case through the sentence hook of one loaded package, before the
// clean-up.
inline void expect_rewrites(const std::string& language_code, std::span<const SentenceCase> cases) {
    VoicePackage package = load_package(language_code);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const SentenceCase& c = cases[i];
        const std::string out = package.apply_sentence_hook(c.in);
        EXPECT_EQ(out, c.out) << language_code << " sentence case " << i << ": " << c.in << "; "
                              << difference(c.out, out);
    }
}

// How the events of a table meet the package: each on a package of its own,
// just loaded, or one after the other on the same input record (an event
// that sets a few values then changes the one before).
enum class Record { fresh, kept };

inline void expect_events(const std::string& language_code, std::span<const EventCase> cases,
                          Record record = Record::fresh) {
    std::optional<VoicePackage> package;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const EventCase& c = cases[i];
        if (!package || record == Record::fresh) {
            package.emplace(load_package(language_code));
        }
        apply_event(package->input(), nlohmann::json::parse(c.event));
        package->get_text_output();
        if (!package->last_call_wrote() || package->result_list().size() != 1) {
            ADD_FAILURE() << language_code << " event " << i << ": no sentence for " << c.event;
            continue;
        }
        const std::string& sentence = package->result_list()[0];
        EXPECT_EQ(sentence, c.sentence) << language_code << " event " << i << " ("
                                        << package->last_prompt_id().value_or("-") << "): " << c.event << "; "
                                        << difference(c.sentence, sentence);
    }
}

// The same runners for a table written in place.
inline void expect_fixed_texts(const std::string& language_code, std::initializer_list<FixedText> texts) {
    expect_fixed_texts(language_code, std::span(texts.begin(), texts.size()));
}
inline void expect_distances(const std::string& language_code, std::initializer_list<DistanceCase> cases) {
    expect_distances(language_code, std::span(cases.begin(), cases.size()));
}
inline void expect_rewrites(const std::string& language_code, std::initializer_list<SentenceCase> cases) {
    expect_rewrites(language_code, std::span(cases.begin(), cases.size()));
}
inline void expect_events(const std::string& language_code, std::initializer_list<EventCase> cases,
                          Record record = Record::fresh) {
    expect_events(language_code, std::span(cases.begin(), cases.size()), record);
}

// The same fixed texts in each package of a group.
template <std::size_t N>
void expect_shared_fixed_texts(const std::array<const char*, N>& language_codes, std::span<const FixedText> texts) {
    for (const char* language_code : language_codes) {
        expect_fixed_texts(language_code, texts);
    }
}

// One host event and the sentence each package of a group speaks for it, in
// the order of the group's codes.
template <std::size_t N>
struct SharedEventCase {
    const char* event;
    std::array<const char*, N> sentences;
};

// Each case on each package of the group, a freshly loaded package for each
// event; a failing case is named by its package and its row in the table.
template <std::size_t N>
void expect_shared_events(const std::array<const char*, N>& language_codes,
                          std::span<const SharedEventCase<N>> cases) {
    for (std::size_t k = 0; k < N; ++k) {
        std::vector<EventCase> column;
        column.reserve(cases.size());
        for (const SharedEventCase<N>& c : cases) {
            column.push_back({c.event, c.sentences[k]});
        }
        expect_events(language_codes[k], column);
    }
}
template <std::size_t N, std::size_t M>
void expect_shared_events(const std::array<const char*, N>& language_codes, const SharedEventCase<N> (&cases)[M]) {
    expect_shared_events(language_codes, std::span<const SharedEventCase<N>>(cases, M));
}

// The hooks registered for a language code.
inline const Mods& mods_of(const std::string& language_code) {
    const Mods* mods = find_language_mods(language_code);
    if (mods == nullptr) {
        throw std::runtime_error("no hooks for " + language_code);
    }
    return *mods;
}

// Which hooks a language registers, as its test says it: each hook is the
// base one (what a hook left out of the braces is), one of the language's own
// (`own`: any hook but the base one), or exactly the function named (a hook
// that several languages share).
struct OwnHook {};
inline constexpr OwnHook own{};

template <class Hook>
struct ExpectedHook {
    constexpr ExpectedHook(Hook exactly) : function(exactly) {}
    constexpr ExpectedHook(OwnHook) : its_own(true) {}
    Hook function = nullptr;
    bool its_own = false;
};

struct ExpectedHooks {
    ExpectedHook<DistanceHook> distance = &base_get_distance_phrase;
    ExpectedHook<SentenceHook> sentence = &base_apply_language_specific_mods;
};

// expect_hooks("hi-IN", {}) keeps both base hooks; expect_hooks("fa-IR",
// {.sentence = own}) replaces the sentence hook only; expect_hooks("it-IT",
// {.distance = &lang::decimal_comma_distance}) takes a shared one.
inline void expect_hooks(const std::string& language_code, const ExpectedHooks& expected) {
    const Mods* mods = find_language_mods(language_code);
    ASSERT_NE(mods, nullptr) << language_code;
    const auto expect = [&language_code](auto registered, const auto& hook, auto base, const char* name) {
        if (hook.its_own) {
            EXPECT_NE(registered, base) << language_code << " " << name << " hook: one of its own expected";
        } else {
            EXPECT_EQ(registered, hook.function) << language_code << " " << name << " hook";
        }
    };
    expect(mods->get_distance_phrase, expected.distance, &base_get_distance_phrase, "distance");
    expect(mods->apply_language_specific_mods, expected.sentence, &base_apply_language_specific_mods, "sentence");
}

}  // namespace routespeak::testing
