/*
 * Keeps the catalogue and the configuration on the device, and gives them back only while their
 * text matches a hash in the preferences. Saving goes in three steps: note the new hash as
 * pending, replace the file, confirm the hash. Reading accepts a text that matches the confirmed
 * hash, or the pending one, which it then confirms. Both caches share this path and differ only in
 * their Cache entry.
 */
#include "core/prelude.h"
#include "core/utility.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace quillory::Utility {

namespace {

/// Not a secret: it only tells our own caches from edited ones. Changing it withdraws every cache.
constexpr std::string_view INTEGRITY_SALT = "corners-first-then-edges-then-the-sky-042-to-550";

struct Cache {
    const char* file;
    const char* hashKey;
    const char* logName;
    const char* saveName;

    /// Vouches for a new text while the file is being replaced, so that a kill at any moment leaves a file
    /// that one of the two hashes matches.
    std::string PendingHashKey() const { return std::string(hashKey) + "Pending"; }
};

constexpr Cache CATALOGUE{"metadata.txt", "MetaSHA-1Hash", "meta", "Meta data"};
constexpr Cache CONFIGURATION{"configurations.txt", "ConfigSHA-1Hash", "config", "Configurations"};

bool ReplaceText(const Cache& cache, const std::string& text, const std::string& hash) {
    platform::Prefs().SetString(cache.PendingHashKey(), hash);
    // The pending hash must be stored before the file changes. A kill before the replacement
    // leaves the old text, which the confirmed hash matches; a kill after it leaves the new text,
    // which the pending hash matches.
    platform::Prefs().Save();
    try {
        WriteDocument(cache.file, text);
        return true;
    } catch (const platform::FileError& failure) {
        LogError("{}", failure.what());
        // The confirmed hash is untouched at this point, so an old text that survived the failure
        // can still be read.
        return false;
    }
}

void Confirm(const Cache& cache, const std::string& hash) {
    platform::Prefs().SetString(cache.hashKey, hash);
    // The pending hash goes only once the same value stands under the main key, and one Save
    // stores both changes.
    platform::Prefs().DeleteKey(cache.PendingHashKey());
    platform::Prefs().Save();
}

bool Save(const Cache& cache, const std::string& text) {
    const std::string hash = SHA1_Sum(text);
    if (text.empty()) LogError("In Save {} method.. but data corrupted didnt overwrite", cache.saveName);
    const bool replaced = !text.empty() && ReplaceText(cache, text, hash);
    // An empty text leaves the file alone but still confirms its own hash. The older text in the
    // file then no longer matches, and Read gives nothing.
    if (text.empty() || replaced) Confirm(cache, hash);
    return replaced;
}

std::optional<std::string> Read(const Cache& cache) {
    auto text = ReadDocument(cache.file);
    const std::string hash = text ? SHA1_Sum(*text) : "";
    // This has to come before the next check, which looks at the confirmed hash alone. It
    // completes a save that was cut short after the file was replaced.
    if (text && hash == platform::Prefs().GetString(cache.PendingHashKey())) Confirm(cache, hash);
    if (!text || hash != platform::Prefs().GetString(cache.hashKey)) {
        Log("{} not found", cache.logName);
        return std::nullopt;
    }
    Log("Local {} found", cache.logName);
    return text;
}

}  // namespace

std::string SHA1_Sum(std::string_view text) {
    // Stops the build if an edit changes the salt's length by accident.
    static_assert(INTEGRITY_SALT.size() == 48);
    return platform::ToHex(platform::Sha1(std::string(text).append(INTEGRITY_SALT)));
}

bool SaveMetaDataLocally(const std::string& text) {
    return Save(CATALOGUE, text);
}

std::optional<std::string> GetLocalMetaData() {
    return Read(CATALOGUE);
}

void SaveConfigurationsLocally(const std::string& text) {
    Save(CONFIGURATION, text);
}

std::optional<std::string> GetLocalConfigurations() {
    return Read(CONFIGURATION);
}

}  // namespace quillory::Utility
