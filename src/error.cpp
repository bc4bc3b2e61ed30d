#include "routespeak/error.hpp"

namespace routespeak {

namespace {

// The records of the input that the host sets: a fault there is the host's
// configuration, not the package's.
bool is_host_record(const std::string& name) {
    return name == "main_attribute_array" || name == "voice_settings" ||
           name == "audio_files_path_absolute";
}

std::string describe(const std::string& file, const std::string& key, const std::string& what) {
    if (is_host_record(file) || (file.empty() && is_host_record(key))) {
        const std::string value = file.empty() ? key : file + (key.empty() ? "" : "." + key);
        return "configuration defect in the host's " + value + ": " + what;
    }
    std::string text = "voice package defect";
    if (!file.empty()) {
        text += " in " + file;
    }
    if (!key.empty()) {
        text += " at \"" + key + "\"";
    }
    return text + ": " + what;
}

}  // namespace

PackageError::PackageError(std::string file, std::string key, const std::string& what)
    : std::runtime_error(describe(file, key, what)), file_(std::move(file)), key_(std::move(key)) {}

}  // namespace routespeak
