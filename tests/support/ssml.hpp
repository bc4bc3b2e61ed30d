// Reading a sentence in the ssml format as the TTS engine reads it: as XML.
#pragma once

#include <libxml/parser.h>

#include <string>
#include <string_view>

namespace routespeak::testing {

// The text without the escape sequences of the format tables: ESC "\" ...
// "\" as a whole, and an ESC that opens no such sequence. The TTS engine
// reads them before the XML.
inline std::string without_escape_sequences(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\x1b') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '\\') {
            const std::size_t end = text.find('\\', i + 2);
            if (end != std::string_view::npos) {
                i = end;
            }
        }
    }
    return out;
}

// True when the sentence, its escape sequences set aside, is well-formed XML
// content (inside one root element).
inline bool parses_as_xml(std::string_view ssml) {
    const std::string document = "<speak>" + without_escape_sequences(ssml) + "</speak>";
    xmlDocPtr doc =
        xmlReadMemory(document.data(), static_cast<int>(document.size()), "sentence.xml", "UTF-8",
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) {
        return false;
    }
    xmlFreeDoc(doc);
    return true;
}

}  // namespace routespeak::testing
