/*
 * Composes the next picture's quads and the areas where they differ from the last ones. Finished
 * decodings are taken in first, since they may raise the revision that decides whether anything is
 * composed at all.
 */
#include "engine/render/renderer.h"

#include <utility>

#include "engine/callback.h"
#include "engine/render/damage.h"
#include "engine/render/looks_changed.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace engine {

bool Renderer::Compose() {
    Texture::TakeFinished();
    const bool everything = display.TakeRepaintRequest() || composedRevision == 0;
    changed.clear();
    // The exchange stands first, so that the revision is recorded on a forced repaint too.
    if (std::exchange(composedRevision, looksRevision) == looksRevision && !everything) return false;

    std::swap(quads, lastQuads);
    quads.clear();
    PlaceGraphics(placements);
    Painter painter(quads, {display.Width(), display.Height()});
    {
        const Texture::Painting painting;
        for (const Placement& placement : placements) Guarded([&] { painter.Paint(placement); });
    }
    Texture::TrimLazy();

    changed = everything ? std::vector<platform::Area>{{0, 0, display.Width(), display.Height()}}
                         : ChangedAreas(lastQuads, quads);
    return !changed.empty();
}

}  // namespace engine
