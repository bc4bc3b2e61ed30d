// The command-line host, run as a package author would run it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "support/packages.hpp"

namespace routespeak {
namespace {

// Starts the built host through a shell and judges it by its exit code and the bytes it prints,
// with no call into the library. Most tests go through one helper, which writes the input to a
// temporary file, collects the output and hands both results back in this record. The JSON tests
// then cut the output at line ends and rely on position: answer i belongs to input line i. The
// test of unreadable files opens its own pipe, because it needs the error text that the helper
// drops.
struct CliRun {
    std::string out;
    // Stays -1 when the pipe could not be opened or the shell did not exit normally, so it cannot
    // be mistaken for an exit code.
    int status = -1;
};

// Runs the host with `args`, feeding `input` on standard input; standard
// error is dropped.
CliRun run(const std::string& args, const std::string& input) {
    std::random_device rd;
    // The random number keeps runs that go on side by side from sharing one input file.
    const auto file = std::filesystem::temp_directory_path() / ("routespeak-cli-" + std::to_string(rd()));
    // The unnamed stream closes at the end of this statement, so the whole input is on disk before
    // the shell opens the file.
    std::ofstream(file, std::ios::binary) << input;
    // The shell splits args, so a caller must quote an argument that holds blanks, as the hooks
    // test does with its sentence.
    const std::string command =
        std::string(ROUTESPEAK_CLI) + " " + args + " < '" + file.string() + "' 2>/dev/null";
    CliRun result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> buffer{};
    std::size_t n;
    // Reads to the end of the output before pclose; a host still writing would otherwise lose its
    // reader.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.out.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    // pclose gives a wait status, not the exit code, which has to be unpacked from it.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove(file);
    return result;
}

TEST(Cli, SpeaksOneLinePerEvent) {
    // The empty line between the two events gets no answer: three input lines, two output lines.
    const CliRun r = run("speak --package en-GB",
                      "{\"trigger\": \"GPS_SIGNAL_LOST\"}\n\n{\"trigger\": \"ROUTE_RECALCULATION\"}\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "GPS signal lost.\nNew route calculated.\n");
}

TEST(Cli, JsonModeReportsBadLinesAndGoesOn) {
    const CliRun r = run("speak --package en-GB --json",
                      "{\"trigger\": \"SPEED_WARNER\", \"voice_settings\": {\"tts_output_format\": \"tts01\"}}\n"
                      "{not json\n"
                      "{\"trigger\": 7}\n"
                      "{\"trigger\": \"NOPE\"}\n"
                      "{\"trigger\": \"GPS_SIGNAL_LOST\"}\n");
    // The two bad lines make the exit code non-zero although the run goes on to the last event.
    EXPECT_NE(r.status, 0);
    std::vector<nlohmann::json> lines;
    std::size_t start = 0;
    // Only text closed by a line end counts as an answer, and a piece that is not JSON throws and
    // fails the test.
    for (std::size_t end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(nlohmann::json::parse(r.out.substr(start, end - start)));
    }
    ASSERT_EQ(lines.size(), 5u) << r.out;
    EXPECT_EQ(lines[0]["result"], "\x1b\\audio=\"/speeding_beep22K.wav\"\\");
    EXPECT_EQ(lines[0]["prompt_id"], "nav.speedsignal");
    EXPECT_TRUE(lines[1].contains("error"));
    EXPECT_TRUE(lines[2].contains("error"));
    // An unknown trigger is not an error: its answer has a null result and a null prompt id.
    EXPECT_TRUE(lines[3]["result"].is_null());
    EXPECT_TRUE(lines[3]["prompt_id"].is_null());
    EXPECT_EQ(lines[4]["result"], "GPS signal lost.");
    // The escape byte is written escaped.
    EXPECT_NE(r.out.find("\\u001b"), std::string::npos);
}

// An event file that is a folder or cannot be read is named, and the run
// fails; the files that can be read are still answered.
TEST(Cli, UnreadableEventFilesFail) {
    const auto folder = std::filesystem::temp_directory_path() / "routespeak-cli-folder";
    std::filesystem::create_directories(folder);
    const auto events = folder / "events.jsonl";
    std::ofstream(events) << "{\"trigger\": \"GPS_SIGNAL_LOST\"}\n";
    // The first path exists but is a folder, the second names no file at all.
    for (const std::string& bad : {folder.string(), (folder / "missing.jsonl").string()}) {
        // The bad path comes before the good one, so the sentence in the output shows that the
        // host went on. Standard error is joined in because the complaint is looked for there too.
        const std::string command = std::string(ROUTESPEAK_CLI) + " speak --package en-GB '" +
                                    bad + "' '" + events.string() + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        std::array<char, 4096> buffer{};
        for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
            out.append(buffer.data(), n);
        }
        const int status = pclose(pipe);
        // Asks for a normal exit with a non-zero code, so a run ended by a signal does not pass as
        // a reported failure.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << bad;
        EXPECT_NE(out.find(bad + ": "), std::string::npos) << out;
        EXPECT_NE(out.find("GPS signal lost.\n"), std::string::npos) << out;
    }
    std::filesystem::remove_all(folder);
}

TEST(Cli, UnknownPackageFails) {
    EXPECT_NE(run("speak --package xx-XX", "").status, 0);
    EXPECT_NE(run("speak --package ../../etc", "").status, 0);
}

TEST(Cli, Hooks) {
    // Digits of the road numbers are spoken singly, and a pair of zeros becomes "double oh": 1002
    // gives "1 double oh 2".
    EXPECT_EQ(run("hooks --package en-US --sentence 'Take A1234 towards B1002'", "").out,
              "Take A1 2 3 4 towards B1 double oh 2\n");
    EXPECT_EQ(run("hooks --package en-GB --distance 0.5 --unit nav.variable.UNIT.kilometers", "").out,
              "0.5 kilometres\n");
}

}  // namespace
}  // namespace routespeak

