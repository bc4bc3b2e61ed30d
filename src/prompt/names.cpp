// Spoken names: a street, route, signpost or exit name as written, or by its
// phonetic transcription laid out for the output format.
#include <array>
#include <utility>

#include "prompt/abbreviation.hpp"
#include "prompt/realization.hpp"
#include "text/host_text.hpp"
#include "text/pattern.hpp"
#include "text/scan.hpp"

namespace routespeak {

namespace {

using VoiceCodes = std::pair<std::string_view, std::string_view>;

// Upper-cased voice-language code of a package to the TTS voice of its own
// language.
constexpr std::array<VoiceCodes, 36> kMarcToNuance = {{
    {"010", "ENU"}, {"019", "DUB"}, {"051", "FRC"}, {"076", "PTB"}, {"083", "SPM"},
    {"ARG", "SPA"}, {"BUL", "BGB"}, {"BRA", "PTB"}, {"CAT", "CAE"}, {"CHN", "MNC"},
    {"CZE", "CZC"}, {"DAN", "DAD"}, {"DUT", "DUN"}, {"ENG", "ENG"}, {"FIN", "FIF"},
    {"FRE", "FRF"}, {"GER", "GED"}, {"GRE", "GRG"}, {"HKG", "CAH"}, {"HUN", "HUH"},
    {"ARA", "GFA"}, {"IND", "IDI"}, {"ITA", "ITI"}, {"JPN", "JPJ"}, {"KOR", "KOK"},
    {"NOR", "NON"}, {"POL", "PLP"}, {"POR", "PTP"}, {"RUM", "ROR"}, {"RUS", "RUR"},
    {"SLO", "SKS"}, {"SPA", "SPE"}, {"SWE", "SWS"}, {"THA", "THT"}, {"TUR", "TRT"},
    {"TWN", "MNT"},
}};

// Upper-cased language of a transcription to the TTS voice that reads it.
// Some languages are read by a neighbour's voice (Galician by Portuguese,
// Hebrew by US English, Malay by Indonesian, Ukrainian by Russian).
constexpr std::array<VoiceCodes, 32> kPhonemeLangToNuance = {{
    {"EN", "ENG"}, {"ES", "SPE"}, {"DE", "GED"}, {"FR", "FRF"}, {"PT", "PTP"}, {"AR", "GFA"},
    {"BG", "BGB"}, {"CA", "CAE"}, {"ZH", "MNC"}, {"CZ", "CZC"}, {"DA", "DAD"}, {"NL", "DUN"},
    {"FI", "FIF"}, {"GL", "PTP"}, {"EL", "GRG"}, {"HE", "ENU"}, {"HU", "HUH"}, {"ID", "IDI"},
    {"IT", "ITI"}, {"JP", "JPJ"}, {"KO", "KOK"}, {"MS", "IDI"}, {"NB", "NON"}, {"PL", "PLP"},
    {"RO", "ROR"}, {"RU", "RUR"}, {"SR", "SRP"}, {"SK", "SKS"}, {"SV", "SWS"}, {"TH", "THT"},
    {"TR", "TRT"}, {"UK", "RUR"},
}};

template <std::size_t N>
std::optional<std::string_view> voice_code(const std::array<VoiceCodes, N>& table,
                                           std::string_view key) {
    for (const auto& [code, voice] : table) {
        if (code == key) {
            return voice;
        }
    }
    return std::nullopt;
}

std::string xml_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

// The name inside the tts01 phoneme sequence, `\toi=nts:"<name>"\`: a
// double quote would end the quoted name and a backslash the sequence, so
// they are written as an apostrophe and a slash, the marks nearest to them
// that end nothing. "<" and ">" are host text's own bytes, as everywhere.
void append_tts01_name(std::string& out, std::string_view name) {
    const std::size_t start = out.size();
    out.append(name);
    for (std::size_t i = start; i < out.size(); ++i) {
        char& c = out[i];
        c = c == '"' ? '\'' : c == '\\' ? '/' : text::host_byte(c);
    }
}

// The escape-sequence layout: address reading, a switch to the reading voice
// and back when the transcription is of another language, and a pause at each
// "<break>" between the parts of the transcription.
void append_tts01_phoneme(std::string& out, std::string_view name, std::string_view phoneme,
                          bool switch_language, std::string_view reading_voice,
                          std::string_view package_voice) {
    static constexpr std::string_view kBreak = "<break>";
    out += "<BEGIN_ADDRESS>";
    if (switch_language) {
        out += "<LANGUAGE:";
        out += reading_voice;
        out += '>';
    }
    out += "<BEGIN_PHONEME:";
    append_tts01_name(out, name);
    out += '>';
    // Only a "<break>" of the transcription is the engine's to read; any
    // other "<" or ">" in it is host text.
    std::size_t part = 0;
    for (std::size_t at; (at = phoneme.find(kBreak, part)) != std::string_view::npos;) {
        text::append_host_text(out, phoneme.substr(part, at - part));
        out += "<END_PHONEME><PAUSE:30><BEGIN_PHONEME_DEFAULT>";
        part = at + kBreak.size();
    }
    text::append_host_text(out, phoneme.substr(part));
    out += "<END_PHONEME>";
    if (switch_language) {
        out += "<LANGUAGE:";
        out += package_voice;
        out += '>';
    }
    out += "<END_ADDRESS>";
}

// The name as written once its abbreviations are expanded, from `start` to
// the end of `out`: a slash between names is read as a short pause, and "<"
// and ">" are host text. A name with neither is left as it is.
void finish_written_name(std::string& out, std::size_t start) {
    const std::size_t at =
        start + text::find_byte(std::string_view(out).substr(start),
                                [](auto b) { return (b == '/') | (b == '<') | (b == '>'); }, 'x');
    if (at == out.size()) {
        return;
    }
    const std::string rest = out.substr(at);
    out.resize(at);
    for (const char c : rest) {
        if (c == '/') {
            out += "<PAUSE:30>";
        } else {
            out += text::host_byte(c);
        }
    }
}

}  // namespace

std::optional<std::string_view> marc_to_nuance(std::string_view marc_code) {
    return voice_code(kMarcToNuance, marc_code);
}

std::optional<std::string_view> phoneme_lang_to_nuance(std::string_view phoneme_lang_code) {
    return voice_code(kPhonemeLangToNuance, phoneme_lang_code);
}

bool _phonemes_supported(std::string_view output_format) { return output_format != "raw"; }

std::string _build_ssml_phoneme(std::string_view nuance_lang_code, std::string_view phoneme,
                                std::string_view orthographic) {
    std::string out = "<BEGIN_LANGUAGE:";
    out += nuance_lang_code;
    out += "><BEGIN_PHONEME:";
    out += xml_escape(phoneme);
    out += '>';
    // Escaped with the rest of the sentence's text when it is adapted.
    text::append_host_text(out, orthographic);
    out += "<END_PHONEME><END_LANGUAGE>";
    return out;
}

namespace {

// Appends the name laid out with its transcription for the output format;
// false (nothing appended) when the name is spoken as written.
bool append_phoneme_layout(std::string& out, std::string_view name,
                           std::optional<std::string_view> information_phoneme,
                           std::optional<std::string_view> phoneme_lang_code,
                           std::optional<std::string_view> marc_code,
                           std::optional<std::string_view> supported_lang_code,
                           std::string_view output_format) {
    if (!_phonemes_supported(output_format)) {
        return false;
    }
    if (name.empty() || !information_phoneme || information_phoneme->empty() ||
        !phoneme_lang_code || !marc_code) {
        return false;
    }
    const std::string supported =
        supported_lang_code ? text::to_upper_ascii(*supported_lang_code) : std::string();
    const std::string phoneme_lang = text::to_upper_ascii(*phoneme_lang_code);
    // Thai voices get no transcriptions at all, Indonesian ones no Indonesian
    // transcriptions.
    if (supported == "TH" || (supported == "ID" && phoneme_lang == "ID")) {
        return false;
    }
    const auto reading_voice = phoneme_lang_to_nuance(phoneme_lang);
    const auto package_voice = marc_to_nuance(text::to_upper_ascii(*marc_code));
    if ((output_format == "ssml" || output_format.empty()) && reading_voice) {
        out += _build_ssml_phoneme(*reading_voice, *information_phoneme, name);
        return true;
    }
    if (!reading_voice || !package_voice) {
        return false;
    }
    const bool switch_language = !supported_lang_code || *phoneme_lang_code != *supported_lang_code;
    append_tts01_phoneme(out, name, *information_phoneme, switch_language, *reading_voice,
                         *package_voice);
    return true;
}

}  // namespace

std::string _get_phoneme(std::string_view information_string,
                         std::optional<std::string_view> information_phoneme,
                         std::optional<std::string_view> phoneme_lang_code,
                         std::optional<std::string_view> marc_code,
                         std::optional<std::string_view> supported_lang_code,
                         std::string_view output_format) {
    std::string spoken;
    if (!append_phoneme_layout(spoken, information_string, information_phoneme, phoneme_lang_code,
                               marc_code, supported_lang_code, output_format)) {
        spoken = information_string;
    }
    return spoken;
}

void append_direction(std::string& out, const DirectionElement* element,
                      std::optional<std::string_view> marc_code,
                      std::optional<std::string_view> supported_lang_code,
                      std::string_view output_format) {
    if (element == nullptr) {
        return;
    }
    // A name laid out with its transcription always differs from the name,
    // which is otherwise spoken as written.
    if (append_phoneme_layout(out, element->name, element->phonetic_form,
                              element->phonetic_language, marc_code, supported_lang_code,
                              output_format)) {
        return;
    }
    const std::size_t start = out.size();
    append_expanded_abbreviation(out, element->name, element->orthographic_language);
    finish_written_name(out, start);
}

std::string _get_direction(const DirectionElement* element,
                           std::optional<std::string_view> marc_code,
                           std::optional<std::string_view> supported_lang_code,
                           std::string_view output_format) {
    std::string spoken;
    append_direction(spoken, element, marc_code, supported_lang_code, output_format);
    return spoken;
}

}  // namespace routespeak
