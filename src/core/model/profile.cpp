/*
 * Loads, checks and saves the player's profile, which the rest of the program reaches through
 * CurrentProfile. LoadProfile takes the stored file if there is one, else migrates a legacy user,
 * else creates a new player. Saving stores a salted hash of the user record beside it, and reading
 * computes that hash again and rejects a record that differs.
 */
#include "core/model/profile.h"

#include "core/model/json.h"
#include "core/model/stored_documents.h"
#include "core/prelude.h"
#include "core/true_or_false.h"
#include "core/utility.h"
#include "engine/statics.h"
#include "platform/clock.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/random.h"

namespace quillory {
namespace {

/// Changing it makes every stored profile read as altered.
constexpr const char* salt = "corner_piece_1st_7Qy";
constexpr int DISPLAY_NAME_DIGITS = 4;

// LoadProfile leaves both flags alone when it finds a stored profile, so values from an earlier
// load would otherwise remain.
const AtTeardown forgetProfile([](void*) {
    CloudProfile::CurrentProfile = nullptr;
    CloudProfile::IsFirstRun = false;
    CloudProfile::IsLoadFromParse = false;
});

/// The hash is checked against the record written anew, not against the file's own text.
CloudProfile ReadProfile(const JsonNode& document) {
    const JsonNode& user = document["user"];
    if (!user.Exists() || !document["hash"].Exists()) throw JsonError("the user or the hash is missing");

    CloudProfile profile(
        std::make_shared<QLUserModel>(user["id"].AsText(), user["displayName"].AsText(), user["userState"]));
    // Save hashes the same GetJSON text. A change to its keys, their order or the number format
    // makes profiles already stored fail this check.
    if (CloudProfile::GetMD5(profile.UserModel->GetJSON().ToString()) != document["hash"].AsText()) {
        throw JsonError("the user does not match the hash");
    }
    // Only the exact spelling "True" counts; AsBool would also accept other texts.
    profile.Initialized = document["initialized"].AsText() == "True";
    profile.AccessToken = document["accessToken"].AsText();
    profile.TokenExpiresOn = document["expires"].AsInt();
    return profile;
}

std::shared_ptr<CloudProfile> ReadProfileFile() {
    auto profile = std::make_shared<CloudProfile>();
    // The assignment happens after ReadProfile has returned, so a document it rejects leaves the
    // profile without a user.
    LoadDocument(CloudProfile::CloudFileName,
                 [&](const JsonNode& document) { *profile = ReadProfile(document); });
    // Gives the caller a profile with a user even when no document was accepted.
    if (!profile->UserModel) profile->UserModel = CloudProfile::CreateEmptyProfile();
    return profile;
}

}  // namespace

std::shared_ptr<CloudProfile> CloudProfile::CurrentProfile;
bool CloudProfile::IsFirstRun = false;
bool CloudProfile::IsLoadFromParse = false;

void CloudProfile::LoadProfile() {
    if (Utility::IsFileExistInDocumentDirectory(CloudFileName)) {
        CurrentProfile = ReadProfileFile();
        return;
    }
    // It is a first run only if neither the profile file nor the legacy file exists.
    IsLoadFromParse = Utility::IsFileExistInDocumentDirectory(ParseFileName);
    IsFirstRun = !IsLoadFromParse;
    CurrentProfile =
        std::make_shared<CloudProfile>(IsLoadFromParse ? MigrateLegacyUser() : CreateEmptyProfile());
    // Saving at once lets the next start find the profile file, so that the legacy user is not
    // migrated again.
    CurrentProfile->Save();
}

void CloudProfile::Save() const {
    // One node serves for both the hash and the stored user, so the two agree. A profile without a
    // user is written with a default one, as reading requires the key.
    const JsonNode user = UserModel ? UserModel->GetJSON() : QLUserModel().GetJSON();
    SaveDocument(CloudFileName, JsonNode::Object({{"initialized", TrueOrFalse(Initialized)},
                                                  {"accessToken", AccessToken},
                                                  {"expires", TokenExpiresOn},
                                                  {"hash", GetMD5(user.ToString())},
                                                  {"user", user}}));
}

bool CloudProfile::TokenValid() const {
    return !TokenExpired() && !AccessToken.empty();
}

bool CloudProfile::TokenExpired() const {
    // A token counts as expired as soon as fewer than ExpiresShift seconds remain; with exactly
    // that many left it is still valid.
    return TokenExpiresOn - GetCurrentUTCSeconds() < ExpiresShift;
}

std::int64_t CloudProfile::GetCurrentUTCSeconds() {
    return platform::Device::Current().clock->UnixMilliseconds() / 1000;
}

// Hashing and checking both come through here, so the salt must stay behind the text for stored
// hashes to match.
std::string CloudProfile::GetMD5(std::string_view input) {
    return Md5Sum(std::string(input) + salt);
}

std::string CloudProfile::Md5Sum(std::string_view text) {
    return platform::ToHex(platform::Md5(text));
}

UserPtr CloudProfile::CreateEmptyProfile() {
    auto user = std::make_shared<QLUserModel>();
    user->DisplayName = "Player";
    // Digits are appended one at a time, so zeros in front survive: 0, 0, 4 and 2 give
    // "Player0042".
    for (int digit = 0; digit < DISPLAY_NAME_DIGITS; ++digit) {
        user->DisplayName += std::to_string(platform::Device::Current().random->Range(0, 10));
    }
    return user;
}

}  // namespace quillory
