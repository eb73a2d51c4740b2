/*
 * Derives from each record the flags and short texts the detail panels show, one namespace per
 * panel. Every function reads only its arguments and builds its result afresh, so panels can call
 * them in any order. Money and quantity formatting is left to format::rp and frt::qtyTeks.
 */
#include "data/aturan_detail.h"

#include "utils/format.h"
#include "utils/frt.h"

#include <algorithm>
#include <initializer_list>

namespace detail_estimasi {

bool bisaKirimWa(const EstimasiRuvo& e)
{
    return !e.item.isEmpty() && (e.status == StatusEstimasi::menunggu || e.status == StatusEstimasi::disetujui);
}

Aksi aksi(const EstimasiRuvo& e)
{
    // The designated initialisers must follow Aksi's field order, so reordering the struct means
    // reordering this list.
    return {.kirimWa = bisaKirimWa(e),
            .ubahItem = !e.item.isEmpty() && e.bisaUbahItem,
            .batal = e.bisaBatal,
            .putuskan = e.bisaPutuskan,
            .jadiWo = e.bisaJadiWo};
}

std::optional<QString> teksSubtotal(const EstimasiRuvo& e)
{
    // A zero or negative discount counts as none, so the line appears only for a positive discount
    // on an estimate that has lines.
    if (e.item.isEmpty() || e.diskon <= 0)
        return std::nullopt;
    return QStringLiteral("Subtotal ") + format::rp(e.subtotal) + QStringLiteral(" · diskon −") + format::rp(e.diskon);
}

} // namespace detail_estimasi

namespace detail_booking {

bool adaAksi(const BookingRuvo& b)
{
    return b.status == StatusBooking::terjadwal;
}

QString labelBatal(bool siap)
{
    return siap ? QStringLiteral("Klik lagi: batalkan") : QStringLiteral("Batalkan");
}

QString teksJam(const BookingRuvo& b)
{
    return b.jam.value_or(QStringLiteral("Belum ditentukan"));
}

} // namespace detail_booking

namespace detail_servis {

QString teksQty(const ItemWoRuvo& i)
{
    // Service lines pass qty as it is, keeping fractional hours such as "1,5 FRT". Part lines pass
    // it as qint64, so they print whole counts.
    return i.jasa ? frt::qtyTeks(i.qty) + QStringLiteral(" FRT") : frt::qtyTeks(qint64(i.qty)) + QStringLiteral("×");
}

std::optional<QString> teksKlaim(const ServisRiwayat& s, const WoRuvo& wo)
{
    if (!s.garansi || !wo.garansiAlasan)
        return std::nullopt;
    QString klaim = QStringLiteral("Klaim garansi");
    // The bracketed reference is added only when the reference holds text; the reason is always
    // appended, e.g. "Klaim garansi (ref WO-12): bocor".
    if (wo.garansiRef && !wo.garansiRef->isEmpty())
        klaim += QStringLiteral(" (ref ") + *wo.garansiRef + QLatin1Char(')');
    return klaim + QStringLiteral(": ") + *wo.garansiAlasan;
}

Jumlah jumlah(const WoRuvo& wo)
{
    Jumlah j;
    for (const ItemWoRuvo& i : wo.item)
        (i.jasa ? j.jasa : j.part) += i.jumlah();
    return j;
}

QString labelSaringPelanggan(bool aktif)
{
    return aktif ? QStringLiteral("Saringan pelanggan aktif") : QStringLiteral("Saring pelanggan ini");
}

QString labelSaringKendaraan(bool aktif)
{
    return aktif ? QStringLiteral("Saringan aktif") : QStringLiteral("Saring kendaraan ini");
}

} // namespace detail_servis

namespace detail_pelanggan {

Kaki kaki(const Keadaan& k)
{
    // The id optional is tested for presence, not for its number, so any held id counts as saved
    // unless the record is marked new.
    const bool tersimpan = !k.baru && k.id;
    return {.buatWo = tersimpan,
            .ubahStatus = tersimpan && k.bolehUbah,
            .labelStatus = k.aktif ? QStringLiteral("Nonaktifkan") : QStringLiteral("Aktifkan"),
            .labelBatal = k.baru ? QStringLiteral("Batal") : QStringLiteral("Reset"),
            .labelSimpan = k.menyimpan ? QStringLiteral("Menyimpan…")
                                       : (k.baru ? QStringLiteral("Tambahkan") : QStringLiteral("Simpan")),
            .simpanRedup = k.menyimpan || !k.kotor};
}

bool tampilPiutang(qint64 piutang)
{
    return piutang >= 1;
}

Nada nadaTipe(const QString& namaTipe)
{
    // Matching is on substrings of the lower-cased name, and the amber group is checked first, so
    // "VIP Fleet" comes out amber.
    const QString n = namaTipe.toLower();
    const auto ada = [&n](std::initializer_list<const char*> kata) {
        return std::any_of(kata.begin(), kata.end(), [&n](const char* k) { return n.contains(QLatin1String(k)); });
    };
    if (ada({"member", "gold", "vip"}))
        return Nada::peringatan;
    if (ada({"fleet", "korporat", "perusahaan"}))
        return Nada::info;
    return Nada::netral;
}

} // namespace detail_pelanggan
