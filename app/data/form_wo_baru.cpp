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

PetaUrut<QString, NamaHarga>& _jasa()
{
    static PetaUrut<QString, NamaHarga> t;
    return t;
}

PetaUrut<qint64, NamaHarga>& _part()
{
    static PetaUrut<qint64, NamaHarga> t;
    return t;
}

QHash<qint64, qint64>& _stokMap()
{
    static QHash<qint64, qint64> t;
    return t;
}

QHash<qint64, QString>& _kodeMap()
{
    static QHash<qint64, QString> t;
    return t;
}

QList<qint64>& _populer()
{
    static QList<qint64> t;
    return t;
}

QStringList& _tagKeluhan()
{
    static QStringList t;
    return t;
}

void _kosongkanSemua()
{
    _jasa().kosongkan();
    _part().kosongkan();
    _stokMap().clear();
    _kodeMap().clear();
    _populer().clear();
    _tagKeluhan().clear();
    _gejalaId().clear();
}

qint64 _stok(qint64 id) { return _stokMap().value(id, 0); }

QString _kodeP(qint64 id)
{
    const auto it = _kodeMap().constFind(id);
    return it != _kodeMap().constEnd() ? *it : QStringLiteral("SP-") + QString::number(id);
}

void _daftarkanPart(const QList<ItemKatalog>& items)
{
    for (const ItemKatalog& i : items) {
        _part().atur(i.id, {i.nama, i.harga});
        _stokMap().insert(i.id, i.stok.value_or(0) - i.dipesan);
        _kodeMap().insert(i.id, i.kode);
    }
}

QStringList terapkanKatalog(const QList<ItemKatalog>& jasa, const QList<ItemKatalog>& part)
{
    _jasa().kosongkan();
    QStringList teratas;
    for (const ItemKatalog& j : jasa) {
        const QString kunci = QString::number(j.id);
        _jasa().atur(kunci, {j.nama, j.harga});
        if (teratas.size() < 10 && !teratas.contains(kunci))
            teratas << kunci;
    }
    _daftarkanPart(part);
    _populer().clear();
    for (const ItemKatalog& p : part.mid(0, 6))
        _populer().append(p.id);
    return teratas;
}

QStringList tambahJasa(const QList<ItemKatalog>& jasa)
{
    QStringList kunci;
    for (const ItemKatalog& j : jasa) {
        const QString k = QString::number(j.id);
        _jasa().atur(k, {j.nama, j.harga});
        if (!kunci.contains(k))
            kunci << k;
    }
    return kunci;
}

void terapkanGejala(const QList<GejalaRuvo>& gejala)
{
    PetaGejala& peta = _gejalaId();
    peta.clear();
    for (const GejalaRuvo& g : gejala) {
        // A later symptom with the same label wins.
        auto it = std::find_if(peta.begin(), peta.end(), [&](const auto& e) { return e.first == g.label; });
        if (it != peta.end())
            it->second = g.id;
        else
            peta.append({g.label, g.id});
    }
    _tagKeluhan().clear();
    for (const GejalaRuvo& g : gejala.mid(0, 12))
        _tagKeluhan() << g.label;
}

QStringList cariJasaLokal(const QString& q)
{
    const QString kecil = q.trimmed().toLower();
    QStringList hasil;
    for (const QString& k : _jasa().kunci())
        if (_jasa().cari(k)->nama.toLower().contains(kecil))
            hasil << k;
    return hasil;
}

QList<QPair<QString, NamaHarga>> jasaTampil(const std::optional<QStringList>& hasil,
                                            const QStringList& teratas, const QStringList& dipilih)
{
    QStringList kunci;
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
        if (const NamaHarga* j = _jasa().cari(k))
            out.append({k, *j});
    return out;
}

QList<qint64> kandidatPart(const QString& teks, const QList<qint64>& hasilServer)
{
    const QString q = teks.trimmed().toLower();
    if (q.isEmpty())
        return _populer();
    if (!hasilServer.isEmpty())
        return hasilServer;
    QList<qint64> out;
    for (qint64 id : _part().kunci())
        if ((_part().cari(id)->nama + u' ' + _kodeP(id)).toLower().contains(q))
            out.append(id);
    return out;
}

qint64 TotalForm::semua() const
{
    return bulat::tambah(jasa, part);
}

qint64 nilaiPart(qint64 id, qint64 qty)
{
    const NamaHarga* p = _part().cari(id);
    return bulat::kali(p ? p->harga : 0, qty);
}

TotalForm totalForm(const FormWo& f)
{
    TotalForm t;
    for (const QString& kunci : f.jasaDipilih)
        if (const NamaHarga* j = _jasa().cari(kunci))
            t.jasa = bulat::tambah(t.jasa, j->harga);
    for (const auto& [id, qty] : f.partDipilih)
        t.part = bulat::tambah(t.part, nilaiPart(id, qty));
    return t;
}

} // namespace form_wo_baru

namespace wo_baru {

QString tahunDari(const QString& teks) { return format::hanyaDigit(teks).left(4); }

QString kmDari(const QString& teks)
{
    const qint64 km = format::digit(teks);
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
    if (k.endsWith(u'.') || k.endsWith(u','))
        k.chop(1);
    return k + QStringLiteral(", ") + tag.toLower();
}

QString normPlat(const QString& plat)
{
    QString p;
    for (QChar c : plat)
        if (!c.isSpace())
            p += c;
    return p.toUpper();
}

QString namaKendaraan(const KendaraanDitemukan& k)
{
    QStringList bagian;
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
    f.tahun = k.tahun && *k.tahun >= 1 ? QString::number(*k.tahun) : QString();
    f.nama = k.namaPemilik;
    f.hp = k.hpPemilik;
    if (k.odometer > 0 && f.km.isEmpty())
        f.km = format::angka(k.odometer);
    if (k.mobil == f.mobil)
        return false;
    f.mobil = k.mobil;
    return true;
}

void lepasKendaraan(FormWo& f)
{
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
    const qint64 n = qtyPart(f, id) + perubahan;
    auto it = std::find_if(f.partDipilih.begin(), f.partDipilih.end(), [id](const auto& e) { return e.first == id; });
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
    if (!f.jasaDipilih.removeOne(kunci))
        f.jasaDipilih << kunci;
}

} // namespace wo_baru
