/*
 * Compares an order reloaded after a lost answer with the order as it was when the button was
 * pressed, to tell whether the write that was sent has landed. Payments are matched by new id,
 * kind and amount. Receipts are matched by each line's received count. A saved form is matched
 * line by line, by position, together with status, shipping, note and total.
 */
#include "screens/pembelian/po/berlaku_po_state.h"

#include <algorithm>
#include <cstdlib>

namespace berlaku_po {

bool bayarBaru(const DetailPo& kini, const QList<BayarPo>& sebelum, Bayar jenis, qint64 jumlah)
{
    return std::any_of(kini.pembayaran.cbegin(), kini.pembayaran.cend(), [&](const BayarPo& b) {
        // An entry counts as new only when its id is absent from sebelum; nothing else about the
        // old entries is compared.
        const bool lama =
            std::any_of(sebelum.cbegin(), sebelum.cend(), [&b](const BayarPo& s) { return s.id == b.id; });
        // The diskon flag wins over kembali; an entry with neither flag is a plain payment.
        const Bayar j = b.diskon ? Bayar::diskon : (b.kembali ? Bayar::kembali : Bayar::bayar);
        // A refund may come as a negative amount.
        return !lama && j == jenis && std::llabs(b.jumlah) == jumlah;
    });
}

bool diterima(const DetailPo& kini, const QList<BarisPo>& sebelum, const QList<BarisTerimaPo>& dikirim)
{
    const auto baris = [](const QList<BarisPo>& semua, qint64 part) -> const BarisPo* {
        const auto i =
            std::find_if(semua.cbegin(), semua.cend(), [part](const BarisPo& b) { return b.idPart == part; });
        return i == semua.cend() ? nullptr : &*i;
    };
    // Nothing sent is treated as not received, since all_of over an empty list would return true.
    if (dikirim.isEmpty())
        return false;
    return std::all_of(dikirim.cbegin(), dikirim.cend(), [&](const BarisTerimaPo& t) {
        const BarisPo* a = baris(sebelum, t.partId);
        const BarisPo* b = baris(kini.baris, t.partId);
        // For example, 3 received before and 2 sent needs exactly 5 now; a part missing from
        // either order fails the whole check.
        return a && b && b->diterima == a->diterima + t.qty;
    });
}

bool formTersimpan(const DetailPo& kini, const FormPo& f, bool kirim)
{
    // Lines are compared by position, so the counts must match first.
    if (!f.id || kini.id != *f.id || kini.baris.size() != f.baris.size())
        return false;
    // With kirim the status must have left draft; without it, it must still be draft. Notes are
    // compared trimmed, and the total is compared against the form's own computed total.
    if ((kirim ? kini.status == QLatin1String("draft") : kini.status != QLatin1String("draft")) ||
        kini.ongkir != f.ongkir || kini.catatan.trimmed() != f.catatan.trimmed() ||
        kini.totalAkhir != f.hitung().total)
        return false;
    for (qsizetype i = 0; i < f.baris.size(); ++i) {
        const BarisFormPo& a = f.baris.at(i);
        const BarisPo& b = kini.baris.at(i);
        if (a.partId != b.idPart || a.qty != b.qty || a.hargaBeli != b.hargaBeli)
            return false;
    }
    return true;
}

} // namespace berlaku_po
