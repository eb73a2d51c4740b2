// The main window: DPI-scaled opening, the title bar theme, the child view,
// its messages, the plug-ins and the program's run with a stand-in embedding.
#include "host_window.h"
#include "plugins.h"
#include "program.h"
#include "uji_win.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Record written by the test's engine, registrars and controller; each test resets it with catatan
// = {} first.
struct Catatan {
    std::vector<std::string> registrar; // names, in the order asked
    std::vector<std::string> kanal; // "registrar>channel"
    int muatUlangFon = 0;
    int gambarUlang = 0;
    int kontrolerDilepas = 0;
    Project proyek;
    bool terlihatSaatFrame = false;
    // Filled by sistemUji with every value set for attribute 20.
    std::vector<BOOL> temaGelap; // every dark-mode attribute set
    bool waktuHabis = false;
};
Catatan catatan;

// Which part EmbeddingPalsu fails to produce; tidakAda makes everything.
enum class Kegagalan { tidakAda, tanpaKontroler, tanpaMesin, tanpaTampilan };

// A message the view controller answers itself.
constexpr UINT pesanMilikTampilan = WM_APP + 7;
// Posted by KontrolerPalsu::forceRedraw and handled only by prosedurTampilan.
constexpr UINT pesanFrame = WM_APP + 1;

class RegistrarPalsu final : public PluginRegistrar {
public:
    explicit RegistrarPalsu(std::string nama) : nama(std::move(nama)) {}
    // Records "registrar>channel" so the test checks both names and order.
    void openChannel(const char* kanal) override { catatan.kanal.push_back(nama + ">" + kanal); }
    std::string nama;
};

class MesinPalsu final : public Engine {
public:
    void reloadSystemFonts() override { ++catatan.muatUlangFon; }
    void setNextFrameCallback(std::function<void()> cb) override { frame = std::move(cb); }
    PluginRegistrar* registrarForPlugin(const char* nama) override
    {
        // Every request is recorded and gets a new registrar owned by this engine; unique_ptr
        // keeps each pointer valid as the vector grows.
        catatan.registrar.emplace_back(nama);
        registrar.push_back(std::make_unique<RegistrarPalsu>(nama));
        return registrar.back().get();
    }
    std::function<void()> frame;
    std::vector<std::unique_ptr<RegistrarPalsu>> registrar;
};

// Stored in the view's user data so its procedure reaches the engine and the close choice.
struct Tampilan {
    MesinPalsu* mesin;
    bool tutupSetelahFrame;
};

// The view draws its frame when the loop delivers the redraw; it may then
// close the top-level window as a user would.
LRESULT CALLBACK prosedurTampilan(HWND w, UINT pesan, WPARAM wp, LPARAM lp)
{
    if (pesan == pesanFrame) {
        auto* t = reinterpret_cast<Tampilan*>(GetWindowLongPtrW(w, GWLP_USERDATA));
        if (t && t->mesin->frame) {
            // Cleared before the call, so each callback runs once.
            auto cb = std::exchange(t->mesin->frame, nullptr);
            cb();
            const HWND atas = GetAncestor(w, GA_ROOT);
            // Checked right after the callback, so it shows whether the top-level window was
            // revealed by the first frame.
            catatan.terlihatSaatFrame = IsWindowVisible(atas);
            if (t->tutupSetelahFrame)
                PostMessageW(atas, WM_CLOSE, 0, 0);
        }
        return 0;
    }
    return DefWindowProcW(w, pesan, wp, lp);
}

