// The first place in a text where a test of two adjacent bytes holds,
// sixteen places at a time.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace routespeak::text {

// The first offset i with a byte after it where `test(text[i], text[i + 1])`
// holds, or text.size(). `test` is written once for both widths: it is given
// two `unsigned char`s, or two vectors of sixteen of them, and returns a truth
// value, or a vector whose bytes are all ones where the test holds. It must
// not hold for a pair whose second byte is `filler`: the last bytes are
// tested from a copy filled up with it.
template <typename Test>
std::size_t find_pair(std::string_view text, Test test, char filler) {
    const char* const data = text.data();
    const std::size_t size = text.size();
#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    using Bytes = unsigned char __attribute__((vector_size(16)));
    constexpr std::size_t kStep = sizeof(Bytes);
    std::array<char, 2 * kStep> tail;
    for (std::size_t from = 0; from + 1 < size; from += kStep) {
        const char* bytes = data + from;
        if (from + kStep + 1 > size) {
            tail.fill(filler);
            std::memcpy(tail.data(), bytes, size - from);
            bytes = tail.data();
        }
        Bytes here;
        Bytes next;
        std::memcpy(&here, bytes, kStep);
        std::memcpy(&next, bytes + 1, kStep);
        const auto marks = test(here, next);
        std::uint64_t halves[2];
        static_assert(sizeof marks == sizeof halves);
        std::memcpy(halves, &marks, sizeof halves);
        for (std::size_t h = 0; h < 2; ++h) {
            if (halves[h] != 0) {
                return from + 8 * h + static_cast<std::size_t>(std::countr_zero(halves[h])) / 8;
            }
        }
    }
    return size;
#else
    (void)filler;
    for (std::size_t i = 0; i + 1 < size; ++i) {
        if (test(static_cast<unsigned char>(data[i]), static_cast<unsigned char>(data[i + 1]))) {
            return i;
        }
    }
    return size;
#endif
}

}  // namespace routespeak::text
