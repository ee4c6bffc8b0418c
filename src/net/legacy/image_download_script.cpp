#include "net/legacy/image_download_script.h"

#include "engine/ui/button.h"
#include "engine/web_request.h"
#include "net/content_host.h"
#include "net/picture_fetch.h"

namespace quillory {

Task ImageDownloadScript::DownloadImage() {
    WebRequest transfer({.url = imageURL, .stallTimeout = STALL_SECONDS});
    co_await transfer;
    if (!transfer->Error().empty()) co_return;
    FetchedPicture picture(std::move(transfer), FetchedPicture::Kept::AsJpeg,
                           Owner().Require<Image>().PlaceSize());
    co_await picture;
    if (!picture.IsPicture()) co_return;
    if (Object* indicator = Owner().FindChild("ActivityIndictor")) indicator->SetActive(false);
    Owner().Require<Image>().SetTexture(picture.TakeTexture());
    Owner().Require<Button>().SetInteractable(true);
}

}  // namespace quillory
