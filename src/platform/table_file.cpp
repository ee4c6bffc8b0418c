/*
 * Turns a table into escaped text and back, and accepts a file only if its closing line is there.
 * A write gathers the whole text before a single ReplaceFile call; a read parses the whole text
 * before `adopt` sees a row. An exception from reading, parsing or adopting ends in one place,
 * where the file is logged and set aside.
 */
#include "platform/table_file.h"

#include <utility>

#include "platform/damaged_copies.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr std::string_view CLOSING_LINE = "end\n";

void AppendCell(std::string& text, const std::string& cell) {
    for (const char c : cell) {
        switch (c) {
            case '\t': text += "\\t"; break;
            case '\n': text += "\\n"; break;
            case '\\': text += "\\\\"; break;
            default: text += c;
        }
    }
}

char Unescape(char c) {
    return c == 't' ? '\t' : c == 'n' ? '\n' : c;
}

Table Parse(std::string_view text) {
    // A row that was cut can end in the same letters: "backend" and a newline pass this test, but
    // leave "back" without a newline, which the second test refuses.
    if (!text.ends_with(CLOSING_LINE)) throw FileError("it is cut short");
    text.remove_suffix(CLOSING_LINE.size());
    if (!text.empty() && !text.ends_with('\n')) throw FileError("it is cut short");

    Table table;
    Row row(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
            case '\t': row.emplace_back(); break;
            case '\n': table.push_back(std::exchange(row, Row(1))); break;
            // Stepping over the escaped character keeps an escaped backslash before a "t" from
            // being read as a tab.
            case '\\': row.back() += Unescape(text.at(++i)); break;
            default: row.back() += text[i];
        }
    }
    return table;
}

void SetAside(const std::string& path) {
    try {
        KeepDamagedCopy(path);
    } catch (const FileError& error) {
        LogError("{}", error.what());
    }
}

}  // namespace

void WriteTable(const std::string& path, const Table& table) {
    std::string text;
    for (const Row& row : table) {
        for (const std::string& cell : row) {
            AppendCell(text, cell);
            // The last cell is known by its address, as an equal text may stand earlier in the
            // row.
            text += &cell == &row.back() ? '\n' : '\t';
        }
    }
    ReplaceFile(path, text.append(CLOSING_LINE));
}

void ReadTable(const std::string& path, const std::function<void(const Table&)>& adopt) {
    try {
        if (const auto text = ReadFile(path)) adopt(Parse(*text));
    } catch (const std::exception& error) {
        LogError(R"("{}" is unreadable ({}); keeping it as ".damaged" and starting afresh)", path,
                 error.what());
        SetAside(path);
    }
}

}  // namespace platform
