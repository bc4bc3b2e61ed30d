// Loading the data modules of a voice package by name.
//
// A module name is a path of segments under the package folder
// ("config/rules", "translations/en-GB/templates"); its file is the name with
// ".json". Every segment is checked, so a name built from host values can
// never reach a file outside the package folder.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace routespeak {

// Letters, a hyphen, letters or digits ("en-GB", "es-419").
bool is_language_code(std::string_view code);
// One of "ssml", "raw", "tts01".
bool is_output_format(std::string_view format);

class ModuleLoader {
public:
    explicit ModuleLoader(std::filesystem::path root);

    const std::filesystem::path& root() const noexcept { return root_; }

    // The file of a module; throws PackageError when a segment is unsafe.
    std::filesystem::path file_of(std::initializer_list<std::string_view> segments) const;

    // The parsed module; throws PackageError when it is missing or malformed.
    nlohmann::json load(std::initializer_list<std::string_view> segments) const;

    // The parsed module, or nullopt when its file does not exist.
    std::optional<nlohmann::json> try_load(std::initializer_list<std::string_view> segments) const;

    // The text of the module's file, for callers that parse it themselves;
    // throws PackageError when it is missing, too large or unreadable.
    std::string read(std::initializer_list<std::string_view> segments) const;

    // The text of the module's file, or nullopt when the file does not exist.
    std::optional<std::string> try_read(std::initializer_list<std::string_view> segments) const;

private:
    std::filesystem::path root_;
};

// A file's path relative to the package folder, for messages.
std::string module_label(std::initializer_list<std::string_view> segments);

}  // namespace routespeak
