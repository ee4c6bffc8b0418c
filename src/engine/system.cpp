/*
 * Answers questions about the running app by forwarding to the current World and the current
 * platform Device. It keeps no state of its own, and the conversions between screen and world are
 * worked out anew at each call from the screen's present size.
 */
#include "engine/system.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/random.h"

namespace engine {

const FrameTime& Time() {
    return World::Get().time;
}

void SetTimeScale(float scale) {
    World::Get().time.scale = scale;
}

void FrameWithin(double seconds) {
    World& world = World::Get();
    // Keeps the earliest moment asked for, so a later request cannot put off a sooner one.
    world.frameWanted = std::min(world.frameWanted, world.time.now + seconds);
}

Vec2 ScreenSize() {
    const platform::Screen& screen = platform::Device::Current().screen;
    return {screen.width, screen.height};
}

Vec2 WorldSize() {
    const Vec2 screen = ScreenSize();
    // The height is fixed and the width follows the screen's shape: 1080 by 1920 pixels give 864
    // by 1536 units.
    return {screen.x * WORLD_HEIGHT / screen.y, WORLD_HEIGHT};
}

Vec2 DisplayPixelsPerUnit() {
    const platform::Display& display = *platform::Device::Current().display;
    return Vec2{display.Width(), display.Height()} / WorldSize();
}

Affine WorldToScreen() {
    const Vec2 screen = ScreenSize();
    const float pixelsPerUnit = screen.y / WORLD_HEIGHT;
    // The offset of half the screen puts the world's origin in the middle; at 1920 pixels high a
    // unit is 1.25 pixels.
    return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, screen / 2.0f};
}

Vec2 WorldToScreen(Vec2 worldPoint) {
    return WorldToScreen().Point(worldPoint);
}

Vec2 ScreenToWorld(Vec2 screenPoint) {
    const Vec2 screen = ScreenSize();
    return (screenPoint - screen / 2.0f) * (WORLD_HEIGHT / screen.y);
}

int RandomRange(int min, int max) {
    return platform::Device::Current().random->Range(min, max);
}

float RandomRange(float min, float max) {
    return platform::Device::Current().random->Range(min, max);
}

void Quit() {
    World::Get().quitRequested = true;
}

Event<>& LowMemory() {
    return World::Get().lowMemory;
}

}  // namespace engine
