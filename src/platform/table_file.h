/// The form of this layer's own small documents: a line a row, tabs between cells, and a closing line that
/// shows the file to be whole.
#pragma once

#include <charconv>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform {

using Row = std::vector<std::string>;
using Table = std::vector<Row>;

void WriteTable(const std::string& path, const Table& table);

/// Hands the rows to `adopt`, which throws when they make no sense. An unreadable file is logged and kept
/// beside as ".damaged"; a missing one is no error.
void ReadTable(const std::string& path, const std::function<void(const Table&)>& adopt);

template <class Number>
Number NumberInCell(const std::string& cell) {
    Number number{};
    const char* end = cell.data() + cell.size();
    const auto result = std::from_chars(cell.data(), end, number);
    if (result.ec != std::errc{} || result.ptr != end) throw FileError("a cell holds no number");
    return number;
}

}  // namespace platform
