#pragma once
// Game::Services::Utils::CryptoUtils — MD5 hashing and AES-256-CBC text encryption.
//
// No key, password or vector is built in: the caller supplies the password
// (from a setting), and every encryption draws a fresh random vector. The
// key is the password's UTF-8 bytes cut or zero-padded to 32 bytes, the form
// data encrypted earlier was made with. Errors (bad Base64, a wrong
// password) throw std::runtime_error. Any thread.
#include <string>
#include <string_view>

namespace Game::Services::Utils {

struct CryptoUtils {
    /// The vector and the ciphertext, each in standard Base64.
    struct AESEncryptedText {
        std::string IV;
        std::string EncryptedText;
    };

    /// Lower-case hexadecimal MD5 of the text's bytes.
    static std::string GetMD5Hash(std::string_view input);
    /// Encrypts with AES-256-CBC and PKCS#7 padding under a fresh random vector.
    static AESEncryptedText Encrypt(std::string_view plainText, std::string_view password);
    /// The plain text of an Encrypt result.
    static std::string Decrypt(const AESEncryptedText& encryptedText, std::string_view password);
    /// The same, with the two Base64 parts given apart.
    static std::string Decrypt(std::string_view encryptedText, std::string_view iv, std::string_view password);
};

} // namespace Game::Services::Utils
