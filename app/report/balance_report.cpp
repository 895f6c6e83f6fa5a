/*
 * Turns the attempts of one or more runs into a tall chart of six panels, written with cairo as
 * SVG or PNG. Attempts come from the caller or from readEvents(), which picks the result lines out
 * of a JSON-lines text. missionRows() joins neighbouring attempts at a mission into one row, and
 * drawAll() plots those rows and the gun prices over a shared mission axis. A Panel paints its
 * frame and grid when constructed, then turns values into positions for the marks drawn over it,
 * so the order of the calls decides what covers what. drawReport() owns the surface and returns a
 * message, empty on success.
 */
#include "report/balance_report.hpp"

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include "game/progress/missions.hpp"
#include "json/reader.hpp"

namespace salvo::report {

namespace {

// Missions a run needs more tries than this for are walls: drawn in red.
constexpr int kWallAttempts = 3;
constexpr double kWidth = 1400, kPanelHeight = 230, kTop = 90, kLeft = 90, kRight = 40, kGap = 40;

struct Colour {
    double r, g, b;
};
constexpr Colour kRunColours[] = {{0.12, 0.47, 0.71}, {1.00, 0.50, 0.05}, {0.17, 0.63, 0.17},
                                  {0.58, 0.40, 0.74}, {0.55, 0.34, 0.29}, {0.89, 0.47, 0.76}};
constexpr Colour kWall{0.84, 0.15, 0.16};
constexpr Colour kTarget{0.3, 0.3, 0.3};

void set(cairo_t* cr, Colour c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void text(cairo_t* cr, double x, double y, const std::string& s, double size, double alignX = 0) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_move_to(cr, x - e.x_advance * alignX, y);
    cairo_show_text(cr, s.c_str());
}

// A round step for an axis of this span: 1, 2 or 5 times a power of ten.
double niceStep(double span) {
    // Aims at about five steps. A span of 130 gives raw 26 and p 10; 10 and 20 are too small, so
    // the step is 50. The floor of 1e-9 keeps log10 away from zero.
    double raw = span / 5.0;
    double p = std::pow(10.0, std::floor(std::log10(std::max(raw, 1e-9))));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * p) return m * p;
    return 10 * p;
}

// Values from 10000 up are shortened, so 25000 becomes "25k". Smaller ones print without trailing
// zeros.
std::string number(double v) {
    char buf[32];
    if (std::fabs(v) >= 10000)
        std::snprintf(buf, sizeof buf, "%.0fk", v / 1000);
    else
        std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// One panel: missions along x, one quantity up.
class Panel {
  public:
    Panel(cairo_t* cr, double top, int missions, double maxY, const std::string& title,
          const std::string& unit)
        : cr_(cr), top_(top), missions_(std::max(missions, 1)) {
        // step_ and maxY_ must be set before the first call of y(), which divides by maxY_. The
        // top is rounded up to a whole step, so 130 gives a step of 50 and an axis to 150. A
        // quantity that is zero everywhere still gets an axis up to 1.
        step_ = niceStep(std::max(maxY, 1.0));
        maxY_ = std::ceil(std::max(maxY, 1.0) / step_) * step_;
        double w = kWidth - kLeft - kRight;
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_rectangle(cr, kLeft, top, w, kPanelHeight);
        cairo_fill(cr);
        // Grid and y axis.
        cairo_set_line_width(cr, 1);
        for (double v = 0; v <= maxY_ + 1e-9; v += step_) {
            cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
            cairo_move_to(cr, kLeft, y(v));
            cairo_line_to(cr, kLeft + w, y(v));
            cairo_stroke(cr);
            cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
            text(cr, kLeft - 8, y(v) + 4, number(v), 12, 1.0);
        }
        // Mission numbers.
        for (int m = 1; m <= missions_; ++m)
            if (m == 1 || m % 5 == 0) text(cr, x(m), top + kPanelHeight + 16, std::to_string(m), 12, 0.5);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_rectangle(cr, kLeft, top, w, kPanelHeight);
        cairo_stroke(cr);
        text(cr, kLeft, top - 8, title, 15);
        cairo_save(cr);
        // The point is set before the rotation, so it is in page coordinates. After it the text
        // runs up the page, and moving back by half the width centres it. Save and restore keep
        // the rotation away from later drawing.
        cairo_move_to(cr, 22, top + kPanelHeight / 2);
        cairo_rotate(cr, -M_PI / 2);
        cairo_set_font_size(cr, 12);
        cairo_text_extents_t e;
        cairo_text_extents(cr, unit.c_str(), &e);
        cairo_rel_move_to(cr, -e.x_advance / 2, 0);
        cairo_show_text(cr, unit.c_str());
        cairo_restore(cr);
    }
    // The centre of the mission's slot: with 10 missions a slot is 127 wide and mission 1 sits at
    // 90 + 63.5 = 153.5.
    double x(double mission) const { return kLeft + (mission - 0.5) * (kWidth - kLeft - kRight) / missions_; }
    // Cairo's y grows downwards, so a larger value gives a smaller y: 0 lies on the panel's bottom
    // edge and maxY_ on its top edge.
    double y(double v) const { return top_ + kPanelHeight - v / maxY_ * kPanelHeight; }
    double slot() const { return (kWidth - kLeft - kRight) / missions_; }

    // A line with dots through the missions a run has, offset a little per run so runs side by
    // side stay apart.
    void series(const std::vector<MissionRow>& rows, const std::function<double(const MissionRow&)>& value,
                Colour c, double offset, bool dashed = false, bool dots = true, bool passedOnly = true) {
        cairo_set_line_width(cr_, dashed ? 1.5 : 2);
        if (dashed) {
            double d[] = {6, 4};
            cairo_set_dash(cr_, d, 2, 0);
        }
        set(cr_, c);
        // A mission the run never passed has no passing attempt: the line breaks there.
        bool first = true;
        for (const MissionRow& r : rows) {
            if (passedOnly && !r.passed) {
                first = true;
                continue;
            }
            double px = x(r.mission) + offset, py = y(value(r));
            if (first)
                cairo_move_to(cr_, px, py);
            else
                cairo_line_to(cr_, px, py);
            first = false;
        }
        // Stroking empties the path, so the first dot below does not join onto the line. The dash
        // must be cleared by hand, or it would stay on the context for later drawing.
        cairo_stroke(cr_);
        cairo_set_dash(cr_, nullptr, 0, 0);
        if (!dots) return;
        for (const MissionRow& r : rows) {
            if (passedOnly && !r.passed) continue;
            cairo_arc(cr_, x(r.mission) + offset, y(value(r)), 3, 0, 2 * M_PI);
            cairo_fill(cr_);
        }
    }
    // Bars, one per mission and run, side by side within the mission's slot.
    void bars(const std::vector<MissionRow>& rows, const std::function<double(const MissionRow&)>& value,
              const std::function<Colour(const MissionRow&)>& colour, int run, int runs) {
        // The bars share 80 percent of the slot. With 10 missions and 2 runs each gets 50.8, so
        // for mission 1 they start at 102.7 and 153.5; drawing 0.9 of that width leaves a gap
        // between them.
        double w = slot() * 0.8 / runs;
        for (const MissionRow& r : rows) {
            double left = x(r.mission) - slot() * 0.4 + w * run;
            set(cr_, colour(r));
            cairo_rectangle(cr_, left, y(value(r)), w * 0.9, y(0) - y(value(r)));
            if (r.passed) {
                cairo_fill(cr_);
                continue;
            }
            // Never passed (left through a rewarded video, or the run ended): hatched.
            cairo_set_line_width(cr_, 1.5);
            cairo_stroke_preserve(cr_);
            cairo_save(cr_);
            cairo_clip(cr_);
            // Each line climbs by w across the bar, so the loop starts w above the bar and runs on
            // below it to fill the corners; the clip cuts off what sticks out.
            for (double hy = y(value(r)) - w; hy < y(0) + w; hy += 6) {
                cairo_move_to(cr_, left, hy + w);
                cairo_line_to(cr_, left + w, hy);
            }
            cairo_stroke(cr_);
            cairo_restore(cr_);
        }
    }
    // Lines between the smallest and largest value of the runs at each mission.
    void spread(const std::vector<std::vector<MissionRow>>& runs,
                const std::function<double(const MissionRow&)>& value, bool passedOnly = true) {
        if (runs.size() < 2) return;
        for (int m = 1; m <= missions_; ++m) {
            // The limits start crossed, so lo > hi afterwards means no run had a usable row for
            // this mission and nothing is drawn. Where the runs agree, the band is still one unit
            // high.
            double lo = 1e300, hi = -1e300;
            for (const auto& rows : runs)
                for (const MissionRow& r : rows)
                    if (r.mission == m && (r.passed || !passedOnly)) {
                        lo = std::min(lo, value(r));
                        hi = std::max(hi, value(r));
                    }
            if (lo > hi) continue;
            cairo_set_source_rgba(cr_, 0.5, 0.5, 0.5, 0.25);
            cairo_rectangle(cr_, x(m) - slot() * 0.35, y(hi), slot() * 0.7, std::max(y(lo) - y(hi), 1.0));
            cairo_fill(cr_);
        }
    }

  private:
    cairo_t* cr_;
    double top_;
    int missions_;
    double maxY_ = 1, step_ = 1;
};

struct Legend {
    std::string label;
    Colour colour;
    bool dashed = false;
};

void legend(cairo_t* cr, double x, double y, const std::vector<Legend>& items) {
    for (const Legend& l : items) {
        set(cr, l.colour);
        cairo_set_line_width(cr, 3);
        if (l.dashed) {
            double d[] = {6, 4};
            cairo_set_dash(cr, d, 2, 0);
        }
        cairo_move_to(cr, x, y - 4);
        cairo_line_to(cr, x + 24, y - 4);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        text(cr, x + 30, y, l.label, 12);
        cairo_text_extents_t e;
        cairo_text_extents(cr, l.label.c_str(), &e);
        x += 30 + e.x_advance + 24;
    }
}

void drawAll(cairo_t* cr, const std::vector<RunData>& runs, const std::vector<GunPrice>& guns,
             double height) {
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.97);
    cairo_rectangle(cr, 0, 0, kWidth, height);
    cairo_fill(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    std::vector<std::vector<MissionRow>> rows;
    int missions = 1;
    for (const RunData& r : runs) {
        // The rows are worked out once for all the panels, which get the same mission count so
        // that a mission stands at the same x in each.
        rows.push_back(missionRows(r));
        for (const MissionRow& m : rows.back()) missions = std::max(missions, m.mission);
    }
    auto maxOf = [&](const std::function<double(const MissionRow&)>& f) {
        double m = 0;
        for (const auto& rs : rows)
            for (const MissionRow& r : rs) m = std::max(m, f(r));
        return m;
    };
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    text(cr, kLeft, 34, "Balance report: how each mission went, per run", 22);
    std::vector<Legend> items;
    for (size_t i = 0; i < runs.size(); ++i)
        items.push_back({runs[i].name, kRunColours[i % std::size(kRunColours)]});
    legend(cr, kLeft, 62, items);
    size_t n = runs.size();
    // Centres the runs on the mission, 4 apart: three runs get -4, 0 and 4, two get -2 and 2.
    auto offset = [&](size_t i) { return n < 2 ? 0.0 : (static_cast<double>(i) - (n - 1) / 2.0) * 4.0; };
    auto colourOf = [&](size_t i) { return kRunColours[i % std::size(kRunColours)]; };
    double top = kTop + 20;

    auto attempts = [](const MissionRow& r) { return static_cast<double>(r.attempts); };
    // The axis reaches at least 4, so the wall line drawn at 3 is inside the panel even when every
    // mission passed at the first try.
    Panel a(cr, top, missions, std::max(maxOf(attempts), static_cast<double>(kWallAttempts + 1)),
            "Attempts until passed (red: more than " + std::to_string(kWallAttempts) +
                ", a wall; hatched: never passed, left through a rewarded video)",
            "attempts");
    for (size_t i = 0; i < n; ++i)
        a.bars(
            rows[i], attempts,
            [&](const MissionRow& r) {
                // A pass at the third attempt keeps the run's colour and one at the fourth turns
                // red; a mission never passed is red after a single try.
                return r.attempts > kWallAttempts || !r.passed ? kWall : colourOf(i);
            },
            static_cast<int>(i), static_cast<int>(n));
    cairo_set_source_rgba(cr, kWall.r, kWall.g, kWall.b, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, kLeft, a.y(kWallAttempts));
    cairo_line_to(cr, kWidth - kRight, a.y(kWallAttempts));
    cairo_stroke(cr);
    top += kPanelHeight + kGap + 20;

    auto time = [](const MissionRow& r) { return r.time; };
    Panel t(cr, top, missions, maxOf(time), "Game time of the passing attempt", "seconds");
    t.spread(rows, time);
    for (size_t i = 0; i < n; ++i) t.series(rows[i], time, colourOf(i), offset(i));
    top += kPanelHeight + kGap + 20;

    auto kills = [](const MissionRow& r) { return static_cast<double>(r.kills); };
    auto heads = [](const MissionRow& r) { return static_cast<double>(r.headshots); };
    auto target = [](const MissionRow& r) { return static_cast<double>(r.target); };
    Panel k(
        cr, top, missions, std::max(maxOf(kills), maxOf(target)),
        "Kills (solid) and headshots (dots only) of the passing attempt, against the kills needed (dashed)",
        "enemies");
    k.spread(rows, kills);
    // The kills needed are taken from the first run only. Passing false for passedOnly keeps the
    // line whole across missions that run never passed.
    if (!rows.empty()) k.series(rows[0], target, kTarget, 0, true, false, false);
    for (size_t i = 0; i < n; ++i) {
        k.series(rows[i], kills, colourOf(i), offset(i));
        for (const MissionRow& r : rows[i]) {
            if (!r.passed) continue;
            set(cr, colourOf(i));
            cairo_rectangle(cr, k.x(r.mission) + offset(i) - 3, k.y(heads(r)) - 3, 6, 6);
            cairo_stroke(cr);
        }
    }
    top += kPanelHeight + kGap + 20;

    auto health = [](const MissionRow& r) { return static_cast<double>(r.health); };
    Panel h(cr, top, missions, 100, "Health left at the end of the passing attempt", "hit points");
    h.spread(rows, health);
    for (size_t i = 0; i < n; ++i) h.series(rows[i], health, colourOf(i), offset(i));
    top += kPanelHeight + kGap + 20;

    auto coins = [](const MissionRow& r) { return static_cast<double>(r.coins); };
    Panel c(cr, top, missions, maxOf(coins), "Coins earned per mission (all its attempts)", "coins");
    for (size_t i = 0; i < n; ++i)
        c.bars(
            rows[i], coins, [&](const MissionRow&) { return colourOf(i); }, static_cast<int>(i),
            static_cast<int>(n));
    top += kPanelHeight + kGap + 20;

    auto total = [](const MissionRow& r) { return static_cast<double>(r.cumulativeCoins); };
    double topPrice = 0;
    for (const GunPrice& g : guns) topPrice = std::max(topPrice, static_cast<double>(g.price));
    Panel s(cr, top, missions, std::max(maxOf(total), topPrice),
            guns.empty() ? "Coins earned so far in the run"
                         : "Coins earned so far in the run, against the store's gun prices (grey)",
            "coins");
    s.spread(rows, total, false);
    // Labels that would overlap the one below are left out; the line stays.
    std::vector<GunPrice> byPrice = guns;
    std::sort(byPrice.begin(), byPrice.end(),
              [](const GunPrice& a, const GunPrice& b) { return a.price < b.price; });
    // No label is placed yet, so the first priced gun gets one. Prices rise, so y only moves up
    // the page; a gun at the same price as a labelled one is 0 away and gets no label.
    double lastLabel = 1e9;
    for (const GunPrice& g : byPrice) {
        if (g.price <= 0) continue;
        cairo_set_source_rgba(cr, 0.45, 0.45, 0.45, 0.8);
        cairo_set_line_width(cr, 1);
        double d[] = {2, 3};
        cairo_set_dash(cr, d, 2, 0);
        cairo_move_to(cr, kLeft, s.y(g.price));
        cairo_line_to(cr, kWidth - kRight, s.y(g.price));
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        if (lastLabel - s.y(g.price) >= 12) {
            text(cr, kWidth - kRight - 6, s.y(g.price) - 3, g.name + " " + number(g.price), 11, 1.0);
            lastLabel = s.y(g.price);
        }
    }
    for (size_t i = 0; i < n; ++i) s.series(rows[i], total, colourOf(i), offset(i), false, false, false);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    text(cr, kWidth / 2, top + kPanelHeight + 36, "mission", 14, 0.5);
}

}  // namespace

// Adds to the attempts run already holds and does not clear them, so a failure part way leaves
// those read before it. error is set only when the result is false.
bool readEvents(std::string_view text, RunData& run, std::string& error) {
    using json::Node;
    size_t pos = 0;
    // lineNo moves on for blank lines too, since continue still runs the increment; messages
    // therefore name the line's place in the whole text.
    for (int lineNo = 1; pos < text.size(); ++lineNo) {
        size_t nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        if (line.empty()) continue;
        json::Parsed parsed = json::parse(line, "", {}, json::kDefaultMaxBytes, lineNo);
        if (parsed.error) {
            error = parsed.error->text();
            return false;
        }
        // Only the result lines' own fields are read; the rest of each line is for other readers.
        auto fault = json::check(parsed, [&](const Node& j) {
            auto type = j.optionalField("type");
            if (!type || type->string() != "result") return;
            Attempt a;
            a.mission = j.field("mission").integer(1, kMissionCount);
            a.result = j.field("result").text();
            a.kills = j.field("kills").integer(0, std::numeric_limits<int>::max());
            if (auto target = j.optionalField("target"))
                a.target = target->integer(0, std::numeric_limits<int>::max());
            a.headshots = j.field("headshots").integer(0, std::numeric_limits<int>::max());
            a.coins = j.field("coins").integer(0, std::numeric_limits<int>::max());
            a.health = j.field("health").integer();
            a.time = j.field("time").real(0, std::numeric_limits<double>::max());
            run.attempts.push_back(a);
        });
        if (fault) {
            error = "line " + std::to_string(lineNo) + ": " + fault->text();
            return false;
        }
    }
    return true;
}

// Only neighbouring attempts are joined. Mission 3 failed with 10 coins, failed with 20 and passed
// with 50 makes one row of 3 attempts and 80 coins; playing mission 3 again after that opens a new
// row. A row never passed keeps the default time, kills, headshots and health.
std::vector<MissionRow> missionRows(const RunData& run) {
    std::vector<MissionRow> rows;
    long total = 0;
    for (const Attempt& a : run.attempts) {
        if (rows.empty() || rows.back().mission != a.mission || rows.back().passed) {
            rows.push_back(MissionRow{});
            rows.back().mission = a.mission;
        }
        MissionRow& r = rows.back();
        ++r.attempts;
        r.coins += a.coins;
        total += a.coins;
        r.cumulativeCoins = total;
        r.target = a.target;
        if (a.result == "passed") {
            r.passed = true;
            r.time = a.time;
            r.kills = a.kills;
            r.headshots = a.headshots;
            r.health = a.health;
        }
    }
    return rows;
}

std::string drawReport(const std::vector<RunData>& runs, const std::string& path,
                       const std::vector<GunPrice>& guns) {
    // Six panels of 290 with the room above and below: 110 + 1740 + 20 = 1870. A panel added to
    // drawAll() must be counted here.
    double height = kTop + 20 + 6 * (kPanelHeight + kGap + 20) + 20;
    // The size test comes first because size() - 4 would wrap round on a shorter name and
    // compare() would throw. The match is exact, so ".PNG" is refused.
    bool svg = path.size() >= 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    bool png = path.size() >= 4 && path.compare(path.size() - 4, 4, ".png") == 0;
    if (!svg && !png) return "the report's name must end in .png or .svg: '" + path + "'";
    cairo_surface_t* surface = svg ? cairo_svg_surface_create(path.c_str(), kWidth, height)
                                   : cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(kWidth),
                                                                static_cast<int>(height));
    // Cairo returns a surface object even on failure, so it is held before its status is looked at
    // and is released on every return below.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> hold(surface, cairo_surface_destroy);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        return "cannot write '" + path + "': " + cairo_status_to_string(cairo_surface_status(surface));
    cairo_t* cr = cairo_create(surface);
    drawAll(cr, runs, guns, height);
    // A cairo context keeps its first error and ignores drawing after it, so one look at the end
    // covers the whole of drawAll().
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    // The PNG is written while the surface is still usable, so this stays ahead of finish.
    // Finishing is what completes an SVG file, which is why the surface's status is read once more
    // after it.
    if (png && status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        return "cannot write '" + path + "': " + cairo_status_to_string(status);
    return {};
}

}  // namespace salvo::report
