/*
 * Pins down the messages the JSON reader gives for bad input, down to file name, path and reason.
 * Text goes through parse, which refuses broken syntax, repeated keys, numbers too large and
 * oversized input. What passes is handed to check, which runs a reading function over the nodes
 * and returns the first rule it breaks as an error. The first test looks at parse alone, while the
 * others go through verdict, which turns the outcome into a string that is empty on success.
 * Changing the wording of a message therefore means changing the tables here.
 */
#include "json/reader.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace salvo::json {
namespace {

// The text of what a reader would report for `text` read by `read`, or "" when it reads.
std::string verdict(const std::string& text, const std::function<void(const Node&)>& read,
                    std::string_view records = {}) {
    // The parsed text is a temporary that is gone after this statement, so the error must own what
    // it reports.
    auto e = check(parse(text, "f.json", records), read);
    return e ? e->text() : "";
}

TEST(JsonReader, RefusedTextNamesWhereAndWhy) {
    struct Case {
        const char* what;
        std::string text;
        // Names the list whose entries are treated as records. With "kinds", the number error
        // reads "kinds[1]: speed:", the record first and then the field within it; the repeated
        // key keeps the joined path "kinds[0].speed".
        const char* records;
        std::string says;
    };
    // Lines and columns count from 1. In the first text the third line is two blanks, "b" in
    // quotes, a colon, a blank and then the brace, which makes the brace column 8.
    const Case cases[] = {
        {"bad text, by line and column", "{\n  \"a\": 1,\n  \"b\": }", "",
         "f.json: is not valid JSON at line 3, column 8: "},
        {"a key twice", R"({"kinds": [{"name": "a", "speed": 1, "speed": 2}]})", "kinds",
         "f.json: kinds[0].speed: appears twice in the same object; only one may be given"},
        {"a number beyond every number, in a record", R"({"kinds": [{"a": 1}, {"speed": 1e400}]})", "kinds",
         "f.json: kinds[1]: speed: is a number beyond the range of a number (1e400)"},
        {"empty", "", "", "f.json: is not valid JSON at line 1, column 1: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Parsed p = parse(c.text, "f.json", c.records);
        // Stops here when there is no error, because the next line reads through it.
        ASSERT_TRUE(p.error);
        // Compares only as many characters as the case gives. The syntax cases end at a colon,
        // which leaves the parser's own explanation after it open.
        EXPECT_EQ(p.error->text().substr(0, c.says.size()), c.says) << p.error->text();
    }
    Parsed line = parse("{\"a\": tru}", "", {}, kDefaultMaxBytes, 7);
    ASSERT_TRUE(line.error);
    EXPECT_NE(line.error->message.find("at line 7, column"), std::string::npos) << line.error->message;
    // The size rule comes before the syntax rule: 64 blanks are not valid JSON either, but with a
    // limit of 10 bytes the size is what gets reported.
    Parsed large = parse(std::string(64, ' '), "f.json", {}, 10);
    ASSERT_TRUE(large.error);
    EXPECT_EQ(large.error->text(), "f.json: is too large (64 bytes)");
}

TEST(JsonReader, ChecksNameTheFieldAndTheRule) {
    struct Case {
        const char* what;
        std::string text;
        std::function<void(const Node&)> read;
        std::string says;  // "" when it reads
    };
    // Points that are easy to miss: "_note" is let through although it is not in the known list,
    // so "b" is the field named. number() has a tighter range than single(): 1e8 would fit a float
    // but is refused, while single() is only shown to refuse 1e39, beyond a float's limit of about
    // 3.4e38. text() refuses an empty string, string() accepts it. Entries count from 0, so a list
    // of one has no entry 1.
    const Case cases[] = {
        {"an unknown field", R"({"a": 1, "_note": "x", "b": 2})",
         [](const Node& n) { n.expectObject({"a"}); }, "f.json: b: is not a known field (known: a)"},
        {"a missing field", R"({"a": {}})", [](const Node& n) { n.field("a").field("b"); },
         "f.json: a.b: is missing"},
        {"the wrong kind", R"({"a": [1, "x"]})", [](const Node& n) { n.field("a").element(1).number(); },
         "f.json: a[1]: must be a number, not a string"},
        {"out of range", R"({"a": 7})", [](const Node& n) { n.field("a").integer(1, 5); },
         "f.json: a: must be between 1 and 5, not 7"},
        {"not whole", R"({"a": 1.5})", [](const Node& n) { n.field("a").integer(); },
         "f.json: a: must be a whole number, not 1.5"},
        {"beyond a designer's numbers", R"({"a": 1e8})", [](const Node& n) { n.field("a").number(); },
         "f.json: a: is out of range (1e+08)"},
        {"beyond a float", R"({"a": 1e39})", [](const Node& n) { n.field("a").single(); },
         "f.json: a: is out of range (1e+39)"},
        {"a tuple of the wrong size", R"([1, 2])", [](const Node& n) { n.tuple(3); },
         "f.json: must have 3 entries, has 2"},
        {"past the end of a list", R"([1])", [](const Node& n) { n.element(1); }, "f.json: has no entry 1"},
        {"an empty text", R"({"a": ""})", [](const Node& n) { n.field("a").text(); },
         "f.json: a: must not be empty"},
        {"a negative count", R"({"a": -1})", [](const Node& n) { n.field("a").unsignedWhole(); },
         "f.json: a: must be a whole number of at least 0, not -1"},
        {"a nested value as text", R"({"a": [1]})", [](const Node& n) { n.field("a").scalarText(); },
         "f.json: a: must be a number, string or boolean, not a list"},
        {"an empty string is a string", R"({"a": ""})", [](const Node& n) { n.field("a").string(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Here the full message must match, not just its start.
        EXPECT_EQ(verdict(c.text, c.read), c.says);
    }
}

TEST(JsonReader, WholeNumbersAreReadExactly) {
    uint64_t seed = 0;
    int64_t frame = 0;
    std::string text;
    // The expected empty verdict also shows that the three reads inside ran to the end, so the
    // variables checked below were really set.
    EXPECT_EQ(verdict(R"({"seed": 18446744073709551615, "frame": 9007199254740993, "x": 2.5})",
                      [&](const Node& n) {
                          seed = n.field("seed").unsignedWhole();
                          frame = n.field("frame").whole(1, INT64_MAX);
                          text = n.field("x").scalarText();
                      }),
              "");
    EXPECT_EQ(seed, UINT64_MAX);
    EXPECT_EQ(frame, 9007199254740993);  // 2^53 + 1: a double would lose it
    EXPECT_EQ(text, "2.5");
    // This number is 2^64 - 1. Squeezed into a signed 64-bit integer it would turn into -1, so the
    // range has to be checked on the unsigned value, and the message must show its digits
    // unchanged.
    EXPECT_EQ(
        verdict(R"({"f": 18446744073709551615})", [](const Node& n) { n.field("f").whole(0, INT64_MAX); }),
        "f.json: f: must be between 0 and 9223372036854775807, not 18446744073709551615");
}

}  // namespace
}  // namespace salvo::json
