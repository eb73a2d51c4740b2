#pragma once
// A DPI-aware top-level window of the program's own class, with one child
// window filling its client area and a title bar that follows the user's
// light or dark app theme.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

// What the window asks of the system; tests hand their own.
struct WindowSystem {
    // The DPI of a monitor.
    std::function<UINT(HMONITOR)> dpiForMonitor;
    // DwmSetWindowAttribute.
    std::function<HRESULT(HWND, DWORD, const void*, DWORD)> setWindowAttribute;
};

// The system's own: GetDpiForMonitor (96 where the system lacks it) and DWM.
WindowSystem systemWindowSystem();

// Sets the title bar of `window` dark when the user's app theme is dark, light
// when it is light; changes nothing when the theme cannot be read.
void applyTitleBarTheme(HWND window, const WindowSystem& system);

// The user's app theme: true for light, false for dark, none when unknown.
std::optional<bool> appsUseLightTheme();

class Win32Window {
public:
    struct Point {
        unsigned x;
        unsigned y;
    };
    struct Size {
        unsigned width;
        unsigned height;
    };

    explicit Win32Window(WindowSystem system = systemWindowSystem());
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the window hidden; origin and size in logical pixels.
    bool openAt(const std::wstring& title, Point origin, Size size);
    void reveal();
    void setQuitWhenClosed(bool quit);
    void attachChild(HWND content);
    RECT clientRect() const;
    void close();
    HWND handle() const { return window_; }

    static const wchar_t* className();

protected:
    virtual LRESULT handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    // Whether creation may go on.
    virtual bool onCreated() { return true; }
    virtual void onDestroyed() {}

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    static Win32Window* fromWindow(HWND window);
    // Destroys the window, then unregisters the class when no object is left.
    void destroy();

    WindowSystem system_;
    bool quitWhenClosed_ = false;
    HWND window_ = nullptr;
    HWND child_ = nullptr;
};
