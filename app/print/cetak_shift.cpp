/*
 * Lays out a closed shift's summary through Susun, a builder that keeps the width and collects
 * lines in order. It runs from the shop header and shift times through cash flows, expected
 * against counted cash, and sales per method, to optional denomination and note sections and two
 * signature lines.
 */
#include "print/cetak_shift.h"

#include "print/ringkasan_shift.h"
#include "print/struk_teks.h"
#include "print/susun_teks.h"
#include "utils/format.h"

#include <algorithm>

namespace {

class Susun {
public:
    explicit Susun(int kolom) : _kolom(kolom) {}

    // The label and the value on one line of exactly `kolom` characters when
    // both fit with a space between; else the label wrapped and the value
    // right-aligned on a line of its own.
    void kolom(const QString& label, const QString& nilai)
    {
        // At 32 columns "Kas diharapkan" (14) and a 12-character value need 27, so 6 spaces go
        // between them. A value wider than the paper keeps its own full-length line.
        if (label.size() + nilai.size() + 1 <= _kolom) {
            _b << label + QString(_kolom - label.size() - nilai.size(), QLatin1Char(' ')) + nilai;
            return;
        }
        _b << struk::bungkusTeks(label, _kolom) << nilai.rightJustified(_kolom);
    }
    void tengah(const QString& teks) { _b << susun_teks::tengah(teks, _kolom); }
    void garis(QChar c = QLatin1Char('-')) { _b << QString(_kolom, c); }
    Susun& operator<<(const QString& baris)
    {
        _b << baris;
        return *this;
    }
    QStringList hasil() const { return _b; }

private:
    int _kolom;
    QStringList _b;
};

// A signature line: the label and `panjang` underscores held to min..maks.
QString garisTtd(const QString& label, int panjang, int min, int maks)
{
    return label + QString(std::clamp(panjang, min, maks), QLatin1Char('_'));
}

} // namespace

namespace cetak_shift {

QStringList susunRingkasanShift(const RingkasanShift& r, int kolom)
{
    const ShiftBerjalan& s = r.shift;
    Susun b(kolom);
    // Each shop line is printed only when it is not blank; the name is upper-cased.
    if (!r.namaToko.trimmed().isEmpty())
        b.tengah(r.namaToko.toUpper());
    if (!r.alamatToko.trimmed().isEmpty())
        b.tengah(r.alamatToko);
    if (!r.teleponToko.trimmed().isEmpty())
        b.tengah(r.teleponToko);
    b.tengah(QStringLiteral("RINGKASAN SHIFT"));
    b.garis();

    if (!r.namaKasir.trimmed().isEmpty())
        b.kolom(QStringLiteral("Kasir"), r.namaKasir);
    // The opening time appears only when the shift has one; the closing time always does.
    if (s.dibuka)
        b.kolom(QStringLiteral("Dibuka"), struk::tanggalWaktuWeb(*s.dibuka));
    b.kolom(QStringLiteral("Ditutup"), struk::tanggalWaktuWeb(r.ditutup));
    b.kolom(QStringLiteral("Jumlah nota"), QString::number(s.jumlahNota));
    b.garis();

    for (const ringkasan_shift::Baris& a : ringkasan_shift::arus(s))
        b.kolom(a.label, a.nilai);
    b.garis(QLatin1Char('='));

    const qint64 harap = s.kasDiharapkan();
    b.kolom(QStringLiteral("Kas diharapkan"), format::rp(harap));
    b.kolom(QStringLiteral("Kas hitung fisik"), format::rp(r.kasFisik));
    // Expected 1,000,000 and counted 950,000 give "Selisih (KURANG)" with "-" before the 50,000
    // amount; equal amounts show 0 as "kas pas".
    if (r.kasFisik == harap)
        b.kolom(QStringLiteral("Selisih (kas pas)"), format::rp(0));
    else if (r.kasFisik > harap)
        b.kolom(QStringLiteral("Selisih (LEBIH)"), QLatin1Char('+') + format::rp(r.kasFisik - harap));
    else
        b.kolom(QStringLiteral("Selisih (KURANG)"), QLatin1Char('-') + format::rp(harap - r.kasFisik));
    b.garis(QLatin1Char('='));

    b << QStringLiteral("PENJUALAN PER METODE");
    const QList<ringkasan_shift::Baris> metode = ringkasan_shift::perMetode(s);
    for (const ringkasan_shift::Baris& m : metode)
        b.kolom(m.label, m.nilai);
    // With no method rows a placeholder stands in, and the total line is still printed.
    if (metode.isEmpty())
        b << QStringLiteral("(belum ada penjualan)");
    b.kolom(QStringLiteral("Total penjualan"), format::rp(s.omzet()));

    if (!r.pecahan.isEmpty()) {
        b.garis();
        b << QStringLiteral("RINCIAN HITUNG FISIK");
        for (const ringkasan_shift::Baris& p : ringkasan_shift::pecahan(r.pecahan))
            b.kolom(p.label, QStringLiteral("Rp ") + p.nilai);
    }
    if (const QString catatan = r.catatan.trimmed(); !catatan.isEmpty()) {
        b.garis();
        b << QStringLiteral("Catatan:");
        for (const QString& baris : struk::bungkusTeks(catatan, kolom))
            b << baris;
    }
    b.garis();
    b << QString() << QString() << garisTtd(QStringLiteral("Kasir: "), kolom - 7, 8, 24) << QString()
      << garisTtd(QStringLiteral("Pemilik/SPV: "), kolom - 14, 6, 20) << QString();
    return b.hasil();
}

} // namespace cetak_shift