class KontrolerPalsu final : public ViewController {
public:
    KontrolerPalsu(Kegagalan gagal, bool tutupSetelahFrame) : gagal(gagal), info{&mesin, tutupSetelahFrame}
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = prosedurTampilan;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"UJI_TAMPILAN";
        // The class is registered for each controller; later attempts fail harmlessly because it
        // already exists.
        RegisterClassW(&wc);
        // tanpaTampilan leaves the view null so the host sees no view.
        if (gagal != Kegagalan::tanpaTampilan) {
            tampilan = CreateWindowExW(0, L"UJI_TAMPILAN", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                       HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
            SetWindowLongPtrW(tampilan, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&info));
        }
    }
    ~KontrolerPalsu() override
    {
        ++catatan.kontrolerDilepas;
        if (tampilan && IsWindow(tampilan))
            DestroyWindow(tampilan);
    }
    // tanpaMesin hands the host a null engine while the view still exists.
    Engine* engine() override { return gagal == Kegagalan::tanpaMesin ? nullptr : &mesin; }
    HWND view() override { return tampilan; }
    std::optional<LRESULT> handleTopLevelWindowProc(HWND, UINT pesan, WPARAM, LPARAM) override
    {
        // The answer 42 lets the test see that the controller is asked before the window's own
        // handling.
        if (pesan == pesanMilikTampilan)
            return 42;
        return std::nullopt;
    }
    void forceRedraw() override
    {
        ++catatan.gambarUlang;
        PostMessageW(tampilan, pesanFrame, 0, 0);
    }

    Kegagalan gagal;
    MesinPalsu mesin;
    Tampilan info;
    HWND tampilan = nullptr;
};

class EmbeddingPalsu final : public Embedding {
public:
    UINT dpi = 96;
    Kegagalan gagal = Kegagalan::tidakAda;
    bool tutupSetelahFrame = false;
    KontrolerPalsu* terakhir = nullptr;

    UINT dpiForMonitor(HMONITOR) override { return dpi; }
    std::unique_ptr<ViewController> createViewController(int, int, const Project& proyek) override
    {
        // Recorded before any failure, so the tests can check the project even when no controller
        // is made.
        catatan.proyek = proyek;
        if (gagal == Kegagalan::tanpaKontroler)
            return nullptr;
        auto k = std::make_unique<KontrolerPalsu>(gagal, tutupSetelahFrame);
        terakhir = k.get();
        return k;
    }
};

WindowSystem sistemUji()
{
    WindowSystem s;
    // A fixed 96 DPI keeps sizes unscaled whatever the monitor.
    s.dpiForMonitor = [](HMONITOR) { return 96u; };
    // Records the value instead of calling DWM, and succeeds for every attribute.
    s.setWindowAttribute = [](HWND, DWORD atribut, const void* nilai, DWORD ukuran) -> HRESULT {
        if (atribut == 20 && ukuran == sizeof(BOOL))
            catatan.temaGelap.push_back(*static_cast<const BOOL*>(nilai));
        return S_OK;
    };
    return s;
}

// Lets the posted redraw through, as the message loop would.
void prosesPesan()
{
    MSG m;
    // Drains the queue without waiting and returns once it is empty.
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
}

RECT kotakJendela(HWND w)
{
    RECT r{};
    GetWindowRect(w, &r);
    return r;
}

std::string teks(RECT r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
        std::to_string(r.bottom);
}

bool kelasTerdaftar()
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    // Nonzero only while the window class is registered for this module.
    return GetClassInfoExW(GetModuleHandleW(nullptr), Win32Window::className(), &wc);
}

constexpr wchar_t kunciTema[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

void aturTema(const std::optional<DWORD>& nilai)
{
    // A value writes a DWORD; none deletes the value so the theme reads as unknown.
    if (nilai)
        RegSetKeyValueW(HKEY_CURRENT_USER, kunciTema, L"AppsUseLightTheme", REG_DWORD, &*nilai,
                        sizeof(DWORD));
    else
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kunciTema, L"AppsUseLightTheme");
}