namespace routespeak {
namespace {

// Bad input of every kind: each line gets an error or a defined answer, and
// the lines after it are still answered.
TEST(Cli, BadInputNeverStopsTheRun) {
    std::string input;
    // Nested 100000 deep, as a whole line here and inside a field in the next; both must come back
    // as errors, not end the process.
    input += std::string(100000, '[') + std::string(100000, ']') + "\n";
    input += "{\"trigger\": \"GPS_SIGNAL_LOST\", \"maneuver_1\": " + std::string(50000, '[') +
             std::string(50000, ']') + "}\n";
    input += "{\"trigger\": \"" + std::string(2000000, 'A') + "\"}\n";
    // The bytes ff and fe never occur in UTF-8, so this line must get an error.
    input += "{\"trigger\": \"\xff\xfe\"}\n";
    // 1e999 is beyond the range of a double and gives an error, while the -300 of the next event
    // is an ordinary number and still gets a prompt.
    input += "{\"trigger\": \"RANGE\", \"maneuver_1\": {\"id\": \"JUNCTION\", \"turn\": \"QUITE_LEFT\", "
             "\"dist_to\": 1e999, \"dist_unit\": \"METERS\", \"dist_to_unit_string\": \"3\"}}\n";
    input += "{\"trigger\": \"RANGE\", \"maneuver_1\": {\"id\": \"JUNCTION\", \"turn\": \"QUITE_LEFT\", "
             "\"dist_to\": -300, \"dist_unit\": \"METERS\", \"dist_to_unit_string\": \"three hundred\"}}\n";
    // 1e300 fits a double but no built-in integer type, so it cannot simply be converted to an
    // exit number.
    input += "{\"trigger\": \"RANGE\", \"maneuver_1\": {\"id\": \"ROUNDABOUT\", \"extra_integer\": 1e300, "
             "\"dist_to\": 3, \"dist_unit\": \"METERS\", \"dist_to_unit_string\": \"3\"}}\n";
    input += "{\"trigger\": \"RANGE\", \"maneuver_1\": {\"id\": \"TELEPORT\", \"dist_to\": 3}}\n";
    input += "{\"trigger\": \"BOGUS\"}\n";
    input += "{\"trigger\": \"RANGE\", \"maneuver_count\": \"two\"}\n";
    input += "{\"trigger\": \"GPS_SIGNAL_LOST\"}\n";
    const CliRun r = run("speak --package en-GB --json", input);
    EXPECT_NE(r.status, 0);
    std::vector<nlohmann::json> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(nlohmann::json::parse(r.out.substr(start, end - start)));
    }
    // Eleven lines in, eleven answers out; a host that stopped early would leave fewer.
    ASSERT_EQ(lines.size(), 11u);
    // In order: the two deep nestings, the invalid UTF-8, the number out of range and the count
    // given as text.
    for (std::size_t i : {0u, 1u, 3u, 4u, 9u}) {
        EXPECT_TRUE(lines[i].contains("error")) << i << ": " << lines[i].dump();
    }
    EXPECT_TRUE(lines[2]["result"].is_null());  // an unknown trigger writes nothing
    EXPECT_EQ(lines[5]["prompt_id"], "nav.afterdistance.turnkeep.-.-.-.-.-");
    // No exit has that number: the roundabout is announced without it.
    EXPECT_EQ(lines[6]["prompt_id"], "nav.afterdistance.enterroundabout.-.-.-.-.-");
    EXPECT_TRUE(lines[7]["result"].is_null());
    EXPECT_TRUE(lines[8]["result"].is_null());
    EXPECT_EQ(lines[10]["result"], "GPS signal lost.");
}

// Every error a line gets quotes the host's text at fault cut short.
TEST(Cli, ErrorsQuoteHostTextCutShort) {
    const std::string long_text(1'000'000, 'x');
    const std::string lines[] = {
        "{\"trigger\": \"" + long_text + "\n",  // unterminated text
        "{\"trigger\": \"" + long_text + "\x01\"}\n",  // a control byte in a text
        "{\"" + long_text + "\": 1}\n",
        "{\"trigger\": \"GPS_SIGNAL_LOST\", \"voice_settings\": {\"tts_output_format\": \"" + long_text + "\"}}\n",
        "{\"trigger\": \"GPS_SIGNAL_LOST\", \"main_attribute_array\": {\"language_code\": \"" + long_text + "\"}}\n",
    };
    for (const std::string& line : lines) {
        // One run per line, so the whole output is a single JSON document and can be parsed
        // without splitting.
        const CliRun r = run("speak --package en-GB --json", line);
        EXPECT_NE(r.status, 0);
        ASSERT_FALSE(r.out.empty());
        const auto out = nlohmann::json::parse(r.out);
        ASSERT_TRUE(out.contains("error")) << r.out.substr(0, 200);
        const std::string what = out["error"];
        EXPECT_LT(what.size(), 300u) << what.substr(0, 300);
        // The quote must keep the start of the text and mark the cut, so a message that merely
        // leaves the text out fails.
        EXPECT_NE(what.find("xxxx..."), std::string::npos) << what;
    }
}

TEST(Cli, PlainOutputKeepsOneLinePerEvent) {
    const CliRun r = run("speak --package en-GB",
                         "{\"trigger\": \"RANGE\", \"maneuver_count\": 1, \"maneuver_1\": {\"id\": \"JUNCTION\", "
                         "\"turn\": \"QUITE_LEFT\", \"dist_to\": 300, \"dist_unit\": \"METERS\", "
                         "\"dist_to_unit_string\": \"300\", \"next_street\": [{\"text\": \"High\\nRoad\"}]}}\n"
                         "{\"trigger\": \"GPS_SIGNAL_LOST\"}\n");
    // The street name holds a line break once its JSON escape is read; it must come out as a
    // blank, or the first event would take two lines.
    EXPECT_EQ(r.out, "In 300 metres, turn left onto High Road.\nGPS signal lost.\n");
}

}  // namespace
}  // namespace routespeak
