#include "text/search.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace routespeak::text {

namespace {

// Lower is rarer in the texts of our languages.
constexpr int commonness_of(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xC0) {
        // The last bytes of the commonest Cyrillic and Greek letters
        // (о е а и н т с р в л к м д п у, α ο ε ι τ σ ν η ρ π κ μ λ υ ς).
        constexpr std::string_view kCommonLetters =
            "\xBE\xB5\xB0\xB8\xBD\x82\x81\x80\xB2\xBB\xBA\xBC\xB4\xBF\x83"
            "\xB1\xB9\x84\xB7\x85";
        return kCommonLetters.find(static_cast<char>(byte)) == std::string_view::npos ? 0 : 2;
    }
    if (byte == ' ' || byte >= 0xC0) return 5;  // a blank or a lead byte
    if (byte >= 'a' && byte <= 'z') {
        // The commonest letters of the Latin-script languages.
        constexpr std::string_view kCommon = "eaintorsludhm";
        return kCommon.find(static_cast<char>(byte)) == std::string_view::npos ? 3 : 4;
    }
    return 1;
}

constexpr std::array<std::uint8_t, 256> kCommonness = [] {
    std::array<std::uint8_t, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        table[byte] = static_cast<std::uint8_t>(commonness_of(static_cast<unsigned char>(byte)));
    }
    return table;
}();

}  // namespace

std::size_t probe_offset(std::string_view needle) {
    std::size_t best = 0;
    int rarest = 5;
    for (std::size_t i = 0; i < needle.size() && rarest > 0; ++i) {
        const int here = kCommonness[static_cast<unsigned char>(needle[i])];
        if (here < rarest) {
            rarest = here;
            best = i;
        }
    }
    return best;
}

std::size_t find_with_probe(std::string_view text, std::string_view needle, std::size_t probe,
                            std::size_t from) {
    if (from > text.size() || needle.size() > text.size() - from) return std::string_view::npos;
    if (needle.empty()) return from;
    const char* const base = text.data();
    const char* const first = needle.data();
    const std::size_t n = needle.size();
    const char byte = needle[probe];
    // The probe byte of a match starting at s stands at s + probe, for every
    // start s from `from` through the last possible one.
    const char* at = base + from + probe;
    const char* const end = base + (text.size() - n) + probe + 1;
    while (at < end) {
        const void* found = std::memchr(at, byte, static_cast<std::size_t>(end - at));
        if (found == nullptr) return std::string_view::npos;
        const char* const start = static_cast<const char*>(found) - probe;
        if (start[0] == first[0] && start[n - 1] == first[n - 1] &&
            std::memcmp(start, first, n) == 0) {
            return static_cast<std::size_t>(start - base);
        }
        at = static_cast<const char*>(found) + 1;
    }
    return std::string_view::npos;
}

}  // namespace routespeak::text
