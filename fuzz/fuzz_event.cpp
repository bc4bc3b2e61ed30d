// Fuzzes the JSON binding of a host event and get_text_output on a loaded
// package: no input may crash the engine or reach undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "routespeak/json_binding.hpp"
#include "routespeak/voice_package.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static routespeak::VoicePackage package =
        routespeak::VoicePackage::load(ROUTESPEAK_BUILD_PACKAGES "/voice_package_en-GB");
    const std::string text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json event = nlohmann::json::parse(text, nullptr, false);
    if (event.is_discarded()) {
        return 0;
    }
    try {
        routespeak::apply_event(package.input(), event);
        package.get_text_output();
    } catch (const routespeak::EventError&) {
    } catch (const routespeak::PackageError&) {
    }
    return 0;
}
