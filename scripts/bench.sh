#!/usr/bin/env bash
# Builds the release preset, runs the performance benchmarks and a full campaign from a fresh
# store, and prints one table: each figure, its floor on the bare libraries, the ratio, the target.
#   bash scripts/bench.sh            everything (the campaign takes about half a minute)
#   bash scripts/bench.sh --no-campaign
set -euo pipefail
cd "$(dirname "$0")/.."
campaign=1
[[ "${1:-}" == "--no-campaign" ]] && campaign=0

cmake --preset release >/dev/null
cmake --build --preset release -j "${JOBS:-6}" --target salvo perf_bench >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

./build/release/bench/app/perf/perf_bench --benchmark_format=json --benchmark_out="$work/bench.json" \
    --benchmark_out_format=json >/dev/null 2>"$work/bench.err" || { cat "$work/bench.err"; exit 1; }

peak() {  # peak resident set in kB of the command after it; its CPU seconds go to $work/cpu
    /usr/bin/time -f '%M %U %S' -o "$work/rss" "$@" >"$work/out" 2>/dev/null
    read -r kb user sys <"$work/rss"
    python3 -c "print($user + $sys)" >"$work/cpu"
    echo "$kb"
}
if [[ $campaign == 1 ]]; then
    # One core for the game: the service thread shares it.
    peak taskset -c 0 ./build/release/app/salvo play --campaign --store "$work/campaign.sqlite" --seed 1 --quiet \
        >"$work/campaign.rss"
    grep "wall time" "$work/out" | tail -n 1 >"$work/campaign.txt"
    cp "$work/cpu" "$work/campaign.cpu"
    # The first three missions visit every environment scene once.
    peak ./build/release/app/salvo play --missions 3 --store "$work/one.sqlite" --seed 1 --quiet >"$work/one.rss"
fi

python3 - "$work" "$campaign" <<'EOF'
import json, re, sys
work, campaign = sys.argv[1], sys.argv[2] == "1"
runs = {b["name"]: b for b in json.load(open(f"{work}/bench.json"))["benchmarks"]}
def t(name, unit):  # CPU time of a benchmark in `unit`: steadier than wall time on a shared machine
    b = runs[name]
    scale = {"ns": 1, "us": 1e3, "ms": 1e6}
    return b["cpu_time"] * scale[b["time_unit"]] / scale[unit]
rows = []
def row(figure, value, floor, target, ok):
    ratio = f"{value / floor:.2f}" if floor else "-"
    rows.append((figure, value, floor, ratio, target, "met" if ok else "MISSED"))

load = max(t(f"BM_SceneLoad/{i}", "ms") for i in (2, 3, 4))
row("scene load until first frame (ms, worst scene)", load, None, "<= 20", load <= 20)
if campaign:
    line = open(f"{work}/campaign.txt").read()
    wall = float(re.search(r"([\d.]+) s wall time", line).group(1))
    cpu = float(open(f"{work}/campaign.cpu").read())
    fps = int(re.search(r"(\d+) frames/s", line).group(1))
    row(f"campaign wall time (s, one core; {fps} frames/s)", wall, None, "<= 30", wall <= 30)
    row("  its CPU time (s, user + system)", cpu, None, "", True)
    rss = int(open(f"{work}/campaign.rss").read()) / 1024
    one = int(open(f"{work}/one.rss").read()) / 1024
    row("peak memory over the campaign (MB)", rss, None, "<= 64", rss <= 64)
    row("peak memory: campaign / first three missions", rss / one, None, "flat (<= 1.1)", rss / one <= 1.1)
fight = t("BM_FightFrame/iterations:600", "us")
floor = t("BM_FloorBullet", "us") + t("BM_FloorCrowd", "us")
row("bot-played frame of mission 45, its fight (us)", fight, None, "<= 50", fight <= 50)
row("  same frame against bare physics + crowd (us)", fight, floor, "<= 1.3 x", fight <= 1.3 * floor)
fa = runs["BM_FightFrameAllocations/iterations:600"]
# Steady frames: no object created or destroyed and no enemy died in them; the rest are events.
row("allocations per frame in that fight, all frames", fa["allocs_per_frame"], None, "", True)
row(f"  per steady frame ({fa['steady_frames']:.0%} of frames)", fa["allocs_per_steady_frame"], None, "0",
    fa["allocs_per_steady_frame"] == 0)
row("  share of steady frames allocating nothing", fa["steady_frames_allocating_nothing"], None, "1",
    fa["steady_frames_allocating_nothing"] == 1)
row("  per event frame (spawn, death, removal)", fa["allocs_per_event_frame"], None, "", True)
disp = runs["BM_FrameDispatch/1000"]["ns_per_component"] * 1e9
bare = runs["BM_FloorVirtualCalls/1000"]["ns_per_object"] * 1e9
row("frame-step dispatch at 1,000 components (ns each)", disp, bare, "<= 3", disp <= 3)
s10, s200 = t("BM_EnemyScaling/10/iterations:120", "us"), t("BM_EnemyScaling/200/iterations:120", "us")
for n in (10, 50, 100, 200):
    v = t(f"BM_EnemyScaling/{n}/iterations:120", "us")
    row(f"frame with {n} live enemies (us)", v, None, "", True)
row("  200 enemies / 10 enemies", s200 / s10, None, "<= 20", s200 / s10 <= 20)
r1, r100 = t("BM_RayAfterMoves/1", "ns"), t("BM_RayAfterMoves/100", "ns")
for n in (0, 1, 10, 100):
    row(f"ray in 1,000 colliders after {n} moved (ns)", t(f"BM_RayAfterMoves/{n}", "ns"), None, "", True)

w = max(len(r[0]) for r in rows)
print(f"{'figure':<{w}}  {'value':>10}  {'floor':>10}  {'ratio':>6}  {'target':<14} result")
for fig, v, fl, ratio, target, res in rows:
    fls = f"{fl:10.2f}" if fl else f"{'-':>10}"
    print(f"{fig:<{w}}  {v:10.2f}  {fls}  {ratio:>6}  {target:<14} {res if target else ''}")
EOF
