#include "core/model/archived_packs.h"

#include <algorithm>

#include "core/model/json.h"
#include "core/model/stored_documents.h"
#include "core/prelude.h"
#include "core/utility.h"
#include "engine/statics.h"

namespace quillory {
namespace {

constexpr const char* ARCHIVE_FILE = "archive.data";
constexpr const char* LIST_KEY = "Subcategories";

const AtTeardown forgetArchive([](void*) {
    ArchivedSubcategoriesController::ArchivedSubcategories.clear();
    ArchivedSubcategoriesController::path.clear();
});

}  // namespace

std::vector<std::string> ArchivedSubcategoriesController::ArchivedSubcategories;
std::string ArchivedSubcategoriesController::path;

void ArchivedSubcategoriesController::GetArchivedSubcategories() {
    ArchivedSubcategories.clear();
    LoadDocument(ARCHIVE_FILE,
                 [](const JsonNode& document) { ArchivedSubcategories = document[LIST_KEY].AsTextList(); });
    path = Utility::GetDocumentPath(ARCHIVE_FILE);
    for (const std::string& id : ArchivedSubcategories) Log("~~~ Archived pack {}", id);
}

void ArchivedSubcategoriesController::SaveArchivedSubcategories() {
    SaveDocument(ARCHIVE_FILE, JsonNode::Object({{LIST_KEY, JsonNode::ArrayOf(ArchivedSubcategories)}}));
}

void ArchivedSubcategoriesController::AddSubcategoryToArchive(const std::string& subcatId) {
    if (ContainsSubcategory(subcatId)) return;
    ArchivedSubcategories.push_back(subcatId);
    SaveArchivedSubcategories();
}

void ArchivedSubcategoriesController::RemoveSubcategoryFromArchive(std::string_view subcatId) {
    const auto found = std::ranges::find(ArchivedSubcategories, subcatId);
    if (found != ArchivedSubcategories.end()) ArchivedSubcategories.erase(found);
    SaveArchivedSubcategories();
}

bool ArchivedSubcategoriesController::ContainsSubcategory(std::string_view subcatId) {
    return std::ranges::find(ArchivedSubcategories, subcatId) != ArchivedSubcategories.end();
}

}  // namespace quillory
