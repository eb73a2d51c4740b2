/*
 * Builds the project's paths from the folder of the running executable, so the data is found
 * whatever the current folder is.
 */
#include "runtime.h"

namespace {

std::wstring executableFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // On failure the folder is empty, so every path begins at the backslash before the data
        // folder.
        if (n == 0)
            return {};
        // A result equal to the buffer size means the path was cut: the buffer doubles, e.g. 260
        // to 520 for a 300-character path, then shrinks to 300.
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

} // namespace

Project projectFromFolder(const std::wstring& dataFolder)
{
    // Full paths from the executable's folder, never from the current one.
    const std::wstring base = executableFolder() + L"\\" + dataFolder;
    return {base + L"\\assets", base + L"\\icudtl.dat", base + L"\\app.so", {}};
}
