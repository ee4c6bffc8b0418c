/// The store's keyword search: it scores the packs of the current tab and hands the best to the store.
#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "store/discovery/score_table.h"
#include "store/discovery/search_words.h"

namespace quillory {

class ShopViewController;

class QLSearchController : public Component {
public:
    Ref<ShopViewController> shopView;

    /// For the search field's submission. An empty text removes the results.
    void Search(const std::string& text);

    /// The best twenty of the whole catalogue, and of the player's and the built-in packs.
    static ScoreTable SearchAllSubcategories(const Words& words);
    static ScoreTable SearchOwnedSubcategories(const Words& words);

private:
    void CreateSearchQuery(const std::string& text);
};

}  // namespace quillory
