/*
 * Measures the largest puzzle from its cutting to an almost finished board. The long benchmark
 * places 275 pieces and 250 more with a gap between them, drags the first part, joins the two with
 * one piece, fills the gap but for one piece, and then measures the board at rest, a drag and a
 * save. Each step builds on the board that the one before left, so their order matters.
 */
#include <cmath>
#include <thread>

#include "app/dev_tool.h"
#include "core/game_director.h"
#include "figures.h"
#include "frames.h"
#include "platform/preferences.h"
#include "puzzle/game_play_manager.h"
#include "support/puzzle_steps.h"

namespace {

using namespace quillory;
using namespace support;
using bench::CpuMilliseconds;

constexpr PuzzleChoice LARGEST{QLPuzzleType::x550, false, true};
constexpr int COLUMNS = 25;
constexpr int HALF = 275;
constexpr int FRAMES = 600;
constexpr double FRAME_MILLISECONDS = 1000 * drive::FRAME_SECONDS;

PlayerSetup Setup() {
    return {.screen = bench::WINDOW,
            .prepare =
                [](platform::HeadlessDevice& device) {
                    device.preferences->SetInt("IsPinchZoomTutorialShown", 1);
                    DevTool::shuffle = false;
                },
            .resultsAtOnce = true};
}

void PlaceRange(Player& player, int first, int end) {
    for (int id = first; id < end; ++id) PlaceAtHome(player, {id});
    player->Wait(1);
    player->app.Draw();
}

Vec2 OnACircle(Vec2 centre, int frame) {
    return centre + 120.0f * Direction(static_cast<float>(frame) * 4);
}

// With frames of 1/60 s, 0.5 ms of work in each makes 3 percent.
double PercentOfACore(double millisecondsPerFrame) {
    return 100 * millisecondsPerFrame / FRAME_MILLISECONDS;
}

/// On the real clock, with every frame painted.
void MeasureTheCut(Player& player, int framesASecond) {
    RequestPuzzle(player, LARGEST);
    const std::chrono::duration<double> period(1.0 / framesASecond);
    double cutting = 0;
    const double took = bench::Milliseconds([&] {
        // The first update gets one nominal frame; each later one gets the real length of the
        // frame before, its sleep included, so the game's clock keeps up with the real one.
        for (double frame = FRAME_MILLISECONDS; !Game().isGameLoaded;) {
            frame = bench::Milliseconds([&] {
                const auto end = std::chrono::steady_clock::now() + period;
                // Drawing and sleeping stay out of this CPU figure.
                cutting += CpuMilliseconds([&] { player->app.Update(frame / 1000); });
                player->app.Draw();
                std::this_thread::sleep_until(end);
            });
        }
    });
    const std::string name = fmt::format("Puzzle: cutting 550 pieces at {} frames a second", framesASecond);
    bench::Report({name, took / 1000, "s", 6.1});
    bench::Report({name + ", CPU", cutting / 1000, "s", 0.5});
    AwaitBoard(player);
}

void MeasureAGroupDrag(Player& player) {
    Renderer& renderer = player->app.GetRenderer();
    const Vec2 home = PiecePoint(HALF / 2);
    Hold(player, HALF / 2, home);
    double beforePainting = 0, painting = 0, bare = 0;
    bench::FrameTable frames;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const auto paint = [&] { renderer.Paint(); };
        // Hands the composed quads straight to the display, as the yardstick for the renderer; its
        // time stays out of `real`. With 0.5 ms before painting, 2 ms painting and 2 ms bare, the
        // reported ratio is 1.25.
        const auto paintBare = [&] { player->device.display->Paint(renderer.Quads(), renderer.Changed()); };
        double real = bench::Milliseconds([&] {
            beforePainting += CpuMilliseconds([&] {
                player->Move(0, OnACircle(home, frame));
                renderer.Compose();
            });
        });
        // Whichever comes second finds the caches warm, so they take turns.
        if (frame % 2 == 0) bare += CpuMilliseconds(paintBare);
        real += bench::Milliseconds([&] { painting += CpuMilliseconds(paint); });
        if (frame % 2 == 1) bare += CpuMilliseconds(paintBare);
        frames.Add(real);
    }
    frames.Report("Puzzle: a frame of dragging 275 pieces, painted");
    // Let go at the point where it was taken, so that these pieces are back in place for the join
    // that follows.
    player->Up(0, home);
    AwaitRest(player);
    bench::Report({"Puzzle: dragging 275 pieces, before painting", beforePainting / FRAMES, "ms", 1});
    bench::Report(
        {"Puzzle: that frame against bare painting", (beforePainting + painting) / bare, "x", 1.25});
}

