/*
 * Carries JSON documents between the records and the disk, turning file trouble into a log entry
 * or a kept copy, and reads built-in texts.
 */
#include "core/model/stored_documents.h"

#include "core/model/json.h"
#include "core/prelude.h"
#include "core/utility.h"
#include "platform/device.h"
#include "platform/files.h"

namespace quillory {

void LoadDocument(const std::string& fileName, const std::function<void(const JsonNode&)>& read) {
    // The shape check runs inside the callback, so a document that is no object is handled as
    // damaged too.
    LoadAnyDocument(fileName, [&](const JsonNode& document) { read(document.AsObject()); });
}

void LoadAnyDocument(const std::string& fileName, const std::function<void(const JsonNode&)>& read) {
    try {
        // `read` runs inside the try block. It should change its target last, since nothing here
        // undoes a partial change.
        if (const auto text = Utility::ReadDocument(fileName)) read(JsonNode::ParseDocument(*text));
    } catch (const std::runtime_error& failure) {
        Utility::KeepDamaged(fileName, failure.what());
    }
}

void SaveDocument(const std::string& fileName, const JsonNode& document) {
    // Callers are not told of a failure.
    try {
        Utility::WriteDocument(fileName, document.ToString());
    } catch (const platform::FileError& failure) {
        LogError("~~~ Cannot save \"{}\": {}", fileName, failure.what());
    }
}

std::string BuiltInText(std::string_view name) {
    auto text = platform::Device::Current().ReadResource(name);
    if (!text)
        throw platform::FileError(fmt::format("The built-in {} is missing; ./run build bakes it", name));
    return std::move(*text);
}

}  // namespace quillory
