// A run recorded by `salvo play --record` and played again without the bot gives the same events;
// recordings that do not fit are refused with a message that says why.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "runner/input_tape.hpp"
#include "runner/runner.hpp"
#include "testing/read_file.hpp"
#include "testing/temp_dir.hpp"

namespace salvo::runner {
namespace {

namespace fs = std::filesystem;

using salvo::testing::readFile;

// One mission recorded once for the whole suite.
class ReplayTest : public ::testing::Test {
  protected:
    // GoogleTest runs this once, before the first test of the suite, so a mission is played for
    // the recording a single time and the tests share its files. They must leave run.tape and
    // recorded.jsonl as they are.
    static void SetUpTestSuite() {
        dir_ = new testing::TempDir();
        sink_ = std::tmpfile();
        RunOptions o;
        o.storePath = (*dir_ / "recorded.sqlite").string();
        o.eventsPath = (*dir_ / "recorded.jsonl").string();
        o.recordPath = (*dir_ / "run.tape").string();
        o.missions = 1;
        // Both streams go to one temporary file that is not read back. It stays open for the
        // replays too and is closed when the suite ends.
        o.out = o.err = sink_;
        // Only the error text is kept from the summary. The byte-for-byte test asserts that it is
        // empty, while the other tests stop at their own ASSERT if the tape cannot be read.
        recordError_ = new std::string(runPlay(o).error);
    }
    static void TearDownTestSuite() {
        std::fclose(sink_);
        delete recordError_;
        delete dir_;
    }
    // Takes the settings of the run from the tape's header, then sets where this replay writes. An
    // empty store name plays in memory. The name must differ from the recording's, or the events
    // would go over recorded.jsonl.
    RunSummary replay(const Tape& tape, const std::string& name, const std::string& store = "") {
        RunOptions o;
        std::string err;
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns
        // a summary.
        EXPECT_TRUE(applyRecordedOptions(tape.header.options, o, err)) << err;
        // The options hold a pointer to the caller's tape, which therefore has to outlive the call
        // to runPlay.
        o.replay = &tape;
        o.storePath = store;
        o.eventsPath = (*dir_ / (name + ".jsonl")).string();
        o.out = o.err = sink_;
        return runPlay(o);
    }
    // Reads the file anew on each call, so a test gets its own copy to cut or damage.
    static std::string tapeBytes() { return readFile(*dir_ / "run.tape"); }

