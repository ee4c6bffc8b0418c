/// Short named clips: tracks of keyed numbers, and messages sent to the object at set moments.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {

class Clip {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Shapes the way from the key before to this one.
        Ease ease = Ease::Linear;
    };

    /// Keys come in order of time; the first and the last hold before and after them.
    Clip& Track(std::vector<Key> keys, std::function<void(float)> apply);
    Clip& Message(float time, std::string message, std::any argument = {});

private:
    friend class Animation;

    struct KeyedTrack {
        std::vector<Key> keys;
        std::function<void(float)> apply;
    };
    struct TimedMessage {
        float time;
        std::string message;
        std::any argument;
    };

    void Sample(float time) const;

    std::vector<KeyedTrack> tracks;
    std::vector<TimedMessage> messages;
    float length = 0;
};

/// Plays one clip at a time. Deactivating the object stops it.
class Animation : public Component {
public:
    /// Played each time the object becomes active.
    std::string automaticClip;

    Clip& AddClip(const std::string& name) { return clips[name]; }

    /// From its start, at once. Throws for an unknown name.
    void Play(const std::string& name);
    /// After the clips that are playing or waiting.
    void PlayQueued(const std::string& name);
    void Stop() { queue.clear(); }
    /// Stops with every track at its end, and sends no more messages.
    void SkipToEnd();
    bool IsPlaying() const { return !queue.empty(); }

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    void BeginFront();

    std::map<std::string, Clip> clips;
    /// The front one is playing.
    std::vector<const Clip*> queue;
    float time = 0;
    /// Counts the clips begun, so that Update notices when a track or a message has started another.
    unsigned beginnings = 0;
};

}  // namespace engine
