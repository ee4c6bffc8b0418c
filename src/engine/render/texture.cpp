#include "engine/render/texture.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/render/decoding.h"
#include "engine/statics.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/log.h"

namespace engine {
namespace {

constexpr std::size_t LAZY_BUDGET_BYTES = std::size_t{48} << 20;
constexpr int BLANK_SIDE = 2;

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
/// Counts the pictures composed.
std::uint64_t picture = 1;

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
    texture->file = path;
    return texture;
}

TexturePtr Texture::FromDecoded(Decoding::Result decoded, const std::string& path) {
    TexturePtr texture = path.empty() ? std::make_shared<Texture>(nullptr) : FromFile(path);
    texture->TakeDecoded(std::move(decoded));
    return texture;
}

TexturePtr Texture::Shared(const std::string& key, const Loader& load) {
    TexturePtr& texture = (*shared)[key];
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
    surface = platform::Device::Current().display->Upload(std::move(bitmap));
    serial = ++lastSerial;
}

void Texture::Prepare() {
    if (file.empty()) return;
    lastUse = picture;
    if (surface || decoding) return;
    decoding = Decoding::Start(file);
    Loaded().coming.push_back(this);
}

void Texture::FinishDecoding() {
    std::erase(Loaded().coming, this);
    Decoding::Result decoded = std::exchange(decoding, nullptr)->Finish();
    // The loader tries a bad file again when it is shown, and reports it then.
    if (!decoded.surface) return file.clear();
    TakeDecoded(std::move(decoded));
}

void Texture::TakeDecoded(Decoding::Result decoded) {
    surface = std::move(decoded.surface);
    size = decoded.size;
    serial = ++lastSerial;
    if (load) CountAsLoaded();
}

void Texture::CountAsLoaded() {
    Loaded().textures.insert(this);
    Loaded().bytes += Bytes();
}

void Texture::Unload() {
    if (load && Loaded().textures.erase(this) > 0) Loaded().bytes -= Bytes();
    surface.reset();
}

std::size_t Texture::Bytes() const {
    return static_cast<std::size_t>(size.x * size.y) * sizeof(platform::Pixel);
}

Vec2 Texture::Size() {
    Use();
    return size;
}

platform::Surface& Texture::Use() {
    lastUse = picture;
    if (decoding) FinishDecoding();
    if (!surface) {
        Take(load().value_or(platform::Bitmap{}));
        CountAsLoaded();
    }
    return *surface;
}

void Texture::TrimLazy() {
    const std::uint64_t shown = picture++;
    for (Texture* texture : std::vector(Loaded().coming)) {
        if (texture->decoding->IsDone()) texture->FinishDecoding();
    }
    if (Loaded().bytes <= LAZY_BUDGET_BYTES) return;
    std::vector<Texture*> oldestFirst(Loaded().textures.begin(), Loaded().textures.end());
    // Those used last in the same picture go in the order that they were loaded, whatever their addresses.
    std::ranges::sort(oldestFirst, [](const Texture* first, const Texture* second) {
        return std::tie(first->lastUse, first->serial) < std::tie(second->lastUse, second->serial);
    });
    for (Texture* texture : oldestFirst) {
        if (Loaded().bytes <= LAZY_BUDGET_BYTES || texture->lastUse == shown) break;
        texture->Unload();
    }
}

bool Texture::AnyBeingDecoded() {
    return std::ranges::any_of(Loaded().coming,
                               [](const Texture* each) { return !each->decoding->IsDone(); });
}

void UnloadUnusedAssets() {
    std::erase_if(*shared, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
