/// Password-based AES, and signed requests to the storage service. Only the developer panel and the older
/// pack downloader use them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quillory::Utility {

/// `hashName` is "SHA1" or "MD5", and the answer is Base64. Bad arguments throw std::runtime_error.
std::string Encript(const std::string& plainText, const std::string& passPhrase, const std::string& salt,
                    const std::string& hashName, int iterations, const std::string& initVector, int keyBits);
std::string Decript(const std::string& base64, const std::string& passPhrase, const std::string& salt,
                    const std::string& hashName, int iterations, const std::string& initVector, int keyBits);

/// The headers of a GET of one object of the pack bucket, in signature version 2; none for an empty key.
std::vector<std::pair<std::string, std::string>> GetS3HeaderForWWWRequest(const std::string& key);
/// The same for any bucket.
std::vector<std::pair<std::string, std::string>> SignStorageRequest(const std::string& bucket,
                                                                    const std::string& key,
                                                                    const std::string& accessKeyId,
                                                                    const std::string& secretKey);

}  // namespace quillory::Utility
