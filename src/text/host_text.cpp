#include "text/host_text.hpp"

#include <algorithm>

namespace routespeak::text {

namespace {

// Printable ASCII, which every name of most languages is made of, needs no
// look beyond this test.
bool needs_cleaning(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte >= 0x7F;
}

bool is_continuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

Utf8Step next_utf8(std::string_view text) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) {
        return {1, lead};
    }
    // The number of continuation bytes, and the range the first of them must
    // fall in (which rules out overlong forms, surrogates and code points
    // beyond U+10FFFF); the later ones are 0x80-0xBF.
    std::size_t count = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        count = 1;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        count = 2;
        code = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        count = 3;
        code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {1, std::nullopt};
    }
    std::size_t i = 1;
    for (; i <= count; ++i) {
        if (i >= text.size() || !is_continuation(at(i), i == 1 ? low : 0x80, i == 1 ? high : 0xBF)) {
            return {i, std::nullopt};
        }
        code = (code << 6) | (at(i) & 0x3F);
    }
    return {i, code};
}

void clean_host_text(std::string& text) {
    // Names are short and hardly ever hold anything to clean: one look at
    // each byte, and nothing is moved when there is none.
    const auto first = std::find_if(text.begin(), text.end(), needs_cleaning);
    if (first == text.end()) {
        return;
    }
    std::string out;
    out.reserve(text.size() + kReplacement.size());
    out.append(text.begin(), first);
    const std::string_view in(text);
    for (std::size_t i = static_cast<std::size_t>(first - text.begin()); i < in.size();) {
        const Utf8Step step = next_utf8(in.substr(i));
        if (!step.code_point) {
            out += kReplacement;
        } else if (!is_removed_code_point(*step.code_point)) {
            out.append(in.substr(i, step.length));
        } else if (*step.code_point >= '\t' && *step.code_point <= '\r') {
            // A tab or line break parts words: a blank keeps them apart.
            out += ' ';
        }
        i += step.length;
    }
    text.swap(out);
}

void clean_host_text(std::optional<std::string>& text) {
    if (text) {
        clean_host_text(*text);
    }
}

void clean_host_text_or_drop(std::optional<std::string>& text) {
    clean_host_text(text);
    if (text && is_blank(*text)) {
        text.reset();
    }
}

bool is_blank(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Step step = next_utf8(text.substr(i));
        const char32_t c = step.code_point.value_or(0xFFFD);
        const bool space = c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
                           c == 0x202F || c == 0x205F || c == 0x3000;
        if (!space) {
            return false;
        }
        i += step.length;
    }
    return true;
}

void append_host_text(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out.append(text);
    for (std::size_t i = start; i < out.size(); ++i) {
        out[i] = host_byte(out[i]);
    }
}

}  // namespace routespeak::text
