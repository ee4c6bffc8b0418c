/// The continue popup and its rows.
#pragma once

namespace quillory {

void DefineContinuePopupTemplates();

}  // namespace quillory
