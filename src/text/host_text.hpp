// Host text (names, signposts, exit names, phonetic forms, the distance
// text) is data: whatever bytes it holds, it adds no control to a sentence.
//
// Two measures keep it so. Extraction removes its control bytes (0x00-0x1F,
// ESC among them; tabs and line breaks become blanks), so that no host text
// can open or end an escape sequence of the TTS engine. And where host text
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

// Removes every byte 0x00-0x1F; one of white space ("\t" to "\r") becomes a
// blank instead, so that the words it parted stay apart.
void strip_control_bytes(std::string& text);
void strip_control_bytes(std::optional<std::string>& text);

// The byte host text is written with in a sentence: "<" and ">" as
// kHostLess and kHostGreater, any other byte as it is.
constexpr char host_byte(char c) {
    return c == '<' ? kHostLess : c == '>' ? kHostGreater : c;
}

// Appends host text to a sentence, its "<" and ">" as kHostLess and
// kHostGreater.
void append_host_text(std::string& out, std::string_view text);

}  // namespace routespeak::text
