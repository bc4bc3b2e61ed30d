/*
 * Tests a byte-wise text pattern matcher: finding, listing and replacing matches, rewriting a
 * string in place, ASCII case helpers and a quick test for a match at the start. Tables of
 * pattern, subject and expected result feed parameterised tests, where small helpers turn the
 * offsets of a match into text before comparing. Further tests check the matcher against itself:
 * random patterns run by backtracking alone, with failures recorded and in the default way, and
 * the scans are compared as strings. Others put time bounds on long subjects, since a search that
 * is too slow would still give correct results. The tests share no state, so they can run in any
 * order.
 */
#include "text/pattern.hpp"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace routespeak::text {
namespace {

using namespace std::string_literals;

// Text of the whole first match, or nullopt.
std::optional<std::string> first_match(std::string_view subject, const std::string& pattern) {
    // The pattern is a temporary that is gone after this statement. The match stays usable because
    // only its offsets are read below, and they are applied to the subject, which the caller keeps
    // alive.
    const auto m = find(subject, Pattern(pattern));
    if (!m) return std::nullopt;
    // Bounds are half-open, so the length is end minus start, and an empty match gives an empty
    // string. That keeps "matched nothing" apart from "did not match", which is nullopt.
    return std::string(subject.substr(m->start, m->end - m->start));
}

// Texts of all matches of a scan in order. They are copied into strings, so the result does not
// depend on the subject living on; a scan without matches gives an empty vector.
std::vector<std::string> all_texts(std::string_view subject, const std::string& pattern) {
    std::vector<std::string> out;
    for (const Match& m : find_all(subject, Pattern(pattern))) {
        out.emplace_back(subject.substr(m.start, m.end - m.start));
    }
    return out;
}

// ---------------------------------------------------------------- classes

struct ClassCase {
    // Must be a lower-case letter: the test derives the complement class from it by shifting it
    // into the upper-case range.
    char letter;
    std::string members;
    std::string others;  // ASCII bytes outside the class
};

class ClassTest : public ::testing::TestWithParam<ClassCase> {};

// A row is checked in both directions: a member must match the class and fail the complement, and
// an outsider the reverse. Testing one side alone would let a class that matches everything pass.
TEST_P(ClassTest, AsciiMembersOnlyAndComplement) {
    const ClassCase& c = GetParam();
    // Both anchors are there so that the one-byte subject has to be used up by the class itself.
    const Pattern cls("^%"s + c.letter + "$");
    // The same distance from 'a' is applied to 'A': for 'd' this is 100 - 97 + 65 = 68, which is
    // 'D', so the pattern becomes "^%D$".
    const Pattern neg("^%"s + static_cast<char>(c.letter - 'a' + 'A') + "$");
    for (const char b : c.members) {
        // Built by count and byte, not from a C string, so that the NUL byte in some rows becomes
        // a subject of length one instead of an empty one.
        const std::string s(1, b);
        EXPECT_TRUE(find(s, cls)) << "%" << c.letter << " should match byte " << int(b);
        EXPECT_FALSE(find(s, neg)) << "complement of %" << c.letter << " matched " << int(b);
    }
    for (const char b : c.others) {
        const std::string s(1, b);
        EXPECT_FALSE(find(s, cls)) << "%" << c.letter << " should not match byte " << int(b);
        EXPECT_TRUE(find(s, neg)) << "complement of %" << c.letter << " missed " << int(b);
    }
    // Every byte of a multi-byte character lies outside every class, also in sets.
    const Pattern in_set("^[%"s + c.letter + "]$");
    // The counter is an int because a char or unsigned char could never exceed 0xFF and the loop
    // would not end. The value is narrowed to char only when the subject is built.
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string s(1, static_cast<char>(b));
        EXPECT_FALSE(find(s, cls)) << "%" << c.letter << " matched byte " << b;
        EXPECT_FALSE(find(s, in_set)) << "[%" << c.letter << "] matched byte " << b;
        EXPECT_TRUE(find(s, neg)) << "complement of %" << c.letter << " missed byte " << b;
    }
}

// The outsiders are largely the direct neighbours of the ranges, where an off-by-one would show:
// '@' and '[' enclose A to Z, '`' and '{' enclose a to z, '/' and ':' enclose 0 to 9. Rows with a
// NUL byte append it to a std::string, since a plain literal converted to a string would stop
// there.
INSTANTIATE_TEST_SUITE_P(
    Classes, ClassTest,
    ::testing::Values(ClassCase{'a', "azAZmQ", "09_@[`{ \x7f"},
                      ClassCase{'d', "059", "/:aA "},
                      ClassCase{'l', "azq", "AZ0@[`{"},
                      ClassCase{'u', "AZQ", "az0@[`{"},
                      ClassCase{'p', "!/:@[`{~.,-", "aZ09 \t\x7f"s + '\0'},
                      ClassCase{'s', " \t\n\v\f\r", "a0_\x1f\x7f"},
                      ClassCase{'w', "azAZ09", "_- .@"},
                      ClassCase{'x', "09afAF", "gG/:@`"},
                      ClassCase{'c', "\x01\x1f\x7f"s + '\0', " a~"},
                      ClassCase{'g', "!~a0", " \t\x7f"}),
    [](const ::testing::TestParamInfo<ClassCase>& info) {
        // The class letter becomes the test name. Names have to be unique within the suite and
        // made of letters, digits or underscores, so a second row for the same letter would need
        // another name.
        return std::string(1, info.param.letter);
    });

// -------------------------------------------------------- single matches

struct MatchCase {
    // One row of the tables below. An expected "" means that an empty match must be found, whereas
    // nullopt means that the search must fail, so the two must not be swapped.
    std::string pattern;
    std::string subject;
    std::optional<std::string> expected;  // whole match, nullopt: no match
};

class FindTest : public ::testing::TestWithParam<MatchCase> {};

// Shared by several tables, each instantiated under its own prefix, which has to stay unique for
// this fixture. Only the text of the first match is compared; captures and offsets have tests of
// their own.
TEST_P(FindTest, WholeMatch) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(first_match(c.subject, c.pattern), c.expected)
        << "pattern \"" << c.pattern << "\" on \"" << c.subject << "\"";
}

// Runs of plain bytes (also across capture brackets) that a match must begin
// with or hold: candidates that have them but fail are passed over.
INSTANTIATE_TEST_SUITE_P(
    PlainRuns, FindTest,
    ::testing::Values(MatchCase{"ab%d", "ab ab7", "ab7"},
                      MatchCase{"%d+(st)reet", "1 street 2street", "2street"},
                      MatchCase{"x%s+folgen%.", "x folgen x  folgen.", "x  folgen."},
                      MatchCase{"Nach%s+%d", "Nach x", std::nullopt},
                      MatchCase{"%s+folgen%.", "folgen.", std::nullopt},
                      MatchCase{"a.b", "acb", "acb"},
                      MatchCase{"%d%.%d", "1 2.3", "2.3"},
                      MatchCase{"%d%.%d", "12 3", std::nullopt}));

