#include "net/picture_fetch.h"

#include "core/utility.h"
#include "engine/web_request.h"
#include "net/cloud_logic_manager.h"
#include "net/content_host.h"
#include "platform/files.h"

namespace quillory {

namespace {

constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8\xFF";

Static<std::uint64_t> frameOfLastDecode;

/// A screenful of answers tends to arrive together; decoding one a frame keeps scrolling smooth.
bool TakeTurnToDecode() {
    return std::exchange(*frameOfLastDecode, Time().frame) != Time().frame;
}

platform::HttpRequest RequestFor(const PictureAddress& address) {
    if (address.needsToken) return ContentRequest(address.url);
    return {.url = address.url, .stallTimeout = STALL_SECONDS};
}

}  // namespace

std::optional<FetchedPicture> FetchedPicture::Decode(std::string bytes) {
    auto pixels = platform::DecodePicture(bytes);
    if (!pixels) return std::nullopt;
    FetchedPicture picture;
    picture.bytes = std::move(bytes);
    picture.pixels = std::move(*pixels);
    return picture;
}

bool FetchedPicture::SaveAs(const std::string& path) const {
    try {
        // A JPEG is kept as it came: encoding it again would only cost time and sharpness.
        const std::string jpeg = bytes.starts_with(JPEG_SIGNATURE) ? bytes : platform::EncodeJpeg(pixels);
        platform::ReplaceFile(Utility::FullPath(path), jpeg, platform::Durability::Cached);
        return true;
    } catch (const platform::FileError& failure) {
        LogError("{}", failure.what());
        return false;
    }
}

PictureAddress PictureAddress::OnContentHost(const std::string& path) {
    return {ContentUrl(path), true};
}

PictureAddress PictureAddress::FromCatalogue(const std::string& address) {
    constexpr std::string_view SCHEME_END = "://";
    if (address.find(SCHEME_END) != std::string::npos) return Anywhere(address);
    return OnContentHost(address);
}

void PictureFetch::ShowWaiting(TexturePtr placeholder) {
    Show(std::move(placeholder), true);
}

void PictureFetch::ShowPlaceholder(TexturePtr placeholder) {
    Show(std::move(placeholder), false);
}

bool PictureFetch::ShowCached(const std::string& path) {
    try {
        if (!Utility::IsPicturePresent(path)) return false;
    } catch (const platform::FileError& failure) {
        LogError("{}", failure.what());
        return false;
    }
    Show(Utility::RetriveImageTexture(path), false);
    return true;
}

void PictureFetch::Fetch(Order order) {
    fetch.Stop();
    fetch = StartTask(Download(std::move(order)));
}

void PictureFetch::ShowCachedOrFetch(Order order) {
    if (ShowCached(order.cachePath)) return;
    ShowWaiting();
    Fetch(std::move(order));
}

void PictureFetch::Clear() {
    Show(nullptr, false);
}

void PictureFetch::FinishUnseen() {
    fetch = {};
    ++unseenCount;
}

void PictureFetch::Show(TexturePtr texture, bool isWaiting) {
    fetch.Stop();
    image->SetTexture(std::move(texture));
    if (indicator) indicator->SetActive(isWaiting);
}

Task PictureFetch::Download(Order order) {
    const int countAtStart = unseenCount;
    if (order.address.needsToken) {
        co_await CloudLogicManager::Instance()->CheckAccessToken();
        if (!CloudLogicManager::HasValidToken()) co_return;
    }
    const WebRequest request(RequestFor(order.address));
    co_await request;
    if (!request->Error().empty()) {
        LogError("{} {}", request->Error(), request->Status());
        co_return;
    }

    while (!TakeTurnToDecode()) co_await NextFrame();
    const auto picture = FetchedPicture::Decode(request->Body());
    if (!picture) co_return;
    if (order.onArrival) order.onArrival();
    // Drawn from its file, a picture can be dropped from memory while it is far out of view.
    const bool isCached = picture->SaveAs(order.cachePath);
    if (countAtStart != unseenCount) co_return;
    Show(isCached ? Utility::RetriveImageTexture(order.cachePath) : Texture::From(picture->Pixels()), false);
}

}  // namespace quillory
