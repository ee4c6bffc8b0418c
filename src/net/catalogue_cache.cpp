#include "net/catalogue_cache.h"

#include "core/constants.h"
#include "core/model/catalogue.h"
#include "core/model/configuration.h"
#include "core/model/json.h"
#include "core/prelude.h"
#include "core/utility.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace quillory {

using platform::Prefs;

CataloguePtr AdoptServerCatalogue(const std::string& text) {
    CataloguePtr catalogue;
    try {
        catalogue = std::make_shared<QLMetaDataModel>(text);
        if (catalogue->_categoryArray.empty()) throw JsonError("it has no categories");
    } catch (const JsonError& failure) {
        LogError("The downloaded catalogue cannot be read: {}", failure.what());
        return nullptr;
    }
    // An old cache that could not be replaced must not pass for the new version.
    if (Utility::SaveMetaDataLocally(text)) {
        Prefs().SetString(QLConstants::META_DATA_VERSION, QLConfigurationModel::metaDataVersionAndroid);
        Prefs().SetInt(QLConstants::LAST_BUILD_VERSION, QLConstants::QL_BUILD_VERSION);
        Prefs().Save();
    }
    return catalogue;
}

CataloguePtr CachedCatalogueOfVersion(const std::string& version) {
    const bool isCurrent = Prefs().GetInt(QLConstants::LAST_BUILD_VERSION) == QLConstants::QL_BUILD_VERSION &&
                           Prefs().GetString(QLConstants::META_DATA_VERSION) == version;
    return isCurrent ? QLMetaDataModel::FromCache() : nullptr;
}

}  // namespace quillory
