#include "quote.hpp"

#include "text/host_text.hpp"

namespace routespeak {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void append_hex(std::string& out, std::string_view prefix, char32_t value, int digits) {
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        out += kHex[(value >> shift) & 0xF];
    }
}

}  // namespace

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
    const std::string_view shown = host_text.substr(0, end);
    std::string out;
    out.reserve(end + 8);
    // The text shown is always UTF-8 of printable characters: what the
    // engine would clean away is written as an escape, so the reader sees
    // the host's bytes.
    for (std::size_t i = 0; i < shown.size();) {
        const text::Utf8Step step = text::next_utf8(shown.substr(i));
        if (!step.code_point) {
            for (std::size_t k = 0; k < step.length; ++k) {
                append_hex(out, "\\x", static_cast<unsigned char>(shown[i + k]), 2);
            }
        } else if (*step.code_point < 0x80 && text::is_removed_code_point(*step.code_point)) {
            append_hex(out, "\\x", *step.code_point, 2);
        } else if (text::is_removed_code_point(*step.code_point)) {
            append_hex(out, "\\u", *step.code_point, *step.code_point > 0xFFFF ? 6 : 4);
        } else {
            if (shown[i] == '"' || shown[i] == '\\') {
                out += '\\';
            }
            out.append(shown.substr(i, step.length));
        }
        i += step.length;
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
