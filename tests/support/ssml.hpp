// Reading a sentence in the ssml format as the TTS engine reads it: as XML.
#pragma once

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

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

struct SsmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
};

// What an XML parser reads of a sentence, its escape sequences set aside.
struct SsmlReading {
    bool well_formed = false;
    std::vector<SsmlElement> elements;  // below the root, in document order
    std::string text;                   // all character data, entities read
};

namespace ssml_detail {

inline std::string text_of(xmlChar* owned) {
    std::string text = owned != nullptr ? reinterpret_cast<const char*>(owned) : "";
    xmlFree(owned);
    return text;
}

inline void read_elements(const xmlNode* node, std::vector<SsmlElement>& out) {
    for (; node != nullptr; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) {
            continue;
        }
        SsmlElement element{reinterpret_cast<const char*>(node->name), {}};
        for (const xmlAttr* a = node->properties; a != nullptr; a = a->next) {
            element.attributes.emplace(reinterpret_cast<const char*>(a->name),
                                       text_of(xmlGetProp(node, a->name)));
        }
        out.push_back(std::move(element));
        read_elements(node->children, out);
    }
}

}  // namespace ssml_detail

inline SsmlReading read_ssml(std::string_view ssml) {
    SsmlReading reading;
    const std::string document = "<speak>" + without_escape_sequences(ssml) + "</speak>";
    xmlDocPtr doc =
        xmlReadMemory(document.data(), static_cast<int>(document.size()), "sentence.xml", "UTF-8",
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) {
        return reading;
    }
    const xmlNode* root = xmlDocGetRootElement(doc);
    reading.well_formed = true;
    ssml_detail::read_elements(root->children, reading.elements);
    reading.text = ssml_detail::text_of(xmlNodeGetContent(root));
    xmlFreeDoc(doc);
    return reading;
}

// True when the sentence, its escape sequences set aside, is well-formed XML
// content (inside one root element).
inline bool parses_as_xml(std::string_view ssml) { return read_ssml(ssml).well_formed; }

}  // namespace routespeak::testing
