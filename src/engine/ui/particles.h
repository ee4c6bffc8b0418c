/// Small pictures that appear, drift and fade while the object is active. They start afresh each time.
#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Make the object as large as the space that they cross: they are drawn only while it is on screen.
class Particles : public Graphic {
public:
    /// Each particle draws its own value from between the two.
    struct Range {
        float min = 0, max = 0;
    };

    struct Recipe {
        TexturePtr texture;
        std::vector<Color> colors{WHITE};
        /// Where they appear, in fractions of the object's rectangle.
        Rect birthplace{anchor::CENTRE, anchor::CENTRE};
        /// At once on activation, and from then on.
        int burst = 0;
        float perSecond = 0;
        Range lifetime{1, 1}, size{32, 32};
        /// Degrees and units a second; spin is degrees a second.
        Range direction{0, 360}, speed, spin;
        Vec2 gravity{0};
    };

    explicit Particles(Recipe recipe) : Graphic(WHITE), recipe(std::move(recipe)) {}

    void OnEnable() override;
    void Update() override;
    void Draw(Painter& painter, const Rect& rect) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        Color color;
        float size, spin, lifetime;
        float age = 0;
    };

    void Emit();

    Recipe recipe;
    std::vector<Particle> particles;
    /// The fraction of a particle that earlier frames have left over.
    float owed = 0;
};

}  // namespace engine
