// The Windows program: console, then the main window and its message loop.
#include "arguments.h"
#include "console.h"
#include "program.h"

#include <windows.h>

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int)
{
    attachConsole([] { programEmbedding().resyncOutputStreams(); });
    return runHost(programEmbedding(), collectCommandLineArguments());
}