void terbukaDiKotakBerskalaDpi()
{
    // At 120 DPI the scale is 1.25: 10 becomes 12 and 1280 becomes 1600, so right is 1612; at 144,
    // 1.5 gives 15 and 1935.
    struct Baris {
        UINT dpi;
        RECT harapan;
    };
    // Origin (10,10) and 1280x720 logical pixels, cut to whole pixels.
    const Baris baris[] = {
        {96, {10, 10, 1290, 730}},
        {120, {12, 12, 1612, 912}},
        {144, {15, 15, 1935, 1095}},
    };
    for (const Baris& b : baris) {
        // Reset per row so earlier windows leave no records.
        catatan = {};
        EmbeddingPalsu e;
        e.dpi = b.dpi;
        HostWindow w(e, Project{}, sistemUji());
        UJI_PERIKSA(w.openAt(L"Ovra POS", {10, 10}, {1280, 720}));
        UJI_SAMA(teks(kotakJendela(w.handle())), teks(b.harapan));
        wchar_t judul[64]{};
        GetWindowTextW(w.handle(), judul, 64);
        UJI_PERIKSA(std::wstring(judul) == L"Ovra POS");
        UJI_PERIKSA((GetWindowLongW(w.handle(), GWL_STYLE) & WS_OVERLAPPEDWINDOW) == WS_OVERLAPPEDWINDOW);
    }
}

void terlihatSetelahFramePertama()
{
    catatan = {};
    EmbeddingPalsu e;
    HostWindow w(e, Project{}, sistemUji());
    UJI_PERIKSA(w.openAt(L"Ovra POS", {10, 10}, {1280, 720}));
    // The test expects the window still hidden after opening, with exactly one redraw asked.
    UJI_PERIKSA(!IsWindowVisible(w.handle()));
    UJI_SAMA(catatan.gambarUlang, 1);
    // Delivering the posted frame message runs the next-frame callback.
    prosesPesan();
    UJI_PERIKSA(catatan.terlihatSaatFrame);
    UJI_PERIKSA(IsWindowVisible(w.handle()));
}

