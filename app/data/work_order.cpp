/*
 * Turns the service's JSON replies into work-order records and parses the time texts inside them.
 * WoRuvo::dariJson reads a row or a full record: it picks the stage with TahapWoRuvo::dari, reads
 * each line and each note with their own readers, and HalamanWoRuvo::dariJson calls it once for
 * each row. Nothing here catches GalatBaca, so one bad row fails the whole page.
 */
#include "data/work_order.h"

#include "data/baca_json.h"
#include "utils/bulat.h"
#include "utils/jam.h"
#include "utils/telepon.h"

#include <QRegularExpression>
#include <QTimeZone>

// WoRuvo points at one of these shared constants and operator== compares addresses, so a copied
// stage would not equal its constant.
const TahapWoRuvo TahapWoRuvo::queue("queue", "Menunggu");
const TahapWoRuvo TahapWoRuvo::work("work", "Dikerjakan");
const TahapWoRuvo TahapWoRuvo::hold("hold", "Tunggu Part");
const TahapWoRuvo TahapWoRuvo::ready("ready", "Selesai");
const TahapWoRuvo TahapWoRuvo::done("done", "Lunas");
const TahapWoRuvo TahapWoRuvo::cancelled("cancelled", "Batal");

const TahapWoRuvo& TahapWoRuvo::dari(const std::optional<QString>& kode)
{
    // The loop skips queue, so "queue", an unknown code such as "paused" and a missing code all
    // end at the fallback.
    if (kode) {
        for (const TahapWoRuvo* t : {&work, &hold, &ready, &done, &cancelled})
            if (*kode == QLatin1String(t->_kode))
                return *t;
    }
    return queue;
}

namespace {

// A present time member must parse; absent gives now.
QDateTime waktuAtauSekarang(const Json& obj, const char* kunci)
{
    // An absent member gives the current local time; a present text that bacaWaktuIso rejects,
    // such as "05/05/2025", throws GalatBaca naming the key.
    const std::optional<QString> s = baca::teks(obj, kunci);
    if (!s)
        return jam::sekarang().toLocalTime();
    const std::optional<QDateTime> t = work_order::bacaWaktuIso(*s);
    if (!t)
        throw GalatBaca(QString::fromLatin1(kunci));
    return *t;
}

QList<ItemWoRuvo> saring(const QList<ItemWoRuvo>& item, bool jasa)
{
    QList<ItemWoRuvo> out;
    for (const ItemWoRuvo& i : item)
        if (i.jasa == jasa)
            out.append(i);
    return out;
}

} // namespace

qint64 ItemWoRuvo::jumlah() const
{
    // Price × quantity is rounded to a whole amount before the discount is taken: harga 15000, qty
    // 1.5 and diskon 2500 give 22500 − 2500 = 20000. tipeDiskon and nilaiDiskon play no part.
    return bulat::kurang(bulat::utuh(static_cast<double>(harga) * qty), diskon);
}

ItemWoRuvo ItemWoRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "items");
    ItemWoRuvo i;
    i.id = baca::utuhWajib(j, "id");
    i.nama = baca::teksAtauKosong(j, "name");
    // Only type "jasa" marks a service line; any other type, or none, makes the line a part.
    i.jasa = baca::teks(j, "type") == QStringLiteral("jasa");
    i.qty = baca::riil(j, "qty", 1);
    i.harga = baca::utuh(j, "price");
    i.diskon = baca::utuh(j, "discount");
    i.selesai = baca::bendera(j, "done");
    i.katalogId = baca::utuhAtauTiada(j, "catalog_id");
    i.paketId = baca::utuhAtauTiada(j, "package_id");
    i.tipeDiskon = baca::teks(j, "discount_type");
    if (i.tipeDiskon && i.tipeDiskon->isEmpty())
        i.tipeDiskon.reset();
    i.nilaiDiskon = baca::riil(j, "discount_value");
    return i;
}

CatatanWoRuvo CatatanWoRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "notes");
    CatatanWoRuvo c;
    c.teks = baca::teksAtauKosong(j, "text");
    c.oleh = baca::teksAtauKosong(j, "by", QStringLiteral("-"));
    c.waktu = waktuAtauSekarang(j, "at");
    c.manual = baca::bendera(j, "manual");
    return c;
}

