#include "ui_state/ingatan_tak_pasti.h"

#include "ui_state/berkas_tak_pasti.h"
#include "utils/catatan.h"
#include "utils/jam.h"

#include <QCryptographicHash>

#include <atomic>

IngatanTakPasti::IngatanTakPasti(QObject* parent) : QObject(parent)
{}

IngatanTakPasti::~IngatanTakPasti() = default;

quint64 IngatanTakPasti::asalBaru()
{
    static std::atomic<quint64> nomor{0};
    return ++nomor;
}

QString IngatanTakPasti::sidikDari(const Json& badan)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(json::keBytes(badan), QCryptographicHash::Sha256).toHex().left(16));
}

void IngatanTakPasti::aturFolder(const QString& folder)
{
    _folder = folder;
    _muat();
    Q_EMIT berubah();
}

void IngatanTakPasti::aturLingkup(std::optional<Lingkup> lingkup)
{
    if (lingkup == _lingkup)
        return;
    _lingkup = std::move(lingkup);
    _muat();
    Q_EMIT berubah();
}

void IngatanTakPasti::tutupPesanBerkas()
{
    if (_pesanBerkas.isEmpty())
        return;
    _pesanBerkas.clear();
    Q_EMIT berubah();
}

void IngatanTakPasti::_muat()
{
    _catatan.clear();
    _pesanBerkas.clear();
    if (_folder.isEmpty() || !_lingkup)
        return;
    berkas_tak_pasti::Bacaan b = berkas_tak_pasti::baca(berkas_tak_pasti::jalur(_folder, *_lingkup));
    _catatan = std::move(b.catatan);
    _pesanBerkas = std::move(b.pesan);
}

void IngatanTakPasti::_simpan()
{
    if (_folder.isEmpty() || !_lingkup)
        return;
    if (!berkas_tak_pasti::tulis(berkas_tak_pasti::jalur(_folder, *_lingkup), _catatan))
        qCWarning(catatan::aksi) << "catatan kiriman belum jelas tidak tersimpan di" << _folder;
}

namespace {

// The keys that name a record, with that branch where they name none.
QList<KunciRekaman> kunciDiCabang(QList<KunciRekaman> kunci, const QString& cabang)
{
    kunci.removeIf([](const KunciRekaman& k) { return k.kosong(); });
    for (KunciRekaman& k : kunci)
        if (k.cabang().isEmpty())
            k = k.diCabang(cabang);
    return kunci;
}

} // namespace

QList<KunciRekaman> IngatanTakPasti::_diCabang(QList<KunciRekaman> kunci) const
{
    if (!_lingkup)
        return kunci;
    return kunciDiCabang(std::move(kunci), _lingkup->cabang);
}

IngatanTakPasti::Tulisan IngatanTakPasti::_diCabang(Tulisan t) const
{
    t.kunci = _diCabang(std::move(t.kunci));
    t.kunciBaru = _diCabang(std::move(t.kunciBaru));
    return t;
}

namespace {

// The new record a write makes, as its kind and natural keys; none for a
// change that makes none.
struct Baru {
    const QString& jenis;
    const QList<KunciRekaman>& kunci;
};
std::optional<Baru> baruDari(const IngatanTakPasti::Tulisan& t)
{
    if (t.baru)
        return Baru{t.jenis, t.kunci};
    if (!t.jenisBaru.isEmpty())
        return Baru{t.jenisBaru, t.kunciBaru};
    return std::nullopt;
}

// A lost new record c and the new record t makes could be one: of one kind
// on a natural key.
bool baruSama(const IngatanTakPasti::Tulisan& c, const IngatanTakPasti::Tulisan& t)
{
    const std::optional<Baru> a = baruDari(c);
    const std::optional<Baru> b = baruDari(t);
    return a && b && a->jenis == b->jenis && bersinggungan(a->kunci, b->kunci);
}

} // namespace

bool IngatanTakPasti::sama(const Tulisan& c, const Tulisan& t)
{
    if (c.jenis != t.jenis || c.kiriman != t.kiriman || c.sidik != t.sidik)
        return false;
    if (bersinggungan(c.kunci, t.kunci))
        return true;
    return c.asal != 0 && c.asal == t.asal && (c.kunci.isEmpty() || t.kunci.isEmpty());
}

bool IngatanTakPasti::bisaSama(const Catatan& c, const Tulisan& t)
{
    if (!c.idPermintaan.isEmpty())
        return false;
    if (sama(c, t))
        return true;
    if (c.baru && t.baru && c.asal != 0 && c.asal == t.asal)
        return true;
    if (baruSama(c, t))
        return true;
    return !c.baru && !t.baru && bersinggungan(c.kunci, t.kunci);
}

