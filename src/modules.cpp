/*
 * Finds and reads the JSON files of a package folder from lists of name segments. load builds on
 * try_load, and both try_load and read build on try_read, which gets its path from file_of. The
 * try_ forms return nullopt for an absent file, which load and read turn into a PackageError.
 * Nothing is cached, so each call reads the file again.
 */
#include "modules.hpp"

#include <fstream>
#include <sstream>

#include "routespeak/error.hpp"

namespace routespeak {

namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Allows 1 to 64 ASCII letters, digits, hyphens and underscores. With no dot or slash allowed,
// ".." and "a/b" are refused.
bool is_safe_segment(std::string_view segment) {
    if (segment.empty() || segment.size() > 64) {
        return false;
    }
    for (char c : segment) {
        if (!is_letter(c) && !is_digit(c) && c != '-' && c != '_') {
            return false;
        }
    }
    return true;
}

// Files larger than this are not package data.
constexpr std::uintmax_t kMaxModuleBytes = 16u << 20;

}  // namespace

// Splits at the first hyphen and needs something on both sides. A second hyphen fails in the last
// loop, so "en-GB" passes but "zh-Hant-TW" does not.
bool is_language_code(std::string_view code) {
    const std::size_t hyphen = code.find('-');
    if (hyphen == std::string_view::npos || hyphen == 0 || hyphen + 1 == code.size() ||
        code.size() > 16) {
        return false;
    }
    for (std::size_t i = 0; i < hyphen; ++i) {
        if (!is_letter(code[i])) {
            return false;
        }
    }
    for (std::size_t i = hyphen + 1; i < code.size(); ++i) {
        if (!is_letter(code[i]) && !is_digit(code[i])) {
            return false;
        }
    }
    return true;
}

bool is_output_format(std::string_view format) {
    return format == "ssml" || format == "raw" || format == "tts01";
}

// Joins without checking the segments, so file_of can also name a refused one in its message.
std::string module_label(std::initializer_list<std::string_view> segments) {
    std::string label;
    for (std::string_view segment : segments) {
        if (!label.empty()) {
            label += '/';
        }
        label += segment;
    }
    label += ".json";
    return label;
}

ModuleLoader::ModuleLoader(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path ModuleLoader::file_of(std::initializer_list<std::string_view> segments) const {
    std::filesystem::path path = root_;
    std::string last;
    for (std::string_view segment : segments) {
        if (!is_safe_segment(segment)) {
            throw PackageError(module_label(segments), std::string(segment),
                               "unsafe module name segment");
        }
        path /= std::string(segment);
        last = segment;
    }
    // For "config", "rules" the path is now root/config/rules, and this makes it
    // root/config/rules.json.
    path.replace_filename(last + ".json");
    return path;
}

std::optional<std::string> ModuleLoader::try_read(
    std::initializer_list<std::string_view> segments) const {
    const std::filesystem::path path = file_of(segments);
    std::error_code ec;
    // With the error code overload a failed lookup gives false instead of throwing; a directory of
    // that name also counts as no module.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxModuleBytes) {
        throw PackageError(module_label(segments), "", "module file unreadable or too large");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw PackageError(module_label(segments), "", "module file cannot be opened");
    }
    // Read at the size found; a file that has changed since is read as it now is.
    std::string content(static_cast<std::size_t>(size), '\0');
    // If the file shrank, the read stops short and gcount gives the true length. If it grew from
    // 10 to 12 bytes, the stream is still good after 10 and the other 2 are appended below.
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<std::size_t>(in.gcount()));
    if (in && in.peek() != std::ifstream::traits_type::eof()) {
        std::ostringstream rest;
        rest << in.rdbuf();
        content += rest.str();
    }
    return content;
}

std::string ModuleLoader::read(std::initializer_list<std::string_view> segments) const {
    auto content = try_read(segments);
    if (!content) {
        throw PackageError(module_label(segments), "", "module missing from the package");
    }
    return std::move(*content);
}

std::optional<nlohmann::json> ModuleLoader::try_load(
    std::initializer_list<std::string_view> segments) const {
    const std::optional<std::string> content = try_read(segments);
    if (!content) {
        return std::nullopt;
    }
    // An empty file also ends here, since empty text is not valid JSON.
    try {
        return nlohmann::json::parse(*content);
    } catch (const nlohmann::json::exception& e) {
        throw PackageError(module_label(segments), "", std::string("malformed JSON: ") + e.what());
    }
}

nlohmann::json ModuleLoader::load(std::initializer_list<std::string_view> segments) const {
    auto module = try_load(segments);
    if (!module) {
        throw PackageError(module_label(segments), "", "module missing from the package");
    }
    return std::move(*module);
}

}  // namespace routespeak
