/*
 * Downloads pictures, decodes them off the main flow, keeps them as files and shows them in an
 * image. FetchedPicture takes over a finished request: it is awaited, then asked IsPicture, and
 * only then saved or turned into a texture. PictureFetch runs one such download at a time for its
 * image, and whatever it shows stops the download that was running. A picture that finishes unseen
 * is still saved, but not shown.
 */
#include "net/picture_fetch.h"

#include "core/utility.h"
#include "engine/web_request.h"
#include "net/cloud_logic_manager.h"
#include "net/content_host.h"
#include "platform/files.h"

namespace quillory {

namespace {

constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8\xFF";

/// On the worker, from the whole picture: encoding it costs as much as decoding did.
Decoding::Encoding EncodingAs(FetchedPicture::Kept form) {
    if (form == FetchedPicture::Kept::AsPng)
        return [](const platform::Bitmap& pixels) { return platform::EncodePng(pixels); };
    return [](const platform::Bitmap& pixels) { return platform::EncodeJpeg(pixels); };
}

// Only addresses that need the token go through ContentRequest; others get a plain request.
platform::HttpRequest RequestFor(const PictureAddress& address) {
    if (address.needsToken) return ContentRequest(address.url);
    return {.url = address.url, .stallTimeout = STALL_SECONDS};
}

}  // namespace

FetchedPicture::FetchedPicture(WebRequest answer, Kept form, Vec2 shownAt) {
    const auto request = std::make_shared<const WebRequest>(std::move(answer));
    // Points at the body inside the request and shares ownership of the request itself, so the
    // bytes are not copied and stay valid as long as anyone holds them.
    body = std::shared_ptr<const std::string>(request, &(*request)->Body());
    // A JPEG is kept as it came: encoding it again would only cost time and sharpness.
    const bool isKeptAsItCame = form == Kept::AsJpeg && body->starts_with(JPEG_SIGNATURE);
    decoding = Decoding::StartInMemory(body, shownAt, isKeptAsItCame ? nullptr : EncodingAs(form));
}

FetchedPicture::~FetchedPicture() {
    Decoding::LetGo(std::move(body));
    if (encoded) Decoding::LetGo(std::move(encoded));
}

// A picture with no decoding left counts as done at once. The wait holds a bare pointer to the
// decoding, so IsPicture must not be called until it is over.
Wait FetchedPicture::operator co_await() const {
    return Until([pending = decoding.get()] { return !pending || pending->IsDone(); });
}

// The first call collects the result and clears the decoding; later ones answer from what was
// collected. Saving relies on this, as the encoded form is filled in here.
bool FetchedPicture::IsPicture() {
    if (decoding) {
        decoded = std::exchange(decoding, nullptr)->Finish();
        encoded = std::move(decoded.encoded);
        if (!decoded.surface)
            LogError("Cannot decode a picture of {} bytes: {}", body->size(), decoded.failure);
    }
    return decoded.surface != nullptr;
}

bool FetchedPicture::SaveAs(const std::string& path) const {
    try {
        // Without an encoded form the bytes are written as they came.
        platform::ReplaceFile(Utility::FullPath(path), encoded ? *encoded : *body,
                              platform::Durability::Cached);
        return true;
    } catch (const platform::FileError& failure) {
        LogError("{}", failure.what());
        return false;
    }
}

// Returns before the file is written: await Saving, then ask IsSaved. A save that cannot start is
// only logged.
void FetchedPicture::StartSaving(const std::string& path) {
    try {
        saving = Decoding::StartSaving(encoded ? encoded : body, Utility::FullPath(path));
    } catch (const platform::FileError& failure) {
        LogError("{}", failure.what());
    }
}

Wait FetchedPicture::Saving() const {
    return Until([pending = saving.get()] { return !pending || pending->IsDone(); });
}

// Gives the outcome once, since the result is taken out; a second call, or one with no save
// started, answers false.
bool FetchedPicture::IsSaved() {
    if (!saving) return false;
    const Decoding::Result saved = std::exchange(saving, nullptr)->Finish();
    if (!saved.failure.empty()) LogError("{}", saved.failure);
    return saved.failure.empty();
}

TexturePtr FetchedPicture::TakeTexture(const std::string& savedAs) {
    return Texture::FromDecoded(std::move(decoded), savedAs.empty() ? "" : Utility::FullPath(savedAs));
}

PictureAddress PictureAddress::OnContentHost(const std::string& path) {
    return {ContentUrl(path), true};
}

// An address with "://" in it is taken as complete. Anything else, such as "daily/7.jpg", is a
// path on the content host and needs the token.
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
    Show(Utility::RetriveListTexture(path), false);
    return true;
}

void PictureFetch::Fetch(Order order) {
    // Stopped first, so that an older download cannot put its picture over the newer one.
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

// Lets go of the download without stopping it, so that Show can no longer end it. The raised count
// tells it not to show: one that started at 3 finds 4 and returns once its file is saved.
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
    // Kept from the start, to be compared once the picture has been saved.
    const int countAtStart = unseenCount;
    if (order.address.needsToken) {
        co_await CloudLogicManager::Instance()->CheckAccessToken();
        // Ends without a call to Show, as the other failures below do, so the image and its
        // indicator stay as they were.
        if (!CloudLogicManager::HasValidToken()) co_return;
    }
    WebRequest request(RequestFor(order.address));
    co_await request;
    if (!request->Error().empty()) {
        LogError("{} {}", request->Error(), request->Status());
        co_return;
    }

    // With no image to fill, the picture is decoded for an empty size.
    FetchedPicture picture(std::move(request), FetchedPicture::Kept::AsJpeg,
                           image ? image->PlaceSize() : Vec2{});
    co_await picture;
    if (!picture.IsPicture()) co_return;
    // Called once the picture has decoded, before it is saved, and also for one that will not be
    // shown.
    if (order.onArrival) order.onArrival();
    // Drawn from its file, a picture can be dropped from memory while it is far out of view.
    picture.StartSaving(order.cachePath);
    Wait saved = picture.Saving();
    co_await saved;
    const bool isCached = picture.IsSaved();
    if (countAtStart != unseenCount) co_return;
    // A failed save passes no path, so the texture is not tied to a file that is missing. Show
    // also stops the current fetch, which may be this very task, so it stays the last step.
    Show(picture.TakeTexture(isCached ? order.cachePath : ""), false);
}

}  // namespace quillory
