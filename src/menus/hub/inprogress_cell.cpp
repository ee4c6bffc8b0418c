#include "menus/hub/inprogress_cell.h"

namespace quillory {

void QLInprogressCell::UpdateFields(int number, QLPuzzleType type, bool isRotate, bool isTimer,
                                    float progress) {
    activeState.object->SetActive(false);
    deactiveState.object->SetActive(true);
    for (const Look* look : {&activeState, &deactiveState}) {
        look->number->SetText(std::to_string(number));
        look->badges.at(static_cast<std::size_t>(type))->SetActive(true);
        (isRotate ? look->rotationOFF : look->rotationON)->SetActive(false);
    }
    if (isRotate) rotation->SetText("Rotate ON");
    if (isTimer) timer->SetText("Timer ON");
    slider->SetValue(progress);
}

}  // namespace quillory
