/*
 * Runs the game on a headless device inside a Driver, which exists from Launch to Kill. WaitFor
 * and the taps go through WaitUntil, which tests a condition and runs a frame by turns. The taps
 * share TapWhenReachable, which looks up its candidates again at each test and touches the screen
 * only where the target is uncovered and still. Visible texts come from the engine's own placement
 * of graphics, and log lines gather in `log` across launches.
 */
#include "support/player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/draw_order.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "scenes/launch.h"

namespace support {
namespace {

using engine::Object;

constexpr double TAP_PATIENCE_SECONDS = 15;
/// Less movement than this in a frame counts as rest.
constexpr float REST_PIXELS = 0.02f;

std::vector<const engine::Text*> VisibleTexts() {
    std::vector<engine::Placement> placements;
    engine::PlaceGraphics(placements);
    std::vector<const engine::Text*> texts;
    for (const engine::Placement& each : placements) {
        const auto* text = dynamic_cast<const engine::Text*>(each.graphic);
        if (text && each.inherited.alpha > 0) texts.push_back(text);
    }
    return texts;
}

/// Whether a touch on the middle of `object` lands on it, or on the control that it belongs to.
bool Reachable(const Object& object) {
    const Object* hit = engine::GraphicAt(object.ScreenRect().Centre());
    if (!hit) return false;
    const auto* control = object.GetInParents<engine::PressHandler>();
    // A hit on another part of the same control counts as well. The test of `control` keeps two
    // objects that have no handler from matching as null with null.
    return hit->IsWithin(object) || (control && hit->GetInParents<engine::PressHandler>() == control);
}

}  // namespace

Player::Player(PlayerSetup setup) : setup(std::move(setup)) {
    if (this->setup.dataFolder.empty()) this->setup.dataFolder = folder.Path();
    // Set before Launch, so that the first launch's lines are caught too.
    platform::RedirectLog(
        [this, echo = std::getenv("QUILLORY_LOG") != nullptr](platform::LogLevel, std::string_view line) {
            log.emplace_back(line);
            if (echo) fmt::print(stderr, "{}\n", line);
        });
    Launch();
}

Player::~Player() {
    // The game ends while the log callback, which uses this object, is still in place, so its last
    // lines reach `log`.
    Kill();
    platform::RedirectLog({});
}

void Player::Kill() {
    driver.reset();
}

void Player::Launch() {
    const platform::DeviceOptions options{setup.dataFolder, setup.screen, setup.settings, setup.seed};
    driver = std::make_unique<drive::Driver>(options, [this] {
        auto& device = static_cast<platform::HeadlessDevice&>(platform::Device::Current());
        if (setup.resultsAtOnce) device.SeeResultsAtOnce();
        if (setup.prepare) setup.prepare(device);
        setup.launch ? setup.launch() : quillory::Launch();
    });
}

void Player::KillAndRelaunch() {
    Kill();
    Launch();
}

void Player::WaitUntil(const std::string& what, const std::function<bool()>& condition,
                       double patienceSeconds) {
    // The condition is tested before the first frame, so nothing runs if it holds already.
    // Patience counts game time, not real time: 15 seconds at 0.5 a frame throws after 31 frames.
    for (double waited = 0; !condition(); waited += setup.waitingFrameSeconds) {
        if (waited > patienceSeconds) throw std::runtime_error("waited in vain for " + what);
        driver->Frame({}, setup.waitingFrameSeconds);
    }
}

Object& Player::WaitFor(const std::string& path, double patienceSeconds) {
    WaitUntil(
        "\"" + path + "\"", [&] { return Has(path); }, patienceSeconds);
    return *engine::FindObject(path);
}

void Player::TapWhenReachable(const std::string& what,
                              const std::function<std::vector<Object*>()>& candidates) {
    Vec2 point{-1};
    const auto reachableAndAtRest = [&] {
        const std::vector<Object*> objects = candidates();
        const auto found = std::ranges::find_if(objects, [](const Object* each) { return Reachable(*each); });
        // `point` keeps the last look's centre, and {-1} stands for none. A target is therefore
        // tapped only after two looks in a row, a frame apart, find it in nearly the same place;
        // being covered in between starts that over.
        const Vec2 before = std::exchange(point, found == objects.end() ? Vec2{-1} : CentreOf(**found));
        return found != objects.end() && glm::distance(before, point) < REST_PIXELS;
    };
    WaitUntil("a chance to tap \"" + what + "\"", reachableAndAtRest, TAP_PATIENCE_SECONDS);
    driver->Tap(point);
}

void Player::Tap(const std::string& path) {
    TapWhenReachable(path, [&] { return engine::FindObjects(path); });
}

void Player::Tap(Object& object) {
    TapWhenReachable(object.Path(), [target = engine::Ref<Object>(object)] { return std::vector{&*target}; });
}

void Player::TapText(const std::string& text) {
    TapWhenReachable(text, [&] {
        std::vector<Object*> labels;
        for (const engine::Text* each : VisibleTexts()) {
            // The whole text must match, whereas Sees accepts a part of it.
            if (each->GetText() == text) labels.push_back(&each->Owner());
        }
        return labels;
    });
}

void Player::Slide(int finger, Vec2 from, Vec2 to, int frames) {
    // Starts at 1 because the finger is already at `from`. With 6 frames the steps are 1/6, 2/6
    // and so on, and the last lands on `to`.
    for (int i = 1; i <= frames; ++i) {
        driver->Move(finger, engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
}

void Player::Drag(Vec2 from, Vec2 to, double restSeconds) {
    driver->Down(0, from);
    Slide(0, from, to);
    driver->Wait(restSeconds);
    driver->Up(0, to);
}

bool Player::Has(const std::string& path) {
    return engine::FindObject(path) != nullptr;
}

bool Player::Sees(const std::string& text) {
    return std::ranges::any_of(VisibleTexts(), [&](const engine::Text* each) {
        return each->GetText().find(text) != std::string::npos;
    });
}

int Player::Count(const std::string& kind, const std::string& name) const {
    const auto matches = [&](const platform::JournalEntry& each) {
        return each.kind == kind && each.name == name;
    };
    // The journal belongs to the driver's device, so a relaunch starts the count anew, while `log`
    // carries on.
    return static_cast<int>(std::ranges::count_if(driver->device.journal, matches));
}

bool Player::Logged(const std::string& text) const {
    return std::ranges::any_of(log,
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

Vec2 CentreOf(const Object& object) {
    return drive::RectOf(object).Centre();
}

}  // namespace support
