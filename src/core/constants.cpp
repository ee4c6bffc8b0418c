/*
 * Reads each deployment value from the current device's settings by its own name, and builds the
 * storage addresses from the bucket's name. Nothing is cached here: every call asks the device
 * again and returns a new string. The four statics keep state that scenes share, and their
 * starting values are set here.
 */
#include "core/constants.h"

#include "platform/device.h"

namespace quillory::QLConstants {

namespace {

// The name has to match the key in the settings file letter for letter, since it is passed on
// unchanged.
std::string Setting(const char* name) {
    return platform::Device::Current().Setting(name);
}

}  // namespace

engine::Static<bool> IS_WON{true};
engine::Static<bool> IS_LAST_IMAGE{false};
engine::Static<int> CURRENT_PLAYED_SUBCATEGORY{0};
engine::Static<float> CURRENT_VERTICAL_POS{0};

std::string APPLICATION_ID() {
    return Setting("APPLICATION_ID");
}

std::string OTHER_APPLICATION_ID() {
    return Setting("OTHER_APPLICATION_ID");
}

std::string PUSH_APPLICATION_ID() {
    return Setting("PUSH_APPLICATION_ID");
}

std::string PUSH_SENDER_NUMBER() {
    return Setting("PUSH_SENDER_NUMBER");
}

std::string ANALYTICS_API_KEY() {
    return Setting("ANALYTICS_API_KEY");
}

std::string QL_DEV_URL() {
    return Setting("QL_DEV_URL");
}

std::string QL_DEV_CLOUD() {
    return Setting("QL_DEV_CLOUD");
}

std::string QL_DEV_FILES_CLOUD() {
    return Setting("QL_DEV_FILES_CLOUD");
}

std::string QL_APP_X_API_KEY_CLOUD() {
    return Setting("QL_APP_X_API_KEY_CLOUD");
}

std::string QL_APP_KEY() {
    return Setting("QL_APP_KEY");
}

std::string QL_REST_API_KEY() {
    return Setting("QL_REST_API_KEY");
}

std::string DEFAULT_PASSWORD() {
    return Setting("DEFAULT_PASSWORD");
}

std::string BUCKET() {
    return Setting("BUCKET");
}

std::string AWS_ACCESS_KEY_ID() {
    return Setting("AWS_ACCESS_KEY_ID");
}

std::string AWS_SECRET_ACCESS_KEY() {
    return Setting("AWS_SECRET_ACCESS_KEY");
}

std::string CLOUD_FRONT_BASE_URL() {
    return Setting("CLOUD_FRONT_BASE_URL");
}

std::string SUPPORT_EMAIL() {
    return Setting("SUPPORT_EMAIL");
}

// The bucket becomes the first label of the host name, so BUCKET has to be set and usable as one.
std::string AWS_S3_URL_BASE_VIRTUAL_HOSTED() {
    return "https://" + BUCKET() + ".s3.amazonaws.com/";
}

// Here the bucket is the first part of the path, and the host is the same for every bucket.
std::string AWS_S3_URL_BASE_PATH_HOSTED() {
    return "https://s3.amazonaws.com/" + BUCKET() + "/";
}

// A setting of its own wins and is returned untouched; an empty one falls back to the address
// built from BUCKET.
std::string AWS_S3_URL() {
    const std::string given = Setting("AWS_S3_URL");
    return given.empty() ? AWS_S3_URL_BASE_VIRTUAL_HOSTED() : given;
}

}  // namespace quillory::QLConstants
