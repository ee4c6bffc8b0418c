/*
 * Builds clips out of keyed tracks and timed messages, and plays them from a queue whose front is
 * the current clip. Each Update moves the time on, samples every track, then sends the messages
 * whose moment has passed. Tracks and messages run outside code that may stop or replace the clip,
 * so Update checks for that before it goes on.
 */
#include "engine/tween/animation.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/object.h"
#include "engine/system.h"

namespace engine {
namespace {

// Finds the first key later than `time` and eases towards it from the one before. With keys of 0
// at 1 s and 10 at 3 s, linear, 2 s gives 5.
float ValueAt(const std::vector<Clip::Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Clip::Key::time);
    if (next == keys.begin()) return next->value;
    const Clip::Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace

Clip& Clip::Track(std::vector<Key> keys, std::function<void(float)> apply) {
    // For an empty list `at` throws before the track is added, so ValueAt can count on at least
    // one key.
    length = std::max(length, keys.at(keys.size() - 1).time);
    tracks.push_back({std::move(keys), std::move(apply)});
    return *this;
}

Clip& Clip::Message(float time, std::string message, std::any argument) {
    length = std::max(length, time);
    messages.push_back({time, std::move(message), std::move(argument)});
    return *this;
}

void Clip::Sample(float time) const {
    for (const KeyedTrack& track : tracks) track.apply(ValueAt(track.keys, time));
}

void Animation::Play(const std::string& name) {
    Stop();
    PlayQueued(name);
}

void Animation::PlayQueued(const std::string& name) {
    const auto found = clips.find(name);
    if (found == clips.end()) throw std::invalid_argument(Owner().Path() + " has no clip \"" + name + "\"");
    // The pointer stays good while clips are added, as a map does not move its entries.
    queue.push_back(&found->second);
    if (queue.size() == 1) BeginFront();
}

void Animation::SkipToEnd() {
    // The queue is emptied first, so a clip that a track starts here goes into the new queue and
    // is kept.
    for (const Clip* clip : std::exchange(queue, {})) clip->Sample(clip->length);
}

void Animation::BeginFront() {
    time = 0;
    ++beginnings;
    queue.front()->Sample(0);
}

void Animation::OnEnable() {
    if (!automaticClip.empty()) Play(automaticClip);
}

void Animation::Update() {
    if (queue.empty()) return;
    // A clip may hold still for a while before a message or a change.
    FrameWithin(0);
    const Clip& clip = *queue.front();
    const unsigned playing = beginnings;
    const float before = std::exchange(time, time + Time().delta);
    // An empty queue means stopped; a changed count means that another clip began, even if it is
    // the same one again.
    const auto interrupted = [&] { return queue.empty() || beginnings != playing; };
    clip.Sample(time);
    for (const Clip::TimedMessage& each : clip.messages) {
        if (interrupted()) return;
        // The span includes its start but not its end, so consecutive frames send each message
        // once.
        if (each.time >= before && each.time < time) Owner().SendMessage(each.message, each.argument);
    }
    // A clip ends only when the time is past its length, not at it. A message at 0.5 s in a clip
    // of 0.5 s is not yet sent when the time is exactly 0.5, and goes out in the next frame.
    if (interrupted() || time <= clip.length) return;
    queue.erase(queue.begin());
    if (!queue.empty()) BeginFront();
}

}  // namespace engine
