/*
 * Fills both looks of a row alike, so that a later change of selection needs no new data.
 */
#include "menus/hub/inprogress_cell.h"

namespace quillory {

void QLInprogressCell::UpdateFields(int number, QLPuzzleType type, bool isRotate, bool isTimer,
                                    float progress) {
    activeState->SetActive(false);
    deactiveState->SetActive(true);
    for (const auto& label : {acNumber, dcNumber}) label->SetText(std::to_string(number));
    // The type's numeric value picks the badge, so 2 lights both 143 badges. Badges are switched
    // on here but not off, which relies on a fresh row that has them all inactive.
    for (const auto& badges :
         {std::array{ac42, ac72, ac143, ac288, ac550}, {dc42, dc72, dc143, dc288, dc550}}) {
        badges.at(static_cast<std::size_t>(type))->SetActive(true);
    }
    (isRotate ? acRotationOFF : acRotationON)->SetActive(false);
    (isRotate ? dcRotationOFF : dcRotationON)->SetActive(false);
    if (isRotate) rotation->SetText("Rotate ON");
    if (isTimer) timer->SetText("Timer ON");
    slider->SetValue(progress);
}

}  // namespace quillory
