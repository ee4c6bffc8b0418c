/// The process that gets killed. It plays on from whatever its data folder holds, and notes in the ledger
/// what it is about and what the game has promised to keep.
#pragma once

#include <string>

#include "support/player.h"

namespace support {

namespace moment {
inline constexpr const char* SIGN_IN = "sign-in";
inline constexpr const char* INSTALL = "install";
inline constexpr const char* ORDER = "ordering a pack";
inline constexpr const char* DOWNLOAD = "download";
inline constexpr const char* UNPACK = "unpack";
inline constexpr const char* PLAY = "play";
inline constexpr const char* SAVE = "save";
inline constexpr const char* WIN = "win";
}  // namespace moment

namespace note {
// From the test: the deployment, the seed, and when to die. With no aim the victim lives through each moment
// once, and ends.
inline constexpr const char* SETTING = "setting ";
inline constexpr const char* SEED = "seed";
inline constexpr const char* AIM = "aim";
inline constexpr const char* DELAY = "delay";

// From the victim.
inline constexpr const char* MOMENT = "moment";
/// By moment, the seconds that it last took.
inline constexpr const char* TOOK = "took ";
inline constexpr const char* INSTALLED = "installed";
inline constexpr const char* USER = "user";
inline constexpr const char* WINS = "wins";
/// By the number of wins before that game, the pieces that lay at home when it was last saved.
inline constexpr const char* BOARD = "board ";
/// By id; WHOLE once it is downloaded.
inline constexpr const char* PACK = "pack ";
inline constexpr const char* WHOLE = "whole";
}  // namespace note

inline constexpr const char* LEDGER_FILE = "/ledger";
inline constexpr const char* DATA_FOLDER = "/data";

/// `folder` holds the ledger and the data folder.
void LiveUntilKilled(const std::string& folder);

/// The id and the name in the running game's profile.
std::string UserOfGame();

}  // namespace support
