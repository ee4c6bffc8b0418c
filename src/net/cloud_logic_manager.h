/// The player's standing with our own API: an anonymous user who signs up once, signs in by name for a token
/// and has it renewed in time. It also fetches the profile, the configuration and the catalogue.
#pragma once

#include <string>

#include "core/model/fwd.h"
#include "core/scene_survivor.h"

namespace platform {
struct HttpRequest;
}

namespace quillory {

class CloudLogicManager : public SceneSurvivor<CloudLogicManager> {
public:
    // Each is set when its request is sent and cleared by the answer, whatever that says.
    /// The profile, the configuration or the catalogue.
    bool isRequestProcessing = false;
    /// A sign-in.
    bool isTokenRequestProcessing = false;
    /// A sign-up, or an update of the user's state.
    bool isSignInProcessing = false;

    void SendSignUpRequest(bool updateUserState);
    void SendSignInRequest();
    void SendSynchronizeProfileRequest();
    void SendGetConfigurationRequest();
    void SendGetMetaDataRequest();

    /// Starts or joins a sign-in when one is needed, and ends with its answer. The token may still be
    /// invalid.
    Task CheckAccessToken();
    void StartCheckTokenProcedure();
    static bool HasValidToken();
    /// The key and the token; they are added only to a request for the content host or the API.
    static void AddHeaders(platform::HttpRequest& request);

private:
    void OnCreated() override;
    Task CheckToken();

    void SignUpResponse(const JsonNode& answer);
    void UpdateUserState(const JsonNode& answer);
    void SignInResponse(const JsonNode& answer);
    void SynchronizeProfileResponse(const JsonNode& answer);
    void GetConfigurationRequestResponse(const JsonNode& answer);
    void GetMetadataRequestResponse(const std::string& bytes);
};

}  // namespace quillory
