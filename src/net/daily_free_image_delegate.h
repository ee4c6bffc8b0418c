/// How the collection hears of a single full-size picture that it asked for.
#pragma once

namespace quillory {

class FetchedPicture;

namespace QLNetworkPlugin {

/// Exactly one of the first two is called, and never before the download's caller has returned.
class IQLDailyFreeImageDelegate {
public:
    virtual ~IQLDailyFreeImageDelegate() = default;

    virtual void ImageDownloadSuccess(const FetchedPicture& picture) = 0;
    virtual void ImageDownloadFailed() = 0;
    /// From 0 to 1.
    virtual void UpdateDownloadProgress(float progress) = 0;
};

}  // namespace QLNetworkPlugin
}  // namespace quillory
