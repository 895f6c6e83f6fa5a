// The balance report of a small fixed events file: what it reads, and a picture that is drawn.
#include <gtest/gtest.h>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <fstream>
#include <string>

#include "report/balance_report.hpp"
#include "testing/temp_dir.hpp"

namespace salvo::report {
namespace {

// Text drawing fills the font library's process-wide caches; they are emptied once the tests
// are done, so the leak checker sees only what the report itself left.
class FontCaches : public ::testing::Environment {
  public:
    // Cairo is reset first because its cached font faces still hold fontconfig objects. FcFini
    // must run once nothing refers to them any more.
    void TearDown() override {
        cairo_debug_reset_static_data();
        FcFini();
    }
};
// The initialiser runs before main, so the environment is registered by the time the tests start.
// GoogleTest takes ownership of the object, so nothing here deletes it.
const auto* const kFontCaches = ::testing::AddGlobalTestEnvironment(new FontCaches);

// Mission 1 passed first time, mission 2 failed twice then passed, mission 3 left through a video.
const char* kEvents =
    R"({"type":"scene","index":0,"name":"Splash","time":0,"frame":0}
{"type":"result","mission":1,"scene":"Dust","result":"passed","kills":6,"target":5,"headshots":4,"coins":700,"health":100,"time":22.2,"frames":1674}
{"type":"result","mission":2,"scene":"Snow","result":"failed","kills":3,"target":6,"headshots":1,"coins":200,"health":0,"time":30.5,"frames":1800}
{"type":"event","name":"level_failed","time":80,"frame":4000}
{"type":"result","mission":2,"scene":"Snow","result":"failed","kills":4,"target":6,"headshots":2,"coins":250,"health":0,"time":31.0,"frames":1860}
{"type":"result","mission":2,"scene":"Snow","result":"passed","kills":7,"target":6,"headshots":3,"coins":800,"health":45,"time":40.0,"frames":2400}
{"type":"result","mission":3,"scene":"Town","result":"skipped","kills":2,"target":8,"headshots":0,"coins":100,"health":0,"time":20.0,"frames":1200}
)";

TEST(BalanceReport, RowsCountAttemptsUntilPassedAndSumCoins) {
    RunData run;
    std::string err;
    ASSERT_TRUE(readEvents(kEvents, run, err)) << err;
    // Of the seven lines in the fixture only the five results become attempts; the scene line and
    // the level_failed event do not.
    ASSERT_EQ(run.attempts.size(), 5u);
    auto rows = missionRows(run);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].attempts, 1);
    EXPECT_EQ(rows[1].attempts, 3);
    EXPECT_TRUE(rows[1].passed);
    EXPECT_DOUBLE_EQ(rows[1].time, 40.0);  // the passing attempt's
    EXPECT_EQ(rows[1].kills, 7);
    EXPECT_EQ(rows[1].health, 45);
    // 200 + 250 + 800 = 1250: failed attempts pay too, while time, kills and health come from the
    // passing one alone.
    EXPECT_EQ(rows[1].coins, 1250);  // every attempt's
    // The running total goes by mission: 700 + 1250 = 1950 here, and the skipped mission's 100
    // makes it 2050 in the next row.
    EXPECT_EQ(rows[1].cumulativeCoins, 1950);
    EXPECT_FALSE(rows[2].passed);
    EXPECT_EQ(rows[2].cumulativeCoins, 2050);
}

TEST(BalanceReport, MalformedEventsAreNamedByLine) {
    struct Case {
        const char* text;
        const char* says;
    };
    for (const Case& c :
         {Case{"{\"type\":\"scene\"}\nnot json\n", "is not valid JSON at line 2, column 2"},
          Case{"{\"type\":\"result\",\"mission\":1}\n", "line 1: result: is missing"},
          Case{"{\"type\":\"result\",\"mission\":1,\"mission\":2}\n", "mission: appears twice"},
          Case{"\n{\"type\":\"result\",\"mission\":1,\"result\":\"passed\",\"kills\":-3}\n",
               "line 2: kills: must be between 0 and"}}) {
        // Fresh for each case, so a message left by the case before cannot satisfy the search.
        RunData run;
        std::string err;
        EXPECT_FALSE(readEvents(c.text, run, err));
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
}

TEST(BalanceReport, DrawsAPictureWhosePlotAreaIsNotBlank) {
    testing::TempDir dir;
    RunData a, b;
    std::string err;
    ASSERT_TRUE(readEvents(kEvents, a, err)) << err;
    // Copied before the names are set. The two runs then differ only in name and in the time of
    // the first attempt, 22.2 against 30.
    b = a;
    a.name = "seed 1";
    b.name = "seed 2";
    b.attempts[0].time = 30;
    std::string png = (dir / "report.png").string();
    ASSERT_EQ(drawReport({a, b}, png), "");

    // Cairo returns a surface in an error state, not null, when the file cannot be read, so the
    // status is checked before the size is used.
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    EXPECT_EQ(w, 1400);
    EXPECT_GT(h, 1500);
    // The first panel (attempts) holds bars: many pixels there are neither white nor grey.
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Rows are stride bytes apart, which may be more than 4 * w, so the offset of a row must use
    // the stride.
    int stride = cairo_image_surface_get_stride(s);
    int coloured = 0;
    // With w at 1400 this scans 210 rows of 1250 pixels, 262500 in all. The 2000 asked for below
    // are under one percent of them.
    for (int y = 120; y < 330; ++y)
        for (int x = 100; x < w - 50; ++x) {
            const unsigned char* p = data + y * stride + x * 4;  // B, G, R, x
            // White and grey have three equal channels, so both differences from red, p[2], are 0
            // for them. The bytes are promoted to int, so a difference may be negative before
            // std::abs.
            if (std::abs(p[0] - p[2]) > 40 || std::abs(p[1] - p[2]) > 40) ++coloured;
        }
    // The pixel pointer belongs to the surface, so this comes after the last read through it.
    cairo_surface_destroy(s);
    EXPECT_GT(coloured, 2000);

    std::string svg = (dir / "report.svg").string();
    ASSERT_EQ(drawReport({a}, svg), "");
    std::ifstream in(svg);
    std::string head(256, '\0');
    in.read(head.data(), 256);
    EXPECT_NE(head.find("<svg"), std::string::npos);

    // The ending of the file name picks the format, and an unknown one is refused with the two
    // that work.
    EXPECT_NE(drawReport({a}, (dir / "report.txt").string()).find(".png or .svg"), std::string::npos);
    EXPECT_NE(drawReport({a}, (dir / "missing" / "r.png").string()), "");
}

}  // namespace
}  // namespace salvo::report
