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

// The host's text as extraction keeps it: no control bytes, a tab or line
// break a blank.
std::string cleaned(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c >= '\t' && c <= '\r') {
            out += ' ';
        } else if (static_cast<unsigned char>(c) >= 0x20) {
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
        for (const char* hostile : kHostile) {
            SCOPED_TRACE(std::string(phonetic ? "with" : "without") + " phonetic form, " +
                         ::testing::PrintToString(std::string(hostile)));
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
            const std::string name = cleaned(event.name);
            const std::string phonemes = event.phonetic_form ? cleaned(*event.phonetic_form) : "";
            const bool names_slot = slot != Slot::phonetic_form && slot != Slot::distance;

            EXPECT_TRUE(std::none_of(out.begin(), out.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x20 && c != '\x1b';
            }));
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

            const std::string spoken = slot == Slot::distance ? cleaned(event.distance)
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
