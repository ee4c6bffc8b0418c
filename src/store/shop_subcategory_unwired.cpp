/// What a tile can do that nothing in the game asks of it.
#include "store/shop_subcategory.h"

namespace quillory {
namespace {

constexpr float CONCAT_SECONDS = 0.2f;

}  // namespace

Task ShopSubcategory::ConcatAnimation(float position_x) {
    co_await NextFrame();
    Tween().Move({position_x, 0}, CONCAT_SECONDS).Ease(Ease::CubicInOut);
}

void ShopSubcategory::RemoveSubcategory() {
    Owner().Destroy();
}

}  // namespace quillory
