#include "platform/replacement.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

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
    return name.starts_with('.') && name.ends_with(DRAFT_SUFFIX);
}

}  // namespace platform
