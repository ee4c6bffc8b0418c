#include "platform/replacement.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/descriptor.h"

namespace platform {
namespace {

constexpr std::string_view DRAFT_SUFFIX = ".draft";

/// Makes a rename durable. The new file is in place either way, so a failure is not reported.
void SyncFolder(const std::string& folder) {
    const Descriptor entries(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (entries) fsync(entries.Get());
}

}  // namespace

Replacement::Replacement(std::string target)
    : path(std::move(target)), folder(std::filesystem::path(path).parent_path()) {
    if (folder.empty()) folder = ".";
    MakeFolder(folder);
    int slot = 0;
    while (!ClaimDraft(slot)) ++slot;
}

Replacement::~Replacement() {
    if (draft < 0) return;
    unlink(draftPath.c_str());
    close(draft);
}

/// Drafts have predictable names, so that one left by a kill is used again rather than piling up.
/// The lock keeps two writers of the same file apart.
bool Replacement::ClaimDraft(int slot) {
    const std::string name = std::filesystem::path(path).filename();
    draftPath = fmt::format("{}/.{}.{}{}", folder, name, slot, DRAFT_SUFFIX);
    Descriptor file(open(draftPath.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, OWNER_ONLY));
    if (!file) throw FileError::FromErrno("write", path);
    if (flock(file.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
    if (FileSize(draftPath) > 0 && ftruncate(file.Get(), 0) != 0) throw FileError::FromErrno("write", path);
    draft = file.Release();
    return true;
}

void Replacement::Write(std::string_view bytes) {
    if (!WriteAll(draft, bytes)) throw FileError::FromErrno("write", path);
}

void Replacement::Commit(Durability durability) {
    const bool synced = durability == Durability::Synced;
    if (synced && fsync(draft) != 0) throw FileError::FromErrno("write", path);
    Rename(draftPath, path);
    close(std::exchange(draft, -1));
    if (synced) SyncFolder(folder);
}

bool Replacement::IsDraft(std::string_view name) {
    return DraftTarget(name).has_value();
}

/// "." + the name of the file that it replaces + "." + its slot + DRAFT_SUFFIX, as `ClaimDraft` names it.
std::optional<std::string_view> Replacement::DraftTarget(std::string_view name) {
    if (!name.starts_with('.') || !name.ends_with(DRAFT_SUFFIX)) return std::nullopt;
    name.remove_suffix(DRAFT_SUFFIX.size());
    const std::size_t dot = name.rfind('.');
    const std::string_view slot = name.substr(dot + 1);
    const bool isSlot =
        dot > 1 && !slot.empty() && std::ranges::all_of(slot, [](char c) { return c >= '0' && c <= '9'; });
    if (!isSlot) return std::nullopt;
    return name.substr(1, dot - 1);
}

void Replacement::RemoveAbandonedDrafts(const std::string& folder,
                                        const std::function<bool(std::string_view target)>& isWritten) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A folder's true path differs from the one asked for when a link lies on the way.
    if (!fs::is_directory(fs::symlink_status(folder, error)) || fs::canonical(folder, error) != folder)
        return;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        const auto target = DraftTarget(name);
        if (target && isWritten(*target)) RemoveIfAbandoned(entry->path());
    }
}

/// Its writer's lock is held while it is removed, so that no writer can claim it meanwhile.
void Replacement::RemoveIfAbandoned(const std::string& draftPath) {
    const Descriptor file(open(draftPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat kind {};
    if (!file || fstat(file.Get(), &kind) != 0 || !S_ISREG(kind.st_mode)) return;
    if (flock(file.Get(), LOCK_EX | LOCK_NB) == 0) unlink(draftPath.c_str());
}

}  // namespace platform
