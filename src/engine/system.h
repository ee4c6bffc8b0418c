/// What any component may ask of the running app: the time, the screen, chance, and quitting.
#pragma once

#include <cstdint>

#include "engine/event.h"
#include "engine/geometry.h"

namespace engine {

/// Seconds of frames run so far. Game time follows the time scale and skips long stalls; real time does not.
struct FrameTime {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::uint64_t frame = 0;
};

const FrameTime& Time();
void SetTimeScale(float scale);

/// For an update whose next change on screen no task or tween waits for, such as a clock that it shows: the
/// frame loop, which rests while nothing moves, runs a frame within this much game time.
void FrameWithin(double seconds);

/// The world is this high whatever the screen, with its origin in the middle. Screen points are pixels from
/// the lower left.
inline constexpr float WORLD_HEIGHT = 1536;

Vec2 ScreenSize();
Vec2 WorldSize();
Affine WorldToScreen();
Vec2 WorldToScreen(Vec2 worldPoint);
/// The display's pixels to a world unit: the window's own, which may be more or fewer than the screen's.
Vec2 DisplayPixelsPerUnit();
Vec2 ScreenToWorld(Vec2 screenPoint);

/// From `min` up to but not including `max`.
int RandomRange(int min, int max);
float RandomRange(float min, float max);

/// The app pauses, so that it saves, and quits at the end of this frame.
void Quit();
Event<>& LowMemory();

}  // namespace engine
