/// A related pack: its name and store thumbnail. A tap opens it in the detail view, from a puzzle too.
#pragma once

#include "core/model/fwd.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quillory {

class QLRecomendedPackItem : public Component {
public:
    Ref<Image> image;
    Ref<Object> newTag, indicator;
    Ref<Text> text;

    void UpdateFields(PackPtr pack);
    void OpenSubcategory();

private:
    Task LoadSubcategoryFromLocalStorage(double interval);
    Task DownloadImage(PackPtr pack);
    void Show(TexturePtr picture);

    PackPtr subcategoryModel;
};

}  // namespace quillory
