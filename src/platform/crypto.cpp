/*
 * Computes digests, a keyed hash, AES-CBC and text encodings over raw bytes, with OpenSSL doing
 * the cryptographic work. Both digests share one helper and both cipher directions another; result
 * strings are sized before the library writes into them and cut afterwards where the real length
 * may be smaller. No state is kept between calls. Refused digests and ciphers throw, while
 * malformed Base64 gives an empty optional.
 */
#include "platform/crypto.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

constexpr std::size_t AES_BLOCK_BYTES = 16;

/// Never null, which the library would take for "no key".
const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, kind, nullptr)) {
        throw std::runtime_error(fmt::format("The {} digest is not available", EVP_MD_get0_name(kind)));
    }
    return digest;
}

// The key's length alone picks the AES variant, so a key of any other length throws before the
// cipher starts.
const EVP_CIPHER* AesFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw std::runtime_error("An AES key has 16, 24 or 32 bytes");
    }
}

// The values are those that EVP_CipherInit takes as its last argument, so they must stay 0 and 1.
enum class Direction { Decrypt = 0, Encrypt = 1 };

std::string Aes(Direction direction, std::string_view key, std::string_view initVector,
                std::string_view input) {
    if (initVector.size() != AES_BLOCK_BYTES) throw std::runtime_error("An AES vector has 16 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so a whole block of room is needed: 16 bytes of plain text
    // become 32.
    std::string output(input.size() + AES_BLOCK_BYTES, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit(context.get(), AesFor(key), In(key), In(initVector), static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        throw std::runtime_error("The cipher text is damaged, or the key is wrong");
    }
    // The last block comes from the final call. Decrypting 32 bytes that hold 20 of text gives a
    // body of 16 and a tail of 4.
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1(), bytes);
}

std::string HmacSha1(std::string_view key, std::string_view bytes) {
    std::string code(EVP_MD_get_size(EVP_sha1()), '\0');
    if (!HMAC(EVP_sha1(), In(key), Length(key), In(bytes), bytes.size(), Out(code), nullptr)) {
        throw std::runtime_error("HMAC-SHA1 is not available");
    }
    return code;
}

std::string AesEncrypt(std::string_view key, std::string_view initVector, std::string_view plain) {
    return Aes(Direction::Encrypt, key, initVector, plain);
}

std::string AesDecrypt(std::string_view key, std::string_view initVector, std::string_view cipher) {
    return Aes(Direction::Decrypt, key, initVector, cipher);
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    // As a signed char, a byte from 0x80 up would be formatted as a negative number.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each three bytes begun, and one for the zero that the library writes at
    // the end: 4 bytes need 9, and the resize leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
    // The library reads padding as zeros wherever it stands, so that much is checked here.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    // Padding counts everything from the first '=' on: "QQ==" has 2 and passes, "Q=Q=" has 3 and
    // "QQ=Q" does not end in one, so both are refused.
    if (padding > 2 || (padding > 0 && digits.back() != '=')) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (digits.size() % 4 != 0 || EVP_DecodeBlock(Out(bytes), In(digits), Length(digits)) != Length(bytes)) {
        return std::nullopt;
    }
    // The library counts three bytes for every four digits, padded or not: "QQ==" decodes to 3, of
    // which 1 is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace platform
