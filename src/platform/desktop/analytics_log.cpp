/*
 * Writes analytics events as lines of JSON to one local file of limited size. Record builds a line
 * from the event, the clock and the user details last set, and Append makes room before adding it.
 * The user details live in memory alone, so an event recorded before they are set carries empty
 * ones.
 */
#include "platform/desktop/services.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/unicode.h"

namespace platform {
namespace {

std::string JsonText(std::string_view text) {
    std::string json = "\"";
    // The round trip mends ill-formed UTF-8.
    for (const unsigned char c : ToUtf8(ToUtf16(text))) {
        if (c == '"' || c == '\\') json += '\\';
        json += c < ' ' ? fmt::format("\\u{:04x}", c) : std::string(1, static_cast<char>(c));
    }
    return json + '"';
}

std::string JsonValue(const Analytics::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return JsonText(*text);
    return std::visit([](const auto& plain) { return fmt::format("{}", plain); }, value);
}

std::string JsonObject(const auto& properties) {
    std::string members;
    for (const auto& [name, value] : properties) {
        members += fmt::format("{}{}:{}", members.empty() ? "" : ",", JsonText(name), JsonValue(value));
    }
    return '{' + members + '}';
}

class AnalyticsLog : public Analytics {
public:
    AnalyticsLog(std::string path, const Clock& clock, std::uint64_t maxBytes)
        : path(std::move(path)), clock(clock), maxBytes(maxBytes) {}

    void SetInUse(bool inUse) override {
        Record(Service::Product, inUse ? "Session Start" : "Session End", {});
    }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetUserProperties(const Properties& properties) override { userProperties = properties; }

    void Record(Service service, const std::string& event, const EventProperties& properties) override {
        Append(fmt::format(R"({{"time":{},"service":"{}","event":{},"properties":{},"userId":{},"user":{}}})",
                           clock.UnixMilliseconds(), NameOf(service), JsonText(event), JsonObject(properties),
                           JsonText(userId), JsonObject(userProperties)) +
               '\n');
    }

private:
    void Append(const std::string& line) const {
        // A cut leaves less than half the limit in the file, so a line of at most half is sure to
        // fit afterwards.
        if (line.size() > maxBytes / 2) return LogError("An analytics event is too large to keep");
        try {
            if (FileSize(path) + line.size() > maxBytes) DropOlderHalf();
            AppendToFile(path, line);
        } catch (const FileError& error) {
            LogError("An analytics event was not kept. {}", error.what());
        }
    }

    void DropOlderHalf() const {
        const std::string lines = ReadFile(path).value_or("");
        // Append comes here only when the file holds at least half the limit. With a limit of 1000
        // and 900 bytes in the file, the search starts at byte 400 and keeps what follows the next
        // line feed, so no line is split.
        const std::size_t cut = lines.find('\n', lines.size() - maxBytes / 2);
        ReplaceFile(path, cut == std::string::npos ? "" : lines.substr(cut + 1), Durability::Cached);
    }

    std::string path;
    // Held by reference, so the clock must outlive the log.
    const Clock& clock;
    std::uint64_t maxBytes;
    std::string userId;
    Properties userProperties;
};

}  // namespace

std::unique_ptr<Analytics> CreateAnalyticsLog(const DataFolder& data, const Clock& clock,
                                              std::uint64_t maxBytes) {
    return std::make_unique<AnalyticsLog>(data.Path(ANALYTICS_FILE), clock, maxBytes);
}

}  // namespace platform
