/*
 * Switches the panel beside a premium picture between countdown and fixed text, and copies the
 * premium timer's remaining time into its four labels.
 */
#include "core/game_director.h"
#include "menus/collection/collection_menu.h"
#include "menus/collection/film_strip.h"
#include "store/discovery/premium_pack_timer.h"

namespace quillory {

void FilmStripScrollHandler::ShowTimerPanel(bool countdown) {
    // Once back has been pressed, a late call must not bring the panel up again.
    if (collectionMenu->isbackPressed) return;
    TimerBG->SetActive(true);
    PremiumImageTimer->SetActive(countdown);
    StaticText->SetActive(!countdown);
}

void FilmStripScrollHandler::HideTimer() {
    for (const auto& part : {TimerBG, PremiumImageTimer, StaticText}) part->SetActive(false);
}

void FilmStripScrollHandler::ShowCountdown() {
    const QLPremiumPackTimer& timer = *Director().PremiumPackTimer();
    timerDayText->SetText(timer.remainingDays);
    timerHourText->SetText(timer.remainingHours);
    timerMinuteText->SetText(timer.remainingMinutes);
    timerSecondText->SetText(timer.remainingSeconds);
}

}  // namespace quillory
