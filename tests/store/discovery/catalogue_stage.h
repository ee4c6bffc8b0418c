/// The game's services with a catalogue and a player made to order.
#pragma once

#include <gmock/gmock.h>

#include "core/model/catalogue.h"
#include "core/model/configuration.h"
#include "core/model/json.h"
#include "core/model/user.h"
#include "core/stage.h"

namespace quillory {

using Ids = std::vector<std::string>;

// An aggregate that tests fill by position, so the order of the fields matters to them. Node()
// turns it into the JSON of one subcategory.
struct PackSketch {
    std::string id;
    /// The folder is named the same.
    std::string name = "Untitled";
    std::vector<std::string> tags;
    /// Each is the one tag of a picture.
    std::vector<std::string> pictureTags;
    /// A key that is true, like "isLocal".
    std::string flag = "isPurchaseItem";
    std::string status = "Live";
    // Left out of Node(): Stock() puts it on the category around the pack.
    std::string category = "plain";

    JsonNode Node() const {
        JsonNode pictures = JsonNode::Array();
        // Tags "a" and "b" make two pictures with one tag apiece; no tags make an empty array.
        for (const std::string& tag : pictureTags)
            pictures.Add(JsonNode::Object({{"tags", JsonNode::ArrayOf({&tag, 1})}}));
        // The flag's text is itself the key, so the other flags are absent from the node, not
        // false.
        return JsonNode::Object({{"objectId", id},
                                 {"subCatname", name},
                                 {"subCatDisplayName", name},
                                 {"publishStatus", status},
                                 {flag, true},
                                 {"tags", JsonNode::ArrayOf(tags)},
                                 {"imagesData", pictures}});
    }
};

class CatalogueStage : public Stage {
protected:
    // Replaces the catalogue and the player whole, so nothing of an earlier call remains in
    // either.
    static void Stock(const std::vector<PackSketch>& packs, Ids owned = {}) {
        JsonNode categories = JsonNode::Array();
        for (const PackSketch& pack : packs) {
            // Each pack gets a category entry of its own, even when several share one category id.
            JsonNode list = JsonNode::Array();
            list.Add(pack.Node());
            categories.Add(JsonNode::Object({{"objectId", pack.category}, {"subcategories", list}}));
        }
        // The model is built from JSON text, so the sketches pass through its parsing.
        Director().MetaDataModel =
            std::make_shared<QLMetaDataModel>(JsonNode::Object({{"Categories", categories}}).ToString());
        Director().UserModel = std::make_shared<QLUserModel>();
        Director().UserModel->userStateModel.packIds = std::move(owned);
    }

    static Ids IdsOf(const PackList& packs) {
        Ids ids;
        for (const PackPtr& pack : packs) ids.push_back(pack->SubCatId);
        return ids;
    }
};

}  // namespace quillory
