#pragma once
// The program's main window with the application inside: the embedding's
// view fills it, and it shows itself with the application's first frame.
#include "runtime.h"
#include "win32_window.h"

#include <memory>

class HostWindow : public Win32Window {
public:
    // The monitor DPI comes from the embedding, whatever `system` says.
    HostWindow(Embedding& embedding, Project project, WindowSystem system = systemWindowSystem());
    ~HostWindow() override;

protected:
    LRESULT handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool onCreated() override;
    void onDestroyed() override;

private:
    Embedding& embedding_;
    Project project_;
    std::unique_ptr<ViewController> controller_;
};
