/*
 * Passes a column's picture indices to its cells and its taps to the controller, which must be set
 * before LoadCells.
 */
#include "store/detail/shop_image_cell.h"

#include "store/detail/shop_cell.h"
#include "store/detail/shop_images_controller.h"

namespace quillory {

void ShopImageCell::LoadCells(int index) {
    cell1->LoadImage(index, controller->subcatModel, controller->isForceLoad);
    // With five pictures the last column starts at index 4, and its second cell is hidden.
    if (index + 1 >= controller->imagesCount) return cell2->Owner().SetActive(false);
    cell2->LoadImage(index + 1, controller->subcatModel, controller->isForceLoad);
}

void ShopImageCell::OnImagesSelected() {
    controller->PurchaseSubcategory();
}

}  // namespace quillory
