/// The players who have signed up, and their bearer tokens. Both outlive a restart: a player is a file in the
/// state folder, and a token is signed with a key that is kept there.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct Player {
    std::string id;
    std::vector<std::string> packIds;
};

/// Safe to use from several threads.
class Accounts {
public:
    explicit Accounts(std::string stateFolder);

    static std::string NewId();
    static bool IsValidId(const std::string& id);

    std::optional<Player> Find(const std::string& id) const;
    /// Creates the player when needed. Packs are only ever added to a list.
    void AddPacks(const std::string& id, const std::vector<std::string>& packIds);

    /// Times are seconds since 1970.
    std::string IssueToken(const std::string& id, std::int64_t expiry) const;
    bool IsValidToken(const std::string& token, std::int64_t now) const;

private:
    std::string PlayerFile(const std::string& id) const;
    std::string Signature(const std::string& claims) const;

    std::string folder;
    std::string signingKey;
    std::mutex writing;
};

/// Takes the same time wherever the two differ.
bool SameSecret(const std::string& first, const std::string& second);

}  // namespace host
