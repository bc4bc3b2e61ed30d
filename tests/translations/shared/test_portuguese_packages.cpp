// The Portuguese packages (pt-PT, pt-BR): the decimal comma and the sentence
// left as the frames fill it in both, and the rows both hold alike. Each
// package's own rows and sentences are in its own file.
#include <array>

#include <gtest/gtest.h>

#include "translations/helpers.hpp"
#include "translations/mods.hpp"
#include "support/package_tables.hpp"

namespace routespeak::testing {
namespace {

constexpr std::array<const char*, 2> kPortuguese = {"pt-PT", "pt-BR"};

// Both Portuguese packages: the same distance hook and the base sentence hook.
class PortugueseHooks : public ::testing::TestWithParam<const char*> {};

TEST_P(PortugueseHooks, AreTheDecimalCommaAndTheBaseSentenceHook) {
    expect_hooks(GetParam(), {.distance = &lang::decimal_comma_distance});
    expect_distances(GetParam(), {
        {"0.3", "miles", "0,3 milhas"},
        {"800", "meters", "800 metros"},
        {"0.5", "mile", "0,5 milha"},
        {"1.2.3", "meters", "1,2.3 metros"},
        {"5.", "meters", "5. metros"},
        {"500", "feet", "500 pés"},
        {"200", "yards", "200 jardas"}});
    expect_rewrites(GetParam(), {
        {"vire à esquerda  .", "vire à esquerda  ."},
        {"na Rua 2.5 <AUDIO:a.wav>", "na Rua 2.5 <AUDIO:a.wav>"}});
}

INSTANTIATE_TEST_SUITE_P(Packages, PortugueseHooks, ::testing::ValuesIn(kPortuguese),
                         [](const auto& info) { return info.param[3] == 'P' ? "pt_PT" : "pt_BR"; });

constexpr FixedText kPortugueseRows[] = {
    {"skin", "LocalizedType", "síntese de fala"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "na {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.the", "a {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "na {STREET}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.UNIT.feet", "pés"},
    {"variables", "nav.variable.UNIT.meters", "metros"},
    {"variables", "nav.variable.UNIT.mile", "milha"},
    {"variables", "nav.variable.UNIT.miles", "milhas"},
    {"variables", "nav.variable.UNIT.yards", "jardas"},
    {"variables", "nav.variable.DISTANCE.quartermile", "um quarto de milha"},
    {"variables", "nav.variable.DISTANCE.halfmile", "meia milha"},
    {"variables", "nav.variable.DISTANCE.threequartersmile", "três quartos de milha"},
    {"variables", "nav.variable.DISTANCE.1andhalfmiles", "uma milha e meia"},
    {"variables", "nav.variable.DISTANCE.2andhalfmiles", "duas milhas e meia"},
    {"variables", "nav.variable.GOAL.destination", "destino"},
    {"variables", "nav.variable.HIGHWAY.regular", "autoestrada"},
    {"variables", "nav.variable.DISTANCE.9andhalfmiles", "nove milhas e meia"},
};

TEST(PortuguesePackages, HoldTheSameRows) { expect_shared_fixed_texts(kPortuguese, kPortugueseRows); }

}  // namespace
}  // namespace routespeak::testing
