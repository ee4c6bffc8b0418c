/*
 * Simulates short-lived pictures in the object's own space and draws a quad for each. Activation
 * clears the old ones and emits the burst; Update then emits at the steady rate, moves and ages
 * them all, and removes those whose life is over. Draw changes nothing and derives fade and
 * rotation from age.
 */
#include "engine/ui/particles.h"

#include "engine/render/painter.h"
#include "engine/scene/object.h"
#include "engine/system.h"

namespace engine {
namespace {

/// Fractions of a particle's life.
constexpr float FADE_IN = 0.08f;
constexpr float FADE_OUT = 0.3f;

float Pick(Particles::Range range) {
    return RandomRange(range.min, range.max);
}

}  // namespace

void Particles::OnEnable() {
    particles.clear();
    for (int i = 0; i < recipe.burst; ++i) Emit();
}

void Particles::Emit() {
    const Vec2 place = recipe.birthplace.At({RandomRange(0.0f, 1.0f), RandomRange(0.0f, 1.0f)});
    const Vec2 heading = Direction(Pick(recipe.direction));
    const auto color = static_cast<std::size_t>(RandomRange(0, static_cast<int>(recipe.colors.size())));
    // The recipe needs at least one colour, as at() throws on an empty list.
    particles.push_back({Owner().LocalRect().At(place), heading * Pick(recipe.speed), recipe.colors.at(color),
                         Pick(recipe.size), Pick(recipe.spin), Pick(recipe.lifetime)});
}

void Particles::Update() {
    const float seconds = Time().delta;
    // Carries fractions over between frames: at 20 a second and 0.03 seconds a frame, owed goes
    // from 0.6 to 1.2, which emits one and leaves 0.2.
    for (owed += recipe.perSecond * seconds; owed >= 1; --owed) Emit();
    // Asks for a frame by the time the next particle is due: with 0.2 owed at 20 a second, within
    // 0.04 seconds.
    if (recipe.perSecond > 0) FrameWithin((1 - owed) / recipe.perSecond);
    if (particles.empty()) return;
    for (Particle& each : particles) {
        each.age += seconds;
        each.velocity += recipe.gravity * seconds;
        each.position += each.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& each) { return each.age >= each.lifetime; });
    LooksChanged();
}

void Particles::Draw(Painter& painter, const Rect& /*rect*/) const {
    for (const Particle& each : particles) {
        const float life = each.age / each.lifetime;
        // The lowest of full, fading in and fading out wins: alpha is 0.5 both at 0.04 and at 0.85
        // of the life.
        const float alpha = std::min({1.0f, life / FADE_IN, (1 - life) / FADE_OUT});
        painter.Draw({.texture = recipe.texture.get(),
                      .rect = Rect::Around(each.position, Vec2(each.size)),
                      .color = each.color * GetColor() * WHITE.WithAlpha(alpha),
                      .rotation = each.spin * each.age});
    }
}

}  // namespace engine
