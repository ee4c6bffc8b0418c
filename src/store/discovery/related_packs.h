/// Finds packs like those that the player knows, by searching the catalogue for their names and tags. Packs
/// that are built in, dated, unpublished or already the player's are never among them.
#pragma once

#include "core/model/fwd.h"
#include "store/discovery/score_table.h"
#include "store/discovery/search_words.h"

namespace quillory::Utility {

/// Up to three packs like this one, best first.
QLDataModel::PackList GetSubcategoriesForRecommendation(const QLDataModel::PackPtr& pack);
/// The priority list: up to fifty packs like the player's own, best first.
QLDataModel::PackList GetSubcategoriesForRecommendedForYou();

/// Every pack that scores, unranked.
ScoreTable SearchAllSubcategories(const Words& words);
/// The same without the pictures' tags.
ScoreTable SearchAllSubcategoriesForRecommendedForYou(const Words& words);
ScoreTable& MergeDictionaries(const ScoreTable& source, ScoreTable& destination);

/// The catalogue's packs that the player has got, in the order got.
QLDataModel::PackList OwnedPacks();

}  // namespace quillory::Utility
