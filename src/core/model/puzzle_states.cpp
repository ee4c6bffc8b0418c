/*
 * Holds the progress records and the list of finished puzzles, reads and writes both as one
 * document, and answers questions about them. Load fills a model through LoadDocument, and
 * ToJsonNode gives the matching document back. Progress records are shared pointers, so a caller
 * that changes one changes the model too, while finished records are held and returned by value.
 * Records are matched to a pack or picture through their puzzleId.
 */
#include "core/model/puzzle_states.h"

#include <algorithm>

#include "core/model/catalogue.h"
#include "core/model/json.h"
#include "core/model/stored_documents.h"
#include "core/utility.h"

namespace quillory::QLDataModel {
namespace {

/// Written as its value; a name such as "x143" is read too.
QLPuzzleType ReadPuzzleType(const JsonNode& node) {
    // The number is not checked against the enumerators: 3 gives x288, while 9 is kept as an
    // unknown type for which PieceCount returns 0.
    if (const auto value = node.AsIntOrNone()) return static_cast<QLPuzzleType>(*value);
    for (const QLPuzzleType type : PUZZLE_TYPES) {
        if (node.AsText() == "x" + std::to_string(PieceCount(type))) return type;
    }
    // The exception also ends the construction of the whole QLPuzzleStatesModel, so one such
    // record keeps the entire file from loading.
    throw JsonError("puzzleType \"" + node.AsText() + "\" names no piece count");
}

bool IsOfPicture(const QLPuzzleCompleted& record, std::string_view subCatName, int imageId) {
    return BelongsToPack(record.puzzleId, subCatName) && PictureNumber(record.puzzleId) == imageId;
}

float FastestOf(const CompletedList& records, auto counts) {
    float fastest = QLPuzzleCompleted::UNTIMED;
    for (const QLPuzzleCompleted& record : records) {
        if (counts(record)) fastest = std::min(fastest, record.timeSpent);
    }
    return fastest < QLPuzzleCompleted::UNTIMED ? fastest : -1;
}

}  // namespace

QLPuzzleCompleted::QLPuzzleCompleted(QLPuzzleType puzzleType, std::string currentPuzzleID, bool withRotation,
                                     float timeSpent)
    : puzzleId(std::move(currentPuzzleID)),
      timeSpent(timeSpent),
      rotationEnabled(withRotation),
      puzzleType(puzzleType) {}

QLPuzzleCompleted::QLPuzzleCompleted(const JsonNode& node)
    : puzzleId(node["puzzle_id"].AsText()),
      timeSpent(node["timeSpent"].AsFloat()),
      rotationEnabled(node["rotationEnabled"].AsBool()),
      puzzleType(ReadPuzzleType(node["puzzleType"])) {}

// The type is stored as its enumerator's position, 2 for x143. Reordering the enumerators or
// inserting one before the end would change the meaning of existing files.
JsonNode QLPuzzleCompleted::ToJsonNode() const {
    return JsonNode::Object({{"puzzle_id", puzzleId},
                             {"timeSpent", timeSpent},
                             {"rotationEnabled", rotationEnabled},
                             {"puzzleType", static_cast<int>(puzzleType)}});
}

QLPuzzleStatesModel::QLPuzzleStatesModel(const JsonNode& node) {
    for (const JsonNode& item : node["puzzleStates"].AsList()) {
        puzzles.push_back(std::make_shared<QLProgressModel>(item["progress"].AsObject()));
    }
    for (const JsonNode& item : node["puzzlesCompleted"].AsList()) puzzlesCompleted.emplace_back(item);
}

PuzzleStatesPtr QLPuzzleStatesModel::Load() {
    auto states = std::make_shared<QLPuzzleStatesModel>();
    // The model is assigned only once the new one is fully built, so an exception halfway through
    // the document leaves `states` empty rather than half filled.
    LoadDocument(Utility::PUZZLE_STATES_FILE,
                 [&](const JsonNode& document) { *states = QLPuzzleStatesModel(document); });
    return states;
}

JsonNode QLPuzzleStatesModel::ToJsonNode() const {
    JsonNode underWay = JsonNode::Array();
    for (const ProgressPtr& record : puzzles) underWay.Add(record->ToJsonNode());
    JsonNode finished = JsonNode::Array();
    for (const QLPuzzleCompleted& record : puzzlesCompleted) finished.Add(record.ToJsonNode());
    return JsonNode::Object(
        {{"puzzleStates", std::move(underWay)}, {"puzzlesCompleted", std::move(finished)}});
}

// Gives the stored record itself, not a copy, or null when the id is empty or has no record.
ProgressPtr QLPuzzleStatesModel::GetProgressModel(std::string_view currentPuzzleID) const {
    if (currentPuzzleID.empty()) return nullptr;
    const auto found = std::ranges::find(puzzles, currentPuzzleID, &QLProgressModel::puzzleId);
    return found == puzzles.end() ? nullptr : *found;
}

// The argument must not be null, as the records are dereferenced here and in ToJsonNode. The loop
// goes on after a match, so that duplicates from a file are all replaced; this is why it copies
// the pointer and only the append moves it.
void QLPuzzleStatesModel::ReplaceProgressModel(ProgressPtr progressModel) {
    bool replaced = false;
    for (ProgressPtr& record : puzzles) {
        if (record->puzzleId != progressModel->puzzleId) continue;
        record = progressModel;
        replaced = true;
    }
    if (!replaced) puzzles.push_back(std::move(progressModel));
}

void QLPuzzleStatesModel::RemoveProgressModel(std::string_view subCatName) {
    std::erase_if(puzzles,
                  [&](const ProgressPtr& record) { return BelongsToPack(record->puzzleId, subCatName); });
}

int QLPuzzleStatesModel::GetDownloadedAndInProgressCount(const QLMetaDataModel& catalogue) const {
    int count = 0;
    for (const PackPtr& pack : catalogue._subCategoryModelList) {
        const auto isOfPack = [&](const ProgressPtr& record) {
            return BelongsToPack(record->puzzleId, pack->SubCatName);
        };
        const auto records = std::ranges::count_if(puzzles, isOfPack);
        // The download check runs only for packs that have records. A pack listed twice in the
        // catalogue with 3 records adds 6.
        if (records > 0 && Utility::IsDownloaded(*pack)) count += static_cast<int>(records);
    }
    return count;
}

// The finished game's counter must already be back at 0, which UpdateProgress does at the last
// join; otherwise the game itself counts as under way and the record stays.
void QLPuzzleStatesModel::MarkAsCompleted(QLPuzzleCompleted puzzleCompletedObject) {
    // Looked up before the argument is moved from below. The local pointer also keeps the record
    // alive and its value stable while std::erase shifts the list.
    const ProgressPtr record = GetProgressModel(puzzleCompletedObject.puzzleId);
    if (record && !record->IsAnyPuzzleInProgress()) std::erase(puzzles, record);
    puzzlesCompleted.push_back(std::move(puzzleCompletedObject));
}

void QLPuzzleStatesModel::RemoveCompletedModel(std::string_view subCatName) {
    std::erase_if(puzzlesCompleted,
                  [&](const auto& record) { return BelongsToPack(record.puzzleId, subCatName); });
}

CompletedList QLPuzzleStatesModel::GetCompletedModel(std::string_view subCatName) const {
    CompletedList records;
    for (const QLPuzzleCompleted& record : puzzlesCompleted) {
        if (BelongsToPack(record.puzzleId, subCatName)) records.push_back(record);
    }
    return records;
}

// The list is not cleared first, so a caller can gather several pictures in one list and must pass
// an empty one to get a single picture.
void QLPuzzleStatesModel::GetCompletedModelWithIds(std::string_view subCatName, int imageId,
                                                   CompletedList& puzzlesCompletedForCat) const {
    for (const QLPuzzleCompleted& record : puzzlesCompleted) {
        if (IsOfPicture(record, subCatName, imageId)) puzzlesCompletedForCat.push_back(record);
    }
}

std::optional<std::string> QLPuzzleStatesModel::GetMaxCompletedPremiumPuzzle(
    const CompletedList& completedPuzzles, int imageID, std::string_view subCatName) {
    // Finishes at 72 and 288 pieces give "288". A record of unknown type counts as 0, so a picture
    // with only such records gives none, although IsCompletedPuzzle is true for it.
    int most = 0;
    for (const QLPuzzleCompleted& record : completedPuzzles) {
        if (IsOfPicture(record, subCatName, imageID)) most = std::max(most, PieceCount(record.puzzleType));
    }
    return most > 0 ? std::optional(std::to_string(most)) : std::nullopt;
}

bool QLPuzzleStatesModel::IsCompletedPuzzle(const CompletedList& completedPuzzles, int imageID,
                                            std::string_view subCatName) {
    return std::ranges::any_of(completedPuzzles,
                               [&](const auto& record) { return IsOfPicture(record, subCatName, imageID); });
}

// Compares times across all pictures, piece counts and modes.
float QLPuzzleStatesModel::GetFastestTime() const {
    return FastestOf(puzzlesCompleted, [](const auto&) { return true; });
}

float QLPuzzleStatesModel::GetFastestTime(std::string_view puzzleId, bool rotationEnabled,
                                          QLPuzzleType type) const {
    return FastestOf(puzzlesCompleted, [&](const auto& record) {
        // The whole id must match here, unlike the lookups by pack and picture number. Whether the
        // timer was on needs no test, as untimed records cannot win.
        return record.puzzleId == puzzleId && record.rotationEnabled == rotationEnabled &&
               record.puzzleType == type;
    });
}

}  // namespace quillory::QLDataModel
