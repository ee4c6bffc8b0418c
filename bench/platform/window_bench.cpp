/*
 * Plays the game in a real window on a virtual X server and measures from outside how much CPU the
 * two take. MeasureInAWindow starts Xvfb, reads its display number from a pipe, then starts this
 * same executable as the game, which runs RunWindowedGame. The game brings itself to an open board
 * and prints one line that says where to touch. From then on the bench moves the mouse with
 * xdotool and reads CPU times from /proc, first over a still board, then while a piece is dragged.
 */
#include "platform/window_bench.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/game_director.h"
#include "engine/app.h"
#include "engine/desktop_loop.h"
#include "figures.h"
#include "platform/desktop/desktop_device.h"
#include "platform/options.h"
#include "platform/preferences.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/tray.h"
#include "puzzle/tray_cell.h"
#include "scenes/launch.h"
#include "support/puzzle_steps.h"

extern char** environ;

namespace bench {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using quillory::Director;
using quillory::Game;
using support::PuzzleChoice;
using support::QLPuzzleType;

constexpr PuzzleChoice BOARD{QLPuzzleType::x550, true, false};
constexpr const char* DISPLAY_SIZE = "1920x1080x24";
constexpr auto PATIENCE = 120s;
/// The board's opening and the cut's last glows are over by then.
constexpr auto SETTLING = 3s;
constexpr auto MEASURED = 10s;
// 600 moves of 1/60 s make the 10 seconds that the reports name; 10 circles make 60 moves to a
// round, one round a second.
constexpr int MOVES = 600;
constexpr double MOVE_SECONDS = 1.0 / 60;
constexpr float CIRCLE_RADIUS = 60;
constexpr int CIRCLES = 10;
/// The sound card's thread mixes and decodes; it is counted apart from the game's work.
constexpr std::string_view SOUND_THREADS = "SDLAudio";

// --- The game's side: a real window, the game's own frame loop, and a line on where to touch.

/// Points as shares of the screen, from the top left.
void AnnounceBoard(const platform::Device& device) {
    const auto& cells = Game().inventoryTiles->array();
    const auto shown =
        std::ranges::find_if(cells, [](const auto& cell) { return cell->Owner().ActiveSelf(); });
    const Vec2 tray = support::CentreOf((*shown)->Owner());
    const quillory::Board& board = support::TheBoard();
    const Vec2 middle = support::CellPoint({board.columns / 2, board.rows / 2});
    const Vec2 screen{static_cast<float>(device.screen.width), static_cast<float>(device.screen.height)};
    // MeasureInAWindow reads the word and the six numbers back in this order. The last two are the
    // screen's size, from which Mapping works out the black bars.
    fmt::print("board {} {} {} {} {} {}\n", tray.x / screen.x, tray.y / screen.y, middle.x / screen.x,
               middle.y / screen.y, screen.x, screen.y);
    // Standard output is a pipe here and so fully buffered; without the flush the line would stay
    // in this process while the bench waits for it.
    std::fflush(stdout);
}

// --- The bench's side

/// A program of its own, ended with SIGTERM, and killed if it does not end.
class Program {
public:
    /// `output` and `errors` become its standard output and error; -1 leaves them as they are.
    Program(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            int output, int errors) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The duplicate does not carry close-on-exec, so it survives into the new program even
        // when the given descriptor has that flag.
        if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        if (errors >= 0) posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
        std::vector<char*> argv, envp;
        for (const std::string& each : arguments) argv.push_back(const_cast<char*>(each.c_str()));
        for (const std::string& each : environment) envp.push_back(const_cast<char*>(each.c_str()));
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        const int failure = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failure != 0) throw std::runtime_error("cannot start " + arguments[0]);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { End(); }

    /// Answers its exit status, or -1 when it had to be killed.
    int End() {
        // It has ended already: a second call, such as the destructor's after an explicit End,
        // gives the stored status and signals nobody.
        if (pid <= 0) return status;
        kill(pid, SIGTERM);
        // Up to 400 looks, 50 ms apart; with WNOHANG waitpid returns 0 while the program still
        // runs.
        for (auto waited = 0ms; waited < 20s; waited += 50ms) {
            if (waitpid(pid, &status, WNOHANG) == pid) return Ended();
            std::this_thread::sleep_for(50ms);
        }
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        pid = 0;
        return status = -1;
    }

