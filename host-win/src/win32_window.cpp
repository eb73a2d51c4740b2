/*
 * Creates top-level windows of one shared class, scaled from logical pixels by the monitor's DPI,
 * with a title bar that follows the user's light or dark app theme. The class is registered when a
 * window first opens and unregistered by destroy once no Win32Window object is left.
 * windowProcedure ties each native window to its object at WM_NCCREATE through GWLP_USERDATA and
 * passes later messages to the virtual handleMessage, which keeps the attached child filling the
 * client area and focused. Closing runs onDestroyed then destroy, whether the object or the
 * window's own WM_DESTROY starts it.
 */
#include "win32_window.h"

#include <dwmapi.h>

#include <cmath>
#include <optional>

namespace {

constexpr wchar_t windowClassName[] = L"OVRA_POS_JENDELA";
constexpr WORD iconResource = 101;
// DWMWA_USE_IMMERSIVE_DARK_MODE (not every SDK names it).
constexpr DWORD darkModeAttribute = 20;
// The registry key and value read by appsUseLightTheme.
constexpr wchar_t themeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t themeValue[] = L"AppsUseLightTheme";

// Counts live Win32Window objects, not open windows: the constructor adds one and the destructor
// removes it before closing.
int liveWindows = 0;
// Set once the class is registered; cleared only when unregistering succeeds.
bool classRegistered = false;

int scaled(unsigned logical, double scale)
{
    // Truncates toward zero, e.g. 10 at 120 DPI gives 12.5 and so 12.
    return static_cast<int>(logical * scale);
}

// Non-client DPI scaling where the system has it (Windows 10 1607 on).
void enableNonClientDpiScaling(HWND window)
{
    // Looked up by name each time, so a system without the function just skips it.
    HMODULE user32 = LoadLibraryW(L"User32.dll");
    if (!user32)
        return;
    using Fn = BOOL(WINAPI*)(HWND);
    if (auto fn = reinterpret_cast<Fn>(
            reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling"))))
        fn(window);
    FreeLibrary(user32);
}

UINT systemDpi(HMONITOR monitor)
{
    // shcore is loaded when asked: the program starts on systems without it.
    static const auto getDpi = []() -> HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*) {
        HMODULE shcore = LoadLibraryW(L"Shcore.dll");
        if (!shcore)
            return nullptr;
        return reinterpret_cast<HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*)>(
            reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")));
    }();
    UINT x = 96;
    UINT y = 96;
    // Falls back to 96 when the function is missing, the monitor is null, the call fails or it
    // reports zero; only the horizontal DPI is returned.
    if (getDpi && monitor && SUCCEEDED(getDpi(monitor, 0 /* MDT_EFFECTIVE_DPI */, &x, &y)) && x > 0)
        return x;
    return 96;
}

} // namespace

WindowSystem systemWindowSystem()
{
    return {systemDpi, [](HWND w, DWORD attribute, const void* value, DWORD size) {
                return DwmSetWindowAttribute(w, attribute, value, size);
            }};
}

std::optional<bool> appsUseLightTheme()
{
    DWORD value = 0;
    DWORD size = sizeof value;
    // RRF_RT_REG_DWORD takes only a DWORD, so a value of another type fails and counts as unknown.
    const LSTATUS rc =
        RegGetValueW(HKEY_CURRENT_USER, themeKey, themeValue, RRF_RT_REG_DWORD, nullptr, &value, &size);
    if (rc != ERROR_SUCCESS)
        return std::nullopt;
    // Any nonzero value means light.
    return value != 0;
}

void applyTitleBarTheme(HWND window, const WindowSystem& system)
{
    const std::optional<bool> light = appsUseLightTheme();
    // An unknown theme or no attribute setter leaves the title bar as the system made it.
    if (!light || !system.setWindowAttribute)
        return;
    // The attribute asks for dark, so it is the inverse of light: 0 in the registry gives TRUE.
    const BOOL dark = *light ? FALSE : TRUE;
    system.setWindowAttribute(window, darkModeAttribute, &dark, sizeof dark);
}

Win32Window::Win32Window(WindowSystem system) : system_(std::move(system))
{
    ++liveWindows;
}

Win32Window::~Win32Window()
{
    // Decremented before close so destroy sees zero for the last object and unregisters the class.
    --liveWindows;
    close();
}

const wchar_t* Win32Window::className()
{
    return windowClassName;
}

bool Win32Window::openAt(const std::wstring& title, Point origin, Size size)
{
    // Opening again first destroys any window this object already has.
    close();

    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!classRegistered) {
        WNDCLASSW wc{};
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = windowProcedure;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(iconResource));
        wc.lpszClassName = windowClassName;
        // A class left by another path is accepted as registered.
        if (!RegisterClassW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
            return false;
        classRegistered = true;
    }

