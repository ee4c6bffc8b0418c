/// An older cell of the collection, which stands for a whole pack. No screen shows it any more.
#pragma once

#include "core/model/fwd.h"
#include "core/prelude.h"
#include "engine/ui/text.h"
#include "net/picture_fetch.h"

namespace quillory {

class QLSubcategoryCellScript : public Component {
public:
    Ref<Text> packName;
    Ref<PictureFetch> thumbnail;
    /// The cell's place in its list.
    int CatId = 0;

    void UpdateFields(const QLSubCategoryModel& pack);
    void SetSelected(bool selected);
};

}  // namespace quillory
