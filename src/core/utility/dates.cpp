/*
 * Works out the player's local time from a remembered UTC offset, and picks the premium picture
 * for the director's current date.
 */
#include <algorithm>
#include <charconv>

#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/utility.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace quillory::Utility {

namespace {

std::optional<double> StoredOffsetMinutes() {
    std::string text = platform::Prefs().GetString(QLConstants::TIME_ZONE);
    // from_chars takes only a point as the decimal sign: without this, "330,5" would be read as
    // 330 instead of 330.5. An empty text fails to parse and counts as no stored offset.
    std::ranges::replace(text, ',', '.');
    double minutes = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), minutes);
    if (read.ec != std::errc{}) return std::nullopt;
    return minutes;
}

}  // namespace

DateTime GetCurrentLocalDateTime(DateTime serverDate) {
    if (const auto stored = StoredOffsetMinutes()) return serverDate.AddMinutes(*stored);
    const int minutes = platform::Device::Current().clock->UtcOffsetMinutes();
    platform::Prefs().SetString(QLConstants::TIME_ZONE, std::to_string(minutes));
    platform::Prefs().Save();
    return serverDate.AddMinutes(minutes);
}

bool SetIsPremiumImageAvailableForCurrentDate() {
    GameDirector& director = Director();
    const PackPtr pack = director.MetaDataModel ? director.MetaDataModel->GetPremiumSubcategory() : nullptr;
    if (!pack || pack->GetImageModels().empty()) return false;

    PictureList& pictures = pack->GetImageModels();
    // Sorts the pack's own list, not a copy, so that PremiumImageIndex fits the order that later
    // readers of the list see.
    std::ranges::stable_sort(pictures, {}, &QLImageModel::AvailableDate);
    const DateTime now = director.CurrentDate;
    if (now < pictures.front()->AvailableDate || now > pictures.back()->AvailableDate) return false;

    // Finds the first picture dated after now, and the one before it is current. With pictures for
    // the 1st, 2nd and 3rd at midnight, noon on the 2nd finds index 2 and chooses 1. The range
    // check above rules out an index of -1.
    const auto next = std::ranges::upper_bound(pictures, now, {}, &QLImageModel::AvailableDate);
    if (next != pictures.end()) director.PremiumImageIndex = static_cast<int>(next - pictures.begin()) - 1;
    return true;
}

}  // namespace quillory::Utility