QList<ItemWoRuvo> WoRuvo::part() const
{
    return saring(item, false);
}
QList<ItemWoRuvo> WoRuvo::pekerjaan() const
{
    return saring(item, true);
}

qint64 WoRuvo::total() const
{
    qint64 t = 0;
    for (const ItemWoRuvo& i : item)
        t = bulat::tambah(t, i.jumlah());
    return t;
}

int WoRuvo::jasaSelesai() const
{
    int n = 0;
    // A bool adds as 0 or 1, so only service lines marked done are counted.
    for (const ItemWoRuvo& i : item)
        n += i.jasa && i.selesai;
    return n;
}

QString WoRuvo::progres() const
{
    // Two of five service lines done gives "2/5"; with no service lines it reads "0/0".
    return QString::number(jasaSelesai()) + u'/' + QString::number(pekerjaan().size());
}

WoRuvo WoRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "work order");
    WoRuvo w;
    w.id = baca::utuhWajib(j, "id");
    w.kode = baca::teksAtauKosong(j, "code");
    const std::optional<QString> tahap = baca::teks(j, "stage");
    w.tahap = &TahapWoRuvo::dari(tahap);
    w.plat = baca::teksAtauKosong(j, "plate");
    w.kendaraan = baca::teksAtauKosong(j, "vehicle");
    w.pelanggan = baca::teksAtauKosong(j, "customer");
    w.hpPelanggan = telepon::hpTampil(baca::teksAtauKosong(j, "customer_phone"));
    w.odometer = baca::utuhAtauTiada(j, "odometer");
    if (const Json* m = baca::objek(j, "mechanic")) {
        w.mekanikId = baca::utuhAtauTiada(*m, "id");
        w.mekanikNama = baca::teks(*m, "name");
    }
    w.bay = baca::teks(j, "bay");
    w.masuk = waktuAtauSekarang(j, "checked_in_at");
    w.keluhan = baca::teksAtauKosong(j, "complaint").trimmed();
    w.alasanTunggu = baca::teks(j, "hold_reason");
    // A "hold" stage with no reason gets "Menunggu part"; other stages keep none.
    if (!w.alasanTunggu && tahap == QStringLiteral("hold"))
        w.alasanTunggu = QStringLiteral("Menunggu part");
    // Any "warranty" member that baca::anggota returns sets the flag; its details are read only
    // when it is an object.
    if (const Json* g = baca::anggota(j, "warranty")) {
        w.garansi = true;
        if (g->is_object()) {
            w.garansiRef = baca::teks(*g, "reference");
            w.garansiAlasan = baca::teks(*g, "reason");
            w.garansiSelesai = baca::bendera(*g, "finished");
            w.garansiBiaya = baca::utuhAtauTiada(*g, "expense_amount");
        }
    }
    w.warna = baca::teksAtauKosong(j, "vehicle_color");
    // Absent stays none; targetDariJson also gives none for a non-text or blank value.
    if (const Json* eta = baca::anggota(j, "eta"))
        w.eta = work_order::targetDariJson(*eta);
    w.dibuatOleh = baca::teks(j, "created_by");
    w.jenisKendaraan = baca::teks(j, "vehicle_kind");
    w.gejala = baca::daftarTeks(j, "symptoms");
    // Lines and notes keep the reply's order; one malformed element throws out of the whole
    // record.
    if (const Json* d = baca::daftar(j, "items"))
        for (const Json& e : *d)
            w.item.append(ItemWoRuvo::dariJson(e));
    if (const Json* d = baca::daftar(j, "notes"))
        for (const Json& e : *d)
            w.catatan.append(CatatanWoRuvo::dariJson(e));
    return w;
}

HalamanWoRuvo HalamanWoRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "work-order page");
    const Json* rows = baca::daftar(j, "rows");
    if (!rows)
        throw GalatBaca(QStringLiteral("rows"));
    HalamanWoRuvo h;
    for (const Json& e : *rows)
        h.rows.append(WoRuvo::dariJson(e));
    h.total = baca::utuh(j, "total");
    const Json* counts = baca::objek(j, "counts");
    // The map always holds these four stages, each 0 when "counts" is absent; done and cancelled
    // are not counted.
    for (const char* k : {"queue", "work", "hold", "ready"})
        h.jumlah.insert(QString::fromLatin1(k), counts ? baca::utuh(*counts, k) : 0);
    return h;
}

