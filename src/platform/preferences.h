/// Small named integers and texts, kept in memory and written out whole.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Preferences {
public:
    /// An unreadable file is kept beside as ".damaged" and the store starts empty.
    explicit Preferences(std::string path);

    bool HasKey(std::string_view key) const;
    /// A key that is absent, or holds the other type, reads as `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Replaces the file when anything changed. A failure is logged and the next call tries again.
    void Save();

private:
    std::string path;
    std::map<std::string, std::variant<int, std::string>, std::less<>> values;
    bool changed = false;
};

}  // namespace platform
