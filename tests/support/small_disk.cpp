/*
 * Mounts tmpfs disks in a mount namespace of the test's own, so HasMountsOfItsOwn must have
 * returned true before the other functions are used.
 */
#include "support/small_disk.h"

#include <fmt/core.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>

#include "platform/files.h"

namespace support {

namespace {

std::string Size(std::uint64_t mebibytes) {
    return fmt::format("size={}m", mebibytes);
}

}  // namespace

bool HasMountsOfItsOwn() {
    if (unshare(CLONE_NEWNS) != 0) {
        const auto map = [](const char* file, const std::string& line) { std::ofstream(file) << line; };
        // Read before entering the new user namespace, where the ids have no mapping at first and
        // would read as the overflow id.
        const std::string uid = std::to_string(getuid()), gid = std::to_string(getgid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        // The kernel lets an unprivileged process write gid_map only after this.
        map("/proc/self/setgroups", "deny");
        map("/proc/self/uid_map", "0 " + uid + " 1");
        map("/proc/self/gid_map", "0 " + gid + " 1");
    }
    // Private from the root down, so that later mounts do not spread to the rest of the system.
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool MountSmallDisk(const std::string& folder, std::uint64_t mebibytes) {
    platform::MakeFolder(folder);
    return mount("tmpfs", folder.c_str(), "tmpfs", 0, Size(mebibytes).c_str()) == 0;
}

bool ResizeSmallDisk(const std::string& folder, std::uint64_t mebibytes) {
    return mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT, Size(mebibytes).c_str()) == 0;
}

void UnmountSmallDisk(const std::string& folder) {
    // Detaches at once, even if files on the disk are still open.
    umount2(folder.c_str(), MNT_DETACH);
}

}  // namespace support
