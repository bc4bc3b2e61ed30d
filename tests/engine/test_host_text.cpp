// Host text is data in every output form. Hostile names, phonetic forms and
// distance texts, each in every slot the host fills, in every package and in
// the three forms, with and without a phonetic form: the output holds no
// control byte but the engine's ESC, every escape sequence is one the format
// tables make and there are as many as for an ordinary name (host text opens,
// ends and adds none), the SSML is well-formed XML, and the host text is
// spoken as it was written.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "support/packages.hpp"
#include "support/ssml.hpp"

namespace routespeak {
namespace {

using testing::load_package;
using testing::read_ssml;

// Where the host text goes.
enum class Slot { street, route, signpost, exit_name, phonetic_form, distance };

constexpr const char* kHostile[] = {
    "<AUDIO:evil.wav>",
    "<PAUSE:60000>",
    "<BEGIN_LANGUAGE:x>",
    "<AUDIO:../../etc/evil.wav>",
    "<END_PHONEME><END_LANGUAGE>x<BEGIN_PHONEME:y>",
    "\x1b\\audio=\"evil.wav\"\\",
    "A/\\audio=\"evil.wav\"\\",
    "Bed & Breakfast Lane",
    "A<B Road",
    "A>B Road",
    "]]>",
    "<![CDATA[x]]>",
    "&amp; &#27;",
    "<lang xml:lang=\"x\">",
    "A<break>B",
    "Say \"hi\" it's",
    "Back\\slash Road",
    "Tab\tline\nbreak\x01\x7f Road",
};

// Host text that is not text in every output form, and what is spoken of it:
// bytes that are not UTF-8 become U+FFFD, one for each ill-formed part; the
// C1 controls, DEL and the noncharacters go.
struct NotText {
    const char* host;
    const char* spoken;
};

constexpr NotText kNotText[] = {
    {"A\xff" "b Road", "A\xef\xbf\xbd" "b Road"},
    {"Stra\xc3", "Stra\xef\xbf\xbd"},                                  // cut
    {"\xc0\xaf" "x", "\xef\xbf\xbd\xef\xbf\xbd" "x"},               // overlong
    {"\xed\xa0\x80" "x", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd" "x"},  // surrogate
    {"\xf4\x90\x80\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
    {"\xe2\x82" "x", "\xef\xbf\xbd" "x"},                             // a cut of three
    {"A\xef\xbf\xbe" "B\xef\xbf\xbf" "C\xef\xb7\x90" "D\xf0\x9f\xbf\xbf", "ABCD"},
    {"\xc2\x9b" "2J Road\xc2\x85\x7f", "2J Road"},                     // CSI, NEL, DEL
    {"Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\x97", "Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\x97"},
};

// True when the text is UTF-8 and holds no C1 control, DEL nor noncharacter.
bool is_clean_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > text.size() || (n == 2 && b < 0xC2)) {
            return false;
        }
        char32_t c = n == 1 ? b : b & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            c = (c << 6) | (next & 0x3F);
        }
        const bool overlong = (n == 3 && c < 0x800) || (n == 4 && c < 0x10000);
        if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || c == 0x7F ||
            (c >= 0x80 && c <= 0x9F) || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE) {
            return false;
        }
        i += n;
    }
    return true;
}

// The host's ASCII text as extraction keeps it: no control bytes nor DEL, a
// tab or line break a blank.
std::string cleaned(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c >= '\t' && c <= '\r') {
            out += ' ';
        } else if (static_cast<unsigned char>(c) >= 0x20 && c != '\x7f') {
            out += c;
        }
    }
    return out;
}

std::size_t count(std::string_view text, std::string_view needle) {
    std::size_t n = 0;
    for (std::size_t at = text.find(needle); at != std::string_view::npos;
         at = text.find(needle, at + needle.size())) {
        ++n;
    }
    return n;
}