/// The piece joins the two halves of the picture, and all of them glow.
void MeasureAJoin(Player& player, int id) {
    const Vec2 home = CellPoint(TheBoard().HomeCell(id));
    Hold(player, id, home);
    double worst = 0;
    bench::FrameTable frames;
    for (int frame = 0; frame < 60; ++frame) {
        frames.Time([&] {
            worst = std::max(worst, CpuMilliseconds([&] {
                                 // Letting go is the first of the 60 frames, so the work it sets
                                 // off falls inside the measure.
                                 frame == 0 ? player->Up(0, home) : player->Frame();
                                 player->app.GetRenderer().Compose();
                             }));
            player->app.GetRenderer().Paint();
        });
    }
    bench::Report({"Puzzle: the worst frame of a join, before painting", worst, "ms", 4});
    frames.Report("Puzzle: a frame of a join, painted");
}

void MeasureAFullBoard(Player& player) {
    bench::FrameTable dragFrames;
    // Runs the step 600 times, drawing after each, and turns the CPU time of the average frame
    // into percent of a core. Real times are kept only when a table is given.
    const auto percentFor = [&](auto step, bench::FrameTable* frames = nullptr) {
        const double total = CpuMilliseconds([&] {
            for (int frame = 0; frame < FRAMES; ++frame) {
                const double took = bench::Milliseconds([&] {
                    step(frame);
                    player->app.Draw();
                });
                if (frames) frames->Add(took);
            }
        });
        return PercentOfACore(total / FRAMES);
    };
    bench::Report(
        {"Puzzle: an untouched board", percentFor([&](int) { player->Frame(); }), "% of a core", 1});

    const Vec2 middle = CellPoint({12, 11});
    Hold(player, TrayPieces().front(), middle);
    const double dragging =
        percentFor([&](int frame) { player->Move(0, OnACircle(middle, frame)); }, &dragFrames);
    bench::Report({"Puzzle: dragging a piece over a full board", dragging, "% of a core", 5});
    dragFrames.Report("Puzzle: a frame of dragging a piece over a full board, painted");
    bench::Report({"Puzzle: CPU in a save", CpuMilliseconds([] { Director().SaveGameState(); }), "ms", 10});
}

void CutAtALowFrameRate(benchmark::State& state) {
    Player player(Setup());
    for ([[maybe_unused]] auto run : state) MeasureTheCut(player, 15);
}
BENCHMARK(CutAtALowFrameRate)->Iterations(1);

void PlayTheLargestPuzzle(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        // Memory freed by benchmarks that ran earlier in this process would otherwise weigh on the
        // resident figure at the end.
        bench::GiveBackFreedMemory();
        Player player(Setup());
        player.WaitFor("/Canvas - Collection");
        player->app.Draw();
        MeasureTheCut(player, 60);
        PlaceRange(player, 0, HALF);
        // Ids 275 to 299 are left out, so the two parts are not joined yet.
        PlaceRange(player, HALF + COLUMNS, 2 * HALF);
        MeasureAGroupDrag(player);
        MeasureAJoin(player, HALF);
        // Places 276 to 298. Piece 299 stays in the tray for MeasureAFullBoard to drag, and with
        // 549 of 550 placed the puzzle is not yet solved.
        PlaceRange(player, HALF + 1, HALF + COLUMNS - 1);
        MeasureAFullBoard(player);
        bench::Report({"Puzzle: memory with a full board", bench::ResidentMebibytes(), "MiB", 150});
    }
}
BENCHMARK(PlayTheLargestPuzzle)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
