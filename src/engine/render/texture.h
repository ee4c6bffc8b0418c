/// A picture ready to be drawn. Textures are shared, never change, and are freed with their last user.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/render/decoding.h"
#include "platform/bitmap.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
public:
    using Loader = std::function<std::optional<platform::Bitmap>()>;

    static TexturePtr From(platform::Bitmap bitmap);
    /// Made when it first comes into view, dropped again when memory is wanted and it is out of view, and
    /// made again when it returns. A loader that gives nothing leaves a tiny clear picture.
    static TexturePtr Lazy(Loader load);
    /// A lazy texture of a JPEG or PNG file, which can be decoded ahead.
    static TexturePtr FromFile(const std::string& path);
    /// The same for a picture shown among many, as in a list or a row: nothing is painted in its place
    /// until it is decoded, so that no frame waits for its file.
    static TexturePtr InList(const std::string& path);
    /// A picture that a worker has made ready, which must have a surface. With a path, it is lazy once
    /// loaded: it may be dropped, and is then decoded again from that file, which holds the same picture,
    /// and painted once that is done, as a picture in a list is.
    static TexturePtr FromDecoded(Decoding::Result decoded, const std::string& path = {});
    /// A lazy texture that everyone who asks for the same key shares.
    static TexturePtr Shared(const std::string& key, const Loader& load);
    /// A built-in picture, like "art/mark.png".
    static TexturePtr Resource(const std::string& name);

    explicit Texture(Loader load);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// The picture's own, in pixels, however small its surface is. Asking makes a lazy texture load.
    Vec2 Size();
    /// The surface's, in pixels: a picture decoded from a file is made no larger than its largest place
    /// needs, and is then smaller than `Size`.
    Vec2 SurfaceSize() const { return surfaceSize; }

    /// Says that it may be shown soon, at most `shownAt` display pixels large, or at an unknown size: a
    /// file is then decoded off the frame loop. A frame that needs it sooner still gets it.
    void Prepare(Vec2 shownAt = {});
    /// Whether a frame may paint it now. A picture in a list that is being decoded and has nothing to show
    /// yet is not painted until the worker is done; a driven game, whose frames show nothing that depends
    /// on the workers, paints it at once.
    bool IsReadyToPaint() const;
    /// Says how large, in display pixels, the whole picture is painted, which the painter says every time.
    /// A file decoded too small for that is decoded again, larger, off the frame loop; until then the
    /// smaller one is shown.
    void ShownAt(Vec2 pixels);

    /// For the painter, which asks in every picture that shows the texture.
    platform::Surface& Use();
    std::uint64_t Serial() const { return serial; }
    /// The pixels that the surfaces of all textures hold at this moment.
    static std::uint64_t PixelsHeld();
    /// Takes in what the workers have finished. Called before a picture is composed.
    static void TakeFinished();
    /// Held while a picture is painted: a texture taken in then is in that picture already, and so changes
    /// no looks, since drawing changes no state.
    struct Painting {
        Painting();
        ~Painting();
        Painting(const Painting&) = delete;
        Painting& operator=(const Painting&) = delete;
    };
    /// Drops lazy textures beyond the budget, those unseen for longest first. Called between pictures.
    static void TrimLazy();
    /// Whether a worker has yet to finish some file that was asked for.
    static bool AnyBeingDecoded();

private:
    void Take(platform::Bitmap bitmap);
    void StartDecoding();
    void FinishDecoding();
    void TakeDecoded(Decoding::Result decoded);
    void Hold(std::unique_ptr<platform::Surface> newSurface, Vec2 newSurfaceSize);
    bool IsTooSmall() const;
    void CountAsLoaded();
    void Unload();
    std::size_t Bytes() const;

    Loader load;
    /// Empty unless it can be decoded ahead.
    std::string file;
    bool isInList = false;
    std::shared_ptr<Decoding> decoding;
    std::unique_ptr<platform::Surface> surface;
    Vec2 size{0}, surfaceSize{0};
    /// How often the surface halves the picture.
    int halvings = 0;
    /// The largest that any place has shown it, in display pixels; none until one has said.
    Vec2 largestShown{0};
    std::uint64_t serial = 0;
    std::uint64_t lastUse = 0;
};

/// Forgets the shared textures that nothing shows any more.
void UnloadUnusedAssets();

}  // namespace engine
