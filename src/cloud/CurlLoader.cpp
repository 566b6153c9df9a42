// libcurl is loaded when the cloud is first used, not when the program starts.
//
// libcurl brings some twenty-five libraries with it (TLS, Kerberos, LDAP,
// SSH, IDN ...); loading and relocating them at every start cost more than
// the rest of the home screen, while most starts never talk to the cloud.
// The easy-interface functions the cloud client calls are defined here: each
// loads libcurl on its first call and passes the call on. Without libcurl
// they fail as libcurl itself fails, so the client reports the cloud as not
// reachable instead of the program not starting.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include "platform/LibrarySymbols.h"

#include <dlfcn.h>

#include <cstdarg>
#include <mutex>

namespace {

struct Curl
{
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;
    bool loaded = false;
};

using LibrarySymbols::resolve;

const Curl& curl()
{
    static Curl api;
    static std::once_flag once;
    std::call_once(once, [] {
        // The library stays loaded for the life of the process: libcurl keeps
        // global state between calls.
        void* library = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        Curl found;
        found.loaded = resolve(library, "curl_global_init", &found.globalInit) &&
                       resolve(library, "curl_easy_init", &found.easyInit) &&
                       resolve(library, "curl_easy_setopt", &found.easySetopt) &&
                       resolve(library, "curl_easy_perform", &found.easyPerform) &&
                       resolve(library, "curl_easy_cleanup", &found.easyCleanup) &&
                       resolve(library, "curl_easy_getinfo", &found.easyGetinfo) &&
                       resolve(library, "curl_easy_strerror", &found.easyStrerror) &&
                       resolve(library, "curl_slist_append", &found.slistAppend) &&
                       resolve(library, "curl_slist_free_all", &found.slistFreeAll);
        if (found.loaded)
            api = found;
    });
    return api;
}

} // namespace

extern "C" {

CURLcode curl_global_init(long flags)
{
    return curl().loaded ? curl().globalInit(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init(void)
{
    return curl().loaded ? curl().easyInit() : nullptr;
}

CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...)
{
    if (!curl().loaded)
        return CURLE_FAILED_INIT;
    // The option's number says the type of its one argument.
    va_list args;
    va_start(args, option);
    CURLcode code;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        const long value = va_arg(args, long);
        code = curl().easySetopt(handle, option, value);
    } else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
        const curl_off_t value = va_arg(args, curl_off_t);
        code = curl().easySetopt(handle, option, value);
    } else {
        // Data and function pointers travel alike on the platforms we build for.
        void* value = va_arg(args, void*);
        code = curl().easySetopt(handle, option, value);
    }
    va_end(args);
    return code;
}

CURLcode curl_easy_perform(CURL* handle)
{
    return curl().loaded ? curl().easyPerform(handle) : CURLE_FAILED_INIT;
}

void curl_easy_cleanup(CURL* handle)
{
    if (curl().loaded)
        curl().easyCleanup(handle);
}

CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...)
{
    if (!curl().loaded)
        return CURLE_FAILED_INIT;
    // Every piece of information is written through a pointer.
    va_list args;
    va_start(args, info);
    void* out = va_arg(args, void*);
    va_end(args);
    return curl().easyGetinfo(handle, info, out);
}

const char* curl_easy_strerror(CURLcode code)
{
    return curl().loaded ? curl().easyStrerror(code) : "libcurl (libcurl.so.4) could not be loaded";
}

curl_slist* curl_slist_append(curl_slist* list, const char* text)
{
    return curl().loaded ? curl().slistAppend(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list)
{
    if (curl().loaded)
        curl().slistFreeAll(list);
}

} // extern "C"