// The escape sequences of a sentence, each the text between ESC "\" and the
// next "\", and "" for a lone ESC; a sequence without its end fails the test.
std::vector<std::string> escape_sequences(std::string_view out) {
    std::vector<std::string> found;
    for (std::size_t i = out.find('\x1b'); i != std::string_view::npos;
         i = out.find('\x1b', i + 1)) {
        if (i + 1 < out.size() && out[i + 1] == '\\') {
            const std::size_t end = out.find('\\', i + 2);
            EXPECT_NE(end, std::string_view::npos) << "a sequence without its end";
            if (end == std::string_view::npos) {
                break;
            }
            found.emplace_back(out.substr(i + 2, end - i - 2));
            i = end;
        } else {
            found.emplace_back();
        }
    }
    return found;
}

// Whether the format tables make this sequence (no event here plays audio).
bool is_table_sequence(const std::string& body, const std::string& format) {
    if (format != "tts01") {
        return body.empty();  // the pause of raw and SSML
    }
    static const char* const kWhole[] = {"tn=address", "tn=normal", "toi=nts", "toi=orth",
                                         "pause=30"};
    if (std::find(std::begin(kWhole), std::end(kWhole), body) != std::end(kWhole)) {
        return true;
    }
    if (body.size() == 8 && body.compare(0, 5, "lang=") == 0) {
        return std::all_of(body.begin() + 5, body.end(),
                           [](char c) { return c >= 'A' && c <= 'Z'; });
    }
    const std::string_view head = "toi=nts:\"";
    return body.size() > head.size() && body.compare(0, head.size(), head) == 0 &&
           body.back() == '"' && count(body, "\"") == 2;
}

// A name spoken as written, as it stands in the output: each "/" a pause,
// and a backslash after a lone ESC a slash.
std::string written(const std::string& name, const std::string& format) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] != '/') {
            out += name[i];
            continue;
        }
        out += format == "tts01" ? "\x1b\\pause=30\\" : format == "raw" ? "\x1b" : "";
        if (format != "tts01" && i + 1 < name.size() && name[i + 1] == '\\') {
            out += '/';
            ++i;
        }
    }
    return out;
}

// The parameter of a phoneme placeholder: the output formats' rule drops
// every "BEGIN_PHONEME:" in it, host text's too (text lost, no control made).
std::string phoneme_parameter(std::string text) {
    for (std::size_t at; (at = text.find("BEGIN_PHONEME:")) != std::string::npos;) {
        text.erase(at, 14);
    }
    return text;
}

// The name inside the tts01 phoneme sequence.
std::string tts01_name(std::string name) {
    std::replace(name.begin(), name.end(), '"', '\'');
    std::replace(name.begin(), name.end(), '\\', '/');
    return phoneme_parameter(name);
}

struct Event {
    std::string name = "High Road";
    std::optional<std::string> phonetic_form;
    std::string distance = "300";
};

// The maneuver that speaks a slot, and the fields that hold its name.
struct SlotManeuver {
    const char* id;
    const char* road_class;
    const char* next_road_class;
    const char* turn;
    std::optional<NameList> Maneuver::*names;
    std::optional<std::string> Maneuver::*phonetic_form;
    std::optional<std::string> Maneuver::*phonetic_language;
};

