/// The game's entry: what an app calls once before its first frame.
#pragma once

namespace quillory {

/// Defines every scene and template, and loads the first scene.
void Launch();

}  // namespace quillory