KendaraanDitemukan KendaraanDitemukan::dariJson(const Json& j)
{
    baca::wajibObjek(j, "vehicle");
    KendaraanDitemukan k;
    k.id = baca::utuhWajib(j, "id");
    // Assigning through the base reference replaces only the DasarKendaraan members, so the id
    // read above survives.
    static_cast<DasarKendaraan&>(k) = DasarKendaraan::dariJson(j);
    if (const Json* o = baca::objek(j, "owner")) {
        k.pemilikId = baca::utuhAtauTiada(*o, "id");
        k.namaPemilik = baca::teksAtauKosong(*o, "name");
        k.hpPemilik = baca::teksAtauKosong(*o, "phone");
    }
    return k;
}

MekanikRuvo MekanikRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "mechanic");
    MekanikRuvo m;
    m.id = baca::utuhWajib(j, "id");
    m.nama = baca::teksAtauKosong(j, "name");
    m.ketersediaan = baca::teksAtauKosong(j, "availability", QStringLiteral("free"));
    m.catatan = baca::teks(j, "note");
    return m;
}

TipePelangganRuvo TipePelangganRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "customer tier");
    TipePelangganRuvo t;
    t.id = baca::utuhWajib(j, "id");
    t.nama = baca::teksAtauKosong(j, "name");
    // The value must be a number when present but is not kept; a text such as "10" throws
    // GalatBaca.
    if (const Json* persen = baca::anggota(j, "discount_percent"); persen && !persen->is_number())
        throw GalatBaca(QStringLiteral("discount_percent"));
    return t;
}

namespace work_order {

std::optional<QDateTime> bacaWaktuIso(const QString& teks)
{
    // Groups 1–3 are the date, 4–6 the time, 7 the fraction and 8 the zone; a zone can only follow
    // a time, and the whole text must match.
    static const QRegularExpression pola(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[T "
                                                        "](\\d{2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d+))?)?"
                                                        "(Z|[+-]\\d{2}(?::?\\d{2})?)?)?$"));
    const QRegularExpressionMatch m = pola.match(teks);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate tanggal(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    int ms = 0;
    // The fraction is padded and cut to milliseconds: ".5" gives 500, ".123456" gives 123.
    if (!m.captured(7).isEmpty())
        ms = (m.captured(7) + QStringLiteral("00")).left(3).toInt();
    // Missing time parts capture as empty and read as 0, so "2025-05-05" is local midnight.
    const QTime waktu(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    // A match can still name month 13 or hour 25; those give none.
    if (!tanggal.isValid() || !waktu.isValid())
        return std::nullopt;
    const QString zona = m.captured(8);
    if (zona.isEmpty())
        return QDateTime(tanggal, waktu, Qt::LocalTime);
    int detik = 0;
    if (zona != QLatin1String("Z")) {
        // Offset in seconds: "+07:00", "+0700" and "+07" give 25200, and "-05:30" gives -19800.
        const QString angka = QString(zona).remove(u':');
        const int jamZona = angka.mid(1, 2).toInt();
        const int menitZona = angka.size() > 3 ? angka.mid(3, 2).toInt() : 0;
        detik = (jamZona * 3600 + menitZona * 60) * (zona.startsWith(u'-') ? -1 : 1);
    }
    return QDateTime(tanggal, waktu, QTimeZone(detik)).toLocalTime();
}

std::optional<QString> targetDariJson(const Json& v)
{
    if (!v.is_string())
        return std::nullopt;
    const QString mentah = json::keQ(v.get_ref<const std::string&>());
    const QString rapi = mentah.trimmed();
    if (rapi.isEmpty())
        return std::nullopt;
    static const QRegularExpression awalTanggal(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}"));
    // Both tests run on the untrimmed text, so only a text that starts with a dashed date and
    // parses whole is reformatted to local dd/MM/yyyy HH:mm; anything else comes back trimmed.
    if (const std::optional<QDateTime> t = bacaWaktuIso(mentah); t && awalTanggal.match(mentah).hasMatch())
        return t->toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    return rapi;
}

} // namespace work_order
