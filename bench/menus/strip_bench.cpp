/*
 * Times the frames in which the film strip glides on after a drag, with one pack lengthened to
 * many pictures. Each iteration drags once, then runs frames until the strip stops.
 */
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "figures.h"
#include "frames.h"
#include "menus/collection/film_strip.h"
#include "support/collection_steps.h"
#include "support/menu_steps.h"

namespace {

using namespace quillory;

constexpr std::size_t PICTURES = 100;
constexpr float DRAG_PIXELS = 890;
/// After this many drags one way, the strip is near its end.
constexpr int DRAGS_PER_PASS = 24;

void Lengthen(PictureList& pictures) {
    // The copy keeps the first length and order while the list grows, so the pictures repeat in
    // turn. The pack must hold at least one, or the remainder has no divisor.
    const PictureList original = pictures;
    while (pictures.size() < PICTURES) pictures.push_back(original[pictures.size() % original.size()]);
}

void GlidingStrip(benchmark::State& state) {
    support::Player player({.resultsAtOnce = true});
    support::ReachHome(player);
    Lengthen(Director().MetaDataModel->GetSubcategoryWithId("wanderlust")->GetImageModels());
    support::OpenCollection(player);
    const Vec2 middle = support::CentreOf(support::FrontCell(player));
    const FilmStripScrollHandler& strip = *FindComponent<FilmStripScrollHandler>();

    int drags = 0;
    bench::TimesBeforePainting frames;
    for ([[maybe_unused]] auto run : state) {
        // Drags 0 to 23 go left and 24 to 47 go right, one pass each way.
        const float direction = drags++ / DRAGS_PER_PASS % 2 == 0 ? -1 : 1;
        // The drag and this painting stay out of the reported times.
        player.Drag(middle, middle + Vec2{direction * DRAG_PIXELS, 0});
        player->app.Draw();
        while (strip.LerpH) frames.Run(player);
    }
    frames.Report("Collection: a frame of gliding 100 pictures", 1);
}
BENCHMARK(GlidingStrip)->Iterations(2 * DRAGS_PER_PASS);

}  // namespace
