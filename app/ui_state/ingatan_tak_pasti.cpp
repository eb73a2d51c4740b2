#include "ui_state/ingatan_tak_pasti.h"

#include "ui_state/berkas_tak_pasti.h"
#include "ui_state/jenis_tulisan.h"
#include "utils/catatan.h"
#include "utils/jam.h"

#include <QCryptographicHash>
#include <QUuid>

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
    // A new start: nothing of the last one is kept but what the folder holds.
    _folder = folder;
    _hanyaJalan.clear();
    _diketahui.clear();
    _muat();
    Q_EMIT berubah();
}

void IngatanTakPasti::aturLingkup(std::optional<Lingkup> lingkup)
{
    if (lingkup == _lingkup)
        return;
    _lingkup = std::move(lingkup);
    // Another user or branch: what was known stored guarded the last one.
    _diketahui.clear();
    _muat();
    Q_EMIT berubah();
}

void IngatanTakPasti::akhiriKunjungan()
{
    if (_diketahui.isEmpty())
        return;
    _diketahui.clear();
    Q_EMIT berubah();
}

void IngatanTakPasti::tutupPesanBerkas()
{
    if (_pesanBerkas.isEmpty())
        return;
    _pesanBerkas.clear();
    Q_EMIT berubah();
}

void IngatanTakPasti::_pulihkanJalan(QList<Catatan>& catatan) const
{
    for (Catatan& c : catatan)
        if (const auto j = _jalan.constFind(c.id); j != _jalan.constEnd()) {
            c.asal = j->asal;
            c.pelaksana = j->pelaksana;
        }
}

IngatanTakPasti::Ubahan IngatanTakPasti::_ubahBerkas(const QString& jalur,
                                                     const std::function<bool(QList<Catatan>&)>& ubah,
                                                     QList<Catatan>& kini)
{
    berkas_tak_pasti::Kunci kunci(jalur);
    // What the file holds now (another window of the app may have written
    // it), unless it does not hold this run's list: then that list is the
    // only whole one.
    auto h = _hanyaJalan.find(jalur);
    if (h != _hanyaJalan.end()) {
        kini = h->catatan;
    } else {
        berkas_tak_pasti::Bacaan b = berkas_tak_pasti::baca(jalur);
        if (!b.pesan.isEmpty())
            _pesanBerkas = std::move(b.pesan);
        if (b.tertutup)
            h = _hanyaJalan.insert(jalur, HanyaJalan{.catatan = {}, .berkasTertutup = true});
        kini = std::move(b.catatan);
        _pulihkanJalan(kini);
    }
    Ubahan u{.diubah = ubah(kini)};
    if (h != _hanyaJalan.end() && h->berkasTertutup) {
        // Left as it is: this run keeps them.
        h->catatan = kini;
        u.tertulis = false;
    } else if (u.diubah || h != _hanyaJalan.end()) {
        u.tertulis = berkas_tak_pasti::tulis(jalur, kini);
        if (u.tertulis) {
            _hanyaJalan.remove(jalur);
        } else {
            qCWarning(catatan::aksi) << "catatan kiriman belum jelas tidak tersimpan di" << _folder;
            _hanyaJalan.insert(jalur, HanyaJalan{.catatan = kini, .berkasTertutup = false});
        }
    }
    return u;
}

bool IngatanTakPasti::_ubah(const std::function<bool(QList<Catatan>&)>& ubah)
{
    if (_folder.isEmpty() || !_lingkup) {
        if (!ubah(_catatan))
            return false;
        // Kept for this run only.
        _tersimpanDiKomputer = _catatan.isEmpty();
        return true;
    }
    QList<Catatan> kini;
    const Ubahan u = _ubahBerkas(berkas_tak_pasti::jalur(_folder, *_lingkup), ubah, kini);
    _tersimpanDiKomputer = u.tertulis;
    // Read back changed by another window, or changed here.
    const auto ids = [](const QList<Catatan>& l) {
        QStringList id;
        for (const Catatan& c : l)
            id << c.id + QLatin1Char('/') + QString::number(int(c.putusan));
        return id;
    };
    const bool lain = u.diubah || ids(kini) != ids(_catatan);
    _catatan = std::move(kini);
    return lain;
}

