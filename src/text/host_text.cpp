#include "text/host_text.hpp"

#include <algorithm>

namespace routespeak::text {

namespace {

bool is_control(char c) { return static_cast<unsigned char>(c) < 0x20; }

}  // namespace

void strip_control_bytes(std::string& text) {
    // Names are short and hardly ever hold a control byte: one look at each
    // byte, and nothing is moved when there is none.
    const auto first = std::find_if(text.begin(), text.end(), is_control);
    if (first == text.end()) {
        return;
    }
    auto out = first;
    for (auto in = first; in != text.end(); ++in) {
        if (!is_control(*in)) {
            *out++ = *in;
        } else if (*in >= '\t' && *in <= '\r') {
            // A tab or line break parts words: a blank keeps them apart.
            *out++ = ' ';
        }
    }
    text.erase(out, text.end());
}

void strip_control_bytes(std::optional<std::string>& text) {
    if (text) {
        strip_control_bytes(*text);
    }
}

void append_host_text(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out.append(text);
    for (std::size_t i = start; i < out.size(); ++i) {
        out[i] = host_byte(out[i]);
    }
}

}  // namespace routespeak::text
