/// One picture of a pack, as the catalogue describes it.
#pragma once

#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/model/fwd.h"

namespace quillory::QLDataModel {

class QLImageModel {
public:
    QLImageModel() = default;
    /// Throws JsonError for a date that is not in the stored pattern.
    explicit QLImageModel(const JsonNode& node);
    /// The "COMING SOON" placeholder.
    explicit QLImageModel(int number);

    /// The position in the pack from 0; in the daily pack, the day of the month.
    int GetImageId() const { return imageId; }
    /// In capitals.
    const std::string& GetImageTitle() const { return title; }
    const std::string& GetImageCaption() const { return caption; }
    const std::vector<std::string>& GetImageTags() const { return tags; }

    /// A premium picture is on loan: these are its own pack's id and its number there.
    std::string PremiumCatID;
    int OriginalImageId = 0;

    std::string Source, Credits, CreditURL;
    bool CopyRightDisplay = false;
    DateTime AvailableDate;

private:
    int imageId = 0;
    std::string title, caption;
    std::vector<std::string> tags;
};

}  // namespace quillory::QLDataModel
