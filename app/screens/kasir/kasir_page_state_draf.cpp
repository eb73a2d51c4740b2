// The cashier state's held notes: holding the note on the service, the
// list, deleting one, and bringing one back at today's catalog prices.
#include "screens/kasir/kasir_page_state.h"

#include "data/akses.h"
#include "data/baca_json.h"
#include "data/kasir_draft.h"
#include "data/kasir_tahan.h"
#include "data/pengguna.h"
#include "services/galat_halaman.h"
#include "services/layanan.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/temuan_baru.h"
#include "utils/bulat.h"
#include "utils/catatan.h"
#include "utils/format.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

QCoro::Task<void> KasirPageState::muatDraf()
{
    QPointer<KasirPageState> self(this);
    try {
        QList<RingkasanDraft> daftar = co_await kasir_api::daftarDraft();
        if (!self)
            co_return;
        _daftarDraf = std::move(daftar);
        _drafTermuat = true;
        emit drafBerubah();
    } catch (const std::exception& e) {
        qCWarning(catatan::kasirDraf) << "held notes not listed:" << e.what();
        if (self)
            _drafTermuat = false;
    }
}

QCoro::Task<void> KasirPageState::_muatSesudahDraf()
{
    QPointer<KasirPageState> self(this);
    co_await muatDraf();
    if (self)
        co_await muatKatalog();
}

QCoro::Task<void> KasirPageState::tahan()
{
    // Holding empties the note.
    if (_takPasti) {
        co_await tanyaJualTakPasti();
        co_return;
    }
    if (terkunci() || _nota.baris.isEmpty() || menyimpanDraf())
        co_return;
    if (_nota.wo) {
        _kilas(QStringLiteral("Nota Work Order tidak perlu disimpan — WO tetap di antrean sampai dibayar."), true, 2800);
        co_return;
    }
    QPointer<KasirPageState> self(this);
    const bool disimpan = co_await simpanDraf();
    if (disimpan && self)
        _kilas(QStringLiteral("Nota disimpan. Part di dalamnya ikut ditahan."), false, 2800);
}

bool KasirPageState::menyimpanDraf() const
{
    return _pelaksanaDraf->sibuk();
}

namespace {

QCoro::Task<void> mintaSimpanDraf(Json cart, std::optional<qint64> id, qint64 total)
{
    co_await kasir_api::simpanDraft(std::move(cart), id, total);
}

QCoro::Task<void> mintaHapusDraf(qint64 id)
{
    co_await kasir_api::hapusDraft(id);
}

QCoro::Task<temuan_baru::Halaman<RingkasanDraft>> muatSemuaDraf()
{
    QList<RingkasanDraft> semua = co_await kasir_api::daftarDraft();
    const int total = int(semua.size());
    co_return temuan_baru::Halaman<RingkasanDraft>{std::move(semua), total};
}

// A failed held-note write: an unknown outcome says so in its own words,
// any other failure after what was tried.
QString pesanGagalDraf(const QString& awal, std::exception_ptr gagal)
{
    const QString teks = galat_halaman::teks(gagal);
    return PelaksanaAksi::hasilTakPasti(gagal) ? teks : awal + teks;
}

} // namespace

void KasirPageState::_kilasGagalDraf(const QString& teks, std::exception_ptr gagal)
{
    if (PelaksanaAksi::hasilTakPasti(gagal))
        emit pesanTetap(teks);
    else
        _kilas(teks, true, 6000);
}

QString KasirPageState::_keadaanDraf() const
{
    // A list that could not be read again says nothing of now.
    if (!_drafTermuat)
        return {};
    return QStringLiteral("Daftar nota tersimpan sekarang berisi %1 nota.").arg(_daftarDraf.size());
}

