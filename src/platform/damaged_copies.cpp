/*
 * Keeps a bounded row of copies by renames alone, working from the oldest so that each name is
 * free before the next copy takes it.
 */
#include "platform/damaged_copies.h"

#include <fmt/core.h>

#include "platform/files.h"

namespace platform {

std::string DamagedCopy(const std::string& path, int age) {
    return age == 1 ? path + ".damaged" : fmt::format("{}.{}.damaged", path, age);
}

void KeepDamagedCopy(const std::string& path) {
    if (!IsFile(path)) throw FileError(fmt::format("There is no \"{}\" to keep", path));
    RemoveFile(DamagedCopy(path, KEPT_DAMAGED_COPIES));
    // Copy 4 becomes 5 before 3 becomes 4.
    for (int age = KEPT_DAMAGED_COPIES - 1; age >= 1; --age) {
        if (IsFile(DamagedCopy(path, age))) Rename(DamagedCopy(path, age), DamagedCopy(path, age + 1));
    }
    Rename(path, DamagedCopy(path));
}

}  // namespace platform
