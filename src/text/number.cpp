#include "text/number.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace routespeak::text {

namespace {

constexpr bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<double> parse_hex(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    double value = 0;
    for (const char c : digits) {
        const int d = hex_value(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + d;
    }
    if (std::isinf(value)) return std::nullopt;
    return value;
}

// `text` has no sign and no blanks around it.
std::optional<double> parse_decimal(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    std::size_t int_digits = 0;       // significant digits before the point
    std::size_t frac_zeros = 0;       // zeros after the point before the first other digit
    bool any_digit = false;
    bool nonzero_seen = false;
    for (; i < n && is_digit(text[i]); ++i) {
        any_digit = true;
        if (text[i] != '0') nonzero_seen = true;
        if (nonzero_seen) ++int_digits;
    }
    if (i < n && text[i] == '.') {
        for (++i; i < n && is_digit(text[i]); ++i) {
            any_digit = true;
            if (text[i] != '0') nonzero_seen = true;
            if (!nonzero_seen) ++frac_zeros;
        }
    }
    if (!any_digit) return std::nullopt;
    long long exponent = 0;
    const std::size_t mantissa_end = i;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        if (i == n || !is_digit(text[i])) return std::nullopt;
        for (; i < n && is_digit(text[i]); ++i) {
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    if (i != n) return std::nullopt;

    if (mantissa_end == n && n <= 16) {
        // At most fifteen digits and no exponent: the digits read as an
        // integer are exact in a double, and so is the power of ten they are
        // divided by, so the one division rounds the number correctly, as
        // from_chars does.
        std::int64_t digits = 0;
        std::size_t fraction_digits = 0;
        std::size_t digit_count = 0;
        bool after_point = false;
        for (const char c : text) {
            if (c == '.') {
                after_point = true;
                continue;
            }
            digits = digits * 10 + (c - '0');
            ++digit_count;
            if (after_point) ++fraction_digits;
        }
        if (digit_count <= 15) {
            static constexpr std::array<double, 16> kPowersOfTen = {
                1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
            return static_cast<double>(digits) / kPowersOfTen[fraction_digits];
        }
    }

    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + n, value,
                                           std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small: tell them apart by the decimal exponent of
        // the first significant digit. Tiny values read as zero.
        const long long magnitude = int_digits > 0
                                        ? static_cast<long long>(int_digits) - 1 + exponent
                                        : exponent - static_cast<long long>(frac_zeros) - 1;
        if (magnitude > 0) return std::nullopt;
        return 0.0;
    }
    if (ec != std::errc() || ptr != text.data() + n) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> parse_number(std::string_view text) {
    // Most numbers are a few plain digits: read them at once.
    if (!text.empty() && text.size() <= 15) {
        std::int64_t digits = 0;
        std::size_t i = 0;
        for (; i < text.size() && is_digit(text[i]); ++i) digits = digits * 10 + (text[i] - '0');
        if (i == text.size()) return static_cast<double>(digits);
    }
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::optional<double> value;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        value = parse_hex(text.substr(2));
    } else {
        value = parse_decimal(text);
    }
    if (value && negative) *value = -*value;
    return value;
}

std::string format_number(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buf[64];
    std::to_chars_result r{};
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        r = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(value));
    } else if (std::fabs(value) < 1e12 && std::round(value * 100) / 100 == value) {
        // Hundredths, as distances are: the double nearest to k / 100 prints
        // as k / 100 at 14 significant digits, so the digits of k are the
        // digits of the result.
        const std::int64_t hundredths = static_cast<std::int64_t>(std::round(std::fabs(value) * 100));
        char* out = buf;
        if (value < 0) *out++ = '-';
        out = std::to_chars(out, buf + sizeof buf, hundredths / 100).ptr;
        *out++ = '.';
        *out++ = static_cast<char>('0' + hundredths % 100 / 10);
        if (hundredths % 10 != 0) *out++ = static_cast<char>('0' + hundredths % 10);
        r.ptr = out;
    } else {
        // Like printf("%.14g"), but independent of the locale.
        r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 14);
    }
    return std::string(buf, r.ptr);
}

}  // namespace routespeak::text
