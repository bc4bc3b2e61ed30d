// The mechanisms that the hooks of many languages share.
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "translations/helpers.hpp"

namespace routespeak::lang {
namespace {

// The accepted form is one or more ASCII digits, then optionally a point with at least one digit
// after it, and nothing else. Signs, blanks, exponents, hex, a comma, a bare leading or trailing
// point and digits of other scripts all give no value, so callers can tell a number from free
// text.
TEST(ReadDecimal, TakesDigitsWithAnOptionalFractionOnly) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"0", 0}, {"25", 25}, {"0.5", 0.5}, {"1.25", 1.25}, {"007", 7}, {"2.50", 2.5},
             {"", std::nullopt}, {"0x1A", std::nullopt}, {"1e3", std::nullopt},
             {"-1", std::nullopt}, {"+1", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt},
             {".5", std::nullopt}, {"5.", std::nullopt}, {"1,5", std::nullopt},
             {"1.2.3", std::nullopt}, {"inf", std::nullopt}, {"١", std::nullopt}}) {
        const auto number = read_decimal(c.text);
        // Stopping here on a mismatch also keeps the dereference of c.value below defined: if
        // number holds a value, the expected one does too.
        ASSERT_EQ(number.has_value(), c.value.has_value()) << c.text;
        if (number) {
            // Exact comparison of doubles works because the expected values, such as 0.5 and 1.25,
            // have exact binary forms.
            EXPECT_EQ(number->value, *c.value) << c.text;
        }
    }
    // The digits are kept as text beside the value, so the trailing zero of "102.50" survives in
    // fraction although the value is 102.5.
    const auto number = read_decimal("102.50");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->whole, "102");
    EXPECT_EQ(number->fraction, "50");
    EXPECT_TRUE(number->is_fractional());
    EXPECT_EQ(number->whole_value(), 102u);
    // Fractional means that the value has a part after the point, not that a point was written:
    // "2.0" counts as whole.
    EXPECT_FALSE(read_decimal("2.0")->is_fractional());
    // Twenty-three nines do not fit into 64 bits, so the whole value stops at the maximum instead
    // of wrapping round.
    EXPECT_EQ(read_decimal("99999999999999999999999")->whole_value(), UINT64_MAX);
}

// The plain form writes no point for a whole number. The spread gives the last digit and the tens
// as a multiple of ten, which is what the numeral rules ask for.
TEST(Numbers, PlainFormAndSpread) {
    EXPECT_EQ(plain_number(25), "25");
    EXPECT_EQ(plain_number(2.5), "2.5");
    EXPECT_EQ(plain_number(1.25), "1.25");
    struct Case {
        double value;
        unsigned ones, tens;
    };
    // Only the whole part modulo 100 counts: 1002.7 gives 2 and 0, and 112 gives 2 and 10. A
    // negative value is brought into 0 to 99 first, so -7 becomes 93, that is 3 and 90. The values
    // near 1e15 need more than 32 bits.
    for (const Case& c : std::initializer_list<Case>{
             {0, 0, 0}, {2, 2, 0}, {12, 2, 10}, {112, 2, 10}, {121, 1, 20}, {1002.7, 2, 0}, {99, 9, 90},
             {123456789012345.0, 5, 40}, {1e15 + 23, 3, 20}, {-7, 3, 90}}) {
        const SpreadNumber spread = spread_number(c.value);
        EXPECT_EQ(spread.ones, c.ones) << c.value;
        EXPECT_EQ(spread.tens, c.tens) << c.value;
    }
}

// A point changes only with digits on both sides. Matches do not overlap: in "1.2.3" the 2 already
// belongs to the first match, so the second point stays.
TEST(DecimalComma, ReplacesThePointBetweenDigitRuns) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : std::initializer_list<Case>{{"0.5", "0,5"}, {"1.25", "1,25"}, {"300", "300"},
                                                     {"1.5 and 2.5", "1,5 and 2,5"}, {"1.", "1."},
                                                     {".5", ".5"}, {"1.2.3", "1,2.3"}, {"a.b", "a.b"},
                                                     {"", ""}}) {
        EXPECT_EQ(decimal_comma(c.in), c.out) << c.in;
    }
    Variables variables;
    variables.set_text("nav.variable.UNIT.kilometers", "kilometer");
    EXPECT_EQ(decimal_comma_distance("0.5", "nav.variable.UNIT.kilometers", variables), "0,5 kilometer");
    // There is no row for yards, so the number stands alone, without a trailing blank.
    EXPECT_EQ(decimal_comma_distance("2", "nav.variable.UNIT.yards", variables), "2");
}

