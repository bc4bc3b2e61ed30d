#include "routespeak/error.hpp"

namespace routespeak {

namespace {

std::string describe(const std::string& file, const std::string& key, const std::string& what) {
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
