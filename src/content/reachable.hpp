// The prompt ids that the engine can give under a rules table: what a
// language's templates table has to hold so that no announcement falls silent.
//
// The ids are found by running extraction and selection over a grid of host
// events: every trigger and maneuver type, every pair of road classes, every
// turn with side roads on both sides, lane lists of every shape that the lane
// analysis tells apart, landmarks of every kind with counts, importances and
// first-element distances on both sides of the rules' thresholds, every
// combination of names, exit name, current route and side of destination,
// and distances on both sides of every distance threshold of the rules. Every
// distance comes with its unit and its display text, as a host gives it.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/rules.hpp"
#include "routespeak/input.hpp"

namespace routespeak {

// The sorted prompt ids of single maneuvers, pairs and notices under these
// voice settings.
std::vector<std::string> reachable_prompt_ids(const RulesTable& rules,
                                              const TextMap& voice_settings);

// The sorted prompt ids under any voice settings. The voice settings can
// only take landmarks away (natural guidance off, a landmark kind off), so
// these are the ids under natural guidance on with every kind on.
std::vector<std::string> reachable_prompt_ids(const RulesTable& rules);

// A host event that makes the engine compose a prompt id.
struct PromptExample {
    std::string prompt_id;
    // One JSON object, as the command-line host and apply_event read it,
    // that sets every input value the event's trigger reads (null where a
    // value is absent), so that it gives its id whatever came before it.
    nlohmann::json event;
};

// One example for each id of reachable_prompt_ids(rules), in the same order.
// Of the grid's events for an id it takes one that a host could have sent
// (known values, both road classes, the announcements raised most) and
// gives it the look of a host's event: real-looking names, a phonetic form
// for some of them, round distances in meters or kilometers.
std::vector<PromptExample> prompt_examples(const RulesTable& rules);

// The same grid without the knowledge of which maneuver classes choose a
// landmark or ask the highway entry rule: slower, and for tests, which check
// that it finds the same ids.
std::vector<std::string> _reachable_prompt_ids_unpruned(const RulesTable& rules,
                                                        const TextMap& voice_settings);

}  // namespace routespeak
