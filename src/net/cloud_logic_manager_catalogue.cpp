/// The catalogue's download. On the wire it is UTF-16 text in an LZMA stream.
#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/model/configuration.h"
#include "core/utility.h"
#include "net/catalogue_cache.h"
#include "net/cloud_logic_manager.h"
#include "net/content_host.h"
#include "net/raw_json_request.h"
#include "platform/archive.h"

namespace quillory {

namespace {

/// Several times what a thousand packs take.
constexpr std::size_t MAX_CATALOGUE_BYTES = 256 << 20;

CataloguePtr TakeDownload(const std::string& bytes) {
    if (bytes.size() == QLRawRequest::FAILED_FILE_LENGTH) return nullptr;
    const auto utf16 = platform::LzmaDecompress(bytes, MAX_CATALOGUE_BYTES);
    if (!utf16 || utf16->size() % 2 != 0) {
        LogError("The downloaded catalogue is no compressed text");
        return nullptr;
    }
    return AdoptServerCatalogue(Utility::GetString(*utf16));
}

}  // namespace

void CloudLogicManager::SendGetMetaDataRequest() {
    isRequestProcessing = true;
    const std::string path =
        fmt::format("Metadata/{}_{}_{}", QLConstants::APPLICATION_ID(), *GameDirector::DEVICE_TYPE,
                    QLConfigurationModel::metaDataVersionAndroid);
    QLRawJSONRequest::Create("GetMetaDataRequest", *this, &CloudLogicManager::GetMetadataRequestResponse)
        .CloudGETFile(ContentUrl(path), QLRawRequest::Pairs{});
}

void CloudLogicManager::GetMetadataRequestResponse(const std::string& bytes) {
    isRequestProcessing = false;
    const CataloguePtr downloaded = TakeDownload(bytes);
    Director().MetaDataModel = downloaded ? downloaded : std::make_shared<QLMetaDataModel>();
}

}  // namespace quillory
