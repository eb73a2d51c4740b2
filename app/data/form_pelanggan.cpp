// The customers page's edit buffers and their validation.
#include "data/form_pelanggan.h"

#include "utils/format.h"
#include "utils/telepon.h"

#include <utility>

namespace {
// Booleans become fixed text so the fingerprints compare them as strings.
QString bendera(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
} // namespace

FormKend FormKend::dari(const KendaraanRuvo& k)
{
    FormKend f;
    f.id = k.id;
    // A saved vehicle is selected by its own id.
    f.kunci = k.id;
    f.plat = k.plat;
    f.merek = k.merek;
    f.model = k.model;
    f.tahun = k.tahun ? QString::number(*k.tahun) : QString();
    // An odometer of 0 shows as an empty field, the same as saringKm gives for a typed 0.
    f.km = k.odometer == 0 ? QString() : format::angka(k.odometer);
    f.catatan = k.catatan;
    f.mobil = k.mobil;
    return f;
}

bool FormKend::kosong() const
{
    // A saved vehicle is never empty, even with its fields blanked, so galatForm still asks for
    // its plate.
    return !id && plat.trimmed().isEmpty() && merek.trimmed().isEmpty() && model.trimmed().isEmpty();
}

QString FormKend::sidik() const
{
    // Includes the deletion mark, so marking a vehicle changes the fingerprint; the id and the
    // selection key take no part.
    return QStringList{plat, merek, model, tahun, km, catatan, bendera(mobil), bendera(dihapus)}.join(QLatin1Char('|'));
}

std::optional<qint64> FormKend::tahunAngka() const
{
    bool ok = false;
    const qint64 n = tahun.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QString FormKend::unit() const { return pelanggan::gabungUnit(merek, model); }

FormPlg FormPlg::dari(const PelangganRuvo& p, const QList<KendaraanRuvo>& kendaraan)
{
    FormPlg f;
    f.id = p.id;
    f.kode = p.kode;
    f.nama = p.nama;
    f.telepon = p.telepon;
    f.alamat = p.alamat;
    f.catatan = p.catatan;
    f.jenis = p.jenis;
    f.tipeId = p.tipeId;
    f.aktif = p.aktif;
    for (const KendaraanRuvo& k : kendaraan)
        f.kendaraan.append(FormKend::dari(k));
    return f;
}

QString FormPlg::sidikPelanggan() const
{
    return QStringList{nama, telepon, alamat, catatan, jenis, QString::number(tipeId)}.join(QLatin1Char('|'));
}

QString FormPlg::sidik() const
{
    QStringList k;
    for (const FormKend& v : kendaraan)
        k << v.sidik();
    // The vehicles follow the customer's own fields in list order, so adding, removing or editing
    // any of them changes the result.
    return sidikPelanggan() + QLatin1Char('|') + k.join(QLatin1Char(';'));
}

FormKend* FormPlg::kendPilih(std::optional<qint64> kunci)
{
    // Through the list's own non-const access, so that a list shared with a
    // copy (the loaded original) is detached before the edit: an edit that
    // reached the original too would leave the form clean and never saved.
    if (kendaraan.isEmpty())
        return nullptr;
    if (kunci)
        for (FormKend& k : kendaraan)
            if (k.kunci == *kunci)
                return &k;
    // A key that matches no vehicle, or no key at all, falls back to the first vehicle.
    return &kendaraan.first();
}

const FormKend* FormPlg::kendPilih(std::optional<qint64> kunci) const
{
    if (kendaraan.isEmpty())
        return nullptr;
    if (kunci)
        for (const FormKend& k : kendaraan)
            if (k.kunci == *kunci)
                return &k;
    return &kendaraan.first();
}

int FormPlg::jumlahTampil() const
{
    int n = 0;
    for (const FormKend& k : kendaraan)
        n += k.dihapus ? 0 : 1;
    return n;
}

namespace form_pelanggan {

// The digits are read as one number, so leading zeros do not count: "0812 3456 789" gives
// 8123456789 and passes, while "0812 3456" gives 8123456 and fails.
bool teleponSah(const QString& telepon) { return format::digit(telepon) >= 100000000; }

QString galatForm(const FormPlg& f)
{
    // Checked in this order, and only the first failure is returned. Vehicles marked for deletion
    // and new blank ones are skipped.
    if (f.nama.trimmed().isEmpty())
        return QStringLiteral("Nama wajib diisi");
    if (!teleponSah(f.telepon))
        return QStringLiteral("No. HP wajib diisi (min. 9 digit)");
    if (f.tipeId == 0)
        return QStringLiteral("Tipe pelanggan belum dipilih");
    for (const FormKend& k : f.kendaraan)
        if (!k.dihapus && !k.kosong() && k.plat.trimmed().isEmpty())
            return QStringLiteral("No. polisi kendaraan wajib diisi");
    return {};
}

// Non-digits are dropped before the cut: "20a245" becomes "20245" and keeps "2024".
QString saringTahun(const QString& teks) { return format::hanyaDigit(teks).left(4); }

QString saringKm(const QString& teks)
{
    // Read as a number and written back grouped by format::angka; no digits, or only zeros, leave
    // the field empty.
    const qint64 n = format::digit(teks);
    return n == 0 ? QString() : format::angka(n);
}

} // namespace form_pelanggan
