/// A file written piece by piece that takes the place of another only once it is whole.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace platform {

/// Failures are thrown as FileError. Without a commit the target stays as it was.
class Replacement {
public:
    /// Creates missing parent folders.
    explicit Replacement(std::string path);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    void Write(std::string_view bytes);
    void Commit(Durability durability);

    /// Whether a folder entry is an unfinished replacement, which a kill may leave behind.
    static bool IsDraft(std::string_view name);
    /// The name of the file that a draft would replace; none for any other name.
    static std::optional<std::string_view> DraftTarget(std::string_view name);
    /// Removes the drafts directly in `folder` that no writer holds and that would replace a file that
    /// `isWritten` accepts by its name: none is ever read back. Nothing is looked at in a folder reached
    /// through a link, no link is followed, and what cannot be removed stays.
    static void RemoveAbandonedDrafts(const std::string& folder,
                                      const std::function<bool(std::string_view target)>& isWritten);

private:
    bool ClaimDraft(int slot);
    static void RemoveIfAbandoned(const std::string& draftPath);

    std::string path, folder, draftPath;
    int draft = -1;
};

}  // namespace platform
