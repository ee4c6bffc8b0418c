/*
 * Asks one of two backends for the server's time and sets the director's calendar by it. Heartbeat
 * marks the call as open, and HeartbeatCallBack closes it whether or not the answer held a usable
 * time. Only a usable time reaches TakeServerTime, which also does the work of a new day.
 */
#include "core/constants.h"
#include "core/game_director.h"
#include "core/utility.h"
#include "net/network_controller.h"
#include "net/raw_json_request.h"
#include "net/recommendation_updates.h"

namespace quillory::QLNetworkPlugin {

namespace {

constexpr int STATUS_SUCCESS = 2000;

std::optional<DateTime> ServerTimeIn(const JsonNode& result) {
    const double milliseconds = result["data"]["serverTime"].AsDouble();
    // Checked while still a double, since converting one that is out of range to an integer is
    // undefined. A time of 0 or below is no date, even with a status of success.
    const bool isDate =
        milliseconds > 0 && milliseconds < static_cast<double>(DateTime::MaxValue().UnixMilliseconds());
    if (result["status"].AsInt() != STATUS_SUCCESS || !isDate) return std::nullopt;
    return DateTime::FromUnixMilliseconds(static_cast<std::int64_t>(milliseconds));
}

void CreateUserIfMissing(GameDirector& director) {
    if (director.UserModel) return Log("Heartbeat usermodel != null");
    Log("Heartbeat usermodel is null");
    director.CreateUser();
}

}  // namespace

void QLNetworkController::Heartbeat(bool cloudServer) {
    Log("Heartbeat()");
    // Cleared before the request goes out, so that the end of an earlier heartbeat is not taken
    // for this one's.
    Director().heartbeatCallCompleted = false;
    cloudServerCall = cloudServer;
    auto& request =
        QLRawJSONRequest::Create("QLHeartbeatRequest", *this, &QLNetworkController::HeartbeatCallBack);
    if (cloudServerCall) {
        request.ExecuteGetRequestCloud(QLConstants::QL_DEV_CLOUD() + "serverTime");
    } else {
        request.ExecutePostRequest(QLConstants::QL_DEV_URL() + "updateTime");
    }
}

void QLNetworkController::HeartbeatCallBack(const JsonNode& answer) {
    Log("HeartbeatCallBack {}", Loggable(answer.ToString()));
    GameDirector& director = Director();
    if (const auto serverTime = ServerTimeIn(answer["result"])) {
        // Start-up waits for the lines below, so a new day's work must not be able to skip them.
        Guarded([&] { TakeServerTime(*serverTime); });
    } else {
        // The calendar and isConnected keep what an earlier heartbeat gave them.
        director.isServerTimeFetched = false;
    }
    cloudServerCall = false;
    director.heartbeatCallCompleted = true;
    director.CheckNetworkConnectivity();
}

void QLNetworkController::TakeServerTime(DateTime utc) {
    GameDirector& director = Director();
    director.CurrentDate = Utility::GetCurrentLocalDateTime(utc);
    director.isServerTimeFetched = true;
    director.year = director.CurrentDate.Year();
    director.month = director.CurrentDate.Month();
    director.day = director.CurrentDate.Day();

    // Comes after the new date is in place, and before isDateChanged is read.
    director.SetIsDateChanged();
    if (director.isDateChanged) {
        RecommendationUpdates().UpdateRecommendationState();
        SetGameReviewParameters();
    }
    director.SetIsThumbnailDownload();
    // Reached only when nothing above has thrown.
    isConnected = true;
    if (director.canLoadStore) CreateUserIfMissing(director);
}

}  // namespace quillory::QLNetworkPlugin
