/// The command line that the game and the driver share, and the settings file.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/device.h"

namespace platform {

/// A bad option or settings line. The message is one line, fit to show.
class OptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static constexpr int EXIT_STATUS = 2;
};

enum class Program { Game, Driver };

struct Options {
    /// The game's data folder defaults to the XDG one and its seed is new at every launch.
    /// The driver's data folder stays empty unless given, so that it never touches a player's own.
    DeviceOptions device;
    /// Whether `device.screen` holds a size, or a density, that was asked for rather than the default.
    bool screenGiven = false;
    bool dpiGiven = false;
    /// The pack named by a push notification that the player opened; the game only.
    std::string openPack;
};

/// Ends the process after printing the help (status 0) or one line on what is wrong (status 2).
Options ParseOptionsOrExit(Program program, int argc, const char* const* argv);

/// NAME=value lines; blank lines and those that start with "#" are skipped. Throws OptionError.
Settings ReadSettingsFile(const std::string& path);

}  // namespace platform
