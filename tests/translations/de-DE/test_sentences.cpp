// German sentences end to end: a host event in, the exact sentence out, with
// the de-DE hooks acting on the filled frames (distance case, street articles).
#include <ostream>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "routespeak/json_binding.hpp"
#include "support/packages.hpp"

namespace routespeak {
namespace {

using nlohmann::json;

// One maneuver record: its type and distance, as the host formats it.
json maneuver(const char* id, double meters, const char* unit, const char* formatted) {
    // The braces become a JSON object because each inner pair starts with a string. Both road
    // classes start as STREET; cases that need another class overwrite them through with() or
    // highway(). dist_to is in metres whatever the unit, while dist_unit and dist_to_unit_string
    // carry the form that is spoken: DativeOfOneMile passes 1609, "MILE" and "1" and expects "Nach
    // einer Meile".
    return {{"id", id},
            {"street_road_class", "STREET"},
            {"next_street_road_class", "STREET"},
            {"dist_to", meters},
            {"dist_unit", unit},
            {"dist_to_unit_string", formatted}};
}

// Shorthand for records whose unit is METERS. The spoken text is the distance cut to a whole
// number, so 300 gives "300" and 15.9 would give "15", while dist_to keeps the fraction. Cases in
// kilometres or miles call maneuver() directly and supply the text themselves.
json meters(const char* id, double distance) {
    // The temporary string behind c_str() lives until the end of the full expression, and by then
    // maneuver() has copied the text into its JSON value.
    return maneuver(id, distance, "METERS", std::to_string(static_cast<int>(distance)).c_str());
}

// Lays fields over a copy of record. Taking record by value leaves the caller's object unchanged,
// and nested calls build up from the inside out: in NameWithoutHeadNoun the inner call adds the
// traffic light to the turn, the outer one the street.
json with(json record, const json& fields) {
    // update() adds new keys and replaces the value of keys already present, so the later layer
    // wins. It works on the top level: a nested object such as natural_guidance is replaced whole,
    // not merged. fields has to be a JSON object, otherwise update() throws.
    record.update(fields);
    return record;
}

// A name travels as a list of texts with their language. json::array states that the outer braces
// are a list, so names("Ulm") is an array holding one object and not the bare object. The language
// is fixed to "de", which suits the German names used here.
json names(const char* text) { return json::array({{{"text", text}, {"language_code", "de"}}}); }

// Returns a layer for with(), not a whole record: an object whose one key is next_street. Cases
// that set further fields beside the street write next_street into their own layer instead.
json street(const char* name) { return {{"next_street", names(name)}}; }

// For maneuvers that start on a highway, such as LEAVE_HIGHWAY and CONTINUE_HIGHWAY. The
// ENTER_HIGHWAY cases do not use it: they set next_street_road_class alone, so that the current
// road stays a STREET.
json highway(json record) {
    // Both classes are laid on last and replace whatever the record held under these keys. Moving
    // record avoids a second copy, as it is not used again.
    return with(std::move(record),
                {{"street_road_class", "HIGHWAY"}, {"next_street_road_class", "HIGHWAY"}});
}

// Wraps one record into a host event. maneuver_count has to match the number of maneuver_N
// records, which is why the one-record and two-record events have a builder each.
json single(const char* trigger, const json& record) {
    return {{"trigger", trigger}, {"maneuver_count", 1}, {"maneuver_1", record}};
}

// The order of the arguments is the order of speech: first carries the distance that opens the
// sentence, second is the follow-up after "Danach". A second turn 40 metres on expects "Danach
// sofort", one 400 metres on plain "Danach"; a CONTINUE_HIGHWAY record at 500 metres expects
// "sofort" again, so the distance alone does not decide it.
json pair(const char* trigger, const json& first, const json& second) {
    return {
        {"trigger", trigger}, {"maneuver_count", 2}, {"maneuver_1", first}, {"maneuver_2", second}};
}

// Chooses the markup around phonetic names, "ssml" or "tts01" in the cases below. It is applied to
// the finished event because the setting belongs to the event and not to a maneuver.
json in_format(json event, const char* format) {
    // The assignment creates voice_settings, or replaces it whole if the event already has one.
    // The event is a copy, so the argument keeps its own settings.
    event["voice_settings"] = {{"tts_output_format", format}};
    return event;
}

// A JUNCTION in metres with its turn, the base of most street cases. Turns with a distance in
// other units are spelled out with maneuver(), because meters() fixes the unit.
json turn(const char* direction, double distance) {
    return with(meters("JUNCTION", distance), {{"turn", direction}});
}

// One traffic light 60 metres ahead, to be laid over a turn with with(). It changes how the
// sentence locates the turn: a right turn at 150 metres is expected as "An der nächsten Ampel
// rechts abbiegen" and no longer names the distance.
const json kNextLight = {
    {"natural_guidance",
     {{"traffic_light", {{"count", 1}, {"importance", 10}, {"dist_to_first_element", 60}}}}}};
// The same shape for a stop sign. UTurnAtStopSign lays it over an ACTION at 100 metres and expects
// "Am nächsten Stoppschild wenden.", where UTurnNow without it expects "Jetzt wenden."
const json kNextStop = {
    {"natural_guidance",
     {{"stop_sign", {{"count", 1}, {"importance", 10}, {"dist_to_first_element", 60}}}}}};

// The Mühlweg with its phonetic form.
const json kMuehlwegSpoken = {{"next_street", names("Mühlweg")},
                              {"next_street_phoneme_nt_sampa", "\"my:l.ve:k"},
                              {"next_street_phoneme_nt_sampa_lang", "de"}};

// One row of the suites below, filled by position, so the order of the fields matters. The unnamed
// namespace is needed here: the English sentence tests define a SentenceCase of another shape in
// routespeak, and two such types with external linkage would break the one definition rule in a
// single program.
struct SentenceCase {
    // Becomes the last part of the test's name through the lambda at the end of each suite. gtest
    // accepts letters, digits and underscores there, and a name may not occur twice within one
    // suite.
    const char* name;
    // The complete host event, held by value, so a row does not depend on the temporaries it was
    // built from.
    json event;
    // The whole output including the final full stop and any speech markup; a difference in a
    // single byte fails the case.
    std::string sentence;
};

// gtest finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// SentenceCase. Without it a failure would show the row as raw bytes instead of its name.
void PrintTo(const SentenceCase& c, std::ostream* out) { *out << c.name; }

// The fixture holds no state and exists so that the five suites below can share one test body. The
// leading :: selects the gtest namespace whatever routespeak itself declares as testing. A case is
// listed in the form Junctions/DeDeSentences.AreSpokenExactly/AlleeNow.
class DeDeSentences : public ::testing::TestWithParam<SentenceCase> {};

// Runs once for each row of each suite. The event goes into the package's input, get_text_output()
// turns that input into text, and the checks then read what the call left in the package.
TEST_P(DeDeSentences, AreSpokenExactly) {
    // Loaded anew for each case, so neither the input nor the results of one event can reach the
    // next, and cases can run alone or in any order.
    auto package = testing::load_package("de-DE");
    // Has to come before get_text_output(), which takes no argument and works from the input
    // filled here.
    apply_event(package.input(), GetParam().event);
    package.get_text_output();
    // An ASSERT, because the checks below read the results of this call: if it wrote nothing, the
    // test ends here instead of comparing missing text.
    ASSERT_TRUE(package.last_call_wrote());
    // Guards the access to element 0. It also fixes that one event gives one entry: the two
    // maneuvers of a pair come out as a single string, even where "Danach" starts a new sentence.
    ASSERT_EQ(package.result_list().size(), 1u);
    // The id of the last prompt is added to a failure to show which prompt produced the text. It
    // is optional, hence the fallback.
    EXPECT_EQ(package.result_list()[0], GetParam().sentence)
        << package.last_prompt_id().value_or("(no prompt id)");
}

// ---------------------------------------------------------------- junctions

INSTANTIATE_TEST_SUITE_P(
    Junctions, DeDeSentences,
    ::testing::Values(
        // "in die Straße" takes the article of the compound's last part.
        SentenceCase{"StreetWithItsArticle",
                     single("DISTANCE", with(turn("QUITE_RIGHT", 300), street("Brückenweg"))),
                     "Nach 300 Metern rechts abbiegen in den Brückenweg."},
        SentenceCase{"AlleeNow",
                     single("ACTION", with(turn("QUITE_LEFT", 20), street("Lindenallee"))),
                     "Jetzt links abbiegen auf die Lindenallee."},
        SentenceCase{"CompoundEndingInStrasse",
                     single("DISTANCE", with(turn("KEEP_LEFT", 200),
                                             {{"lane_information", {1, 1, 0, 0}},
                                              {"next_street", names("Wallstraße")}})),
                     "Nach 200 Metern die beiden linken Fahrstreifen benutzen und links halten in "
                     "die Wallstraße."},
        // A name without a head noun keeps the generic street phrase.
        SentenceCase{"NameWithoutHeadNoun",
                     single("DISTANCE",
                            with(with(turn("QUITE_RIGHT", 150), kNextLight), street("Am Markt"))),
                     "An der nächsten Ampel rechts abbiegen in die Straße Am Markt."},
        SentenceCase{"TowardsSignpost",
                     single("DISTANCE", with(turn("KEEP_LEFT", 200),
                                             {{"signpost_direction", names("Ulm")}})),
                     "Nach 200 Metern links halten in Richtung Ulm."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- distance case

INSTANTIATE_TEST_SUITE_P(
    DistanceCase, DeDeSentences,
    ::testing::Values(
        SentenceCase{"DativeOfOneKilometer",
                     single("DISTANCE",
                            with(maneuver("JUNCTION", 1000, "KILOMETER", "1"),
                                 {{"turn", "QUITE_LEFT"}, {"next_route", names("B10")}})),
                     "Nach einem Kilometer links abbiegen auf die B10."},
        SentenceCase{"DativeOfOneMile",
                     single("DISTANCE", with(maneuver("JUNCTION", 1609, "MILE", "1"),
                                             {{"turn", "QUITE_LEFT"}})),
                     "Nach einer Meile links abbiegen."},
        // A mile phrase is written in the dative already.
        SentenceCase{"MilePhrase",
                     single("DISTANCE", with(maneuver("JUNCTION", 800, "MILES", "0.5"),
                                             {{"turn", "QUITE_LEFT"}})),
                     "Nach einer halben Meile links abbiegen."},
        // A fractional distance keeps its unit word as it is.
        SentenceCase{"DecimalComma",
                     single("RANGE", with(maneuver("JUNCTION", 4500, "KILOMETERS", "4.5"),
                                          {{"turn", "QUITE_RIGHT"}})),
                     "Dem Straßenverlauf 4,5 Kilometer folgen."},
        // The follow frame puts the distance before "folgen.", where one
        // kilometre takes the accusative.
        SentenceCase{"AccusativeBeforeFolgen",
                     single("RANGE", with(maneuver("JUNCTION", 3000, "KILOMETER", "1"),
                                          {{"turn", "QUITE_RIGHT"}})),
                     "Dem Straßenverlauf einen Kilometer folgen."},
        SentenceCase{"FollowTheRoad",
                     single("RANGE", with(maneuver("JUNCTION", 12000, "KILOMETERS", "12"),
                                          {{"turn", "QUITE_RIGHT"}})),
                     "Dem Straßenverlauf folgen."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- other classes

INSTANTIATE_TEST_SUITE_P(
    Classes, DeDeSentences,
    ::testing::Values(
        SentenceCase{"EnterRoundabout", single("ACTION", meters("ENTER_ROUNDABOUT", 15)),
                     "In den Kreisverkehr fahren."},
        SentenceCase{"RoundaboutExit",
                     single("ACTION", with(meters("ROUNDABOUT", 10), {{"extra_integer", 2}})),
                     "Im Kreisverkehr die zweite Ausfahrt nehmen."},
        SentenceCase{"RoundaboutExitOntoDamm",
                     single("DISTANCE", with(meters("ROUNDABOUT", 300),
                                             {{"extra_integer", 3},
                                              {"next_street", names("Kurfürstendamm")}})),
                     "Nach 300 Metern im Kreisverkehr die dritte Ausfahrt nehmen auf den "
                     "Kurfürstendamm."},
        SentenceCase{"ExitFromRoundabout",
                     single("ACTION", with(meters("EXIT_ROUNDABOUT", 10), street("Mühlweg"))),
                     "Jetzt den Kreisverkehr verlassen in den Mühlweg."},
        SentenceCase{"Arrived", single("ACTION", meters("END", 10)),
                     "Sie haben Ihr Ziel erreicht."},
        SentenceCase{"ArrivedWithSide",
                     single("ACTION", with(meters("END", 10), {{"side_of_destination", "LEFT"}})),
                     "Ihr Ziel liegt auf der linken Seite."},
        SentenceCase{"ArrivalAhead",
                     single("DISTANCE",
                            with(meters("END", 200), {{"side_of_destination", "RIGHT"}})),
                     "Nach 200 Metern liegt Ihr Ziel auf der rechten Seite."},
        SentenceCase{"HighwayExit",
                     single("DISTANCE",
                            highway(with(meters("LEAVE_HIGHWAY", 800),
                                         {{"next_street_road_class", "STREET"},
                                          {"turn", "KEEP_RIGHT"},
                                          {"exit_name", names("Frankfurt-Süd")},
                                          {"route", names("A3")},
                                          {"next_route", names("B43")},
                                          {"signpost_direction", names("Darmstadt")}}))),
                     "Nach 800 Metern rechts halten und die Ausfahrt Frankfurt-Süd nehmen in "
                     "Richtung B43, Darmstadt."},
        SentenceCase{"StayOnTheHighway",
                     single("DISTANCE",
                            highway(with(maneuver("CONTINUE_HIGHWAY", 1000, "KILOMETER", "1"),
                                         {{"turn", "KEEP_LEFT"},
                                          {"route", names("A5")},
                                          {"next_route", names("A5")},
                                          {"signpost_direction", names("Basel")}}))),
                     "Nach einem Kilometer links halten, um weiter auf der A5 in Richtung Basel "
                     "zu fahren."},
        SentenceCase{"JoinTheHighway",
                     single("DISTANCE", with(meters("ENTER_HIGHWAY", 400),
                                             {{"next_street_road_class", "HIGHWAY"},
                                              {"turn", "KEEP_RIGHT"}})),
                     "Nach 400 Metern auf die Autobahn auffahren."},
        SentenceCase{"TurnToJoinARoute",
                     single("DISTANCE", with(meters("ENTER_HIGHWAY", 400),
                                             {{"next_street_road_class", "HIGHWAY"},
                                              {"turn", "QUITE_RIGHT"},
                                              {"next_route", names("A7")},
                                              {"signpost_direction", names("Hamburg")}})),
                     "Nach 400 Metern rechts abbiegen, um auf die A7 in Richtung Hamburg "
                     "aufzufahren."},
        SentenceCase{"UTurnAhead", single("REMINDER", meters("UTURN", 500)),
                     "Nach 500 Metern wenden."},
        SentenceCase{"UTurnNow", single("ACTION", meters("UTURN", 10)), "Jetzt wenden."},
        SentenceCase{"UTurnAtStopSign", single("ACTION", with(meters("UTURN", 100), kNextStop)),
                     "Am nächsten Stoppschild wenden."},
        SentenceCase{"Ferry",
                     single("DISTANCE", with(meters("FERRY", 400),
                                             {{"signpost_direction", names("Puttgarden")}})),
                     "Nach 400 Metern die Fähre nehmen in Richtung Puttgarden."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- pairs

INSTANTIATE_TEST_SUITE_P(
    Pairs, DeDeSentences,
    ::testing::Values(
        // Each street span gets its own article.
        SentenceCase{"TwoTurnsWithStreets",
                     pair("DISTANCE", with(turn("QUITE_LEFT", 200), street("Kirchgasse")),
                          with(turn("QUITE_RIGHT", 40), street("Elbtunnel"))),
                     "Nach 200 Metern links abbiegen in die Kirchgasse. Danach sofort rechts "
                     "abbiegen in den Elbtunnel."},
        SentenceCase{"SecondTurnFarther",
                     pair("DISTANCE", turn("QUITE_LEFT", 200), turn("QUITE_RIGHT", 400)),
                     "Nach 200 Metern links abbiegen. Danach rechts abbiegen."},
        SentenceCase{"TurnThenArrive",
                     pair("DISTANCE", turn("QUITE_LEFT", 200), meters("END", 50)),
                     "Nach 200 Metern links abbiegen. Danach erreichen Sie Ihr Ziel."},
        SentenceCase{"RoundaboutThenArrive",
                     pair("ACTION", with(meters("ROUNDABOUT", 10), {{"extra_integer", 2}}),
                          meters("END", 80)),
                     "Im Kreisverkehr die zweite Ausfahrt nehmen. Danach erreichen Sie Ihr Ziel."},
        // The infinitive clause is closed by its comma before the second maneuver.
        SentenceCase{"JoinThenKeep",
                     pair("DISTANCE",
                          with(meters("ENTER_HIGHWAY", 400), {{"next_street_road_class", "HIGHWAY"},
                                                              {"turn", "QUITE_RIGHT"},
                                                              {"next_route", names("A7")}}),
                          highway(with(meters("CONTINUE_HIGHWAY", 500), {{"turn", "KEEP_LEFT"}}))),
                     "Nach 400 Metern rechts abbiegen, um auf die A7 aufzufahren. Danach sofort "
                     "links halten."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- phonetic names

// The written name beside the phonetic form still gives the span its article.
INSTANTIATE_TEST_SUITE_P(
    PhoneticNames, DeDeSentences,
    ::testing::Values(
        SentenceCase{"Ssml",
                     in_format(single("DISTANCE",
                                      with(turn("LIGHT_RIGHT", 250), kMuehlwegSpoken)),
                               "ssml"),
                     "Nach 250 Metern leicht rechts abbiegen in den <lang xml:lang=\"GED\">"
                     "<phoneme alphabet=\"nts\" ph=\"&quot;my:l.ve:k\" "
                     "orthmode=\"ignorepunct\">Mühlweg</phoneme></lang>."},
        SentenceCase{"Tts01",
                     in_format(single("DISTANCE",
                                      with(turn("LIGHT_RIGHT", 250), kMuehlwegSpoken)),
                               "tts01"),
                     "Nach 250 Metern leicht rechts abbiegen in den \x1b\\tn=address\\\x1b"
                     "\\toi=nts:\"Mühlweg\"\\\"my:l.ve:k\x1b\\toi=orth\\\x1b\\tn=normal\\."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace routespeak