namespace {

// A held note, by its id.
KunciRekaman kunciDraf(qint64 id)
{
    return KunciRekaman::kode(QString::number(id), QStringLiteral("nota-tahan"));
}

// The held notes whose lines could be a new one's (of its count and total),
// as the questions name them: what a lost hold may have stored. The list
// is one page of every held note.
temuan_baru::Cari cariNotaTahan(qint64 jumlah, qint64 total)
{
    const auto muat = [](int) { return muatSemuaDraf(); };
    const auto calon = [jumlah, total](const RingkasanDraft& r) -> std::optional<temuan_baru::Calon> {
        if (r.kodeWo || r.jumlahItem != jumlah || r.total != total)
            return std::nullopt;
        return temuan_baru::Calon{
            r.id,
            {kunciDraf(r.id),
             QStringLiteral("nota tersimpan \"%1\" pukul %2").arg(r.judul(), format::jamMenit(r.diubah))}};
    };
    return temuan_baru::semuaHalaman<RingkasanDraft>(muat, calon, 1);
}

// Whether the held note `id` holds the lines and the customer of the cart
// sent, as the service gives it back.
QCoro::Task<bool> drafBerisi(qint64 id, Json cart)
{
    const DraftKasir tersimpan = co_await kasir_api::muatDraft(id);
    co_return kasir::cartSama(cart, tersimpan);
}

// After a lost change of the held note `id`: whether the service holds it
// as sent (its lines and customer, not only its total).
QCoro::Task<void> periksaUbahDraf(std::shared_ptr<bool> hilang, std::shared_ptr<bool> sama, qint64 id,
                                  Json cart)
{
    *sama = false;
    if (!*hilang)
        co_return;
    auto periksa = drafBerisi(id, std::move(cart));
    *sama = co_await std::move(periksa);
}

} // namespace

QCoro::Task<bool> KasirPageState::simpanDraf()
{
    if (terkunci() || _nota.baris.isEmpty() || _nota.wo)
        co_return false;
    const TotalNota t = hitung();
    if (lewatBatas(t)) {
        _kilas(QString::fromUtf8(bulat::pesanLewatUang), true, 6000);
        co_return false;
    }
    const Json cart = kasir::susunCartDraft(_nota.baris, _nota.diskon, _nota.mobil, _nota.pelanggan);
    const std::optional<qint64> id = _nota.idDraf;
    const QString isi = QStringLiteral("%1 item, %2").arg(_nota.baris.size()).arg(format::rp(t.total));
    // The same note held again is the same write; a held note continued
    // and held again is a change of that one.
    const QString kiriman = id ? QStringLiteral("Perubahan nota tersimpan #%1 (%2)").arg(*id).arg(isi)
                               : QStringLiteral("Nota %1").arg(isi);
    // A new held note is known by its lines: another note with the same
    // lines, emptied and rung up again, asks after a lost hold of these.
    const KunciRekaman kunciBaris =
        KunciRekaman::nama(QStringLiteral("nota-tahan"),
                           kasir::sidikBarisDraft(QList<Json>(cart["items"].begin(), cart["items"].end())));
    auto hilang = std::make_shared<bool>(false);
    // Named before awaiting: GCC 12 destroys a lambda or braced temporary of
    // an awaited expression twice.
    PelaksanaAksi::Langkah langkah{
        .kirim = [cart, id, total = t.total] { return mintaSimpanDraf(cart, id, total); },
        .hasil =
            [this, hilang](std::exception_ptr gagal) {
                *hilang = PelaksanaAksi::hasilTakPasti(gagal);
                if (gagal) {
                    _kilasGagalDraf(pesanGagalDraf(QStringLiteral("Gagal menyimpan nota: "), gagal), gagal);
                    return;
                }
                _kosongkanNota();
                muatDp();
            },
        .tanpaId =
            PelaksanaAksi::TanpaId{
                .kiriman = kiriman,
                .jenis = id ? jenis_tulisan::notaTahanUbah : jenis_tulisan::notaTahan,
                .baru = !id,
                .kunci = {id ? kunciDraf(*id) : kunciBaris},
                .nama = id ? QStringLiteral("nota tersimpan #%1").arg(*id) : QStringLiteral("nota ini"),
                .asal = _asalNota,
                .keadaan = [this] { return _keadaanDraf(); },
                // Held as a completed hold leaves it: the
                // note is emptied for the next one.
                // Only the note held, as it went:
                // what was added meanwhile stays.
                .saatTersimpan =
                    [this, cart, asal = _asalNota](const std::optional<IngatanTakPasti::Temuan>&) {
                        if (_asalNota != asal ||
                            kasir::susunCartDraft(_nota.baris, _nota.diskon, _nota.mobil, _nota.pelanggan) !=
                                cart)
                            return;
                        _kosongkanNota();
                        muatDp();
                    }},
    };
    if (id) {
        // The held note as the service gives it back holds the lines and the
        // customer sent; its total alone could be another change's.
        auto sama = std::make_shared<bool>(false);
        langkah.tanpaId->muatTersentuh = [hilang, sama, id = *id, cart] {
            return periksaUbahDraf(hilang, sama, id, cart);
        };
        langkah.tanpaId->berlaku = [this, sama, id = *id, total = t.total] {
            return *sama &&
                std::any_of(_daftarDraf.cbegin(), _daftarDraf.cend(),
                            [&](const RingkasanDraft& r) { return r.id == id && r.total == total; });
        };
    } else {
        // A held note of the same count and total is this one only when it
        // holds these lines and this customer.
        langkah.tanpaId->cariTemuan = temuan_baru::saring(cariNotaTahan(_nota.baris.size(), t.total),
                                                          [cart](qint64 id) { return drafBerisi(id, cart); });
    }
    co_return co_await _pelaksanaDraf->jalankan(std::move(langkah));
}

