/// Signing in to a social account. A device that can do it keeps one of these alive; the desktop has none.
#pragma once

#include <functional>
#include <string>

namespace platform {

class SocialLogin {
public:
    struct Answer {
        bool error = false;
        /// For the player. Empty when they backed out.
        std::string message;
        /// After a success.
        std::string accountId, photoUrl;
    };

    /// The one that exists, or null.
    static SocialLogin* Current() { return current; }

    SocialLogin(const SocialLogin&) = delete;
    SocialLogin& operator=(const SocialLogin&) = delete;
    virtual ~SocialLogin() { current = nullptr; }

    /// Answers once, on the main thread.
    virtual void Connect(std::function<void(const Answer&)> onAnswer) = 0;

protected:
    SocialLogin() { current = this; }

private:
    static inline SocialLogin* current = nullptr;
};

}  // namespace platform
