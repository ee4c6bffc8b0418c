/*
 * Finds the user's data and pictures folders from environment variables and the desktop's own
 * settings file, falling back to fixed places under the home folder.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "platform/desktop/services.h"

namespace platform {
namespace {

/// The XDG rules ignore a variable that holds a relative path.
std::optional<std::string> FolderNamedBy(const char* variable) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return value;
    return std::nullopt;
}

std::string HomeFolder() {
    if (const auto home = FolderNamedBy("HOME")) return *home;
    if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
    throw FileError("There is no home folder: set HOME");
}

}  // namespace

std::string DefaultDataFolder() {
    const auto data = FolderNamedBy("XDG_DATA_HOME");
    return (data ? *data : HomeFolder() + "/.local/share") + "/quillory";
}

std::string PicturesFolder() {
    constexpr std::string_view ENTRY = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view HOME = "$HOME";
    const std::string home = HomeFolder();
    const std::string config = FolderNamedBy("XDG_CONFIG_HOME").value_or(home + "/.config");
    std::istringstream lines(ReadFile(config + "/user-dirs.dirs").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(ENTRY)) continue;
        // The line XDG_PICTURES_DIR="$HOME/Photos" gives $HOME/Photos here, and the home folder
        // then replaces $HOME. Without a closing quote, rfind finds the opening one, the length
        // wraps round to the largest value, and the rest of the line is taken.
        std::string folder = line.substr(ENTRY.size(), line.rfind('"') - ENTRY.size());
        if (folder.starts_with(HOME)) folder.replace(0, HOME.size(), home);
        // A value that is still not absolute is passed over, and a later line may yet supply the
        // folder.
        if (folder.starts_with('/')) return folder;
    }
    return FolderNamedBy("XDG_PICTURES_DIR").value_or(home + "/Pictures");
}

}  // namespace platform
