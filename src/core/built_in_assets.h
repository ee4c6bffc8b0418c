/// The archives that come with the game and are unpacked into the data folder: piece masks, backgrounds, the
/// built-in packs and the store's first pictures.
#pragma once

namespace quillory {

/// A failure is logged, and the next launch tries again.
void InstallBuiltInAssetsIfNeeded();

}  // namespace quillory
