// The embedding the program runs with. Running the application's toolkit
// inside the view needs that toolkit built for Windows; this embedding does
// what the portable host does up to there: it loads the application library
// from the project, hands its entry the arguments, and gives the window a
// view that reports its first frame.
#include "runtime.h"
#include "win32_window.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Class of the view windows; registered by each start and shared by every view.
constexpr wchar_t viewClassName[] = L"OVRA_POS_TAMPILAN";
// Posted by forceRedraw and handled in viewProcedure, where it stands for a drawn frame and fires
// the engine's next-frame callback.
constexpr UINT frameMessage = WM_APP + 1;
// Painted over the whole view on WM_ERASEBKGND.
constexpr COLORREF background = RGB(0xF4, 0xF5, 0xF7);

using AppEntry = int (*)(int, const char* const*);

// Every plug-in gets this one registrar of its engine; opening a channel does nothing.
class StubRegistrar final : public PluginRegistrar {
public:
    void openChannel(const char*) override {}
};

class StubEngine final : public Engine {
public:
    void reloadSystemFonts() override {}
    void setNextFrameCallback(std::function<void()> callback) override { nextFrame = std::move(callback); }
    PluginRegistrar* registrarForPlugin(const char*) override { return &registrar; }

    // std::exchange empties the slot before the call, so each callback runs once and one set from
    // inside it is kept for the next frame.
    void frameDrawn()
    {
        if (auto callback = std::exchange(nextFrame, nullptr))
            callback();
    }

private:
    std::function<void()> nextFrame;
    StubRegistrar registrar;
};

LRESULT CALLBACK viewProcedure(HWND view, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Zero until start stores the engine, so a frame message that arrives earlier is answered
    // without a callback.
    auto* engine = reinterpret_cast<StubEngine*>(GetWindowLongPtrW(view, GWLP_USERDATA));
    switch (message) {
    case frameMessage:
        if (engine)
            engine->frameDrawn();
        return 0;
    case WM_ERASEBKGND: {
        RECT frame{};
        GetClientRect(view, &frame);
        HBRUSH brush = CreateSolidBrush(background);
        FillRect(reinterpret_cast<HDC>(wparam), &frame, brush);
        DeleteObject(brush);
        // Returning nonzero tells the system the background is already erased.
        return 1;
    }
    default:
        return DefWindowProcW(view, message, wparam, lparam);
    }
}

class StubController final : public ViewController {
public:
    ~StubController() override
    {
        if (view_ && IsWindow(view_))
            DestroyWindow(view_);
        if (app_)
            FreeLibrary(app_);
    }

    // Steps run in order: load the library, find its entry, call it with the arguments, then make
    // the view; any failure returns false and the destructor frees what was obtained.
    bool start(int width, int height, const Project& project)
    {
        // The full path from the executable's folder: never a search.
        app_ = LoadLibraryExW(project.appLibrary.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        if (!app_)
            return false;
        auto entry =
            reinterpret_cast<AppEntry>(reinterpret_cast<void*>(GetProcAddress(app_, "ovra_app_main")));
        if (!entry)
            return false;
        std::vector<const char*> argv;
        for (const std::string& a : project.entryArguments)
            argv.push_back(a.c_str());
        // A null ends argv as for a C main; the count leaves it out, e.g. two arguments give argc
        // 2 and three slots.
        argv.push_back(nullptr);
        // Any nonzero result from the entry stops the start.
        if (entry(static_cast<int>(project.entryArguments.size()), argv.data()) != 0)
            return false;

        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSW wc{};
        wc.lpfnWndProc = viewProcedure;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = viewClassName;
        // The result is ignored: a second registration fails only because the class already
        // exists.
        RegisterClassW(&wc); // already there for a second view
        // HWND_MESSAGE makes a message-only window; it gets a visible parent later through
        // SetParent, as Win32Window::attachChild does.
        view_ = CreateWindowExW(0, viewClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
                                HWND_MESSAGE, nullptr, instance, nullptr);
        if (!view_)
            return false;
        // Points into this controller, so it is valid while the controller lives; the destructor
        // destroys the view before the member goes.
        SetWindowLongPtrW(view_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&engine_));
        return true;
    }

    Engine* engine() override { return &engine_; }
    HWND view() override { return view_; }
    std::optional<LRESULT> handleTopLevelWindowProc(HWND, UINT, WPARAM, LPARAM) override
    {
        return std::nullopt;
    }
    // The posted message makes the next-frame callback run only when the message loop delivers it,
    // not inside this call.
    void forceRedraw() override
    {
        InvalidateRect(view_, nullptr, TRUE);
        PostMessageW(view_, frameMessage, 0, 0);
    }

private:
    HMODULE app_ = nullptr;
    HWND view_ = nullptr;
    StubEngine engine_;
};

class StubEmbedding final : public Embedding {
public:
    UINT dpiForMonitor(HMONITOR monitor) override { return systemWindowSystem().dpiForMonitor(monitor); }

    std::unique_ptr<ViewController> createViewController(int width, int height,
                                                         const Project& project) override
    {
        auto controller = std::make_unique<StubController>();
        if (!controller->start(width, height, project)) {
            // The caller only sees a null controller; the reason is on the error stream.
            std::fputs("Failed to create view controller.\n", stderr);
            return nullptr;
        }
        return controller;
    }
};

} // namespace

Embedding& programEmbedding()
{
    // Made on first call and kept until the program exits, so the reference stays valid.
    static StubEmbedding embedding;
    return embedding;
}
