/// The objects of the hosted backend that the game used before it had an API of its own. That backend is
/// gone: they hold nothing and every operation fails at once, which lets the older code paths run to their
/// end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillory::Parse {

struct ParseTask {
    bool IsCompleted = true;
    bool IsFaulted = true;
    bool IsCanceled = true;
};

/// What an object and a user have in common.
class ParseRecord {
public:
    int Length() const { return static_cast<int>(propsList.size()); }
    bool ContainsKey(std::string_view /*key*/) const { return false; }
    std::optional<std::string> Get(std::string_view /*key*/) const { return std::nullopt; }
    void Set(std::string_view /*key*/, std::string value) { propsList.front() = std::move(value); }
    ParseTask SaveAsync() const { return {}; }

    std::string ObjectId;
    std::vector<std::string> propsList = std::vector<std::string>(2);
};

class ParseObject : public ParseRecord {
public:
    explicit ParseObject(std::string_view /*className*/ = {}) { ObjectId = "ObjectId"; }
};

class ParseUser : public ParseRecord {
public:
    /// Made at first use, so there always is one.
    static const ParseUser* CurrentUser() {
        static const ParseUser user;
        return &user;
    }

    ParseTask SignUpAsync() const { return {}; }

    std::string Username, Password;
    bool IsAuthenticated = false;
};

}  // namespace quillory::Parse
