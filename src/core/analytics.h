/// Every analytics event of the game, one operation each. A pack is named by its folder name.
#pragma once

#include <string>

namespace quillory::QLAnalytics {

/// Starts the product-analytics client with the deployment's key.
void Initialize();
void SetUserId(const std::string& id);

void GameLaunchedEvent();
void FacebookConnectEvent();
void RateusTapEvent();

void PuzzleStartEvent(const std::string& pack, const std::string& picture, const std::string& pieces,
                      const std::string& rotation);
void PuzzleCompletedEvent(const std::string& pack, const std::string& picture, const std::string& pieces,
                          const std::string& rotation);

void ReviewPopupShown();
void ReviewPopupOKButtonTap();
void ReviewPopupLaterButtonTap();

void ShopOpenedEvent();
void OwnedPacksTap();
void InProgressPacksTap();
void FeaturedPackTap(const std::string& pack);
void SearchForKeywords(const std::string& text, int count);
void PackSelectedEvent(const std::string& pack, const std::string& screen, const std::string& element,
                       bool shown);
void RecommendationsAppear(const std::string& pack);
void PremiumViewPurchasePackSelected(const std::string& pack);
void PremiumImageCompletePackSelected(const std::string& pack);
void PushNotificationPackSelected(const std::string& pack);

void ShowOfferPopup(const std::string& pack);
void OfferPopupCloseTap();
void OfferPopupSubcategoryTap();

// Diagnostics, which only the product-analytics service receives.
void QLIOSWrapperTestEvent(const std::string& type, const std::string& source, const std::string& destination,
                           const std::string& platform, const std::string& info);
void DebugMessage(const std::string& type, const std::string& message, const std::string& param);
void MigrationMessage(const std::string& message, const std::string& param);
void PiecesCount(const std::string& param);
void QLParseSaveAsyncFailedEvent(const std::string& place, const std::string& message);

/// Tells the app-platform service of a failed backend call, as the event `handler` + "_fail".
void BackendFailure(const std::string& handler, const std::string& message);

}  // namespace quillory::QLAnalytics