const SlotManeuver& slot_maneuver(Slot slot) {
    using M = Maneuver;
    static const SlotManeuver kStreet{"JUNCTION",
                                      "STREET",
                                      "STREET",
                                      "QUITE_LEFT",
                                      &M::next_street,
                                      &M::next_street_phoneme_nt_sampa,
                                      &M::next_street_phoneme_nt_sampa_lang};
    static const SlotManeuver kRoute{"CONTINUE_HIGHWAY",
                                     "HIGHWAY",
                                     "HIGHWAY",
                                     "KEEP_RIGHT",
                                     &M::next_route,
                                     &M::next_route_phoneme_nt_sampa,
                                     &M::next_route_phoneme_nt_sampa_lang};
    static const SlotManeuver kSignpost{"JUNCTION",
                                        "STREET",
                                        "STREET",
                                        "KEEP_LEFT",
                                        &M::signpost_direction,
                                        &M::signpost_direction_phoneme_nt_sampa,
                                        &M::signpost_direction_phoneme_nt_sampa_lang};
    static const SlotManeuver kExit{"LEAVE_HIGHWAY",
                                    "HIGHWAY",
                                    "STREET",
                                    "KEEP_LEFT",
                                    &M::exit_name,
                                    &M::exit_name_phoneme_nt_sampa,
                                    &M::exit_name_phoneme_nt_sampa_lang};
    switch (slot) {
        case Slot::route:
            return kRoute;
        case Slot::signpost:
            return kSignpost;
        case Slot::exit_name:
            return kExit;
        default:  // the phonetic form and the distance go with a street
            return kStreet;
    }
}

Maneuver maneuver(Slot slot, const Event& e) {
    const SlotManeuver& s = slot_maneuver(slot);
    Maneuver m;
    m.id = s.id;
    m.street_road_class = s.road_class;
    m.next_street_road_class = s.next_road_class;
    m.turn = s.turn;
    m.dist_to = 300;
    m.dist_unit = "METERS";
    m.dist_to_unit_string = e.distance;
    m.*s.names = NameList{{e.name, std::string("en")}};
    m.*s.phonetic_form = e.phonetic_form;
    if (e.phonetic_form) {
        m.*s.phonetic_language = "fr";
    }
    return m;
}

class HostText
    : public ::testing::TestWithParam<std::tuple<std::string, Slot, const char*>> {
protected:
    VoicePackage package = load_package(std::get<0>(GetParam()));

    std::string speak(const Event& event) {
        InputTable& input = package.input();
        input.trigger = "DISTANCE";
        input.maneuver_count = 1;
        input.maneuver_1 = maneuver(std::get<1>(GetParam()), event);
        input.voice_settings->insert_or_assign("tts_output_format", std::get<2>(GetParam()));
        input.audio_files_path_absolute = "/audio";
        package.get_text_output();
        EXPECT_TRUE(package.last_call_wrote());
        return package.result_list().at(0);
    }
};

