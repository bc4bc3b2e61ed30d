// The first place in a text where a test of one byte, or of two adjacent
// bytes, holds, sixteen places at a time.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace routespeak::text {

namespace detail {

// The first offset i with `Ahead` bytes after it where the test holds of the
// byte at i (and, with one byte ahead, of the byte after it), or text.size().
template <std::size_t Ahead, typename Test>
std::size_t find_where(std::string_view text, Test test, char filler) {
    static_assert(Ahead <= 1);
    const char* const data = text.data();
    const std::size_t size = text.size();
    const auto holds = [&test](auto here, [[maybe_unused]] auto next) {
        if constexpr (Ahead == 0) {
            return test(here);
        } else {
            return test(here, next);
        }
    };
#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    using Bytes = unsigned char __attribute__((vector_size(16)));
    constexpr std::size_t kStep = sizeof(Bytes);
    std::array<char, 2 * kStep> tail;
    for (std::size_t from = 0; from + Ahead < size; from += kStep) {
        const char* bytes = data + from;
        if (from + kStep + Ahead > size) {
            tail.fill(filler);
            std::memcpy(tail.data(), bytes, size - from);
            bytes = tail.data();
        }
        Bytes here;
        Bytes next;
        std::memcpy(&here, bytes, kStep);
        std::memcpy(&next, bytes + Ahead, kStep);
        const auto marks = holds(here, next);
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
    for (std::size_t i = 0; i + Ahead < size; ++i) {
        if (holds(static_cast<unsigned char>(data[i]),
                  static_cast<unsigned char>(data[i + Ahead]))) {
            return i;
        }
    }
    return size;
#endif
}

}  // namespace detail

// The first offset i with a byte after it where `test(text[i], text[i + 1])`
// holds, or text.size(). `test` is written once for both widths: it is given
// two `unsigned char`s, or two vectors of sixteen of them, and returns a truth
// value, or a vector whose bytes are all ones where the test holds. It must
// not hold for a pair whose second byte is `filler`: the last bytes are
// tested from a copy filled up with it.
template <typename Test>
std::size_t find_pair(std::string_view text, Test test, char filler) {
    return detail::find_where<1>(text, test, filler);
}

// The first offset i where `test(text[i])` holds, or text.size(); `test` as
// for find_pair, of one byte or one vector. It must not hold for `filler`.
template <typename Test>
std::size_t find_byte(std::string_view text, Test test, char filler) {
    return detail::find_where<0>(text, test, filler);
}

}  // namespace routespeak::text
