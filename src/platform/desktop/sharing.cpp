/*
 * Passes links and mail as argument lists to helper programs through Launch, and copies pictures
 * into the pictures folder. The class keeps no state, so its methods can be called in any order.
 */
#include <cctype>

#include "platform/desktop/launch.h"
#include "platform/desktop/services.h"
#include "platform/gallery.h"
#include "platform/log.h"

namespace platform {
namespace {

class DesktopSharing : public Sharing {
public:
    // An empty link is refused too: url[0] is then the null character, which is no letter. The
    // cast matters because isalpha is undefined for negative values.
    void OpenUrl(const std::string& url) override {
        // Anything that does not start like a scheme would be taken for an option or a file.
        if (!std::isalpha(static_cast<unsigned char>(url[0]))) return LogError("\"{}\" is no link", url);
        Launch({"xdg-open", url});
    }

    void MailPicture(const std::string& subject, const std::string& path) override {
        Launch({"xdg-email", "--utf8", "--subject", subject, "--attach", path});
    }

    // A FileError, whether from finding the folder or from copying, becomes a logged false here.
    bool AddToGallery(const std::string& path, const std::string& name) override {
        try {
            return CopyToGallery(PicturesFolder(), path, name);
        } catch (const FileError& error) {
            LogError("The pictures folder is unknown. {}", error.what());
            return false;
        }
    }

    Permission CheckPermission(const std::string&) override { return Permission::Granted; }
    Permission RequestPermission(const std::string&) override { return Permission::Granted; }
};

}  // namespace

std::unique_ptr<Sharing> CreateDesktopSharing() {
    return std::make_unique<DesktopSharing>();
}

}  // namespace platform
