// Fuzzes the JSON binding of a host event and get_text_output on every
// package of the build: no input may crash the engine or reach undefined
// behaviour, and every sentence is UTF-8 without a control byte but ESC.
//
// The input: an optional first line with a language code (the package of
// that language speaks; en-GB otherwise), the event as one JSON object (or
// a line of `routespeak prompts --examples`, whose event is taken), and,
// after a NUL byte, raw host text that is set as the street name and its
// phonetic form through the library itself, bytes JSON cannot carry (not
// UTF-8, C1 controls, noncharacters) among them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "routespeak/json_binding.hpp"
#include "routespeak/voice_package.hpp"
#include "text/host_text.hpp"

namespace {

std::map<std::string, routespeak::VoicePackage, std::less<>> load_all() {
    std::map<std::string, routespeak::VoicePackage, std::less<>> packages;
    for (const auto& entry : std::filesystem::directory_iterator(ROUTESPEAK_BUILD_PACKAGES)) {
        const std::string name = entry.path().filename().string();
        packages.emplace(name.substr(name.find('_', 6) + 1), routespeak::VoicePackage::load(entry.path()));
    }
    return packages;
}

// UTF-8 with no control byte but ESC, no C1 control, DEL nor noncharacter.
bool is_clean(std::string_view out) {
    for (std::size_t i = 0; i < out.size();) {
        const routespeak::text::Utf8Step step = routespeak::text::next_utf8(out.substr(i));
        if (!step.code_point ||
            (*step.code_point != 0x1b && routespeak::text::is_removed_code_point(*step.code_point))) {
            return false;
        }
        i += step.length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto packages = load_all();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view raw_name;
    bool has_raw_name = false;
    if (const std::size_t nul = input.find('\0'); nul != std::string_view::npos) {
        raw_name = input.substr(nul + 1);
        has_raw_name = true;
        input = input.substr(0, nul);
    }
    auto package = packages.find("en-GB");
    if (const std::size_t line = input.find('\n'); line != std::string_view::npos && line <= 16) {
        if (auto named = packages.find(input.substr(0, line)); named != packages.end()) {
            package = named;
            input.remove_prefix(line + 1);
        }
    }
    nlohmann::json event = nlohmann::json::parse(input, nullptr, false);
    if (event.is_discarded()) {
        return 0;
    }
    if (event.is_object() && event.contains("prompt_id") && event.contains("event")) {
        event = event["event"];
    }
    routespeak::VoicePackage& voice = package->second;
    try {
        routespeak::apply_event(voice.input(), event);
        if (has_raw_name && voice.input().maneuver_1) {
            routespeak::Maneuver& m = *voice.input().maneuver_1;
            m.next_street = routespeak::NameList{{std::string(raw_name), std::string("en")}};
            m.next_street_phoneme_nt_sampa = std::string(raw_name);
            m.next_street_phoneme_nt_sampa_lang = "fr";
        }
        voice.get_text_output();
        if (voice.last_call_wrote() && !is_clean(voice.result_list().front())) {
            std::abort();
        }
    } catch (const routespeak::EventError&) {
    } catch (const routespeak::PackageError&) {
    }
    return 0;
}