void IngatanTakPasti::catat(Catatan c, const std::optional<Lingkup>& di)
{
    if (!c.waktu.isValid())
        c.waktu = jam::sekarang();
    if (di && _lingkup != di) {
        // Sent before the user or branch changed: kept where it was sent.
        c.kunci = kunciDiCabang(std::move(c.kunci), di->cabang);
        c.kunciBaru = kunciDiCabang(std::move(c.kunciBaru), di->cabang);
        if (_folder.isEmpty())
            return;
        const QString jalur = berkas_tak_pasti::jalur(_folder, *di);
        berkas_tak_pasti::Bacaan b = berkas_tak_pasti::baca(jalur);
        b.catatan.removeIf([&c](const Catatan& p) { return sama(p, c); });
        b.catatan.append(std::move(c));
        if (!berkas_tak_pasti::tulis(jalur, b.catatan))
            qCWarning(catatan::aksi) << "catatan kiriman belum jelas tidak tersimpan di" << _folder;
        return;
    }
    c.kunci = _diCabang(std::move(c.kunci));
    c.kunciBaru = _diCabang(std::move(c.kunciBaru));
    _catatan.removeIf([&c](const Catatan& p) { return p.idPermintaan.isEmpty() && sama(p, c); });
    _catatan.append(std::move(c));
    _simpan();
    Q_EMIT berubah();
}

void IngatanTakPasti::aturKeadaan(const Tulisan& t, const QString& keadaan, const std::optional<Temuan>& temuan)
{
    const Tulisan d = _diCabang(t);
    for (auto c = _catatan.rbegin(); c != _catatan.rend(); ++c)
        if (c->idPermintaan.isEmpty() && sama(*c, d)) {
            c->keadaan = keadaan;
            if (temuan && !temuan->kunci.kosong()) {
                Temuan tm = *temuan;
                if (_lingkup && tm.kunci.cabang().isEmpty())
                    tm.kunci = tm.kunci.diCabang(_lingkup->cabang);
                c->temuan = std::move(tm);
            }
            _simpan();
            Q_EMIT berubah();
            return;
        }
}

const IngatanTakPasti::Catatan* IngatanTakPasti::cariSama(const Tulisan& t) const
{
    const Tulisan d = _diCabang(t);
    for (auto c = _catatan.crbegin(); c != _catatan.crend(); ++c)
        if (c->idPermintaan.isEmpty() && sama(*c, d))
            return &*c;
    return nullptr;
}

const IngatanTakPasti::Catatan* IngatanTakPasti::cari(const Tulisan& t) const
{
    // The very same write first, then the latest that could be its record.
    if (const Catatan* c = cariSama(t))
        return c;
    const Tulisan d = _diCabang(t);
    for (auto c = _catatan.crbegin(); c != _catatan.crend(); ++c)
        if (bisaSama(*c, d))
            return &*c;
    return nullptr;
}

void IngatanTakPasti::selesai(const Tulisan& t, bool disetujui)
{
    const Tulisan d = _diCabang(t);
    const qsizetype n = _catatan.removeIf([&d, disetujui](const Catatan& c) {
        if (!c.idPermintaan.isEmpty())
            return false;
        // Sent again and answered.
        if (sama(c, d))
            return true;
        // A change: a later completed write on its record, made on the
        // state the reload showed.
        if (!c.baru && !d.baru && bersinggungan(c.kunci, d.kunci))
            return true;
        // A new record the reload found: a completed write on that record.
        if (c.temuan && !d.baru && d.kunci.contains(c.temuan->kunci))
            return true;
        // The user sent a new record past the question about this one.
        return disetujui && ((c.baru && d.baru && c.jenis == d.jenis && c.asal != 0 && c.asal == d.asal) ||
                             baruSama(c, d));
    });
    if (n > 0) {
        _simpan();
        Q_EMIT berubah();
    }
}

QList<const IngatanTakPasti::Catatan*> IngatanTakPasti::pada(const KunciRekaman& k) const
{
    QList<const Catatan*> hasil;
    if (k.kosong())
        return hasil;
    const KunciRekaman d = _diCabang({k}).constFirst();
    for (const Catatan& c : _catatan)
        if (c.kunci.contains(d) || (c.temuan && c.temuan->kunci == d))
            hasil.append(&c);
    return hasil;
}

void IngatanTakPasti::catatPenjualan(const QString& idPermintaan, const QString& kiriman, Json data)
{
    _catatan.removeIf([&idPermintaan](const Catatan& c) { return c.idPermintaan == idPermintaan; });
    Catatan c;
    c.jenis = QStringLiteral("penjualan");
    c.kiriman = kiriman;
    c.idPermintaan = idPermintaan;
    c.data = std::move(data);
    c.waktu = jam::sekarang();
    _catatan.append(std::move(c));
    _simpan();
    Q_EMIT berubah();
}

QString IngatanTakPasti::sisihkanPenjualan(const QString& idPermintaan)
{
    QString jalur;
    for (const Catatan& c : std::as_const(_catatan))
        if (c.idPermintaan == idPermintaan) {
            jalur = berkas_tak_pasti::sisihkan(_folder, QStringLiteral("penjualan-rusak"), c);
            break;
        }
    selesaiPenjualan(idPermintaan);
    return jalur;
}

void IngatanTakPasti::selesaiPenjualan(const QString& idPermintaan)
{
    if (_catatan.removeIf([&idPermintaan](const Catatan& c) { return c.idPermintaan == idPermintaan; }) > 0) {
        _simpan();
        Q_EMIT berubah();
    }
}
