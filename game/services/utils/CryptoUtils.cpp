/*
 * Hashes text with MD5 and encrypts or decrypts it with AES-256-CBC through OpenSSL's EVP
 * interface. Both directions build the key with KeyOf and share Run, which does the cipher work on
 * raw bytes. Base64 is applied only at the edges: Encrypt encodes the vector and ciphertext last,
 * and Decrypt decodes them first. Failed library calls surface as std::runtime_error.
 */
#include "game/services/utils/CryptoUtils.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Game::Services::Utils {

namespace {

using Bytes = std::vector<unsigned char>;

std::array<unsigned char, 32> KeyOf(std::string_view password)
{
    std::array<unsigned char, 32> key{};
    for (std::size_t i = 0; i < password.size() && i < key.size(); ++i) {
        key[i] = static_cast<unsigned char>(password[i]);
    }
    return key;
}

std::string ToBase64(const Bytes& bytes)
{
    // Four characters for each started group of three bytes, plus one for the terminating NUL that
    // EVP_EncodeBlock writes: 16 bytes need 24 + 1. The returned length leaves out the NUL, so the
    // resize drops it.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

Bytes FromBase64(std::string_view text)
{
    if (text.size() % 4 != 0) {
        throw std::runtime_error("malformed Base64");
    }
    Bytes bytes(text.size() / 4 * 3);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0) {
        throw std::runtime_error("malformed Base64");
    }
    // DecodeBlock counts padding as zero bytes; drop them.
    std::size_t size = static_cast<std::size_t>(length);
    // A 16-byte vector is 24 characters ending in "==": 18 bytes are decoded, and the two padding
    // marks bring that back to 16.
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '=' && size > 0; --i) {
        --size;
    }
    bytes.resize(size);
    return bytes;
}

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Bytes Run(bool encrypt, const unsigned char* key, const unsigned char* iv, const unsigned char* input, std::size_t size)
{
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key, iv, encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("cannot start AES");
    }
    // Padding adds 1 to 16 bytes, so 16 bytes in become 32 out and size + 16 is enough.
    Bytes output(size + 16);
    int written = 0;
    int last = 0;
    // Final appends the last block after what Update wrote; when decrypting it also checks the
    // padding, which is where a wrong key normally shows.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input, static_cast<int>(size)) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        throw std::runtime_error(encrypt ? "AES encryption failed" : "cannot decrypt: wrong password or data");
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

} // namespace

std::string CryptoUtils::GetMD5Hash(std::string_view input)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 failed");
    }
    static constexpr char c_hex[] = "0123456789abcdef";
    std::string text;
    // High half first, so byte 0x3f gives "3f"; MD5's 16 bytes make 32 characters.
    for (unsigned int i = 0; i < length; ++i) {
        text += c_hex[digest[i] >> 4];
        text += c_hex[digest[i] & 0xF];
    }
    return text;
}

CryptoUtils::AESEncryptedText CryptoUtils::Encrypt(std::string_view plainText, std::string_view password)
{
    const auto key = KeyOf(password);
    Bytes iv(16);
    if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1) {
        throw std::runtime_error("no random bytes for the vector");
    }
    const Bytes cipher =
        Run(true, key.data(), iv.data(), reinterpret_cast<const unsigned char*>(plainText.data()), plainText.size());
    return AESEncryptedText{ToBase64(iv), ToBase64(cipher)};
}

std::string CryptoUtils::Decrypt(std::string_view encryptedText, std::string_view iv, std::string_view password)
{
    const auto key = KeyOf(password);
    const Bytes vector = FromBase64(iv);
    // Run passes the vector on as a bare pointer and AES-CBC reads 16 bytes from it, so a shorter
    // one would be read past its end.
    if (vector.size() != 16) {
        throw std::runtime_error("the vector must be 16 bytes");
    }
    const Bytes cipher = FromBase64(encryptedText);
    const Bytes plain = Run(false, key.data(), vector.data(), cipher.data(), cipher.size());
    return std::string(plain.begin(), plain.end());
}

std::string CryptoUtils::Decrypt(const AESEncryptedText& encryptedText, std::string_view password)
{
    return Decrypt(encryptedText.EncryptedText, encryptedText.IV, password);
}

} // namespace Game::Services::Utils
