/// How far each of one picture's twenty games has come.
#pragma once

#include <string>

#include "core/model/fwd.h"
#include "core/model/puzzle_type.h"

namespace quillory::QLDataModel {

class QLProgressModel {
public:
    /// One piece count's counters: r or s with and without rotation, t or nt with and without the timer.
    /// A game counts one for its start and one for every join, so the last join brings it round to 0.
    struct DifficultyObject {
        int progress_s_nt = 0;
        int progress_r_nt = 0;
        int progress_s_t = 0;
        int progress_r_t = 0;
    };

    explicit QLProgressModel(std::string puzzle_id);
    explicit QLProgressModel(const char* puzzle_id) : puzzleId(puzzle_id) {}
    explicit QLProgressModel(const JsonNode& progressNode);
    /// The record inside its "progress" wrapper, as the progress file lists it.
    JsonNode ToJsonNode() const;

    // An unknown piece count changes nothing and has no progress.
    void UpdateProgress(QLPuzzleType puzzleType, bool rotationEnabled, bool timerEnabled);
    void ResetProgress(QLPuzzleType puzzleType, bool rotationEnabled, bool timerEnabled);
    /// From 0 up to 1.
    float GetProgress(QLPuzzleType puzzleType, bool rotationEnabled, bool timerEnabled) const;
    bool IsPuzzleInProgress(QLPuzzleType puzzleType, bool rotationEnabled, bool timerEnabled) const;
    bool IsAnyPuzzleInProgress() const;

    // The same for counters given directly; `size` is their piece count.
    static void UpdateProgressObject(DifficultyObject* obj, int size, bool rotationEnabled,
                                     bool timerEnabled);
    static void ResetRespectiveModels(DifficultyObject* obj, bool rotationEnabled, bool timerEnabled);
    static float GetProgressFromDifficultyObject(const DifficultyObject* obj, bool rotationEnabled,
                                                 bool timerEnabled, int size);
    static bool IsPuzzleObjectInProgress(const DifficultyObject* obj, bool rotationEnabled,
                                         bool timerEnabled);

    /// The name of that game's saved board, such as "Birds_3_143_rnt".
    std::string GetFileNameForPuzzle(PuzzleChoice choice) const;

    std::string puzzleId;
    DifficultyObject x42, x72, x143, x288, x550;
};

}  // namespace quillory::QLDataModel
