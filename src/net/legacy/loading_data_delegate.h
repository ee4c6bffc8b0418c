/// How the older step loader would hear from the legacy backend.
#pragma once

#include <string>

#include "net/legacy/parse.h"

namespace quillory::QLNetworkPlugin {

class IQLLoadingDataDelegate {
public:
    virtual ~IQLLoadingDataDelegate() = default;

    virtual void GameConfigRequestFailure() = 0;
    virtual void GameConfigRequestSuccess(const Parse::ParseObject& configuration) = 0;
    virtual void MetaDataRequestFailure() = 0;
    virtual void MetaDataRequestSuccess(const std::string& text) = 0;
};

}  // namespace quillory::QLNetworkPlugin
