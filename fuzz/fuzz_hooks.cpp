// Fuzzes the two hooks of every language that the build assembles with
// arbitrary text, and the load checks of a table's text: the mark check of
// every kind of text and the cleaning of host text, which must give UTF-8
// without a control byte.
//
// The input is the text, or a line of `routespeak prompts --examples`, whose
// sentence is taken.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "package_check.hpp"
#include "routespeak/voice_package.hpp"
#include "text/host_text.hpp"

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
    static std::vector<routespeak::VoicePackage> packages = load_all();
    std::string text(reinterpret_cast<const char*>(data), size);
    if (!text.empty() && text.front() == '{') {
        const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
        if (line.is_object() && line.contains("result") && line["result"].is_string()) {
            text = line["result"].get<std::string>();
        }
    }
    for (const auto kind : {routespeak::TextKind::template_text, routespeak::TextKind::clause,
                            routespeak::TextKind::phrase}) {
        (void)routespeak::mark_faults(text, kind);
    }
    std::string cleaned = text;
    routespeak::text::clean_host_text(cleaned);
    for (std::size_t i = 0; i < cleaned.size();) {
        const routespeak::text::Utf8Step step = routespeak::text::next_utf8(std::string_view(cleaned).substr(i));
        if (!step.code_point || routespeak::text::is_removed_code_point(*step.code_point)) {
            std::abort();
        }
        i += step.length;
    }
    for (auto& package : packages) {
        (void)package.apply_sentence_hook(text);
        for (const char* unit : kUnits) {
            (void)package.distance_phrase(text, unit);
        }
    }
    return 0;
}
