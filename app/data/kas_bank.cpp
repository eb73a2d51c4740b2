/*
 * Lenient JSON readers and the three cash-and-bank record readers built on them. anggota hands
 * back a reference either into the object or to one shared null, so a missing member or a
 * non-object parent reaches teksDari, utuhDari, teksOpsionalDari and the time readers as null, and
 * each turns null into its empty result: "", 0 or none. The record readers fail only through
 * baca::wajibObjek and the baca object lookups. A time that is missing or unreadable becomes the
 * current local time where the record needs one, and stays none where the field is optional.
 */
#include "data/kas_bank.h"

#include "data/baca_json.h"
#include "utils/bulat.h"
#include "utils/jam.h"
#include "utils/waktu_iso.h"

#include <cmath>
#include <limits>

namespace kas_bank {

namespace {
// Lives as long as the program so that anggota can return a reference to it; a local null would
// dangle.
const Json nol = nullptr;
}

QString teksDari(const Json& v)
{
    return v.is_null() ? QString() : baca::bentukTeks(v);
}

qint64 utuhDari(const Json& v)
{
    if (v.is_number_integer() || v.is_number_unsigned() || v.is_number_float())
        return baca::bulatNilai(v);
    // Only non-numbers reach the text path: " -0x1F " trims to "-0x1F", the sign is set aside,
    // "0x" switches to base 16, "1F" passes the digit check and "-1F" parses to -31.
    QString t = baca::bentukTeks(v).trimmed();
    bool negatif = false;
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) {
        negatif = t.startsWith(QLatin1Char('-'));
        t.remove(0, 1);
    }
    int basis = 10;
    if (t.startsWith(QLatin1String("0x")) || t.startsWith(QLatin1String("0X"))) {
        basis = 16;
        t.remove(0, 2);
    }
    if (t.isEmpty())
        return 0;
    // Any character outside the base's digits, such as a point in "12.5", a second sign or an
    // inner blank, gives 0 rather than a partial number.
    for (const QChar c : t) {
        const bool sah =
            basis == 10 ? (c >= u'0' && c <= u'9') : QStringLiteral("0123456789abcdefABCDEF").contains(c);
        if (!sah)
            return 0;
    }
    bool ok = false;
    // The sign is put back before parsing so that the most negative qint64 still fits; a value
    // past the range makes toLongLong fail, and that gives 0.
    const qint64 n = (negatif ? QLatin1Char('-') + t : t).toLongLong(&ok, basis);
    return ok ? n : 0;
}

std::optional<QString> teksOpsionalDari(const Json& v)
{
    const QString t = teksDari(v);
    // Both a null and a value whose text form is empty, such as "", give none.
    if (v.is_null() || t.isEmpty())
        return std::nullopt;
    return t;
}

qint64 angka(const Json& v)
{
    // Only JSON numbers reach utuhDari, so its text branch never runs from here.
    return v.is_number() ? utuhDari(v) : 0;
}

qint64 angka(const Json& obj, const char* kunci)
{
    return angka(anggota(obj, kunci));
}

// The reference points into obj or to the shared null, so it is valid only while obj lives.
const Json& anggota(const Json& obj, const char* kunci)
{
    if (!obj.is_object())
        return nol;
    const auto it = obj.find(kunci);
    return it == obj.end() ? nol : *it;
}

std::optional<QDateTime> waktuIso(const QString& teks)
{
    QString t = teks.trimmed();
    // Only the first blank becomes "T", so a date, one blank and a time reads like the ISO form
    // with "T". The text is trimmed first, so the blank is never at position 0.
    const qsizetype spasi = t.indexOf(QLatin1Char(' '));
    if (spasi > 0)
        t[spasi] = QLatin1Char('T');
    return waktu_iso::urai(t);
}

std::optional<QDateTime> waktuLokal(const Json& v)
{
    if (v.is_null())
        return std::nullopt;
    const auto w = waktuIso(teksDari(v));
    // An instant written with "Z" or an offset comes back as local wall time; unreadable text
    // gives none.
    return w ? std::optional<QDateTime>(w->toLocalTime()) : std::nullopt;
}

} // namespace kas_bank

