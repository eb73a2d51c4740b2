#include "console.h"

#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>

namespace {

// Whether the C stream leads somewhere (a GUI program starts without).
bool leadsSomewhere(FILE* stream)
{
    const int fd = _fileno(stream);
    if (fd < 0)
        return false;
    const intptr_t h = _get_osfhandle(fd);
    return h != -1 && h != -2 && h != 0;
}

// Points the C streams that lead nowhere at the console; a stream the parent
// redirected (to a file or a pipe) stays where it is.
void toConsole(bool force)
{
    FILE* stream = nullptr;
    if (force || !leadsSomewhere(stdout)) {
        if (freopen_s(&stream, "CONOUT$", "w", stdout) == 0)
            setvbuf(stdout, nullptr, _IONBF, 0);
    }
    if (force || !leadsSomewhere(stderr)) {
        if (freopen_s(&stream, "CONOUT$", "w", stderr) != 0)
            _dup2(_fileno(stdout), 2);
        setvbuf(stderr, nullptr, _IONBF, 0);
    }
    std::ios::sync_with_stdio();
    std::cout.clear();
    std::cerr.clear();
}

} // namespace

void openDebugConsole(const std::function<void()>& resync)
{
    if (!AllocConsole())
        return;
    toConsole(true);
    if (resync)
        resync();
}

void attachConsole(const std::function<void()>& resync)
{
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        toConsole(false);
        if (resync)
            resync();
        return;
    }
    if (IsDebuggerPresent())
        openDebugConsole(resync);
}
