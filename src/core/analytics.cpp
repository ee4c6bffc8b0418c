/*
 * Turns each event of the game into a named record with its properties and hands it to the
 * platform's analytics client. Player events pass through Send, which records them with both the
 * product and the engine service, while diagnostics pass through Diagnose to the product service
 * alone. A failed backend call goes to the app-platform service instead. No event is stored or
 * queued here.
 */
#include "core/analytics.h"

#include "core/constants.h"
#include "core/game_director.h"
#include "platform/device.h"
#include "platform/outside.h"

namespace quillory::QLAnalytics {

namespace {

using Service = platform::Analytics::Service;
using Properties = platform::Analytics::EventProperties;

// Looked up for every event and not kept, so events follow whatever device is current. The device
// must have its analytics client by the first call, as the pointer is followed unchecked.
platform::Analytics& Client() {
    return *platform::Device::Current().analytics;
}

void Diagnose(const char* event, const Properties& properties) {
    Client().Record(Service::Product, event, properties);
}

// The same name and properties go to both services, so an event can be matched between them.
// Events without details leave the properties empty.
void Send(const char* event, const Properties& properties = {}) {
    Client().Record(Service::Product, event, properties);
    Client().Record(Service::Engine, event, properties);
}

}  // namespace

void Initialize() {
    Client().Start(QLConstants::ANALYTICS_API_KEY());
}

void SetUserId(const std::string& id) {
    // The id goes out twice, as a user property beside the platform and as the client's own user
    // id, so both change together when another user signs in.
    Client().SetUserProperties({{"Platform", *GameDirector::DEVICE_TYPE}, {"UserId", id}});
    Client().SetUserId(id);
}

void GameLaunchedEvent() {
    Send("Game Launched");
}

void FacebookConnectEvent() {
    Send("Facebook Connected");
}

void RateusTapEvent() {
    Send("Rate us Tap");
}

void PuzzleStartEvent(const std::string& pack, const std::string& picture, const std::string& pieces,
                      const std::string& rotation) {
    // Shares its property names with "Puzzle Completed", so starts and completions can be set
    // against each other; a change to one belongs in the other too. Piece count and rotation
    // arrive as text that the caller has formatted.
    Send(
        "Puzzle Started",
        {{"Package Name", pack}, {"Image Name", picture}, {"Puzzle Pieces", pieces}, {"Rotation", rotation}});
}

void PuzzleCompletedEvent(const std::string& pack, const std::string& picture, const std::string& pieces,
                          const std::string& rotation) {
    Send(
        "Puzzle Completed",
        {{"Package Name", pack}, {"Image Name", picture}, {"Puzzle Pieces", pieces}, {"Rotation", rotation}});
}

void ReviewPopupShown() {
    Send("ReviewPopupShown");
}

void ReviewPopupOKButtonTap() {
    Send("ReviewPopupOKButtonTap");
}

void ReviewPopupLaterButtonTap() {
    Send("ReviewPopupLaterButtonTap");
}

void ShopOpenedEvent() {
    Send("Shop Opened");
}

void OwnedPacksTap() {
    Send("Owned Packs Tap");
}

void InProgressPacksTap() {
    Send("In Progress Packs Tap");
}

void FeaturedPackTap(const std::string& pack) {
    Send("Featured Pack Tap", {{"Package Name", pack}});
}

void SearchForKeywords(const std::string& text, int count) {
    // The count is recorded as a number and not as text. A search that finds nothing can be
    // reported as well, with a count of 0.
    Send("Searched for Keywords", {{"Search String", text}, {"Number of Packs Found", count}});
}

void PackSelectedEvent(const std::string& pack, const std::string& screen, const std::string& element,
                       bool shown) {
    // The screen and the element together tell where the selection was made, and the last property
    // is a true or false value.
    Send("Pack Selected", {{"Package Name", pack},
                           {"Source Screen", screen},
                           {"Source Element", element},
                           {"Recommendation Shown", shown}});
}

void RecommendationsAppear(const std::string& pack) {
    Send("Recommendations Appear", {{"Package Name", pack}});
}

void PremiumViewPurchasePackSelected(const std::string& pack) {
    Send("Premium View Pack Selected", {{"Package Name", pack}});
}

void PremiumImageCompletePackSelected(const std::string& pack) {
    Send("Premium Image Complete Pack Selected", {{"Package Name", pack}});
}

void PushNotificationPackSelected(const std::string& pack) {
    Send("Push Notification Pack Selected", {{"Package Name", pack}});
}

void ShowOfferPopup(const std::string& pack) {
    // Of the three offer popup events only this one names the pack; the taps that follow carry no
    // properties and have to be read together with it.
    Send("Show Offer Popup", {{"Package Name", pack}});
}

void OfferPopupCloseTap() {
    Send("Offer Popup Close Tap");
}

void OfferPopupSubcategoryTap() {
    Send("Offer Popup Subcategory Tap");
}

void QLIOSWrapperTestEvent(const std::string& type, const std::string& source, const std::string& destination,
                           const std::string& platform, const std::string& info) {
    // The bracketed prefix keeps diagnostics apart from player events in the product service's
    // list. All five values are sent as given, empty ones included.
    Diagnose("[AmazonIssue]Downloading", {{"Event Type", type},
                                          {"Source", source},
                                          {"Destination", destination},
                                          {"Platform", platform},
                                          {"Additional information", info}});
}

// The type is accepted but not sent, so anything that matters about it has to be in the message or
// the parameter.
void DebugMessage(const std::string& /*type*/, const std::string& message, const std::string& param) {
    Diagnose("[DebugMessage]", {{"Message", message}, {"Param", param}});
}

void MigrationMessage(const std::string& message, const std::string& param) {
    Diagnose("[MigrationMessage]", {{"Message", message}, {"Param", param}});
}

void PiecesCount(const std::string& param) {
    // The message is fixed, so that the record has the same two properties as the other messages:
    // a param of "12" gives Message "Info" and Param "12".
    Diagnose("[550Pieces]", {{"Message", "Info"}, {"Param", param}});
}

void QLParseSaveAsyncFailedEvent(const std::string& place, const std::string& message) {
    Diagnose("[ParseSaveAsyncFailed]", {{"Place", place}, {"Message", message}});
}

void BackendFailure(const std::string& handler, const std::string& message) {
    // The event name is built from the handler, so each handler has an event of its own: "login"
    // is recorded as "login_fail". Varying details belong in the message, or the names would
    // multiply.
    Client().Record(Service::AppPlatform, handler + "_fail", {{"Message", message}});
}

}  // namespace quillory::QLAnalytics