const IngatanTakPasti::Catatan* KasirPageState::_tahanBelumJelas() const
{
    for (const IngatanTakPasti::Catatan& c : _pelaksanaDraf->ingatan()->semua())
        if (c.asal == _asalNota && c.jenis == jenis_tulisan::notaTahan && c.belumJelas())
            return &c;
    return nullptr;
}

QCoro::Task<void> KasirPageState::_tanyaKosongkan(QString kiriman, QString keadaan)
{
    if (!_tanya) {
        _kilas(QStringLiteral("Periksa dulu daftar nota tersimpan (F3): %1 mungkin sudah tersimpan.")
                   .arg(kiriman),
               true, 5000);
        co_return;
    }
    QString pesan = kiriman +
        QStringLiteral(" mungkin sudah tersimpan di daftar nota tersimpan — jawabannya "
                       "tidak sampai.");
    if (!keadaan.isEmpty())
        pesan += QLatin1Char(' ') + keadaan;
    pesan +=
        QStringLiteral(" Bila nota ini dikosongkan lalu disimpan lagi, part-nya tertahan dua kali. Periksa "
                       "daftar nota tersimpan (F3) dulu.");
    _menanyaKosong = true;
    const QPointer<KasirPageState> self(this);
    // Named before awaiting (GCC 12).
    const auto tanya = _tanya;
    const QString judul = QStringLiteral("Nota tersimpan belum jelas");
    const QString tombol = QStringLiteral("Tetap Kosongkan");
    const bool kosongkan = co_await tanya(judul, pesan, tombol);
    if (!self)
        co_return;
    _menanyaKosong = false;
    if (!kosongkan || terkunci())
        co_return;
    emit lepasPesan();
    _kosongkanNota();
    muatDp();
}

namespace {

bool adaDraf(const QList<RingkasanDraft>& daftar, qint64 id)
{
    return std::any_of(daftar.cbegin(), daftar.cend(), [id](const RingkasanDraft& r) { return r.id == id; });
}

} // namespace

void KasirPageState::dipilihDraf(qint64 id)
{
    _pelaksanaDraf->dipilih(kunciDraf(id));
}