    /// Waits for it to end by itself.
    int Wait() {
        waitpid(pid, &status, 0);
        return Ended();
    }

    /// Of its threads, as the scheduler counts it: those whose names begin so, or all but those.
    double CpuSeconds(std::string_view threads = "", bool named = false) const {
        double total = 0;
        // Each thread has a folder here, with its name in comm and its nanoseconds on a core first
        // in schedstat.
        const std::string tasks = fmt::format("/proc/{}/task", pid);
        std::error_code ignored;
        for (const auto& task : std::filesystem::directory_iterator(tasks, ignored)) {
            std::string name;
            std::ifstream(task.path() / "comm") >> name;
            // With the prefix SDLAudio, a thread SDLAudioP2 is skipped when `named` is false and
            // counted when it is true; for other threads it is the reverse. An empty prefix counts
            // them all.
            if (!threads.empty() && name.starts_with(threads) != named) continue;
            double nanoseconds = 0;
            std::ifstream(task.path() / "schedstat") >> nanoseconds;
            total += nanoseconds / 1e9;
        }
        return total;
    }

private:
    int Ended() {
        // Once the process is reaped, its number may go to another one, so it is forgotten at once
        // and the destructor sends no signal.
        pid = 0;
        // An end by a signal reads as -1, so callers that compare with 0 take it for a failure.
        return status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t pid = 0;
    int status = 0;
};

struct Pipe {
    Pipe() {
        // Made without close-on-exec, so a child inherits the ends under the same numbers; Xvfb
        // needs this for -displayfd.
        if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    }
    ~Pipe() {
        CloseWriting();
        close(ends[0]);
    }
    void CloseWriting() {
        // The exchange leaves -1 behind, so a later call or the destructor does not close the same
        // number again.
        if (ends[1] >= 0) close(std::exchange(ends[1], -1));
    }