namespace {

QDateTime sekarangLokal()
{
    return jam::sekarang().toLocalTime();
}

} // namespace

AkunKas AkunKas::dariJson(const Json& j)
{
    baca::wajibObjek(j, "AkunKas");
    AkunKas a;
    a.id = kas_bank::utuhDari(kas_bank::anggota(j, "id"));
    a.tunai = baca::samaDengan(j, "type", "cash");
    a.nama = kas_bank::teksDari(kas_bank::anggota(j, "name"));
    a.cabang = kas_bank::teksOpsionalDari(kas_bank::anggota(j, "branch"));
    const Json& saldo = kas_bank::anggota(j, "balance");
    // The balance stays none only when it is absent or null; a present value that cannot be read
    // becomes 0.
    if (!saldo.is_null())
        a.saldo = kas_bank::utuhDari(saldo);
    return a;
}

MutasiKas MutasiKas::dariJson(const Json& j)
{
    baca::wajibObjek(j, "MutasiKas");
    MutasiKas m;
    m.jumlah = kas_bank::utuhDari(kas_bank::anggota(j, "amount"));
    m.saldo = kas_bank::utuhDari(kas_bank::anggota(j, "balance"));
    // A missing or unreadable "at" becomes now, so every movement has a time to sort and show.
    m.waktu = kas_bank::waktuLokal(kas_bank::anggota(j, "at")).value_or(sekarangLokal());
    m.masuk = baca::samaDengan(j, "direction", "in");
    m.keterangan = kas_bank::teksDari(kas_bank::anggota(j, "description"));
    m.jenis = kas_bank::teksDari(kas_bank::anggota(j, "type_label"));
    m.cabang = kas_bank::teksOpsionalDari(kas_bank::anggota(j, "branch"));
    return m;
}

TransferRuvo TransferRuvo::dariJson(const Json& j)
{
    using kas_bank::anggota;
    baca::wajibObjek(j, "TransferRuvo");
    // A missing "from" or "to" reads as an empty object, so its label is "" and its cash flag
    // false.
    const Json& dari = baca::objekAtauKosong(j, "from");
    const Json& ke = baca::objekAtauKosong(j, "to");
    const Json* batal = baca::objek(j, "void");

    TransferRuvo t;
    t.id = kas_bank::utuhDari(anggota(j, "id"));
    t.jumlah = kas_bank::utuhDari(anggota(j, "amount"));
    t.biayaAdmin = kas_bank::utuhDari(anggota(j, "admin_fee"));
    t.status = kas_bank::teksDari(anggota(j, "status"));
    t.dariLabel = kas_bank::teksDari(anggota(dari, "label"));
    t.keLabel = kas_bank::teksDari(anggota(ke, "label"));
    const Json& tanggal = anggota(j, "date");
    // Unlike dicatat and batalPada, the date is not converted to local time.
    const auto tgl = tanggal.is_null() ? std::nullopt : kas_bank::waktuIso(kas_bank::teksDari(tanggal));
    t.tanggal = tgl.value_or(sekarangLokal());
    t.catatan = kas_bank::teksOpsionalDari(anggota(j, "note"));
    t.oleh = kas_bank::teksOpsionalDari(anggota(j, "by"));
    // Without a "void" object the cancellation fields all stay none.
    if (batal) {
        t.alasanBatal = kas_bank::teksOpsionalDari(anggota(*batal, "reason"));
        t.batalOleh = kas_bank::teksOpsionalDari(anggota(*batal, "by"));
        t.batalPada = kas_bank::waktuLokal(anggota(*batal, "at"));
    }
    t.dicatat = kas_bank::waktuLokal(anggota(j, "created_at"));
    t.dariTunai = baca::samaDengan(dari, "type", "cash");
    t.keTunai = baca::samaDengan(ke, "type", "cash");
    return t;
}
