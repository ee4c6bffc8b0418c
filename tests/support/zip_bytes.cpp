#include "support/zip_bytes.h"

#include <zip.h>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace support {

std::string ZipOf(const std::map<std::string, std::string>& files) {
    const TempFolder folder;
    const std::string path = folder / "made.zip";
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : files) {
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        zip_set_file_compression(zip, zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8), ZIP_CM_STORE,
                                 0);
    }
    zip_close(zip);
    return platform::ReadFile(path).value();
}

}  // namespace support
