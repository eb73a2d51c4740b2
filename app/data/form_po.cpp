#include "data/form_po.h"

#include "utils/bulat.h"

#include <algorithm>

namespace form_po {

Hitungan hitung(const QList<std::pair<qint64, qint64>>& baris, double diskonPersen, double pajakPersen,
                qint64 ongkir)
{
    Hitungan h;
    for (const auto& [qty, harga] : baris)
        h.subtotal = bulat::tambah(h.subtotal, bulat::kali(qty, harga));
    const double p = std::clamp(diskonPersen, 0.0, 100.0);
    h.diskon = bulat::utuh(static_cast<double>(h.subtotal) * p / 100);
    const qint64 sisa = bulat::kurang(h.subtotal, h.diskon);
    h.pajak = bulat::utuh(static_cast<double>(sisa) * pajakPersen / 100);
    h.total = bulat::tambah(bulat::tambah(sisa, h.pajak), ongkir);
    return h;
}

qint64 totalDraf(const DetailPo& po)
{
    QList<std::pair<qint64, qint64>> baris;
    for (const BarisPo& b : po.baris)
        baris.append({b.qty, b.hargaBeli});
    return hitung(baris, po.diskonPersen, po.pajakPersen, po.ongkir).total;
}

} // namespace form_po
