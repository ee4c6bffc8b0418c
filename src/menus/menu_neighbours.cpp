/*
 * Turns a missing registration into an exception at the call instead of a null dereference.
 */
#include "menus/menu_neighbours.h"

#include <stdexcept>

namespace quillory {

MenuNeighbours& NeighboursOfMenus() {
    if (!*registeredMenuNeighbours) throw std::logic_error("the menus' neighbours are not registered");
    return **registeredMenuNeighbours;
}

}  // namespace quillory
