/// The ten boards, one for each piece count and device class, with their pieces still uncut.
#pragma once

namespace quillory {

void DefineBoardTemplates();

}  // namespace quillory
