/*
 * Moves the browsing history and the recommendation records between memory and two stored
 * documents, each a JSON array with one object per entry. Saving turns the member into a list for
 * SaveDocument; loading passes the stored list to a callback that rebuilds the member. Both
 * readers fill a local vector and assign it last, so an exception part-way leaves the member as it
 * was. The keys of a writer and its reader must stay the same.
 */
#include <algorithm>

#include "core/model/configuration.h"
#include "core/model/json.h"
#include "core/model/stored_documents.h"
#include "store/discovery/recommendation_controller.h"

namespace quillory {

namespace {

constexpr const char* HISTORY_FILE = "BrowsingHistory";
constexpr const char* RECORDS_FILE = "RecommendedPacks";

}  // namespace

void QLRecommendationController::LoadFiles() {
    LoadAnyDocument(HISTORY_FILE, [this](const JsonNode& list) { DeserializeToDictionary(list); });
    // The history is loaded even with recommendations switched off; the records in memory are then
    // left as they are.
    if (!QLConfigurationModel::showRecommendations) return;
    LoadAnyDocument(RECORDS_FILE, [this](const JsonNode& list) { DeserializeToRecommendedHistory(list); });
}

void QLRecommendationController::SaveHistory() const {
    SaveDocument(HISTORY_FILE, SerializeToJson());
}

void QLRecommendationController::SaveRecords() const {
    SaveDocument(RECORDS_FILE, SerializeRecommendedHistoryToJson());
}

JsonNode QLRecommendationController::SerializeToJson() const {
    JsonNode list = JsonNode::Array();
    // The time is stored as text, 12.5 as "12.5", and read back with AsDouble.
    for (const auto& [id, seconds] : browsingHistory)
        list.Add(JsonNode::Object({{"subcatId", id}, {"time", fmt::format("{}", seconds)}}));
    return list;
}

void QLRecommendationController::DeserializeToDictionary(const JsonNode& list) {
    std::vector<BrowsedPack> history;
    for (const JsonNode& item : list.AsList()) {
        const std::string& id = item.AsObject()["subcatId"].AsText();
        // The first entry of an id wins: A 5, B 3, A 9 loads as A 5, B 3.
        if (std::ranges::find(history, id, &BrowsedPack::subcatId) == history.end())
            history.push_back({id, item["time"].AsDouble()});
    }
    browsingHistory = std::move(history);
}

JsonNode QLRecommendationController::SerializeRecommendedHistoryToJson() const {
    JsonNode list = JsonNode::Array();
    for (const RecommendedPacks& record : recommendedPacks) {
        list.Add(JsonNode::Object({{"subcatId", record.subcatId},
                                   {"isActive", record.isActive},
                                   {"isOpened", record.isOpened},
                                   {"activeDays", record.activeDays},
                                   {"isFromBrowsingHistory", record.isFromBrowsingHistory}}));
    }
    return list;
}

// Keeps the stored order, because AddNewItemInRecommendation drops the front record first when the
// list is full. The initialisers follow the struct's field order, as C++ requires, not that of the
// keys.
void QLRecommendationController::DeserializeToRecommendedHistory(const JsonNode& list) {
    std::vector<RecommendedPacks> records;
    for (const JsonNode& item : list.AsList()) {
        records.push_back({.subcatId = item.AsObject()["subcatId"].AsText(),
                           .isActive = item["isActive"].AsBool(),
                           .isOpened = item["isOpened"].AsBool(),
                           .isFromBrowsingHistory = item["isFromBrowsingHistory"].AsBool(),
                           .activeDays = item["activeDays"].AsInt()});
    }
    recommendedPacks = std::move(records);
}

}  // namespace quillory
