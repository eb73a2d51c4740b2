// The label settings in the preference store, under "label.<setting>".
#include "services/cetak_label.h"

#include "services/preferensi.h"
#include "utils/catatan.h"

#include <algorithm>

namespace cetak_label {
namespace {

// The store key of a setting; for example "dpi" gives "label.dpi".
QString kunci(const char* setelan)
{
    return QStringLiteral("label.") + QLatin1String(setelan);
}

// Reads every key; a wrongly typed one throws PreferensiTipeSalah.
PengaturanLabel baca(Preferensi& p)
{
    PengaturanLabel a;
    a.printer = p.teks(kunci("printer"));
    // A missing value reads as 0, and anything outside 0 to 3 is pulled in: 7 becomes 3 and -2
    // becomes 0.
    a.ukuran = static_cast<int>(std::clamp<qint64>(p.bulat(kunci("ukuran")).value_or(0), 0, 3));
    // Only a stored 300 gives 300; any other value, or none, gives 203.
    a.dpi = p.bulat(kunci("dpi")) == 300 ? 300 : 203;
    // A missing flag reads as true for these four, and as false for putar and balik.
    a.bengkel = p.benar(kunci("bengkel")).value_or(true);
    a.nama = p.benar(kunci("nama")).value_or(true);
    a.kode = p.benar(kunci("kode")).value_or(true);
    a.harga = p.benar(kunci("harga")).value_or(true);
    // Only "qr" selects QR; anything else, or no value, gives a barcode.
    a.jenisKode = p.teks(kunci("jenis_kode")) == QStringLiteral("qr") ? JenisKode::qr : JenisKode::barcode;
    a.bahasa = BahasaLabel::dariNama(p.teks(kunci("bahasa")), BahasaLabel::pdf);
    // The gap defaults to 2 and is held within 0 to 10, so 12.5 becomes 10.
    a.celah = std::clamp(p.real(kunci("celah")).value_or(2.0), 0.0, 10.0);
    a.putar = p.benar(kunci("putar")).value_or(false);
    a.balik = p.benar(kunci("balik")).value_or(false);
    // Only 80 keeps 80; every other paper width becomes 58.
    a.kertasMm = p.bulat(kunci("kertas")) == 80 ? 80 : 58;
    a.pemisah = PemisahLabel::dariNama(p.teks(kunci("pemisah")), PemisahLabel::jarak);
    return a;
}

} // namespace

QCoro::Task<PengaturanLabel> muatPengaturanLabel()
{
    try {
        // Any std::exception while reading gives the whole default record rather than a partly
        // read one.
        co_return baca(Preferensi::instance());
    } catch (const std::exception& e) {
        qCWarning(catatan::cetak) << "The label settings are unreadable; the defaults apply:"
                                  << catatan::sebab(e);
        co_return PengaturanLabel{};
    }
}

QCoro::Task<void> simpanPengaturanLabel(PengaturanLabel a)
{
    Preferensi& p = Preferensi::instance();
    // One save of the file for the whole record; a failure leaves the
    // values held for this run.
    Preferensi::Sekaligus sekaligus(p);
    // The && chain stops at the first failed write, so later settings keep their stored values.
    // When there is no printer, the key is removed.
    const bool ok = (a.printer ? p.simpanTeks(kunci("printer"), *a.printer) : p.hapus(kunci("printer"))) &&
        p.simpanBulat(kunci("ukuran"), a.ukuran) && p.simpanBulat(kunci("dpi"), a.dpi) &&
        p.simpanBenar(kunci("bengkel"), a.bengkel) && p.simpanBenar(kunci("nama"), a.nama) &&
        p.simpanBenar(kunci("kode"), a.kode) && p.simpanBenar(kunci("harga"), a.harga) &&
        p.simpanTeks(kunci("jenis_kode"), a.jenisKode.nama()) &&
        p.simpanTeks(kunci("bahasa"), a.bahasa.nama()) && p.simpanReal(kunci("celah"), a.celah) &&
        p.simpanBenar(kunci("putar"), a.putar) && p.simpanBenar(kunci("balik"), a.balik) &&
        p.simpanBulat(kunci("kertas"), a.kertasMm) && p.simpanTeks(kunci("pemisah"), a.pemisah.nama());
    // The batch is finished only when every write succeeded. Either failure is logged and never
    // thrown.
    if (!ok || !sekaligus.selesai())
        qCWarning(catatan::cetak) << "The label settings could not be written in full";
    co_return;
}

} // namespace cetak_label
