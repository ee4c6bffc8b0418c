/*
 * Keeps one counter for each combination of piece count, rotation and timer, and converts the
 * counters to and from JSON. The public methods pick the counters of a piece count with CountersOf
 * and hand them to the static methods, which pick the mode with CounterOf. An unknown piece count
 * travels as a null pointer, which the static methods check before they use the counters or the
 * size.
 */
#include "core/model/progress.h"

#include "core/model/json.h"

namespace quillory::QLDataModel {
namespace {

using DifficultyObject = QLProgressModel::DifficultyObject;

/// None for an unknown type; as constant as the record is.
auto CountersOf(auto& record, QLPuzzleType type) -> decltype(&record.x42) {
    // Has no default case: a type cast from a stored number may match no enumerator and then falls
    // through to the null pointer.
    switch (type) {
        case QLPuzzleType::x42: return &record.x42;
        case QLPuzzleType::x72: return &record.x72;
        case QLPuzzleType::x143: return &record.x143;
        case QLPuzzleType::x288: return &record.x288;
        case QLPuzzleType::x550: return &record.x550;
    }
    return nullptr;
}

// Returns a reference into the counters, so that callers can write through it. Rotation without
// the timer, for instance, gives progress_r_nt.
auto& CounterOf(auto& counters, bool rotationEnabled, bool timerEnabled) {
    if (rotationEnabled) return timerEnabled ? counters.progress_r_t : counters.progress_r_nt;
    return timerEnabled ? counters.progress_s_t : counters.progress_s_nt;
}

// The piece count as text, such as "143" for x143. It is both a key in the progress record and a
// part of the saved board's name, so changing it would orphan stored data.
std::string KeyOf(QLPuzzleType type) {
    return std::to_string(PieceCount(type));
}

DifficultyObject ReadCounters(const JsonNode& node) {
    return {.progress_s_nt = node["progress_s_nt"].AsInt(),
            .progress_r_nt = node["progress_r_nt"].AsInt(),
            .progress_s_t = node["progress_s_t"].AsInt(),
            .progress_r_t = node["progress_r_t"].AsInt()};
}

JsonNode WriteCounters(const DifficultyObject& counters) {
    return JsonNode::Object({{"progress_s_nt", counters.progress_s_nt},
                             {"progress_r_nt", counters.progress_r_nt},
                             {"progress_s_t", counters.progress_s_t},
                             {"progress_r_t", counters.progress_r_t}});
}

}  // namespace

QLProgressModel::QLProgressModel(std::string puzzle_id) : puzzleId(std::move(puzzle_id)) {}

QLProgressModel::QLProgressModel(const JsonNode& progressNode)
    : puzzleId(progressNode["puzzle_id"].AsText()) {
    // The pointer is used unchecked because CountersOf knows each type in PUZZLE_TYPES. A type
    // added to that list needs its case there and in PieceCount.
    for (const QLPuzzleType type : PUZZLE_TYPES) {
        *CountersOf(*this, type) = ReadCounters(progressNode[KeyOf(type)].AsObject());
    }
}

JsonNode QLProgressModel::ToJsonNode() const {
    JsonNode record = JsonNode::Object();
    for (const QLPuzzleType type : PUZZLE_TYPES)
        record.Set(KeyOf(type), WriteCounters(*CountersOf(*this, type)));
    record.Set("puzzle_id", puzzleId);
    // The constructor expects the inner object, so a reader has to take off this wrapper first, as
    // QLPuzzleStatesModel does.
    return JsonNode::Object({{"progress", std::move(record)}});
}

void QLProgressModel::UpdateProgress(QLPuzzleType puzzleType, bool rotationEnabled, bool timerEnabled) {
    UpdateProgressObject(CountersOf(*this, puzzleType), PieceCount(puzzleType), rotationEnabled,
                         timerEnabled);
}

void QLProgressModel::ResetProgress(QLPuzzleType puzzleType, bool rotationEnabled, bool timerEnabled) {
    ResetRespectiveModels(CountersOf(*this, puzzleType), rotationEnabled, timerEnabled);
}

float QLProgressModel::GetProgress(QLPuzzleType puzzleType, bool rotationEnabled, bool timerEnabled) const {
    return GetProgressFromDifficultyObject(CountersOf(*this, puzzleType), rotationEnabled, timerEnabled,
                                           PieceCount(puzzleType));
}

bool QLProgressModel::IsPuzzleInProgress(QLPuzzleType puzzleType, bool rotationEnabled,
                                         bool timerEnabled) const {
    return IsPuzzleObjectInProgress(CountersOf(*this, puzzleType), rotationEnabled, timerEnabled);
}

bool QLProgressModel::IsAnyPuzzleInProgress() const {
    // Tries the modes of each piece count and stops at the first game with progress.
    // MarkAsCompleted relies on this to decide whether the picture's record can go.
    for (const QLPuzzleType type : PUZZLE_TYPES) {
        for (const PuzzleMode mode : PUZZLE_MODES) {
            if (GetProgress(type, mode.rotationEnabled, mode.timerEnabled) > 0) return true;
        }
    }
    return false;
}

void QLProgressModel::UpdateProgressObject(DifficultyObject* obj, int size, bool rotationEnabled,
                                           bool timerEnabled) {
    if (!obj) return;
    int& counter = CounterOf(*obj, rotationEnabled, timerEnabled);
    // With 42 pieces the start gives 1 and the 40th join 41; the 41st join finds 41 < 41 false and
    // sets 0. A stored counter that is too large also goes back to 0.
    counter = counter < size - 1 ? counter + 1 : 0;
}

void QLProgressModel::ResetRespectiveModels(DifficultyObject* obj, bool rotationEnabled, bool timerEnabled) {
    if (obj) CounterOf(*obj, rotationEnabled, timerEnabled) = 0;
}

float QLProgressModel::GetProgressFromDifficultyObject(const DifficultyObject* obj, bool rotationEnabled,
                                                       bool timerEnabled, int size) {
    // Must come before the division, since an unknown type arrives with size 0. Otherwise 71 of
    // 143 gives about 0.497; without the casts the integer division would give 0.
    if (!obj) return 0;
    return static_cast<float>(CounterOf(*obj, rotationEnabled, timerEnabled)) / static_cast<float>(size);
}

bool QLProgressModel::IsPuzzleObjectInProgress(const DifficultyObject* obj, bool rotationEnabled,
                                               bool timerEnabled) {
    return obj && CounterOf(*obj, rotationEnabled, timerEnabled) != 0;
}

std::string QLProgressModel::GetFileNameForPuzzle(PuzzleChoice choice) const {
    // An unknown type leaves the count out, so that "Birds_3" with rotation and no timer gives
    // "Birds_3_rnt".
    const std::string count = PieceCount(choice.puzzleType) > 0 ? KeyOf(choice.puzzleType) + "_" : "";
    return puzzleId + "_" + count + (choice.rotationEnabled ? "r" : "s") + (choice.timerEnabled ? "t" : "nt");
}

}  // namespace quillory::QLDataModel
