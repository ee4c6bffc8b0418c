/// Diagnostic lines, written to standard error.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Error };

void WriteLog(LogLevel level, std::string_view line);

/// Hands every line to `listener` instead of printing it; an empty listener goes back to printing.
void RedirectLog(std::function<void(LogLevel, std::string_view)> listener);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace platform
