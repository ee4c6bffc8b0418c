/*
 * Builds document trees and reads values back out of them. Constructors turn numbers and flags
 * into text, and the As readers parse that text anew on each call. Look-ups return references and
 * fall back to one shared absent node, so a chain of keys needs no checks in between. Scalar
 * readers turn unsuitable text into a default, while the list and object readers throw on a node
 * of the wrong kind.
 */
#include "core/model/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quillory {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(WHITE_SPACE);
    // Text of white space alone must stop here, since substr would throw for a start of npos.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars accepts a minus but no plus. "+5" reads as 5, while "+-5" keeps its plus and so
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be used up: "12px", or "3.0" read as an int, gives nothing, and so
    // does a number out of range.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

/// A lone comma is the decimal separator of an older file; other commas before the point group digits.
std::string WithDecimalPoint(std::string text) {
    const auto point = text.find('.');
    // "1,5" becomes "1.5". "1,234.5" and "1,234,567" lose their commas in the second branch, the
    // latter because a search from npos finds nothing. "1.5,3" keeps its comma and reads as 0.
    if (point == text.npos && std::ranges::count(text, ',') == 1) {
        text[text.find(',')] = '.';
    } else if (text.find(',', point) == text.npos) {
        std::erase(text, ',');
    }
    return text;
}

template <class Real>
Real ParseReal(const std::string& text) {
    const Real number = ParseNumber<Real>(WithDecimalPoint(text)).value_or(0);
    // from_chars also accepts "inf" and "nan", which end up as 0 here.
    return std::isfinite(number) ? number : 0;
}

bool SpellsFalse(std::string_view text) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(Trimmed(text), std::string_view("false"), {}, lower);
}

// Callers hold references to this node, so it has to outlive every tree.
const JsonNode& Absent() {
    static const JsonNode absent;
    return absent;
}

}  // namespace

JsonNode::JsonNode() = default;
JsonNode::JsonNode(std::string text) : value(std::move(text)) {}
// Without this overload a string literal would convert to bool rather than std::string and be
// stored as "true". The bool constructor relies on it too.
JsonNode::JsonNode(const char* text) : value(std::string(text)) {}
JsonNode::JsonNode(int number) : value(std::to_string(number)) {}
JsonNode::JsonNode(std::int64_t number) : value(std::to_string(number)) {}
JsonNode::JsonNode(bool flag) : JsonNode(flag ? "true" : "false") {}

JsonNode JsonNode::Object(std::initializer_list<Entry> entries) {
    JsonNode object;
    object.value.emplace<std::vector<Entry>>().reserve(entries.size());
    // Going through Set means that a repeated key keeps its first place and its last node.
    for (const Entry& entry : entries) object.Set(entry.key, entry.node);
    return object;
}

JsonNode JsonNode::Array() {
    return ArrayOf({});
}

JsonNode JsonNode::ArrayOf(std::span<const std::string> texts) {
    JsonNode array;
    // Emplacing makes the node an array even when there are no texts, where it would otherwise
    // stay absent.
    array.value.emplace<std::vector<JsonNode>>(texts.begin(), texts.end());
    return array;
}

void JsonNode::Set(std::string key, JsonNode node) {
    // An absent node does not turn into an object here: std::get throws std::bad_variant_access
    // for anything but an object.
    auto& entries = std::get<std::vector<Entry>>(value);
    if (const auto known = std::ranges::find(entries, key, &Entry::key); known != entries.end()) {
        known->node = std::move(node);
    } else {
        entries.push_back({std::move(key), std::move(node)});
    }
}

void JsonNode::Add(JsonNode item) {
    std::get<std::vector<JsonNode>>(value).push_back(std::move(item));
}

int JsonNode::Count() const {
    return static_cast<int>(IsArray() ? AsList().size() : Entries().size());
}

std::span<const JsonNode::Entry> JsonNode::Entries() const {
    if (const auto* entries = std::get_if<std::vector<Entry>>(&value)) return *entries;
    return {};
}

const JsonNode& JsonNode::operator[](std::string_view key) const {
    for (const Entry& entry : Entries()) {
        if (entry.key == key) return entry.node;
    }
    return Absent();
}

const JsonNode& JsonNode::operator[](int index) const {
    // IsArray comes first because Count also counts an object's entries, and AsList would then
    // throw.
    return IsArray() && index >= 0 && index < Count() ? AsList()[index] : Absent();
}

const std::string& JsonNode::AsText() const {
    static const std::string empty;
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : empty;
}

std::optional<std::string> JsonNode::AsTextOrNone() const {
    // Only an absent node gives none; an object or array gives an empty text.
    if (!Exists()) return std::nullopt;
    return AsText();
}

std::optional<int> JsonNode::AsIntOrNone() const {
    return ParseNumber<int>(AsText());
}

std::int64_t JsonNode::AsInt64() const {
    return ParseNumber<std::int64_t>(AsText()).value_or(0);
}

float JsonNode::AsFloat() const {
    return ParseReal<float>(AsText());
}

double JsonNode::AsDouble() const {
    return ParseReal<double>(AsText());
}

bool JsonNode::AsBool() const {
    // Objects, arrays and absent nodes have an empty text and so read as false. " FALSE " is false
    // as well, since case and outer white space are ignored.
    return !AsText().empty() && !SpellsFalse(AsText());
}

std::span<const JsonNode> JsonNode::AsList() const {
    if (const auto* items = std::get_if<std::vector<JsonNode>>(&value)) return *items;
    // A node that exists but is no array has the wrong kind; only an absent one passes as empty.
    if (Exists()) throw JsonError("JSON: found an object or a text where an array belongs");
    return {};
}

std::vector<std::string> JsonNode::AsTextList() const {
    std::vector<std::string> texts;
    texts.reserve(AsList().size());
    for (const JsonNode& item : AsList()) texts.push_back(item.AsText());
    return texts;
}

const JsonNode& JsonNode::AsObject() const {
    static const JsonNode empty = Object();
    if (IsObject()) return *this;
    if (Exists()) throw JsonError("JSON: found an array or a text where an object belongs");
    return empty;
}

}  // namespace quillory
