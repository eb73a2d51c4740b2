/*
 * Hosts the embedding's view in a Win32 window. Construction replaces the window system's DPI
 * lookup with the embedding's. onCreated builds the view controller at the client size, registers
 * the plug-ins, makes the view a child and reveals the window on the engine's next frame. Messages
 * reach the controller before the base window.
 */
#include "host_window.h"

#include "plugins.h"

namespace {

WindowSystem withEmbeddingDpi(Embedding& embedding, WindowSystem system)
{
    // The lambda keeps a reference, so the embedding must outlive this window.
    system.dpiForMonitor = [&embedding](HMONITOR monitor) { return embedding.dpiForMonitor(monitor); };
    return system;
}

} // namespace

HostWindow::HostWindow(Embedding& embedding, Project project, WindowSystem system)
    : Win32Window(withEmbeddingDpi(embedding, std::move(system))), embedding_(embedding),
      project_(std::move(project))
{}

HostWindow::~HostWindow()
{
    controller_.reset();
}

bool HostWindow::onCreated()
{
    if (!Win32Window::onCreated())
        return false;
    const RECT frame = clientRect();
    controller_.reset();
    controller_ =
        embedding_.createViewController(frame.right - frame.left, frame.bottom - frame.top, project_);
    // A missing controller, engine or view makes creation report failure.
    if (!controller_ || !controller_->engine() || !controller_->view())
        return false;
    registerWindowsPlugins(*controller_->engine());
    attachChild(controller_->view());
    controller_->engine()->setNextFrameCallback([this] { reveal(); });
    controller_->forceRedraw();
    return true;
}

void HostWindow::onDestroyed()
{
    // Releasing the controller stops the engine.
    controller_.reset();
    Win32Window::onDestroyed();
}

LRESULT HostWindow::handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // A message the controller answers never reaches the font reload or the base window.
    if (controller_) {
        if (const std::optional<LRESULT> result =
                controller_->handleTopLevelWindowProc(window, message, wparam, lparam))
            return *result;
    }
    // After a font change the engine reloads the system fonts, and the message still goes on to
    // the base window.
    if (message == WM_FONTCHANGE && controller_ && controller_->engine())
        controller_->engine()->reloadSystemFonts();
    return Win32Window::handleMessage(window, message, wparam, lparam);
}
