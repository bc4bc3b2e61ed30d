// A throw-away copy of a built voice package, for tests that change or break
// its files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "support/packages.hpp"

namespace routespeak::testing {

// Owns its temporary directory: the files exist only as long as the object, so paths from folder()
// and root() must not be used after it.
class FixturePackage {
public:
    explicit FixturePackage(const std::string& language_code) {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() /
                ("routespeak-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        folder_ = root_ / ("voice_package_" + language_code);
        // The root must exist first, as the recursive copy creates only the last folder of its
        // target path.
        std::filesystem::create_directories(root_);
        std::filesystem::copy(package_folder(language_code), folder_,
                              std::filesystem::copy_options::recursive);
    }
    ~FixturePackage() {
        // With an error code, a failed clean-up is ignored instead of throwing from the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would share the directory, and whichever object died first would delete it for both.
    FixturePackage(const FixturePackage&) = delete;
    FixturePackage& operator=(const FixturePackage&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    const std::filesystem::path& root() const { return root_; }

    void write(const std::string& relative, const std::string& content) const {
        const auto path = folder_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the content is written
        // before a test reads it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }
    void remove(const std::string& relative) const { std::filesystem::remove(folder_ / relative); }

private:
    std::filesystem::path root_;
    std::filesystem::path folder_;
};

}  // namespace routespeak::testing
