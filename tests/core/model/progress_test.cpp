/*
 * Exercises the records of games under way and games won, which QLPuzzleStatesModel holds and
 * stores together in the file puzzleStates. A QLProgressModel belongs to one picture, named by
 * folder and number as in Birds_3, and counts joins separately for a size, rotation and timer.
 * MarkAsCompleted adds a win to a second list and may drop the picture's progress record on the
 * way. Several tests depend on telling the folder from the number in such a name.
 */
#include "core/device_test.h"
#include "core/model/catalogue.h"
#include "core/model/puzzle_states.h"
#include "core/utility.h"
#include "platform/damaged_copies.h"

namespace quillory {
namespace {

using enum QLPuzzleType;
using testing::SizeIs;

using Progress = DeviceTest;

// One join makes a game count as under way. It is played with rotation and without a timer.
ProgressPtr Started(const std::string& pictureId, QLPuzzleType type = x42) {
    auto record = std::make_shared<QLProgressModel>(pictureId);
    record->UpdateProgress(type, true, false);
    return record;
}

TEST_F(Progress, EachGameCountsAloneAndTheLastJoinEndsIt) {
    for (const QLPuzzleType type : PUZZLE_TYPES) {
        for (const auto [rotation, timer] : PUZZLE_MODES) {
            QLProgressModel record("Birds_3");
            const int pieces = PieceCount(type);
            // A game of 42 pieces would get 41 updates here and stand at 41/42, still under way.
            // The update further down is the one that ends it.
            for (int step = 1; step < pieces; ++step) record.UpdateProgress(type, rotation, timer);
            EXPECT_FLOAT_EQ(record.GetProgress(type, rotation, timer), (pieces - 1.f) / pieces);
            EXPECT_TRUE(record.IsPuzzleInProgress(type, rotation, timer) && record.IsAnyPuzzleInProgress());
            EXPECT_FALSE(record.IsPuzzleInProgress(type, !rotation, timer) ||
                         record.IsPuzzleInProgress(type, rotation, !timer));

            // The copy lets both ways of ending a game, a reset and the last join, start from the
            // same state.
            QLProgressModel restarted = record;
            restarted.ResetProgress(type, rotation, timer);
            record.UpdateProgress(type, rotation, timer);
            EXPECT_FALSE(record.IsAnyPuzzleInProgress() || restarted.IsAnyPuzzleInProgress());
        }
    }
    // A size outside the known ones is ignored when counting and reads as 0, with no failure.
    const auto unknown = static_cast<QLPuzzleType>(5);
    EXPECT_FALSE(Started("Birds_3", unknown)->IsAnyPuzzleInProgress());
    EXPECT_EQ(Started("Birds_3")->GetProgress(unknown, true, false), 0);
}

TEST_F(Progress, NamesTheSavedBoardAfterTheGame) {
    const QLProgressModel record("Birds_3");
    // The ending gives r or s for rotation on or off, then t or nt for with or without a timer.
    EXPECT_EQ(record.GetFileNameForPuzzle({x143, true, false}), "Birds_3_143_rnt");
    EXPECT_EQ(record.GetFileNameForPuzzle({x550, false, true}), "Birds_3_550_st");
}

TEST_F(Progress, IsStoredInItsFixedForm) {
    const auto states = QLPuzzleStatesModel::Load();
    EXPECT_EQ(states->ToJsonNode().ToString(), R"({"puzzleStates":[  ], "puzzlesCompleted":[  ]})");
    states->ReplaceProgressModel(Started("Birds_3"));
    // The four counts stand in the order s_nt, r_nt, s_t, r_t, which is also the order in which
    // they are written.
    states->GetProgressModel("Birds_3")->x72 = {1, 2, 3, 4};
    // The win stores its size as the number 2, while the progress record above uses the piece
    // count 143 as its key.
    states->MarkAsCompleted({x143, "Birds_0", true, 95.5f});
    Utility::SavePuzzleStatesLocally(*states);

    const std::string idle =
        R"({"progress_s_nt":"0", "progress_r_nt":"0", "progress_s_t":"0", "progress_r_t":"0"})";
    EXPECT_EQ(
        File("puzzleStates"),
        R"({"puzzleStates":[ {"progress":{)"
        R"("42":{"progress_s_nt":"0", "progress_r_nt":"1", "progress_s_t":"0", "progress_r_t":"0"}, )"
        R"("72":{"progress_s_nt":"1", "progress_r_nt":"2", "progress_s_t":"3", "progress_r_t":"4"}, )"
        R"("143":)" +
            idle + R"(, "288":)" + idle + R"(, "550":)" + idle +
            R"(, "puzzle_id":"Birds_3"}} ], )"
            R"("puzzlesCompleted":[ {"puzzle_id":"Birds_0", "timeSpent":"95.5", "rotationEnabled":"true", "puzzleType":"2"} ]})");
    // Reading the file and writing it again must give the same text, or a save would alter records
    // that nobody touched.
    EXPECT_EQ(QLPuzzleStatesModel::Load()->ToJsonNode().ToString(), File("puzzleStates"));
}

TEST_F(Progress, ReadsSparseFiles) {
    // A size may be stored by name, as x288 is. The 9 stands for no size, so that win still counts
    // as completed but has no largest size to offer.
    PutFile("puzzleStates", R"({"puzzleStates": [{"progress": {}}], "puzzlesCompleted": [
        {"puzzle_id": "A_1", "puzzleType": "x288"}, {"puzzle_id": "A_2", "puzzleType": 9}]})");
    const auto states = QLPuzzleStatesModel::Load();
    // The record without a puzzle_id is not to be found under an empty name.
    EXPECT_EQ(states->GetProgressModel(""), nullptr);
    EXPECT_EQ(states->GetMaxCompletedPremiumPuzzle(states->puzzlesCompleted, 1, "A"), "288");
    EXPECT_EQ(states->GetMaxCompletedPremiumPuzzle(states->puzzlesCompleted, 2, "A"), std::nullopt);
    EXPECT_TRUE(states->IsCompletedPuzzle(states->puzzlesCompleted, 2, "A"));
}

