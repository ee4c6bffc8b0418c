/*
 * Fills a baked catalogue with dates and full picture addresses, then names and packs the result.
 * DatedCatalogue uses the time only for its UTC year and month, so the same baked text and address
 * give the same output, and the same CatalogueVersion, until the month turns.
 */
#include "host/catalogue.h"

#include <fmt/core.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/archive.h"
#include "platform/crypto.h"
#include "platform/unicode.h"

namespace host {
namespace {

using namespace std::chrono;
using Json = nlohmann::ordered_json;

/// The collection shows the last fortnight of the premium pack, even on the first of a month.
constexpr days PREMIUM_LEAD{16};
constexpr std::size_t VERSION_DIGITS = 12;

// Works on its own copy of the pack, so one baked pack can serve several months. Pictures beyond
// the month's last day are cut from the end: 31 become 30 for April. A shorter list stays as it
// is.
Json DailyPack(Json pack, year_month when) {
    const int yearNumber{when.year()};
    const unsigned monthNumber{when.month()};
    pack.update({{"objectId", fmt::format("daily-{}-{:02}", yearNumber, monthNumber)},
                 {"year", yearNumber},
                 {"month", monthNumber}});
    auto& pictures = pack["imagesData"];
    while (pictures.size() > unsigned{(when / last).day()}) pictures.erase(pictures.size() - 1);
    return pack;
}

Json PremiumPack(Json pack, year_month when) {
    // For May the first picture is dated 15 April, and each further one a day later, so the
    // seventeenth falls on 1 May. Dates are written month first.
    auto release = sys_days{when / 1} - PREMIUM_LEAD;
    for (auto& picture : pack["imagesData"]) {
        const year_month_day date{release};
        picture["availableDate"] = fmt::format("{:02}/{:02}/{} 00:00:00", unsigned{date.month()},
                                               unsigned{date.day()}, int{date.year()});
        release += days{1};
    }
    return pack;
}

Json DatedPacks(const Json& packs, year_month when) {
    auto dated = Json::array();
    for (const auto& pack : packs) {
        if (pack.value("isDailyFree", false)) {
            // One daily pack becomes three: this month's, the previous and the next. Adding months
            // carries over the year, so December's next is January of the following year.
            for (const int offset : {0, -1, 1}) dated.push_back(DailyPack(pack, when + months{offset}));
        } else {
            dated.push_back(pack.value("isPremium", false) ? PremiumPack(pack, when) : pack);
        }
    }
    return dated;
}

}  // namespace

std::string DatedCatalogue(const std::string& baked, std::int64_t unixSeconds, const std::string& filesUrl) {
    // floor goes to the start of the day even for times before 1970, where a plain cast would
    // round towards zero and give the next day.
    const year_month_day today{floor<days>(sys_seconds{seconds{unixSeconds}})};
    auto catalogue = Json::parse(baked);
    for (auto& category : catalogue.at("Categories")) {
        category["subcategories"] = DatedPacks(category.at("subcategories"), today.year() / today.month());
    }
    for (auto& banner : catalogue.at("Promotions")) {
        // Both keys must hold text, since get throws on anything else. The address is put directly
        // in front, with no slash added.
        for (const auto* key : {"image", "image_NHD"})
            banner[key] = filesUrl + banner[key].get<std::string>();
    }
    return catalogue.dump();
}

std::string CatalogueVersion(const std::string& catalogue) {
    // Twelve hex digits are the first 48 bits of the hash.
    return platform::ToHex(platform::Sha1(catalogue)).substr(0, VERSION_DIGITS);
}

std::string CatalogueFile(const std::string& catalogue) {
    std::string bytes;
    for (const char16_t unit : platform::ToUtf16(catalogue)) {
        // The low byte goes first by arithmetic, whatever the machine's own byte order: "A"
        // becomes 41 00 in hex.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return platform::LzmaCompress(bytes);
}

}  // namespace host
