/*
 * Keeps the intake form's catalogue tables and the field rules that need no widgets. KatalogWo is
 * filled by terapkanKatalog, tambahJasa, daftarkanPart and terapkanGejala as loads arrive. Its
 * display, search and total methods read those tables and skip keys the tables do not hold. The
 * wo_baru functions turn typed text into field text or change a FormWo in place. Sums go through
 * bulat::tambah and bulat::kali rather than plain arithmetic.
 */
#include "data/form_wo_baru.h"

#include "data/baca_json.h"
#include "utils/bulat.h"
#include "utils/format.h"

GejalaRuvo GejalaRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "symptom");
    return {baca::utuhWajib(j, "id"), baca::teksAtauKosong(j, "label")};
}

namespace form_wo_baru {

QString KatalogWo::kodePart(qint64 id) const
{
    const auto it = _kode.constFind(id);
    // A part with no registered code falls back to "SP-" and its id, so id 42 gives "SP-42".
    return it != _kode.constEnd() ? *it : QStringLiteral("SP-") + QString::number(id);
}

void KatalogWo::daftarkanPart(const QList<ItemKatalog>& items)
{
    for (const ItemKatalog& i : items) {
        // Registering a part again keeps its first position in the ordered map but replaces its
        // name, price, stock and code.
        _part.atur(i.id, {i.nama, i.harga});
        // For example, stock 10 with 3 reserved gives 7; an untracked stock with 2 reserved gives
        // -2.
        _stok.insert(i.id, i.stok.value_or(0) - i.dipesan);
        _kode.insert(i.id, i.kode);
    }
}

QStringList KatalogWo::terapkanKatalog(const QList<ItemKatalog>& jasa, const QList<ItemKatalog>& part)
{
    // Only the service table is emptied, so services of an earlier load do not linger; parts keep
    // accumulating.
    _jasa.kosongkan();
    QStringList teratas;
    for (const ItemKatalog& j : jasa) {
        const QString kunci = QString::number(j.id);
        _jasa.atur(kunci, {j.nama, j.harga});
        // An id repeated in the load is counted once, so the answer holds up to 10 distinct keys.
        if (teratas.size() < 10 && !teratas.contains(kunci))
            teratas << kunci;
    }
    daftarkanPart(part);
    _populer.clear();
    // mid(0, 6) takes at most six entries, fewer on a shorter load, and keeps duplicate ids as
    // they come.
    for (const ItemKatalog& p : part.mid(0, 6))
        _populer.append(p.id);
    return teratas;
}

QStringList KatalogWo::tambahJasa(const QList<ItemKatalog>& jasa)
{
    QStringList kunci;
    for (const ItemKatalog& j : jasa) {
        const QString k = QString::number(j.id);
        _jasa.atur(k, {j.nama, j.harga});
        // The keys come back in load order without duplicates, even when the table already held
        // them.
        if (!kunci.contains(k))
            kunci << k;
    }
    return kunci;
}

void KatalogWo::terapkanGejala(const QList<GejalaRuvo>& gejala)
{
    _gejalaId.clear();
    for (const GejalaRuvo& g : gejala) {
        // A later symptom with the same label wins.
        auto it = std::find_if(_gejalaId.begin(), _gejalaId.end(), [&](const auto& e) { return e.first == g.label; });
        if (it != _gejalaId.end())
            it->second = g.id;
        else
            _gejalaId.append({g.label, g.id});
    }
    _tagKeluhan.clear();
    // The tags come from the first 12 entries as given, so a repeated label can appear twice among
    // them.
    for (const GejalaRuvo& g : gejala.mid(0, 12))
        _tagKeluhan << g.label;
}

QStringList KatalogWo::cariJasaLokal(const QString& q) const
{
    // An empty query matches every service, since every name contains the empty string.
    const QString kecil = q.trimmed().toLower();
    QStringList hasil;
    for (const QString& k : _jasa.kunci())
        if (_jasa.cari(k)->nama.toLower().contains(kecil))
            hasil << k;
    return hasil;
}

QList<QPair<QString, NamaHarga>> KatalogWo::jasaTampil(const std::optional<QStringList>& hasil,
                                                       const QStringList& teratas, const QStringList& dipilih) const
{
    QStringList kunci;
    // An engaged but empty result shows nothing; only nullopt falls back to the top services plus
    // the chosen ones.
    if (hasil) {
        kunci = *hasil;
    } else {
        kunci = teratas;
        for (const QString& k : dipilih)
            if (!kunci.contains(k))
                kunci << k;
    }
    QList<QPair<QString, NamaHarga>> out;
    for (const QString& k : kunci)
        if (const NamaHarga* j = _jasa.cari(k))
            out.append({k, *j});
    return out;
}

QList<qint64> KatalogWo::kandidatPart(const QString& teks, const QList<qint64>& hasilServer) const
{
    const QString q = teks.trimmed().toLower();
    // An empty text answers the popular parts even when a server answer exists.
    if (q.isEmpty())
        return _populer;
    if (!hasilServer.isEmpty())
        return hasilServer;
    QList<qint64> out;
    for (qint64 id : _part.kunci())
        if ((_part.cari(id)->nama + u' ' + kodePart(id)).toLower().contains(q))
            out.append(id);
    return out;
}

qint64 KatalogWo::Total::semua() const
{
    return bulat::tambah(jasa, part);
}

qint64 KatalogWo::nilaiPart(qint64 id, qint64 qty) const
{
    const NamaHarga* p = _part.cari(id);
    // A part missing from the table is priced 0, so its line adds nothing.
    return bulat::kali(p ? p->harga : 0, qty);
}

KatalogWo::Total KatalogWo::total(const FormWo& f) const
{
    Total t;
    for (const QString& kunci : f.jasaDipilih)
        if (const NamaHarga* j = _jasa.cari(kunci))
            t.jasa = bulat::tambah(t.jasa, j->harga);
    for (const auto& [id, qty] : f.partDipilih)
        t.part = bulat::tambah(t.part, nilaiPart(id, qty));
    return t;
}

} // namespace form_wo_baru

