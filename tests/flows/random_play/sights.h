/// The screens, panels and kinds of game that random play should get to see.
#pragma once

#include <map>
#include <string>

namespace support {

/// Every one of them by name, and whether it is up.
std::map<std::string, bool> SightsNow();

/// Throws unless the menus, once at rest, show a screen, and the home screen only by itself.
void CheckMenuScreens();

}  // namespace support
