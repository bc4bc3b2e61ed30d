// Fuzzes the two hooks of every language that the build assembles with
// arbitrary text.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "routespeak/voice_package.hpp"

namespace {

// Passes each entry of the folder to load without checking its name, so a stray file there is
// tried as a package too. A PackageError is not caught and ends the run.
std::vector<routespeak::VoicePackage> load_all() {
    std::vector<routespeak::VoicePackage> packages;
    for (const auto& entry : std::filesystem::directory_iterator(ROUTESPEAK_BUILD_PACKAGES)) {
        packages.push_back(routespeak::VoicePackage::load(entry.path()));
    }
    return packages;
}

const char* const kUnits[] = {"nav.variable.UNIT.meters", "nav.variable.UNIT.kilometers",
                              "nav.variable.UNIT.kilometer", "nav.variable.UNIT.miles",
                              "nav.variable.UNIT.mile", "nav.variable.UNIT.yards",
                              "nav.variable.UNIT.feet", "nav.variable.UNIT.parsecs"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Loaded on the first input and kept for the later ones, which then spend their time in the
    // hooks alone. Nothing here catches an exception, so a PackageError from either hook surfaces
    // as a crash.
    static std::vector<routespeak::VoicePackage> packages = load_all();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (auto& package : packages) {
        (void)package.apply_sentence_hook(text);
        for (const char* unit : kUnits) {
            (void)package.distance_phrase(text, unit);
        }
    }
    return 0;
}