QCoro::Task<void> KasirPageState::hapusDraf(RingkasanDraft draf, std::function<void()> semat)
{
    PelaksanaAksi::Langkah langkah{
        .kirim = [id = draf.id] { return mintaHapusDraf(id); },
        .hasil =
            [this, id = draf.id](std::exception_ptr gagal) {
                if (gagal) {
                    _kilasGagalDraf(pesanGagalDraf(QStringLiteral("Gagal menghapus: "), gagal), gagal);
                    return;
                }
                // The next hold of this note stores a new held note.
                if (_nota.idDraf == id)
                    _nota.idDraf.reset();
            },
        .tanpaId =
            PelaksanaAksi::TanpaId{
                .kiriman = QStringLiteral("Hapus nota tersimpan \"%1\"").arg(draf.judul()),
                .jenis = jenis_tulisan::notaTahanHapus,
                .kunci = {kunciDraf(draf.id)},
                .nama = QStringLiteral("nota tersimpan \"%1\"").arg(draf.judul()),
                .keadaan = [this] { return _keadaanDraf(); },
                // The list read again no longer holds it.
                .berlaku = [this, id = draf.id] { return _drafTermuat && !adaDraf(_daftarDraf, id); },
                .semat = std::move(semat)},
    };
    const QPointer<KasirPageState> self(this);
    co_await _pelaksanaDraf->jalankan(std::move(langkah));
    // Gone after a lost answer too: the next hold of this note stores a new
    // held note.
    if (self && _nota.idDraf == draf.id && _drafTermuat && !adaDraf(_daftarDraf, draf.id))
        _nota.idDraf.reset();
}

QCoro::Task<std::optional<ItemKatalog>> KasirPageState::segarkanItem(Json item, bool mobil, std::optional<qint64> pelangganId)
{
    if (kasir::manualDraft(item) || kasir::paketDraft(item))
        co_return std::nullopt;
    const Json* id = baca::anggota(item, "id");
    if (!id || !id->is_number())
        co_return std::nullopt;
    const qint64 itemId = qint64(id->get<double>());
    const bool jasa = baca::teksAtau(item, "type") == QLatin1String("jasa");
    const Json* nama = baca::anggota(item, "name");
    kasir_api::OpsiKatalog o;
    o.q = nama ? baca::bentukTeks(*nama) : QString();
    o.jenis = jasa ? QStringLiteral("jasa") : QStringLiteral("part");
    o.mobil = mobil;
    o.pelangganId = pelangganId;
    try {
        const QList<ItemKatalog> hasil = co_await kasir_api::muatKatalog(o);
        for (const ItemKatalog& k : hasil)
            if (k.id == itemId && k.jasa == jasa)
                co_return k;
    } catch (const std::exception& e) {
        qCWarning(catatan::kasirDraf) << "held item not found again:" << e.what();
    }
    co_return std::nullopt;
}

namespace {

// The note a held cart makes at today's prices, and what it lost.
struct NotaDraf {
    QList<BarisNota> baris;
    std::map<qint64, qint64> tertahan;
    QStringList dibuang;
};

} // namespace