// Some literals are split, as in "\x96" "cd", because a hex escape takes in all hex digits that
// follow it: joined, the letters c and d would become part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Sets, FindTest,
    ::testing::Values(
        MatchCase{"[a-c]+", "xxabcd", "abc"},
        MatchCase{"[^%s]+", "  Fu\xC3\x9F x", "Fu\xC3\x9F"},  // non-blank takes UTF-8 bytes
        MatchCase{"%a+", "Fu\xC3\x9F", "Fu"},                 // a letter class does not
        MatchCase{"[%a_]+", "-a_b-c", "a_b"},
        MatchCase{"[^a-z]+", "ab\xC3\x84\xC3\x96" "cd", "\xC3\x84\xC3\x96"},
        MatchCase{"[\xC3\xBC]+", "x\xC3\xBCy", "\xC3\xBC"},
        MatchCase{"[]]+", "a]]b", "]]"},       // ']' first in a set is a member
        MatchCase{"[^]]+", "]ab]c", "ab"},
        MatchCase{"[a-]+", "x-a-b", "-a-"},    // trailing '-' is literal
        MatchCase{"[%]x]+", "a]x]b", "]x]"},
        MatchCase{"[%a-z]+", "1-z-b", "-z-b"},  // class then '-' and 'z'
        MatchCase{"[z-a]", "a-z", std::nullopt},  // empty range
        MatchCase{"[%.%%]+", "a.%.b", ".%."},
        MatchCase{"St[%.]?", "Main St.", "St."},
        MatchCase{".", "\xE2\x82\xAC", "\xE2"}));  // '.' is one byte

// Greedy and lazy items appear on the same subject to show the difference: in "xa1b2b3", "a.*b"
// runs to the last b and gives "a1b2b", while "a.-b" stops at the first and gives "a1b". The
// search still takes the leftmost start, so "x*" on "abc" yields the empty match at offset 0 and
// ".-%b()" begins at the x, not at the bracket.
INSTANTIATE_TEST_SUITE_P(
    Quantifiers, FindTest,
    ::testing::Values(
        MatchCase{"a.*b", "xa1b2b3", "a1b2b"},
        MatchCase{"a.-b", "xa1b2b3", "a1b"},
        MatchCase{"a+", "baaac", "aaa"},
        MatchCase{"ba*", "bc", "b"},
        MatchCase{"ba?c", "bc", "bc"},
        MatchCase{"ba?c", "bac", "bac"},
        MatchCase{"ba?a", "ba", "ba"},     // the optional item backtracks
        MatchCase{"a*a", "aaa", "aaa"},    // greedy gives back one byte
        MatchCase{"%d+%.?%d*", "go 12.50 km", "12.50"},
        MatchCase{".-", "abc", ""},
        MatchCase{"x*", "abc", ""},
        MatchCase{"a-b", "aaab", "aaab"},
        MatchCase{"%s*$", "ab  ", "  "},
        MatchCase{"*a", "b*a", "*a"},      // a leading quantifier byte is literal
        MatchCase{"a**", "aa*", "aa*"},    // the second '*' is a literal item
        MatchCase{"-+", "a--b", "--"},
        MatchCase{"b%d", "abab1", "b1"},   // leading literal that must be skipped past
        MatchCase{"%.%d", "a.b.5", ".5"},
        MatchCase{"a+b", "xaab", "aab"},
        MatchCase{"a*b", "xxb", "b"},
        MatchCase{"a?$", "ba", "a"},
        MatchCase{"x*$", "abc", ""},
        MatchCase{"%d*$", "ab12", "12"},
        MatchCase{".-%b()", "x(y)z", "x(y)"},
        MatchCase{"a.-%f[%s]", "ab cd", "ab"},
        MatchCase{"[ab]-c", "abxabc", "abc"}));

// '^' is special only as the first byte of a pattern and '$' only as the last; elsewhere they
// stand for themselves. A lone "^" or "$" is a whole pattern that matches empty text, at the start
// or the end of the subject.
INSTANTIATE_TEST_SUITE_P(
    Anchors, FindTest,
    ::testing::Values(MatchCase{"^ab", "xab", std::nullopt},
                      MatchCase{"^ab", "abx", "ab"},
                      MatchCase{"ab$", "abx", std::nullopt},
                      MatchCase{"ab$", "xab", "ab"},
                      MatchCase{"^a.-$", "abc", "abc"},
                      MatchCase{"a^b", "xa^b", "a^b"},   // '^' inside is literal
                      MatchCase{"a$b", "xa$b", "a$b"},   // '$' inside is literal
                      MatchCase{"^$", "", ""},
                      MatchCase{"^$", "a", std::nullopt},
                      MatchCase{"^", "abc", ""},
                      MatchCase{"$", "abc", ""},
                      MatchCase{"%$", "a$", "$"}));

// "%b()" counts depth: in "f(a(b)c) d)" it rises to 2 at the inner bracket and is back at 0 at
// offset 7, so the match is "(a(b)c)" and the last bracket is left over. In "((x)" the first start
// never gets back to 0, and the second gives "(x)". A frontier takes no bytes: it needs the byte
// before to be outside the set and the next one inside it.
INSTANTIATE_TEST_SUITE_P(
    BalanceAndFrontier, FindTest,
    ::testing::Values(MatchCase{"%b()", "f(a(b)c) d)", "(a(b)c)"},
                      MatchCase{"%b()", "((x)", "(x)"},
                      MatchCase{"%b()", "((", std::nullopt},
                      MatchCase{"%b''", "a'b'c'", "'b'"},
                      MatchCase{"%b{}x", "{{}}{}x", "{}x"},
                      MatchCase{"%f[%a]%a+", "  THE (quick) fox", "THE"},
                      MatchCase{"%f[%a]%a+", "\xC3\xBC" "bung", "bung"},  // UTF-8 byte is no letter
                      MatchCase{"%f[%w]%w+", "abc", "abc"},   // start counts as a NUL byte
                      MatchCase{"%a+%f[\0]"s, "ab cd", "cd"},  // end counts as a NUL byte
                      MatchCase{"%f[%d]%d", "a1", "1"},
                      MatchCase{"%f[%d]%d", "11", "1"},
                      // bytes after the captures that open first
                      MatchCase{"(ab)c", "abab abc", "abc"},
                      MatchCase{"((ab)c)d", "abcabcd", "abcd"},
                      MatchCase{"()aab", "aaab", "aab"},
                      MatchCase{"(\xD0\xBD\xD0\xB0 %d)", "\xD0\xBD\xD0\xB0x \xD0\xBD\xD0\xB0 7",
                                "\xD0\xBD\xD0\xB0 7"},
                      MatchCase{"(ab).-%. c", "xab x. d ab. c", "ab x. d ab. c"},
                      MatchCase{"(ab)c", "aba", std::nullopt},
                      // every run, in the pattern's order
                      MatchCase{"ab.-cd", "cd ab", std::nullopt},
                      MatchCase{"ab.-cd", "cd ab cd", "ab cd"},
                      MatchCase{"%d(xy).-zz.-xy", "1xy zz", std::nullopt},
                      MatchCase{"%d(xy).-zz.-xy", "1xy zz xy", "1xy zz xy"},
                      MatchCase{"x%d+x", "x12x", "x12x"},
                      // a run of plain bytes cut off by the end of the subject
                      MatchCase{"%d?abcd", "1abc", std::nullopt},
                      MatchCase{"%d?abcd", "1abcd", "1abcd"},
                      MatchCase{"%d+(ab)(cd)e", "1abcde", "1abcde"}));

// The s suffix keeps the bytes after an embedded NUL; without it the string would end there and
// the row would test something shorter. Matching goes by length, so NUL is a byte like the others
// and "b$" matches only at the real end.
INSTANTIATE_TEST_SUITE_P(
    NulBytes, FindTest,
    ::testing::Values(MatchCase{"a.b", "xa\0b"s, "a\0b"s},
                      MatchCase{"%c", "x\0y"s, "\0"s},
                      MatchCase{"\0b"s, "a\0b"s, "\0b"s},          // literal search
                      MatchCase{"\0+"s, "a\0\0b"s, "\0\0"s},
                      MatchCase{"[^%z]+", "a\0zb"s, "a\0"s},          // %z is a literal z
                      MatchCase{"b$", "a\0b"s, "b"},
                      MatchCase{"\xFF\xFE", "ab\xFF\xFE", "\xFF\xFE"}));  // invalid UTF-8

// --------------------------------------------------------------- captures

