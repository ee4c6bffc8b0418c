/// The packs that the player has moved out of the way. Every change is saved at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillory {

class ArchivedSubcategoriesController {
public:
    /// Loads the list. An unreadable file is kept beside as ".damaged" and gives an empty archive.
    static void GetArchivedSubcategories();
    static void SaveArchivedSubcategories();

    static void AddSubcategoryToArchive(const std::string& subcatId);
    static void RemoveSubcategoryFromArchive(std::string_view subcatId);
    static bool ContainsSubcategory(std::string_view subcatId);

    /// Pack ids, in the order archived.
    static std::vector<std::string> ArchivedSubcategories;
    /// The file's full path; empty until the list has been loaded.
    static std::string path;
};

}  // namespace quillory
