/*
 * Collects the figures of a whole run in one list and prints them as a table at the end. Rows
 * stand in the order in which their names were first reported, since a repeated name overwrites
 * its row in place. A figure without a target counts as met.
 */
#include "figures.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

namespace bench {
namespace {

std::vector<Figure> figures;

bool MeetsTarget(const Figure& figure) {
    return !figure.atMost || figure.value <= *figure.atMost;
}

std::string Amount(double value, const std::string& unit) {
    // 250 prints without decimals, 12.5 as 12.50 and 0.2 as 0.200; a plain zero stays 0.
    const int decimals = value == 0 || std::abs(value) >= 100 ? 0 : std::abs(value) >= 1 ? 2 : 3;
    return fmt::format("{:.{}f} {}", value, decimals, unit);
}

}  // namespace

void Report(Figure figure) {
    const auto earlier = std::ranges::find(figures, figure.name, &Figure::name);
    (earlier == figures.end() ? figures.emplace_back() : *earlier) = std::move(figure);
}

void GiveBackFreedMemory() {
    malloc_trim(0);
}

double AllocatedMebibytes() {
    const struct mallinfo2 heap = mallinfo2();
    // glibc counts large blocks that it maps directly apart from the rest, so both are added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double ResidentMebibytes() {
    double pages = 0, resident = 0;
    // Both numbers are in pages; the first, the total size, is read just to reach the second.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

bool PrintFigures() {
    std::size_t width = 0;
    for (const Figure& figure : figures) width = std::max(width, figure.name.size());

    constexpr std::string_view ROW = "{:<{}}  {:>17}  {:>14}  {}\n";
    fmt::print(ROW, "", width, "measured", "at most", "");
    for (const Figure& figure : figures) {
        const std::string target = figure.atMost ? fmt::format("{} {}", *figure.atMost, figure.unit) : "";
        const char* verdict = !MeetsTarget(figure) ? "MISSED" : figure.atMost ? "ok" : "";
        fmt::print(ROW, figure.name, width, Amount(figure.value, figure.unit), target, verdict);
    }
    return std::ranges::all_of(figures, MeetsTarget);
}

}  // namespace bench
