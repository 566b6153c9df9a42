#pragma once

#include <QString>

#include <cstddef>

// The payload encryption of the cloud documents: AES-128-CBC with the
// program's fixed key and a zero IV, PKCS#7 padding, and Base64 (standard
// alphabet, "=" padding, no line breaks) on OpenSSL's libcrypto.
class aes_class
{
public:
    // Base64 of the ciphertext of the text's UTF-8 bytes.
    QString AES_128_CBC_encrypt(const QString& text) const;
    // The text back from such a Base64 ciphertext; empty when it is not one.
    QString AES_128_CBC_decrypt(const QString& base64) const;

    // A newly allocated NUL-terminated Base64 text of the bytes (free it with
    // free()); returns 0, or -1 when no memory was left or libcrypto cannot be
    // loaded (*out is then null).
    static int Base64Encode(const unsigned char* data, size_t length, char** out);
    // Newly allocated decoded bytes, a NUL after them (free with free()), and
    // their count; returns 0, or -1 when the text is not Base64 or libcrypto
    // cannot be loaded (*out null, *length 0).
    static int Base64Decode(const char* base64, unsigned char** out, size_t* length);
};
