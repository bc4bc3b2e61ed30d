// The checks a voice package passes when it loads: a defect of its data
// fails the load, naming the file and the key, rather than a driver's first
// call, and no sentence ever speaks a mark of a table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "prompt/init.hpp"
#include "routespeak/input.hpp"

namespace routespeak {

// Where a text stands: a template and a clause are filled in (a clause
// never with the distance), a phrase is spoken as it is written.
enum class TextKind { template_text, clause, phrase };

// The faults of the marks in one text: every "{NAME}" is one of the names
// the resolver fills for its kind of text (none in a phrase), every "{" and
// "}" is part of one, and every "<...>" is a well-formed platform
// placeholder.
std::vector<std::string> mark_faults(std::string_view text,
                                     TextKind kind = TextKind::template_text);

// The phrase ids that every package's variables table holds.
const std::vector<std::string_view>& common_phrase_ids();

// The phrase ids a language's variables table holds: the common ones, with
// the rows of its `keys.json` (`{"extra": [...], "absent": [...]}`: the ids
// its own hooks read and the common ids it does without).
std::vector<std::string> expected_phrase_ids(const nlohmann::json* keys, const std::string& file);

// Throws PackageError for the first defect of a language's tables: a
// template, clause or phrase with a fault of its marks or empty, a clause id
// missing or unknown, a phrase id missing (but a roundabout exit's, which is
// then not spoken) or not expected, "{AGAIN}" without its phrase.
void check_language_tables(const LanguageTables& tables,
                           const std::vector<std::string>& expected_phrases,
                           const std::string& keys_file);

// Throws PackageError when an output format's table lacks a row the engine
// writes in that format, or its audio row has no place for the file.
void check_format_table(std::string_view format, const TextTable& table, const std::string& file);

// Throws PackageError for a manifest value the engine cannot use: a
// language code that is not of the form xx-YY, an unknown default output
// format, a switch that is neither "true" nor "false".
void check_manifest(const InputTable& input);

}  // namespace routespeak
