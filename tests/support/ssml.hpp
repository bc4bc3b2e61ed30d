// Reading an SSML sentence with a real XML parser (expat).
//
// The format tables put the TTS engine's escape sequences into SSML too (the
// audio sequence ESC "\audio=...\", the pause as a lone ESC); they are no XML
// and are set aside before the sentence is parsed. The sentence is parsed
// inside a root element of its own, since it is a fragment.
#pragma once

#include <expat.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace routespeak::testing {

// The sentence without its escape sequences: an ESC followed by "\" up to
// and with the next "\", and a lone ESC.
inline std::string without_escape_sequences(std::string_view sentence) {
    std::string out;
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        if (sentence[i] != '\x1b') {
            out += sentence[i];
            continue;
        }
        if (i + 1 < sentence.size() && sentence[i + 1] == '\\') {
            const std::size_t end = sentence.find('\\', i + 2);
            i = end == std::string_view::npos ? sentence.size() : end;
        }
    }
    return out;
}

struct SsmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
};

struct SsmlReading {
    bool well_formed = false;
    std::string error;                  // expat's message and column when not
    std::vector<SsmlElement> elements;  // below the root, in document order
    std::string text;                   // all character data, entities read
};

// Parses the sentence, its escape sequences set aside.
inline SsmlReading read_ssml(std::string_view sentence) {
    SsmlReading reading;
    const std::string document = "<s>" + without_escape_sequences(sentence) + "</s>";
    const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate("UTF-8"),
                                                                        XML_ParserFree);
    XML_SetUserData(parser.get(), &reading);
    XML_SetElementHandler(
        parser.get(),
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            auto& r = *static_cast<SsmlReading*>(data);
            SsmlElement element{name, {}};
            for (const XML_Char** a = attributes; *a != nullptr; a += 2) {
                element.attributes.emplace(a[0], a[1]);
            }
            r.elements.push_back(std::move(element));
        },
        [](void*, const XML_Char*) {});
    XML_SetCharacterDataHandler(parser.get(), [](void* data, const XML_Char* s, int length) {
        static_cast<SsmlReading*>(data)->text.append(s, static_cast<std::size_t>(length));
    });
    if (XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE) ==
        XML_STATUS_OK) {
        reading.well_formed = true;
        reading.elements.erase(reading.elements.begin());  // the root
    } else {
        reading.error = std::string(XML_ErrorString(XML_GetErrorCode(parser.get()))) +
                        " at column " +
                        std::to_string(XML_GetCurrentColumnNumber(parser.get()) - 3);
    }
    return reading;
}

}  // namespace routespeak::testing
