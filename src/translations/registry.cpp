// The hooks module of each language code that the engine speaks.
#include <array>
#include <utility>

#include "translations/ar-SA/mods.hpp"
#include "translations/bg-BG/mods.hpp"
#include "translations/ca-ES/mods.hpp"
#include "translations/cs-CZ/mods.hpp"
#include "translations/da-DK/mods.hpp"
#include "translations/de-DE/mods.hpp"
#include "translations/el-GR/mods.hpp"
#include "translations/en-US/mods.hpp"
#include "translations/es-MX/mods.hpp"
#include "translations/fa-IR/mods.hpp"
#include "translations/fi-FI/mods.hpp"
#include "translations/french_mods.hpp"
#include "translations/he-IL/mods.hpp"
#include "translations/helpers.hpp"
#include "translations/hr-HR/mods.hpp"
#include "translations/hu-HU/mods.hpp"
#include "translations/id-ID/mods.hpp"
#include "translations/ja-JP/mods.hpp"
#include "translations/ko-KR/mods.hpp"
#include "translations/mods.hpp"
#include "translations/nb-NO/mods.hpp"
#include "translations/pl-PL/mods.hpp"
#include "translations/ro-RO/mods.hpp"
#include "translations/ru-RU/mods.hpp"
#include "translations/sk-SK/mods.hpp"
#include "translations/spanish_mods.hpp"
#include "translations/sr-CS/mods.hpp"
#include "translations/sv-SE/mods.hpp"
#include "translations/tr-TR/mods.hpp"
#include "translations/uk-UA/mods.hpp"
#include "translations/vi-VN/mods.hpp"

namespace routespeak {

namespace {

// One row of the lookup table. It holds its hook pair by value, which is just two function
// pointers, so languages that share a pair each carry their own copy of it.
struct LanguageMods {
    std::string_view language_code;
    Mods mods;
};

// The array takes its size from the rows, so a new language needs only a new row, but each row
// must name LanguageMods for the type to be deduced. A row takes a module's kMods, the base hooks,
// or a pair put together in place: "it-IT" joins the decimal comma distance to the base sentence
// hook, "en-US" the base distance to its own sentence hook. The distance hook stands first in such
// a pair; the two pointer types differ, so swapped hooks do not compile.
constexpr std::array kLanguages = {
    LanguageMods{"ar-SA", ar_sa::kMods},
    LanguageMods{"bg-BG", bg_bg::kMods},
    LanguageMods{"bn-IN", kBaseMods},
    LanguageMods{"ca-ES", ca_es::kMods},
    LanguageMods{"cs-CZ", cs_cz::kMods},
    LanguageMods{"da-DK", da_dk::kMods},
    LanguageMods{"de-DE", de_de::kMods},
    LanguageMods{"el-GR", el_gr::kMods},
    LanguageMods{"en-GB", kBaseMods},
    LanguageMods{"en-US", {&base_get_distance_phrase, &en_us::apply_language_specific_mods}},
    LanguageMods{"es-AR", spanish::kMods},
    LanguageMods{"es-ES", spanish::kMods},
    LanguageMods{"es-MX", {&base_get_distance_phrase, &es_mx::apply_language_specific_mods}},
    LanguageMods{"fa-IR", fa_ir::kMods},
    LanguageMods{"fi-FI", fi_fi::kMods},
    LanguageMods{"fr-CA", {&base_get_distance_phrase, &french::apply_language_specific_mods}},
    LanguageMods{"fr-FR", {&base_get_distance_phrase, &french::apply_language_specific_mods}},
    LanguageMods{"he-IL", he_il::kMods},
    LanguageMods{"hi-IN", kBaseMods},
    LanguageMods{"hr-HR", hr_hr::kMods},
    LanguageMods{"hu-HU", hu_hu::kMods},
    LanguageMods{"id-ID", id_id::kMods},
    LanguageMods{"it-IT", {&lang::decimal_comma_distance, &base_apply_language_specific_mods}},
    LanguageMods{"ja-JP", ja_jp::kMods},
    LanguageMods{"kn-IN", kBaseMods},
    LanguageMods{"ko-KR", ko_kr::kMods},
    LanguageMods{"ml-IN", kBaseMods},
    LanguageMods{"nb-NO", nb_no::kMods},
    LanguageMods{"nl-BE", {&lang::decimal_comma_distance, &base_apply_language_specific_mods}},
    LanguageMods{"nl-NL", {&lang::decimal_comma_distance, &base_apply_language_specific_mods}},
    LanguageMods{"pl-PL", pl_pl::kMods},
    LanguageMods{"pt-BR", {&lang::decimal_comma_distance, &base_apply_language_specific_mods}},
    LanguageMods{"pt-PT", {&lang::decimal_comma_distance, &base_apply_language_specific_mods}},
    LanguageMods{"ro-RO", ro_ro::kMods},
    LanguageMods{"ru-RU", ru_ru::kMods},
    LanguageMods{"sk-SK", sk_sk::kMods},
    LanguageMods{"sr-CS", sr_cs::kMods},
    LanguageMods{"sv-SE", sv_se::kMods},
    LanguageMods{"te-IN", kBaseMods},
    LanguageMods{"th-TH", kBaseMods},
    LanguageMods{"tr-TR", tr_tr::kMods},
    LanguageMods{"uk-UA", uk_ua::kMods},
    LanguageMods{"vi-VN", vi_vn::kMods},
    LanguageMods{"zh-CN", kBaseMods},
    LanguageMods{"zh-HK", kBaseMods},
    LanguageMods{"zh-TW", kBaseMods},
};

}  // namespace

// Compares the whole code byte for byte, so neither "pl" nor "pl-pl" finds the row of "pl-PL". The
// scan runs from the top and does not rely on the rows being sorted; if a code stood twice, the
// first row would win.
const Mods* find_language_mods(std::string_view language_code) {
    // The reference matters: with a copy, the address returned below would point to a local that
    // is gone after the return.
    for (const auto& language : kLanguages) {
        if (language.language_code == language_code) {
            // Points into the constant table, so the caller may keep it for the life of the
            // program and must not free it.
            return &language.mods;
        }
    }
    // Differs from a row with kBaseMods: "hi-IN" gets usable hooks, an unlisted code gets none.
    return nullptr;
}

}  // namespace routespeak
