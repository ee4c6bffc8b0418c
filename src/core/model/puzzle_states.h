/// The progress file: the games under way, and every puzzle ever finished. `subCatName` is a pack's folder
/// name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/fwd.h"
#include "core/model/picture_id.h"
#include "core/model/progress.h"

namespace quillory::QLDataModel {

class QLPuzzleStatesModel {
public:
    struct QLPuzzleCompleted {
        /// The time of a game that was played without the timer.
        static constexpr float UNTIMED = 99999;

        QLPuzzleCompleted(QLPuzzleType puzzleType, std::string currentPuzzleID, bool withRotation,
                          float timeSpent);
        /// Throws JsonError when the node names no piece count.
        explicit QLPuzzleCompleted(const JsonNode& node);
        JsonNode ToJsonNode() const;

        std::string puzzleId;
        /// In seconds.
        float timeSpent;
        bool rotationEnabled;
        QLPuzzleType puzzleType;
    };
    using CompletedList = std::vector<QLPuzzleCompleted>;

    QLPuzzleStatesModel() = default;
    explicit QLPuzzleStatesModel(const JsonNode& node);
    /// What the progress file holds. A missing file gives an empty model; so does an unreadable one, which is
    /// kept beside as ".damaged".
    static PuzzleStatesPtr Load();
    JsonNode ToJsonNode() const;

    ProgressPtr GetProgressModel(std::string_view currentPuzzleID) const;
    /// Takes the place of the picture's record, or is appended.
    void ReplaceProgressModel(ProgressPtr progressModel);
    void RemoveProgressModel(std::string_view subCatName);
    /// Counts a record once for every listing of its pack in the catalogue, if that pack is downloaded.
    int GetDownloadedAndInProgressCount(const QLMetaDataModel& catalogue) const;

    /// Also drops the picture's progress record, unless another of its games is under way.
    void MarkAsCompleted(QLPuzzleCompleted puzzleCompletedObject);
    void RemoveCompletedModel(std::string_view subCatName);
    CompletedList GetCompletedModel(std::string_view subCatName) const;
    /// Appends one picture's records to `puzzlesCompletedForCat`.
    void GetCompletedModelWithIds(std::string_view subCatName, int imageId,
                                  CompletedList& puzzlesCompletedForCat) const;
    /// The highest piece count at which the picture was finished, such as "143".
    static std::optional<std::string> GetMaxCompletedPremiumPuzzle(const CompletedList& completedPuzzles,
                                                                   int imageID, std::string_view subCatName);
    static bool IsCompletedPuzzle(const CompletedList& completedPuzzles, int imageID,
                                  std::string_view subCatName);

    /// In seconds; -1 when no timed game was finished.
    float GetFastestTime() const;
    float GetFastestTime(std::string_view puzzleId, bool rotationEnabled, QLPuzzleType type) const;

    /// One record a picture, in the order first played.
    std::vector<ProgressPtr> puzzles;
    /// In the order finished; a picture finished twice is here twice.
    CompletedList puzzlesCompleted;
};

using QLPuzzleCompleted = QLPuzzleStatesModel::QLPuzzleCompleted;
using CompletedList = QLPuzzleStatesModel::CompletedList;

}  // namespace quillory::QLDataModel
