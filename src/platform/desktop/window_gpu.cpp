/// The window on a GPU, which paints the whole frame whenever any of it changed.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "platform/desktop/window.h"
#include "platform/paint/picture.h"
#include "platform/paint/stroke.h"

namespace platform {
namespace {

/// Samples a pixel, which smooth the edges of slanted pictures; none where the card refuses.
constexpr std::array SAMPLE_COUNTS{4, 0};
// Indices into Corners, where 0 and 1 are the first row and 2 and 3 the second. The triangles
// share the diagonal from 1 to 2.
constexpr std::array TWO_TRIANGLES{0, 1, 2, 2, 1, 3};

/// Adds the source to the target times `targetFactor`.
SDL_BlendMode Blending(SDL_BlendFactor targetFactor) {
    // The source's colour is taken whole, so it must already be multiplied by its alpha. The
    // second line leaves the target's alpha as it was.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, targetFactor, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// Needs a current OpenGL context, so it is asked only after a renderer was made. A name that
// cannot be read counts as imitated.
bool IsImitated() {
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    return !name ||
           std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software Rasterizer"}, [&](auto mark) {
               return std::string_view(name).find(mark) != std::string_view::npos;
           });
}

/// A picture with a texture for each size that it has been shown at.
class GpuPicture final : public Picture {
public:
    struct Texture {
        std::shared_ptr<const PictureCopy> copy;
        SDL_Texture* handle;
    };

    GpuPicture(Bitmap bitmap, std::weak_ptr<SDL_Renderer> renderer)
        : Picture(std::move(bitmap)), renderer(std::move(renderer)) {}

    ~GpuPicture() override {
        // A renderer takes its textures with it.
        if (renderer.expired()) return;
        for (const Texture& texture : textures) SDL_DestroyTexture(texture.handle);
    }

    /// Its handle is null when the picture is wholly clear.
    const Texture& TextureFor(const Reshaping& reshaping) {
        // A null handle matches every reshaping, so a clear picture gets one entry and no more.
        // The answer refers into the vector and holds only until another size is added.
        for (const Texture& texture : textures) {
            if (texture.copy->reshaping == reshaping || !texture.handle) return texture;
        }
        auto copy = Copy(reshaping);
        const Raster& raster = copy->raster;
        SDL_Texture* handle = SDL_CreateTexture(renderer.lock().get(), SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STATIC, raster.Width(), raster.Height());
        SDL_UpdateTexture(handle, nullptr, raster.Row(0), raster.Width() * static_cast<int>(sizeof(Argb)));
        SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
        return textures.emplace_back(std::move(copy), handle);
    }

private:
    // Weak, so that a picture which outlives the window neither keeps the renderer alive nor frees
    // textures that went with it.
    std::weak_ptr<SDL_Renderer> renderer;
    std::vector<Texture> textures;
};

/// One end of a quad along one of its axes.
struct End {
    /// From 0 to 1, over the quad and over the texture.
    float inQuad, inTexture;
};

using Ends = std::array<End, 2>;
constexpr Ends WHOLE{{{0, 0}, {1, 1}}};

/// Cuts the source's span down to the texture, which lacks the picture's clear margins.
Ends EndsWithin(float from, float to, int length) {
    // With from -2, to 8 and length 6, the ends are cut to 0 and 6. They lie at 0.2 and 0.8 of the
    // quad and at 0 and 1 of the texture, so the quad shrinks with the source and the picture is
    // not stretched. A mirrored span, with from above to, works alike. Equal ends would divide by
    // zero and so answer 0.
    const auto end = [&](float source) {
        const float kept = std::clamp<float>(source, 0, length);
        return End{from == to ? 0 : (kept - from) / (to - from), kept / length};
    };
    return {end(from), end(to)};
}

using Corners = std::array<SDL_Vertex, 4>;

Corners CornersOf(const Quad& quad, const Ends& across, const Ends& down) {
    Corners corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The low bit of the index picks the end across and the high bit the end down: corner 2 is
        // the first across and the second down.
        const End x = across[i % 2], y = down[i / 2];
        corners[i].position = {quad.origin.x + quad.across.x * x.inQuad + quad.down.x * y.inQuad,
                               quad.origin.y + quad.across.y * x.inQuad + quad.down.y * y.inQuad};
        corners[i].tex_coord = {x.inTexture, y.inTexture};
    }
    return corners;
}

