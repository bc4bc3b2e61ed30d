#include "text/search.hpp"

#include "text/compare.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace routespeak::text {

namespace {

// The last bytes of the commonest letters of a script, which a text in
// that script holds often. The last byte alone is scanned for, so it is
// common where any common letter of the script ends with it.
// Cyrillic and Greek (о е а и н т с р в л к м д п у, α ο ε ι τ σ ν η ρ π κ
// μ λ υ ς), and the other letters of two bytes:
constexpr std::string_view kCommonEndings =
    "\xBE\xB5\xB0\xB8\xBD\x82\x81\x80\xB2\xBB\xBA\xBC\xB4\xBF\x83"
    "\xB1\xB9\x84\xB7\x85";
// Hebrew, commonest first (י ו ה א ל מ ר ת נ ב ש ד כ):
constexpr std::string_view kHebrewEndings =
    "\x99\x95\x94\x90\x9C\x9E\xA8\xAA\xA0\x91\xA9\x93\x9B";
// Arabic and Persian, commonest first (ا ی ن ر د م و ه ت ب ل س ي ک ز ش ف ع
// ك أ):
constexpr std::string_view kArabicEndings =
    "\xA7\x8C\x86\xB1\xAF\x85\x88\x87\xAA\xA8\x84\xB3\x8A\xA9\xB2\xB4\x81\xB9"
    "\x83\xA3";

// The scripts whose letters end with bytes of their own kind of
// commonness: by the lead byte of the character.
enum LeadKind : std::uint8_t { kOtherLead, kHebrewLead, kArabicLead, kPunctuationLead, kLeadKinds };

constexpr LeadKind lead_kind(unsigned char lead) {
    if (lead == 0xD7) return kHebrewLead;
    if (lead >= 0xD8 && lead <= 0xDB) return kArabicLead;
    if (lead == 0xE2) return kPunctuationLead;
    return kOtherLead;
}

// Lower is rarer in the texts of our languages: a continuation byte that
// ends none of the common letters of its script, any other byte but a
// lower-case letter or a blank, a continuation byte that ends a common
// letter (in Hebrew and Arabic the commoner the letter the higher), a
// less common lower-case letter, a common one, a blank or a lead byte.
// `lead` is the kind of the character a continuation byte belongs to.
constexpr int kRareEnding = 0;
constexpr int kOtherByte = 1;
constexpr int kCommonEnding = 2;  // to 2 + the length of a list of endings
constexpr int kRareLower = 30;
constexpr int kCommonLower = 31;
constexpr int kBlankOrLead = 40;

constexpr int ending_commonness(unsigned char byte, std::string_view endings, bool graded) {
    const std::size_t at = endings.find(static_cast<char>(byte));
    if (at == std::string_view::npos) return kRareEnding;
    return kCommonEnding + (graded ? static_cast<int>(endings.size() - at) : 0);
}

constexpr int commonness_of(unsigned char byte, LeadKind lead) {
    if (byte >= 0x80 && byte < 0xC0) {
        switch (lead) {
            // The joiners and the rest of the general punctuation (E2 80 xx)
            // end with the bytes of every script's letters.
            case kPunctuationLead: return kCommonEnding;
            case kHebrewLead: return ending_commonness(byte, kHebrewEndings, true);
            case kArabicLead: return ending_commonness(byte, kArabicEndings, true);
            default: return ending_commonness(byte, kCommonEndings, false);
        }
    }
    if (byte == ' ' || byte >= 0xC0) return kBlankOrLead;
    if (byte >= 'a' && byte <= 'z') {
        // The commonest letters of the Latin-script languages.
        constexpr std::string_view kCommon = "eaintorsludhm";
        return kCommon.find(static_cast<char>(byte)) == std::string_view::npos ? kRareLower
                                                                               : kCommonLower;
    }
    return kOtherByte;
}

constexpr auto kCommonness = [] {
    std::array<std::array<std::uint8_t, 256>, kLeadKinds> table{};
    for (std::size_t kind = 0; kind < kLeadKinds; ++kind) {
        for (unsigned byte = 0; byte < 256; ++byte) {
            table[kind][byte] = static_cast<std::uint8_t>(
                commonness_of(static_cast<unsigned char>(byte), static_cast<LeadKind>(kind)));
        }
    }
    return table;
}();

}  // namespace

std::size_t probe_offset(std::string_view needle) {
    std::size_t best = 0;
    int rarest = kBlankOrLead;
    unsigned char lead = 0;
    for (std::size_t i = 0; i < needle.size() && rarest > kRareEnding; ++i) {
        const auto byte = static_cast<unsigned char>(needle[i]);
        if (byte < 0x80 || byte >= 0xC0) lead = byte >= 0xC0 ? byte : 0;
        const int here = kCommonness[lead_kind(lead)][byte];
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
        if (same_text(std::string_view(start, n), needle)) {
            return static_cast<std::size_t>(start - base);
        }
        at = static_cast<const char*>(found) + 1;
    }
    return std::string_view::npos;
}

}  // namespace routespeak::text
