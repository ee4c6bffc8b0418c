/*
 * Passes each line to the listener in `redirection` or, when that is empty, to a colour logger on
 * standard error.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace platform {
namespace {

std::function<void(LogLevel, std::string_view)> redirection;

spdlog::logger& Console() {
    // Built at the first printed line, and only once even if several threads print at the same
    // time.
    static spdlog::logger console = [] {
        spdlog::logger logger("quillory", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("%T.%e %^%L%$ %v");
        return logger;
    }();
    return console;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    if (redirection) return redirection(level, line);
    // The line goes in as finished text, so braces in it are not read as format fields.
    Console().log(level == LogLevel::Error ? spdlog::level::err : spdlog::level::info, line);
}

void RedirectLog(std::function<void(LogLevel, std::string_view)> listener) {
    redirection = std::move(listener);
}

}  // namespace platform