void IngatanTakPasti::_muat()
{
    _catatan.clear();
    _pesanBerkas.clear();
    _tersimpanDiKomputer = true;
    if (_folder.isEmpty() || !_lingkup)
        return;
    const Lingkup lingkup = *_lingkup;
    _ubah([this, &lingkup](QList<Catatan>& kini) {
        bool diubah = false;
        // The file an older build kept this user's writes in, by name.
        if (!lingkup.namaLama.isEmpty()) {
            const QString lama =
                berkas_tak_pasti::jalur(_folder, Lingkup{lingkup.namaLama, lingkup.cabang});
            if (lama != berkas_tak_pasti::jalur(_folder, lingkup)) {
                berkas_tak_pasti::Bacaan b = berkas_tak_pasti::baca(lama);
                if (!b.pesan.isEmpty())
                    _pesanBerkas = std::move(b.pesan);
                for (Catatan& c : b.catatan)
                    if (std::none_of(kini.cbegin(), kini.cend(), [&c](const Catatan& k) { return k.id == c.id; }))
                        kini.append(std::move(c));
                diubah = !b.catatan.isEmpty();
                if (diubah)
                    berkas_tak_pasti::buang(lama);
            }
        }
        // A write known stored (kept so by an older build) guarded only the
        // visit it was sent in, which is gone with the last run or login.
        diubah |= kini.removeIf([](const Catatan& c) {
            return c.idPermintaan.isEmpty() && c.putusan == Putusan::tersimpan;
        }) > 0;
        return diubah;
    });
}

void IngatanTakPasti::muatUlang()
{
    // (A list the file does not hold is tried on the file again.)
    if (_folder.isEmpty() || !_lingkup)
        return;
    if (_ubah([](QList<Catatan>&) { return false; }))
        Q_EMIT berubah();
}

QList<IngatanTakPasti::Catatan> IngatanTakPasti::belumJelas() const
{
    QList<Catatan> hasil;
    for (auto c = _catatan.crbegin(); c != _catatan.crend(); ++c)
        if (c->belumJelas())
            hasil.append(*c);
    return hasil;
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

QString idBaru()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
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
    if (c.id.isEmpty())
        c.id = idBaru();
    if (di && _lingkup != di) {
        // Sent before the user or branch changed: kept where it was sent.
        c.kunci = kunciDiCabang(std::move(c.kunci), di->cabang);
        c.kunciBaru = kunciDiCabang(std::move(c.kunciBaru), di->cabang);
        if (_folder.isEmpty())
            return;
        QList<Catatan> kini;
        const Ubahan u = _ubahBerkas(
            berkas_tak_pasti::jalur(_folder, *di),
            [&c](QList<Catatan>& l) {
                l.removeIf([&c](const Catatan& p) { return p.idPermintaan.isEmpty() && sama(p, c); });
                l.append(std::move(c));
                return true;
            },
            kini);
        // Kept by this run for that user and branch: there again at their
        // next login in this run.
        if (!u.tertulis)
            Q_EMIT berubah();
        return;
    }
    c.kunci = _diCabang(std::move(c.kunci));
    c.kunciBaru = _diCabang(std::move(c.kunciBaru));
    _jalan.insert(c.id, Jalan{c.asal, c.pelaksana});
    _ubah([&c](QList<Catatan>& kini) {
        kini.removeIf([&c](const Catatan& p) { return p.idPermintaan.isEmpty() && sama(p, c); });
        kini.append(std::move(c));
        return true;
    });
    Q_EMIT berubah();
}

void IngatanTakPasti::aturPutusan(const Tulisan& t, Putusan putusan, const QString& keadaan,
                                  const std::optional<Temuan>& temuan)
{
    const Tulisan d = _diCabang(t);
    std::optional<Temuan> tm = temuan;
    if (tm && tm->kunci.kosong())
        tm.reset();
    if (tm && _lingkup && tm->kunci.cabang().isEmpty())
        tm->kunci = tm->kunci.diCabang(_lingkup->cabang);
    const QDateTime kapan = jam::sekarang();
    const bool diubah = _ubah([&](QList<Catatan>& kini) {
        for (auto c = kini.rbegin(); c != kini.rend(); ++c)
            if (c->idPermintaan.isEmpty() && sama(*c, d)) {
                c->keadaan = keadaan;
                c->waktuKeadaan = kapan;
                c->putusan = putusan;
                if (tm)
                    c->temuan = tm;
                if (putusan != Putusan::tersimpan)
                    return true;
                // Known stored: it guards this visit only, and is not kept.
                Catatan diketahui = *c;
                kini.erase(std::next(c).base());
                _diketahui.removeIf([&diketahui](const Catatan& k) { return k.id == diketahui.id; });
                _diketahui.append(std::move(diketahui));
                return true;
            }
        return false;
    });
    if (diubah)
        Q_EMIT berubah();
}

namespace {

// The latest of the kept writes, then of the ones known stored, that
// `cocok` takes.
const IngatanTakPasti::Catatan* terakhir(const QList<IngatanTakPasti::Catatan>& disimpan,
                                         const QList<IngatanTakPasti::Catatan>& diketahui,
                                         const std::function<bool(const IngatanTakPasti::Catatan&)>& cocok)
{
    for (const QList<IngatanTakPasti::Catatan>* l : {&disimpan, &diketahui})
        for (auto c = l->crbegin(); c != l->crend(); ++c)
            if (cocok(*c))
                return &*c;
    return nullptr;
}

} // namespace

