// Authoring of a language's templates table from sentence fragments.
//
// A language keeps one source, `sentences.json`, and the templates table is
// expanded from it for every prompt id that the engine can compose:
//
//   {
//     "notices": {"nav.gpslost": "GPS signal lost.", ...},
//     "time":    {"-": "{ACTION}", "now": "now {ACTION}",
//                 "afterdistance": "in {DISTANCE}, {ACTION}"},
//     "first":   {"turnkeep.-.direction": "{TURN_KEEP} {DIRECTION}", ...},
//     "first_at": {"afterdistance.arrive.-.goal": "in {DISTANCE} you reach your {GOAL}"},
//     "second":  {"turnkeep.-.-": "{IMMEDIATELY} {NEXT_TURN_KEEP}", ...},
//     "second_after": {"exitroundabout": {"exitroundabout.-.-":
//                       "{IMMEDIATELY} {NEXT_TAKE_NTH_EXIT} at the next roundabout"}},
//     "single":  "{FIRST}.",
//     "pair":    "{FIRST} and then {SECOND}.",
//     "pair_at": {"-.arrive.-.goal": "{FIRST}. Then {SECOND}."},
//     "pair_to": {"arrive.-.goal": "{FIRST}. Then {SECOND}."},
//     "rows":    {"nav.-.enterroundabout.-.-.-.-.-": "Enter the roundabout."}
//   }
//
// An instruction id nav.T.A.P.I.NA.NP.NI is made of its first part (time T,
// action A, purpose P, additional information I) and its second part (next
// action, purpose, information; "-.-.-" for one maneuver). The first part is
// "first_at" of T.A.P.I when present, else "time" of T with {ACTION} replaced
// by "first" of A.P.I. One maneuver gives "single" with {FIRST} replaced; two
// give "pair" (or "pair_at" of T.A.P.I, else "pair_to" of NA.NP.NI) with {FIRST}
// and {SECOND} replaced:
// "second_after" of the first part A.P.I and NA.NP.NI where present, else of
// the first action A and NA.NP.NI (a second part that depends on what the
// first one did), else "second" of NA.NP.NI; a "second_after" key may name
// several first parts, joined by ", ", that share its block. A row
// in "rows" stands for its id as written. An expanded template whose first
// byte is an ASCII small letter gets its capital. {ACTION}, {FIRST} and {SECOND} are
// marks of this source only; they never reach a templates table.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace routespeak::authoring {

struct Expansion {
    std::map<std::string, std::string> templates;  // prompt id -> template
    std::vector<std::string> missing;  // ids, or fragment keys, with no source
    std::vector<std::string> unused;   // fragment keys and rows no id needs
};

// Expands the source for the given prompt ids. Throws std::invalid_argument
// on a malformed source.
Expansion expand_templates(const nlohmann::json& sentences, const std::vector<std::string>& prompt_ids);

}  // namespace routespeak::authoring
