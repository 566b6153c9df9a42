#pragma once

#include <dlfcn.h>

// Libraries the program opens at first use (libcurl, libcrypto, the SQLite of
// Qt's driver) are called through functions looked up by name.
namespace LibrarySymbols {

// Sets *function to the library's function of that name, typed as the caller
// declares it; false when the library has no such function.
template <typename F>
bool resolve(void* library, const char* name, F* function)
{
    *function = reinterpret_cast<F>(::dlsym(library, name));
    return *function != nullptr;
}

} // namespace LibrarySymbols
