/// The named values that the whole game shares: versions, the deployment's settings, keys, names and texts.
#pragma once

#include <string>

#include "engine/statics.h"

namespace quillory::QLConstants {

// Versions.
inline constexpr const char* GAME_TITLE = "Brambleton";
// Changing it also changes the what's-new key, now "WHATSNEW_v5.0.4", so a mark stored under an
// earlier version is no longer found.
inline constexpr const char* QL_VERSION = "v5.0.4";
// Text, unlike the numbers around it. Ordering such values as strings would put "9" after "10", so
// convert them before asking which is newer.
inline constexpr const char* STORE_VERSION_LOCAL = "10";
/// Raising it makes every device install the built-in archives again.
inline constexpr int ASSET_NUMBER = 10;
inline constexpr int QL_BUILD_VERSION = 1;
inline constexpr int QL_SERVER_META_VERSION = 1;
inline constexpr int QL_REVIEW_BUILD_VERSION = 1;
// Fixed at compile time, so switching it takes a new build and not a change of settings.
inline constexpr bool IS_KINDLE = false;

// The deployment's values, read from the settings file under the same names. One left out is empty.
std::string APPLICATION_ID();
// Like its neighbours a function, because the value is known only at run time. It returns a string
// of its own, so keep that string while a pointer from c_str() is in use.
std::string OTHER_APPLICATION_ID();  ///< That of the game's other edition.
std::string PUSH_APPLICATION_ID();
std::string PUSH_SENDER_NUMBER();
std::string ANALYTICS_API_KEY();
std::string QL_DEV_URL();          ///< The legacy backend.
// The closing slash of this value and of QL_DEV_FILES_CLOUD has to be in the setting itself: the
// functions return the text as it was read and add nothing.
std::string QL_DEV_CLOUD();        ///< Our own API; ends in "/".
std::string QL_DEV_FILES_CLOUD();  ///< The content host; ends in "/".
std::string QL_APP_X_API_KEY_CLOUD();
std::string QL_APP_KEY();
std::string QL_REST_API_KEY();
std::string DEFAULT_PASSWORD();
// The two built addresses below contain this name, so changing this setting moves them too.
// AWS_S3_URL follows only while it has no setting of its own.
std::string BUCKET();
std::string AWS_ACCESS_KEY_ID();
std::string AWS_SECRET_ACCESS_KEY();
std::string CLOUD_FRONT_BASE_URL();
std::string SUPPORT_EMAIL();

// The storage service's addresses of BUCKET, each ending in "/".
std::string AWS_S3_URL_BASE_VIRTUAL_HOSTED();
std::string AWS_S3_URL_BASE_PATH_HOSTED();
// An address given in the settings must bring its own closing slash; the one built from BUCKET
// already has it.
std::string AWS_S3_URL();

// Preference keys. The key of the what's-new mark is its prefix followed by QL_VERSION.
inline constexpr const char* LOAD_ASSET = "loadAssetsNew";
// The quoted text is what devices have stored. A constant may be renamed freely, but a changed
// text is a new key, and the value saved under the old one is no longer found.
inline constexpr const char* LAST_BUILD_VERSION = "buildVersion";
inline constexpr const char* META_DATA_VERSION = "metadataVersion";
// The key under which a version is stored, not a version; the one built into the game is
// STORE_VERSION_LOCAL.
inline constexpr const char* STORE_VERSION = "storeVersion";
inline constexpr const char* FEATURED_PACKS_VERSION = "featuredVersion";
// An integer, where 1 means on and any other number off. The director reads a missing value as 1,
// so music is on until something else is stored.
inline constexpr const char* MUSIC_STATE = "musicState";
inline constexpr const char* MUSIC_SWITCH = "musicSwitch";
// Follows the same rule as MUSIC_STATE: 1 is on, and so is a missing value.
inline constexpr const char* SFX_STATE = "SFXState";
inline constexpr const char* FACEBOOK_LOGIN = "facebookLogin";
inline constexpr const char* FACEBOOK_POST = "facebookPost";
inline constexpr const char* FREE_PACK_DOWNLOAD_TIME = "freePackDownloadTime";
inline constexpr const char* FREE_PACK_REMAINING_DAYS = "freePackRemainingDays";
inline constexpr const char* SAVE_DATE = "saveDate";
inline constexpr const char* SAVE_THUMBNAIL = "saveThumbnail";
inline constexpr const char* TIME_ZONE = "timezone";
inline constexpr const char* ACTIVE_DAYS_BEFORE_REVIEW = "activeDaysBeforeReview";
// The stored text says "passive" where the constant says "active". Keep it so, or the count
// already on a device is lost.
inline constexpr const char* ACTIVE_DAYS_AFTER_REVIEW = "passiveDaysAfterReview";
inline constexpr const char* REVIEW_STATUS = "reviewStatus";
inline constexpr const char* LAST_VERSION_OF_REVIEW = "lastVersionOfReview";
inline constexpr const char* GAMES_COMPLETED_BEFORE_REVIEW = "gamesCompletedBeforeReview";
// Only a prefix, never a whole key: without QL_VERSION behind it, all versions would share one
// mark.
inline constexpr const char* WHATS_NEW_SHOWED_VAR = "WHATSNEW_";

// Scenes.
inline constexpr const char* MENU_SCENE = "MenuScene_iPhone";
inline constexpr const char* PUZZLE_SCENE = "PuzzleScene_iPhone";
inline constexpr const char* EMPTY_SCENE = "Empty";
// A different scene from EMPTY_SCENE. The space and the digit belong to the name, so an exact
// comparison fails without them.
inline constexpr const char* EMPTY_SCENE_1 = "Empty 1";

// Packs: the publish status of a published one, and the names inside a pack's folder.
inline constexpr const char* SUBCATEGORY_LIVE = "Live";
inline constexpr const char* SHOP_IMAGE_DIR = "thumb_s";
// The folder; COLLECTION_THUMBNAIL below has the same stem but names a single file.
inline constexpr const char* COLLECTION_IMAGE_DIR = "thumb_c";
inline constexpr const char* COLLECTION_THUMBNAIL = "thumb_c.jpg";
// The middle part of a path such as "Birds/images/3.jpg", the form that the director's
// puzzleImagePath has.
inline constexpr const char* ACTUAL_IMAGE = "images";

// Where a pack was chosen, for analytics.
inline constexpr const char* FEATURED_ELEMENT = "Featured";
// Rewording one of these names splits its figures in the reports between the old and the new text.
inline constexpr const char* POPULAR_ELEMENT = "Popular";
// Written without spaces, while "New Pack" and the longer screen names have them, so the spelling
// cannot be derived by a common rule.
inline constexpr const char* RECOMMENDED_FOR_YOU_ELEMENT = "RecommendedForYou";
inline constexpr const char* NEW_ELEMENT = "New";
inline constexpr const char* FREE_ELEMENT = "Free";
inline constexpr const char* CATEGORY_ELEMENT = "Category";
inline constexpr const char* PLAY_ELEMENT = "Play";
inline constexpr const char* RECOMMENDED_ELEMENT = "Recommended";
inline constexpr const char* PREMIUM_ELEMENT = "Premium";
inline constexpr const char* SEARCH_ELEMENT = "Search";
inline constexpr const char* NEW_PACK_ELEMENT = "New Pack";
inline constexpr const char* SCREEN_STORE = "Store";
inline constexpr const char* SCREEN_IMAGE_COMPLETION = "Image Completion";
inline constexpr const char* SCREEN_OWNED = "Owned";
inline constexpr const char* SCREEN_INPROGRESS = "In Progress";
inline constexpr const char* SCREEN_SUBCATEGORY = "Subcategory";
inline constexpr const char* SCREEN_COLLECTION = "Image Collection";

// Reminders. Periods are in seconds, and each is shifted at random by up to RANDOM_PERIOD either way.
inline constexpr int ONE_DAY_ID = 1;
// The ids follow the length in days: 172800 / 86400 = 2 here, 7 for the week and 15 for the
// fortnight.
inline constexpr int TWO_DAY_ID = 2;
inline constexpr int TWO_DAY_NEXT_ID = 2;
inline constexpr int WEEK_ID = 7;
inline constexpr int FORTNIGHT_ID = 15;
// 24 * 60 * 60 seconds. With the random shift, a one-day reminder falls between 84600 and 88200
// seconds.
inline constexpr int ONE_DAY_PERIOD = 86400;
inline constexpr int TWO_DAY_PERIOD = 172800;
inline constexpr int WEEK_PERIOD = 604800;
// 15 * 86400, so fifteen days and not fourteen, in step with FORTNIGHT_ID.
inline constexpr int FORTNIGHT_PERIOD = 1296000;
// Half an hour either way. It has to stay below the shortest period, or a shifted reminder could
// fall due at once or in the past.
inline constexpr int RANDOM_PERIOD = 1800;
// This and the titles below point at GAME_TITLE, so renaming the game renames every reminder. Give
// one a text of its own to change it alone.
inline constexpr const char* ONE_DAY_TITLE = GAME_TITLE;
inline constexpr const char* TWO_DAY_TITLE = GAME_TITLE;
inline constexpr const char* TWO_DAY_NEXT_TITLE = GAME_TITLE;
inline constexpr const char* WEEK_TITLE = GAME_TITLE;
inline constexpr const char* FORTNIGHT_TITLE = GAME_TITLE;

// Popup buttons.
inline constexpr const char* OK_TEXT = "OK";
inline constexpr const char* UPDATE_TEXT = "UPDATE";
inline constexpr const char* YES_TEXT = "YES";
inline constexpr const char* NO_TEXT = "NO";
inline constexpr const char* DOWNLOAD_TEXT = "DOWNLOAD";
inline constexpr const char* CANCEL_TEXT = "CANCEL";
inline constexpr const char* CONTINUE_TEXT = "CONTINUE";

// Popup titles.
inline constexpr const char* OH_NO_TITLE = "OH NO!";
inline constexpr const char* HURRAY_TITLE = "HURRAY";
inline constexpr const char* THANK_YOU_TITLE = "THANK YOU";
inline constexpr const char* RATE_US_TITLE = "WHAT DO YOU THINK?";
inline constexpr const char* DOWNLOAD_TITLE = "DOWNLOAD";
inline constexpr const char* ARCHIVE_TITLE = "ARCHIVE";
inline constexpr const char* DELETE_TITLE = "DELETE";
inline constexpr const char* ALERT_TITLE = "ALERT!";
// A title like those above, though its name lacks the suffix.
inline constexpr const char* STORAGE_FULL = "STORAGE IS ALMOST FULL!";

// Messages.
inline constexpr const char* PHOTO_LIBRARY_SUCCESS = "Successfully saved photo to photo library.";
inline constexpr const char* PHOTO_LIBRARY_ALREADY_EXIST = "Photo already exist in photo library.";
inline constexpr const char* PHOTO_LIBRARY_FAILED = "Failed to save in photo library.";
// Adjacent literals are joined with nothing between them, so the space at the end of the first
// piece keeps "by" and "managing" apart. The other split messages need the same care.
inline constexpr const char* DISK_FULL_ERROR =
    "There is not enough available storage to download this puzzle pack. Please free up some space by "
    "managing it in Settings of your device.";
inline constexpr const char* CANCEL_DOWNLOADING =
    "Are you sure you want to cancel the downloading in progress?";
// The \n is a line break inside the message. Check how the text wraps when rewording either side
// of it.
inline constexpr const char* NO_INTERNET_CONNECTION =
    "Well, that was unexpected! Please try again\nin a few seconds or Contact Us for support if the issue "
    "persists";
inline constexpr const char* NO_INTERNET_FACEBOOK_POST =
    "Unable to post on Facebook. Can't establish connection to server.";
// GENERIC_FAILURE points at this text, so a new wording shows up for other failures too and must
// not speak of the daily download.
inline constexpr const char* DAILY_FREE_DOWNLOAD_FAILED = "Something went wrong, Please try again later.";
/// For a failure that has no words of its own.
inline constexpr const char* GENERIC_FAILURE = DAILY_FREE_DOWNLOAD_FAILED;
inline constexpr const char* UPDATE_GAME = "New Update is available.";
inline constexpr const char* RATE_US_MESSAGE = "Kindly rate us on the app store.";
inline constexpr const char* RESTART_MESSAGE = "Are you sure you want to restart?";
inline constexpr const char* QUIT_GAME_MESSAGE = "Are you sure you want to quit the game?";
inline constexpr const char* LEAVE_GAME_MESSAGE = "Are you sure you want to leave the game?";
inline constexpr const char* DOWNLOAD_AGAIN_MESSAGE =
    "You already have this pack in your collection. Are you sure you want to download it again?";
inline constexpr const char* INAPP_ADDED_IN_QUEUE = "Pack is added in download queue....";
inline constexpr const char* INAPP_ALREADY_IN_QUEUE = "Pack is already in download queue....";
inline constexpr const char* DOWNLOADING_IN_BACKGROUNND = "Downloading pack....";
inline constexpr const char* DOWNLOADING_NO_RESPONSE = "No response from server. Unable to download pack.";
inline constexpr const char* DOWNLOADING_CANCEL = "Downloading canceled....";
inline constexpr const char* DOWNLOAD_MESSAGE = "Are you sure you want to download the pack?";
inline constexpr const char* DELETE_MESSAGE = "Are you sure you want to delete the pack from device?";
inline constexpr const char* REVIEW_POPUP_TEXT =
    "Your appreciation keeps us going. Would you rate us on the store? It really helps!";
// YES and NO in these two names are not the buttons: this text asks before a pack goes into the
// archive, the next before it comes back out.
inline constexpr const char* ARCHIVE_MESSAGE_YES =
    "Are you sure you want to \"ARCHIVE\" this pack? (you will still have access to it and can bring it "
    "back)";
inline constexpr const char* ARCHIVE_MESSAGE_NO =
    "Are you sure you want to return back this pack from the \"ARCHIVE\"?";
// The {0} is a placeholder and has to be replaced before the caption is shown; a new wording must
// keep it.
inline constexpr const char* WHATS_NEW_CAPTION = "What's New in {0}";
inline constexpr const char* WHATS_NEW =
    "Bug fixes, minor improvements with major backend upgrade. Please contact us at Support if you face any "
    "issues.";
inline constexpr const char* EMAIL_BODY = "Please don't delete following lines:";
inline constexpr const char* FB_LOGIN_SUCCESSFULL = "Facebook login successfull";
inline constexpr const char* FB_USER_INFO_ERROR = "User info not found.";
inline constexpr const char* FB_UNABLE_LOGIN = "Cannot login to facebook.";
inline constexpr const char* FB_USER_EXIST = "Previous State loaded.";
inline constexpr const char* FB_IMAGE_POST_SUCCESS = "Image has been posted to Facebook.";
inline constexpr const char* FB_IMAGE_POST_FAILURE =
    "Something went wrong, unable to post image on Facebook.";

// The board.
inline constexpr int NUMBER_OF_PUZZLE_TYPES = 5;
inline constexpr int MAX_ROTATIONS_QUEUE_COUNT = 3;
/// Screen pixels that a finger may move for its touch to count as a tap.
inline constexpr float TAP_TOLERANCE = 9.0f;
inline constexpr int MaxSortingOrder = 30000;
inline constexpr int BACKGROUNDS_COUNT = 12;

// What one scene leaves for the next.
extern engine::Static<bool> IS_WON;
// Unlike the constants above, these four can change while the game runs. They are only declared
// here; constants.cpp defines them, with true for IS_WON, false for this one and 0 for the two
// numbers.
extern engine::Static<bool> IS_LAST_IMAGE;
extern engine::Static<int> CURRENT_PLAYED_SUBCATEGORY;
extern engine::Static<float> CURRENT_VERTICAL_POS;

}  // namespace quillory::QLConstants
