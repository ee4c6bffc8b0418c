/// The document tree behind every stored file and request body, and its text form. The written bytes are
/// hashed, so they must never change; the reader also takes ordinary JSON. Every scalar is a text.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillory {

/// A document that cannot be read, by the reader or by a record.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object, an array, a text, or absent. Reading never changes a tree.
class JsonNode {
public:
    struct Entry;

    /// An absent node.
    JsonNode();
    // NOLINTBEGIN(google-explicit-constructor): records list their fields as plain values.
    JsonNode(std::string text);
    JsonNode(const char* text);
    JsonNode(int number);
    JsonNode(std::int64_t number);
    /// Keeps seven significant digits.
    JsonNode(float number);
    JsonNode(bool flag);
    // NOLINTEND(google-explicit-constructor)

    /// As in Object({{"id", id}, {"isNew", true}}).
    static JsonNode Object(std::initializer_list<Entry> entries = {});
    static JsonNode Array();
    static JsonNode ArrayOf(std::span<const std::string> texts);

    /// Absent for a text without any bracket. Empty values are not kept, so they read back as absent.
    /// Throws JsonError, also for a text that ends with a bracket still open, as one cut short does.
    static JsonNode Parse(std::string_view text);
    /// The same, but throws when there is no document.
    static JsonNode ParseDocument(std::string_view text);
    /// The same for a document too large to hold whole. Each item of the outermost object's array `key` goes
    /// to `take` as soon as it has been read, and an absent node keeps its place.
    static JsonNode ParseDocument(std::string_view text, std::string_view key,
                                  const std::function<void(const JsonNode&)>& take);
    std::string ToString() const;

    /// On an object: replaces the key's node where it stands, or appends it.
    void Set(std::string key, JsonNode node);
    /// On an array.
    void Add(JsonNode item);

    bool Exists() const { return !std::holds_alternative<std::monostate>(value); }
    bool IsObject() const { return std::holds_alternative<std::vector<Entry>>(value); }
    bool IsArray() const { return std::holds_alternative<std::vector<JsonNode>>(value); }
    /// An object's entries or an array's items.
    int Count() const;
    /// Empty for anything but an object.
    std::span<const Entry> Entries() const;

    /// An absent node when there is no such key or item.
    const JsonNode& operator[](std::string_view key) const;
    const JsonNode& operator[](int index) const;

    /// Empty for anything but a text.
    const std::string& AsText() const;
    std::optional<std::string> AsTextOrNone() const;
    /// Numbers read as 0 when the text is not one of their kind, or does not fit.
    int AsInt() const { return AsIntOrNone().value_or(0); }
    std::optional<int> AsIntOrNone() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    /// Any text but "false" is true, even "0".
    bool AsBool() const;
    /// These three read an absent node as empty, and throw JsonError for a node of another kind.
    std::span<const JsonNode> AsList() const;
    std::vector<std::string> AsTextList() const;
    const JsonNode& AsObject() const;

private:
    class Reader;

    void AppendTo(std::string& out) const;

    std::variant<std::monostate, std::string, std::vector<JsonNode>, std::vector<Entry>> value;
};

struct JsonNode::Entry {
    std::string key;
    JsonNode node;
};

}  // namespace quillory
