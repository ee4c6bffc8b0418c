/*
 * Keeps the one live device in a file-wide pointer, which the constructor sets and the destructor
 * clears, and finds the baked content by walking up from the running program. ReadResource and
 * ContentFolder share that search but differ when it fails: the first answers none, the second
 * throws. The search runs anew on each call.
 */
#include "platform/device.h"

#include <malloc.h>
#include <sys/utsname.h>

#include <filesystem>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/crypto.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/outside.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace platform {
namespace {

Device* current = nullptr;

std::optional<std::string> FindContentFolder() {
    // For /opt/game/bin/app this tries "content" in /opt/game/bin, /opt/game, /opt and lastly /,
    // which has no relative path and so ends the loop.
    for (auto folder = std::filesystem::read_symlink("/proc/self/exe"); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (IsFolder(folder / "content")) return folder / "content";
    }
    return std::nullopt;
}

/// One id for each data folder of a machine, from which the machine's own id cannot be worked out.
std::string UniqueId(const DataFolder& data) {
    constexpr std::size_t DIGITS = 32;
    // SHA-1 gives 40 hexadecimal digits, of which the first 32 are kept.
    return ToHex(HmacSha1(ReadFile("/etc/machine-id").value_or(""), data.Root())).substr(0, DIGITS);
}

/// Left to itself the allocator moves ever larger blocks into the heap, where freed pictures stay resident.
void ReturnLargeBlocksWhenFreed() {
    constexpr int LARGE_BLOCK_BYTES = 1 << 20;
    // Setting the threshold by hand also stops glibc from raising it. Blocks from 1 MiB up then
    // get their own mapping, which goes back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
}

}  // namespace

Device& Device::Current() {
    if (!current) throw std::logic_error("There is no device: create one before the game");
    return *current;
}

// Members are initialised in the order of their declaration, so data must stay declared before
// preferences, which asks it for a path.
Device::Device(DeviceOptions options)
    : screen(options.screen),
      data(std::make_unique<DataFolder>(options.dataFolder)),
      preferences(std::make_unique<Preferences>(data->Path(PREFERENCES_FILE))),
      random(std::make_unique<Random>(options.seed)),
      http(Http::Create()),
      push(std::make_unique<Push>()),
      settings(std::move(options.settings)) {
    ReturnLargeBlocksWhenFreed();
    if (current) throw std::logic_error("There is a device already: destroy it first");
    utsname system{};
    uname(&system);
    model = fmt::format("Desktop {}", system.machine);
    operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    uniqueId = UniqueId(*data);
    // Set last, because a constructor that throws runs no destructor to clear the pointer.
    current = this;
}

Device::~Device() {
    current = nullptr;
}

std::string Device::Setting(std::string_view name) const {
    const auto found = settings.find(name);
    return found == settings.end() ? std::string() : found->second;
}

std::optional<std::string> Device::ReadResource(std::string_view name) const {
    const auto content = FindContentFolder();
    if (!content) return std::nullopt;
    const std::string path = PathInside(*content + "/builtin", name);
    return IsFile(path) ? ReadFile(path) : std::nullopt;
}

std::string ContentFolder() {
    if (const auto content = FindContentFolder()) return *content;
    throw FileError("There is no \"content\" folder above this program: ./run build bakes it");
}

}  // namespace platform