TEST_F(Progress, AnUnreadableFileIsKeptBesideAndStartsAfresh) {
    // The fourth text is sound JSON and fails on one size name in the wrong case; the fifth lacks
    // nothing but its last brace. In these cases the file is given up as a whole, and no part of
    // it is taken over.
    const std::vector<std::string> texts{
        R"({"puzzleStates":[ {"prog)", "noise", R"({"puzzleStates": "x"})",
        R"({"puzzleStates": [{}], "puzzlesCompleted": [{"puzzleType": "X42"}]})",
        R"({"puzzleStates":[  ], "puzzlesCompleted":[  ])"};
    for (const std::string& text : texts) {
        PutFile("puzzleStates", text);
        const auto states = QLPuzzleStatesModel::Load();
        EXPECT_TRUE(states->puzzles.empty());
        // Saving writes the fresh state over puzzleStates, so the old text has to be in the copy
        // by then.
        Utility::SavePuzzleStatesLocally(*states);
        EXPECT_EQ(File("puzzleStates.damaged"), text);
    }
    // Each damage is kept, newest first.
    for (std::size_t age = 1; age <= texts.size(); ++age) {
        // Age 1 is the text put down last and age 5 the first one, hence the index counted from
        // the end.
        EXPECT_EQ(platform::ReadFile(platform::DamagedCopy(PathOf("puzzleStates"), static_cast<int>(age))),
                  texts[texts.size() - age]);
    }
}

TEST_F(Progress, APackNeverTouchesOneWhoseNameItBegins) {
    QLPuzzleStatesModel states;
    // The folder of Art_Deco_1 is Art_Deco, so the name has to be split at the last underscore.
    // For Art that leaves Art_1 and Art_12.
    for (const char* id : {"Art_1", "Artists_1", "Art_Deco_1", "Art_12"}) {
        states.ReplaceProgressModel(Started(id));
        // The win is in another size than the game Started began, so the progress record stays for
        // the counts below.
        states.MarkAsCompleted({x72, id, false, 10});
    }
    EXPECT_THAT(states.GetCompletedModel("Art"), SizeIs(2));
    CompletedList ofPicture;
    // Picture 1 must not match Art_12, whose number merely begins with the same digit.
    states.GetCompletedModelWithIds("Art", 1, ofPicture);
    EXPECT_THAT(ofPicture, SizeIs(1));

    const QLMetaDataModel catalogue(
        R"({"Categories": [{"subcategories": [{"subCatname": "Art"}, {"subCatname": "Artists"}]}]})");
    PutFile("Art/images/1.jpg", "picture");
    PutFile("Art/thumb_c/1.jpg", "thumbnail");
    EXPECT_EQ(states.GetDownloadedAndInProgressCount(catalogue), 2);

    states.RemoveProgressModel("Art");
    states.RemoveCompletedModel("Art");
    // Artists_1 and Art_Deco_1 are left.
    EXPECT_THAT(states.puzzles, SizeIs(2));
    EXPECT_TRUE(states.GetProgressModel("Artists_1"));
    EXPECT_TRUE(states.IsCompletedPuzzle(states.puzzlesCompleted, 1, "Artists"));
    EXPECT_FALSE(states.IsCompletedPuzzle(states.puzzlesCompleted, 1, "Art"));
}

TEST_F(Progress, AWinDropsTheRecordOnlyWhenNoOtherGameIsUnderWay) {
    QLPuzzleStatesModel states;
    states.ReplaceProgressModel(Started("Birds_3", x72));
    // The game in size x72 is still under way, so winning x143 keeps the record. An untimed win
    // gives no fastest time, which reads as -1.
    states.MarkAsCompleted({x143, "Birds_3", true, QLPuzzleCompleted::UNTIMED});
    EXPECT_THAT(states.puzzles, SizeIs(1));
    EXPECT_EQ(states.GetFastestTime(), -1);

    // Puts a blank record in place of the started one. With nothing under way, the next win drops
    // it.
    states.ReplaceProgressModel(std::make_shared<QLProgressModel>("Birds_3"));
    states.MarkAsCompleted({x72, "Birds_3", true, 120});
    states.MarkAsCompleted({x42, "Birds_4", true, 95});
    EXPECT_THAT(states.puzzles, SizeIs(0));
    // Without a picture the fastest time is taken over all wins, 95 against 120; the next line
    // narrows it to one picture, rotation and size.
    EXPECT_EQ(states.GetFastestTime(), 95);
    EXPECT_EQ(states.GetFastestTime("Birds_3", true, x72), 120);
    EXPECT_EQ(states.GetMaxCompletedPremiumPuzzle(states.puzzlesCompleted, 3, "Birds"), "143");
}

}  // namespace
}  // namespace quillory
