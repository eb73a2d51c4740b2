// A stand-in application library for the program's test: it writes the
// arguments it is handed, one per line, to "argumen.txt" beside itself.
#include <windows.h>

#include <cstdio>
#include <string>

extern "C" __declspec(dllexport) int ovra_app_main(int argc, const char* const* argv)
{
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ovra_app_main), &self);
    wchar_t path[MAX_PATH]{};
    GetModuleFileNameW(self, path, MAX_PATH);
    std::wstring file(path);
    file = file.substr(0, file.find_last_of(L'\\') + 1) + L"argumen.txt";
    FILE* out = _wfopen(file.c_str(), L"wb");
    if (!out)
        return 1;
    for (int i = 0; i < argc; ++i)
        std::fprintf(out, "%s\n", argv[i]);
    std::fclose(out);
    return 0;
}
