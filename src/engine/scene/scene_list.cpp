/*
 * Keeps one root object per loaded scene in a single list and puts loads off until they can run.
 * Request files a load in one of two queues; LoadThoseDueThisFrame passes the second queue through
 * LoadScene into the first, and LoadRequested drains that one through Perform. The order of the
 * roots carries meaning: the active scene is at the front and the survivors' root at the back.
 */
#include "engine/scene/scene_list.h"

#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {

SceneList::SceneList() {
    roots.push_back(std::make_unique<Object>(""));
    roots.push_back(std::make_unique<Object>("Surviving"));
}

void SceneList::Request(const std::string& name, LoadMode mode, bool nextFrame) {
    if (!sceneBuilders.contains(name))
        throw std::invalid_argument("there is no scene named \"" + name + "\"");
    std::vector<Load>& queue = nextFrame ? dueNextFrame : requested;
    // A single load would undo whatever was asked for before it.
    if (mode == LoadMode::Single) queue.clear();
    queue.push_back({name, mode});
}

void SceneList::LoadRequested() {
    while (!requested.empty()) {
        // Copied and erased before it runs, because a builder or a handler may request another
        // load, and a Single one clears this queue.
        const Load load = requested.front();
        requested.erase(requested.begin());
        Guarded([&] { Perform(load); });
    }
}

void SceneList::LoadThoseDueThisFrame() {
    for (const Load& load : std::exchange(dueNextFrame, {})) LoadScene(load.name, load.mode);
}

void SceneList::Perform(const Load& load) {
    Object& root = load.mode == LoadMode::Single
                       ? ReplaceScenes(load.name)
                       : **roots.insert(roots.end() - 1, std::make_unique<Object>(load.name));
    World::Get().Assemble([&] { sceneBuilders.at(load.name)(root); });
    loaded.Raise(load.name, load.mode);
}

/// The new scene is active before the old ones go, so that it receives whatever their last hooks create.
Object& SceneList::ReplaceScenes(const std::string& name) {
    std::vector<Object*> old;
    while (roots.size() > 1) {
        old.push_back(roots.front().get());
        // Burying keeps the memory alive, so the pointers in `old` still hold for DestroyTogether
        // below.
        World::Get().Bury(std::move(roots.front()));
        roots.erase(roots.begin());
    }
    roots.insert(roots.begin(), std::make_unique<Object>(name));
    Object::DestroyTogether(old);
    return Active();
}

void SceneList::DestroyEverything() {
    Guarded([this] {
        std::vector<Object*> all;
        all.reserve(roots.size());
        for (const auto& root : roots) all.push_back(root.get());
        Object::DestroyTogether(all);
        // Comes last, to drop loads that the final hooks ask for.
        requested.clear();
    });
}

}  // namespace engine
