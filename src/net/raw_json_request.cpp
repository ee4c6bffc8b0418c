/*
 * Ends the older fetch by turning its transfer into one JSON answer: the parsed body on success,
 * or a fixed failure node. Both handlers finish in Deliver, which destroys the owning object, so
 * it has to stay their last step.
 */
#include "net/raw_json_request.h"

namespace quillory::QLNetworkPlugin {

namespace {

constexpr int STATUS_FAILED = 4000;

JsonNode FailureNode() {
    return JsonNode::Object({{"result", JsonNode::Object({{"status", STATUS_FAILED}})}});
}

}  // namespace

void QLRawJSONRequest::OnRequestResponseWithSuccess(const platform::HttpTransfer& request) {
    Log("Raw JSON---->   Request Success {}", LocalTime());
    // A body that does not parse is answered exactly like a failed transfer.
    Deliver(ParseBody(request.Body()).value_or(FailureNode()));
}

void QLRawJSONRequest::OnRequestFailedWithErrorCode(const platform::HttpTransfer& request) {
    if (!request.Error().empty()) LogError("Raw JSON---->   Request Failed Error{} ", request.Error());
    if (!request.Body().empty()) LogError("Raw JSON---->   Request Failed Text{} ", Loggable(request.Body()));
    const JsonNode failure = FailureNode();
    Log("Json string : {}", failure.ToString());
    Log("{}", failure.ToString());
    Deliver(failure);
}

}  // namespace quillory::QLNetworkPlugin
