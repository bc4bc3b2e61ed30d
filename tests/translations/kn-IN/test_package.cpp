// kn-IN: the rows whose texts are fixed hold exactly their bytes:
// the manifest values, the clauses and the yards word with its non-joiner.
#include "support/package_tables.hpp"

namespace routespeak {
namespace {

constexpr testing::FixedText kFixedTexts[] = {
    {"skin", "language", "Kannada"},
    {"skin", "language_id", "59"},
    {"skin", "language_loc", "ಕನ್ನಡ"},
    {"skin", "LocalizedType", "announced street names"},
    {"skin", "language_code", "kn-IN"},
    {"skin", "ngLangCode", "kan"},
    {"skin", "marc_code", "kan"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "{ROUTE} ನಲ್ಲಿ {SIGNPOST} ಕಡೆಗೆ"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "{ROUTE} ನಲ್ಲಿ {SIGNPOST} ಕಡೆಗೆ"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} ಕಡೆಗೆ {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "{ROUTE} ಕಡೆಗೆ, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "{ROUTE} ನಲ್ಲಿ"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "{ROUTE} ನಲ್ಲಿ"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "{SIGNPOST} ಕಡೆಗೆ"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "{STREET} ನಲ್ಲಿ {SIGNPOST} ಕಡೆಗೆ"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "{STREET} ನಲ್ಲಿ {SIGNPOST} ಕಡೆಗೆ"},
    {"clauses", "nav.clause.DIRECTION.street.on", "{STREET} ನಲ್ಲಿ"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "{STREET} ನಲ್ಲಿ"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "{LANE} ಬಳಸಿ"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "{LANE} ಬಳಸಿಕೊಂಡು {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.UNIT.yards", "ಯಾರ್ಡ್\u200cಗಳು"},
    {"templates", "nav.speedsignal", "<AUDIO:speeding_beep22K.wav>"},
};

// TEST comes in through package_tables.hpp, the one header included here, so that header has to
// keep providing it.
TEST(KnInRows, HoldTheirBytes) { testing::expect_fixed_texts("kn-IN", kFixedTexts); }

}  // namespace
}  // namespace routespeak
