/*
 * Writes a tree as text by appending recursively to one string, with object entries in their
 * stored order. The spacing is part of the hashed bytes: a comma and a blank between children,
 * none after a colon, and an empty array as brackets around two blanks.
 */
#include <fmt/core.h>

#include <utility>

#include "core/model/json.h"

namespace quillory {
namespace {

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            // UTF-8 bytes and the remaining control characters pass through unescaped.
            default: out += c;
        }
    }
    out += '"';
}

/// The same in every locale, and without a sign on zero.
std::string FloatText(float number) {
    // Minus zero equals 0 and takes the first branch. 0.1 gives "0.1", and 12345678 gives
    // "1.234568E+07".
    return number == 0 ? "0" : fmt::format("{:.7G}", number);
}

}  // namespace

JsonNode::JsonNode(float number) : value(FloatText(number)) {}

std::string JsonNode::ToString() const {
    std::string out;
    AppendTo(out);
    return out;
}

void JsonNode::AppendTo(std::string& out) const {
    const char* separator = "";
    if (IsObject()) {
        out += '{';
        for (const auto& [key, node] : Entries()) {
            // Yields an empty text before the first entry and ", " before each later one.
            out += std::exchange(separator, ", ");
            AppendQuoted(out, key);
            out += ':';
            node.AppendTo(out);
        }
        out += '}';
    } else if (IsArray()) {
        out += "[ ";
        for (const JsonNode& item : AsList()) {
            out += std::exchange(separator, ", ");
            item.AppendTo(out);
        }
        out += " ]";
    } else {
        // An absent node is written as "", which the reader drops, so it is absent again when read
        // back.
        AppendQuoted(out, AsText());
    }
}

}  // namespace quillory
