/*
 * Holds pictures as display surfaces, loaded at first use or decoded ahead by workers, and unloads
 * the least recently used lazy ones when they outgrow a budget. Prepare and ShownAt note how large
 * a picture is shown and may queue a decoding; TakeFinished or Use takes its result in. TrimLazy
 * closes each picture composed, so it has to run after the painting that marks textures as used.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/render/decoding.h"
#include "engine/render/looks_changed.h"
#include "engine/statics.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/log.h"

namespace engine {
namespace {

constexpr std::size_t LAZY_BUDGET_BYTES = std::size_t{48} << 20;
constexpr int BLANK_SIDE = 2;

// Plain pointers, which own nothing: a texture takes itself out of both lists when it is
// destroyed.
struct LoadedLazily {
    std::unordered_set<Texture*> textures;
    std::size_t bytes = 0;
    /// Those being decoded ahead, which are not counted yet.
    std::vector<Texture*> coming;
};

/// Never destroyed, so that it outlives every static that holds a texture.
LoadedLazily& Loaded() {
    static auto* const loaded = new LoadedLazily;
    return *loaded;
}

Static<std::map<std::string, TexturePtr>> shared;
std::uint64_t lastSerial = 0;
std::uint64_t heldPixels = 0;
/// Counts the pictures composed.
std::uint64_t picture = 1;
bool isPainting = false;

std::uint64_t PixelCount(Vec2 size) {
    return static_cast<std::uint64_t>(size.x) * static_cast<std::uint64_t>(size.y);
}

Vec2 DisplaySize() {
    const platform::Display& display = *platform::Device::Current().display;
    return {display.Width(), display.Height()};
}

bool IsPlace(Vec2 pixels) {
    return pixels.x > 0 && pixels.y > 0 && std::isfinite(pixels.x) && std::isfinite(pixels.y);
}

}  // namespace

Texture::Texture(Loader load) : load(std::move(load)) {}

Texture::~Texture() {
    if (decoding) std::erase(Loaded().coming, this);
    Unload();
}

TexturePtr Texture::From(platform::Bitmap bitmap) {
    auto texture = std::make_shared<Texture>(nullptr);
    texture->Take(std::move(bitmap));
    return texture;
}

TexturePtr Texture::Lazy(Loader load) {
    return std::make_shared<Texture>(std::move(load));
}

TexturePtr Texture::FromFile(const std::string& path) {
    TexturePtr texture = Lazy([path] { return platform::ReadPicture(path); });
    // The file name is what allows decoding ahead. The loader is the fallback once FinishDecoding
    // has cleared it.
    texture->file = path;
    return texture;
}

TexturePtr Texture::InList(const std::string& path) {
    TexturePtr texture = FromFile(path);
    texture->isInList = true;
    return texture;
}

TexturePtr Texture::FromDecoded(Decoding::Result decoded, const std::string& path) {
    // Without a path there is nothing to load it from again, so it gets no loader and TrimLazy
    // leaves it alone.
    TexturePtr texture = path.empty() ? std::make_shared<Texture>(nullptr) : InList(path);
    texture->TakeDecoded(std::move(decoded));
    return texture;
}

TexturePtr Texture::Shared(const std::string& key, const Loader& load) {
    TexturePtr& texture = (*shared)[key];
    // The first loader given for a key stays: later callers get the same texture, whatever loader
    // they bring.
    if (!texture) texture = Lazy(load);
    return texture;
}

TexturePtr Texture::Resource(const std::string& name) {
    return Shared(name, [name]() -> std::optional<platform::Bitmap> {
        if (const auto bytes = platform::Device::Current().ReadResource(name))
            return platform::DecodePicture(*bytes);
        platform::LogError("The built-in picture \"{}\" is missing; ./run build bakes it", name);
        return std::nullopt;
    });
}

void Texture::Take(platform::Bitmap bitmap) {
    if (bitmap.pixels.empty()) bitmap = platform::Bitmap(BLANK_SIDE, BLANK_SIDE);
    size = {bitmap.width, bitmap.height};
    halvings = 0;
    Hold(platform::Device::Current().display->Upload(std::move(bitmap)), size);
    serial = ++lastSerial;
}

void Texture::Hold(std::unique_ptr<platform::Surface> newSurface, Vec2 newSurfaceSize) {
    // Counted off by the old size before that is overwritten: 50 by 50 in place of 100 by 100
    // takes off 10,000 and adds 2,500.
    if (surface) heldPixels -= PixelCount(surfaceSize);
    surface = std::move(newSurface);
    surfaceSize = surface ? newSurfaceSize : Vec2{0};
    if (surface) heldPixels += PixelCount(surfaceSize);
}

std::uint64_t Texture::PixelsHeld() {
    return heldPixels;
}

void Texture::Prepare(Vec2 shownAt) {
    if (IsPlace(shownAt)) largestShown = glm::max(largestShown, shownAt);
    if (file.empty()) return;
    // Counts as a use, so a picture readied just out of view is not unloaded by the next TrimLazy.
    lastUse = picture;
    if (decoding || (surface && !IsTooSmall())) return;
    StartDecoding();
}

bool Texture::IsReadyToPaint() const {
    // False just for a list's picture without a surface whose unpaced decoding is not done. With
    // no decoding at all it is true, and Use then loads on the spot.
    return !isInList || surface || !decoding || decoding->IsPaced() || decoding->IsDone();
}

void Texture::ShownAt(Vec2 pixels) {
    if (!IsPlace(pixels) || (pixels.x <= largestShown.x && pixels.y <= largestShown.y)) return;
    largestShown = glm::max(largestShown, pixels);
    if (surface && !decoding && !file.empty() && IsTooSmall()) StartDecoding();
}

bool Texture::IsTooSmall() const {
    // A surface halved twice is too small once the largest place calls for one halving: 2 > 1.
    return halvings > Decoding::HalvingsFor(size, largestShown, DisplaySize());
}

void Texture::StartDecoding() {
    decoding = Decoding::Start(file, largestShown);
    Loaded().coming.push_back(this);
}

void Texture::FinishDecoding() {
    // Leaves the list before its decoding becomes null, since those who walk the list follow that
    // pointer unchecked.
    std::erase(Loaded().coming, this);
    Decoding::Result decoded = std::exchange(decoding, nullptr)->Finish();
    // The loader tries a bad file again when it is shown, and reports it then. One that is shown already
    // stays as it is.
    if (!decoded.surface) return file.clear();
    TakeDecoded(std::move(decoded));
    // A place may have grown while it was being decoded.
    if (!file.empty() && IsTooSmall()) StartDecoding();
}

void Texture::TakeDecoded(Decoding::Result decoded) {
    // Bytes goes by the surface still held, so it is taken off before Hold and counted anew after.
    if (load && Loaded().textures.erase(this) > 0) Loaded().bytes -= Bytes();
    size = decoded.size;
    halvings = decoded.halvings;
    Hold(std::move(decoded.surface), decoded.surfaceSize);
    serial = ++lastSerial;
    // What shows it is painted again, now or larger, unless it is being painted.
    if (!isPainting) LooksChanged();
    if (load) CountAsLoaded();
}

void Texture::CountAsLoaded() {
    Loaded().textures.insert(this);
    Loaded().bytes += Bytes();
}

void Texture::Unload() {
    if (load && Loaded().textures.erase(this) > 0) Loaded().bytes -= Bytes();
    Hold(nullptr, {});
}

std::size_t Texture::Bytes() const {
    return static_cast<std::size_t>(PixelCount(surfaceSize)) * sizeof(platform::Pixel);
}

Vec2 Texture::Size() {
    Use();
    return size;
}

platform::Surface& Texture::Use() {
    lastUse = picture;
    // A smaller surface is shown until the larger one is ready.
    if (decoding && (!surface || decoding->IsDone())) FinishDecoding();
    if (!surface && !file.empty()) {
        // Queued and finished in one go, it is decoded here unless a worker has just begun it,
        // with the halvings that its largest place allows.
        StartDecoding();
        FinishDecoding();
    }
    // Reached without a file, or with one that failed to decode. A loader that gives nothing
    // yields a blank.
    if (!surface) {
        Take(load().value_or(platform::Bitmap{}));
        CountAsLoaded();
    }
    return *surface;
}

void Texture::TakeFinished() {
    // Walks a copy, since FinishDecoding takes entries out and may add new ones.
    for (Texture* texture : std::vector(Loaded().coming)) {
        if (texture->decoding->IsDone()) texture->FinishDecoding();
    }
}

// A surface that arrives during painting goes into that same picture, so TakeDecoded need not ask
// for another.
Texture::Painting::Painting() {
    isPainting = true;
}

Texture::Painting::~Painting() {
    isPainting = false;
}

void Texture::TrimLazy() {
    const std::uint64_t shown = picture++;
    if (Loaded().bytes <= LAZY_BUDGET_BYTES) return;
    std::vector<Texture*> oldestFirst(Loaded().textures.begin(), Loaded().textures.end());
    // Those used last in the same picture go in the order that they were loaded, whatever their addresses.
    std::ranges::sort(oldestFirst, [](const Texture* first, const Texture* second) {
        return std::tie(first->lastUse, first->serial) < std::tie(second->lastUse, second->serial);
    });
    for (Texture* texture : oldestFirst) {
        // Once a texture used in the picture just composed comes up, so are all after it, and they
        // stay even over the budget: after picture 7, those last used in 5 and 6 may go.
        if (Loaded().bytes <= LAZY_BUDGET_BYTES || texture->lastUse == shown) break;
        texture->Unload();
    }
}

bool Texture::AnyBeingDecoded() {
    return std::ranges::any_of(Loaded().coming,
                               [](const Texture* each) { return !each->decoding->IsDone(); });
}

void UnloadUnusedAssets() {
    // A count of 1 is the map's own reference: nobody else holds the texture.
    std::erase_if(*shared, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