    static inline testing::TempDir* dir_ = nullptr;
    static inline std::FILE* sink_ = nullptr;
    static inline std::string* recordError_ = nullptr;
};

TEST_F(ReplayTest, ReplayGivesTheRecordedEventsByteForByte) {
    ASSERT_EQ(*recordError_, "");
    TapeRead read = readTape(tapeBytes());
    ASSERT_TRUE(read.tape) << read.error;
    // Compact: far fewer frame lines than frames played.
    EXPECT_LT(read.tape->frames.size(), static_cast<size_t>(read.tape->endFrame));
    std::string recorded = readFile(*dir_ / "recorded.jsonl");
    // Makes sure the recording holds a passed mission, so that the equal files below are not
    // merely two empty or broken runs.
    ASSERT_NE(recorded.find("\"result\":\"passed\""), std::string::npos);

    // In memory, and on a new store file made from the snapshot.
    RunSummary mem = replay(*read.tape, "memory");
    EXPECT_EQ(mem.error, "");
    EXPECT_EQ(readFile(*dir_ / "memory.jsonl"), recorded);
    // This name is not in the folder yet, so the replay has to create the store itself.
    std::string store = (*dir_ / "replayed.sqlite").string();
    RunSummary file = replay(*read.tape, "file", store);
    EXPECT_EQ(file.error, "");
    EXPECT_EQ(readFile(*dir_ / "file.jsonl"), recorded);
    // The value is the highest mission open to the player. It is 1 on a new store, and passing
    // mission 1 makes it 2.
    EXPECT_EQ(file.passedLevels, 2);

    // A store that is there is never played over.
    std::string before = readFile(store);
    RunSummary again = replay(*read.tape, "again", store);
    EXPECT_NE(again.error.find("exists"), std::string::npos) << again.error;
    EXPECT_EQ(readFile(store), before);
}

TEST_F(ReplayTest, RecordingOfOtherContentIsRefused) {
    TapeRead read = readTape(tapeBytes());
    ASSERT_TRUE(read.tape) << read.error;
    // Changed on a copy, with frames and options untouched, so the content hash is the only thing
    // that can cause the refusal.
    Tape other = *read.tape;
    other.header.contentHash = "0000000000000000";
    RunSummary s = replay(other, "other");
    EXPECT_NE(s.error.find("other content"), std::string::npos) << s.error;
    // An empty list shows that the refusal came before a mission was finished.
    EXPECT_TRUE(s.missions.empty());
}

TEST_F(ReplayTest, TruncatedDamagedAndForeignRecordingsAreRefusedSayingWhich) {
    std::string bytes = tapeBytes();
    TapeRead whole = readTape(bytes);
    ASSERT_TRUE(whole.tape) << whole.error;
    const Tape& tape = *whole.tape;
    // The cases below use the frames at index 7 and 8 and cut into the line of the tenth, so the
    // tape must be longer than that.
    ASSERT_GT(tape.frames.size(), 10u);
    // Cut in the middle of the line of the tenth recorded frame: the ninth is the last whole one.
    std::string ninth = frameLine(tape.frames[8]);
    // The search works because frameLine gives the same bytes as the recorder wrote, line end
    // included. The cut falls five bytes into the next line, so cut - 5 is exactly the end of the
    // ninth.
    size_t cut = bytes.find(ninth) + ninth.size() + 5;
    std::string damaged = bytes;
    // One flipped bit near the start of the ninth line. The line no longer fits its seal, so the
    // eighth frame is the last good one.
    damaged[bytes.find(ninth) + 2] ^= 0x01;
    TapeHeader newer = tape.header;
    newer.version = kTapeFormatVersion + 1;
    // The first line is swapped for a newly sealed header and the rest kept, so only the version
    // number is different.
    std::string newerBytes = headerLine(newer) + bytes.substr(bytes.find('\n') + 1);

    struct Case {
        const char* what;
        std::string bytes;
        std::string says;
    };
    // Messages give the number of the frame in the run, not its index in the tape. The two differ
    // because the tape has fewer frame lines than frames played.
    const std::string ninthFrame = std::to_string(tape.frames[8].frame);
    const std::string eighthFrame = std::to_string(tape.frames[7].frame);
    const Case cases[] = {
        {"cut inside a frame", bytes.substr(0, cut), "truncated after frame " + ninthFrame},
        {"cut after a whole frame", bytes.substr(0, cut - 5), "truncated after frame " + ninthFrame},
        {"without its end", bytes.substr(0, bytes.rfind("{\"end\"")),
         "truncated after frame " + std::to_string(tape.frames.back().frame)},
        {"a flipped byte", damaged, "damaged after frame " + eighthFrame},
        {"another format version", newerBytes, "format version " + std::to_string(kTapeFormatVersion + 1)},
        {"not a recording", "{\"hello\":1}\n", "not a salvo recording"},
        {"empty", "", "empty"},
        {"a version that is not a number", sealedLine(R"({"format":"salvo-input-tape","version":"1"})"),
         "header is damaged: version: must be a whole number, not a string"},
        {"a field no frame has", headerLine(tape.header) + sealedLine(R"({"f":3,"zoom":1})"),
         "damaged after frame 0 (line 2): zoom: is not a known field"},
        {"frames out of order",
         headerLine(tape.header) + frameLine(tape.frames[1]) + frameLine(tape.frames[0]),
         "(line 3): f: must be after the frame before (" + std::to_string(tape.frames[1].frame) + ")"},
        {"a pointer of five values",
         headerLine(tape.header) + sealedLine(R"({"f":3,"p":[0,0,false,false,false]})"),
         "p: must have 6 entries, has 5"},
        {"an unknown widget press",
         headerLine(tape.header) + sealedLine(R"({"f":3,"w":[["swipe",0,"A/B"]]})"),
         "w[0][0]: is not a widget press"},
    };
    for (const Case& c : cases) {
        TapeRead r = readTape(c.bytes);
        // A refused recording gives no tape at all, not even the frames before the damage; the
        // error carries the reason.
        EXPECT_FALSE(r.tape) << c.what;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.what << ": " << r.error;
    }
}

TEST_F(ReplayTest, RecordedOptionsThatAreWrongNameTheirField) {
    TapeRead read = readTape(tapeBytes());
    ASSERT_TRUE(read.tape) << read.error;
    const std::string good = read.tape->header.options;
    // Changes one field of the recorded options and gives back the JSON text. The value is itself
    // parsed as JSON, so "-1" becomes a number and "\"high\"" a string. A path that does not exist
    // is created, which is how /device/gpu adds an unknown field.
    auto with = [&](const std::string& field, const std::string& value) {
        auto j = nlohmann::json::parse(good);
        j[nlohmann::json::json_pointer(field)] = nlohmann::json::parse(value);
        return j.dump();
    };
    struct Case {
        std::string options;
        const char* says;
    };
    // The paths use slashes and the messages dots: /services/adsFill is reported as
    // services.adsFill. Level 46 is the first value above the range of 1 to 45.
    const Case cases[] = {
        {"[1]", "must be an object, not a list"},
        {with("/seed", "-1"), "seed: must be a whole number of at least 0, not -1"},
        {with("/level", "46"), "level: must be between 1 and 45, not 46"},
        {with("/skill", "\"high\""), "skill: must be a number, not a string"},
        {with("/services/adsFill", "1.5"), "services.adsFill: must be between 0 and 1, not 1.5"},
        {with("/device/gpu", "1"), "device.gpu: is not a known field"},
    };
    for (const Case& c : cases) {
        RunOptions o;
        std::string err;
        EXPECT_FALSE(applyRecordedOptions(c.options, o, err)) << c.options;
        // The fixed opening and the case's text are searched as one string, so the field has to be
        // named directly after the opening.
        EXPECT_NE(err.find(std::string("the recording's options are malformed: ") + c.says),
                  std::string::npos)
            << err;
    }
    RunOptions o;
    std::string err;
    // This is 2^64 - 1, the largest unsigned 64-bit value. A signed integer cannot hold it, and a
    // double, with its 53 bits of precision, would round it up to 2^64.
    EXPECT_TRUE(applyRecordedOptions(with("/seed", "18446744073709551615"), o, err)) << err;
    EXPECT_EQ(o.seed, 18446744073709551615ull) << "a seed is read exactly, to its last bit";
}

// Lines whose seal is sound but whose values are of the wrong kind or out of range, as a damaged
// or hostile file can have them: each is refused naming the line, and nothing throws.
TEST_F(ReplayTest, SealedLinesWithValuesOfTheWrongKindOrRangeAreRefusedNamingTheLine) {
    TapeRead whole = readTape(tapeBytes());
    ASSERT_TRUE(whole.tape) << whole.error;
    const Tape& tape = *whole.tape;
    // Two good lines, so the line under test is the third, as the expected message says.
    const std::string head = headerLine(tape.header) + frameLine(tape.frames[0]);
    const std::string first = std::to_string(tape.frames[0].frame);
    // One above the first frame, so the order check is met and the refusal comes from the other
    // value. If the first frame were 3, a case would read {"f":4,"dt":0}.
    const std::string next = std::to_string(tape.frames[0].frame + 1);
    struct Case {
        std::string line;  // the third line, after the header and the first frame
        std::string says;
    };
    const std::string damaged = "damaged after frame " + first + " (line 3)";
    // The large numbers are valid JSON but do not fit their fields: 1e40 and 1e300 are beyond a
    // float, whose largest value is about 3.4e38, and 1e10 is beyond a 32-bit integer. The last
    // two cases put a bad end line where a frame could stand.
    const Case cases[] = {
        {R"({"f":1e300})", damaged},
        {R"({"f":)" + next + R"(.5})", damaged},
        {R"({"f":"7"})", damaged},
        {R"({"f":)" + next + R"(,"dt":0})", damaged},
        {R"({"f":)" + next + R"(,"dt":-0.016})", damaged},
        {R"({"f":)" + next + R"(,"dt":1e40})", damaged},
        {R"({"f":)" + next + R"(,"a":{"Mouse X":1e300}})", damaged},
        {R"({"f":)" + next + R"(,"a":0.5})", damaged},
        {R"({"f":)" + next + R"(,"b":true})", damaged},
        {R"({"f":)" + next + R"(,"p":[1,2]})", damaged},
        {R"({"f":)" + next + R"(,"p":[1e300,0,false,false,false,0]})", damaged},
        {R"({"f":)" + next + R"(,"w":[["button",1e10,"MenuCanvas"]]})", damaged},
        {R"({"f":)" + next + R"(,"w":[["button",-1,"MenuCanvas"]]})", damaged},
        {R"({"f":)" + next + R"(,"w":["button"]})", damaged},
        {R"({"end":-4})", damaged},
        {R"({"end":4.5})", damaged},
    };
    for (const Case& c : cases) {
        // A good end line follows, so the recording cannot be refused merely for lacking its end.
        std::string bytes = head + sealedLine(c.line) + endLine(tape.endFrame);
        // Declared outside the macro, because ASSERT_NO_THROW runs its statement in a block of its
        // own and r is needed after it.
        TapeRead r;
        ASSERT_NO_THROW(r = readTape(bytes)) << c.line;
        EXPECT_FALSE(r.tape) << c.line;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.line << ": " << r.error;
    }

    // The header: its format and version are looked at before its seal, so a header of any
    // content is refused with its reason (a version that is an object used to throw).
    const std::string all = tapeBytes();
    // The recorded frames and end line, unchanged, so whatever is refused below comes from the
    // header.
    const std::string rest = all.substr(all.find('\n') + 1);
    // The order of the checks shows in the messages. A wrong format means it is no recording of
    // ours. A version that is not a whole number is damage, while -3 is a whole number and is
    // reported as a version. The last cases have a known version and fail on options or store:
    // 1e20 is beyond even a 64-bit integer and 1e300 beyond a float.
    const Case headers[] = {
        {R"({"format":"salvo-input-tape","version":{"seed":1}})", "header is damaged"},
        // A repeated key makes the line no JSON object we read at all.
        {R"({"format":"salvo-input-tape","version":1,"version":1})", "not a salvo recording"},
        {R"({"format":"salvo-input-tape","version":"1"})", "header is damaged"},
        {R"({"format":"salvo-input-tape","version":1.5})", "header is damaged"},
        {R"({"format":"salvo-input-tape","version":-3})", "format version -3"},
        {R"({"format":7,"version":1})", "not a salvo recording"},
        {R"({"format":"salvo-input-tape","version":1,"content":"x","options":3,"store":{}})",
         "header is damaged"},
        {R"({"format":"salvo-input-tape","version":1,"content":"x","options":{},"store":{"Coins":{"int":1e20}}})",
         "header is damaged"},
        {R"({"format":"salvo-input-tape","version":1,"content":"x","options":{},"store":{"Vol":{"float":1e300}}})",
         "header is damaged"},
    };
    for (const Case& c : headers) {
        TapeRead r;
        ASSERT_NO_THROW(r = readTape(sealedLine(c.line) + rest)) << c.line;
        EXPECT_FALSE(r.tape) << c.line;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.line << ": " << r.error;
    }
}

}  // namespace
}  // namespace salvo::runner
