// hr-HR and sr-CS: the lane clauses and unit words both hold alike. Each
// package's own rows, hooks and sentences are in its own file.
#include <array>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"

namespace routespeak::testing {
namespace {

constexpr std::array<const char*, 2> kCroatianAndSerbian = {"hr-HR", "sr-CS"};

constexpr FixedText kCroatianAndSerbianRows[] = {
    {"clauses", "nav.clause.TURN_KEEP.lane", "koristite {LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "koristite {LANE} i {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.UNIT.feet", "stopa"},
    {"variables", "nav.variable.UNIT.kilometer", "kilometra"},
    {"variables", "nav.variable.UNIT.kilometers", "kilometara"},
    {"variables", "nav.variable.UNIT.meters", "metara"},
    {"variables", "nav.variable.UNIT.mile", "milje"},
    {"variables", "nav.variable.UNIT.miles", "milja"},
};

TEST(CroatianAndSerbianPackages, HoldTheSameRows) { expect_shared_fixed_texts(kCroatianAndSerbian, kCroatianAndSerbianRows); }

}  // namespace
}  // namespace routespeak::testing
