#include "translations/guard.hpp"

#include <algorithm>

namespace routespeak {

namespace {

bool is_name_byte(char c) { return (c >= 'A' && c <= 'Z') || c == '_'; }

// The name and length of the platform placeholder that starts at `pos`, or
// a length of 0.
struct Placeholder {
    std::string_view name;
    std::size_t length = 0;
};

Placeholder placeholder_at(std::string_view s, std::size_t pos) {
    if (s[pos] != '<') {
        return {};
    }
    std::size_t i = pos + 1;
    while (i < s.size() && is_name_byte(s[i])) {
        ++i;
    }
    if (i == pos + 1 || i >= s.size()) {
        return {};
    }
    const std::string_view name = s.substr(pos + 1, i - pos - 1);
    if (s[i] == ':') {
        ++i;
        while (i < s.size() && s[i] != '<' && s[i] != '>') {
            ++i;
        }
    }
    if (i < s.size() && s[i] == '>') {
        return {name, i + 1 - pos};
    }
    return {};
}

bool opens_phoneme_span(std::string_view name) {
    return name == "BEGIN_PHONEME" || name == "BEGIN_PHONEME_DEFAULT";
}

void add_span(std::vector<ProtectedSpan>& spans, std::size_t start, std::size_t end) {
    if (!spans.empty() && spans.back().start + spans.back().length == start) {
        spans.back().length = end - spans.back().start;
        return;
    }
    spans.push_back({start, end - start});
}

}  // namespace

std::vector<ProtectedSpan> protected_spans(std::string_view sentence) {
    std::vector<ProtectedSpan> spans;
    bool in_phoneme = false;
    std::size_t phoneme_start = 0;
    for (std::size_t pos = sentence.find('<'); pos != std::string_view::npos;
         pos = sentence.find('<', pos + 1)) {
        const Placeholder placeholder = placeholder_at(sentence, pos);
        if (placeholder.length == 0) {
            continue;
        }
        const std::size_t end = pos + placeholder.length;
        if (in_phoneme) {
            if (placeholder.name == "END_PHONEME") {
                in_phoneme = false;
                add_span(spans, phoneme_start, end);
            }
        } else if (opens_phoneme_span(placeholder.name)) {
            in_phoneme = true;
            phoneme_start = pos;
        } else {
            add_span(spans, pos, end);
        }
        pos = end - 1;
    }
    if (in_phoneme) {
        add_span(spans, phoneme_start, sentence.size());
    }
    return spans;
}

MaskedSentence mask_protected(std::string_view sentence) {
    MaskedSentence masked;
    masked.text.reserve(sentence.size());
    std::size_t plain = 0;
    for (const ProtectedSpan& span : protected_spans(sentence)) {
        masked.text.append(sentence, plain, span.start - plain);
        masked.text += kProtectedMark;
        masked.runs.emplace_back(sentence.substr(span.start, span.length));
        plain = span.start + span.length;
    }
    masked.text.append(sentence, plain);
    return masked;
}

bool unmask_protected(std::string& text, const std::vector<std::string>& runs) {
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), kProtectedMark)) !=
        runs.size()) {
        return false;
    }
    std::string out;
    std::size_t length = text.size();
    for (const std::string& run : runs) {
        length += run.size() - 1;
    }
    out.reserve(length);
    std::size_t next = 0;
    for (const char c : text) {
        if (c == kProtectedMark) {
            out += runs[next++];
        } else {
            out += c;
        }
    }
    text = std::move(out);
    return true;
}

namespace guard_detail {

std::string rewrite_stretches(std::string_view sentence, const std::vector<ProtectedSpan>& spans,
                              std::string (*rewrite)(std::string_view, const void*),
                              const void* context) {
    std::string out;
    out.reserve(sentence.size() + 16);
    std::size_t plain = 0;
    for (const ProtectedSpan& span : spans) {
        out += rewrite(sentence.substr(plain, span.start - plain), context);
        out.append(sentence, span.start, span.length);
        plain = span.start + span.length;
    }
    out += rewrite(sentence.substr(plain), context);
    return out;
}

}  // namespace guard_detail

}  // namespace routespeak