QCoro::Task<bool> KasirPageState::lanjutkan(RingkasanDraft draf)
{
    if (_takPasti) {
        co_await tanyaJualTakPasti();
        co_return false;
    }
    if (terkunci() || draf.kodeWo)
        co_return false;
    QPointer<KasirPageState> self(this);
    // The note being built is held first; a work-order note is simply
    // replaced (its work order stays in the queue).
    if (!_nota.baris.isEmpty() && !_nota.wo) {
        const bool disimpan = co_await simpanDraf();
        if (!self || !disimpan)
            co_return false;
    }
    DraftKasir isi;
    NotaDraf hasil;
    bool mobil = false;
    try {
        isi = co_await kasir_api::muatDraft(draf.id);
        if (!self)
            co_return false;
        if (isi.dariWo()) {
            _kilas(QStringLiteral("Nota ini berasal dari Work Order — tagih dari antrean WO."), true, 2800);
            co_return false;
        }
        mobil = isi.mobil();
        const QList<Json> items = isi.items();
        std::vector<qint64> urutPaket;
        for (const Json& it : items) {
            const auto paket = kasir::paketDraft(it);
            if (!paket)
                continue;
            if (std::find(urutPaket.begin(), urutPaket.end(), *paket) == urutPaket.end())
                urutPaket.push_back(*paket);
            if (baca::teksAtau(it, "type") == QLatin1String("part"))
                hasil.tertahan[baca::utuh(it, "id")] += bulat::utuh(kasir::qtyItemDraft(it));
        }
        // Every item is looked up at once; the answers are used in the cart's order.
        std::vector<QCoro::Task<std::optional<ItemKatalog>>> cari;
        cari.reserve(items.size());
        for (const Json& it : items)
            cari.push_back(segarkanItem(it, mobil, isi.pelangganId()));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const Json& it = items.at(i);
            const std::optional<ItemKatalog> k = co_await std::move(cari[size_t(i)]);
            if (kasir::paketDraft(it))
                continue;
            std::optional<BarisNota> b;
            if (kasir::manualDraft(it)) {
                b = kasir::barisManualDraft(it);
            } else if (!k) {
                const Json* nama = baca::anggota(it, "name");
                hasil.dibuang << (nama ? baca::bentukTeks(*nama) : QString());
                continue;
            } else {
                const double q = kasir::qtyItemDraft(it);
                b = BarisNota(*k, q);
                if (!k->jasa)
                    hasil.tertahan[k->id] += bulat::utuh(q);
            }
            kasir::terapkanDiskonDraft(*b, it);
            hasil.baris.append(*b);
        }
        if (!self)
            co_return false;
        for (const qint64 paketId : urutPaket) {
            NotaKasir sementara;
            sementara.baris = hasil.baris;
            sementara.mobil = mobil;
            sementara.tertahan = hasil.tertahan;
            const DetailPaket d = co_await kasir_api::muatDetailPaket(paketId, mobil);
            if (!self)
                co_return false;
            const kasir::HasilPaket h = kasir::barisPaket(sementara, d, d.nama);
            if (!h.baris)
                hasil.dibuang << QStringLiteral("paket #%1 (%2)").arg(paketId).arg(h.pesan.value_or(QStringLiteral("tidak tersedia")));
            else
                hasil.baris.append(*h.baris);
        }
    } catch (const std::exception& e) {
        if (self)
            _kilas(QStringLiteral("Gagal membuka nota tersimpan: ") + layanan::pesanGalat(e), true, 5000);
        co_return false;
    }
    if (hasil.baris.isEmpty()) {
        _kilas(QStringLiteral("Semua item nota ini sudah tidak tersedia di katalog."), true, 2800);
        co_return false;
    }
    std::optional<Pelanggan> pelanggan;
    const auto idPelanggan = isi.pelangganId();
    const auto labelPelanggan = isi.pelangganLabel();
    if (idPelanggan && labelPelanggan && !labelPelanggan->isEmpty()) {
        try {
            const QList<Pelanggan> cocok = co_await kasir_api::cariPelanggan(*labelPelanggan);
            for (const Pelanggan& p : cocok)
                if (p.id == *idPelanggan) {
                    pelanggan = p;
                    break;
                }
        } catch (const std::exception& e) {
            qCWarning(catatan::kasirDraf) << "held customer not found again:" << e.what();
        }
    }
    if (!self || terkunci())
        co_return false;
    // A cashier without "kasir.update" gives at most 10 % by hand; a held
    // note does not carry a larger discount past that rule.
    std::optional<DiskonNota> diskon = isi.diskon();
    bool diskonDibuang = false;
    const auto& pengguna = layanan::penggunaAktif()();
    if (diskon && !(pengguna && akses::aksesDiizinkan(*pengguna, {QStringLiteral("kasir.update")}))
        && kasir::lewatBatasManual(hasil.baris, *diskon)) {
        diskon.reset();
        diskonDibuang = true;
    }
    _nota.wo.reset();
    _nota.mobil = mobil;
    _nota.baris = hasil.baris;
    _nota.tertahan = hasil.tertahan;
    _nota.pelanggan = pelanggan;
    _nota.diskon = diskon;
    _nota.idDraf = draf.id;
    _pilihan.dibayar.reset();
    // Another note: its holds ask only after its own lost ones.
    _asalNota = IngatanTakPasti::asalBaru();
    emit lepasPesan();
    _notaBerubah();
    muatDp();
    if (!hasil.dibuang.isEmpty())
        _kilas(QStringLiteral("Tidak tersedia lagi dan dibuang: ") + hasil.dibuang.join(QStringLiteral(", ")), true, 6000);
    else if (diskonDibuang)
        _kilas(QStringLiteral("Diskon nota melebihi batas 10% untuk akun ini — diskon tidak dipakai."), true, 6000);
    muatKatalog();
    co_return true;
}
