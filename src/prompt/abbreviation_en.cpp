// Abbreviations of names in English orthography: street types of North
// American and British addresses, a few place names, interstates and the
// reading of road numbers with zeros.
#include "prompt/abbreviation.hpp"

#include <iterator>

namespace routespeak::abbreviation_en {

namespace {

// Abbreviation of the last word to its expansion. No expansion is itself an
// abbreviation of the table.
constexpr std::pair<std::string_view, std::string_view> kLastWordAbbr[] = {
    {"Aly", "Alley"}, {"Anx", "Annex"}, {"Arc", "Arcade"}, {"Ave", "Avenue"}, {"Byu", "Bayou"},
    {"Bch", "Beach"}, {"Bnd", "Bend"}, {"Blf", "Bluff"}, {"Blfs", "Bluffs"}, {"Btm", "Bottom"},
    {"Bldg", "Building"}, {"Blvd", "Boulevard"}, {"Br", "Branch"}, {"Brg", "Bridge"},
    {"Brk", "Brook"}, {"Brks", "Brooks"}, {"Bg", "Burg"}, {"Bgs", "Burgs"}, {"Byp", "Bypass"},
    {"Cp", "Camp"}, {"Cyn", "Canyon"}, {"Cpe", "Cape"}, {"Crt", "Court"}, {"Cswy", "Causeway"},
    {"Ctr", "Center"}, {"Ctrs", "Centers"}, {"Cir", "Circle"}, {"Cirs", "Circles"},
    {"Clf", "Cliff"}, {"Clfs", "Cliffs"}, {"Clb", "Club"}, {"Cmn", "Common"},
    {"Cmns", "Commons"}, {"Cntr", "Center"}, {"Cor", "Corner"}, {"Cors", "Corners"},
    {"Crse", "Course"}, {"Ct", "Court"}, {"Cts", "Courts"}, {"Cv", "Cove"}, {"Cvs", "Coves"},
    {"Crk", "Creek"}, {"Cres", "Crescent"}, {"Crst", "Crest"}, {"Xing", "Crossing"},
    {"Xrd", "Crossroad"}, {"Xrds", "Crossroads"}, {"Curv", "Curve"}, {"Dl", "Dale"},
    {"Dm", "Dam"}, {"Dvsn", "Diversion"}, {"Dv", "Divide"}, {"Dr", "Drive"}, {"Drs", "Drives"},
    {"Est", "Estate"}, {"Ests", "Estates"}, {"Expwy", "Expressway"}, {"Expy", "Expressway"},
    {"Ext", "Extension"}, {"Exts", "Extensions"}, {"Fls", "Falls"}, {"Fry", "Ferry"},
    {"Fld", "Field"}, {"Flds", "Fields"}, {"Flt", "Flat"}, {"Flts", "Flats"}, {"Frd", "Ford"},
    {"Frds", "Fords"}, {"Frst", "Forest"}, {"Frg", "Forge"}, {"Frgs", "Forges"},
    {"Frk", "Fork"}, {"Frks", "Forks"}, {"Ft", "Fort"}, {"Fwy", "Freeway"}, {"Gdn", "Garden"},
    {"Gdns", "Gardens"}, {"Gtwy", "Gateway"}, {"Gln", "Glen"}, {"Glns", "Glens"},
    {"Grn", "Green"}, {"Grns", "Greens"}, {"Grv", "Grove"}, {"Grvs", "Groves"},
    {"Hbr", "Harbor"}, {"Hbrs", "Harbors"}, {"Hvn", "Haven"}, {"Hts", "Heights"},
    {"Hwy", "Highway"}, {"Hl", "Hill"}, {"Hls", "Hills"}, {"Holw", "Hollow"}, {"Inlt", "Inlet"},
    {"Int'L", "International"}, {"Int'l", "International"}, {"Intl", "International"},
    {"Is", "Island"}, {"Iss", "Islands"}, {"Jct", "Junction"}, {"Jcts", "Junctions"},
    {"Ky", "Key"}, {"Kys", "Keys"}, {"Knl", "Knoll"}, {"Knls", "Knolls"}, {"Lk", "Lake"},
    {"Lks", "Lakes"}, {"Lndg", "Landing"}, {"Ln", "Lane"}, {"Lgt", "Light"}, {"Lgts", "Lights"},
    {"Lf", "Loaf"}, {"Lck", "Lock"}, {"Lcks", "Locks"}, {"Ldg", "Lodge"}, {"Ltn", "Longturn"},
    {"Mkt", "Market"}, {"Mnr", "Manor"}, {"Mnrs", "Manors"}, {"Mdw", "Meadow"},
    {"Mdws", "Meadows"}, {"Ml", "Mill"}, {"Mls", "Mills"}, {"Msn", "Mission"},
    {"Mtwy", "Motorway"}, {"Mt", "Mount"}, {"Mtn", "Mountain"}, {"Mtns", "Mountains"},
    {"Nck", "Neck"}, {"Orch", "Orchard"}, {"Ovl", "Oval"}, {"Opas", "Overpass"},
    {"Orgn", "Organization"}, {"Pky", "Parkway"}, {"Pkw", "Parkway"}, {"Pkwy", "Parkway"},
    {"Psge", "Passage"}, {"Pne", "Pine"}, {"Pnes", "Pines"}, {"Pl", "Place"}, {"Pln", "Plain"},
    {"Plns", "Plains"}, {"Plz", "Plaza"}, {"Pt", "Point"}, {"Pts", "Points"}, {"Prt", "Port"},
    {"Prts", "Ports"}, {"Pr", "Prairie"}, {"Radl", "Radial"}, {"Rnch", "Ranch"},
    {"Rpd", "Rapid"}, {"Rpds", "Rapids"}, {"Rst", "Rest"}, {"Rdg", "Ridge"}, {"Rdgs", "Ridges"},
    {"Riv", "River"}, {"Rd", "Road"}, {"Rds", "Roads"}, {"Rng", "Range"}, {"Rte", "Route"},
    {"Shl", "Shoal"}, {"Shls", "Shoals"}, {"Shr", "Shore"}, {"Shrs", "Shores"},
    {"Skwy", "Skyway"}, {"Spg", "Spring"}, {"Spgs", "Springs"}, {"Sq", "Square"},
    {"Sqs", "Squares"}, {"Sta", "Station"}, {"Stra", "Stravenue"}, {"Strm", "Stream"},
    {"St", "Street"}, {"Sts", "Streets"}, {"Smt", "Summit"}, {"Ter", "Terrace"},
    {"Terr", "Terrace"}, {"Trwy", "Throughway"}, {"Trce", "Trace"}, {"Trak", "Track"},
    {"Trfy", "Trafficway"}, {"Trl", "Trail"}, {"Tunl", "Tunnel"}, {"Trlr", "Trailer"},
    {"Tpk", "Turnpike"}, {"Tpke", "Turnpike"}, {"Upas", "Underpass"}, {"Un", "Union"},
    {"Uns", "Unions"}, {"Vly", "Valley"}, {"Vlys", "Valleys"}, {"Via", "Viaduct"},
    {"Vw", "View"}, {"Vws", "Views"}, {"Vlg", "Village"}, {"Vlgs", "Villages"}, {"Vl", "Ville"},
    {"Vis", "Vista"}, {"Whse", "Warehouse"}, {"Wl", "Well"}, {"Wls", "Wells"},
};
// A row added or dropped must change this count too. A word entered twice passes the check, but
// WordTable keeps the first row of a word, so the second has no effect. Case counts in the lookup,
// which is why "Int'L" and "Int'l" have a row each and a final "ST" stays "ST".
static_assert(std::size(kLastWordAbbr) == 200);

// The position of a word decides its reading. "St John St N" becomes "Saint John Street North":
// the first "St" gets the rules for words before the last one, and the final "N" is a compass
// word, so the second "St" counts as the last word and is looked up in the table. The compass
// rules run on every word, so "E Main St" gives "East Main Street". They match capitals only,
// whereas the word list ignores ASCII case: in "Main St n" the "St" still becomes "Street", but
// "n" stays.
const abbreviation::Orthography& rules() {
    // Built on the first call and shared by all later ones. The order of the road number rows
    // matters: "A1001" fits all three, and the first must take it to give "A1 double oh 1", since
    // the second would give "A1 oh 0 1". "B2034" passes the first and becomes "B2 oh 3 4"; "M1203"
    // gets to the third and becomes "M1 2 oh 3". Each result holds blanks, so no later whole-word
    // row matches it again.
    static const abbreviation::Orthography kRules{
        .cardinal_words = {"N", "S", "E", "W", "NE", "NW", "SE", "SW", "North", "South", "East",
                           "West", "Northeast", "Northwest", "Southeast", "Southwest"},
        .all_except_last_words_rules = abbreviation::make_rules({
            {"[Dd][Rr]", "Doctor"},
            {"[Ss][Tt]", "Saint"},
            {"SF", "San Francisco "},
            {"NY", "New York "},
            {"NJ", "New Jersey "},
            {"Int'L", "International"},
            {"Int'l", "International"},
            {"Intl", "International"},
            {"SR", "State Road"},
        }),
        .last_word_abbr = {std::begin(kLastWordAbbr), std::end(kLastWordAbbr)},
        .all_words_rules = abbreviation::make_rules({
            {"I%-(%d+)", "Interstate %1"},
            {"[Jj][Rr]", "Junior"},
            // Road numbers with zeros: A1001, B2034, M1203.
            {"(%u%d)00(%d)", "%1 double oh %2"},
            {"(%u%d)0(%d)(%d)", "%1 oh %2 %3"},
            {"(%u%d)(%d)0(%d)", "%1 %2 oh %3"},
        }),
        .cardinal_rules = abbreviation::make_rules({
            {"N%-?E", "North East"},
            {"N%-?W", "North West"},
            {"S%-?E", "South East"},
            {"S%-?W", "South West"},
            {"N", "North"},
            {"S", "South"},
            {"E", "East"},
            {"W", "West"},
        }),
    };
    return kRules;
}

}  // namespace

// A word followed by "/" is looked up in the last-word table as well, so "Main St/Oak Ave" comes
// back as "Main Street/Oak Avenue".
std::string expand_abbreviation(std::string_view phrase) {
    return abbreviation::expand(rules(), phrase);
}

// The "en" row of kOrthographies points here, so codes such as "en-US" and "zh-Latn" arrive here
// too. What `out` already holds stays in front of the expansion. `phrase` must not be a view into
// `out`: it is still being read while `out` grows, and growth can move the buffer.
void append_expansion(std::string& out, std::string_view phrase) {
    abbreviation::append_expansion(out, rules(), phrase);
}

}  // namespace routespeak::abbreviation_en
