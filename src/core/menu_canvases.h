/// The menu scene's canvases. The collection's and the store's share a camera, so their sorting orders alone
/// say which of the two is in front.
#pragma once

namespace quillory {

/// Each is the canvas object's name and its tag.
inline constexpr const char* COLLECTION_CANVAS = "Canvas - Collection";
inline constexpr const char* SHOP_CANVAS = "Canvas - Shop";
inline constexpr const char* POPUP_CANVAS = "Canvas - Popup";

/// The store and the pack detail view.
void PutShopCanvasInFront();
/// The collection and the home screen.
void PutCollectionCanvasInFront();

/// Sends the menu hub one of its messages. Outside the menu scene nothing happens.
void TellMenuHub(const char* message);

}  // namespace quillory
