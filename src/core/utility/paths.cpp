/*
 * Turns names within the data folder into full paths, and tests, creates or removes what lies
 * there. FullPath is the root of it all and asks the current device on each call, so no path is
 * cached here. Some functions take a name in the data folder and others a path that is already
 * full.
 */
#include "core/utility.h"
#include "platform/archive.h"
#include "platform/device.h"
#include "platform/files.h"

namespace quillory::Utility {

std::string FullPath(const std::string& name) {
    const auto& data = *platform::Device::Current().data;
    // An empty name stands for the data folder itself.
    return name.empty() ? data.Root() : data.Path(name);
}

std::string GetDocumentPath(const std::string& fileName) {
    std::string path = FullPath(fileName);
    // A missing file is created empty, while an existing one keeps its content. The empty name is
    // left out because its path is the data folder.
    if (!fileName.empty() && !platform::IsFile(path)) {
        platform::ReplaceFile(path, {}, platform::Durability::Cached);
    }
    return path;
}

std::string GetDirPathInDocument(const std::string& dirName) {
    std::string path = FullPath(dirName);
    platform::MakeFolder(path);
    return path;
}

bool IsFileExistInDocumentDirectory(const std::string& fileName) {
    return platform::IsFile(FullPath(fileName));
}

bool IsFileExistAtPath(const std::string& fullPath, const std::string& fileName) {
    return platform::IsFile(platform::PathInside(fullPath, fileName));
}

bool IsDirectoryExistInDocumentDirectory(const std::string& fullPath) {
    // Unlike its neighbour for files, this expects a full path and does not add the data folder.
    return platform::IsFolder(fullPath);
}

bool IsPicturePresent(const std::string& path) {
    // GetDocumentPath can leave an empty file behind, so existence alone does not prove a picture.
    return IsFileExistInDocumentDirectory(path) && platform::FileSize(FullPath(path)) > 0;
}

void RemoveAllFileInDirectory(const std::string& dirName) {
    // With an empty name this is the data folder, whose own files would then be removed.
    const std::string folder = FullPath(dirName);
    for (const auto& name : platform::ListFiles(folder))
        platform::RemoveFile(platform::PathInside(folder, name));
}

void ExtractZipFile(const std::string& archivePath, const std::string& password,
                    const std::string& targetFolder) {
    // The password and the target folder change places here. Both are strings, so the compiler
    // would not notice a mix-up.
    platform::ExtractZip(archivePath, targetFolder, password);
}

}  // namespace quillory::Utility
