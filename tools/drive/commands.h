/// The driver's text commands, each answered with one line of JSON.
#pragma once

#include <string>

#include "drive/driver.h"

namespace drive {

/// Never throws: a bad command or a caught failure answers "ok": false with an "error".
std::string Execute(Driver& driver, const std::string& line);

}  // namespace drive
