#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>
#include <utility>

#include "core/model/json.h"
#include "platform/unicode.h"

namespace quillory {
namespace {

/// Copying, writing and freeing a tree recurse, so its depth has to fit the stack.
constexpr std::size_t MAX_DEPTH = 512;
/// Objects up to this size look for a repeated key among the keys before it; larger ones use a KeyTable, so
/// that reading stays linear in the text however many keys an object has.
constexpr std::size_t SEARCHED_KEYS = 16;

/// Takes the UTF-16 code units off the front of `text`, each written as a backslash, "u" and four hexadecimal
/// digits.
std::u16string TakeCodeUnits(std::string_view& text) {
    constexpr std::string_view PREFIX = "\\u";
    constexpr std::size_t LENGTH = PREFIX.size() + 4;
    std::u16string units;
    while (text.size() >= LENGTH && text.starts_with(PREFIX)) {
        std::uint16_t unit = 0;
        const char* end = text.data() + LENGTH;
        if (std::from_chars(text.data() + PREFIX.size(), end, unit, 16).ptr != end) break;
        units += static_cast<char16_t>(unit);
        text.remove_prefix(LENGTH);
    }
    return units;
}

char Unescaped(char c) {
    switch (c) {
        case 't': return '\t';
        case 'r': return '\r';
        case 'n': return '\n';
        case 'b': return '\b';
        case 'f': return '\f';
        default: return c;
    }
}

bool IsPlainInQuotes(char c) {
    return c != '"' && c != '\\' && c != '\r' && c != '\n';
}

/// The entries of a large object by key: open addressing over their places, at most half full, so that a key
/// costs about one look into a table that fits the cache far better than a node per key would.
class KeyTable {
public:
    static constexpr std::uint32_t NONE = std::numeric_limits<std::uint32_t>::max();

    explicit KeyTable(std::size_t keys) : places(SlotsFor(keys), NONE), mask(places.size() - 1) {}

    /// The place of the entry with this key, or a slot holding NONE that can take its place.
    std::uint32_t& PlaceOf(std::string_view key, std::span<const JsonNode::Entry> entries) {
        const std::size_t hash = std::hash<std::string_view>{}(key);
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            std::uint32_t& place = places[slot];
            if (place == NONE || entries[place].key == key) return place;
        }
    }

private:
    static std::size_t SlotsFor(std::size_t keys) {
        if (keys >= NONE) throw JsonError("JSON Parse: An object holds too many keys");
        return std::bit_ceil(2 * keys);
    }

    std::vector<std::uint32_t> places;
    std::size_t mask;
};

}  // namespace

class JsonNode::Reader {
public:
    using Taker = std::function<void(const JsonNode&)>;

    explicit Reader(std::string_view text, std::string_view takenKey = {}, Taker take = {})
        : rest(text), takenKey(takenKey), take(std::move(take)) {}

    JsonNode Read() {
        while (!rest.empty()) ReadOutsideQuotes(Take());
        // A text cut short after a whole value would otherwise read as sound and lose what followed.
        if (!open.empty()) throw JsonError("JSON Parse: The text ends before its brackets close");
        return std::move(document);
    }

private:
    /// An open object or array. Its children wait in `pending`, so that it is allocated once, at its size.
    struct Container {
        bool isObject;
        std::string name;
        std::size_t firstChild;
    };

    char Take() {
        const char c = rest.front();
        rest.remove_prefix(1);
        return c;
    }

    void ReadOutsideQuotes(char c) {
        switch (c) {
            case '"': ReadQuoted(); break;
            case '{':
            case '[': Open(c == '{'); break;
            case '}':
            case ']': Close(); break;
            case ':': EndName(); break;
            case ',': EndValue(); break;
            case '\\': rest.remove_prefix(rest.empty() ? 0 : 1); break;
            case ' ':
            case '\t':
            case '\r':
            case '\n': break;
            default: token += c;
        }
    }

