/*
 * Plays puzzles through touches. One test solves each pairing of piece count and turning with a
 * relaunch halfway, and compares groups, poses and progress across it. The other lets Fidget act
 * at random on nearly solved boards, and before each act checks that the board is sound and that
 * the progress agrees with the groups. Fidget draws from a seeded generator, so a seed fixes its
 * draws.
 */
#include <random>

#include "board_checks.h"
#include "core/game_director.h"
#include "core/model/puzzle_states.h"
#include "puzzle/power_up_manager.h"

namespace {

using namespace quillory;
using namespace support;

class EveryGame : public testing::TestWithParam<std::tuple<QLPuzzleType, bool>> {};

// Leaves out the pieces in the tray. The order is that of the board's tiles and the floats are
// compared exactly, so a restored piece has to lie just where it lay.
std::vector<std::tuple<float, float, int>> Poses() {
    std::vector<std::tuple<float, float, int>> poses;
    for (const Ref<Tile>& tile : TheBoard().tiles) {
        if (tile->IsOnBoard()) poses.emplace_back(tile->Position().x, tile->Position().y, tile->rotation);
    }
    return poses;
}

TEST_P(EveryGame, IsSolvedByTouchesAcrossARelaunch) {
    const auto [type, rotation] = GetParam();
    // An even type goes to TABLET when turned and to PHONE when upright, an odd one the other way
    // round.
    const PuzzleChoice choice{type, rotation};
    // Each count is played once on an HD and once on an SD device.
    Player player({(static_cast<int>(type) % 2 == 0) == rotation ? TABLET : PHONE});
    StartPuzzle(player, choice);
    SolveUntil(player, PieceCount(type) / 2);
    const auto before = std::tuple{Groups(), Poses(), Progress()};

    RelaunchAndContinue(player, choice);
    EXPECT_EQ(std::tuple(Groups(), Poses(), Progress()), before);
    EXPECT_TRUE(BoardIsSound());

    Solve(player);
    player.WaitFor(WINNER_PANEL, 2.2);
    const PuzzleStatesPtr states = QLPuzzleStatesModel::Load();
    EXPECT_THAT(states->puzzles, testing::IsEmpty());
    ASSERT_THAT(states->puzzlesCompleted, testing::SizeIs(1));
    EXPECT_EQ(states->puzzlesCompleted[0].puzzleType, type);
}

// A test's name is made of its piece count and turning, so two types with the same count would
// clash.
INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::Combine(testing::ValuesIn(PUZZLE_TYPES), testing::Bool()),
                         [](const auto& each) {
                             return std::to_string(PieceCount(std::get<0>(each.param))) +
                                    (std::get<1>(each.param) ? "_turned" : "_upright");
                         });

/// Two fingers that never wait for anything, and that often take a piece to where it would join.
class Fidget {
public:
    Fidget(Player& player, PuzzleChoice choice, unsigned seed)
        : player(player), choice(choice), random(seed) {}

    void Act() {
        // Of 1000 rolls, 900 use a finger, 80 wait up to 0.29 s, 6 turn the wheel by -3 to 3, and
        // 14 use the tools, restart, save or relaunch.
        const int roll = Below(1000);
        if (roll < 900) return UseFinger(Below(2));
        if (roll < 980) return player->Wait(0.01 * Below(30));
        if (roll < 986) return player->Wheel(Anywhere(), static_cast<float>(Below(7) - 3));
        if (roll < 990) return Game().PowerUpManager().ShowOnlyBorderTiles();
        if (roll < 994) return Game().PowerUpManager().CollectNonConnectedTiles();
        if (roll < 995) return Game().RestartBoard();
        if (roll < 999) return Director().SaveGameState();
        // The relaunched game has seen no finger go down, so both are forgotten; otherwise the
        // next act could move or lift one that is not there.
        RelaunchAndContinue(player, choice);
        down = {};
    }

private:
    int Below(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }
    // The braces fix the order of the two draws, x before y, which a seed needs to give the same
    // point again. The heights run from 0.15 to just under 0.85 of the screen.
    Vec2 Anywhere() { return Vec2{Below(1000), 150 + Below(700)} / 1000.0f * ScreenSize(); }
    Vec2 InTheTray() { return Vec2{0.96f, 0.2f + 0.0006f * static_cast<float>(Below(1000))} * ScreenSize(); }

