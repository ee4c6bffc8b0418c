/*
 * Adds one job per board to the plan; the die is cut inside the job, so planning itself draws
 * nothing.
 */
#include "bake/masks/masks.h"

#include <fmt/core.h>

#include "bake/masks/piece_mask.h"

namespace bake {

void PlanMasks(Plan& plan) {
    for (const auto& board : quillory::BOARD_DIMENSIONS) {
        const auto folder = fmt::format("{}/{}", board.isHD ? "HD" : "SD", board.PieceCount());
        const auto archive = board.isHD ? HD_ASSETS : SD_ASSETS;
        // `board` is a reference here but is captured as a copy, so the job holds its own when it
        // runs after this loop has ended.
        const auto drawAll = [=](const Workspace& out) {
            const Die die(board);
            for (int piece = 0; piece < board.PieceCount(); ++piece) {
                out.Write(fmt::format("{}{}/{}.png", archive, folder, piece),
                          platform::EncodePng(DrawPieceMask(die.Outline(piece), board)));
            }
        };
        plan.Add({.name = "masks " + folder, .run = drawAll});
    }
}

}  // namespace bake
