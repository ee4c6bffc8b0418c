/// Where a file that cannot be read is kept, so that starting afresh does not overwrite it, and someone can
/// still look at it later. The newest copy is "<path>.damaged", older ones "<path>.2.damaged" and so on.
#pragma once

#include <string>

namespace platform {

/// How many copies of one file are kept; a newer one pushes out the oldest.
inline constexpr int KEPT_DAMAGED_COPIES = 5;

/// The copy that is `age` copies old: 1 for the newest.
std::string DamagedCopy(const std::string& path, int age = 1);

/// Moves the file to DamagedCopy(path), after moving each older copy one place on. Throws FileError.
void KeepDamagedCopy(const std::string& path);

}  // namespace platform