    const POINT at{static_cast<LONG>(origin.x), static_cast<LONG>(origin.y)};
    // The monitor nearest the unscaled origin chooses the DPI.
    const HMONITOR monitor = MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST);
    const UINT dpi = system_.dpiForMonitor ? system_.dpiForMonitor(monitor) : 96;
    // At 144 DPI the scale is 1.5: origin 10 becomes 15 and width 1280 becomes 1920, so the window
    // spans 15 to 1935.
    const double scale = dpi / 96.0;

    // Passing this lets WM_NCCREATE bind the window to the object; without WS_VISIBLE the window
    // starts hidden.
    const HWND window =
        CreateWindowExW(0, windowClassName, title.c_str(), WS_OVERLAPPEDWINDOW, scaled(origin.x, scale),
                        scaled(origin.y, scale), scaled(size.width, scale), scaled(size.height, scale),
                        nullptr, nullptr, instance, this);
    if (!window)
        return false;

    applyTitleBarTheme(window, system_);
    // A false from onCreated makes openAt fail while the window stays open.
    return onCreated();
}

void Win32Window::reveal()
{
    if (window_)
        ShowWindow(window_, SW_SHOWNORMAL);
}

void Win32Window::setQuitWhenClosed(bool quit)
{
    quitWhenClosed_ = quit;
}

void Win32Window::attachChild(HWND content)
{
    child_ = content;
    // Reparenting a message-only or foreign window makes it a child drawn inside this one.
    SetParent(content, window_);
    const RECT frame = clientRect();
    MoveWindow(content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
    SetFocus(child_);
}

RECT Win32Window::clientRect() const
{
    RECT frame{};
    if (window_)
        GetClientRect(window_, &frame);
    return frame;
}

void Win32Window::close()
{
    // onDestroyed runs even when there is no window, and again when WM_DESTROY calls close.
    onDestroyed();
    destroy();
}

void Win32Window::destroy()
{
    // Forgotten before destroying: WM_DESTROY comes back here.
    if (HWND window = window_) {
        window_ = nullptr;
        child_ = nullptr;
        DestroyWindow(window);
    }
    // Runs on every destroy, so the last object's destructor unregisters the class;
    // UnregisterClassW fails while windows of the class remain.
    if (liveWindows == 0 && classRegistered) {
        if (UnregisterClassW(windowClassName, GetModuleHandleW(nullptr)))
            classRegistered = false;
    }
}

Win32Window* Win32Window::fromWindow(HWND window)
{
    return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK Win32Window::windowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Messages before WM_NCCREATE find no object, since the user data starts at zero, and go to
    // DefWindowProcW.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        auto* self = static_cast<Win32Window*>(create->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        // Must run during WM_NCCREATE for the title bar and borders to scale with DPI.
        enableNonClientDpiScaling(window);
        self->window_ = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    if (Win32Window* self = fromWindow(window))
        return self->handleMessage(window, message, wparam, lparam);
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_DESTROY:
        // The window is going: nothing of this object may reach it again.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        window_ = nullptr;
        child_ = nullptr;
        // With the fields cleared, close only runs onDestroyed and the class check, never
        // DestroyWindow again.
        close();
        // Only when asked, so closing a secondary window leaves the message loop running.
        if (quitWhenClosed_)
            PostQuitMessage(0);
        return 0;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lparam);
        // lparam holds the rectangle the system suggests for the new DPI, e.g. 100,80,1700,980
        // gives 1600 by 900.
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE: {
        // Each resize stretches the child over the whole client area.
        if (child_) {
            const RECT frame = clientRect();
            MoveWindow(child_, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                       TRUE);
        }
        return 0;
    }
    case WM_ACTIVATE:
        if (child_)
            SetFocus(child_);
        return 0;
    // Reread on colourisation changes, so a theme switch while running reaches the title bar.
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        applyTitleBarTheme(window, system_);
        return 0;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}