// A small rule list of the Slavic kind: fractions, numbers ending in one,
// and the genitive for the rest.
bool fractional(const Decimal& n, std::string_view, const Variables&) { return n.is_fractional(); }
// The number is written from its value, not from the given digits, so "2.50" is spoken as "2,5".
NumeralForm fraction_form(const Decimal& n, std::string_view unit, const Variables&) {
    return {decimal_comma(plain_number(n.value)), with_suffix(unit, ".fractional")};
}
// This compares the whole value, not the last digit: 21 is not one and goes on to the genitive.
bool is_one(const Decimal& n, std::string_view, const Variables&) { return n.value == 1; }
// The number word is itself looked up, under the distance key of the unit, as "jedną" for miles.
// The digit stands in where that row is missing.
NumeralForm one_form(const Decimal&, std::string_view unit, const Variables& v) {
    const std::string* word = v.text(distance_id(unit, ".singular"));
    return {word ? *word : "1", with_suffix(unit, ".singular")};
}
// The tens check catches 10 to 19, whose last digit would mislead: 12 ends in 2 but takes the
// genitive. Otherwise the endings 2, 3 and 4 are left out, so 22 matches no rule.
bool genitive(const Decimal& n, std::string_view, const Variables&) {
    const SpreadNumber s = spread_number(n.value);
    return s.tens == 10 || s.ones < 2 || s.ones > 4;
}
// Given as the unit id's suffix, where the other forms give their whole key.
NumeralForm genitive_form(const Decimal& n, std::string_view, const Variables&) {
    return {plain_number(n.value), {}, ".genitive"};
}
// The order matters. The spread drops the fraction, so 0.3 would look like 0 to the genitive test
// and must be caught before it. The value 1 also passes that test, since its last digit is under
// 2, and so needs its own record first.
constexpr std::array<NumeralRule, 3> kRules = {{{&fractional, &fraction_form},
                                                {&is_one, &one_form},
                                                {&genitive, &genitive_form}}};

// A distance that no rule takes, such as 2 or 22, keeps the plain word of the unit. Text that is
// no decimal number reaches no rule and is joined unchanged to that plain word, as in "abc mile".
TEST(NumeralRules, TheFirstApplyingRecordChoosesTheForm) {
    Variables v;
    v.set_text("nav.variable.UNIT.miles", "mile");
    v.set_text("nav.variable.UNIT.miles.fractional", "mili");
    v.set_text("nav.variable.UNIT.miles.singular", "milę");
    v.set_text("nav.variable.UNIT.miles.genitive", "mil");
    v.set_text("nav.variable.DISTANCE.miles.singular", "jedną");
    struct Case {
        const char* distance;
        const char* out;
    };
    for (const Case& c : std::initializer_list<Case>{{"0.3", "0,3 mili"}, {"1", "jedną milę"},
                                                     {"2", "2 mile"}, {"22", "22 mile"},
                                                     {"12", "12 mil"}, {"21", "21 mil"},
                                                     {"5.0", "5 mil"}, {"2.50", "2,5 mili"},
                                                     {"abc", "abc mile"}, {"0x1A", "0x1A mile"}}) {
        EXPECT_EQ(apply_numeral_rules(kRules, c.distance, "nav.variable.UNIT.miles", v), c.out) << c.distance;
    }
    // A suffixed key without a row falls back to the unit's own word.
    v.set_text("nav.variable.UNIT.feet", "stóp");
    EXPECT_EQ(apply_numeral_rules(kRules, "7", "nav.variable.UNIT.feet", v), "7 stóp");
    // Here neither the suffixed key nor the unit itself has a row, so only the number is left.
    EXPECT_EQ(apply_numeral_rules(kRules, "7", "nav.variable.UNIT.none", v), "7");
    // A unit id too long for the key's room on the stack.
    const std::string long_unit = "nav.variable.UNIT." + std::string(100, 'x');
    // The key has 118 characters of unit id and 9 of suffix. Only the suffixed row exists, so a
    // shortened key would find nothing and the result would be a bare "7".
    v.set_text(long_unit + ".genitive", "iksów");
    EXPECT_EQ(apply_numeral_rules(kRules, "7", long_unit, v), "7 iksów");
}

