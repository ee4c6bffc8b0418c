/// The director's own errands on the network: the heartbeat, which keeps the game's calendar on the server's
/// clock, and the download of a single full-size picture.
#pragma once

#include <optional>
#include <string>

#include "core/date_time.h"
#include "core/manager_slots.h"
#include "core/model/fwd.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/web_request.h"
#include "net/daily_free_image_delegate.h"

namespace quillory::QLNetworkPlugin {

class IQLLoadingDataDelegate;

class QLNetworkController : public Component {
public:
    /// A heartbeat has brought the server's time in this run. It stays set.
    bool isConnected = false;

    /// False asks the legacy backend.
    void Heartbeat(bool cloudServer);
    /// Counts a day towards the review prompt.
    void SetGameReviewParameters();

    /// `url` is a path on the content host, not yet escaped. It takes the place of a download that still
    /// runs.
    void DownloadDailyFreeImage(const std::string& url, Ref<IQLDailyFreeImageDelegate> observer);

    // The older loading path. The backend that it asked is gone, so these send nothing.
    void GameConfigRequest(Ref<IQLLoadingDataDelegate> delegate);
    void MetaDataRequest(Ref<IQLLoadingDataDelegate> delegate);
    // What would answer the delegate once a request had ended. No flow starts them.
    Task RequestGameConfigResponse();
    Task RequestMetaDataResponse();
    /// Ends the request as failed, unless it has ended already.
    void CheckTimeOut();

private:
    void HeartbeatCallBack(const JsonNode& answer);
    void TakeServerTime(DateTime utc);

    Task DownloadImage(std::string url);
    void FinishImageDownload(const FetchedPicture* picture);
    void TrackProgress();
    Task UpdateProgress();

    /// The route of the heartbeat in flight.
    bool cloudServerCall = false;

    Ref<IQLDailyFreeImageDelegate> _dailyFreeImageDelegate;
    /// None until the token has been checked, and again once the answer is in.
    std::optional<WebRequest> www;
    bool isImageDownloaded = false;

    Ref<IQLLoadingDataDelegate> _loadingDataDelegate;
    bool isFetched = false;
    bool isFetchError = false;
};

}  // namespace quillory::QLNetworkPlugin

namespace quillory {

template <>
struct ManagerSlot<Slot::Network> {
    using type = QLNetworkPlugin::QLNetworkController;
};

}  // namespace quillory
