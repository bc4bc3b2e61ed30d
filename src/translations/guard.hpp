// The guard every sentence hook rewrites through.
//
// A sentence hook sees the filled sentence with the platform placeholders
// still in it: "<NAME>" or "<NAME:parameter>", and the phoneme spans that
// spoken names with a phonetic form make ("<BEGIN_PHONEME:...>" or
// "<BEGIN_PHONEME_DEFAULT>" up to the next "<END_PHONEME>"; in the tts01
// layout the text inside is the phonetic transcription, in the ssml layout
// the name under it). A rewrite must never change any of them: a changed
// audio file name or transcription breaks the output, and a changed name
// inside a phoneme span no longer matches its phonetic form.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace routespeak {

// Stands for one run of protected bytes while a rewrite works on a masked
// sentence. Host texts never hold control bytes (extraction removes them)
// and language tables hold none, so the byte cannot occur otherwise.
inline constexpr char kProtectedMark = '\x1f';

// One protected run of the sentence: [start, start + length).
struct ProtectedSpan {
    std::size_t start = 0;
    std::size_t length = 0;
};

// The protected runs of the sentence from left to right, adjacent ones
// joined: every platform placeholder, and every phoneme span from its
// opening placeholder through its "<END_PHONEME>" (to the end of the
// sentence when that is missing).
std::vector<ProtectedSpan> protected_spans(std::string_view sentence);

// The sentence with each protected run replaced by one kProtectedMark, and
// the runs it stands for.
struct MaskedSentence {
    std::string text;
    std::vector<std::string> runs;
};
MaskedSentence mask_protected(std::string_view sentence);

// Puts the runs back in place of the marks, in order. False (and `text`
// untouched) when the text does not hold exactly one mark per run.
bool unmask_protected(std::string& text, const std::vector<std::string>& runs);

namespace guard_detail {
std::string rewrite_stretches(std::string_view sentence, const std::vector<ProtectedSpan>& spans,
                              std::string (*rewrite)(std::string_view, const void*),
                              const void* context);
// The sentence with each of its spans replaced by one kProtectedMark.
std::string mask_spans(std::string_view sentence, const std::vector<ProtectedSpan>& spans);
// Puts the spans of `sentence` back in place of the marks of `text`, in
// order. False (and `text` untouched) when it does not hold one mark per span.
bool unmask_spans(std::string& text, std::string_view sentence,
                  const std::vector<ProtectedSpan>& spans);
}  // namespace guard_detail

// Applies `rewrite` (std::string(std::string_view)) to the sentence as a
// whole, with every protected run masked by one kProtectedMark, and puts the
// runs back afterwards. A rule that looks for the last occurrence of a text,
// or that spans the sentence, still sees it whole; it only cannot see into,
// nor change, what is protected. A rewrite that dropped or copied a mark
// would have cut into a protected run: the rewrite is then applied to each
// stretch between the protected runs instead, and the runs are kept as they
// are. A sentence without protected runs is rewritten as it is.
template <typename Rewrite>
std::string rewrite_unprotected(std::string sentence, const Rewrite& rewrite);

// The same for a rewrite that changes its text in place (void(std::string&)):
// a sentence without protected runs is not copied.
template <typename Rewrite>
void rewrite_unprotected_in_place(std::string& sentence, const Rewrite& rewrite) {
    if (sentence.find('<') == std::string::npos) {
        rewrite(sentence);
        return;
    }
    const std::vector<ProtectedSpan> spans = protected_spans(sentence);
    if (spans.empty()) {
        rewrite(sentence);
        return;
    }
    const auto per_stretch = [&] {
        return guard_detail::rewrite_stretches(
            sentence, spans,
            [](std::string_view text, const void* context) {
                std::string stretch(text);
                (*static_cast<const Rewrite*>(context))(stretch);
                return stretch;
            },
            &rewrite);
    };
    if (sentence.find(kProtectedMark) != std::string::npos) {
        sentence = per_stretch();
        return;
    }
    std::string masked = guard_detail::mask_spans(sentence, spans);
    rewrite(masked);
    if (guard_detail::unmask_spans(masked, sentence, spans)) {
        sentence = std::move(masked);
        return;
    }
    sentence = per_stretch();
}

template <typename Rewrite>
std::string rewrite_unprotected(std::string sentence, const Rewrite& rewrite) {
    rewrite_unprotected_in_place(
        sentence, [&rewrite](std::string& text) { text = rewrite(std::string_view(text)); });
    return sentence;
}

}  // namespace routespeak
