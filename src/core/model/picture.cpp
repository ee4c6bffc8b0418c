/*
 * Reads a picture from its catalogue node, or makes a numbered placeholder. Most fields fall back
 * to empty, 0 or false, but a date that is present and unreadable stops the construction.
 */
#include "core/model/picture.h"

#include "core/model/json.h"
#include "core/prelude.h"
#include "platform/unicode.h"

namespace quillory::QLDataModel {
namespace {

DateTime ReadAvailableDate(const std::string& text) {
    // A missing date also arrives as empty text, so an undated picture gets the earliest date
    // instead of an error.
    if (text.empty()) return DateTime::MinValue();
    if (const auto date = DateTime::Parse(text)) return *date;
    LogError("~~~ Bad availableDate: {}", text);
    throw JsonError(
        fmt::format("availableDate \"{}\" is not a date like {}", text, DateTime::STORED_PATTERN));
}

}  // namespace

QLImageModel::QLImageModel(const JsonNode& node)
    : PremiumCatID(node["premiumSubCatId"].AsText()),
      OriginalImageId(node["originalImageId"].AsInt()),
      Source(node["source"].AsText()),
      Credits(node["credits"].AsText()),
      CreditURL(node["creditURL"].AsText()),
      CopyRightDisplay(node["copyRightDisplay"].AsBool()),
      AvailableDate(ReadAvailableDate(node["availableDate"].AsText())),
      imageId(node["imageId"].AsInt()),
      title(platform::ToUpper(node["title"].AsText())),
      caption(node["caption"].AsText()),
      tags(node["tags"].AsTextList()) {}

// The title is given in capitals because only the other constructor converts it.
QLImageModel::QLImageModel(int number) : imageId(number), title("COMING SOON") {}

}  // namespace quillory::QLDataModel