// Both bounds are exclusive: 1 and 5 keep the unit's word, while 1.5 and 4.99 take the mapped one.
// The mapping is keyed by the spoken word, not the unit id, so "metrů", which is not listed, stays
// as it is. In "x.5" the point stays too, because the text is not a number.
TEST(UnitWordMapping, TakesTheMappedWordOverOneAndUnderFive) {
    constexpr std::array<UnitWordForm, 1> mapping = {{{"kilometrů", "kilometry"}}};
    Variables v;
    v.set_text("nav.variable.UNIT.kilometers", "kilometrů");
    v.set_text("nav.variable.UNIT.meters", "metrů");
    struct Case {
        const char* distance;
        const char* unit;
        const char* out;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"1", "kilometers", "1 kilometrů"}, {"1.5", "kilometers", "1,5 kilometry"},
             {"2", "kilometers", "2 kilometry"}, {"4.99", "kilometers", "4,99 kilometry"},
             {"5", "kilometers", "5 kilometrů"}, {"2.50", "kilometers", "2,5 kilometry"},
             {"3", "meters", "3 metrů"}, {"x.5", "kilometers", "x.5 kilometrů"},
             {"3", "yards", "3"}}) {
        EXPECT_EQ(decline_by_unit_word(mapping, c.distance, std::string("nav.variable.UNIT.") + c.unit, v),
                  c.out)
            << c.distance;
    }
}

TEST(BlankWords, AreFoundAfterAnyBlank) {
    // Each entry carries its leading blank as part of the word. A word at the very start of the
    // text is therefore not found, and of two blanks the second one serves.
    constexpr std::array<std::string_view, 4> words = {" улица", " пр-т", " площадь", " x"};
    struct Case {
        const char* text;
        std::array<bool, 4> holds;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"на Тверская улица.", {true, false, false, false}},
             {"на Невский пр-т и на Красная площадь", {false, true, true, false}},
             {"улица пр-т", {false, true, false, false}},  // no blank before the first
             {"на улицах x", {true, false, false, true}},  // a word may go on
             {"на  улица", {true, false, false, false}},
             {"на\tулица", {false, false, false, false}},  // only the blank itself
             {"", {false, false, false, false}},
             {" ул", {false, false, false, false}}}) {
        // The flags start as true so that the test also shows that the search clears the entries
        // it does not find, even for an empty text.
        std::array<bool, 4> holds{true, true, true, true};
        find_blank_words(c.text, words, holds);
        EXPECT_EQ(holds, c.holds) << c.text;
    }
}

// Letters outside ASCII count as word characters, so "Detå" and "åDet" stay, while a no-break
// space or a guillemet ends a word. In "DetDet" each half touches the other, so neither is
// replaced.
TEST(WholeWords, AreMatchedOnlyWhereNoWordCharacterTouches) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"Det er", "Den er"}, {"Detta Det", "Detta Den"}, {"Det.", "Den."}, {"(Det)", "(Den)"},
             {"Detå", "Detå"}, {"åDet", "åDet"}, {"Det\u00a0x", "Den\u00a0x"},
             {"«Det»", "«Den»"}, {"DetDet", "DetDet"}, {"Det", "Den"}, {"", ""}}) {
        EXPECT_EQ(replace_text(c.in, "Det", "Den", true), c.out) << c.in;
    }
    // Without the whole-word flag matches inside words count too, and without a limit all of them
    // are replaced.
    EXPECT_EQ(replace_text("aXbXc", "X", "YY"), "aYYbYYc");
    // The last argument limits the number of replacements, counted from the left.
    EXPECT_EQ(replace_text("aXbXc", "X", "", false, 1), "abXc");
    // An empty search text would match at every position, so it leaves the input as it is.
    EXPECT_EQ(replace_text("abc", "", "x"), "abc");
}

TEST(SentenceRules, RunInOrderAndNeverTouchProtectedSpans) {
    // Each rule works on the result of the one before. "Za 0.5 km ulica" first loses "ulica", then
    // "5 km" becomes "5 kilometers", and last the comma rule finds "Za 0.5 " and writes "Za 0,5 ".
    // The blank before the removed word remains.
    const std::array rules = {SentenceRule::literal("ulica", ""),
                              SentenceRule::pattern("(%d+) km", "%1 kilometers"),
                              SentenceRule::word("Det", "Den"),
                              anchored_decimal_comma("Za")};
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"Za 0.5 km ulica", "Za 0,5 kilometers "},
             {"Za 0.5km", "Za 0.5km"},  // no blank after the number
             {"Za  0.5 x", "Za  0.5 x"},
             {"za 0.5 x", "za 0.5 x"},
             {"Det Detta", "Den Detta"},
             {"na <BEGIN_PHONEME:ulica Det>ulica 5 km<END_PHONEME> ulica",
              "na <BEGIN_PHONEME:ulica Det>ulica 5 km<END_PHONEME> "},
             {"<AUDIO:ulica.wav> 5 km", "<AUDIO:ulica.wav> 5 kilometers"}}) {
        EXPECT_EQ(apply_sentence_rules(c.in, rules), c.out) << c.in;
    }
    // With the flag set, exactly one digit is allowed on each side of the point: 1.5 changes, 10.5
    // and 1.25 do not.
    const std::array one_digit = {anchored_decimal_comma("Après", true)};
    EXPECT_EQ(apply_sentence_rules("Après 1.5 km", one_digit), "Après 1,5 km");
    EXPECT_EQ(apply_sentence_rules("Après 10.5 km, Après 1.25 km", one_digit), "Après 10.5 km, Après 1.25 km");
}

