/*
 * Cuts a sentence at its platform placeholders, passes the text between them through the callback
 * and copies the placeholders byte for byte.
 */
#include "translations/placeholders.hpp"

namespace routespeak {

namespace {

bool is_name_byte(char c) { return (c >= 'A' && c <= 'Z') || c == '_'; }

// Length of the platform placeholder that starts at `pos`, or 0.
std::size_t placeholder_at(std::string_view s, std::size_t pos) {
    if (s[pos] != '<') {
        return 0;
    }
    std::size_t i = pos + 1;
    while (i < s.size() && is_name_byte(s[i])) {
        ++i;
    }
    // An empty name, as in "<>", or a sentence that ends within the name makes no placeholder.
    if (i == pos + 1 || i >= s.size()) {
        return 0;
    }
    if (s[i] == ':') {
        ++i;
        // A second '<' stops the scan: in "<A:b<C>" only "<C>" is a placeholder.
        while (i < s.size() && s[i] != '<' && s[i] != '>') {
            ++i;
        }
    }
    if (i < s.size() && s[i] == '>') {
        return i + 1 - pos;
    }
    return 0;
}

}  // namespace

std::string rewrite_outside_placeholders(std::string_view sentence,
                                         std::string (*rewrite)(std::string_view)) {
    std::string out;
    out.reserve(sentence.size() + 16);
    std::size_t plain = 0;
    for (std::size_t pos = sentence.find('<'); pos != std::string_view::npos;
         pos = sentence.find('<', pos + 1)) {
        const std::size_t length = placeholder_at(sentence, pos);
        if (length == 0) {
            continue;
        }
        out += rewrite(sentence.substr(plain, pos - plain));
        out.append(sentence, pos, length);
        plain = pos + length;
        // Steps back onto the closing '>', so that the loop's pos + 1 also finds a placeholder
        // that follows directly.
        pos = plain - 1;
    }
    out += rewrite(sentence.substr(plain));
    return out;
}

}  // namespace routespeak
