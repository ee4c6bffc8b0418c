/*
 * Turns a pass phrase into an AES key for Base64 text, and separately builds signed headers for
 * reading a stored object. Encript and Decript derive the key in the same way, so a text comes
 * back only with the same pass phrase, salt, hash, iterations, vector and key size.
 * GetS3HeaderForWWWRequest merely supplies the configured bucket and credentials to
 * SignStorageRequest.
 */
#include "core/utility/cipher.h"

#include <stdexcept>

#include "core/constants.h"
#include "core/date_time.h"
#include "platform/crypto.h"
#include "platform/unicode.h"

namespace quillory::Utility {

namespace {

using Digest = std::string (*)(std::string_view);

// Case does not matter, so "sha1" is accepted, but "SHA-1" throws.
Digest DigestNamed(const std::string& name) {
    const std::string upper = platform::ToUpper(name);
    if (upper == "SHA1") return platform::Sha1;
    if (upper == "MD5") return platform::Md5;
    throw std::runtime_error("Unknown hash \"" + name + "\": use SHA1 or MD5");
}

/// PBKDF1. A key longer than the digest goes on with the last round repeated, its input prefixed by "1",
/// "2" and so on.
std::string DeriveKey(const std::string& passPhrase, const std::string& salt, const std::string& hashName,
                      int iterations, int keyBits) {
    if (keyBits != 128 && keyBits != 192 && keyBits != 256) {
        throw std::runtime_error("An AES key has 128, 192 or 256 bits");
    }
    const Digest digest = DigestNamed(hashName);
    const auto size = static_cast<std::size_t>(keyBits / 8);
    std::string seed = passPhrase + salt;
    // Stops one round short, because the last digest is taken below and `seed` must still hold its
    // input for the extra blocks. An iteration count of 1 or less therefore gives a single digest.
    for (int round = 1; round < iterations; ++round) seed = digest(seed);
    std::string key = digest(seed);
    // From a digest of 20 bytes, a 256-bit key needs one extra block: 40 bytes, cut to 32. A
    // 128-bit key needs none.
    for (int block = 1; key.size() < size; ++block) key += digest(std::to_string(block) + seed);
    return key.substr(0, size);
}

}  // namespace

std::string Encript(const std::string& plainText, const std::string& passPhrase, const std::string& salt,
                    const std::string& hashName, int iterations, const std::string& initVector, int keyBits) {
    // An empty text returns before the other arguments are checked, so a wrong hash name or key
    // size goes unnoticed here. Decript mirrors this, and the empty text survives the round trip.
    if (plainText.empty()) return {};
    const std::string key = DeriveKey(passPhrase, salt, hashName, iterations, keyBits);
    return platform::ToBase64(platform::AesEncrypt(key, initVector, plainText));
}

std::string Decript(const std::string& base64, const std::string& passPhrase, const std::string& salt,
                    const std::string& hashName, int iterations, const std::string& initVector, int keyBits) {
    if (base64.empty()) return {};
    const auto cipher = platform::FromBase64(base64);
    if (!cipher) throw std::runtime_error("The text to decrypt is not Base64");
    return platform::AesDecrypt(DeriveKey(passPhrase, salt, hashName, iterations, keyBits), initVector,
                                *cipher);
}

std::vector<std::pair<std::string, std::string>> GetS3HeaderForWWWRequest(const std::string& key) {
    return SignStorageRequest(QLConstants::BUCKET(), key, QLConstants::AWS_ACCESS_KEY_ID(),
                              QLConstants::AWS_SECRET_ACCESS_KEY());
}

std::vector<std::pair<std::string, std::string>> SignStorageRequest(const std::string& bucket,
                                                                    const std::string& key,
                                                                    const std::string& accessKeyId,
                                                                    const std::string& secretKey) {
    if (key.empty()) return {};
    const std::string date = DateTime::UtcNow().ToString("ddd, dd MMM yyyy HH:mm:ss ") + "GMT";
    // The three empty lines after GET stand for the content digest, the content type and the Date
    // header, which are left out because the time travels in x-amz-date. The signed date must be
    // the very string that is sent, so it is formatted once and used for both. The key is signed
    // as given.
    const std::string request = "GET\n\n\n\nx-amz-date:" + date + "\n/" + bucket + "/" + key;
    const std::string signature = platform::ToBase64(platform::HmacSha1(secretKey, request));
    return {{"x-amz-date", date}, {"Authorization", "AWS " + accessKeyId + ":" + signature}};
}

}  // namespace quillory::Utility
