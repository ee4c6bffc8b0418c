#include "net/legacy/image_download_script.h"

#include "engine/ui/button.h"
#include "engine/web_request.h"
#include "net/content_host.h"
#include "net/picture_fetch.h"

namespace quillory {

Task ImageDownloadScript::DownloadImage() {
    const WebRequest transfer({.url = imageURL, .stallTimeout = STALL_SECONDS});
    co_await transfer;
    const auto picture = transfer->Error().empty() ? FetchedPicture::Decode(transfer->Body()) : std::nullopt;
    if (!picture) co_return;
    if (Object* indicator = Owner().FindChild("ActivityIndictor")) indicator->SetActive(false);
    Owner().Require<Image>().SetTexture(Texture::From(picture->Pixels()));
    Owner().Require<Button>().SetInteractable(true);
}

}  // namespace quillory
