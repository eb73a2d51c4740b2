// pelta.exe as shop staff start it: its resources, its window, the
// arguments its application receives, and its exit codes.
#include "uji_win.h"

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kelas[] = L"OVRA_POS_JENDELA";

std::wstring folderIni()
{
    wchar_t path[MAX_PATH]{};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring p(path);
    // The folder of the running test executable, without a trailing backslash; the program under
    // test and its "data" folder are looked up beside it.
    return p.substr(0, p.find_last_of(L'\\'));
}

// Owns one child process; its destructor makes sure a check that throws mid-case never leaves the
// child running or its handles open.
struct Proses {
    PROCESS_INFORMATION info{};
    // The command line is taken by value because CreateProcessW may write into that buffer, which
    // must therefore be mutable.
    bool mulai(const std::wstring& exe, std::wstring baris, HANDLE stderrKe = nullptr)
    {
        STARTUPINFOW si{};
        si.cb = sizeof si;
        if (stderrKe) {
            si.dwFlags = STARTF_USESTDHANDLES;
            si.hStdError = stderrKe;
            si.hStdOutput = stderrKe;
        }
        // Handles are inherited only when an output handle is given, so the log file reaches the
        // child only in that case.
        return CreateProcessW(exe.c_str(), baris.data(), nullptr, nullptr, stderrKe != nullptr, 0, nullptr,
                              nullptr, &si, &info);
    }
    DWORD tunggu(DWORD ms)
    {
        // A timeout or a failed wait both report STILL_ACTIVE, the same value a still-running
        // process would give.
        if (WaitForSingleObject(info.hProcess, ms) != WAIT_OBJECT_0)
            return STILL_ACTIVE;
        DWORD kode = STILL_ACTIVE;
        GetExitCodeProcess(info.hProcess, &kode);
        return kode;
    }
    ~Proses()
    {
        if (info.hProcess) {
            // A child still running at this point is killed with code 99 before its handles are
            // closed.
            if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT)
                TerminateProcess(info.hProcess, 99);
            CloseHandle(info.hProcess);
            CloseHandle(info.hThread);
        }
    }
};

// Polls every 50 ms for a visible window of this class and title; with 30000 ms that is at most
// 600 tries before giving up with null.
HWND tungguJendelaTerlihat(DWORD ms)
{
    for (DWORD t = 0; t < ms; t += 50) {
        HWND w = FindWindowW(kelas, L"Ovra POS");
        if (w && IsWindowVisible(w))
            return w;
        Sleep(50);
    }
    return nullptr;
}

