// Substring search for the sentence rewrites.
//
// std::string_view::find scans for the needle's first byte, which in most
// of our languages is among the commonest of the text: the lead byte of
// every Cyrillic, Greek, Arabic or Hebrew letter, or a blank. find_text
// scans for the needle's least common byte instead (a UTF-8 continuation
// byte where it has one) and compares the whole needle only there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace routespeak::text {

// The offset in `needle` of the byte find_text scans for, the first of the
// rarest kind it holds: a UTF-8 continuation byte that ends none of the
// commonest letters of its script (Cyrillic and Greek, Hebrew, Arabic and
// Persian); a byte that is neither a blank nor a lower-case ASCII letter
// nor a lead byte; another continuation byte (in Hebrew and Arabic script,
// the one that ends the least common letter); a less common lower-case
// letter; a common one; else 0.
std::size_t probe_offset(std::string_view needle);

// The first offset at or after `from` where `needle` stands in `text`, or
// std::string_view::npos: the same result as text.find(needle, from).
// `probe` is probe_offset(needle); find_text works it out.
std::size_t find_with_probe(std::string_view text, std::string_view needle, std::size_t probe,
                            std::size_t from = 0);

inline std::size_t find_text(std::string_view text, std::string_view needle,
                             std::size_t from = 0) {
    return find_with_probe(text, needle, probe_offset(needle), from);
}

// A needle searched many times: its probe is worked out once.
class Needle {
public:
    Needle() = default;
    explicit Needle(std::string text) : text_(std::move(text)), probe_(probe_offset(text_)) {}

    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }
    std::size_t size() const { return text_.size(); }
    std::size_t probe() const { return probe_; }
    std::size_t find_in(std::string_view text, std::size_t from = 0) const {
        return find_with_probe(text, text_, probe_, from);
    }
    bool is_in(std::string_view text) const { return find_in(text) != std::string_view::npos; }

private:
    std::string text_;
    std::size_t probe_ = 0;
};

}  // namespace routespeak::text