    void ReadQuoted() {
        for (;;) {
            const std::size_t plain = std::ranges::find_if_not(rest, IsPlainInQuotes) - rest.begin();
            token.append(rest.data(), plain);
            rest.remove_prefix(plain);
            if (rest.empty()) throw JsonError("JSON Parse: Quotation marks seems to be messed up.");
            if (rest.front() == '\\') {
                ReadEscape();
            } else if (Take() == '"') {
                return;
            }
        }
    }

    /// A run of code units is converted in one go, so that surrogate pairs stay together.
    void ReadEscape() {
        if (const std::u16string units = TakeCodeUnits(rest); !units.empty()) {
            token += platform::ToUtf8(units);
            return;
        }
        Take();
        if (!rest.empty()) token += Unescaped(Take());
    }

    void EndName() {
        name.swap(token);
        token.clear();
    }

    void EndValue() {
        if (!token.empty() && !open.empty()) Keep(name, token);
        name.clear();
        token.clear();
    }

    void Open(bool isObject) {
        if (open.size() == MAX_DEPTH) throw JsonError("JSON Parse: Too many opening brackets");
        open.push_back({isObject, name, pending.size()});
        name.clear();
        token.clear();
    }

    void Close() {
        if (open.empty()) throw JsonError("JSON Parse: Too many closing brackets");
        EndValue();
        const Container closed = std::move(open.back());
        open.pop_back();
        JsonNode node = Assemble(closed);
        if (open.empty()) {
            document = std::move(node);
        } else {
            Keep(closed.name, std::move(node));
        }
    }

    void Keep(const std::string& key, JsonNode node) {
        if (open.back().isObject && key.empty()) return;
        if (IsInTakenArray()) take(std::exchange(node, {}));
        pending.push_back({key, std::move(node)});
    }

    bool IsInTakenArray() const {
        return take && open.size() == 2 && open[0].isObject && !open[1].isObject && open[1].name == takenKey;
    }

    JsonNode Assemble(const Container& container) {
        const auto children = std::span(pending).subspan(container.firstChild);
        JsonNode node;
        if (container.isObject) {
            AssembleEntries(children, node.value.emplace<std::vector<Entry>>());
        } else {
            node.value.emplace<std::vector<JsonNode>>().reserve(children.size());
            for (Entry& child : children) node.Add(std::move(child.node));
        }
        pending.resize(container.firstChild);
        return node;
    }

    /// A key met again replaces the node of its first entry, which keeps its place.
    static void AssembleEntries(std::span<Entry> children, std::vector<Entry>& entries) {
        entries.reserve(children.size());
        if (children.size() <= SEARCHED_KEYS) {
            for (Entry& child : children) {
                PlaceEntry(entries, std::ranges::find(entries, child.key, &Entry::key) - entries.begin(),
                           child);
            }
            return;
        }
        KeyTable table(children.size());
        for (Entry& child : children) {
            std::uint32_t& place = table.PlaceOf(child.key, entries);
            if (place == KeyTable::NONE) place = static_cast<std::uint32_t>(entries.size());
            PlaceEntry(entries, place, child);
        }
    }

    static void PlaceEntry(std::vector<Entry>& entries, std::size_t place, Entry& child) {
        if (place < entries.size()) {
            entries[place].node = std::move(child.node);
        } else {
            entries.push_back(std::move(child));
        }
    }

    std::string_view rest, takenKey;
    Taker take;
    std::string name, token;
    std::vector<Container> open;
    std::vector<Entry> pending;
    JsonNode document;
};

JsonNode JsonNode::Parse(std::string_view text) {
    return Reader(text).Read();
}

JsonNode JsonNode::ParseDocument(std::string_view text) {
    return ParseDocument(text, {}, {});
}

JsonNode JsonNode::ParseDocument(std::string_view text, std::string_view key,
                                 const std::function<void(const JsonNode&)>& take) {
    JsonNode document = Reader(text, key, take).Read();
    if (!document.Exists()) throw JsonError("JSON Parse: The text holds no document");
    return document;
}

}  // namespace quillory