void temaJudulDariRegistri()
{
    struct Baris {
        const char* nama;
        std::optional<DWORD> nilai;
        std::vector<BOOL> harapan;
    };
    // A stored 0 means dark and expects one TRUE, a stored 1 expects one FALSE, and a missing
    // value expects no call.
    const Baris baris[] = {
        {"gelap", 0u, {TRUE}},
        {"terang", 1u, {FALSE}},
        {"tidak ada", std::nullopt, {}},
    };
    for (const Baris& b : baris) {
        catatan = {};
        aturTema(b.nilai);
        Win32Window w(sistemUji());
        UJI_PERIKSA(w.openAt(L"Ovra POS", {10, 10}, {640, 480}));
        if (catatan.temaGelap != b.harapan)
            throw uji::Gagal{std::string(b.nama) + ": " + std::to_string(catatan.temaGelap.size()) +
                             " calls"};
    }
    // A value of the wrong kind is not a theme.
    catatan = {};
    // Four bytes hold "0" and its terminator as UTF-16, a REG_SZ that the DWORD read rejects.
    RegSetKeyValueW(HKEY_CURRENT_USER, kunciTema, L"AppsUseLightTheme", REG_SZ, L"0", 4);
    {
        Win32Window w(sistemUji());
        UJI_PERIKSA(w.openAt(L"Ovra POS", {10, 10}, {640, 480}));
        UJI_PERIKSA(catatan.temaGelap.empty());
    }
    // A theme change while running is followed at the next colourisation change.
    catatan = {};
    aturTema(1u);
    Win32Window w(sistemUji());
    UJI_PERIKSA(w.openAt(L"Ovra POS", {10, 10}, {640, 480}));
    aturTema(0u);
    SendMessageW(w.handle(), WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    // FALSE comes from opening while the theme is light, TRUE from the message after the switch to
    // dark.
    UJI_PERIKSA((catatan.temaGelap == std::vector<BOOL>{FALSE, TRUE}));
    // Deletes the value so later rows and tests start without it.
    aturTema(std::nullopt);
}

void tampilanMengisiJendelaDanMengikutiPesan()
{
    catatan = {};
    EmbeddingPalsu e;
    HostWindow w(e, Project{}, sistemUji());
    UJI_PERIKSA(w.openAt(L"Ovra POS", {10, 10}, {1280, 720}));
    // Lets posted messages through first, including the frame that may reveal the window.
    prosesPesan();
    const HWND v = e.terakhir->tampilan;
    UJI_PERIKSA(GetParent(v) == w.handle());

    auto klienSama = [&] {
        RECT k{};
        RECT t{};
        GetClientRect(w.handle(), &k);
        GetClientRect(v, &t);
        return teks(k) == teks(t);
    };
    UJI_PERIKSA(klienSama());
    // The resize sends WM_SIZE, which must stretch the view to the new client area.
    SetWindowPos(w.handle(), nullptr, 0, 0, 900, 600, SWP_NOMOVE | SWP_NOZORDER);
    UJI_PERIKSA(klienSama());

    // Moved to a monitor of another DPI: the rectangle the system suggests.
    RECT saran{100, 80, 1700, 980};
    // WM_DPICHANGED answers 0 and the window takes the suggested 1600 by 900 rectangle.
    UJI_SAMA(SendMessageW(w.handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&saran)),
             0);
    UJI_SAMA(teks(kotakJendela(w.handle())), teks(saran));
    UJI_PERIKSA(klienSama());

    SetFocus(w.handle());
    // Activation must hand the focus on to the view.
    SendMessageW(w.handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    UJI_PERIKSA(GetFocus() == v);

    // The test expects a font change to reach the engine's reloadSystemFonts once.
    SendMessageW(w.handle(), WM_FONTCHANGE, 0, 0);
    UJI_SAMA(catatan.muatUlangFon, 1);

    // The view controller answers first when it handles a message.
    UJI_SAMA(SendMessageW(w.handle(), pesanMilikTampilan, 0, 0), 42);
}

void pluginDidaftarkanBerurutan()
{
    catatan = {};
    EmbeddingPalsu e;
    HostWindow w(e, Project{}, sistemUji());
    UJI_PERIKSA(w.openAt(L"Ovra POS", {10, 10}, {1280, 720}));
    // The exact order the test expects the plug-ins to be asked for.
    const std::vector<std::string> nama = {"PemilihBerkasPlugin", "PenyimpananAmanPlugin", "PencetakanPlugin",
                                           "InfoLayarPlugin", "PengelolaJendelaPlugin"};
    UJI_PERIKSA(catatan.registrar == nama);
    const std::vector<std::string> kanal = {
        "PemilihBerkasPlugin>ovra/pemilih_berkas", "PenyimpananAmanPlugin>ovra/penyimpanan_aman",
        "PencetakanPlugin>ovra/pencetakan", "InfoLayarPlugin>ovra/info_layar",
        "PengelolaJendelaPlugin>ovra/pengelola_jendela"};
    UJI_PERIKSA(catatan.kanal == kanal);
}

void kelasDilepasSetelahJendelaTerakhir()
{
    {
        // Two objects share the class; closing one must leave it registered for the other.
        Win32Window a(sistemUji());
        {
            Win32Window b(sistemUji());
            UJI_PERIKSA(a.openAt(L"a", {0, 0}, {100, 100}));
            UJI_PERIKSA(b.openAt(L"b", {0, 0}, {100, 100}));
        }
        UJI_PERIKSA(kelasTerdaftar());
        UJI_PERIKSA(IsWindow(a.handle()));
    }
    // Gone only after the last object's destructor.
    UJI_PERIKSA(!kelasTerdaftar());
    // And registered again for the next window.
    Win32Window c(sistemUji());
    // Opening after unregistering must register the class again.
    UJI_PERIKSA(c.openAt(L"c", {0, 0}, {100, 100}));
}

void tutupMengakhiriLoopHanyaBilaDiminta()
{
    // Each round's window is destroyed by WM_CLOSE, so nothing carries over to the next.
    for (bool keluar : {false, true}) {
        Win32Window w(sistemUji());
        UJI_PERIKSA(w.openAt(L"w", {0, 0}, {100, 100}));
        w.setQuitWhenClosed(keluar);
        // DefWindowProcW answers WM_CLOSE by destroying the window, which clears the handle
        // through WM_DESTROY.
        SendMessageW(w.handle(), WM_CLOSE, 0, 0);
        UJI_PERIKSA(w.handle() == nullptr);
        MSG m;
        const bool adaQuit = PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        UJI_SAMA(adaQuit, keluar);
        // PostQuitMessage(0) puts 0 in wParam.
        if (adaQuit)
            UJI_SAMA(m.wParam, WPARAM(0));
    }
}

// Ends the loop when the window did not end it in time.
void CALLBACK batasWaktu(HWND, UINT, UINT_PTR, DWORD)
{
    // Runs from DispatchMessageW inside runHost's loop and ends it with WM_QUIT.
    catatan.waktuHabis = true;
    PostQuitMessage(0);
}

void programBerakhirNolSetelahDitutup()
{
    catatan = {};
    EmbeddingPalsu e;
    e.tutupSetelahFrame = true;
    const std::vector<std::string> argumen = {"\xE6\x9D\xB1\xE4\xBA\xAC", ""};
    // A ten-second guard so a window that never closes cannot hang the test.
    const UINT_PTR penjaga = SetTimer(nullptr, 0, 10000, batasWaktu);
    // The controller closes the window after the first frame, so runHost should return 0.
    UJI_SAMA(runHost(e, argumen, sistemUji()), 0);
    KillTimer(nullptr, penjaga);
    UJI_PERIKSA(!catatan.waktuHabis);
    UJI_PERIKSA(catatan.terlihatSaatFrame);
    // The controller must be released exactly once by the end of runHost.
    UJI_SAMA(catatan.kontrolerDilepas, 1);
    UJI_PERIKSA(catatan.proyek.entryArguments == argumen);
    const std::wstring& pustaka = catatan.proyek.appLibrary;
    // Twelve characters: the backslash, data, another backslash and app.so.
    UJI_PERIKSA(pustaka.size() > 12 && pustaka.substr(pustaka.size() - 12) == L"\\data\\app.so");
    // A drive letter then a colon marks a full path.
    UJI_PERIKSA(pustaka.find(L':') == 1); // a full path, not one from the current folder
    UJI_PERIKSA(FindWindowW(Win32Window::className(), nullptr) == nullptr);
    // Closing the last window must also unregister the class.
    UJI_PERIKSA(!kelasTerdaftar());
}

void programBerakhirSatuTanpaTampilan()
{
    // Each failure must end with exit code 1, no window left and no WM_QUIT left queued.
    for (Kegagalan g : {Kegagalan::tanpaKontroler, Kegagalan::tanpaMesin, Kegagalan::tanpaTampilan}) {
        catatan = {};
        EmbeddingPalsu e;
        e.gagal = g;
        UJI_SAMA(runHost(e, {}, sistemUji()), 1);
        UJI_PERIKSA(!catatan.terlihatSaatFrame);
        UJI_PERIKSA(FindWindowW(Win32Window::className(), nullptr) == nullptr);
        MSG m;
        UJI_PERIKSA(!PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    }
}

} // namespace

int main()
{
    return uji::jalankanSemua({
        {"terbukaDiKotakBerskalaDpi", terbukaDiKotakBerskalaDpi},
        {"terlihatSetelahFramePertama", terlihatSetelahFramePertama},
        {"temaJudulDariRegistri", temaJudulDariRegistri},
        {"tampilanMengisiJendelaDanMengikutiPesan", tampilanMengisiJendelaDanMengikutiPesan},
        {"pluginDidaftarkanBerurutan", pluginDidaftarkanBerurutan},
        {"kelasDilepasSetelahJendelaTerakhir", kelasDilepasSetelahJendelaTerakhir},
        {"tutupMengakhiriLoopHanyaBilaDiminta", tutupMengakhiriLoopHanyaBilaDiminta},
        {"programBerakhirNolSetelahDitutup", programBerakhirNolSetelahDitutup},
        {"programBerakhirSatuTanpaTampilan", programBerakhirSatuTanpaTampilan},
    });
}
