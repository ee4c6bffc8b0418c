/*
 * Keeps each player as a JSON file and issues tokens that can be checked without a stored list. A
 * token is the expiry, the id and a signature, joined by dots; the signature is an HMAC-SHA1 in
 * hex over the part before the last dot. Checking one therefore needs only the key that the
 * constructor loads or makes.
 */
#include "host/accounts.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/crypto.h"
#include "platform/files.h"

namespace host {
namespace {

// Counted before hex doubles them: an id has 32 characters and a new key 64.
constexpr int ID_BYTES = 16;
constexpr int KEY_BYTES = 32;
constexpr std::size_t LONGEST_ID = 64;

std::string RandomHex(int bytes) {
    std::string random(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(random.data()), bytes) != 1) {
        throw std::runtime_error("the system has no random numbers to give");
    }
    return platform::ToHex(random);
}

std::string LoadOrMakeKey(const std::string& path) {
    // An empty file counts as missing. A new key makes every token signed with an earlier one
    // invalid.
    if (auto key = platform::ReadFile(path); key && !key->empty()) return *key;
    const auto key = RandomHex(KEY_BYTES);
    platform::ReplaceFile(path, key);
    return key;
}

}  // namespace

Accounts::Accounts(std::string stateFolder)
    : folder(std::move(stateFolder)), signingKey(LoadOrMakeKey(folder + "/token.key")) {}

std::string Accounts::NewId() {
    return RandomHex(ID_BYTES);
}

bool Accounts::IsValidId(const std::string& id) {
    // Dots and slashes are refused, so an id is one plain file name. The unsigned parameter
    // matters, as isalnum is undefined for negative values.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    return !id.empty() && id.size() <= LONGEST_ID && std::ranges::all_of(id, allowed);
}

// A malformed id gives the same answer as an unknown player. A file that is not JSON, or has no
// "packIds", throws.
std::optional<Player> Accounts::Find(const std::string& id) const {
    const auto text = IsValidId(id) ? platform::ReadFile(PlayerFile(id)) : std::nullopt;
    if (!text) return std::nullopt;
    return Player{id, nlohmann::json::parse(*text).at("packIds")};
}

void Accounts::AddPacks(const std::string& id, const std::vector<std::string>& packIds) {
    // Held from reading to writing; otherwise two calls for one player could start from the same
    // list, and the later write would drop the other's packs.
    const std::lock_guard lock(writing);
    auto owned = Find(id).value_or(Player{}).packIds;
    for (const auto& packId : packIds) {
        if (std::ranges::find(owned, packId) == owned.end()) owned.push_back(packId);
    }
    // Written even when no pack was added, which is how a player without packs comes to exist.
    platform::ReplaceFile(PlayerFile(id), nlohmann::json{{"packIds", owned}}.dump());
}

std::string Accounts::IssueToken(const std::string& id, std::int64_t expiry) const {
    const auto claims = std::to_string(expiry) + "." + id;
    return claims + "." + Signature(claims);
}

bool Accounts::IsValidToken(const std::string& token, std::int64_t now) const {
    const auto lastDot = token.rfind('.');
    if (lastDot == std::string::npos) return false;
    const auto claims = token.substr(0, lastDot);
    // The signature is compared first, so stoll sees only text that was signed with this key. It
    // stops at the first dot, which leaves the expiry. An expiry of 900 holds at 899 and no longer
    // at 900.
    return SameSecret(token.substr(lastDot + 1), Signature(claims)) && now < std::stoll(claims);
}

std::string Accounts::PlayerFile(const std::string& id) const {
    return platform::PathInside(folder, "players/" + id + ".json");
}

std::string Accounts::Signature(const std::string& claims) const {
    return platform::ToHex(platform::HmacSha1(signingKey, claims));
}

bool SameSecret(const std::string& first, const std::string& second) {
    // Sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both.
    return first.size() == second.size() && CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

}  // namespace host
