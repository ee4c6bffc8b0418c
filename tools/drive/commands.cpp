/*
 * Turns one line of text into calls on a Driver and one line of JSON. Execute reads the command's
 * name into an Arguments, looks it up in a table and hands the same Arguments to the handler found
 * there, which goes on reading where the name ended. Handlers check their arguments before they
 * touch the driver and report trouble by throwing, which Execute turns into the answer. Only
 * "tree" and "events" add anything to a successful answer.
 */
#include "drive/commands.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

/// What follows a command's name. Each reader throws when it does not find what it expects.
class Arguments {
public:
    // A blank line leaves `command` empty, and the table then refuses it as unknown.
    explicit Arguments(const std::string& line) : words(line) { words >> command; }

    template <class T>
    T NotNegative(const char* what) {
        const T value = Next<T>(what);
        if (value < 0) Expected(what);
        return value;
    }
    // Braces evaluate from left to right, so X is read before Y.
    Vec2 Point() { return {Next<float>("X Y"), Next<float>("X Y")}; }
    /// Everything after the one blank that ends the command's name.
    std::string Rest(const char* what) {
        std::string rest;
        // Just one character is skipped, so further blanks belong to the text: "type", two blanks
        // and "a" give " a". A name with nothing behind it, or only that one blank, is refused.
        if (!std::getline(words.ignore(), rest) || rest.empty()) Expected(what);
        return rest;
    }
    void End() {
        if (std::string extra; words >> extra) Expected("nothing more");
    }

    std::string command;

private:
    template <class T>
    T Next(const char* what) {
        T value{};
        if (!(words >> value)) Expected(what);
        return value;
    }
    [[noreturn]] void Expected(const char* what) const {
        throw std::invalid_argument(command + ": expected " + what);
    }

    std::istringstream words;
};

// Adding 0.0 turns a negative zero into a plain one, so that -0.001 is written as 0.0 and not as
// -0.0.
double Hundredths(double value) {
    return std::round(value * 100) / 100 + 0.0;
}

double ClockwiseTurn(const engine::Object& object) {
    double degrees = 0;
    for (const engine::Object* each = &object; each; each = each->Parent()) degrees -= each->Rotation();
    // The inner fmod keeps the sign, so 360 is added before the outer one brings the result to 0
    // or more and below 360: a rotation of 90 sums to -90 and gives 270. Rounding comes before the
    // outer fmod, so that 359.999 becomes 360 and then 0.
    return std::fmod(Hundredths(std::fmod(degrees, 360)) + 360, 360);
}

Json Describe(const engine::Object& object) {
    Json entry{{"path", object.Path()}, {"components", Json::array()}};
    for (const engine::Component* component : object.Components())
        entry["components"].push_back(component->TypeName());
    if (const engine::Rect rect = RectOf(object); !object.LocalRect().Empty()) {
        // Left, top, width and height. An object whose own rectangle is empty gets no "rect" at
        // all.
        entry["rect"] = {Hundredths(rect.min.x), Hundredths(rect.min.y), Hundredths(rect.Size().x),
                         Hundredths(rect.Size().y)};
    }
    if (const auto* text = object.Get<engine::Text>()) entry["text"] = text->GetText();
    if (const double turn = ClockwiseTurn(object); turn != 0) entry["turn"] = turn;
    return entry;
}

void AnswerTree(Driver& /*driver*/, Arguments& arguments, Json& answer) {
    arguments.End();
    answer["scene"] = engine::ActiveSceneName();
    answer["objects"] = Json::array();
    for (const engine::Object* object : engine::ActiveObjects())
        answer["objects"].push_back(Describe(*object));
}

void AnswerEvents(Driver& driver, Arguments& arguments, Json& answer) {
    // Checked before the events are taken: taking them empties the journal, and a refused command
    // must not lose them.
    arguments.End();
    answer["events"] = Json::array();
    for (const platform::JournalEntry& entry : driver.TakeEvents()) {
        Json event{{"kind", entry.kind}, {"name", entry.name}};
        // emplace leaves an existing key alone, so a detail called "kind" or "name" does not
        // replace the entry's own.
        for (const auto& [key, value] : entry.details) event.emplace(key, value);
        answer["events"].push_back(std::move(event));
    }
}

using Command = std::function<void(Driver&, Arguments&, Json& answer)>;

Command Plain(void (Driver::*act)()) {
    return [act](Driver& driver, Arguments& arguments, Json&) {
        arguments.End();
        (driver.*act)();
    };
}

// The lambda keeps `what` as a bare pointer, so it must outlive the command table; string literals
// do.
Command WithText(void (Driver::*act)(const std::string&), const char* what) {
    return [act, what](Driver& driver, Arguments& arguments, Json&) { (driver.*act)(arguments.Rest(what)); };
}

Command WithFinger(void (Driver::*act)(int, Vec2)) {
    return [act](Driver& driver, Arguments& arguments, Json&) {
        // Finger and point are read in separate statements because the order in which a call's
        // arguments are evaluated is not fixed.
        const int finger = arguments.NotNegative<int>("F X Y");
        const Vec2 point = arguments.Point();
        arguments.End();
        (driver.*act)(finger, point);
    };
}

void Wait(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const auto seconds = arguments.NotNegative<double>("SECONDS");
    arguments.End();
    driver.Wait(seconds);
}

void Tap(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const Vec2 point = arguments.Point();
    arguments.End();
    driver.Tap(point);
}

const Command& CommandNamed(const std::string& name) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::map<std::string, Command> COMMANDS{
        {"wait", Wait},
        {"down", WithFinger(&Driver::Down)},
        {"move", WithFinger(&Driver::Move)},
        {"up", WithFinger(&Driver::Up)},
        {"tap", Tap},
        {"back", Plain(&Driver::Back)},
        {"type", WithText(&Driver::Type, "TEXT")},
        {"enter", Plain(&Driver::Enter)},
        {"pause", Plain(&Driver::Pause)},
        {"resume", Plain(&Driver::Resume)},
        {"push", WithText(&Driver::Push, "PACKID")},
        {"tree", AnswerTree},
        {"events", AnswerEvents},
        {"shot", WithText(&Driver::Shot, "FILE")},
        {"quit", Plain(&Driver::Quit)},
    };
    const auto found = COMMANDS.find(name);
    if (found == COMMANDS.end()) throw std::invalid_argument("unknown command \"" + name + "\"");
    return found->second;
}

}  // namespace

std::string Execute(Driver& driver, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        Arguments arguments(line);
        CommandNamed(arguments.command)(driver, arguments, answer);
    } catch (const std::exception& failure) {
        // Replaces the whole answer, so nothing that a handler had already added stays beside the
        // error.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // This runs outside the try, so text that is not valid UTF-8 is replaced instead of making
    // dump throw. The indent of -1 keeps the answer on one line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drive
