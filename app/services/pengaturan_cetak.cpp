/*
 * Holds the current print settings of every document kind in one shared value, starting from each
 * kind's defaults, and moves them to and from the preference store. Loading reads every kind into
 * a fresh map and publishes it only when all reads succeed. Saving publishes the changed kind
 * first, then writes all its keys in one grouped save.
 */
#include "services/pengaturan_cetak.h"

#include "services/preferensi.h"
#include "utils/catatan.h"

#include <algorithm>

namespace pengaturan_cetak {
namespace {

PetaPengaturanCetak petaBawaan()
{
    PetaPengaturanCetak peta;
    for (JenisCetak j : JenisCetak::semua())
        peta[j] = PengaturanCetak::bawaan(j);
    return peta;
}

QString kunci(JenisCetak jenis, const char* setelan)
{
    // Joins the kind's name and the setting with dots under "cetak."; reading and writing use the
    // same keys, so the two stay in step.
    return QStringLiteral("cetak.") + jenis.nama() + QLatin1Char('.') + QLatin1String(setelan);
}

// Reads one kind; a wrongly typed entry throws PreferensiTipeSalah.
PengaturanCetak bacaJenis(Preferensi& p, JenisCetak j)
{
    const PengaturanCetak bawaan = PengaturanCetak::bawaan(j);
    IsiDokumen isi;
    // Missing content flags default to shown, except isi.kecil, which defaults to off.
    isi.logo = p.benar(kunci(j, "isi.logo")).value_or(true);
    isi.alamat = p.benar(kunci(j, "isi.alamat")).value_or(true);
    isi.npwp = p.benar(kunci(j, "isi.npwp")).value_or(true);
    isi.staf = p.benar(kunci(j, "isi.staf")).value_or(true);
    isi.kendaraan = p.benar(kunci(j, "isi.kendaraan")).value_or(true);
    isi.ttd = p.benar(kunci(j, "isi.ttd")).value_or(true);
    isi.kecil = p.benar(kunci(j, "isi.kecil")).value_or(false);

    PengaturanCetak a;
    a.printer = p.teks(kunci(j, "printer"));
    const auto namaKertas = p.teks(kunci(j, "kertas"));
    // A missing or unknown paper name falls back to the kind's default paper.
    a.kertas = namaKertas ? KertasCetak::dariNama(*namaKertas).value_or(bawaan.kertas) : bawaan.kertas;
    a.otomatis = p.benar(kunci(j, "otomatis")).value_or(bawaan.otomatis);
    // Copies are held to 1..3: a stored 5 reads as 3, a stored 0 as 1, and a missing value as 1.
    a.salinan = static_cast<int>(std::clamp<qint64>(p.bulat(kunci(j, "salinan")).value_or(1), 1, 3));
    a.dmPenuh = p.benar(kunci(j, "dmPenuh")).value_or(false);
    a.teksLangsung = p.benar(kunci(j, "teksLangsung")).value_or(false);
    const QString margin = p.teks(kunci(j, "margin")).value_or(QString());
    // Any margin other than "s", "n" or "l", an empty one included, reads as "n".
    a.margin = (margin == u"s" || margin == u"n" || margin == u"l") ? margin : QStringLiteral("n");
    a.potong = p.benar(kunci(j, "potong")).value_or(false);
    a.laci = p.benar(kunci(j, "laci")).value_or(false);
    a.isi = isi;
    return a;
}

} // namespace

Nilai<PetaPengaturanCetak>& pengaturanCetak()
{
    // Built with every kind's defaults on first use, so readers that come before loading see the
    // defaults.
    static Nilai<PetaPengaturanCetak> n(petaBawaan());
    return n;
}

PengaturanCetak pengaturanUntuk(JenisCetak jenis)
{
    const auto& peta = pengaturanCetak().nilai();
    const auto it = peta.find(jenis);
    return it == peta.end() ? PengaturanCetak::bawaan(jenis) : it->second;
}

QCoro::Task<void> muatPengaturanCetak()
{
    PetaPengaturanCetak peta;
    try {
        Preferensi& p = Preferensi::instance();
        // The map is built whole before it is published, so one unreadable entry of any kind
        // abandons the load for every kind.
        for (JenisCetak j : JenisCetak::semua())
            peta[j] = bacaJenis(p, j);
    } catch (const std::exception& e) {
        // A damaged entry keeps the settings already in force for this run.
        qCWarning(catatan::cetak) << "The print settings are unreadable; the ones in force stay:" << catatan::sebab(e);
        co_return;
    }
    pengaturanCetak().atur(std::move(peta));
    co_return;
}

QCoro::Task<void> simpanPengaturanCetak(JenisCetak jenis, PengaturanCetak atur)
{
    // Copy, change, then replace the whole map, so listeners see a single new value.
    PetaPengaturanCetak peta = pengaturanCetak().nilai();
    peta[jenis] = atur;
    pengaturanCetak().atur(std::move(peta));

    Preferensi& p = Preferensi::instance();
    const auto j = jenis;
    // One save of the file for the whole record; a failure leaves the
    // values held for this run.
    Preferensi::Sekaligus sekaligus(p);
    // The && chain stops at the first failed write, and later keys are then not written. With no
    // printer, the key is removed rather than saved as an empty name.
    const bool ok = (atur.printer ? p.simpanTeks(kunci(j, "printer"), *atur.printer) : p.hapus(kunci(j, "printer")))
        && p.simpanTeks(kunci(j, "kertas"), atur.kertas.nama())
        && p.simpanBenar(kunci(j, "otomatis"), atur.otomatis)
        && p.simpanBulat(kunci(j, "salinan"), atur.salinan)
        && p.simpanBenar(kunci(j, "dmPenuh"), atur.dmPenuh)
        && p.simpanBenar(kunci(j, "teksLangsung"), atur.teksLangsung)
        && p.simpanTeks(kunci(j, "margin"), atur.margin)
        && p.simpanBenar(kunci(j, "potong"), atur.potong)
        && p.simpanBenar(kunci(j, "laci"), atur.laci)
        && p.simpanBenar(kunci(j, "isi.logo"), atur.isi.logo)
        && p.simpanBenar(kunci(j, "isi.alamat"), atur.isi.alamat)
        && p.simpanBenar(kunci(j, "isi.npwp"), atur.isi.npwp)
        && p.simpanBenar(kunci(j, "isi.staf"), atur.isi.staf)
        && p.simpanBenar(kunci(j, "isi.kendaraan"), atur.isi.kendaraan)
        && p.simpanBenar(kunci(j, "isi.ttd"), atur.isi.ttd)
        && p.simpanBenar(kunci(j, "isi.kecil"), atur.isi.kecil);
    if (!ok || !sekaligus.selesai())
        qCWarning(catatan::cetak) << "The print settings could not be written in full";
    co_return;
}

} // namespace pengaturan_cetak
