/// An empty scene to build on, and a component whose hooks a test can script.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "scenes/kit/kit.h"
#include "support/player.h"

namespace engine {

namespace kit = quillory::kit;
using ::testing::ElementsAre;
using Trace = std::vector<std::string>;

class Stage : public ::testing::Test {
protected:
    static void LoadEmptyScene() {
        DefineScene("First", [](Object& root) { kit::Screen(root, "Canvas"); });
        DefineScene("Second", [](Object& root) { root.AddChild("Second's object"); });
        LoadScene("First");
    }

    Trace trace;
    support::Player player{{.launch = LoadEmptyScene}};
    Object& canvas = *FindObject("Canvas");
};

/// Notes each hook in the trace, then runs whatever the test has put under that hook's name.
class Probe : public Component {
public:
    explicit Probe(Trace& trace, std::string prefix = "") : trace(trace), prefix(std::move(prefix)) {
        Accept("Ping", &Probe::Ping);
    }

    void Note(const std::string& what) {
        trace.push_back(prefix + what);
        if (what == trigger) action();
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Ping(int number) { Note("Ping " + std::to_string(number)); }

    std::string trigger;
    std::function<void()> action;

private:
    Trace& trace;
    std::string prefix;
};

}  // namespace engine