// Whole file as raw bytes; a missing file gives an empty string.
std::string isiBerkas(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void sumberDayaProgram()
{
    const std::wstring exe = folderIni() + L"\\pelta.exe";
    // Loaded as a data file so its resources can be read without running any of its code.
    HMODULE m =
        LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    UJI_PERIKSA(m != nullptr);
    UJI_PERIKSA(FindResourceW(m, MAKEINTRESOURCEW(101), RT_GROUP_ICON) != nullptr);
    HRSRC r = FindResourceW(m, MAKEINTRESOURCEW(1), RT_MANIFEST);
    UJI_PERIKSA(r != nullptr);
    // The manifest is not null-terminated, so its length comes from the resource size.
    const std::string manifest(static_cast<const char*>(LockResource(LoadResource(m, r))),
                               SizeofResource(m, r));
    UJI_PERIKSA(manifest.find("PerMonitorV2") != std::string::npos);
    UJI_PERIKSA(manifest.find("level=\"asInvoker\"") != std::string::npos);
    UJI_PERIKSA(manifest.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}") != std::string::npos);
    HRSRC v = FindResourceW(m, MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
    UJI_PERIKSA(v != nullptr);
    const char* vb = static_cast<const char*>(LockResource(LoadResource(m, v)));
    // The version block is read as UTF-16 units; dividing by the unit size drops any odd trailing
    // byte.
    const std::wstring versi(reinterpret_cast<const wchar_t*>(vb), SizeofResource(m, v) / sizeof(wchar_t));
    UJI_PERIKSA(versi.find(L"2.0.10+11") != std::wstring::npos);
    FreeLibrary(m);
}

void dibukaDanDitutupDenganKodeNol()
{
    const std::wstring folder = folderIni();
    const std::wstring catatan = folder + L"\\data\\argumen.txt";
    // Removed first so a file left by an earlier run cannot satisfy the check below.
    DeleteFileW(catatan.c_str());
    Proses p;
    // Non-Latin texts, an empty one, and one with an unpaired surrogate.
    UJI_PERIKSA(p.mulai(
        folder + L"\\pelta.exe",
        L"pelta.exe \"Jalan \u00D1and\u00FA\" \u6771\u4EAC \"\" \u1265\u122D\u1203\u1295 rusak\xD800"));
    const HWND w = tungguJendelaTerlihat(30000);
    UJI_PERIKSA(w != nullptr);
    RECT r{};
    GetWindowRect(w, &r);
    UJI_SAMA(r.left, 10L);
    UJI_SAMA(r.top, 10L);
    UJI_SAMA(r.right - r.left, 1280L);
    UJI_SAMA(r.bottom - r.top, 720L);
    // Each argument after the program name comes back as one UTF-8 line; the empty argument and
    // the one with the unpaired surrogate both arrive as empty lines.
    UJI_SAMA(isiBerkas(catatan),
             std::string("Jalan \xC3\x91"
                         "and\xC3\xBA\n\xE6\x9D\xB1\xE4\xBA\xAC\n\n"
                         "\xE1\x89\xA5\xE1\x88\xAD\xE1\x88\x83\xE1\x8A\x95\n\n"));
    // Closed as a user would close it; the program must then end with code 0.
    PostMessageW(w, WM_CLOSE, 0, 0);
    UJI_SAMA(p.tunggu(30000), DWORD(0));
}

void tanpaPustakaAplikasiBerakhirSatu()
{
    // A copy of the program in a folder without "data".
    wchar_t tmp[MAX_PATH]{};
    GetTempPathW(MAX_PATH, tmp);
    // The process id keeps folders of concurrent runs apart.
    const std::wstring folder =
        std::wstring(tmp) + L"pelta_tanpa_data_" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring exe = folder + L"\\pelta.exe";
    UJI_PERIKSA(CopyFileW((folderIni() + L"\\pelta.exe").c_str(), exe.c_str(), FALSE));
    const std::wstring log = folder + L"\\keluaran.txt";
    // Inheritable, so the child can write its error output into this file.
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE keluaran =
        CreateFileW(log.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &sa, CREATE_ALWAYS, 0, nullptr);
    UJI_PERIKSA(keluaran != INVALID_HANDLE_VALUE);
    DWORD kode;
    {
        Proses p;
        UJI_PERIKSA(p.mulai(exe, L"pelta.exe", keluaran));
        kode = p.tunggu(30000);
    }
    CloseHandle(keluaran);
    UJI_SAMA(kode, DWORD(1));
    UJI_PERIKSA(isiBerkas(log).find("Failed to create view controller.") != std::string::npos);
    // The failed start must not leave a window behind.
    UJI_PERIKSA(FindWindowW(kelas, nullptr) == nullptr);
    DeleteFileW(log.c_str());
    DeleteFileW(exe.c_str());
    RemoveDirectoryW(folder.c_str());
}

} // namespace

int main()
{
    // The exit code is the number of failed cases.
    return uji::jalankanSemua({
        {"sumberDayaProgram", sumberDayaProgram},
        {"dibukaDanDitutupDenganKodeNol", dibukaDanDitutupDenganKodeNol},
        {"tanpaPustakaAplikasiBerakhirSatu", tanpaPustakaAplikasiBerakhirSatu},
    });
}
