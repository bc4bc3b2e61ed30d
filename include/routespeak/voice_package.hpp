// A loaded voice package: the host entry of the engine.
//
//   auto pkg = routespeak::VoicePackage::load("voice_package_en-GB");
//   pkg.input().trigger = "GPS_SIGNAL_LOST";
//   pkg.get_text_output();
//   std::string sentence = pkg.result_list().at(0);
//
// One package serves one language, one call at a time. Separate packages are
// independent and may be used from different threads.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "routespeak/error.hpp"
#include "routespeak/input.hpp"

namespace routespeak {

class VoicePackage {
public:
    // Loads the package folder (for example ".../voice_package_en-GB"): sets
    // up the engine, reads the rules table, runs the manifest, and reads the
    // tables of the manifest's language and of every output format, each
    // checked. Throws PackageError on a defect of the package.
    static VoicePackage load(const std::filesystem::path& folder);

    VoicePackage(VoicePackage&&) noexcept;
    VoicePackage& operator=(VoicePackage&&) noexcept;
    ~VoicePackage();

    // The package's input record. Set the event's values here.
    InputTable& input() noexcept;
    const InputTable& input() const noexcept;

    // Composes the sentence for the event described by the input record and
    // stores it in result_list (see InputTable::result_list). Throws
    // PackageError on a package or configuration defect; result_list is then
    // left as it was.
    void get_text_output();

    const std::vector<std::string>& result_list() const noexcept;

    // Diagnostics: the prompt id and prompt table of the last call that
    // reached selection (nullopt / null before that, or when the call had no
    // prompt table).
    std::optional<std::string> last_prompt_id() const;
    nlohmann::json last_prompt_table() const;

    // True when the last call of get_text_output wrote result_list.
    bool last_call_wrote() const noexcept;

    // Tools for package authors: what the language's sentence hook and
    // distance hook make of a text. Throw PackageError on a package defect.
    std::string apply_sentence_hook(std::string sentence);
    std::string distance_phrase(std::string_view distance, std::string_view unit_phrase_id);

    // Tools for package authors: the sorted prompt ids that the engine can
    // give under the package's rules table (for any voice settings), and
    // whether the language's templates table holds an id. has_template throws
    // PackageError on a package defect.
    std::vector<std::string> reachable_prompt_ids() const;
    bool has_template(std::string_view prompt_id);

    const std::filesystem::path& folder() const noexcept;

private:
    struct Impl;
    explicit VoicePackage(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace routespeak
