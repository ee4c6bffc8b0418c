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

}  // namespace quillory::QLNetworkPlugin
