// cs-CZ hooks: unit words by the number, street spans and the keep verb's "se".
#include <string>

#include <gtest/gtest.h>

#include "support/package_tables.hpp"
#include "translations/cs-CZ/mods.hpp"

namespace routespeak {
namespace {

// The street clauses carry bars that mark the span where the sentence hook may insert the street
// word, and the hook removes them again. The keep moves start with "se", so the lane-move clause
// fills to "použijte {LANE} a se držte vlevo", which the hook reorders to "a držte se vlevo". Unit
// rows hold the plain word, such as "kilometrů"; the distance hook replaces it with "kilometry"
// when the number asks for it. Changing a bar, the leading "se" or a unit word here therefore
// changes what the hooks find.
constexpr testing::FixedText kFixedTexts[] = {
    {"skin", "language", "Czech"},
    {"skin", "language_id", "36"},
    {"skin", "language_loc", "čeština"},
    {"skin", "LocalizedType", "syntéza řeči"},
    {"skin", "language_code", "cs-CZ"},
    {"skin", "ngLangCode", "cze"},
    {"skin", "marc_code", "CZE"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.onthe", "na {ROUTE} směr {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.ontothe", "do {ROUTE} směr {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.the", "{ROUTE} směr {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route-signpost.towards", "směr {ROUTE}, {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.route.onthe", "na {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.ontothe", "do {ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.route.the", "{ROUTE}"},
    {"clauses", "nav.clause.DIRECTION.signpost.towards", "směr {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.on", "|na {STREET}| směr {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street-signpost.onto", "|do {STREET}| směr {SIGNPOST}"},
    {"clauses", "nav.clause.DIRECTION.street.on", "|na {STREET}|"},
    {"clauses", "nav.clause.DIRECTION.street.onto", "|do {STREET}|"},
    {"clauses", "nav.clause.TURN_KEEP.lane", "použijte {LANE}"},
    {"clauses", "nav.clause.TURN_KEEP.lane-move", "použijte {LANE} a {MOVE}"},
    {"clauses", "nav.clause.TURN_KEEP.move", "{MOVE}"},
    {"variables", "nav.variable.UNIT.feet", "stop"},
    {"variables", "nav.variable.UNIT.kilometer", "kilometr"},
    {"variables", "nav.variable.UNIT.kilometers", "kilometrů"},
    {"variables", "nav.variable.UNIT.meters", "metrů"},
    {"variables", "nav.variable.UNIT.mile", "míli"},
    {"variables", "nav.variable.UNIT.miles", "mil"},
    {"variables", "nav.variable.UNIT.yards", "yardů"},
    {"variables", "nav.variable.MOVE.keepleft", "se držte vlevo"},
    {"variables", "nav.variable.MOVE.keepmiddle", "se držte uprostřed"},
    {"variables", "nav.variable.MOVE.keepright", "se držte vpravo"},
};

// The comparison takes in the bars and accents too, so a row whose wording changes in the package
// has to change in the table above as well.
TEST(CsCzRows, HoldTheirBytes) { testing::expect_fixed_texts("cs-CZ", kFixedTexts); }

// Without the distance hook "2 kilometers" would keep the plain word, and without the sentence
// hook the bars of the street clauses would stay in the text.
TEST(CsCzHooks, AreRegistered) {
    // Designated initializers have to follow the order in which the members are declared, so
    // distance comes before sentence.
    testing::expect_hooks("cs-CZ", {.distance = testing::own, .sentence = testing::own});
}

// The plural units take the short form, as in "kilometry", "metry" or "míle", for numbers above 1
// and below 5, fractions included. The ends do not count: 1, 0.5 and 5 keep the plain word of the
// row. The singular units are never bent, so "2" with "kilometer" stays "2 kilometr".
TEST(CsCzDistance, FitsTheUnitWordToTheNumber) {
    // A row is the number as text, the unit id and the expected phrase. A decimal number is
    // written anew: "2.50" is read as 2.5, spoken as "2,5", and lies between 1 and 5, hence
    // "kilometry"; "007" becomes 7. In "x.5" the point has no digit before it and stays. A unit
    // without a row gives the number alone, with no blank after it.
    testing::expect_distances("cs-CZ", {
        {"2", "kilometers", "2 kilometry"}, {"4.5", "kilometers", "4,5 kilometry"},
        {"1.5", "kilometers", "1,5 kilometry"}, {"4.99", "kilometers", "4,99 kilometry"},
        {"5", "kilometers", "5 kilometrů"}, {"25", "kilometers", "25 kilometrů"},
        {"0.5", "kilometers", "0,5 kilometrů"}, {"1", "kilometers", "1 kilometrů"},
        {"1", "kilometer", "1 kilometr"}, {"2", "kilometer", "2 kilometr"},
        {"150", "meters", "150 metrů"}, {"3", "meters", "3 metry"},
        {"3", "miles", "3 míle"}, {"1.2", "miles", "1,2 míle"},
        {"0.5", "mile", "0,5 míli"}, {"300", "feet", "300 stop"},
        {"3", "feet", "3 stopy"}, {"2", "yards", "2 yardy"},
        {"2.50", "kilometers", "2,5 kilometry"}, {"007", "meters", "7 metrů"},
        // No decimal number: as given, with the comma and the plain word.
        {"x.5", "kilometers", "x.5 kilometrů"}, {"1e3", "meters", "1e3 metrů"},
        {"2", "furlongs", "2"},
    });
}

// Three rewrites share this hook: the street word inside a barred span, the removal of the bars,
// and the place of "se" after "a". The conjunction does not count as the first word of a Czech
// clause, so the verb has to come before "se" there. After "poté" or "metrů" the order is right
// already.
TEST(CsCzSentence, IsRewritten) {
    // Inside a span, "do" brings in "ulice" and "na" brings in "ulici", unless the span holds a
    // street-type word. That test looks at parts of words: "Mostecká" holds "most" and "Sadová"
    // holds "sad", so both stay bare. A name in the address layout gets no street word either. For
    // the word order, "a se držte" needs single blanks but no word start, which is why "pruha se
    // držte" changes while "a  se držte" does not.
    testing::expect_rewrites("cs-CZ", {
        // Street spans
        {"|na Vinohradská|", "na ulici Vinohradská"},
        {"|do Karlova| směr Centrum", "do ulice Karlova směr Centrum"},
        {"|na Náměstí Míru|", "na Náměstí Míru"},
        {"|do Mostecká|", "do Mostecká"},
        {"|do Sadová|", "do Sadová"},
        {"|do Ulice Nová|", "do Ulice Nová"},
        {"|na Vinohradská| směr Centrum a poté |do Karlova|",
            "na ulici Vinohradská směr Centrum a poté do ulice Karlova"},
        {"|Karlova|", "Karlova"},
        {"|do <BEGIN_ADDRESS><BEGIN_PHONEME:Karlova>karlova<END_PHONEME><END_ADDRESS>|.",
            "do <BEGIN_ADDRESS><BEGIN_PHONEME:Karlova>karlova<END_PHONEME><END_ADDRESS>."},
        // The check sees the phonetic text of the span too ("sad" in it).
        {"|do <BEGIN_LANGUAGE:CZC><BEGIN_PHONEME:sadova>Sadová<END_PHONEME><END_LANGUAGE>|",
            "do <BEGIN_LANGUAGE:CZC><BEGIN_PHONEME:sadova>Sadová<END_PHONEME><END_LANGUAGE>"},
        {"|do <BEGIN_LANGUAGE:CZC><BEGIN_PHONEME:karlova>Karlova<END_PHONEME><END_LANGUAGE>|",
            "do ulice <BEGIN_LANGUAGE:CZC><BEGIN_PHONEME:karlova>Karlova<END_PHONEME>"
            "<END_LANGUAGE>"},
        // Bars
        // A bar without a partner never reaches the output.
        {"Odbočte vlevo |do Karlova.", "Odbočte vlevo do Karlova."},
        {"|do Karlova| a |na Nová", "do ulice Karlova a na Nová"},
        {"||", ""},
        // A bar of a transcription is no mark.
        {"|do <BEGIN_LANGUAGE:CZC><BEGIN_PHONEME:a|b>A<END_PHONEME><END_LANGUAGE>|",
            "do ulice <BEGIN_LANGUAGE:CZC><BEGIN_PHONEME:a|b>A<END_PHONEME><END_LANGUAGE>"},
        {"<AUDIO:a|b.wav>", "<AUDIO:a|b.wav>"},
        // Word order
        {"použijte pravý pruh a se držte vpravo", "použijte pravý pruh a držte se vpravo"},
        {"a poté se držte vlevo", "a poté se držte vlevo"},
        {"pruha se držte", "pruha držte se"},
        {"a  se držte", "a  se držte"},
        {"Za 300 metrů se držte vlevo.", "Za 300 metrů se držte vlevo."},
    });
}

// The function is called directly here, with the text of one span and no bars, so a failure points
// at the street word and not at the search for spans.
TEST(CsCzStreetName, PutsTheStreetWordIntoOneSpan) {
    // After "do" the street word stands in the genitive, "ulice".
    EXPECT_EQ(cs_cz::modify_streetname("do Karlova"), "do ulice Karlova");
    // After "na" it stands in the locative, "ulici", so the two prepositions cannot share one
    // inserted word.
    EXPECT_EQ(cs_cz::modify_streetname("na Vinohradská"), "na ulici Vinohradská");
    // The street-type word opens a name of several words and has a capital; the name must not
    // become "na ulici Nábřeží".
    EXPECT_EQ(cs_cz::modify_streetname("na Nábřeží Kapitána Jaroše"), "na Nábřeží Kapitána Jaroše");
    // Here the type word comes last and in lower case, so a look at the first word of the name
    // would miss it.
    EXPECT_EQ(cs_cz::modify_streetname("do Lipová alej"), "do Lipová alej");
    // Each street-type word, also inside a longer word and with a capital.
    for (const std::string word : {"náměstí", "třída", "most", "nábřeží", "ulice", "alej", "zahrada", "zahrady", "sad", "sady"}) {
        // The word is buried between other letters: "most" gives "do Novmostová", which has no
        // word boundary on either side of it.
        const std::string name = "do Nov" + word + "ová";
        // The street word must not appear. A failure prints the type word and the loop goes on, so
        // one run shows every word that is not recognised.
        EXPECT_EQ(cs_cz::modify_streetname(name), name) << word;
        // Only the first byte is raised, by ASCII arithmetic: "most" becomes "na Most". This works
        // because each word in the list starts with a plain letter from a to z; a word starting
        // with an accented letter would take two bytes in UTF-8 and come out broken.
        const std::string capital = "na " + std::string(1, static_cast<char>(word[0] - 'a' + 'A')) + word.substr(1);
        // The loop uses "na" here and "do" above, so the type words hold back both inserted forms.
        EXPECT_EQ(cs_cz::modify_streetname(capital), capital) << word;
    }
    // A preposition with no name behind it stays alone; no "ulice" is hung on the end.
    EXPECT_EQ(cs_cz::modify_streetname("do"), "do");
    // Empty input gives empty output, the case of a span with nothing between its bars.
    EXPECT_EQ(cs_cz::modify_streetname(""), "");
}

// cs-CZ sentences end to end: a host event in, the exact sentence out,
// with the package's frames, phrases and hooks together.
TEST(CsCzSentences, AreSpokenExactly) {
    // The spoken number comes from dist_to_unit_string: "2" with KILOMETERS gives "2 kilometry".
    // The same phonetic street differs by output format: tts01 uses the address layout, which gets
    // no street word, while ssml uses the language layout and is spoken with "ulice". The lane
    // case fills "a {MOVE}" and shows "se" moved behind the verb, whereas the keep pair has "Nyní"
    // and "poté" before "se" and keeps its order.
    testing::expect_events("cs-CZ", {
        // Street word
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 2000, "dist_unit": "KILOMETERS", "dist_to_unit_string": "2", "turn": "QUITE_LEFT", "next_street": [{"text": "Karlova", "language_code": "cs"}]}})",
            "Za 2 kilometry odbočte vlevo a pokračujte do ulice Karlova."},
        // Street type in the name
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "turn": "QUITE_LEFT", "next_street": [{"text": "Náměstí Míru", "language_code": "cs"}]}})",
            "Za 300 metrů odbočte vlevo a pokračujte do Náměstí Míru."},
        // Phonetic name in tts01
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "turn": "QUITE_LEFT", "next_street": [{"text": "Karlova", "language_code": "cz"}], "next_street_phoneme_nt_sampa": "karlova", "next_street_phoneme_nt_sampa_lang": "cz"}, "voice_settings": {"tts_output_format": "tts01"}})",
            "Za 300 metrů odbočte vlevo a pokračujte do \x1b\\tn=address\\\x1b\\lang=CZC\\\x1b\\toi=nts:\"Karlova\"\\karlova\x1b\\toi=orth\\\x1b\\lang=CZC\\\x1b\\tn=normal\\."},
        // Phonetic name in ssml
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 300, "dist_unit": "METERS", "dist_to_unit_string": "300", "turn": "QUITE_LEFT", "next_street": [{"text": "Karlova", "language_code": "cz"}], "next_street_phoneme_nt_sampa": "karlova", "next_street_phoneme_nt_sampa_lang": "cz"}, "voice_settings": {"tts_output_format": "ssml"}})",
            "Za 300 metrů odbočte vlevo a pokračujte do ulice <lang xml:lang=\"CZC\"><phoneme alphabet=\"nts\" ph=\"karlova\" orthmode=\"ignorepunct\">Karlova</phoneme></lang>."},
        // Lanes and keep
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "turn": "KEEP_LEFT", "lane_information": [1, 1, 0, 0], "signpost_direction": [{"text": "Oxford", "language_code": "en"}]}})",
            "Za 200 metrů použijte dva levé pruhy a držte se vlevo a pokračujte směr Oxford."},
        // Keep pair
        {R"({"trigger": "ACTION", "maneuver_count": 2, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 20, "dist_unit": "METERS", "dist_to_unit_string": "20", "turn": "KEEP_RIGHT"}, "maneuver_2": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 40, "dist_unit": "METERS", "dist_to_unit_string": "40", "turn": "KEEP_LEFT"}})",
            "Nyní se držte vpravo a hned poté se držte vlevo."},
        // One mile
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "JUNCTION", "street_road_class": "STREET", "next_street_road_class": "STREET", "dist_to": 1609, "dist_unit": "MILE", "dist_to_unit_string": "1", "turn": "QUITE_RIGHT"}})",
            "Za 1 míli odbočte vpravo."},
        // Arrival on the side
        {R"({"trigger": "ACTION", "maneuver_count": 1, "maneuver_1": {"id": "END", "street_road_class": "STREET", "dist_to": 10, "dist_unit": "METERS", "dist_to_unit_string": "10", "side_of_destination": "RIGHT"}})",
            "Dorazili jste do cíle, který se nachází vpravo."},
        // Waypoint
        {R"({"trigger": "DISTANCE", "maneuver_count": 1, "maneuver_1": {"id": "STOPOVER", "street_road_class": "STREET", "dist_to": 200, "dist_unit": "METERS", "dist_to_unit_string": "200", "side_of_destination": "LEFT"}})",
            "Za 200 metrů dorazíte do mezicíle, který se nachází vlevo."},
    });
}

}  // namespace
}  // namespace routespeak
