/*
 * Keeps typed values in a sorted map that is read from a table file once, at construction. Getters
 * and setters work on memory alone; the setters and deletions note whether anything really
 * changed. Save uses that note to skip needless writes, so changes reach the file only when it is
 * called.
 */
#include "platform/preferences.h"

#include "platform/log.h"
#include "platform/table_file.h"

namespace platform {
namespace {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// These words are stored in the file. ToRow and ValueIn must agree on them, and renaming one makes
// lines already written unreadable.
constexpr const char* INT_TYPE = "int";
constexpr const char* TEXT_TYPE = "text";

Row ToRow(const std::string& key, const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return {key, INT_TYPE, std::to_string(*number)};
    return {key, TEXT_TYPE, std::get<std::string>(value)};
}

Value ValueIn(const Row& row) {
    // The size is tested first, so a short row reaches the throw instead of being read past its
    // end.
    if (row.size() == 3 && row[1] == INT_TYPE) return NumberInCell<int>(row[2]);
    if (row.size() == 3 && row[1] == TEXT_TYPE) return row[2];
    throw FileError("a line is no preference");
}

template <class T>
const T* Find(const Values& values, std::string_view key) {
    // The map's transparent comparison finds a string_view without building a string. The pointer
    // returned is into the map, so it lasts only as long as the entry.
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

/// Answers whether anything changed.
template <class T>
bool Assign(Values& values, std::string_view key, T value) {
    // A value of the other type is not found here, so it is replaced and counts as a change.
    const T* present = Find<T>(values, key);
    if (present && *present == value) return false;
    values.insert_or_assign(std::string(key), std::move(value));
    return true;
}

}  // namespace

Preferences::Preferences(std::string file) : path(std::move(file)) {
    ReadTable(path, [this](const Table& table) {
        Values read;
        // Built apart, so a bad row that throws midway leaves `values` untouched. Of two rows with
        // one key, emplace keeps the first.
        for (const Row& row : table) read.emplace(row.front(), ValueIn(row));
        values = std::move(read);
    });
}

bool Preferences::HasKey(std::string_view key) const {
    return values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(values, key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(values, key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    // Or-ing keeps an earlier unsaved change when this call alters nothing.
    changed |= Assign(values, key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    changed |= Assign(values, key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    // Must be asked before the clearing.
    changed |= !values.empty();
    values.clear();
}

void Preferences::Save() {
    if (!changed) return;
    Table table;
    for (const auto& [key, value] : values) table.push_back(ToRow(key, value));
    try {
        WriteTable(path, table);
        // Skipped when the write throws, so the next Save tries again.
        changed = false;
    } catch (const FileError& error) {
        LogError("The preferences were not saved. {}", error.what());
    }
}

}  // namespace platform
