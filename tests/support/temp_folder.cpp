/*
 * Ties a temporary folder's life to an object; a failed removal is silently ignored.
 */
#include "support/temp_folder.h"

#include <filesystem>

#include "platform/files.h"

namespace support {

TempFolder::TempFolder() : path(platform::MakeTemporaryFolder()) {}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace support