namespace wo_baru {

// For example, "th 2019-20" gives "2019".
QString tahunDari(const QString& teks) { return format::hanyaDigit(teks).left(4); }

QString kmDari(const QString& teks)
{
    const qint64 km = format::digit(teks);
    // No digits and 0 both give an empty field.
    return km == 0 ? QString() : format::angka(km);
}

bool tagDipakai(const QString& keluhan, const QString& tag)
{
    return keluhan.toLower().contains(tag.toLower());
}

QString tambahTag(const QString& keluhan, const QString& tag)
{
    QString k = keluhan.trimmed();
    if (k.isEmpty())
        return tag;
    // For example, "Rem bunyi." with tag "Oli" gives "Rem bunyi, oli".
    if (k.endsWith(u'.') || k.endsWith(u','))
        k.chop(1);
    return k + QStringLiteral(", ") + tag.toLower();
}

QString normPlat(const QString& plat)
{
    QString p;
    // Every whitespace character is dropped, so " b 9001 snm" gives "B9001SNM". namaPlat instead
    // collapses blanks to single ones.
    for (QChar c : plat)
        if (!c.isSpace())
            p += c;
    return p.toUpper();
}

QString namaPlat(const QString& plat)
{
    return plat.simplified().toUpper();
}

QString namaKendaraan(const KendaraanDitemukan& k)
{
    QStringList bagian;
    // A set year of 0 is still printed here, unlike pakaiKendaraan, which needs at least 1.
    for (const QString& s : {k.merek, k.model, k.tahun ? QString::number(*k.tahun) : QString()})
        if (!s.trimmed().isEmpty())
            bagian << s;
    return bagian.join(u' ');
}

bool pakaiKendaraan(FormWo& f, const KendaraanDitemukan& k)
{
    f.kendaraanId = k.id;
    f.pelangganId = k.pemilikId;
    f.plat = k.plat;
    QStringList mm;
    for (const QString& s : {k.merek, k.model})
        if (!s.isEmpty())
            mm << s;
    f.kendaraan = mm.join(u' ');
    // A year below 1 leaves the year field empty.
    f.tahun = k.tahun && *k.tahun >= 1 ? QString::number(*k.tahun) : QString();
    f.nama = k.namaPemilik;
    f.hp = k.hpPemilik;
    // The odometer fills the kilometre field only when the user has not typed one.
    if (k.odometer > 0 && f.km.isEmpty())
        f.km = format::angka(k.odometer);
    // The kind is written, and true answered, only when it differs from the form's.
    if (k.mobil == f.mobil)
        return false;
    f.mobil = k.mobil;
    return true;
}

void lepasKendaraan(FormWo& f)
{
    // Only the ids are dropped; the plate, names and phone stay as they were filled.
    f.kendaraanId.reset();
    f.pelangganId.reset();
}

qint64 qtyPart(const FormWo& f, qint64 id)
{
    for (const auto& [p, q] : f.partDipilih)
        if (p == id)
            return q;
    return 0;
}

void ubahQtyPart(FormWo& f, qint64 id, qint64 perubahan)
{
    // A part not yet chosen counts as 0, so a positive change adds a new line.
    const qint64 n = qtyPart(f, id) + perubahan;
    auto it = std::find_if(f.partDipilih.begin(), f.partDipilih.end(), [id](const auto& e) { return e.first == id; });
    // For example, quantity 2 with a change of -3 gives -1 and the line is removed; an unknown
    // part with a change of 0 or less adds nothing.
    if (n <= 0) {
        if (it != f.partDipilih.end())
            f.partDipilih.erase(it);
    } else if (it != f.partDipilih.end()) {
        it->second = n;
    } else {
        f.partDipilih.emplace_back(id, n);
    }
}

void alihJasa(FormWo& f, const QString& kunci)
{
    // removeOne drops the first matching key; when none was there, the key is appended, so each
    // call toggles the service.
    if (!f.jasaDipilih.removeOne(kunci))
        f.jasaDipilih << kunci;
}

} // namespace wo_baru
