// Loads an installed voice package and speaks one host event.
#include <iostream>

#include <nlohmann/json.hpp>

#include <routespeak/json_binding.hpp>
#include <routespeak/voice_package.hpp>

// Returns 1 both when an exception is thrown and when nothing is spoken, so a caller can judge the
// run by its exit code.
int main() {
    try {
        auto package = routespeak::VoicePackage::load(PACKAGES_DIR "/voice_package_en-GB");
        // The event has to be in the input before `get_text_output`, which reads it from there.
        routespeak::apply_event(package.input(), nlohmann::json::parse(R"({
            "trigger": "DISTANCE", "maneuver_count": 1,
            "maneuver_1": {"id": "JUNCTION", "turn": "QUITE_LEFT", "street_road_class": "STREET",
                           "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS",
                           "dist_to_unit_string": "300",
                           "next_street": [{"text": "High Street", "language_code": "en"}]}})"));
        package.get_text_output();
        // A call can write an empty text, so the flag alone is not enough; the list is tested
        // before `front`, which needs an element.
        if (!package.last_call_wrote() || package.result_list().empty() ||
            package.result_list().front().empty()) {
            std::cerr << "consumer: nothing spoken\n";
            return 1;
        }
        std::cout << package.result_list().front() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "consumer: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
