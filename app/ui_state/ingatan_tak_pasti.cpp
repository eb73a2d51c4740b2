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

void IngatanTakPasti::_pulihkanJalan(QList<Catatan>& catatan) const
{
    for (Catatan& c : catatan)
        if (const auto j = _jalan.constFind(c.id); j != _jalan.constEnd()) {
            c.asal = j->asal;
            c.pelaksana = j->pelaksana;
        }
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
    const QString jalur = berkas_tak_pasti::jalur(_folder, *_lingkup);
    // What the file holds now (another window of the app may have written
    // it), unless the last write did not reach it: then this run's list is
    // the only whole one.
    QList<Catatan> kini;
    berkas_tak_pasti::Kunci kunci(jalur);
    if (_tersimpanDiKomputer) {
        berkas_tak_pasti::Bacaan b = berkas_tak_pasti::baca(jalur);
        kini = std::move(b.catatan);
        if (!b.pesan.isEmpty())
            _pesanBerkas = std::move(b.pesan);
        _pulihkanJalan(kini);
    } else {
        kini = _catatan;
    }
    const bool diubah = ubah(kini);
    if (diubah || !_tersimpanDiKomputer) {
        _tersimpanDiKomputer = berkas_tak_pasti::tulis(jalur, kini);
        if (!_tersimpanDiKomputer)
            qCWarning(catatan::aksi) << "catatan kiriman belum jelas tidak tersimpan di" << _folder;
    }
    // Read back changed by another window, or changed here.
    const auto ids = [](const QList<Catatan>& l) {
        QStringList id;
        for (const Catatan& c : l)
            id << c.id + QLatin1Char('/') + QString::number(int(c.putusan));
        return id;
    };
    const bool lain = diubah || ids(kini) != ids(_catatan);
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
        // A change known stored guarded only its runner's spot, which is
        // gone with the last run or login.
        diubah |= kini.removeIf([](const Catatan& c) {
            return c.idPermintaan.isEmpty() && !c.baru && c.putusan == Putusan::tersimpan;
        }) > 0;
        return diubah;
    });
}

void IngatanTakPasti::muatUlang()
{
    if (_folder.isEmpty() || !_lingkup || !_tersimpanDiKomputer)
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
        const QString jalur = berkas_tak_pasti::jalur(_folder, *di);
        berkas_tak_pasti::Kunci kunci(jalur);
        berkas_tak_pasti::Bacaan b = berkas_tak_pasti::baca(jalur);
        b.catatan.removeIf([&c](const Catatan& p) { return p.idPermintaan.isEmpty() && sama(p, c); });
        b.catatan.append(std::move(c));
        if (!berkas_tak_pasti::tulis(jalur, b.catatan)) {
            qCWarning(catatan::aksi) << "catatan kiriman belum jelas tidak tersimpan di" << _folder;
            _tersimpanDiKomputer = false;
            Q_EMIT berubah();
        }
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
                return true;
            }
        return false;
    });
    if (diubah)
        Q_EMIT berubah();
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
    if (std::none_of(_catatan.cbegin(), _catatan.cend(), berakhir))
        return;
    if (_ubah([&berakhir](QList<Catatan>& kini) { return kini.removeIf(berakhir) > 0; }))
        Q_EMIT berubah();
}

void IngatanTakPasti::periksa(const QString& id)
{
    if (id.isEmpty())
        return;
    if (_ubah([&id](QList<Catatan>& kini) { return kini.removeIf([&id](const Catatan& c) { return c.id == id; }) > 0; }))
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
    if (pelaksana == 0 || std::none_of(_catatan.cbegin(), _catatan.cend(), lepas))
        return;
    if (_ubah([&lepas](QList<Catatan>& kini) { return kini.removeIf(lepas) > 0; }))
        Q_EMIT berubah();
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
    return nomor;
}

void IngatanTakPasti::akhirKirim(quint64 nomor)
{
    _dikirim.remove(nomor);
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
