// Test access to the voice packages that the build assembles.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "routespeak/voice_package.hpp"

namespace routespeak::testing {

inline std::filesystem::path package_folder(const std::string& language_code) {
    return std::filesystem::path(ROUTESPEAK_TEST_PACKAGES) / ("voice_package_" + language_code);
}

inline VoicePackage load_package(const std::string& language_code) {
    return VoicePackage::load(package_folder(language_code));
}

inline std::filesystem::path source_dir() { return ROUTESPEAK_SOURCE_DIR; }

// The language codes of the packages in the tree, sorted.
inline std::vector<std::string> language_codes() {
    std::vector<std::string> codes;
    for (const auto& entry :
         std::filesystem::directory_iterator(source_dir() / "data/translations")) {
        if (entry.is_directory()) {
            codes.push_back(entry.path().filename().string());
        }
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

}  // namespace routespeak::testing
