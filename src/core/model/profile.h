/// All that the device knows of its anonymous user: sign-up, access token and player record. A salted hash
/// in the file tells whether the player record was edited.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/model/fwd.h"
#include "core/model/user.h"

namespace quillory {

class CloudProfile {
public:
    static constexpr const char* CloudFileName = "Profile.cloud";
    static constexpr const char* ParseFileName = "Parse.settings";
    /// A token counts as expired this many seconds early, so that it is renewed in time.
    static constexpr int ExpiresShift = 600;

    /// None before LoadProfile.
    static std::shared_ptr<CloudProfile> CurrentProfile;
    /// Neither file existed at launch.
    static bool IsFirstRun;
    /// The player record was taken over from the legacy settings file at this launch.
    static bool IsLoadFromParse;

    CloudProfile() = default;
    explicit CloudProfile(QLDataModel::UserPtr model) : UserModel(std::move(model)) {}

    /// Reads, migrates or creates CurrentProfile. A file that is unreadable or altered is kept beside as
    /// ".damaged" and gives a fresh profile.
    static void LoadProfile();
    /// A failure is logged and leaves the old file.
    void Save() const;

    bool TokenValid() const;
    bool TokenExpired() const;

    static std::int64_t GetCurrentUTCSeconds();
    /// Md5Sum of the input and the salt.
    static std::string GetMD5(std::string_view input);
    static std::string Md5Sum(std::string_view text);
    /// A player called "Player" and four random digits.
    static QLDataModel::UserPtr CreateEmptyProfile();

    /// Signed up with the API.
    bool Initialized = false;
    QLDataModel::UserPtr UserModel;
    std::string AccessToken;
    /// Unix seconds.
    int TokenExpiresOn = 0;

private:
    static QLDataModel::UserPtr MigrateLegacyUser();
};

}  // namespace quillory
