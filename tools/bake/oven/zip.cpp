/*
 * Builds a zip archive from a sorted map of entry names to files. WriteZip hands each pair to
 * AddEntry, which queues the file and fixes its method, date and attributes. libzip reads the
 * files' contents only at zip_close, so they must stay in place until then.
 */
#include "bake/oven/zip.h"

#include <zip.h>

#include <memory>
#include <stdexcept>
#include <tuple>

namespace bake {
namespace {

// The day sits in bits 0 to 4, the month in bits 5 to 8 and the years since 1980 above them, which
// makes this 33.
constexpr zip_uint16_t DOS_DATE_1980_01_01 = 1 << 5 | 1;
// The upper 16 bits carry the Unix mode: a regular file, rw-r--r--.
constexpr zip_uint32_t READABLE_FILE = 0100644u << 16;

bool IsCompressed(const std::string& name) {
    return name.ends_with(".jpg") || name.ends_with(".png") || name.ends_with(".ogg");
}

bool AddEntry(zip_t* archive, const std::string& name, const std::string& file) {
    auto* source = zip_source_file(archive, file.c_str(), 0, 0);
    const auto index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // The archive owns the source only once zip_file_add has succeeded.
        zip_source_free(source);
        return false;
    }
    const auto method = IsCompressed(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    return zip_set_file_compression(archive, index, method, 0) == 0 &&
           zip_file_set_dostime(archive, index, 0, DOS_DATE_1980_01_01, 0) == 0 &&
           zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, READABLE_FILE) == 0;
}

}  // namespace

void WriteZip(const std::string& path, const std::map<std::string, std::string>& entries) {
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive) throw std::runtime_error("cannot create " + path);
    const auto failure = [&](const std::string& what) {
        return std::runtime_error("cannot " + what + ": " + zip_strerror(archive.get()));
    };

    for (const auto& [name, file] : entries) {
        if (!AddEntry(archive.get(), name, file)) throw failure("add " + file + " to " + path);
    }
    // A failed close leaves the archive open, so its error can still be read and zip_discard still
    // frees it.
    if (zip_close(archive.get()) != 0) throw failure("write " + path);
    std::ignore = archive.release();  // Closing has freed it.
}

}  // namespace bake
