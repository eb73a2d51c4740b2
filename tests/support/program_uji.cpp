#include "program_uji.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace uji {

namespace {
const char* ujiBerjalan = nullptr;
} // namespace

QStringList argumenUjiIni(const QStringList& lagi)
{
    return QStringList{QString::fromUtf8(ujiBerjalan ? ujiBerjalan : "")} + lagi;
}

int jalankanUjiProgram(int argc, char** argv, const UjiProgram* awal, const UjiProgram* akhir)
{
    for (const UjiProgram* u = awal; argc >= 2 && u != akhir; ++u) {
        if (std::strcmp(argv[1], u->nama) != 0)
            continue;
        // The test sees the program name it had on its own (its application
        // name, and with it where settings and caches go) and its arguments.
        ujiBerjalan = u->nama;
        std::string nama = std::string("tst_") + u->nama;
        std::vector<char*> args{nama.data()};
        args.insert(args.end(), argv + 2, argv + argc);
        args.push_back(nullptr);
        return u->jalankan(argc - 1, args.data());
    }
    std::fprintf(stderr, "pakai: %s <uji> [argumen Qt Test]\nuji:", argc > 0 ? argv[0] : "uji");
    for (const UjiProgram* u = awal; u != akhir; ++u)
        std::fprintf(stderr, " %s", u->nama);
    std::fprintf(stderr, "\n");
    return 2;
}

} // namespace uji
