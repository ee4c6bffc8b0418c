/// A related pack: its name and store thumbnail. A tap opens it in the detail view, from a puzzle too.
#pragma once

#include "core/model/fwd.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "net/picture_fetch.h"

namespace quillory {

class QLRecomendedPackItem : public Component {
public:
    Ref<PictureFetch> picture;
    Ref<Object> newTag;
    Ref<Text> text;

    void UpdateFields(PackPtr pack);
    void OpenSubcategory();

private:
    Task LoadSubcategoryFromLocalStorage(double interval);
    void DownloadImage();
    void LeavePuzzleForPack();

    PackPtr subcategoryModel;
};

}  // namespace quillory
