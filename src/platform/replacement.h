/// A file written piece by piece that takes the place of another only once it is whole.
#pragma once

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
    /// Removes the drafts in `folder`, and in the folders down to `depth` below it, that no writer holds:
    /// none is ever read back. Links are not followed, and what cannot be removed stays.
    static void RemoveAbandonedDrafts(const std::string& folder, int depth);

private:
    bool ClaimDraft(int slot);
    static void RemoveIfAbandoned(const std::string& draftPath);

    std::string path, folder, draftPath;
    int draft = -1;
};

}  // namespace platform
