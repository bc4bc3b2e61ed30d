/*
 * Renders host bytes for error texts: shown_host_text cuts first and escapes after, so the limit
 * counts input bytes and the shown text can be longer, and quoted_host_text wraps its result in
 * quotes.
 */
#include "quote.hpp"

namespace routespeak {

std::string shown_host_text(std::string_view host_text) {
    std::size_t end = host_text.size();
    if (end > kShownBytes) {
        end = kShownBytes;
        // Back to the first byte of a UTF-8 sequence (at most three bytes
        // back), so no character is split.
        for (int back = 0; back < 3 && (static_cast<unsigned char>(host_text[end]) & 0xC0) == 0x80;
             ++back) {
            --end;
        }
    }
    std::string out;
    out.reserve(end + 8);
    for (const char c : host_text.substr(0, end)) {
        const auto byte = static_cast<unsigned char>(c);
        // Byte 0x1B becomes \x1b, its high half 1 and low half 11 indexing kHex; bytes from 0x80
        // up pass unchanged, keeping UTF-8 sequences whole.
        if (byte < 0x20 || byte == 0x7F) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            if (c == '"' || c == '\\') {
                out += '\\';
            }
            out += c;
        }
    }
    if (end < host_text.size()) {
        out += "...";
    }
    return out;
}

std::string quoted_host_text(std::string_view host_text) {
    return '"' + shown_host_text(host_text) + '"';
}

}  // namespace routespeak