class GpuWindow final : public Window {
public:
    explicit GpuWindow(const Screen& screen)
        : Window(CreateHandle(screen, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI), screen) {
        // A failure here leaves the renderer empty, which Works reports, so that OpenOnGpu can try
        // again or give up.
        if (!handle) return;
        SDL_Renderer* created =
            SDL_CreateRenderer(handle.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (created) renderer.reset(created, SDL_DestroyRenderer);
    }

    bool Works() const { return renderer != nullptr; }

    std::unique_ptr<Surface> Upload(Bitmap bitmap) override {
        return std::make_unique<GpuPicture>(std::move(bitmap), renderer);
    }

private:
    SDL_Point PreparePixels() override {
        SDL_Point size{};
        // Asked of the renderer because on a high-density display the window's own size may be in
        // larger units than pixels.
        SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
        return size;
    }

    void Present(std::span<const Quad> quads, std::span<const Area>) override {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        // Clearing ignores the viewport and so blackens the bars as well. It is done for each
        // frame because the buffer's content is not kept after presenting, which is also why the
        // changed areas go unused.
        SDL_RenderClear(renderer.get());
        const SDL_Rect shown = ToRect(viewport);
        SDL_RenderSetViewport(renderer.get(), &shown);
        // Quads and clips count from the viewport's corner, as SDL's clip rectangle does, so this
        // area starts at 0, 0.
        const Area display{0, 0, viewport.width, viewport.height};
        for (const Quad& quad : quads) {
            if (IsEmpty(Reach(quad, display))) continue;
            const SDL_Rect clip = ToRect(Intersection(quad.clip, display));
            SDL_RenderSetClipRect(renderer.get(), &clip);
            Draw(quad);
        }
        SDL_RenderPresent(renderer.get());
    }

    void Draw(const Quad& quad) {
        if (!quad.surface) return Draw(quad, nullptr, CornersOf(quad, WHOLE, WHOLE));
        // The cast requires that the surface came from a GpuWindow's Upload. The copy is chosen by
        // the size that the quad is shown at.
        const auto& [copy, texture] = static_cast<GpuPicture&>(*quad.surface).TextureFor(HalvingsFor(quad));
        if (!texture) return;
        const Point min = copy->Locate(quad.sourceMin), max = copy->Locate(quad.sourceMax);
        const Raster& raster = copy->raster;
        Draw(quad, texture,
             CornersOf(quad, EndsWithin(min.x, max.x, raster.Width()),
                       EndsWithin(min.y, max.y, raster.Height())));
    }

    /// The glow is a second, fainter coat that only adds light.
    void Draw(const Quad& quad, SDL_Texture* texture, const Corners& corners) {
        Pixel tint = quad.tint;
        Coat(texture, corners, tint, Blending(SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA));
        // An alpha of 200 with a glow of 128 leaves 100 for the second coat. Without glow it is 0
        // and the coat is skipped.
        tint.a = tint.a * quad.glow / 255;
        if (tint.a > 0) Coat(texture, corners, tint, Blending(SDL_BLENDFACTOR_ONE));
    }

    // The corners are taken by value, since each coat writes its own colour into them. SDL
    // multiplies that colour with the texture's, so the tint is premultiplied to match the
    // blending.
    void Coat(SDL_Texture* texture, Corners corners, Pixel tint, SDL_BlendMode blending) {
        const Argb colour = Premultiplied(tint);
        const auto channel = [&](int shift) { return static_cast<Uint8>(colour >> shift); };
        for (SDL_Vertex& corner : corners) corner.color = {channel(16), channel(8), channel(0), tint.a};
        if (texture) {
            SDL_SetTextureBlendMode(texture, blending);
        } else {
            // Without a texture, SDL_RenderGeometry takes the blend mode from the renderer
            // instead.
            SDL_SetRenderDrawBlendMode(renderer.get(), blending);
        }
        SDL_RenderGeometry(renderer.get(), texture, corners.data(), corners.size(), TWO_TRIANGLES.data(),
                           TWO_TRIANGLES.size());
    }

    // Destroyed before the window's handle, because a derived class's members go before those of
    // its base.
    std::shared_ptr<SDL_Renderer> renderer;
};

}  // namespace

std::unique_ptr<Window> Window::OpenOnGpu(const Screen& screen, bool acceptImitation) {
    // Naming a driver turns batching off unless it is asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The attributes only affect windows created after they are set, so each sample count needs a
    // window of its own. One that does not work is destroyed before the next is tried.
    for (const int samples : SAMPLE_COUNTS) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        auto window = std::make_unique<GpuWindow>(screen);
        if (!window->Works()) continue;
        // Fewer samples would not turn an imitation into a real card, so the search ends here.
        if (!acceptImitation && IsImitated()) break;
        return window;
    }
    return nullptr;
}

}  // namespace platform
