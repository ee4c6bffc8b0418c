#include "net/cloud_logic_manager.h"

#include "core/analytics.h"
#include "core/constants.h"
#include "core/date_time.h"
#include "core/model/configuration.h"
#include "core/model/profile.h"
#include "net/raw_json_request.h"
#include "platform/device.h"

namespace quillory {

namespace {

constexpr double TOKEN_CHECK_SECONDS = 10;
/// The hour is on the 12-hour clock with no marker; that is what the servers have always been sent.
constexpr const char* CREATED_AT_PATTERN = "yyyy-MM-ddThh:mm:ss.fff";

CloudProfile& Profile() {
    return *CloudProfile::CurrentProfile;
}

std::string ApiUrl(const char* call) {
    return QLConstants::QL_DEV_CLOUD() + call;
}

std::string SignUpBody(const QLUserModel& user) {
    return JsonNode::Object({{"userState", user.userStateModel.ToJsonNode().ToString()},
                             {"username", user.Id},
                             {"appId", QLConstants::APPLICATION_ID()},
                             {"displayName", user.DisplayName},
                             {"deviceId", platform::Device::Current().uniqueId},
                             {"created_at", DateTime::Now().ToString(CREATED_AT_PATTERN)}})
        .ToString();
}

std::string UserStateBody(const QLUserModel& user) {
    return JsonNode::Object({{"userId", user.Id}, {"userState", user.userStateModel.ToJsonNode().ToString()}})
        .ToString();
}

const std::string& RequiredText(const JsonNode& node, const char* name) {
    if (node[name].AsText().empty()) throw JsonError(fmt::format("The answer has no \"{}\"", name));
    return node[name].AsText();
}

/// Hands a good answer's result to `take`, which throws JsonError before it changes anything if it cannot use
/// it. Either kind of failure is logged and reported.
bool TakeAnswer(const char* handler, const JsonNode& answer, void (*take)(const JsonNode& result)) {
    try {
        if (answer["status"].AsText() != "OK") throw JsonError(answer["message"].AsText());
        take(answer["result"]);
        return true;
    } catch (const JsonError& failure) {
        LogError("{}", failure.what());
        QLAnalytics::BackendFailure(handler, failure.what());
        return false;
    }
}

}  // namespace

void CloudLogicManager::OnCreated() {
    CloudProfile::LoadProfile();
}

void CloudLogicManager::SendSignUpRequest(bool updateUserState) {
    Log("SendSignUpRequest");
    isSignInProcessing = true;
    const QLUserModel& user = *Profile().UserModel;
    const std::string body = updateUserState ? UserStateBody(user) : SignUpBody(user);
    Log("{}", body);
    const auto handler =
        updateUserState ? &CloudLogicManager::UpdateUserState : &CloudLogicManager::SignUpResponse;
    QLRawJSONRequest::Create("SignUpRequest", *this, handler)
        .CloudPOST(ApiUrl(updateUserState ? "updateUserState" : "signUp"), body);
}

void CloudLogicManager::SignUpResponse(const JsonNode& answer) {
    isSignInProcessing = false;
    TakeAnswer("SignUpResponse", answer, [](const JsonNode& result) {
        QLUserModel& user = *Profile().UserModel;
        user.Id = user.UserName = RequiredText(result, "username");
        Profile().Initialized = true;
        Profile().Save();
        QLAnalytics::SetUserId(user.Id);
    });
}

void CloudLogicManager::UpdateUserState(const JsonNode& answer) {
    isSignInProcessing = false;
    TakeAnswer("UpdateUserState", answer,
               [](const JsonNode& result) { Log("{}", Loggable(result.ToString())); });
}

void CloudLogicManager::SendSignInRequest() {
    isTokenRequestProcessing = true;
    QLRawJSONRequest::Create("SignInRequest", *this, &CloudLogicManager::SignInResponse)
        .CloudPOST(ApiUrl("login"), JsonNode::Object({{"username", Profile().UserModel->Id}}).ToString());
}

void CloudLogicManager::SignInResponse(const JsonNode& answer) {
    isTokenRequestProcessing = false;
    TakeAnswer("SignInResponse", answer, [](const JsonNode& result) {
        Profile().AccessToken = RequiredText(result["accessToken"], "jwtToken");
        Profile().TokenExpiresOn = result["accessToken"]["payload"]["exp"].AsInt();
        Profile().Save();
    });
}

void CloudLogicManager::SendSynchronizeProfileRequest() {
    isRequestProcessing = true;
    QLRawJSONRequest::Create("SynchronizeProfileRequest", *this,
                             &CloudLogicManager::SynchronizeProfileResponse)
        .CloudGET(ApiUrl("synchronizeProfile"), QLRawRequest::Pairs{{"username", Profile().UserModel->Id}});
}

void CloudLogicManager::SynchronizeProfileResponse(const JsonNode& answer) {
    isRequestProcessing = false;
    TakeAnswer("SynchronizeProfileResponse", answer, [](const JsonNode& result) {
        Profile().UserModel->userStateModel.TakeServerState(result["userState"]);
        Profile().Save();
    });
}

void CloudLogicManager::SendGetConfigurationRequest() {
    isRequestProcessing = true;
    QLRawJSONRequest::Create("GetConfigurationRequest", *this,
                             &CloudLogicManager::GetConfigurationRequestResponse)
        .CloudGET(ApiUrl("getConfiguration"), QLRawRequest::Pairs{{"appId", QLConstants::APPLICATION_ID()}});
}

void CloudLogicManager::GetConfigurationRequestResponse(const JsonNode& answer) {
    isRequestProcessing = false;
    const bool taken = TakeAnswer("GetConfigurationRequestResponse", answer, [](const JsonNode& result) {
        if (result.Entries().empty()) throw JsonError("The answer holds no configuration");
        QLConfigurationModel::PopulateConfigurations(result.ToString());
    });
    if (!taken) QLConfigurationModel::PopulateConfigurations();
}

Task CloudLogicManager::CheckAccessToken() {
    if (!Profile().Initialized || HasValidToken()) co_return;
    if (!isTokenRequestProcessing) SendSignInRequest();
    while (isTokenRequestProcessing) co_await NextFrame();
}

void CloudLogicManager::StartCheckTokenProcedure() {
    StopTask(&CloudLogicManager::CheckToken);
    StartTask(&CloudLogicManager::CheckToken);
}

Task CloudLogicManager::CheckToken() {
    for (;;) {
        co_await Seconds(TOKEN_CHECK_SECONDS);
        co_await CheckAccessToken();
    }
}

bool CloudLogicManager::HasValidToken() {
    return Profile().TokenValid();
}

void CloudLogicManager::AddHeaders(platform::HttpRequest& request) {
    const bool isOurs = platform::SameOrigin(request.url, QLConstants::QL_DEV_FILES_CLOUD()) ||
                        platform::SameOrigin(request.url, QLConstants::QL_DEV_CLOUD());
    if (!isOurs) return;
    request.credentials = {{"x-api-key", QLConstants::QL_APP_X_API_KEY_CLOUD()},
                           {"Authorization", "Bearer " + Profile().AccessToken}};
}

}  // namespace quillory
