/*
 * Builds the cash-out voucher's texts and the voucher itself as monospace lines under a
 * susun_teks::kop header. The IsiDokumen flags decide whether the recorder and the signature block
 * appear.
 */
#include "print/cetak_kas_keluar.h"

#include "print/struk_teks.h"
#include "print/susun_teks.h"
#include "utils/format.h"

namespace cetak_kas_keluar {

QString kodeKasKeluar(qint64 id)
{
    // Pads to four digits and grows past them: 12 gives KK-0012, 12345 gives KK-12345.
    return QStringLiteral("KK-") + QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0'));
}

QString tanggalBukti(const QDateTime& tanggal)
{
    const QDate d = tanggal.date();
    // The day is unpadded, the month is its short name and the year is padded to four digits; the
    // time of day is dropped.
    return QStringLiteral("%1 %2 %3")
        .arg(d.day())
        .arg(format::namaBulanPendek(d.month()))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString dibayarDari(const PengeluaranRuvo& p)
{
    return p.akun ? *p.akun : QStringLiteral("Otomatis sistem");
}

QStringList susunBuktiKasKeluar(const PengeluaranRuvo& p, const QString& alamat, int kolom,
                                const QString& namaToko, const QString& telepon, bool terbilang,
                                const IsiDokumen& isi)
{
    using susun_teks::isian;
    using susun_teks::tengah;
    const QString garis(kolom, QLatin1Char('-'));
    const QString ganda(kolom, QLatin1Char('='));

    QStringList b =
        susun_teks::kop(namaToko, alamat, telepon, QStringLiteral("BUKTI KAS KELUAR"), kolom, isi);
    b << isian(QStringLiteral("No."), kodeKasKeluar(p.id), kolom)
      << isian(QStringLiteral("Tanggal"), tanggalBukti(p.tanggal), kolom)
      << isian(QStringLiteral("Kategori"), p.kategori, kolom)
      << isian(QStringLiteral("Dibayar dari"), dibayarDari(p), kolom)
      << isian(QStringLiteral("Keterangan"), p.keterangan, kolom);
    b << ganda << struk::kolomBungkus(QStringLiteral("JUMLAH"), format::rp(p.jumlah), kolom) << ganda;
    if (terbilang)
        b << struk::bungkusTeks(struk::formatTerbilang(p.jumlah), kolom);
    b << garis;
    // The recorder is printed only when staff names are on and the name is not blank.
    if (isi.staf && !p.oleh.trimmed().isEmpty())
        b << isian(QStringLiteral("Dicatat oleh"), p.oleh, kolom);
    b << QString();
    if (isi.ttd) {
        // Paper under 60 columns gets two signature boxes instead of three, and the last line that
        // susun_teks::ttd returns for them is dropped.
        if (kolom < 60) {
            QStringList t = susun_teks::ttd({QStringLiteral("Penerima"), QStringLiteral("Disetujui")}, kolom);
            t.removeLast();
            b << t;
        } else {
            b << susun_teks::ttd(
                {QStringLiteral("Penerima"), QStringLiteral("Disetujui"), QStringLiteral("Kasir")}, kolom);
        }
    }
    b << QString() << tengah(QStringLiteral("Dicetak dari OvraPOS"), kolom);
    return b;
}

} // namespace cetak_kas_keluar
