/*
 * Converts estimates, work orders, receivable-report rows and past notes into the message
 * structures of utils/wa, then hands them to the matching susunPesanWa… overload there, which
 * writes the text. Each converter copies the header fields and turns every line into an ItemPesan
 * of name, service flag, quantity and amount. It then adds what its kind of message needs.
 */
#include "data/pesan_wa.h"

namespace wa {

PesanEstimasi pesanEstimasi(const EstimasiRuvo& e)
{
    // Designated initialisers must follow the member order of PesanEstimasi and its rincian, so
    // reordering those members stops this from compiling.
    PesanEstimasi p{.rincian = {.kode = e.kode, .pelanggan = e.pelanggan, .kendaraan = e.kendaraan, .plat = e.plat,
                                .item = {}, .total = e.total},
                    .berlakuSampai = e.berlakuSampai,
                    .catatan = e.catatan};
    for (const ItemEstimasi& i : e.item)
        p.rincian.item << ItemPesan{i.nama, i.jasa, i.qty, i.jumlah};
    return p;
}

PesanServis pesanServis(const WoRuvo& wo)
{
    PesanServis p{.rincian = {.kode = wo.kode, .pelanggan = wo.pelanggan, .kendaraan = wo.kendaraan, .plat = wo.plat,
                              .item = {}, .total = wo.total()},
                  .catatanMekanik = {}};
    for (const ItemWoRuvo& i : wo.item)
        p.rincian.item << ItemPesan{i.nama, i.jasa, i.qty, i.jumlah()};
    // Only manual notes go into the message; the others are left out.
    for (const CatatanWoRuvo& c : wo.catatan)
        if (c.manual)
            p.catatanMekanik << c.teks;
    return p;
}

QString susunPesanWaEstimasi(const EstimasiRuvo& e, const QString& namaToko)
{
    return susunPesanWaEstimasi(pesanEstimasi(e), namaToko);
}

QString susunPesanWaServis(const WoRuvo& wo, const QString& namaToko, const QDateTime& tanggal)
{
    return susunPesanWaServis(pesanServis(wo), namaToko, tanggal);
}

} // namespace wa

namespace wa {

QString susunPesanWaTagih(const PiutangLap& p, const QString& namaToko)
{
    return susunPesanWaTagih(
        PesanTagih{.pihak = p.pihak, .ref = p.ref, .sumber = p.sumber, .jatuhTempo = p.jatuhTempo,
                   .sisa = p.sisa, .hariLewat = p.hariLewat},
        namaToko);
}

PesanNota pesanNota(const NotaRiwayat& n)
{
    // A customer name starting with "Umum", such as "Umum - Budi", is sent without a name.
    const bool umum = n.pelanggan.startsWith(QLatin1String("Umum"));
    PesanNota p{.rincian = {.kode = n.kode,
                            .pelanggan = umum ? QString() : n.pelanggan,
                            .kendaraan = {},
                            .plat = {},
                            .item = {},
                            .total = n.total},
                .waktu = n.waktu,
                .diskon = n.diskonOtomatis + n.diskonManual,
                .batal = n.batal,
                .sisaPiutang = n.sisaPiutang};
    for (const ItemRiwayat& i : n.item)
        p.rincian.item << ItemPesan{i.nama, i.jasa, i.qty, i.jumlah()};
    return p;
}

QString susunPesanWaNota(const NotaRiwayat& n, const QString& namaToko)
{
    return susunPesanWaNota(pesanNota(n), namaToko);
}

} // namespace wa
