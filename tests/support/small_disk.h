/// A disk of a few megabytes, mounted for a test.
#pragma once

#include <cstdint>
#include <string>

namespace support {

/// Gives this thread, and the threads that it starts from then on, mounts of their own. Called before the
/// test has started any thread. False where the system allows none.
bool HasMountsOfItsOwn();
/// An empty disk of `mebibytes` on `folder`, which it creates.
bool MountSmallDisk(const std::string& folder, std::uint64_t mebibytes);
/// Keeps what it holds.
bool ResizeSmallDisk(const std::string& folder, std::uint64_t mebibytes);
void UnmountSmallDisk(const std::string& folder);

}  // namespace support
