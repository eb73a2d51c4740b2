// The command line reaches the application as UTF-8 texts.
#include "arguments.h"
#include "uji_win.h"

#include <windows.h>

#include <vector>

namespace {

using Daftar = std::vector<std::string>;

// Formats a list for failure messages, each item quoted and followed by a space, e.g. ["a" "" ].
std::string tampilDaftar(const Daftar& d)
{
    std::string s = "[";
    for (const auto& a : d)
        s += "\"" + a + "\" ";
    return s + "]";
}

void utf8DariUtf16()
{
    struct Baris {
        const wchar_t* teks;
        std::string harapan;
    };
    // Null and empty input both give an empty text; any unpaired or misordered surrogate makes the
    // whole result empty rather than a partial one.
    const Baris baris[] = {
        {nullptr, ""},
        {L"", ""},
        {L"Bengkel", "Bengkel"},
        {L"Jalan \u00D1and\u00FA",
         "Jalan \xC3\x91"
         "and\xC3\xBA"},
        {L"\u6771\u4EAC", "\xE6\x9D\xB1\xE4\xBA\xAC"},
        {L"\U0001F600", "\xF0\x9F\x98\x80"}, // a surrogate pair
        {L"a\xD800"
         L"b",
         ""}, // an unpaired high surrogate
        {L"\xDC00", ""}, // an unpaired low surrogate
        {L"x\xDE00\xD800", ""}, // a pair in the wrong order
    };
    for (const Baris& b : baris)
        UJI_SAMA(utf8FromWide(b.teks), b.harapan);
}

void barisPerintahDipisahAturanWindows()
{
    struct Baris {
        const wchar_t* baris;
        Daftar harapan;
    };
    // The first element, the program path, is dropped; a backslash before a quote escapes it, and
    // a doubled backslash before a closing quote leaves one backslash.
    const Baris baris[] = {
        {L"pelta.exe", {}},
        {L"\"C:\\Program Files\\Ovra\\pelta.exe\" satu dua", {"satu", "dua"}},
        {L"pelta.exe \"dua kata\" \"\" akhir", {"dua kata", "", "akhir"}},
        {L"pelta.exe a\\\"b \"c\\\\\"", {"a\"b", "c\\"}},
        {L"pelta.exe \u00D1and\u00FA a\xD800 \u6771\u4EAC",
         {"\xC3\x91"
          "and\xC3\xBA",
          "", "\xE6\x9D\xB1\xE4\xBA\xAC"}},
    };
    for (const Baris& b : baris) {
        const Daftar nyata = argumentsOfCommandLine(b.baris);
        if (nyata != b.harapan)
            throw uji::Gagal{tampilDaftar(nyata) + " vs " + tampilDaftar(b.harapan)};
    }
    // A null command line gives no arguments.
    UJI_PERIKSA(argumentsOfCommandLine(nullptr).empty());
}

// Started by CTest with: "Jalan Ñandú" 東京 "" ብርሃን
void argumenProsesIniSendiri()
{
    // Must match the CTest arguments in order, the empty one included.
    const Daftar harapan = {"Jalan \xC3\x91"
                            "and\xC3\xBA",
                            "\xE6\x9D\xB1\xE4\xBA\xAC", "",
                            "\xE1\x89\xA5\xE1\x88\xAD\xE1\x88\x83\xE1\x8A\x95"};
    const Daftar nyata = collectCommandLineArguments();
    if (nyata != harapan)
        throw uji::Gagal{tampilDaftar(nyata) + " vs " + tampilDaftar(harapan)};
}

} // namespace

int main()
{
    // Runs each test by name; the return value is the process exit code.
    return uji::jalankanSemua({
        {"utf8DariUtf16", utf8DariUtf16},
        {"barisPerintahDipisahAturanWindows", barisPerintahDipisahAturanWindows},
        {"argumenProsesIniSendiri", argumenProsesIniSendiri},
    });
}