    Vec2 OnAPiece() {
        const GroupList groups = Groups();
        if (groups.empty()) return Anywhere();
        const Vec2 point = PiecePoint(groups[Below(static_cast<int>(groups.size()))].back());
        return point.y > 0.15f * ScreenSize().y && point.y < 0.85f * ScreenSize().y ? point : Anywhere();
    }

    /// Where the piece under a finger belongs, in a picture that is turned as the piece is.
    Vec2 WhereItBelongs(Vec2 finger) {
        const Board& board = TheBoard();
        const int middle = board.PieceCount() / 2;
        // The place is measured from the middle piece, so pieces with the same turn aim at one
        // common picture and neighbours meet there. A piece counts as held when its point lies
        // within 1 of the finger; without one the finger goes anywhere.
        for (const Ref<Tile>& tile : board.tiles) {
            if (!tile->IsOnBoard() || glm::distance(PiecePoint(tile->id), finger) > 1) continue;
            return BoardPoint(board.CentreOf(board.HomeCell(middle)) +
                              board.OffsetBetween(middle, tile->id, tile->rotation));
        }
        return Anywhere();
    }

    void UseFinger(int finger) {
        std::optional<Vec2>& at = down[finger];
        const int roll = Below(10);
        if (!at) {
            at = roll < 5 ? InTheTray() : roll < 9 ? OnAPiece() : Anywhere();
            player->Down(finger, *at);
        } else if (roll < 4) {
            player->Up(finger, *std::exchange(at, std::nullopt));
        } else {
            at = roll < 9 ? WhereItBelongs(*at) : Anywhere();
            player->Move(finger, *at);
        }
    }

    Player& player;
    PuzzleChoice choice;
    std::mt19937 random;
    // Where each finger was last put down or moved to, and empty while it is up.
    std::array<std::optional<Vec2>, 2> down;
};

TEST(RandomPlay, KeepsEveryPieceInOneStackAndEveryGroupInShape) {
    const std::pair<platform::Screen, PuzzleChoice> games[]{
        {TABLET, {QLPuzzleType::x42, true}},       {PHONE, {QLPuzzleType::x72, true}},
        {WIDE_TABLET, {QLPuzzleType::x143, true}}, {PHONE, {QLPuzzleType::x42, false}},
        {TABLET, {QLPuzzleType::x288, true}},      {PHONE, {QLPuzzleType::x550, true}}};
    unsigned seed = 0;
    int stepsThatJoined = 0;
    for (const auto& [screen, choice] : games) {
        Player player({screen});
        StartPuzzle(player, choice);
        SolveUntil(player, TheBoard().PieceCount() - 20);
        Fidget fidget(player, choice, ++seed);
        for (int step = 0; step < 3000 && !Game().GameCompleted(); ++step) {
            ASSERT_TRUE(BoardIsSound()) << "seed " << seed << ", step " << step;
            int joins = 0;
            // A group of n pieces took n - 1 joins: groups of 3, 1 and 1 give 2, so the progress
            // has to be 3.
            for (const std::vector<int>& group : Groups()) joins += static_cast<int>(group.size()) - 1;
            ASSERT_EQ(Progress(), joins + 1) << "seed " << seed << ", step " << step;
            fidget.Act();
            // Here joins still holds the count from before the act, so a higher progress means
            // that this act joined something.
            if (Progress() > joins + 1) ++stepsThatJoined;
        }
        EXPECT_FALSE(player.Logged(".damaged")) << "seed " << seed;
    }
    EXPECT_GT(stepsThatJoined, 10) << "too little was joined to show anything";
}

}  // namespace
