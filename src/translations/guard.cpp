/*
 * Finds the platform placeholders and phoneme spans of a sentence and keeps them out of reach of
 * text rewrites. One scan from left to right yields ordered spans; masking swaps each for a single
 * mark byte, and unmasking copies the runs back by position, the first mark taking the first run.
 * When marks and runs differ in number, unmasking refuses and changes nothing, so the caller can
 * fall back to rewriting the plain stretches between the spans one by one.
 */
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

// `pos` must lie inside the text. "<A:b>" gives the name "A" and the length 5; "<a>", "<>" and an
// unclosed "<A" give length 0.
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
        // A second '<' ends the parameter without a match: in "<A:<B>" the outer opening is
        // rejected, and the caller's scan then finds "<B>" by itself.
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
    // Spans arrive in ascending order, so only the last one can touch the new one. "<A><B>"
    // becomes one span of 6 bytes and later a single mark.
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
        // Inside a phoneme span other placeholders are swallowed, a second opening included. An
        // END_PHONEME with no opening before it is protected like an ordinary placeholder.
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
        // The loop searches from pos + 1, which is now the byte right after the '>', so an
        // adjoining placeholder is not missed.
        pos = end - 1;
    }
    if (in_phoneme) {
        add_span(spans, phoneme_start, sentence.size());
    }
    return spans;
}

MaskedSentence mask_protected(std::string_view sentence) {
    const std::vector<ProtectedSpan> spans = protected_spans(sentence);
    MaskedSentence masked;
    masked.text = guard_detail::mask_spans(sentence, spans);
    for (const ProtectedSpan& span : spans) {
        masked.runs.emplace_back(sentence.substr(span.start, span.length));
    }
    return masked;
}

namespace {

// `text` with its marks replaced by the runs that run(i) gives, in order;
// false (and `text` untouched) when it does not hold `count` marks.
template <typename Run>
bool put_back(std::string& text, std::size_t count, const Run& run) {
    // Counted before anything is built, so the searches below cannot run out of marks.
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), kProtectedMark)) != count) {
        return false;
    }
    std::size_t length = text.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Each run takes the place of one mark byte: 10 bytes of text with runs of 6 and 3 give 10
        // + 5 + 2 = 17.
        length += run(i).size() - 1;
    }
    std::string out;
    out.reserve(length);
    std::size_t plain = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t mark = text.find(kProtectedMark, plain);
        out.append(text, plain, mark - plain);
        out += run(i);
        plain = mark + 1;
    }
    out.append(text, plain);
    text = std::move(out);
    return true;
}

}  // namespace

bool unmask_protected(std::string& text, const std::vector<std::string>& runs) {
    return put_back(text, runs.size(),
                    [&runs](std::size_t i) { return std::string_view(runs[i]); });
}

namespace guard_detail {

// Calls `rewrite` once more than there are spans, with an empty view where a span opens or closes
// the sentence. Unlike on masked text, a rule cannot match across a span here.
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

std::string mask_spans(std::string_view sentence, const std::vector<ProtectedSpan>& spans) {
    std::string text;
    text.reserve(sentence.size());
    std::size_t plain = 0;
    for (const ProtectedSpan& span : spans) {
        text.append(sentence, plain, span.start - plain);
        text += kProtectedMark;
        plain = span.start + span.length;
    }
    text.append(sentence, plain);
    return text;
}

// `sentence` must be the text the spans were taken from, unchanged since, because the runs are cut
// from it again.
bool unmask_spans(std::string& text, std::string_view sentence,
                  const std::vector<ProtectedSpan>& spans) {
    return put_back(text, spans.size(), [&](std::size_t i) {
        return sentence.substr(spans[i].start, spans[i].length);
    });
}

}  // namespace guard_detail

}  // namespace routespeak
