// hr-HR hooks: the decimal comma; the waypoint after "na"; the first of two
// keep instructions as a lane to be in; the reflexive "se" of the keep verb
// before the verb after "Sada", "i onda odmah" and "odmah".
#pragma once

#include <string>
#include <string_view>

#include "translations/mods.hpp"

namespace routespeak::hr_hr {

// The distance text with a decimal comma ("0,5"), one blank and the unit
// word. A unit without a row gives the distance text alone.
std::string get_distance_phrase(std::string_view distance, std::string_view distance_unit,
                                const Variables& variables);

// In this order, outside platform placeholders and phoneme spans:
//  1. Every "na međutočka" becomes "do međutočke".
//  2. The first "Sada držite se <word> trake i onda" followed by white
//     space and "držite" is rewritten: its "držite se" becomes "budite u"
//     and its lane words the locative ("Sada budite u desnoj traci i onda
//     držite ...").
//  3. Every "Sada držite se" becomes "Sada se držite".
//  4. Every "i onda odmah držite se" becomes "i onda se odmah držite".
//  5. Every "odmah držite se" becomes "odmah se držite".
std::string apply_language_specific_mods(std::string sentence);

inline constexpr Mods kMods{&get_distance_phrase, &apply_language_specific_mods};

}  // namespace routespeak::hr_hr