TEST(PatternCaptures, TextCapturesAndMatchBounds) {
    // At offset 0 "set" is followed by a blank instead of "=", so the search moves on until "key"
    // at offset 4; the match "key=42" then ends at 10, before the ";".
    const std::string s = "set key=42;";
    const auto m = find(s, Pattern("(%a+)=(%d+)"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->start, 4U);
    EXPECT_EQ(m->end, 10U);
    ASSERT_EQ(m->captures.size(), 2U);
    // The subject is passed in again because captures are read as places in it, so it must be the
    // same text that was searched.
    EXPECT_EQ(m->capture_text(s, 0), "key");
    EXPECT_EQ(m->capture_text(s, 1), "42");
    EXPECT_FALSE(m->captures[0].is_position);
    // Valid indexes are 0 and 1 here. One past the last capture throws rather than giving an empty
    // text, which would look like a capture of nothing.
    EXPECT_THROW((void)m->capture_text(s, 2), PatternError);
}

TEST(PatternCaptures, NestedCapturesInOrderOfOpening) {
    const std::string s = "xx ab";
    // Numbers follow the opening brackets, not the closing ones: the outer capture opens first and
    // is number 0, although it is closed last.
    const auto m = find(s, Pattern("((a)(b))"));
    ASSERT_TRUE(m);
    ASSERT_EQ(m->captures.size(), 3U);
    EXPECT_EQ(m->capture_text(s, 0), "ab");
    EXPECT_EQ(m->capture_text(s, 1), "a");
    EXPECT_EQ(m->capture_text(s, 2), "b");
}

TEST(PatternCaptures, PositionCapturesAreOneBased) {
    const std::string s = "xxab";
    const auto m = find(s, Pattern("()ab()"));
    ASSERT_TRUE(m);
    ASSERT_EQ(m->captures.size(), 2U);
    EXPECT_TRUE(m->captures[0].is_position);
    // The stored offset is zero-based while its text form is one-based: the capture in front of
    // "ab" is stored as 2 and read as "3", the one behind it is at offset 4 and read as "5".
    EXPECT_EQ(m->captures[0].start, 2U);
    EXPECT_EQ(m->captures[0].length, 0U);
    EXPECT_EQ(m->capture_text(s, 0), "3");
    EXPECT_EQ(m->capture_text(s, 1), "5");
}

TEST(PatternCaptures, PositionCaptureAtTheEnd) {
    const std::string s = "abc";
    // The only place where "$" holds is offset 3, so the match is empty and its position reads
    // "4", one more than the length of the subject.
    const auto m = find(s, Pattern("()$"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->start, 3U);
    EXPECT_EQ(m->capture_text(s, 0), "4");
}

TEST(PatternCaptures, NoCapturesMeansWholeMatchAsCaptureZero) {
    const std::string s = "road 66 east";
    const auto m = find(s, Pattern("%d+"));
    ASSERT_TRUE(m);
    // The list of captures itself stays empty; only capture_text falls back to the whole match for
    // index 0. Code that walks the captures therefore sees nothing for such a pattern, and index 1
    // is out of range.
    EXPECT_TRUE(m->captures.empty());
    EXPECT_EQ(m->capture_text(s, 0), "66");
    EXPECT_THROW((void)m->capture_text(s, 1), PatternError);
}

TEST(PatternCaptures, CapturesAreResetBetweenStartPositions) {
    // The first start position opens a capture and fails; the match found
    // later must not see it.
    const std::string s = "a-b=c";
    // At offset 0 the capture takes "a", but "-" follows instead of "="; at offset 2 "b" is
    // followed by "=".
    const auto m = find(s, Pattern("(%a)="));
    ASSERT_TRUE(m);
    ASSERT_EQ(m->captures.size(), 1U);
    EXPECT_EQ(m->capture_text(s, 0), "b");
}

TEST(PatternCaptures, LazyCaptureInsideAnchors) {
    const std::string s = "  Hauptstra\xC3\x9F" "e  ";
    // The leading "%s*" takes both blanks. The lazy capture then grows byte by byte until "%s*$"
    // can take the rest, so it stops before the trailing blanks; a greedy ".*" would have
    // swallowed them.
    const auto m = find(s, Pattern("^%s*(.-)%s*$"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->capture_text(s, 0), "Hauptstra\xC3\x9F" "e");
}

// A back-reference must repeat the captured bytes, so it also steers backtracking. For "(%a*)%1$"
// on "abab" the capture first takes 4 bytes, then 3, and only with 2 does the repeat fit and end
// at "$". In the quote row the apostrophe does not end the match, because the closing quote must
// equal the opening one.
INSTANTIATE_TEST_SUITE_P(
    Backrefs, FindTest,
    ::testing::Values(MatchCase{"(%a)%1", "abccd", "cc"},
                      MatchCase{"([\"'])(.-)%1", "say \"it's\" now", "\"it's\""},
                      MatchCase{"(a+)b%1", "aab aaba", "aba"},  // "aab" lacks the second "aa"
                      MatchCase{"(%a+) %1", "the the end", "the the"},
                      MatchCase{"(x)(y)%2%1", "xyyx", "xyyx"},
                      MatchCase{"()a%1", "aa", std::nullopt},  // a position never matches text
                      MatchCase{"(%a*)%1$", "abab", "abab"}));

// ---------------------------------------------------------- find with init

TEST(PatternFind, InitOffset) {
    const Pattern b("b");
    const Pattern anchored("^b");
    const Pattern empty("");
    const std::string s = "abcabc";
    // Results count from the start of the subject, not from the offset given: the search begins at
    // 2 and reports the b at 4.
    EXPECT_EQ(find(s, b, 2)->start, 4U);
    EXPECT_EQ(find(s, anchored, 1)->start, 1U);  // the anchor is at init
    EXPECT_FALSE(find(s, anchored, 2));
    EXPECT_EQ(find(s, empty, 6)->start, 6U);     // init at the end is allowed
    // An offset one past the end is a plain miss, not an error, while an offset equal to the
    // length still lets an empty pattern match.
    EXPECT_FALSE(find(s, empty, 7));
    EXPECT_EQ(find(s, Pattern("c$"), 3)->start, 5U);
    EXPECT_EQ(find(s, "(b)(c)", 3)->captures[1].start, 5U);  // text-pattern overload
}

// The original is searched before and after its copy, so a search that left something behind in
// the pattern, or a copy that shared changing state with it, would show up here.
TEST(PatternFind, PatternIsReusableAndCopyable) {
    const Pattern p("(%d+)");
    const Pattern copy = p;
    EXPECT_EQ(copy.source(), "(%d+)");
    EXPECT_EQ(copy.capture_count(), 1U);
    EXPECT_EQ(find("a12", p)->capture_text("a12", 0), "12");
    EXPECT_EQ(find("b345", copy)->capture_text("b345", 0), "345");
    EXPECT_EQ(find("a12", p)->capture_text("a12", 0), "12");
}

// "%b" and "." would be special in a pattern but are ordinary bytes here. Offsets follow the same
// rule as find: an empty needle is found at the length of the text, and one past it is a miss.
TEST(PatternFind, FindPlainTakesNoSpecials) {
    EXPECT_EQ(find_plain("a.b", "."), 1U);
    EXPECT_EQ(find_plain("a%b", "%b"), 1U);
    EXPECT_EQ(find_plain("aXbX", "X", 2), 3U);
    EXPECT_EQ(find_plain("abc", "", 3), 3U);
    EXPECT_FALSE(find_plain("abc", "", 4));
    EXPECT_FALSE(find_plain("abc", "abcd"));
    EXPECT_EQ(find_plain("a\0b"s, "\0b"s), 1U);
}

// ---------------------------------------------------------------- find_all

struct FindAllCase {
    std::string pattern;
    std::string subject;
    std::vector<std::string> expected;
};

// Compares the texts of all matches in order, so a missing, extra or overlapping match fails the
// row.
class FindAllTest : public ::testing::TestWithParam<FindAllCase> {};

TEST_P(FindAllTest, Matches) {
    const FindAllCase& c = GetParam();
    EXPECT_EQ(all_texts(c.subject, c.pattern), c.expected) << c.pattern;
}

// After an empty match the scan still moves on by one byte, so "" on "ab" gives three matches, at
// 0, 1 and 2. An empty match that touches the end of the previous one is dropped: "%a*" on "ab cd"
// takes "ab", refuses the empty text at offset 2, then takes "cd" and refuses the one at offset 5.
INSTANTIATE_TEST_SUITE_P(
    FindAll, FindAllTest,
    ::testing::Values(
        FindAllCase{"%d+", "a1b22c333", {"1", "22", "333"}},
        FindAllCase{"%f[%a]%a+%f[%A]", "the  big, red\xC3\xA9 bus", {"the", "big", "red", "bus"}},
        FindAllCase{"aa", "aaaaa", {"aa", "aa"}},         // no overlap
        FindAllCase{"%d*", "a1", {"", "1"}},              // empty match right after "1" not taken
        FindAllCase{"%a*", "ab cd", {"ab", "cd"}},
        FindAllCase{"", "ab", {"", "", ""}},
        FindAllCase{"^a", "aaa", {"a"}},                  // anchored: only at the start
        FindAllCase{"x", "abc", {}}));

// -------------------------------------------------------------- substitute

struct SubstCase {
    std::string subject;
    std::string pattern;
    std::string replacement;
    // Upper bound on replacements: -1 sets no bound, and 0 leaves the text as it is with a count
    // of 0.
    long max;
    std::string expected;
    // Number of matches replaced, not of bytes changed; a replacement that equals its match would
    // count as well.
    std::size_t count;
};

class SubstituteTest : public ::testing::TestWithParam<SubstCase> {};

// Each row runs twice: through substitute, which takes the replacement as text, and through
// substitute_in_place with a Replacement built beforehand. Both must give the same text and count.
TEST_P(SubstituteTest, Result) {
    const SubstCase& c = GetParam();
    const SubstResult r = substitute(c.subject, Pattern(c.pattern), c.replacement, c.max);
    EXPECT_EQ(r.text, c.expected) << c.pattern << " -> " << c.replacement;
    EXPECT_EQ(r.count, c.count) << c.pattern << " -> " << c.replacement;
    // The replacement taken apart once gives the same.
    const Pattern pattern(c.pattern);
    // A copy, because this overload changes its argument while the row itself is const.
    std::string text = c.subject;
    EXPECT_EQ(substitute_in_place(text, pattern, Replacement(c.replacement, pattern), c.max), c.count);
    EXPECT_EQ(text, c.expected) << c.pattern << " -> " << c.replacement;
}

// Replacements follow the rules of a scan: "%d*" on "a1" replaces the empty text before "a",
// copies "a", replaces "1" and takes no empty match at the end, giving "xax" and 2. In a
// replacement "%0" is the whole match, "%%" a percent sign, and "%1" also means the whole match
// when the pattern has no captures.
INSTANTIATE_TEST_SUITE_P(
    Substitute, SubstituteTest,
    ::testing::Values(
        SubstCase{"hello world", "(%w+)", "<%1>", -1, "<hello> <world>", 2},
        SubstCase{"hello world", "%w+", "%0 %0", -1, "hello hello world world", 2},
        SubstCase{"x = 1, y = 2", "(%w+) = (%w+)", "%2 = %1", -1, "1 = x, 2 = y", 2},
        SubstCase{"abc", "%w", "%1%1", -1, "aabbcc", 3},      // %1 without captures
        SubstCase{"ab", "(a)", "%0%1", -1, "aab", 1},
        SubstCase{"50%", "%%", "%% pct", -1, "50% pct", 1},
        SubstCase{"abc", "()b", "%1", -1, "a2c", 1},          // position capture
        SubstCase{"aaa", "a", "b", 2, "bba", 2},
        SubstCase{"aaa", "a", "b", 0, "aaa", 0},
        SubstCase{"abc", "", "-", -1, "-a-b-c-", 4},
        SubstCase{"ab cd", "%a*", "x", -1, "x x", 2},
        SubstCase{"a1", "%d*", "x", -1, "xax", 2},
        SubstCase{"aaa", "^a", "b", -1, "baa", 1},
        SubstCase{"baa", "^a", "b", -1, "baa", 0},
        SubstCase{"Stra\xC3\x9F" "e", "\xC3\x9F", "ss", -1, "Strasse", 1},
        SubstCase{"road", "x", "y", -1, "road", 0},
        SubstCase{"", "%s*", "-", -1, "-", 1},
        SubstCase{"a.b.c", "%.", "", -1, "abc", 2},
        SubstCase{"auf der Br\xC3\xBC" "cke", "(%a+)$", "[%1]", -1,
                  "auf der Br\xC3\xBC[cke]", 1}));

struct BadReplacementCase {
    std::string pattern;
    std::string replacement;
};

class BadReplacementTest : public ::testing::TestWithParam<BadReplacementCase> {};

TEST_P(BadReplacementTest, Throws) {
    const BadReplacementCase& c = GetParam();
    const Pattern p(c.pattern);
    // The pattern matches in "abc" for all the rows, so here the bad replacement would be reached.
    // The empty subject in the next check has no match, which shows that the replacement is
    // checked before the search.
    EXPECT_THROW(substitute("abc", p, c.replacement), PatternError) << c.replacement;
    // Also when nothing matches.
    EXPECT_THROW(substitute("", p, c.replacement), PatternError) << c.replacement;
}

// The rows are a "%" at the end, a "%" before something other than a digit or "%", and a number
// above the captures there are. Without captures "%1" is still allowed, so "%2" is the lowest
// number that fails.
INSTANTIATE_TEST_SUITE_P(BadReplacements, BadReplacementTest,
                         ::testing::Values(BadReplacementCase{"b", "x%"},
                                           BadReplacementCase{"b", "%x"},
                                           BadReplacementCase{"b", "%-"},
                                           BadReplacementCase{"b", "%2"},
                                           BadReplacementCase{"(b)", "%2"},
                                           BadReplacementCase{"(a)(b)", "%3"}));

// Returning nullopt keeps the matched text, which differs from returning an empty string, as that
// would delete it.
TEST(PatternSubstitute, CallbackReplacesOrKeeps) {
    const Pattern word("%a+");
    const SubstResult r = substitute(
        "go left now", word,
        [](std::string_view subject, const Match& m) -> std::optional<std::string> {
            // The offsets belong to the subject handed to the callback, so the text has to be cut
            // from that one.
            const std::string w(subject.substr(m.start, m.end - m.start));
            if (w == "left") return std::nullopt;  // keep as it is
            return to_upper_ascii(w);
        });
    EXPECT_EQ(r.text, "GO left NOW");
    EXPECT_EQ(r.count, 3U);  // kept matches count too
}

TEST(PatternSubstitute, CallbackSeesCapturesAndHonoursMax) {
    const Pattern p("(%d+)()");
    std::vector<std::string> seen;
    const SubstResult r = substitute(
        "1 22 333", p,
        [&](std::string_view subject, const Match& m) -> std::optional<std::string> {
            // The position capture gives the place right behind the digits, one-based: "1" ends at
            // offset 1 and reads "2", "22" ends at offset 4 and reads "5".
            seen.push_back(m.capture_text(subject, 0) + "@" + m.capture_text(subject, 1));
            return std::string("#");
        },
        2);
    EXPECT_EQ(r.text, "# # 333");
    EXPECT_EQ(r.count, 2U);
    // Two entries only: once the bound of 2 is reached the callback is not called again, so "333"
    // is copied without being seen.
    EXPECT_EQ(seen, (std::vector<std::string>{"1@2", "22@5"}));
}

TEST(PatternSubstitute, CallbackEmptyMatches) {
    const SubstResult r = substitute(
        "ab", Pattern(""), [](std::string_view, const Match& m) -> std::optional<std::string> {
            // Offsets refer to the original subject, not to the growing result: the matches lie at
            // 0, 1 and 2, and the letters between them are copied, giving "0a1b2".
            return std::to_string(m.start);
        });
    EXPECT_EQ(r.text, "0a1b2");
    EXPECT_EQ(r.count, 3U);
}

TEST(PatternSubstitute, RewriteInPlaceAppendsOrKeeps) {
    // The empty capture at the end is there to show where a match ends: it reaches the callback as
    // a view of no bytes, whose address carries the position.
    const Pattern number_word("(%d+) (%a+)()");
    std::string text = "go 2 km then 1 mile";
    std::vector<std::string> positions;
    const std::size_t count =
        rewrite_in_place(text, number_word, [&](std::string& out, const MatchView& m) {
            // The views point into the text being rewritten, so subtracting its start gives a
            // zero-based offset: 7 behind "2 km" and 19, the length of the text, behind "1 mile".
            // This holds only while the callback runs; a callback that wants to keep a capture
            // must copy it.
            positions.push_back(std::to_string(m.captures[2].data() - text.data()));
            if (m.captures[1] == "mile") {
                out += "dropped";  // taken back: the match is kept
                return false;
            }
            // The new text is appended to the output. The captures can be added in any order,
            // since they are read from the old text: "2 km" becomes "km 2".
            out.append(m.captures[1]).append(" ").append(m.captures[0]);
            return true;
        });
    EXPECT_EQ(count, 2U);
    EXPECT_EQ(text, "go km 2 then 1 mile");
    EXPECT_EQ(positions, (std::vector<std::string>{"7", "19"}));

    std::string unchanged = "no numbers";
    // The callback would replace a match with nothing, but without digits in the text it is never
    // called, so the text and the count of 0 show that no match was made up.
    EXPECT_EQ(rewrite_in_place(unchanged, number_word,
                               [](std::string&, const MatchView&) { return true; }),
              0U);
    EXPECT_EQ(unchanged, "no numbers");
}

// A rewrite in place gives what a substitution gives, whatever the lengths of
// the replacements, for empty matches, anchors and frontiers too.
struct RewriteCase {
    std::string pattern;
    std::string subject;
    std::string replacement;  // plain text, no "%"
};

class RewriteInPlaceTest : public ::testing::TestWithParam<RewriteCase> {};

// The result of substitute is the reference, so no expected text has to be written in the table.
// The callback adds the replacement as it stands, whereas substitute reads "%" in it, hence the
// rule for that field.
TEST_P(RewriteInPlaceTest, SameAsSubstitution) {
    const RewriteCase& c = GetParam();
    const Pattern pattern(c.pattern);
    const SubstResult expected = substitute(c.subject, pattern, c.replacement);
    std::string text = c.subject;
    const std::size_t count = rewrite_in_place(text, pattern, [&](std::string& out, const MatchView&) {
        out += c.replacement;
        return true;
    });
    EXPECT_EQ(text, expected.text) << c.pattern << " on " << c.subject;
    EXPECT_EQ(count, expected.count);
}

// The lengths cover growth, with 34 bytes in place of one to three, shrinking, as in two bytes to
// one, and removal. Growing is the hard case in place: the output must not overwrite bytes that
// are still to be searched.
INSTANTIATE_TEST_SUITE_P(
    Lengths, RewriteInPlaceTest,
    ::testing::Values(RewriteCase{"%d+", "a1b22c333", "a number longer than fifteen bytes"},
                      RewriteCase{"%d+", "a1b22c333", ""},
                      RewriteCase{"(a)(b)", "abab", "x"},
                      RewriteCase{"x*", "abc", "-"},
                      RewriteCase{"^%a+", "ab cd", "word"},
                      RewriteCase{"%a+$", "ab cd", "word"},
                      RewriteCase{"%f[%a]%a", "ab cd", "X"},
                      RewriteCase{"%s+", "a  b   c", " "}));

// ------------------------------------------------------ malformed patterns

class MalformedPatternTest : public ::testing::TestWithParam<std::string> {};

TEST_P(MalformedPatternTest, ThrowsWhenBuilt) {
    // The braces matter: as a statement, Pattern(GetParam()) would declare a function named
    // GetParam instead of building a pattern, and nothing could throw.
    EXPECT_THROW(Pattern{GetParam()}, PatternError) << GetParam();
}

// A "]" right after "[" or "[^" is a member, so "[]" and "[^]" are sets that never close. A
// back-reference must name a capture that is already closed, which rules out "(a%1)" as well as
// numbers that are too high. The last row has 33 nested captures, one more than the limit.
INSTANTIATE_TEST_SUITE_P(
    Malformed, MalformedPatternTest,
    ::testing::Values("%", "abc%", "[a", "[^", "[", "[]", "[^]", "[a%", "[%]", "%f[a", "(",
                      "(()", "(a", ")", "a)", "(a))", "%b", "%bx", "%f", "%fa", "%f", "%1",
                      "(a)%2", "(a%1)", "%0", "(a)(b)%3", "[a-z", "x%f[%a",
                      std::string(33, '(') + std::string(33, ')')));

class WellFormedPatternTest : public ::testing::TestWithParam<std::string> {};

TEST_P(WellFormedPatternTest, Builds) { EXPECT_NO_THROW(Pattern{GetParam()}) << GetParam(); }

// Counterparts of the malformed rows that lie just on the valid side: "[]]" closes its set,
// "((a)%2)" refers to the inner capture, which is closed although the outer one is still open, and
// 32 captures are exactly the limit.
INSTANTIATE_TEST_SUITE_P(
    WellFormed, WellFormedPatternTest,
    ::testing::Values("", "[]]", "[^]]", "[%]]", "%b()", "%bxy", "()", "(a)%1", "((a)%2)",
                      "%f[%s]", "a%-b", "%]", "]", "^", "$", "^$", "a^b$", "%z", "[%z]",
                      std::string(32, '(') + std::string(32, ')')));

TEST(PatternBuild, CaptureCount) {
    EXPECT_EQ(Pattern("abc").capture_count(), 0U);
    // Four captures: "(a)", "()", "(b(c))" and the "(c)" inside it. Position captures count too,
    // while an escaped bracket or one inside a set opens nothing.
    EXPECT_EQ(Pattern("(a)()(b(c))").capture_count(), 4U);
    EXPECT_EQ(Pattern("%(a%)").capture_count(), 0U);
    EXPECT_EQ(Pattern("[(]").capture_count(), 0U);
}

// ---------------------------------------------------------- stack safety

TEST(PatternLimits, LongSubjectsDoNotRecurse) {
    // With 100000 bytes, a matcher that used one stack frame per repeated byte would risk running
    // out of stack. Greedy, lazy, balanced and failing searches are all tried, as each of them
    // walks through the bytes in its own loop.
    const std::string big(100000, 'a');
    EXPECT_EQ(find(big, Pattern("^(.*)$"))->captures[0].length, big.size());
    // The lazy item has to grow over all 100000 bytes before it meets the b, so the end is 100001.
    // The joined subject is a temporary, which is fine because the end is an offset.
    EXPECT_EQ(find(big + "b", Pattern("a-b"))->end, big.size() + 1);
    EXPECT_EQ(find(big, Pattern("(a+)()$"))->capture_text(big, 1), "100001");
    EXPECT_EQ(substitute(big, Pattern("a"), "bb").text.size(), 2 * big.size());
    EXPECT_EQ(find(big + "(x)", Pattern("%b()"))->start, big.size());
    EXPECT_FALSE(find(big, Pattern("%s")));
}

TEST(PatternLimits, DeepNestingWithinTheLimitMatches) {
    const std::string p = std::string(32, '(') + "a" + std::string(32, ')');
    const auto m = find("xa", Pattern(p));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->captures.size(), 32U);
    // The last of the 32 captures is the innermost. All of them open at the same place, so it
    // starts at offset 1 like the outermost.
    EXPECT_EQ(m->captures[31].start, 1U);
}

TEST(PatternLimits, TooDeepMatchThrows) {
    std::string p;
    // Each "a?" that takes a byte leaves a choice that may have to be undone, so 300 in a row on
    // 300 bytes go deeper than the matcher allows. The bound concerns matching, not the length of
    // the pattern, and so it shows in find and substitute, not when the pattern is built.
    for (int i = 0; i < 300; ++i) p += "a?";
    const Pattern deep(p);  // builds fine
    EXPECT_THROW(find(std::string(300, 'a'), deep), PatternError);
    EXPECT_THROW(substitute(std::string(300, 'a'), deep, "x"), PatternError);
    // Depth within the limit works.
    std::string shallow;
    for (int i = 0; i < 150; ++i) shallow += "a?";
    // Each of the 150 optional items takes one byte, so the match ends at 150. Together with the
    // case above, this places the limit somewhere from 150 up to below 300; a change of it outside
    // that range fails here.
    EXPECT_EQ(find(std::string(150, 'a'), Pattern(shallow))->end, 150U);
}

// ------------------------------------------------- recorded failed states

// Every match of a scan, as one line: bounds and captures.
std::string describe(const std::vector<Match>& matches) {
    std::string out;
    for (const Match& m : matches) {
        out += std::to_string(m.start) + "-" + std::to_string(m.end);
        for (const Capture& c : m.captures) {
            // The "@" keeps a position apart from an empty text capture at the same offset, which
            // would otherwise read the same. A match from 4 to 10 with captures of 3 bytes at 4
            // and 2 bytes at 8 gives "4-10 4+3 8+2;".
            out += c.is_position ? " @" : " ";
            out += std::to_string(c.start) + "+" + std::to_string(c.length);
        }
        out += ";";
    }
    return out;
}

// Random patterns of every kind of item over a small alphabet.
class PatternGenerator {
public:
    explicit PatternGenerator(unsigned seed) : random_(seed) {}

    // Capture numbers start anew with each pattern, so both records are cleared first; numbers
    // left over from the previous pattern would produce back-references to captures that do not
    // exist. One pattern in four is anchored at the start and one in five at the end, on average.
    std::string pattern() {
        opened_ = 0;
        closed_.clear();
        std::string p = pick(4) == 0 ? "^" : "";
        p += sequence(0);
        if (pick(5) == 0) p += "$";
        return p;
    }

    std::string subject() {
        static constexpr std::string_view kBytes = "ab ()c1";
        std::string s;
        // Draws 0 to 14 bytes, so the empty subject occurs too. The few different bytes are those
        // that the items of the patterns ask for, which makes matches and near misses frequent;
        // the shortness keeps plain backtracking affordable.
        for (int n = static_cast<int>(pick(15)); n > 0; --n) s += kBytes[pick(kBytes.size())];
        return s;
    }

private:
    // Uniform in 0 to n - 1. n must not be 0: n - 1 would wrap around to the largest value, and
    // the result would be no valid index.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

    // Builds one to four items. Of ten kinds, 0 to 5 give a single with a quantifier, 6 gives an
    // item without one, 7 and 8 a capture while depth is below 2, and the rest a back-reference.
    // If no capture is closed yet, the item is left out, so a sequence may be shorter than drawn
    // or even empty.
    std::string sequence(int depth) {
        static constexpr std::array<std::string_view, 11> kSingles = {
            ".", "a", "b", " ", "%s", "%a", "%S", "[ab]", "[^b]", "[a-c ]", "%("};
        static constexpr std::array<std::string_view, 5> kQuantifiers = {"", "*", "+", "-", "?"};
        static constexpr std::array<std::string_view, 4> kOthers = {"%b()", "%f[%a]", "%f[%s]", "()"};
        std::string p;
        for (std::size_t n = 1 + pick(4); n > 0; --n) {
            const std::size_t kind = pick(10);
            if (kind < 6) {
                p += kSingles[pick(kSingles.size())];
                p += kQuantifiers[pick(kQuantifiers.size())];
            } else if (kind < 7) {
                const std::string_view other = kOthers[pick(kOthers.size())];
                // A position capture is opened and closed at once, so it takes the next number and
                // can be referred to from here on, even though such a reference never matches.
                if (other == "()") closed_.push_back(++opened_);
                p += other;
            } else if (kind < 9 && depth < 2) {
                // The number is taken before the inner sequence is built, because captures are
                // numbered by their opening bracket: in "((a)b)" the outer one gets 1 and the
                // inner one 2.
                const std::size_t index = ++opened_;
                p += "(" + sequence(depth + 1) + ")";
                // Recorded only after the inner sequence is complete. Earlier, an item inside
                // could refer to the capture that encloses it, and such a pattern is refused when
                // it is built.
                closed_.push_back(index);
            } else if (!closed_.empty()) {
                p += "%" + std::to_string(closed_[pick(closed_.size())]);
            }
        }
        return p;
    }

    std::mt19937 random_;
    std::size_t opened_ = 0;            // captures so far
    std::vector<std::size_t> closed_;  // the numbers of those closed, for back-references
};

// Recording failed states changes no match: random patterns, with every
// kind of item, are matched by backtracking alone, with failures recorded
// from the first step and the usual way, over random subjects.
TEST(PatternRecording, SameMatchesAsBacktracking) {
    // A fixed seed makes a run repeatable with the same standard library. The mapping of the
    // distribution is left to the library, so another one may draw different patterns.
    PatternGenerator generate(20260412);
    int compared = 0;
    for (int i = 0; i < 4000; ++i) {
        const Pattern pattern(generate.pattern());
        for (int j = 0; j < 8; ++j) {
            const std::string subject = generate.subject();
            std::vector<Match> reference;
            try {
                reference = detail::find_all(subject, pattern, detail::Matching::kBacktracking);
            } catch (const PatternError&) {
                // Without a reference there is nothing to compare with, so the pair is left out
                // and not counted; the other ways of matching are not run on it.
                continue;  // the bound of backtracking alone
            }
            const std::string expected = describe(reference);
            // Recording is in force from the first step here, so faults in it show even on short
            // subjects. The comparison below uses the default way, as callers get it.
            ASSERT_EQ(describe(detail::find_all(subject, pattern, detail::Matching::kMemoised)),
                      expected)
                << pattern.source() << " on \"" << subject << "\"";
            ASSERT_EQ(describe(find_all(subject, pattern)), expected)
                << pattern.source() << " on \"" << subject << "\"";
            ++compared;
        }
    }
    // At most 4000 * 8 = 32000 pairs can be compared, so fewer than 2000 may be left out. Without
    // this check the test would pass even if nearly all the references had given up.
    EXPECT_GT(compared, 30000);
}

// Patterns that backtracking takes cubic time or worse for, on long
// subjects: each match or miss is known from how the subject is built.
struct LongSubjectCase {
    // The subject and the expectation are functions, so one row serves all lengths: the test
    // builds the subject for a length and passes that same string to expected.
    std::string pattern;
    std::function<std::string(std::size_t)> subject;  // of about the given length
    // Every match of the scan as its text and the texts of its captures.
    std::function<std::vector<std::vector<std::string>>(const std::string&)> expected;
};

// Words and single blanks, `n` bytes, ending in a letter; "Folgen" recurs
// and "nach", "für" and digits never occur.
std::string words(std::size_t n) {
    static constexpr std::string_view kWords = "Folgen Sie der Hauptstrasse in Richtung Berlin Mitte ";
    std::string s;
    while (s.size() < n) s += kWords;
    // Cuts to exactly n bytes, perhaps inside a word; the loop below then removes a blank at the
    // cut. For 40 the cut falls right behind the blank after "Richtung", leaving 39 bytes. n must
    // be at least 1, since the loop reads the last byte.
    s.resize(n);
    while (s.back() == ' ') s.pop_back();
    return s;
}

using Matches = std::vector<std::vector<std::string>>;

// Each row appends or prepends what decides the outcome to otherwise harmless text, so the matcher
// has to try many splits before it can tell. Expected texts are computed from the subject by
// position and not by another search.
std::vector<LongSubjectCase> long_subject_cases() {
    const auto none = [](const std::string&) { return Matches{}; };
    // For a scan with a single match that covers the whole subject. The captures are taken by
    // value so that the subject can be put in front of them, the order in which texts_of lists a
    // match.
    const auto whole = [](const std::string& s, std::vector<std::string> captures) {
        captures.insert(captures.begin(), s);
        return Matches{captures};
    };
    return {
        // The word is there, but nothing follows it.
        {"(.+)%s(.+)%snach(.+)", [](std::size_t n) { return words(n) + " nach"; }, none},
        // Greedy: the first capture ends at the last blank it can.
        {"(.+)%s(.+)%snach(.+)", [](std::size_t n) { return words(n) + " nach x"; },
         [&](const std::string& s) {
             // " nach x" is 7 bytes, so its first blank is at size - 7. Searching backwards from
             // size - 8 finds the last blank before it, where the greedy first capture must end;
             // the second capture is what lies between the two blanks.
             const std::size_t blank = s.rfind(' ', s.size() - 8);
             return whole(s, {s.substr(0, blank), s.substr(blank + 1, s.size() - 7 - blank - 1), " x"});
         }},
        // Lazy: the first capture is the first word.
        {"(.-)%s(.-)%snach(.*)$", [](std::size_t n) { return words(n) + " nach x"; },
         [&](const std::string& s) {
             // "Folgen" and its blank take the first 7 bytes and " nach x" the last 7, so the
             // second capture starts at 7 and is 14 bytes shorter than the subject.
             return whole(s, {"Folgen", s.substr(7, s.size() - 7 - 7), " x"});
         }},
        {"(.+)%s(.+)%s(.+)%s(.+)=", [](std::size_t n) { return "=" + words(n); }, none},
        // From the first "Folgen" to the distance after the last "für".
        {"Folgen.*für%s+(%d+%.?%d*)%s+(%w+)", [](std::size_t n) { return words(n) + " für"; }, none},
        {"Folgen.*für%s+(%d+%.?%d*)%s+(%w+)",
         [](std::size_t n) { return words(n) + " für 1 Kilometer"; },
         [&](const std::string& s) { return whole(s, {"1", "Kilometer"}); }},
        {"(%a+)%s*(%a+)%s*(%a+)%s*=", [](std::size_t n) { return "=" + std::string(n, 'a'); }, none},
        // Only the first byte matches; every later start tries every split.
        {".-.-.-x", [](std::size_t n) { return "x" + std::string(n, 'a'); },
         [](const std::string&) { return Matches{{"x"}}; }},
        {".*%b()y", [](std::size_t n) { return "y" + std::string(n / 2, '(') + std::string(n / 2, ')'); },
         none},
        {"%f[%a]%a-%s.-%s%f[%d]%d", [](std::size_t n) { return "1 " + words(n); }, none},
    };
}

// One row per match, with its whole text first and its captures after it. A pattern without
// captures gives rows of a single text, as no entry is added for the whole match standing in for
// capture 0.
std::vector<std::vector<std::string>> texts_of(const std::string& subject,
                                               const std::vector<Match>& matches) {
    std::vector<std::vector<std::string>> out;
    for (const Match& m : matches) {
        out.push_back({subject.substr(m.start, m.end - m.start)});
        for (std::size_t i = 0; i < m.captures.size(); ++i) out.back().push_back(m.capture_text(subject, i));
    }
    return out;
}

// Works in two stages. On short subjects backtracking alone confirms both the matcher and the
// expectation of the row; on long ones, where it would take too long, the confirmed expectation is
// the only reference, and the time is bounded as well.
TEST(PatternRecording, LongSubjectsInLinearTime) {
    using Clock = std::chrono::steady_clock;
    for (const LongSubjectCase& c : long_subject_cases()) {
        const Pattern pattern(c.pattern);
        // Short enough for backtracking alone to give the reference.
        for (const std::size_t n : {40, 80}) {
            const std::string subject = c.subject(n);
            const auto reference = detail::find_all(subject, pattern, detail::Matching::kBacktracking);
            EXPECT_EQ(describe(find_all(subject, pattern)), describe(reference)) << c.pattern;
            EXPECT_EQ(texts_of(subject, reference), c.expected(subject)) << c.pattern;
        }
        // From 800 to 100000 bytes the length grows 125 times, so quadratic work would grow more
        // than 15000 times and break the bound on the longer subject.
        for (const std::size_t n : {800, 100'000}) {
            const std::string subject = c.subject(n);
            const Clock::time_point start = Clock::now();
            const std::vector<Match> matches = find_all(subject, pattern);
            // Taken before the texts are compared, so that building the expectation does not count
            // towards the bound. The clock is a steady one, so changes of the system time cannot
            // disturb it.
            const auto took = Clock::now() - start;
            EXPECT_EQ(texts_of(subject, matches), c.expected(subject)) << c.pattern << ", " << n;
            EXPECT_LT(took, std::chrono::seconds(1)) << c.pattern << ", " << n;
        }
    }
}

// A rewrite goes over the subject once, however many matches it has.
TEST(PatternRecording, RewriteOfManyMatchesIsOnePass) {
    std::string subject;
    for (int i = 0; i < 500'000; ++i) subject += "a ";
    // Computed beforehand, because the rewrite changes the subject itself.
    const std::string expected = substitute(subject, Pattern("(a)"), "b%1").text;
    const auto start = std::chrono::steady_clock::now();
    // Each "a" becomes "ba", so the text of a million bytes grows by half. Moving the remaining
    // text for each of the 500000 matches would take far longer than the bound allows.
    EXPECT_EQ(rewrite_in_place(subject, Pattern("(a)"),
                               [](std::string& out, const MatchView& m) {
                                   out.append("b").append(m.captures[0]);
                                   return true;
                               }),
              500'000U);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(subject, expected);
}

// ------------------------------------------------------------- case maps

TEST(PatternCase, AsciiOnlyCaseMapping) {
    // The bytes of a multi-byte character stay as they are: the capital umlaut in front is not
    // lowered, while the ASCII letters around it are. The upper-case row adds '@', '[', '`' and
    // '{', which lie right beside the letter ranges and must not change.
    EXPECT_EQ(to_lower_ascii("\xC3\x84" "BC-Stra\xC3\x9F" "E 9"), "\xC3\x84" "bc-stra\xC3\x9F" "e 9");
    EXPECT_EQ(to_upper_ascii("stra\xC3\x9F" "e \xC3\xA4z@[`{"), "STRA\xC3\x9F" "E \xC3\xA4Z@[`{");
    EXPECT_EQ(to_lower_ascii("A\0Z"s), "a\0z"s);
}

TEST(PatternCase, EqualityIgnoringAsciiCase) {
    EXPECT_TRUE(equals_ignoring_ascii_case("NorthEast", "northeast"));
    EXPECT_TRUE(equals_ignoring_ascii_case("", ""));
    // A common beginning is not enough: the texts must also have the same length.
    EXPECT_FALSE(equals_ignoring_ascii_case("Nord", "Nordost"));
    EXPECT_FALSE(equals_ignoring_ascii_case("S\xc3\xbc" "d", "S\xc3\x9c" "d"));  // only ASCII folds
}

// The quick test must never refuse a text that the pattern matches at its
// start: it is checked against the matcher over many short texts.
TEST(PatternQuickTest, NeverRefusesAMatch) {
    const std::vector<std::string> patterns = {
        "^[Ss][Tt]%.?$", "^(%u%d)00(%d)%.?$", "^N%-?E%.?$", "^I%-(%d+)%.?$", "%s+(%d+)%s+(%w+)",
        "(%u%d)(%d)0(%d)", "^()a", "^%f[%a]%a+$", "^(a)%1$", "^%bxy$", "^a*$", "^x+y?$", "^$",
    };
    const std::vector<std::string> texts = {
        "", "a", "aa", "St", "St.", "st", "Sta", "A1001", "A1001.", "B2034", "N-E", "NE", "NE.",
        "I-95", "I-", " 5 km", "  12 Meter", "M40", "xy", "xay", "x", "xxy", "xxyy", "Ab", "1",
    };
    for (const std::string& source : patterns) {
        const Pattern pattern(source);
        for (const std::string& text : texts) {
            const auto match = find(text, pattern);
            // Only this direction is checked. The quick test may say yes where the matcher then
            // fails, but a no where a match begins at 0 would lose that match. A match further on
            // proves nothing, as the quick test speaks of the start only.
            if (match && match->start == 0) {
                EXPECT_TRUE(pattern.may_match_at_start(text)) << source << " on \"" << text << "\"";
            }
        }
    }
}

TEST(PatternQuickTest, RefusesByLengthAndFirstBytes) {
    // The pattern spans two or three bytes: two sets and an optional dot. That gives the length
    // limits, and the sets restrict the first two bytes; each refusal below breaks just one of
    // these conditions.
    const Pattern whole_word("^[Ss][Tt]%.?$");
    EXPECT_FALSE(whole_word.may_match_at_start("Station"));  // too long
    EXPECT_FALSE(whole_word.may_match_at_start("S"));        // too short
    EXPECT_FALSE(whole_word.may_match_at_start("Sx"));       // second byte
    EXPECT_FALSE(whole_word.may_match_at_start("xt"));       // first byte
    EXPECT_TRUE(whole_word.may_match_at_start("St."));
}

TEST(PatternSubstitute, InPlaceRewritesOnlyOnAMatch) {
    const Pattern pattern("(%u%d)0(%d)");
    std::string text = "Take the M401 and the A302.";
    // "M401" splits into "M4", the 0 and "1" and becomes "M4 oh 1"; "A302" becomes "A3 oh 2" in
    // the same way.
    EXPECT_EQ(substitute_in_place(text, pattern, "%1 oh %2"), 2u);
    EXPECT_EQ(text, substitute("Take the M401 and the A302.", pattern, "%1 oh %2").text);
    std::string unchanged = "No road here.";
    EXPECT_EQ(substitute_in_place(unchanged, pattern, "%1 oh %2"), 0u);
    EXPECT_EQ(unchanged, "No road here.");
    // The replacement is checked even when nothing matches, as by substitute.
    EXPECT_THROW(substitute_in_place(unchanged, pattern, "%9"), PatternError);
    // A Replacement is checked against its pattern when it is built: the pattern has two captures,
    // so number 9 is refused here already, as is a "%" with nothing after it.
    EXPECT_THROW(Replacement("%9", pattern), PatternError);
    EXPECT_THROW(Replacement("50%", pattern), PatternError);
}

TEST(PatternSubstitute, MatchesBeginAtOrAfterTheOffsetGiven) {
    const Pattern pattern("(%u%d)0(%d)");
    const Replacement replacement("%1 oh %2", pattern);
    std::string text = "Take the M401 and the A302.";
    // Offset 12 is the final "1" of "M401", so that road number begins too early and stays, while
    // "A302" is replaced. The text before the offset is kept, not cut off.
    EXPECT_EQ(substitute_in_place(text, pattern, replacement, -1, 12), 1u);
    EXPECT_EQ(text, "Take the M401 and the A3 oh 2.");
    std::string past_the_end = "M401";
    EXPECT_EQ(substitute_in_place(past_the_end, pattern, replacement, -1, 5), 0u);
    EXPECT_EQ(past_the_end, "M401");
    // An anchored pattern matches at the start only.
    const Pattern anchored("^M4");
    std::string start = "M4 M4";
    // Offset 3 is exactly where the second "M4" begins, and still nothing is replaced: here "^"
    // means the start of the text. In find it means the offset given, so the two must not be
    // treated alike.
    EXPECT_EQ(substitute_in_place(start, anchored, Replacement("X", anchored), -1, 3), 0u);
    EXPECT_EQ(start, "M4 M4");
}

// An empty result does not say that matches begin differently: those of "()ab" all begin with
// "ab", and still nothing is reported. A caller can use a text that is given to pass over places,
// but must read an empty one as "not known".
TEST(PatternBuild, OpeningTextIsWhatEveryMatchBeginsWith) {
    EXPECT_EQ(Pattern("Folgen (%a+)").opening_text(), "Folgen ");
    EXPECT_EQ(Pattern("((ab)c%d)").opening_text(), "abc");  // past the opening captures
    EXPECT_EQ(Pattern("a%d").opening_text(), "");            // one byte tells too little
    EXPECT_EQ(Pattern("%f[%a]ab").opening_text(), "");
    EXPECT_EQ(Pattern("()ab").opening_text(), "");
}

}  // namespace
}  // namespace routespeak::text

namespace routespeak::text {
namespace {

// Found by fuzzing: many greedy repetitions in a row backtrack for minutes.
// With failures recorded the search ends at once; with back-references,
// which cannot be recorded, it still gives up with a pattern error.
TEST(PatternRegression, RunawayBacktrackingIsBounded) {
    // Read in pairs, the run of "+" is mostly a literal plus with a "+" quantifier. The first one
    // belongs to ".", the next 26 form 13 pairs, one is left over for "*", and the last 26 form 13
    // more pairs, which makes 26 repetitions that need at least one byte each.
    const std::string pattern = "(." + std::string(28, '+') + "*" + std::string(5, '+') + std::string(21, '+') +
                                "%Uu*)";
    // The NUL byte is added as a string of its own, since a literal would end at it. The 50 plus
    // signs begin at offset 6, so the "%" after them is at 56, where "%U" takes it. "u*" then
    // matches nothing at the "U", and the match ends at 57.
    const std::string subject = "%(\xff\xff" + std::string(1, '\0') + "e" + std::string(50, '+') + "%Uu*)\n\n%(\xff\xff";
    const Pattern p(pattern);
    // The run of "+" ends in "%": the longest first capture leaves 26 "+"
    // for the 26 repetitions of "+" that must match one at least.
    EXPECT_EQ(substitute(subject, p, "x").text, "x" + subject.substr(57));
    // The six references repeat the six captures in order, so a match has to be some text twice
    // over up to the end. The only b is the last byte, so no start before the end can succeed, and
    // the lazy captures would go through a vast number of splits to find that out.
    EXPECT_THROW(find(std::string(200, 'a') + "b", Pattern("(.-)(.-)(.-)(.-)(.-)(.-)%1%2%3%4%5%6$")),
                 PatternError);
    // Ordinary patterns are far from the bound.
    EXPECT_EQ(substitute("Take A1234 now", Pattern("(%u%d)(%d)(%d)([1-9])"), "%1 %2 %3 %4").text,
              "Take A1 2 3 4 now");
}

}  // namespace
}  // namespace routespeak::text
