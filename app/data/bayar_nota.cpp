/*
 * Derives a note's payment amounts and decides whether the chosen payment settles them.
 * RingkasBayar::hitung turns the total, the deposits and the cashier's choices into the amount
 * left, the amount tendered and the change. bisaBayar then checks those figures against the
 * method. The fee helpers read the typed fee percent or compute the fee amount. Sums and
 * differences go through bulat::tambah and bulat::kurang.
 */
#include "data/bayar_nota.h"

#include "utils/bulat.h"

RingkasBayar RingkasBayar::hitung(qint64 total, const QList<UangMuka>& dp, const PilihanBayar& p)
{
    RingkasBayar r;
    r.total = total;
    for (const UangMuka& u : dp)
        r.dpTersedia = bulat::tambah(r.dpTersedia, u.jumlah);
    // Deposits cover at most the total. Example: deposits of 300 000 and 200 000 against a total
    // of 400 000 use 400 000 and leave 0. With pakaiDp off, none is used.
    r.dpDipakai = p.pakaiDp ? std::min(r.dpTersedia, total) : 0;
    r.sisa = bulat::kurang(total, r.dpDipakai);
    // With nothing typed, the amount tendered equals the amount left, so the change is 0. Typing
    // 50 000 against 70 000 left gives a change of −20 000.
    r.diterima = p.dibayar.value_or(r.sisa);
    r.kembali = bulat::kurang(r.diterima, r.sisa);
    return r;
}

namespace bayar_nota {

double potonganBawaan(const PilihanBayar& p, qint64 jumlah)
{
    return kasir::persenBawaanBayar(jumlah, p.metode,
        {.bank = p.akun, .bankLain = p.bankLain, .edc = p.mesin, .kredit = p.kredit});
}

bool potonganSalah(const std::optional<QString>& teks)
{
    // A temporary row holding only the text reuses BarisBayar's own fee rule.
    BarisBayar b;
    b.teksPotongan = teks;
    return b.potonganSalah();
}

std::optional<double> potonganKirim(const std::optional<QString>& teks)
{
    if (!teks)
        return std::nullopt;
    // Typed text that cannot be read is sent as 0 rather than left out.
    return kasir::bacaPersenIsian(*teks).value_or(0);
}

qint64 potongan(qint64 jumlah, double persen)
{
    // Example: 150 000 at 0.7 % gives 1 050.
    return bulat::utuh(static_cast<double>(jumlah) * persen / 100.0);
}

bool bisaBayar(const RingkasBayar& r, const PilihanBayar& p, bool adaBaris, bool membayar, bool adaPelanggan)
{
    if (membayar || !adaBaris || r.total <= 0)
        return false;
    // A note fully covered by deposits can be paid whatever the method.
    if (r.sisa == 0)
        return true;
    // In a mixed payment every row's fee must be valid, and the rows must add up to exactly the
    // amount left, neither more nor less.
    if (p.campuran) {
        qint64 jumlah = 0;
        for (const BarisBayar& b : *p.campuran) {
            if (b.potonganSalah())
                return false;
            jumlah = bulat::tambah(jumlah, b.jumlah);
        }
        return jumlah == r.sisa;
    }
    switch (p.metode) {
    case MetodeBayar::tunai:
        // Cash accepts overpayment; the excess becomes the change.
        return r.diterima >= r.sisa;
    case MetodeBayar::qris:
        return p.akun.has_value() && !potonganSalah(p.teksPotongan);
    case MetodeBayar::kartu:
        return p.mesin.has_value() && !potonganSalah(p.teksPotongan);
    case MetodeBayar::transfer:
        return p.akun.has_value();
    case MetodeBayar::tempo:
        // A credit sale needs a customer and a term of 1 to 365 days.
        return adaPelanggan && p.hariTempo >= 1 && p.hariTempo <= 365;
    }
    return false;
}

QString labelPanel(MetodeBayar m)
{
    switch (m) {
    case MetodeBayar::tunai: return QStringLiteral("Tunai");
    case MetodeBayar::qris: return QStringLiteral("QRIS");
    case MetodeBayar::kartu: return QStringLiteral("Kartu");
    case MetodeBayar::transfer: return QStringLiteral("Transfer");
    case MetodeBayar::tempo: return QStringLiteral("Tempo");
    }
    return QString();
}

QString labelBaris(const BarisBayar& b)
{
    QString detail;
    switch (b.metode) {
    case MetodeBayar::qris:
    case MetodeBayar::transfer:
        detail = b.bank ? b.bank->label() : QString();
        break;
    case MetodeBayar::kartu:
        detail = b.edc ? b.edc->label : QString();
        break;
    case MetodeBayar::tempo:
        detail = QStringLiteral("Jatuh tempo %1 hari").arg(b.hariTempo);
        break;
    case MetodeBayar::tunai:
        break;
    }
    const QString label = labelPanel(b.metode);
    return detail.isEmpty() ? label : label + QStringLiteral(" (") + detail + QLatin1Char(')');
}

} // namespace bayar_nota