TEST_P(HostText, IsDataInEveryForm) {
    const Slot slot = std::get<1>(GetParam());
    const std::string format = std::get<2>(GetParam());
    for (const bool phonetic : {false, true}) {
        if (slot == Slot::phonetic_form && !phonetic) {
            continue;
        }
        Event ordinary;
        if (phonetic) {
            ordinary.phonetic_form = "haI";
        }
        const std::string ordinary_out = speak(ordinary);
        const std::size_t ordinary_sequences = escape_sequences(ordinary_out).size();
        // Whether the package lays a transcribed name out in this form (not
        // in raw, nor in tts01 without a voice of its own).
        const bool layout = phonetic && (ordinary_out.find("<phoneme ") != std::string::npos ||
                                         ordinary_out.find("\x1b\\toi=nts:") != std::string::npos);
        // SSML needs only the voice that reads French; a Thai package alone
        // never uses a transcription.
        if (phonetic && format == "ssml" && std::get<0>(GetParam()).rfind("th-", 0) != 0) {
            EXPECT_TRUE(layout) << ordinary_out;
        }
        std::vector<std::pair<std::string, std::string>> cases;
        for (const char* hostile : kHostile) {
            cases.emplace_back(hostile, cleaned(hostile));
        }
        for (const NotText& c : kNotText) {
            cases.emplace_back(c.host, c.spoken);
        }
        for (const auto& [hostile, as_cleaned] : cases) {
            SCOPED_TRACE(std::string(phonetic ? "with" : "without") + " phonetic form, " +
                         ::testing::PrintToString(hostile));
            Event event = ordinary;
            if (slot == Slot::phonetic_form) {
                event.phonetic_form = hostile;
            } else if (slot == Slot::distance) {
                event.distance = hostile;
            } else {
                event.name = hostile;
            }
            const std::string out = speak(event);
            SCOPED_TRACE(::testing::PrintToString(out));
            const std::string name = slot == Slot::phonetic_form || slot == Slot::distance
                                         ? event.name
                                         : as_cleaned;
            const std::string phonemes = slot == Slot::phonetic_form ? as_cleaned
                                         : event.phonetic_form      ? *event.phonetic_form
                                                                    : "";
            const bool names_slot = slot != Slot::phonetic_form && slot != Slot::distance;

            EXPECT_TRUE(std::none_of(out.begin(), out.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x20 && c != '\x1b';
            }));
            EXPECT_TRUE(is_clean_utf8(out));
            const std::vector<std::string> sequences = escape_sequences(out);
            for (const std::string& body : sequences) {
                EXPECT_TRUE(is_table_sequence(body, format)) << body;
            }
            // A "/" of a name spoken as written is a pause; a "<break>" of a
            // tts01 transcription ends the phonemes, pauses and starts them again.
            const std::size_t pauses =
                (names_slot && !layout ? count(name, "/") : 0) +
                (layout && format == "tts01" ? 3 * count(phonemes, "<break>") : 0);
            EXPECT_EQ(sequences.size(), ordinary_sequences + pauses);

            const std::string spoken = slot == Slot::distance ? as_cleaned
                                       : layout               ? name
                                                              : written(name, format);
            if (format == "ssml") {
                const testing::SsmlReading ssml = read_ssml(out);
                ASSERT_TRUE(ssml.well_formed);
                EXPECT_NE(ssml.text.find(spoken), std::string::npos) << ssml.text;
                ASSERT_EQ(ssml.elements.size(), layout ? 2u : 0u);
                if (layout) {
                    EXPECT_EQ(ssml.elements[0].name, "lang");
                    EXPECT_EQ(ssml.elements[1].name, "phoneme");
                    EXPECT_EQ(ssml.elements[1].attributes.at("ph"), phoneme_parameter(phonemes));
                }
                continue;
            }
            if (layout) {
                EXPECT_NE(out.find("\x1b\\toi=nts:\"" + tts01_name(name) + "\"\\"),
                          std::string::npos);
                std::string read = phonemes;
                for (std::size_t at; (at = read.find("<break>")) != std::string::npos;) {
                    read.replace(at, 7, "\x1b\\toi=orth\\\x1b\\pause=30\\\x1b\\toi=nts\\");
                }
                EXPECT_NE(out.find("\"\\" + read + "\x1b\\toi=orth\\"), std::string::npos);
            } else {
                EXPECT_NE(out.find(spoken), std::string::npos);
            }
        }
    }
}

std::string package_slot_and_form(
    const ::testing::TestParamInfo<std::tuple<std::string, Slot, const char*>>& info) {
    static const char* const kSlots[] = {"Street",   "Route",        "Signpost",
                                         "ExitName", "PhoneticForm", "Distance"};
    std::string language = std::get<0>(info.param);
    std::replace(language.begin(), language.end(), '-', '_');
    return language + "_" + kSlots[static_cast<int>(std::get<1>(info.param))] + "_" +
           std::get<2>(info.param);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPackage, HostText,
    ::testing::Combine(::testing::ValuesIn(testing::language_codes()),
                       ::testing::Values(Slot::street, Slot::route, Slot::signpost, Slot::exit_name,
                                         Slot::phonetic_form, Slot::distance),
                       ::testing::Values("ssml", "raw", "tts01")),
    package_slot_and_form);

// A name that is empty or blank is no name, and a distance whose text is
// blank or whose unit the language has no word for is no distance: the
// sentence is the one for a maneuver without them, never one with an empty
// slot or a bare number.
class EmptySlot : public ::testing::TestWithParam<std::string> {
protected:
    VoicePackage package = load_package(GetParam());