// A rule is passed over where it cannot change the text; what the rules
// make of a sentence stays the same.
TEST(SentenceRules, ArePassedOverWhereTheyCannotApply) {
    // The first argument is the anchor, a plain text that must occur before the pattern is tried
    // at all.
    const SentenceRule anchored = SentenceRule::anchored_pattern("Po ", "Po (%d+) m", "Po %1 metroch");
    const SentenceRule plain = SentenceRule::pattern("(%d+) m", "%1 metroch");
    const SentenceRule comma = anchored_decimal_comma("Za");
    struct Case {
        const SentenceRule* rule;
        const char* text;
        bool may_apply;
    };
    // The check may say yes for a text that the rule then leaves alone, but must not say no for
    // one that it would change. "Za 5 km. 1.5" has the anchor and a point between digits, though
    // not together, and so passes. A rule without an anchor always passes here.
    for (const Case& c : std::initializer_list<Case>{
             {&anchored, "Po 5 m", true}, {&anchored, "Za 5 m", false}, {&plain, "Za 5 m", true},
             {&comma, "Za 0.5 km.", true}, {&comma, "Za 5 km.", false}, {&comma, "za 0.5 km.", false},
             {&comma, "Za 5 km. 1.5", true}}) {
        EXPECT_EQ(c.rule->may_apply(c.text), c.may_apply) << c.rule << " " << c.text;
    }
    EXPECT_EQ(anchored.apply("Po 5 m"), "Po 5 metroch");
    const std::array rules = {anchored, SentenceRule::literal("ulica", "")};
    EXPECT_EQ(apply_sentence_rules("Za 5 m.", rules), "Za 5 m.");
    EXPECT_EQ(apply_sentence_rules("Po 5 m ulica.", rules), "Po 5 metroch .");
    // The anchor inside the placeholder must neither be rewritten nor keep the later, unprotected
    // match from being found.
    EXPECT_EQ(apply_sentence_rules("<AUDIO:Po 5 m> Po 5 m", rules), "<AUDIO:Po 5 m> Po 5 metroch");
    // Matches that begin with the anchor are looked for from its first
    // occurrence on; others, from the start.
    EXPECT_EQ(apply_sentence_rules("Po x, Po 5 m, Po 6 m", rules), "Po x, Po 5 metroch, Po 6 metroch");
    // The anchor sits in the middle of the match, after the bar and the captured letter. A search
    // that began at the anchor would miss both. The capture keeps the case of the first letter,
    // and the bars are dropped.
    const std::array inside = {SentenceRule::anchored_pattern("eittipiste|", "|([Rr])eittipiste|", "%1eittipisteeseen")};
    EXPECT_EQ(apply_sentence_rules("x |Reittipiste| |reittipiste|", inside), "x Reittipisteeseen reittipisteeseen");
}

// Rules that share a gate are passed over together where the sentence lacks
// it, and see it again once a rule before them has changed the text.
TEST(SentenceRules, SharedGatesPassOverTheirRulesTogether) {
    // A gate is a text that every match of its rule contains: "a držte" is part of ", sa držte" as
    // well as of ". Sa držte". If the sentence lacks it, none of the rules that share it can
    // match.
    const std::array rules = {
        SentenceRule::literal(", sa držte", ", držte sa").sharing("a držte"),
        SentenceRule::literal(" a sa držte", " a držte sa").sharing("a držte"),
        SentenceRule::literal("x", "a držte").sharing("x"),  // writes the gate of the next
        SentenceRule::literal(". Sa držte", ". Držte sa").sharing("a držte"),
        SentenceRule::pattern("(%d+) m", "%1 metroch").sharing(" m"),
    };
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"Vľavo, sa držte a sa držte vpravo.", "Vľavo, držte sa a držte sa vpravo."},
             {"Vľavo a sa držte.", "Vľavo a držte sa."},
             {"x. Sa držte", "a držte. Držte sa"},
             {"Po 5 m.", "Po 5 metroch."},
             {"Po 5 km.", "Po 5 km."},
             {"Nič.", "Nič."}}) {
        EXPECT_EQ(apply_sentence_rules(c.in, rules), c.out) << c.in;
    }
    // A gate that is not part of the searched text could pass over a rule that does match, so it
    // is refused when the rule is built.
    EXPECT_THROW(SentenceRule::literal("ulica", "").sharing("ulice"), std::invalid_argument);
}

}  // namespace
}  // namespace routespeak::lang
