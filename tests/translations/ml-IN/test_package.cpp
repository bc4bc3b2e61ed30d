// ml-IN: the rows whose texts are fixed hold exactly their bytes:
// the manifest values, the clauses (with the two blanks of one of them) and the yards word in atomic chillu letters.
#include "support/package_tables.hpp"

namespace routespeak {
namespace {

constexpr testing::FixedText kFixedTexts[] = {
    {"skin", "language", "Malayalam"},
    {"skin", "language_id", "60"},
    {"skin", "language_loc", "മലയാളം"},
    {"skin", "LocalizedType", "announced street names"},
    {"skin", "language_code", "ml-IN"},
    {"skin", "ngLangCode", "mal"},
    {"skin", "marc_code", "mal"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "{SIGNPOST} എന്നതിലേക്കുള്ള {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "{SIGNPOST} ലേക്ക് {ROUTE} എന്നതിലേക്ക്"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{SIGNPOST} എന്നതിലേക്കുള്ള {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "{ROUTE} എന്നതിലേക്കുള്ള, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "{ROUTE} എന്നതിൽ"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "{ROUTE} എന്നതിലേക്ക്"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "{SIGNPOST} ലേക്ക്"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "{SIGNPOST} ലേക്ക് {STREET}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "{SIGNPOST} ലേക്ക്  {STREET} എന്നതിലേക്ക്"},
    {"clauses", "nav.clause.DIRECTION.street.on", "{STREET} എന്നതിൽ"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "{STREET} എന്നതിലേക്ക്"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "{LANE} ഉപയോഗിക്കുക"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "{LANE} {MOVE} എന്നിവ ഉപയോഗിക്കുക"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.UNIT.yards", "യാർഡുകൾ"},
    {"templates", "nav.speedsignal", "<AUDIO:speeding_beep22K.wav>"},
};

TEST(MlInRows, HoldTheirBytes) { testing::expect_fixed_texts("ml-IN", kFixedTexts); }

}  // namespace
}  // namespace routespeak