    /// One line, without its end; throws after `patience`.
    std::string ReadLine(std::chrono::seconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        std::string line;
        for (char c = 0; c != '\n';) {
            pollfd wanted{ends[0], POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // The deadline holds for the whole line, not for each byte. Reading one byte at a time
            // leaves whatever follows the newline in the pipe.
            if (left.count() <= 0 || poll(&wanted, 1, static_cast<int>(left.count())) <= 0 ||
                read(ends[0], &c, 1) != 1)
                throw std::runtime_error("gave up waiting for a line");
            if (c != '\n') line += c;
        }
        return line;
    }

    int ends[2] = {-1, -1};
};

bool OnPath(const std::string& program) {
    std::istringstream path(getenv("PATH") ? getenv("PATH") : "");
    for (std::string folder; std::getline(path, folder, ':');) {
        if (access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

// The inherited display and SDL_ settings are left out, so that a program started from a desktop
// session neither opens its window there nor meets two DISPLAY entries.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> environment(extra);
    for (char** each = environ; *each; ++each) {
        const std::string entry = *each;
        const std::string name = entry.substr(0, entry.find('='));
        if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name.starts_with("SDL_")) continue;
        environment.push_back(entry);
    }
    return environment;
}

/// Runs the program to its end and answers what it printed.
std::string Output(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    Pipe out;
    Program program(arguments, environment, out.ends[1], -1);
    // The child has its own copy. If this one stayed open, read would never report the end of the
    // output and the loop below would not finish.
    out.CloseWriting();
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(out.ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    // Waiting comes after reading: a child that has filled the pipe blocks until it is emptied,
    // and waiting first would then never return.
    if (program.Wait() != 0) throw std::runtime_error(arguments[0] + " failed");
    return text;
}

struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
};

// Waits until xdotool sees a visible window with exactly this title, then reads lines such as
// WIDTH=1600. Other names are passed over, and a value that does not come stays 0.
WindowPlace FindWindow(const std::vector<std::string>& environment) {
    std::istringstream shell(Output({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quillory$",
                                     "getwindowgeometry", "--shell", "%1"},
                                    environment));
    WindowPlace place;
    for (std::string line; std::getline(shell, line);) {
        const std::string name = line.substr(0, line.find('='));
        const int value = std::atoi(line.substr(line.find('=') + 1).c_str());
        if (name == "X") place.x = value;
        if (name == "Y") place.y = value;
        if (name == "WIDTH") place.width = value;
        if (name == "HEIGHT") place.height = value;
    }
    return place;
}

/// From shares of the screen to the display's pixels, between the window's black bars.
struct Mapping {
    WindowPlace window;
    float screenWidth = 1, screenHeight = 1;

    // Scales the screen by the smaller ratio and centres it. For a 1920 by 1080 window at 0, 0 and
    // a 1600 by 1200 screen, the scale is min(1.2, 0.9) = 0.9, the picture is 1440 wide and the
    // left bar 240, so a share of 0.5 across lands on pixel 960.
    std::vector<std::string> MoveTo(float shareX, float shareY) const {
        const float scale = std::min(window.width / screenWidth, window.height / screenHeight);
        const float left = window.x + (window.width - screenWidth * scale) / 2;
        const float top = window.y + (window.height - screenHeight * scale) / 2;
        return {"mousemove", std::to_string(std::lround(left + shareX * screenWidth * scale)),
                std::to_string(std::lround(top + shareY * screenHeight * scale))};
    }
};

struct Shares {
    /// In percent of a core.
    double game, sound, server;
};

/// What the game, its sound and the X server take while `work` runs.
Shares SharesWhile(const Program& game, const Program& server, const auto& work) {
    const auto sample = [&] {
        return Shares{game.CpuSeconds(SOUND_THREADS, false), game.CpuSeconds(SOUND_THREADS, true),
                      server.CpuSeconds()};
    };
    const Shares before = sample();
    const double seconds = Milliseconds(work) / 1000;
    const Shares after = sample();
    // 0.3 s on a core during 10 s make 3 percent; several busy threads together can pass 100.
    const auto percent = [&](double Shares::*part) { return 100 * (after.*part - before.*part) / seconds; };
    return {percent(&Shares::game), percent(&Shares::sound), percent(&Shares::server)};
}

void Append(std::vector<std::string>& command, const std::vector<std::string>& more) {
    command.insert(command.end(), more.begin(), more.end());
}

void MeasureInAWindow(const std::string& scratch) {
    Pipe displayNumber;
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Xvfb picks a free display and writes its number to the descriptor named here. Declared
    // before the game, the server is destroyed after it, so the display outlives the window on a
    // failure too.
    Program server({"Xvfb", "-displayfd", std::to_string(displayNumber.ends[1]), "-nolisten", "tcp",
                    "-nocursor", "-screen", "0", DISPLAY_SIZE},
                   EnvironmentWith({}), -1, quiet);
    const std::vector<std::string> environment =
        EnvironmentWith({"DISPLAY=:" + displayNumber.ReadLine(PATIENCE)});

    Pipe announcements;
    const int log = open((scratch + "/log").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    // Sound is played, but on a card that SDL imitates, so that nothing is heard.
    std::vector<std::string> gameEnvironment = environment;
    gameEnvironment.emplace_back("SDL_AUDIODRIVER=dummy");
    // In the child this path still names the bench's own executable when it is opened; the first
    // argument is what makes it the game.
    Program game({"/proc/self/exe", WINDOWED_GAME_OPTION, scratch + "/data"}, gameEnvironment,
                 announcements.ends[1], log);
    close(log);
    close(quiet);
    std::istringstream board(announcements.ReadLine(PATIENCE));
    std::string word;
    float trayX = 0, trayY = 0, middleX = 0, middleY = 0;
    Mapping mapping{FindWindow(environment)};
    board >> word >> trayX >> trayY >> middleX >> middleY >> mapping.screenWidth >> mapping.screenHeight;
    std::this_thread::sleep_for(SETTLING);

    const Shares still = SharesWhile(game, server, [] { std::this_thread::sleep_for(MEASURED); });
    Report({"Window: a still board of 550 pieces, the game", still.game, "%", 0.1});
    Report({"Window: a still board of 550 pieces, its music", still.sound, "%"});
    Report({"Window: a still board of 550 pieces, the X server", still.server, "%"});

    // Out of the tray to the left, which is a pull and not a scroll, and on to the middle of the board.
    std::vector<std::string> pull{"xdotool"};
    Append(pull, mapping.MoveTo(trayX, trayY));
    Append(pull, {"mousedown", "1", "sleep", "0.3"});
    Append(pull, mapping.MoveTo(trayX - 0.03f, trayY));
    Append(pull, {"sleep", "0.3"});
    Append(pull, mapping.MoveTo(middleX, middleY));
    Append(pull, {"sleep", "1"});
    // The button stays down after this xdotool has ended, since the X server keeps its state. The
    // circles below continue the same drag until mouseup.
    Output(pull, environment);

    std::vector<std::string> circles{"xdotool"};
    const float aspect = mapping.screenWidth / mapping.screenHeight;
    for (int move = 1; move <= MOVES; ++move) {
        const double angle = 2 * M_PI * CIRCLES * move / MOVES;
        // 60 units as a share of the height; divided by the aspect, they are the same length as a
        // share of the width, which keeps the path round. On a 1600 by 900 screen that is 0.0667
        // down and 0.0375 across.
        const float radius = CIRCLE_RADIUS / mapping.screenHeight;
        Append(circles, mapping.MoveTo(middleX + radius / aspect * static_cast<float>(std::sin(angle)),
                                       middleY + radius * static_cast<float>(std::cos(angle))));
        // All the moves go into one command of 3001 arguments, so no process has to start between
        // two of them.
        Append(circles, {"sleep", fmt::format("{:.4f}", MOVE_SECONDS)});
    }
    const Shares drag = SharesWhile(game, server, [&] { Output(circles, environment); });
    Output({"xdotool", "mouseup", "1"}, environment);
    Report({"Window: dragging a piece for 10 s, the game", drag.game, "%", 3});
    Report({"Window: dragging a piece for 10 s, the X server", drag.server, "%", 1.8});
    if (game.End() != 0)
        throw std::runtime_error("the game did not end well; its log is " + scratch + "/log");
}

void WindowedGame(benchmark::State& state) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) {
        fmt::print(stderr, "Window: skipped, since Xvfb or xdotool is not installed\n");
        // The library requires a benchmark that is not skipped with an error to run its loop to
        // the end.
        for ([[maybe_unused]] auto run : state) {
        }
        return;
    }
    char folder[] = "/tmp/quillory-window-XXXXXX";
    if (!mkdtemp(folder)) return state.SkipWithError("cannot make a scratch folder");
    for ([[maybe_unused]] auto run : state) {
        try {
            MeasureInAWindow(folder);
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(WindowedGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int RunWindowedGame(const std::string& dataFolder) {
    const std::array arguments{"quillory", "--data-dir", dataFolder.c_str()};
    platform::Options options = platform::ParseOptionsOrExit(platform::Program::Game, 3, arguments.data());
    const platform::VideoSystem video;
    options.device.screen.width = video.ScreenWidth(options.device.screen.height);
    platform::DesktopDevice device(video, std::move(options.device));
    device.preferences->SetInt("IsPinchZoomTutorialShown", 1);
    engine::App app(device);
    quillory::Launch();

    // Each stage acts once and moves on, so the puzzle is chosen once and the line printed once,
    // however often the loop calls back.
    enum class Stage { Menus, Cutting, Board } stage = Stage::Menus;
    engine::RunOnDesktop(app, device, [&] {
        if (stage == Stage::Menus && support::Player::Has("/Canvas - Collection")) {
            support::ChoosePuzzle(Director(), BOARD);
            Director().isResumeGame = false;
            Director().RunPuzzleScene();
            stage = Stage::Cutting;
        } else if (stage == Stage::Cutting && Director().GamePlayManager &&
                   !Game().boardStartAnimationRunning) {
            AnnounceBoard(device);
            stage = Stage::Board;
        }
    });
    return 0;
}

}  // namespace bench
