// Reading host distance texts as numbers and writing numbers back as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace routespeak::text {

// Reads a decimal number: optional leading/trailing ASCII white space, an
// optional sign, digits with an optional "." fraction, an optional exponent.
// Also accepts hexadecimal integers ("0x1A"). Anything else (empty text, "1,5",
// "12abc", "inf", "nan") gives nullopt. Values that overflow a double give
// nullopt; values too small for a double read as zero. Never locale dependent.
std::optional<double> parse_number(std::string_view text);

// Writes a number the way the engine speaks it: integers of magnitude below
// 1e15 without a fraction ("12", "-3", "0" also for -0), other values like
// printf("%.14g") in the C locale ("0.5", "1.25", "1e+15", "1e-05", "inf", "nan").
std::string format_number(double value);

}  // namespace routespeak::text
