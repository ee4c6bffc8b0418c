/// One piece of the puzzle, and the stack of pieces that lie in one cell.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace quillory {

class CellScript;
class MousePositionShadow;

class Tile : public Component {
public:
    /// Where the shadow falls on screen, at rest and while the piece is held.
    static constexpr Vec2 offset{3, -3};
    static constexpr Vec2 offsetShadow{6, -6};
    /// How far behind its piece a shadow lies.
    static constexpr float SHADOW_DEPTH = 1;

    struct Rest {
        Vec2 position;
        float z;
        int rotation;
        int index;
    };

    Tile(int id, Image& image) : id(id), image(image), glowMaterial(image) {}

    const int id;
    Ref<Image> image;
    /// What a glow pulse brightens.
    Ref<Image> glowMaterial;
    Ref<CellScript> cell;
    /// The smallest id in its group.
    int groupId = 0;
    /// The stack that it lies in.
    int currentIndex = 0;
    /// Quarter turns clockwise.
    int rotation = 0;
    Ref<Object> shadowRef;
    /// Where it last came to rest, which is what a save writes. None until it has, since it left the tray.
    std::optional<Rest> rest;

    /// Out of the tray, whether resting, held or flying.
    bool IsOnBoard() const { return Owner().ActiveSelf(); }
    /// On the board, unless it is being carried by another piece.
    Vec2 Position() const { return Owner().LocalPosition(); }
    MousePositionShadow& Shadow() const;

    /// Turns the piece and its tray cell to `rotation` at once.
    void ApplyRotation();
    /// A quarter turn, with the pieces that it carries, on the way to `target`. `message` runs at its end,
    /// unless `receiver` has gone.
    void ApplyRotation(Vec2 target, Component& receiver, std::function<void()> message) const;
    /// Gives it and the pieces that it carries the rotation of its next turn, without turning anything.
    void ApplyRotationToShadows() const;
    /// Draws it in this order, over its shadow; with the board's own camera unless another is given.
    void SetSorting(int order, const Ref<Camera>& camera = nullptr) const;
    /// Ends whatever it was doing and hides it, as it is while it lies in the tray.
    void PutAway();
};

class TileStack {
public:
    /// Bottom first.
    std::vector<Ref<Tile>> tiles;

    void Add(Tile& tile) { tiles.emplace_back(tile); }
    void Remove(Tile& tile) { std::erase(tiles, Ref<Tile>(tile)); }
    int Count() const { return static_cast<int>(tiles.size()); }
    Tile& operator[](int position) const { return *tiles.at(static_cast<std::size_t>(position)); }
};

}  // namespace quillory
