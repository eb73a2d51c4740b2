#pragma once
// A small test runner for the Windows programs: each case is a function, a
// failed check ends its case, and the program's exit code is the number of
// failed cases. One line per case, as "PASS: name" or "FAIL: name: where".
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <string>
#include <type_traits>

namespace uji {

struct Gagal {
    std::string pesan;
};

struct Kasus {
    const char* nama;
    void (*jalankan)();
};

inline int jalankanSemua(std::initializer_list<Kasus> kasus)
{
    int gagal = 0;
    int lulus = 0;
    for (const Kasus& k : kasus) {
        try {
            k.jalankan();
            std::printf("PASS: %s\n", k.nama);
            ++lulus;
        } catch (const Gagal& g) {
            std::printf("FAIL: %s: %s\n", k.nama, g.pesan.c_str());
            ++gagal;
        } catch (const std::exception& e) {
            std::printf("FAIL: %s: exception %s\n", k.nama, e.what());
            ++gagal;
        }
        std::fflush(stdout);
    }
    std::printf("%d passed, %d failed\n", lulus, gagal);
    return gagal;
}

inline std::string lokasi(const char* berkas, int baris, const std::string& teks)
{
    return std::string(berkas) + ":" + std::to_string(baris) + ": " + teks;
}

} // namespace uji

#define UJI_PERIKSA(kondisi)                                                                                 \
    do {                                                                                                     \
        if (!(kondisi))                                                                                      \
            throw uji::Gagal{uji::lokasi(__FILE__, __LINE__, #kondisi)};                                     \
    } while (0)

// Compares two values that std::to_string or a string can show.
#define UJI_SAMA(nyata, harapan)                                                                             \
    do {                                                                                                     \
        const auto& n_ = (nyata);                                                                            \
        const auto& h_ = (harapan);                                                                          \
        if (!(n_ == h_))                                                                                     \
            throw uji::Gagal{uji::lokasi(__FILE__, __LINE__,                                                 \
                                         #nyata " == " #harapan " (" + uji::tampil(n_) + " vs " +            \
                                             uji::tampil(h_) + ")")};                                        \
    } while (0)

namespace uji {
template <typename T> std::string tampil(const T& v)
{
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        return std::to_string(static_cast<long long>(v));
    else
        return "\"" + std::string(v) + "\"";
}
} // namespace uji
