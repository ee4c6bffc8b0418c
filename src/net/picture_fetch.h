/// The one way in which a picture is fetched, checked, cached and shown: for tiles, banners, thumbnails and
/// cells alike. Paths of files are relative to the data folder.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/render/decoding.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/web_request.h"

namespace quillory {

/// An answer decoded and made ready to paint on the decoding workers, never on the frame loop, within the
/// limits of any picture. `co_await` it, then ask whether it `IsPicture`. Dropped before then, it shows
/// nothing and the workers let it go.
class FetchedPicture {
public:
    /// The form of its cached file.
    enum class Kept { AsJpeg, AsPng };

    /// Takes a request that is done and succeeded. Its body is read where it lies, by the workers, so that
    /// the frame copies nothing; the request goes when the last of them lets it go. The picture is made
    /// ready no larger than a place of `shownAt` display pixels needs (see `Image::PlaceSize`), or the
    /// display where no place is given; a file of it is kept whole.
    explicit FetchedPicture(WebRequest answer, Kept form = Kept::AsJpeg, Vec2 shownAt = {});
    /// The workers let go of the body and its other form.
    ~FetchedPicture();
    FetchedPicture(const FetchedPicture&) = delete;
    FetchedPicture& operator=(const FetchedPicture&) = delete;

    Wait operator co_await() const;
    /// Once awaited. A false answer has been logged with its reason.
    bool IsPicture();

    /// In pixels, once it is a picture.
    Vec2 Size() const { return decoded.size; }
    /// Replaces the file with this picture in its kept form. A failure is logged and leaves the old file.
    bool SaveAs(const std::string& path) const;
    /// The same on the workers, since a large picture takes a frame to write: `co_await` the answer, then
    /// ask `IsSaved`. Dropped before then, the old file may stay.
    void StartSaving(const std::string& path);
    Wait Saving() const;
    bool IsSaved();
    /// Takes the picture made ready, once. Given the file that it was saved as, it may be dropped while far
    /// out of view, and is then drawn from there.
    TexturePtr TakeTexture(const std::string& savedAs = {});

private:
    std::shared_ptr<const std::string> body;
    /// Written by a worker, where the file is not to hold the body as it came. What is shown is read from it.
    std::shared_ptr<const std::string> encoded;
    std::shared_ptr<Decoding> decoding;
    Decoding::Result decoded;
    std::shared_ptr<Decoding> saving;
};

/// Where a picture comes from.
struct PictureAddress {
    /// A path like "Packs/Woodland/cover.jpg", not yet escaped. It needs a valid token, and carries it.
    static PictureAddress OnContentHost(const std::string& path);
    /// A whole address, like a banner's. It is fetched without our key and token.
    static PictureAddress Anywhere(std::string url) { return {std::move(url), false}; }
    /// As a catalogue gives it: a whole address as it stands, and a path on the content host.
    static PictureAddress FromCatalogue(const std::string& address);

    std::string url;
    bool needsToken = false;
};

/// Fills one Image. Whatever it is told last wins: every call drops the fetch before it, and so does
/// deactivating its object, so a reused tile never gets another's picture. Put it on an object that is active
/// while the picture is awaited.
class PictureFetch : public Component {
public:
    struct Order {
        PictureAddress address;
        std::string cachePath;
        /// Once the answer has decoded, just before it is cached and shown. A failed fetch calls nothing,
        /// changes nothing on screen and leaves the cached file alone.
        std::function<void()> onArrival;
    };

    Ref<Image> image;
    /// The spinner, if there is one.
    Ref<Object> indicator;

    /// The indicator, over the placeholder or over nothing.
    void ShowWaiting(TexturePtr placeholder = nullptr);
    /// A picture without the indicator, until a fetch brings a better one.
    void ShowPlaceholder(TexturePtr placeholder);
    /// Shows a file, which is decoded when it comes near the view. False, with nothing changed, when it is
    /// missing or empty.
    bool ShowCached(const std::string& path);
    /// Leaves what is shown until the picture arrives.
    void Fetch(Order order);
    /// The cached file if there is one; otherwise the indicator, and a fetch.
    void ShowCachedOrFetch(Order order);
    /// Neither picture nor indicator.
    void Clear();
    /// Lets the running fetch go on into its cache file, whatever the image is told from now on.
    void FinishUnseen();

    bool IsFetching() const { return fetch.Running(); }

private:
    void Show(TexturePtr texture, bool isWaiting);
    Task Download(Order order);

    TaskHandle fetch;
    /// A fetch that began at another count than the present one is not shown.
    int unseenCount = 0;
};

}  // namespace quillory
