/*
 * Lists up to seven pages in full. Beyond that it collects indexes in a sorted set, skips those
 * outside 0 .. jumlah-1, and puts jeda wherever consecutive indexes skip.
 */
#include "utils/nomor_halaman.h"

#include <set>

namespace nomor_halaman {

std::vector<int> tampil(int jumlah, int halaman)
{
    std::vector<int> hasil;
    if (jumlah <= 7) {
        for (int i = 0; i < jumlah; ++i)
            hasil.push_back(i);
        return hasil;
    }
    // With 20 pages and page 10 current this gives 0, jeda, 9, 10, 11, jeda, 19. Page 1 gives 0,
    // 1, 2, 3, jeda, 19.
    std::set<int> nomor{0, jumlah - 1, halaman - 1, halaman, halaman + 1};
    if (halaman <= 2)
        nomor.insert({1, 2, 3});
    if (halaman >= jumlah - 3)
        nomor.insert({jumlah - 4, jumlah - 3, jumlah - 2});
    bool pertama = true;
    int sebelum = 0;
    for (int n : nomor) {
        if (n < 0 || n >= jumlah)
            continue;
        if (!pertama && n > sebelum + 1)
            hasil.push_back(jeda);
        hasil.push_back(n);
        sebelum = n;
        pertama = false;
    }
    return hasil;
}

} // namespace nomor_halaman
