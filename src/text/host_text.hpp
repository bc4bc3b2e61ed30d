// Host text (names, signposts, exit names, phonetic forms, the distance
// text) is data: whatever bytes it holds, it adds no control to a sentence.
//
// Two measures keep it so. Extraction cleans it (clean_host_text): its
// control characters go (ESC among them; tabs and line breaks become blanks),
// so that no host text can open or end an escape sequence of the TTS engine,
// and what is not valid text in every output form goes too, so that the
// output stays UTF-8 and its SSML form XML. And where host text
// enters a sentence, its "<" and ">" are written as the two bytes below, so
// that no host text forms a platform placeholder, breaks one it stands in, or
// is read as one by a language hook. Adaptation writes those bytes back at
// the very end, as the output format needs them ("&lt;" and "&gt;" in SSML,
// "<" and ">" otherwise). The two bytes are free for this: they are control
// bytes, which host text no longer holds, and neither templates nor format
// tables use them (nor the mark with which the sentence hooks' guard stands
// for a protected run).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace routespeak::text {

inline constexpr char kHostLess = '\x0e';
inline constexpr char kHostGreater = '\x0f';

// Makes host text fit for every output form:
// - the control characters 0x00-0x1F, DEL and the C1 controls U+0080-U+009F
//   are removed, but one of white space ("\t" to "\r") becomes a blank, so
//   that the words it parted stay apart;
// - the noncharacters (U+FDD0-U+FDEF and the last two code points of every
//   plane, U+FFFE and U+FFFF among them), which XML does not take as text,
//   are removed;
// - a byte sequence that is not UTF-8 (a stray continuation byte, a cut,
//   overlong or out-of-range sequence, an encoded surrogate) becomes one
//   U+FFFD REPLACEMENT CHARACTER for each maximal ill-formed part, as
//   Unicode's decoders do, so the reader still hears that something stood
//   there.
void clean_host_text(std::string& text);
void clean_host_text(std::optional<std::string>& text);

// Cleans the text, and makes a text that holds nothing but blanks absent.
void clean_host_text_or_drop(std::optional<std::string>& text);

// True when the text holds nothing but white space (blanks, no-break and
// other Unicode spaces) or nothing at all: no name and no distance to speak.
bool is_blank(std::string_view text);

// The length of the well-formed UTF-8 sequence at the start of `text`, and
// its code point; or, where the sequence is ill-formed, the length of its
// maximal ill-formed part (at least one byte) and no code point.
struct Utf8Step {
    std::size_t length;
    std::optional<char32_t> code_point;
};
Utf8Step next_utf8(std::string_view text);

// True for the code points that clean_host_text removes from valid UTF-8.
constexpr bool is_removed_code_point(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0xFDD0 && c <= 0xFDEF) ||
           (c & 0xFFFE) == 0xFFFE;
}

// The byte host text is written with in a sentence: "<" and ">" as
// kHostLess and kHostGreater, any other byte as it is.
constexpr char host_byte(char c) {
    return c == '<' ? kHostLess : c == '>' ? kHostGreater : c;
}

// Appends host text to a sentence, its "<" and ">" as kHostLess and
// kHostGreater.
void append_host_text(std::string& out, std::string_view text);

}  // namespace routespeak::text
