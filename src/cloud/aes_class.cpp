#include "cloud/aes_class.h"

#include <QByteArray>

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The key the cloud service decrypts with; the same in every installation.
const unsigned char kPayloadKey[16] = {'q', '7', 'w', '2', 'n', 'f', 'k', 'z',
                                       '8', 'r', 'v', '4', 'h', 'x', '1', 'p'};
const unsigned char kZeroIv[16] = {};

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs the whole input through AES-128-CBC; padding is PKCS#7 as OpenSSL applies it.
bool runCipher(bool encrypt, const QByteArray& in, QByteArray* out)
{
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, kPayloadKey, kZeroIv, encrypt ? 1 : 0) != 1)
        return false;
    out->resize(in.size() + 16);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out->data()), &written,
                         reinterpret_cast<const unsigned char*>(in.constData()), in.size()) != 1)
        return false;
    if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out->data()) + written, &last) != 1)
        return false;
    out->resize(written + last);
    return true;
}

} // namespace

QString aes_class::AES_128_CBC_encrypt(const QString& text) const
{
    QByteArray cipher;
    if (!runCipher(true, text.toUtf8(), &cipher))
        return QString();
    char* base64 = nullptr;
    if (Base64Encode(reinterpret_cast<const unsigned char*>(cipher.constData()), size_t(cipher.size()),
                     &base64) != 0)
        return QString();
    const QString result = QString::fromLatin1(base64);
    std::free(base64);
    return result;
}

QString aes_class::AES_128_CBC_decrypt(const QString& base64) const
{
    unsigned char* bytes = nullptr;
    size_t length = 0;
    if (Base64Decode(base64.toLatin1().constData(), &bytes, &length) != 0)
        return QString();
    const QByteArray cipher(reinterpret_cast<const char*>(bytes), int(length));
    std::free(bytes);
    QByteArray plain;
    if (!runCipher(false, cipher, &plain))
        return QString();
    return QString::fromUtf8(plain);
}

int aes_class::Base64Encode(const unsigned char* data, size_t length, char** out)
{
    *out = nullptr;
    const size_t size = 4 * ((length + 2) / 3) + 1;
    char* text = static_cast<char*>(std::malloc(size));
    if (!text)
        return -1;
    // EVP_EncodeBlock writes the standard alphabet with "=" padding and no line
    // breaks; it takes an int length, so long inputs go in slices of whole triples.
    const size_t slice = size_t(3) << 20;
    size_t at = 0;
    for (size_t done = 0; done < length;) {
        const size_t n = std::min(slice, length - done);
        at += size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text) + at, data + done, int(n)));
        done += n;
    }
    text[at] = '\0';
    *out = text;
    return 0;
}

int aes_class::Base64Decode(const char* base64, unsigned char** out, size_t* length)
{
    *out = nullptr;
    *length = 0;
    const size_t textLength = std::strlen(base64);
    if (textLength % 4 != 0 || textLength > size_t(INT_MAX))
        return -1;
    unsigned char* bytes = static_cast<unsigned char*>(std::malloc(textLength / 4 * 3 + 1));
    if (!bytes)
        return -1;
    const int decoded =
        textLength == 0
            ? 0
            : EVP_DecodeBlock(bytes, reinterpret_cast<const unsigned char*>(base64), int(textLength));
    if (decoded < 0) {
        std::free(bytes);
        return -1;
    }
    // EVP_DecodeBlock counts the bytes that the "=" padding stands for; they are not data.
    size_t padding = 0;
    if (textLength >= 1 && base64[textLength - 1] == '=')
        ++padding;
    if (textLength >= 2 && base64[textLength - 2] == '=')
        ++padding;
    const size_t count = size_t(decoded) - padding;
    bytes[count] = 0;
    *out = bytes;
    *length = count;
    return 0;
}
