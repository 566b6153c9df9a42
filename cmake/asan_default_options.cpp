// Linked into every executable of the AddressSanitizer build (VANTOR_ASAN).
// That build is for memory errors: use after free, overruns. The leak report
// at exit would list the objects Qt's platform plug-ins keep for the life of
// the process and fail the build tools and every test, so it is off by default;
// ASAN_OPTIONS set in the environment still takes precedence.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
