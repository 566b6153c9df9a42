// The outer bundle's executable: it starts the inner application with the
// privileged-start marker, which is the only start the application takes as
// its own (any other start asks this launcher to run again).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

int main()
{
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        std::perror("KestrelFileEraser: cannot find its own location");
        return 1;
    }
    self[n] = '\0';
    std::string dir(self);
    dir.erase(dir.rfind('/')); // .../KestrelFileEraser.app/Contents/MacOS
    const std::string inner =
        dir + "/../Resources/VantorFileEraser.app/Contents/MacOS/VantorFileEraser";
    const char* marker = "***ElevatedStartToken***";
    char* const argv[] = {const_cast<char*>(inner.c_str()), const_cast<char*>(marker), nullptr};
    execv(inner.c_str(), argv);
    std::fprintf(stderr, "KestrelFileEraser: cannot start %s: %s\n", inner.c_str(), std::strerror(errno));
    return 1;
}