    std::string speak(const Maneuver& m) {
        InputTable& input = package.input();
        input.trigger = "DISTANCE";
        input.maneuver_count = 1;
        input.maneuver_1 = m;
        input.voice_settings->insert_or_assign("tts_output_format", "raw");
        package.get_text_output();
        EXPECT_TRUE(package.last_call_wrote());
        return package.result_list().at(0);
    }
};

TEST_P(EmptySlot, IsSpokenAsAnAbsentOne) {
    const Slot name_slots[] = {Slot::street, Slot::route, Slot::signpost, Slot::exit_name};
    const char* const blanks[] = {"", "   ", "\t\n", "\x01\x1b", "\xc2\xa0\xe3\x80\x80",
                                  "\xc2\x85"};
    for (const Slot slot : name_slots) {
        Maneuver absent = maneuver(slot, Event{});
        absent.*slot_maneuver(slot).names = std::nullopt;
        const std::string without = speak(absent);
        for (const char* blank : blanks) {
            SCOPED_TRACE(::testing::PrintToString(std::string(blank)));
            Maneuver m = maneuver(slot, Event{});
            m.*slot_maneuver(slot).names = NameList{{blank, std::string("en")}};
            EXPECT_EQ(speak(m), without);
        }
    }
    Maneuver no_distance = maneuver(Slot::street, Event{});
    no_distance.dist_to_unit_string = std::nullopt;
    const std::string without = speak(no_distance);
    EXPECT_EQ(without.find("300"), std::string::npos) << without;
    for (const char* blank : {"", "  ", "\t"}) {
        Maneuver m = maneuver(Slot::street, Event{});
        m.dist_to_unit_string = blank;
        EXPECT_EQ(speak(m), without) << ::testing::PrintToString(std::string(blank));
    }
    Maneuver leagues = maneuver(Slot::street, Event{});
    leagues.dist_unit = "LEAGUES";
    EXPECT_EQ(speak(leagues), without);
    // Every unit the host sends is spoken with its distance.
    for (const char* unit : {"METERS", "KILOMETERS", "KILOMETER", "FEET", "YARDS", "MILE", "MILES"}) {
        Maneuver m = maneuver(Slot::street, Event{});
        m.dist_unit = unit;
        EXPECT_NE(speak(m), without) << unit;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPackage, EmptySlot, ::testing::ValuesIn(testing::language_codes()),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The audio folder goes into the quoted parameter of the audio sequence: one
// that could end or open a sequence is refused, as an unknown output format
// is, and the call writes nothing.
TEST(AudioFolder, ThatCouldEndASequenceIsAConfigurationError) {
    auto package = load_package("en-GB");
    package.input().trigger = "GPS_SIGNAL_LOST";
    package.get_text_output();
    const std::string folders[] = {"/a\x1b\\audio=\"b", "/a\"b", "/a\\b", "/a\nb",
                                   std::string("/a\0b", 4)};
    for (const std::string& folder : folders) {
        SCOPED_TRACE(::testing::PrintToString(folder));
        package.input().trigger = "SPEED_WARNER";
        package.input().audio_files_path_absolute = folder;
        try {
            package.get_text_output();
            ADD_FAILURE() << "no error";
        } catch (const PackageError& e) {
            EXPECT_EQ(e.key(), "audio_files_path_absolute");
        }
        EXPECT_EQ(package.result_list(), std::vector<std::string>{"GPS signal lost."});
    }
    package.input().audio_files_path_absolute = "/my 'audio' %1 <dir>";
    package.get_text_output();
    EXPECT_EQ(package.result_list().at(0),
              "\x1b\\audio=\"/my 'audio' %1 <dir>/speeding_beep22K.wav\"\\");
}

}  // namespace
}  // namespace routespeak
