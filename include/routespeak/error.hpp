// The one error that the engine raises to the host: a defect of a voice
// package or of its configuration (a missing or malformed data file, a
// missing clause or language module, an unknown output format, an unsafe
// language code). It names the file and the key concerned.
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
