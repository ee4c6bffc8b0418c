/// What the records share when they meet the disk: a bad file or a full disk is logged and the game goes on.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/model/fwd.h"

namespace quillory {

/// Hands the file's document to `read`, unless the file is missing or empty. When the text is unreadable or
/// `read` throws, the file is kept beside as ".damaged", so that starting afresh does not overwrite it.
void LoadDocument(const std::string& fileName, const std::function<void(const JsonNode&)>& read);
/// The same for a document that need not be an object.
void LoadAnyDocument(const std::string& fileName, const std::function<void(const JsonNode&)>& read);
/// Replaces the file whole, or logs why not.
void SaveDocument(const std::string& fileName, const JsonNode& document);

/// Throws when the baked content lacks it.
std::string BuiltInText(std::string_view name);

}  // namespace quillory
