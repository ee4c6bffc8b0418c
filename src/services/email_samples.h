/// Two components that compose a mail just after they start. No scene holds them at present.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

/// Feedback for support, with the device's details.
class EmailSimple : public Component {
public:
    void Start() override;

private:
    void Send();
};

/// The picture of the puzzle of the moment.
class EmailWithAttachment : public Component {
public:
    void Start() override;

private:
    void Send();
};

}  // namespace quillory
