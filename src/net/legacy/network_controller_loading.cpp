#include "net/legacy/loading_data_delegate.h"
#include "net/network_controller.h"

namespace quillory::QLNetworkPlugin {

void QLNetworkController::GameConfigRequest(Ref<IQLLoadingDataDelegate> delegate) {
    _loadingDataDelegate = std::move(delegate);
    isFetched = isFetchError = false;
}

void QLNetworkController::MetaDataRequest(Ref<IQLLoadingDataDelegate> delegate) {
    Log("~~~MetaDataRequest");
    _loadingDataDelegate = std::move(delegate);
    isFetched = isFetchError = false;
}

Task QLNetworkController::RequestGameConfigResponse() {
    while (!isFetched) co_await NextFrame();
    if (!_loadingDataDelegate) co_return;
    if (isFetchError) co_return _loadingDataDelegate->GameConfigRequestFailure();
    _loadingDataDelegate->GameConfigRequestSuccess(Parse::ParseObject());
}

Task QLNetworkController::RequestMetaDataResponse() {
    while (!isFetched) co_await NextFrame();
    if (!_loadingDataDelegate) co_return;
    if (isFetchError) co_return _loadingDataDelegate->MetaDataRequestFailure();
    _loadingDataDelegate->MetaDataRequestSuccess("");
}

void QLNetworkController::CheckTimeOut() {
    if (!isFetched) isFetched = isFetchError = true;
}

}  // namespace quillory::QLNetworkPlugin
