#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace support {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "quillory-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot create a folder like " + path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace support
