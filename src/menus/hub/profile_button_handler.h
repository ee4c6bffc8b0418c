/// Shows, hides and mutes the profile button, which lies over every menu screen but the home screen.
#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace quillory {

class ProfileButtonHandler : public Component {
public:
    Ref<Object> ProfileButton;

    void EnableProfileButton() { ProfileButton->SetActive(true); }
    void DisableProfileButton() { ProfileButton->SetActive(false); }
    /// It stays in view but does not react.
    void DeactiveProfileButton() { ProfileButton->Require<Button>().SetInteractable(false); }
    void ActivateProfileButton() { ProfileButton->Require<Button>().SetInteractable(true); }
};

}  // namespace quillory
