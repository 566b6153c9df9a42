#include "cloud/aes_class.h"

#include <QByteArray>

#include <openssl/evp.h>

#include "platform/LibrarySymbols.h"

#include <dlfcn.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

// libcrypto is loaded at the first encryption or Base64 text, not when the
// program starts: only the cloud documents need it, and most starts never
// make one. Without it every call fails as a failing libcrypto call does.
struct Crypto
{
    decltype(&EVP_CIPHER_CTX_new) ctxNew = nullptr;
    decltype(&EVP_CIPHER_CTX_free) ctxFree = nullptr;
    decltype(&EVP_aes_128_cbc) aes128Cbc = nullptr;
    decltype(&EVP_CipherInit_ex) cipherInit = nullptr;
    decltype(&EVP_CipherUpdate) cipherUpdate = nullptr;
    decltype(&EVP_CipherFinal_ex) cipherFinal = nullptr;
    decltype(&EVP_EncodeBlock) encodeBlock = nullptr;
    decltype(&EVP_DecodeBlock) decodeBlock = nullptr;
    bool loaded = false;
};

using LibrarySymbols::resolve;

const Crypto& crypto()
{
    static Crypto api;
    static std::once_flag once;
    std::call_once(once, [] {
        // Stays loaded for the life of the process, as libcurl's TLS needs it too.
        void* library = ::dlopen(VANTOR_LIBCRYPTO_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        Crypto found;
        found.loaded = resolve(library, "EVP_CIPHER_CTX_new", &found.ctxNew) &&
                       resolve(library, "EVP_CIPHER_CTX_free", &found.ctxFree) &&
                       resolve(library, "EVP_aes_128_cbc", &found.aes128Cbc) &&
                       resolve(library, "EVP_CipherInit_ex", &found.cipherInit) &&
                       resolve(library, "EVP_CipherUpdate", &found.cipherUpdate) &&
                       resolve(library, "EVP_CipherFinal_ex", &found.cipherFinal) &&
                       resolve(library, "EVP_EncodeBlock", &found.encodeBlock) &&
                       resolve(library, "EVP_DecodeBlock", &found.decodeBlock);
        if (found.loaded)
            api = found;
    });
    return api;
}

// The key the cloud service decrypts with; the same in every installation.
const unsigned char kPayloadKey[16] = {'q', '7', 'w', '2', 'n', 'f', 'k', 'z',
                                       '8', 'r', 'v', '4', 'h', 'x', '1', 'p'};
const unsigned char kZeroIv[16] = {};

struct FreeContext
{
    void operator()(EVP_CIPHER_CTX* ctx) const { crypto().ctxFree(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, FreeContext>;

// Runs the whole input through AES-128-CBC; padding is PKCS#7 as OpenSSL applies it.
bool runCipher(bool encrypt, const QByteArray& in, QByteArray* out)
{
    const Crypto& c = crypto();
    if (!c.loaded)
        return false;
    CipherContext ctx(c.ctxNew());
    if (!ctx || c.cipherInit(ctx.get(), c.aes128Cbc(), nullptr, kPayloadKey, kZeroIv, encrypt ? 1 : 0) != 1)
        return false;
    out->resize(in.size() + 16);
    int written = 0;
    int last = 0;
    if (c.cipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out->data()), &written,
                         reinterpret_cast<const unsigned char*>(in.constData()), in.size()) != 1)
        return false;
    if (c.cipherFinal(ctx.get(), reinterpret_cast<unsigned char*>(out->data()) + written, &last) != 1)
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
    if (!crypto().loaded)
        return -1;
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
        at += size_t(crypto().encodeBlock(reinterpret_cast<unsigned char*>(text) + at, data + done, int(n)));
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
    if (!crypto().loaded)
        return -1;
    const size_t textLength = std::strlen(base64);
    if (textLength % 4 != 0 || textLength > size_t(INT_MAX))
        return -1;
    unsigned char* bytes = static_cast<unsigned char*>(std::malloc(textLength / 4 * 3 + 1));
    if (!bytes)
        return -1;
    const int decoded =
        textLength == 0
            ? 0
            : crypto().decodeBlock(bytes, reinterpret_cast<const unsigned char*>(base64), int(textLength));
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
