// Test access to the voice packages that the build assembles.
#pragma once

#include <filesystem>
#include <string>

#include "routespeak/voice_package.hpp"

namespace routespeak::testing {

inline std::filesystem::path package_folder(const std::string& language_code) {
    return std::filesystem::path(ROUTESPEAK_TEST_PACKAGES) / ("voice_package_" + language_code);
}

inline VoicePackage load_package(const std::string& language_code) {
    return VoicePackage::load(package_folder(language_code));
}

inline std::filesystem::path source_dir() { return ROUTESPEAK_SOURCE_DIR; }

}  // namespace routespeak::testing
