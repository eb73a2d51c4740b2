/*
 * Runs the whole program on this thread: COM in a single-threaded apartment, the project from the
 * executable's data folder with the given arguments, then the main window and its message loop
 * until closing it posts WM_QUIT.
 */
#include "program.h"

#include "host_window.h"

#include <objbase.h>

int runHost(Embedding& embedding, std::vector<std::string> arguments, WindowSystem system)
{
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    Project project = projectFromFolder(L"data");
    project.entryArguments = std::move(arguments);

    int exitCode = 0;
    {
        // The window lives in its own scope so it and its view are gone before CoUninitialize
        // runs.
        HostWindow window(embedding, std::move(project), std::move(system));
        if (!window.openAt(L"Ovra POS", {10, 10}, {1280, 720})) {
            exitCode = 1;
        } else {
            window.setQuitWhenClosed(true);
            MSG message;
            // GetMessage answers -1 on failure: that ends the loop too.
            while (GetMessageW(&message, nullptr, 0, 0) > 0) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }

    // S_FALSE also counts as success here and needs its matching CoUninitialize.
    if (SUCCEEDED(com))
        CoUninitialize();
    return exitCode;
}
