/// The last step of baking: from the jobs' folders to the files that the game and the host read.
#pragma once

#include <set>
#include <string>

namespace bake {

/// Merges the folders into `out`, packing whatever lies below a name ending in ".zip", and removes the
/// files that no job makes any more. Each file is replaced whole, so others may be reading meanwhile.
/// `stamps` is a folder that remembers what each published file was made from.
void Publish(const std::set<std::string>& jobFolders, const std::string& out, const std::string& stamps);

}  // namespace bake
