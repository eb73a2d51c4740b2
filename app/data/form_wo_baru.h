#pragma once
// What the intake form knows without widgets: the catalogue it works from,
// the master-data records it loads, and the
// pure rules of its fields (year, kilometres, complaint tags, plates, binding
// a registered vehicle, part quantities, the shown services and parts).
#include "data/kasir.h"
#include "data/wo_baru.h"
#include "data/work_order.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A symptom label that the complaint may name.
struct GejalaRuvo {
    qint64 id = 0;
    QString label;

    static GejalaRuvo dariJson(const Json& j);
};

namespace form_wo_baru {

struct NamaHarga {
    QString nama;
    qint64 harga = 0;
};

// A map that keeps its keys in the order they were first set.
template <typename K, typename V>
class PetaUrut {
public:
    void atur(const K& k, V v)
    {
        if (!_nilai.contains(k))
            _urut.append(k);
        _nilai.insert(k, std::move(v));
    }
    bool punya(const K& k) const { return _nilai.contains(k); }
    const V* cari(const K& k) const
    {
        auto it = _nilai.constFind(k);
        return it == _nilai.constEnd() ? nullptr : &*it;
    }
    const QList<K>& kunci() const { return _urut; }
    qsizetype ukuran() const { return _urut.size(); }
    void kosongkan()
    {
        _urut.clear();
        _nilai.clear();
    }

private:
    QList<K> _urut;
    QHash<K, V> _nilai;
};

// The catalogue an intake form works from, held by the form's state and
// filled by its loads: the services, the parts with their stock and codes,
// the popular parts and the symptoms.
class KatalogWo {
public:
    // Service key (the catalogue id as decimal text) → name and price;
    // replaced by every catalogue load, added to by service searches.
    const PetaUrut<QString, NamaHarga>& jasa() const { return _jasa; }
    // Part id → name and price; only added to.
    const PetaUrut<qint64, NamaHarga>& part() const { return _part; }
    // The parts offered while nothing is typed: the first 6 of the last load.
    const QList<qint64>& populer() const { return _populer; }
    // The labels of the first 12 symptoms of the last symptom load.
    const QStringList& tagKeluhan() const { return _tagKeluhan; }
    // Symptom label → id of the last symptom load.
    const PetaGejala& gejalaId() const { return _gejalaId; }

    // Available quantity (stock, 0 when untracked, minus reserved); 0 when
    // unknown.
    qint64 stok(qint64 id) const { return _stok.value(id, 0); }
    // The part's code, else "SP-" and its id.
    QString kodePart(qint64 id) const;
    // The chosen services' and parts' sums at the prices the tables hold
    // (price × quantity per part), held at the ends of qint64 instead of
    // wrapping: a sum past bulat::uangMaks is seen, never negative.
    struct Total {
        qint64 jasa = 0;
        qint64 part = 0;
        qint64 semua() const;
    };
    Total total(const FormWo& f) const;
    // A part line's value: price × quantity, held like the sums.
    qint64 nilaiPart(qint64 id, qint64 qty) const;

    // Registers parts in the part tables, in order.
    void daftarkanPart(const QList<ItemKatalog>& items);
    // Applies a catalogue load: services replace the service table, parts are
    // registered and the first 6 become the popular ones. Answers the keys of
    // the first 10 services.
    QStringList terapkanKatalog(const QList<ItemKatalog>& jasa, const QList<ItemKatalog>& part);
    // Puts searched services into the service table; answers their keys.
    QStringList tambahJasa(const QList<ItemKatalog>& jasa);
    // Applies a symptom load to the symptom map and the complaint tags.
    void terapkanGejala(const QList<GejalaRuvo>& gejala);

    // Keys of services whose lower-cased name contains q (lower-cased), in
    // the table's order.
    QStringList cariJasaLokal(const QString& q) const;
    // The services shown: the search result while searching, else the top
    // ones followed by the chosen ones not among them; unknown keys left out.
    QList<QPair<QString, NamaHarga>> jasaTampil(const std::optional<QStringList>& hasil, const QStringList& teratas,
                                                const QStringList& dipilih) const;
    // The part candidates of the search text: the popular ones for an empty
    // text, the last server answer when there is one, else the local matches
    // of name and code.
    QList<qint64> kandidatPart(const QString& teks, const QList<qint64>& hasilServer) const;

private:
    PetaUrut<QString, NamaHarga> _jasa;
    PetaUrut<qint64, NamaHarga> _part;
    QHash<qint64, qint64> _stok;
    QHash<qint64, QString> _kode;
    QList<qint64> _populer;
    QStringList _tagKeluhan;
    PetaGejala _gejalaId;
};

} // namespace form_wo_baru

namespace wo_baru {

// Digits only, the first four.
QString tahunDari(const QString& teks);
// Digits grouped with "."; empty for none or 0.
QString kmDari(const QString& teks);
// The complaint mentions the tag (letter case ignored).
bool tagDipakai(const QString& keluhan, const QString& tag);
// The complaint with the tag appended: the tag as is on an empty complaint,
// else the trimmed complaint without one final "." or ",", ", " and the tag
// in lower case.
QString tambahTag(const QString& keluhan, const QString& tag);
// A plate for comparing: without whitespace, upper case.
QString normPlat(const QString& plat);
// The plate as the screens name it ("B 9001 SNM").
QString namaPlat(const QString& plat);
// Brand, model and year joined by blanks, empty parts left out.
QString namaKendaraan(const KendaraanDitemukan& k);
// Binds the content to a registered vehicle; true when its kind changed.
bool pakaiKendaraan(FormWo& f, const KendaraanDitemukan& k);
void lepasKendaraan(FormWo& f);
// Adds the change to the part's quantity; at 0 or below the part goes.
void ubahQtyPart(FormWo& f, qint64 id, qint64 perubahan);
qint64 qtyPart(const FormWo& f, qint64 id);
// Adds or removes a service key.
void alihJasa(FormWo& f, const QString& kunci);

} // namespace wo_baru
