/// The loaded scenes, and the loads that are waiting for a safe moment.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"

namespace engine {

class SceneList {
public:
    SceneList();

    /// The active scene, those added to it, and last the objects that survive a load.
    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots; }
    Object& Active() const { return *roots.front(); }
    Object& Surviving() const { return *roots.back(); }

    void Request(const std::string& name, LoadMode mode, bool nextFrame);
    void LoadRequested();
    void LoadThoseDueThisFrame();
    bool AnyLoadDue() const { return !requested.empty() || !dueNextFrame.empty(); }
    void DestroyEverything();

    std::map<std::string, Builder, std::less<>> sceneBuilders, templateBuilders;
    Event<const std::string&, LoadMode> loaded;

private:
    struct Load {
        std::string name;
        LoadMode mode;
    };

    void Perform(const Load& load);
    Object& ReplaceScenes(const std::string& name);

    std::vector<std::unique_ptr<Object>> roots;
    std::vector<Load> requested, dueNextFrame;
};

}  // namespace engine
