// Every package loads its manifest as its skin.json writes it: the values a
// package's fixed texts hold, with the id and the description made of them.
#include <string>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak::testing {
namespace {

TEST(EveryPackage, LoadsItsManifest) {
    for (const std::string& code : language_codes()) {
        const nlohmann::json skin = source_table(code, "skin");
        const auto value = [&](const char* id) { return table_text(skin, id).value_or("(none)"); };
        const VoicePackage package = load_package(code);
        const InputTable& input = package.input();
        EXPECT_EQ(input.language, value("language")) << code;
        EXPECT_EQ(input.language_id, value("language_id")) << code;
        EXPECT_EQ(input.language_loc, value("language_loc")) << code;
        EXPECT_EQ(input.marc_code, value("marc_code")) << code;
        EXPECT_EQ(input.id, value("language_id") + value("marc_code")) << code;
        EXPECT_EQ(input.description, "voice package for " + value("language_loc")) << code;
        ASSERT_TRUE(input.main_attribute_array) << code;
        EXPECT_EQ(input.main_attribute_array->at("LocalizedType"), value("LocalizedType")) << code;
        EXPECT_EQ(input.main_attribute_array->at("language_code"), code);
        EXPECT_EQ(input.main_attribute_array->at("ngLangCode"), value("ngLangCode")) << code;
    }
}

}  // namespace
}  // namespace routespeak::testing
