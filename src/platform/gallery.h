/// A gallery that is a folder of pictures.
#pragma once

#include <string>

namespace platform {

/// Copies the file at `path` into `gallery` under one plain name made from `name`. Where a different
/// picture has that name, the copy is numbered. Answers whether the picture is there now, and logs why not.
bool CopyToGallery(const std::string& gallery, const std::string& path, const std::string& name);

}  // namespace platform
