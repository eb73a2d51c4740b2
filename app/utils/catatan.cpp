/*
 * Defines the logging categories declared in the header, each under a dotted name. It also turns a
 * caught failure into log text: sebab takes a std::exception's message, decoded from the local
 * 8-bit encoding, and the exception_ptr form rethrows the stored failure to reach that message.
 */
#include "utils/catatan.h"

#include <QString>

namespace catatan {

// Each macro defines the function that returns the category of that name. The names nest with
// dots, as ovra.wo.papan does under ovra.wo, so one filter rule with a trailing wildcard can cover
// a whole area.
Q_LOGGING_CATEGORY(api, "ovra.api")
Q_LOGGING_CATEGORY(sesi, "ovra.sesi")
Q_LOGGING_CATEGORY(mulai, "ovra.mulai")
Q_LOGGING_CATEGORY(shell, "ovra.shell")
Q_LOGGING_CATEGORY(kasir, "ovra.kasir")
Q_LOGGING_CATEGORY(cetak, "ovra.cetak")
Q_LOGGING_CATEGORY(preferensi, "ovra.preferensi")
Q_LOGGING_CATEGORY(tema, "ovra.tema")
Q_LOGGING_CATEGORY(aksi, "ovra.aksi")
Q_LOGGING_CATEGORY(halaman, "ovra.halaman")
Q_LOGGING_CATEGORY(koneksi, "ovra.koneksi")
Q_LOGGING_CATEGORY(pembaruan, "ovra.pembaruan")
Q_LOGGING_CATEGORY(pengumuman, "ovra.pengumuman")
Q_LOGGING_CATEGORY(tautan, "ovra.tautan")
Q_LOGGING_CATEGORY(pencarian, "ovra.pencarian")
Q_LOGGING_CATEGORY(kasirDraf, "ovra.kasir.draf")
Q_LOGGING_CATEGORY(kasirPelanggan, "ovra.kasir.pelanggan")
Q_LOGGING_CATEGORY(wo, "ovra.wo")
Q_LOGGING_CATEGORY(woPapan, "ovra.wo.papan")
Q_LOGGING_CATEGORY(woForm, "ovra.wo.form")
Q_LOGGING_CATEGORY(woItem, "ovra.wo.item")
Q_LOGGING_CATEGORY(woAksi, "ovra.wo.aksi")
Q_LOGGING_CATEGORY(cetakWo, "ovra.cetak.wo")
Q_LOGGING_CATEGORY(estimasi, "ovra.estimasi")
Q_LOGGING_CATEGORY(booking, "ovra.booking")
Q_LOGGING_CATEGORY(riwayatServis, "ovra.riwayat_servis")
Q_LOGGING_CATEGORY(pelanggan, "ovra.pelanggan")
Q_LOGGING_CATEGORY(riwayat, "ovra.riwayat")
Q_LOGGING_CATEGORY(stok, "ovra.stok")
Q_LOGGING_CATEGORY(opname, "ovra.opname")
Q_LOGGING_CATEGORY(transfer, "ovra.transfer")
Q_LOGGING_CATEGORY(pembelian, "ovra.pembelian")
Q_LOGGING_CATEGORY(belanja, "ovra.belanja")
Q_LOGGING_CATEGORY(formBelanja, "ovra.pembelian.belanja")
Q_LOGGING_CATEGORY(uangMuka, "ovra.uangmuka")
Q_LOGGING_CATEGORY(pengeluaran, "ovra.pengeluaran")
Q_LOGGING_CATEGORY(kasBank, "ovra.kasbank")
Q_LOGGING_CATEGORY(daftar, "ovra.daftar")

QString sebab(const std::exception& e) { return QString::fromLocal8Bit(e.what()); }

QString sebab(std::exception_ptr e)
{
    // A null pointer means nothing was caught; it gets its own text because rethrowing a null
    // exception_ptr is undefined.
    if (!e)
        return QStringLiteral("no failure");
    try {
        // Rethrowing is the only way to learn the stored exception's type. The handlers sort it
        // into a std::exception, whose text is kept, or into anything else, which gets a fixed
        // text.
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return sebab(x);
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

} // namespace catatan
