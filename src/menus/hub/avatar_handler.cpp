/*
 * Shows the player's profile photo from the stored file, or else fetches, stores and shows it.
 * UpdateAvatar turns the indicator on, and Show or the transfer turns it off. Without a
 * connection, a player or a photo address the avatar stays as it is.
 */
#include "menus/hub/avatar_handler.h"

#include "core/game_director.h"
#include "core/model/user.h"
#include "core/utility.h"
#include "engine/web_request.h"
#include "net/network_controller.h"
#include "net/picture_fetch.h"

namespace quillory {

namespace {

constexpr const char* AVATAR_FILE = "FB.png";
constexpr float TIMEOUT_SECONDS = 30;

}  // namespace

void QLAvatarHandler::UpdateAvatar() {
    const UserPtr& player = Director().UserModel;
    if (!Director().Network()->isConnected || !player || player->FBProfilePhoto.empty()) return;
    _indicator->SetActive(true);
    SetFBImage(AVATAR_FILE, player->FBProfilePhoto);
}

void QLAvatarHandler::SetFBImage(const std::string& imageName, const std::string& url) {
    if (Utility::IsPicturePresent(imageName)) {
        Show(imageName);
    } else if (!transfer.Running()) {
        // While one transfer runs, a second call starts nothing, so two never write the same file.
        transfer = StartTask(SaveFacebookImageToDirectory(imageName, url));
    }
}

/// The address is the social service's, so the request carries none of the game's credentials.
Task QLAvatarHandler::SaveFacebookImageToDirectory(std::string imageName, std::string url) {
    // The task owns both strings, as references could dangle while it is suspended.
    WebRequest request({.url = std::move(url), .timeout = TIMEOUT_SECONDS});
    co_await request;
    // Comes before the error check, so a failed request ends the indicator too.
    _indicator->SetActive(false);
    if (!request->Error().empty())
        co_return LogError("The avatar could not be fetched: {}", request->Error());
    FetchedPicture photo(std::move(request), FetchedPicture::Kept::AsPng, _image->PlaceSize());
    co_await photo;
    // A reply that is no picture is not saved, and the avatar changes only after a successful
    // save.
    if (photo.IsPicture() && photo.SaveAs(imageName)) _image->SetTexture(photo.TakeTexture(imageName));
}

void QLAvatarHandler::Show(const std::string& imageName) {
    _image->SetTexture(Utility::RetriveImageTexture(imageName));
    _indicator->SetActive(false);
}

}  // namespace quillory
