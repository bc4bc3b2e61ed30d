// The one error that the engine raises to the host: a defect of a voice
// package or of its configuration (a missing or malformed data file, a
// missing clause or language module, an unknown output format, an unsafe
// language code). It names the file and the key concerned; for a value the
// host set (an unknown tts_output_format in voice_settings, a language code
// in main_attribute_array that is not of the form xx-YY), file() is that
// record of the input and the text says it is the host's. Host values are
// quoted cut to 80 bytes.
#pragma once

#include <stdexcept>
#include <string>

namespace routespeak {

class PackageError : public std::runtime_error {
public:
    PackageError(std::string file, std::string key, const std::string& what);

    const std::string& file() const noexcept { return file_; }
    const std::string& key() const noexcept { return key_; }

private:
    std::string file_;
    std::string key_;
};

}  // namespace routespeak
