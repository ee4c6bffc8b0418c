/*
 * Gives a decoration a random look each time it is enabled. Hearts also depend on the last one
 * shown, which all of them share through GameDirector::LastRandomNumber.
 */
#include "puzzle_screens/seasonal_decorations.h"

#include "core/game_director.h"

namespace quillory {

namespace {

constexpr int COMMON_HEARTS = 3;
constexpr int RARE_HEART = 3;
constexpr int MAX_HEART_LIFT = 20;

bool OneTimeInTen() {
    // The window always lies wholly within the draws: at 40, the ten draws from 40 to 49 succeed.
    const int draw = RandomRange(0, 100), window = RandomRange(0, 90);
    return draw >= window && draw < window + 10;
}

int HeartAfter(int last) {
    if (last != -1 && OneTimeInTen() && last != RARE_HEART) return RARE_HEART;
    const int heart = RandomRange(0, COMMON_HEARTS);
    // A repeat moves on to the next common heart: 2 after 2 becomes 0.
    return heart == last ? (heart + 1) % COMMON_HEARTS : heart;
}

}  // namespace

void QLVariateSnowImages::OnEnable() {
    snowTopImage->SetTexture(
        snowTopSpritesList.at(RandomRange(0, static_cast<int>(snowTopSpritesList.size()))));
}

void QLVariateValentineImages::OnEnable() {
    for (const auto& heart : heartsSpriteList) heart->SetActive(false);
    Object& heart = *heartsSpriteList[GetNumber()];
    heart.SetActive(true);
    heart.SetLocalY(heart.LocalPosition().y + static_cast<float>(RandomRange(0, MAX_HEART_LIFT + 1)));
}

int QLVariateValentineImages::GetNumber() {
    GameDirector::LastRandomNumber = HeartAfter(GameDirector::LastRandomNumber);
    return GameDirector::LastRandomNumber;
}

}  // namespace quillory
