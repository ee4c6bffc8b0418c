/// The request that every caller makes: its answers are JSON.
#pragma once

#include "net/raw_request.h"

namespace quillory::QLNetworkPlugin {

class QLRawJSONRequest : public QLRawRequest {
public:
    /// A request on a new object below the caller's, which answers to `handler`. Start one transport on it.
    template <class T, class Answer>
    static QLRawJSONRequest& Create(std::string name, T& caller, void (T::*handler)(const Answer&)) {
        Object& object = caller.Owner().AddChild(std::move(name));
        auto& request = object.Add<QLRawJSONRequest>();
        request.SetCallBack(caller, handler);
        return request;
    }

    void OnRequestResponseWithSuccess(const platform::HttpTransfer& request) override;
    void OnRequestFailedWithErrorCode(const platform::HttpTransfer& request) override;
    void OnRequestTimeOut() override {}
};

}  // namespace quillory::QLNetworkPlugin