const IngatanTakPasti::Catatan* IngatanTakPasti::cariSama(const Tulisan& t) const
{
    const Tulisan d = _diCabang(t);
    return terakhir(_catatan, _diketahui,
                    [&d](const Catatan& c) { return c.idPermintaan.isEmpty() && sama(c, d); });
}

const IngatanTakPasti::Catatan* IngatanTakPasti::cari(const Tulisan& t) const
{
    // The very same write first, then the latest that could be its record.
    if (const Catatan* c = cariSama(t))
        return c;
    const Tulisan d = _diCabang(t);
    return terakhir(_catatan, _diketahui, [&d](const Catatan& c) { return bisaSama(c, d); });
}

void IngatanTakPasti::selesai(const Tulisan& t, bool disetujui)
{
    const Tulisan d = _diCabang(t);
    const auto berakhir = [&d, disetujui](const Catatan& c) {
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
    };
    bool diubah = _diketahui.removeIf(berakhir) > 0;
    if (std::any_of(_catatan.cbegin(), _catatan.cend(), berakhir))
        diubah |= _ubah([&berakhir](QList<Catatan>& kini) { return kini.removeIf(berakhir) > 0; });
    if (diubah)
        Q_EMIT berubah();
}

void IngatanTakPasti::periksa(const QString& id)
{
    if (id.isEmpty())
        return;
    const auto ini = [&id](const Catatan& c) { return c.id == id; };
    bool diubah = _diketahui.removeIf(ini) > 0;
    diubah |= _ubah([&ini](QList<Catatan>& kini) { return kini.removeIf(ini) > 0; });
    if (diubah)
        Q_EMIT berubah();
}

void IngatanTakPasti::setujui(quint64 asal, const QString& id)
{
    if (asal != 0 && !id.isEmpty())
        _setuju.insert(asal, id);
}

bool IngatanTakPasti::ambilSetuju(quint64 asal, const QString& id)
{
    const auto i = _setuju.find(asal);
    if (i == _setuju.end() || *i != id)
        return false;
    _setuju.erase(i);
    return true;
}

void IngatanTakPasti::lepasDiketahui(quint64 pelaksana, const QList<KunciRekaman>& kecuali)
{
    const QList<KunciRekaman> tetap = _diCabang(kecuali);
    const auto lepas = [pelaksana, &tetap](const Catatan& c) {
        return c.pelaksana == pelaksana && c.idPermintaan.isEmpty() && !c.baru &&
               c.putusan == Putusan::tersimpan && !bersinggungan(c.kunci, tetap);
    };
    if (pelaksana != 0 && _diketahui.removeIf(lepas) > 0)
        Q_EMIT berubah();
}

QList<const IngatanTakPasti::Catatan*> IngatanTakPasti::pada(const KunciRekaman& k) const
{
    QList<const Catatan*> hasil;
    if (k.kosong())
        return hasil;
    const KunciRekaman d = _diCabang({k}).constFirst();
    for (const QList<Catatan>* l : {&_catatan, &_diketahui})
        for (const Catatan& c : *l)
            if (c.kunci.contains(d) || (c.temuan && c.temuan->kunci == d))
                hasil.append(&c);
    return hasil;
}

void IngatanTakPasti::catatPenjualan(const QString& idPermintaan, const QString& kiriman, Json data)
{
    Catatan c;
    c.id = idBaru();
    c.jenis = jenis_tulisan::penjualan;
    c.kiriman = kiriman;
    c.idPermintaan = idPermintaan;
    c.data = std::move(data);
    c.waktu = jam::sekarang();
    _ubah([&c](QList<Catatan>& kini) {
        kini.removeIf([&c](const Catatan& p) { return p.idPermintaan == c.idPermintaan; });
        kini.append(std::move(c));
        return true;
    });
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
    const auto berakhir = [&idPermintaan](const Catatan& c) { return c.idPermintaan == idPermintaan; };
    if (std::none_of(_catatan.cbegin(), _catatan.cend(), berakhir))
        return;
    if (_ubah([&berakhir](QList<Catatan>& kini) { return kini.removeIf(berakhir) > 0; }))
        Q_EMIT berubah();
}

quint64 IngatanTakPasti::mulaiKirim(const QString& kiriman, const QString& idPermintaan)
{
    const quint64 nomor = asalBaru();
    _dikirim.insert(nomor, Kiriman{kiriman, idPermintaan});
    Q_EMIT dikirimBerubah();
    return nomor;
}

void IngatanTakPasti::akhirKirim(quint64 nomor)
{
    if (_dikirim.remove(nomor) > 0)
        Q_EMIT dikirimBerubah();
}

bool IngatanTakPasti::sedangDikirim(const QString& idPermintaan) const
{
    if (idPermintaan.isEmpty())
        return false;
    for (const Kiriman& k : _dikirim)
        if (k.idPermintaan == idPermintaan)
            return true;
    return false;
}
