#include "scenes/loading_scene.h"

#include "core/constants.h"
#include "scenes/kit/kit.h"
#include "scenes/services.h"

namespace quillory {

using namespace kit;

void BuildLoadingScene(Object& root) {
    BuildServices(root);
    Object& canvas = Screen(root, "Canvas - Loading");
    canvas.tag = "Canvas - Loading";
    Fill(canvas, "Backdrop", Whole(), theme::INK);
    Wordmark(canvas, 288, {0, 96});
    Label(canvas, "Version", At(anchor::BOTTOM_RIGHT, {-48, 32}, {320, 48}), QLConstants::QL_VERSION,
          theme::SMALL, theme::PAPER_SOFT, anchor::RIGHT);
}

}  // namespace quillory
