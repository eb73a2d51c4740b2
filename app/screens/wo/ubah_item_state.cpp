/*
 * Keeps an editable copy of a work order's or estimate's lines, a delayed catalog search, and a
 * save run through PelaksanaAksi. Edits change _baris and emit barisBerubah. That signal, also
 * fired by the runner's busy and sending changes, reruns _cekTolakan, which drops a refusal
 * message once the lines are back in range. simpan refuses out-of-range lines, sends the lines to
 * the estimate or work-order API, and after an uncertain outcome tries to adopt the stored lines
 * through _ambilTersimpan.
 */
#include "screens/wo/ubah_item_state.h"

#include "services/estimasi_api.h"
#include "services/galat_halaman.h"
#include "services/kasir_api.h"
#include "services/wo_api.h"
#include "ui_state/jenis_tulisan.h"
#include "utils/bulat.h"
#include "utils/catatan.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <memory>

namespace {

// The catalog's first eight items that are no package.
QCoro::Task<QList<ItemKatalog>> cariKatalogItem(QString teks, bool mobil)
{
    // Named, not a braced temporary: GCC 12 destroys aggregate temporaries
    // of an awaited call twice.
    kasir_api::OpsiKatalog opsi;
    opsi.q = std::move(teks);
    opsi.mobil = mobil;
    const QList<ItemKatalog> katalog = co_await kasir_api::muatKatalog(std::move(opsi));
    QList<ItemKatalog> hasil;
    // Keeps the first eight non-package items in catalog order. Example: if three of the first ten
    // are packages, the result is the seven others plus the next non-package.
    for (const ItemKatalog& k : katalog) {
        if (hasil.size() == 8)
            break;
        if (!k.paket)
            hasil.append(k);
    }
    co_return hasil;
}

} // namespace

UbahItemState::UbahItemState(SumberUbahItem sumber, Opsi opsi, QObject* parent)
    : QObject(parent), _sumber(std::move(sumber)), _opsi(opsi), _baris(_sumber.baris),
      _cari(
          this, _opsi.tundaCari, [this](QString teks) { return cariKatalogItem(std::move(teks), mobil()); },
          [this] { Q_EMIT hasilBerubah(); }, catatan::woItem),
      _pelaksana(new PelaksanaAksi({.muatUlang = _opsi.muatUlang, .tanya = _opsi.tanya}, this))
{
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, &UbahItemState::barisBerubah);
    connect(_pelaksana, &PelaksanaAksi::mengirimBerubah, this, &UbahItemState::barisBerubah);
    // Every line change, and every runner state change, rechecks whether a shown refusal still
    // holds.
    connect(this, &UbahItemState::barisBerubah, this, &UbahItemState::_cekTolakan);
}

bool UbahItemState::menyimpan() const
{
    return _pelaksana->sibuk();
}

bool UbahItemState::mengirim() const
{
    return _pelaksana->mengirim();
}

const BarisEditorItem* UbahItemState::cariBaris(int urut) const
{
    for (const BarisEditorItem& b : _baris)
        if (b.urut == urut)
            return &b;
    return nullptr;
}

qint64 UbahItemState::total() const
{
    qint64 n = 0;
    // The gross of each line is summed through bulat::tambah, so the total is not added directly.
    for (const BarisEditorItem& b : _baris)
        n = bulat::tambah(n, b.kotor());
    return n;
}

BarisEditorItem* UbahItemState::_baris_(int urut)
{
    // cariBaris hands out a pointer into _baris, which this non-const member may modify.
    return const_cast<BarisEditorItem*>(cariBaris(urut));
}

void UbahItemState::cari(const QString& teks)
{
    _cari.ketik(teks);
}

void UbahItemState::tambah(const ItemKatalog& item)
{
    ubah_item::tambahKatalog(_baris, item, estimasi());
    // Adding from the catalog ends the search: pending work is stopped and the result list is told
    // to close and refresh.
    _cari.hentikan();
    Q_EMIT cariSelesai();
    Q_EMIT hasilBerubah();
    Q_EMIT barisBerubah();
}

void UbahItemState::langkah(int urut, int arah)
{
    if (BarisEditorItem* b = _baris_(urut)) {
        // Steps by the line's own increment. Example: qty 2, step 1, arah -1 asks ubahQty for 1.
        ubah_item::ubahQty(*b, b->qty + arah * b->langkah());
        Q_EMIT barisBerubah();
    }
}

void UbahItemState::ketikQty(int urut, const QString& teks)
{
    BarisEditorItem* b = _baris_(urut);
    if (!b)
        return;
    const std::optional<double> q = ubah_item::bacaQtyKetik(b->jasa, teks, estimasi());
    if (!q) {
        // Outside estimates, a part's quantity cannot take a decimal, so typing "1.5" there shows
        // pesanQtyPart. Other unreadable text only redraws the line.
        if (!b->jasa && !estimasi() && (teks.contains(u'.') || teks.contains(u',')))
            _aturGalat(QString::fromUtf8(ubah_item::pesanQtyPart));
        Q_EMIT barisBerubah();
        return;
    }
    // The refused decimal goes once a whole quantity is typed.
    if (_galat == QString::fromUtf8(ubah_item::pesanQtyPart))
        _galat.clear();
    ubah_item::ubahQty(*b, *q);
    Q_EMIT barisBerubah();
}

void UbahItemState::hapus(int urut)
{
    const BarisEditorItem* b = cariBaris(urut);
    // A line already marked done cannot be removed.
    if (!b || b->selesai)
        return;
    _baris.removeIf([urut](const BarisEditorItem& x) { return x.urut == urut; });
    Q_EMIT barisBerubah();
}

void UbahItemState::aturDiskon(int urut, const diskon_baris::Diskon& d)
{
    if (BarisEditorItem* b = _baris_(urut)) {
        ubah_item::aturDiskon(*b, d.tipe, d.nilai);
        Q_EMIT barisBerubah();
    }
}

void UbahItemState::tambahManual(const BarisNota& manual)
{
    ubah_item::tambahManual(_baris, manual);
    Q_EMIT barisBerubah();
}

void UbahItemState::_aturGalat(const QString& teks)
{
    _galat = teks;
}

namespace {

QCoro::Task<void> kirimItem(bool estimasi, qint64 id, QList<BarisUbahItemWo> baris)
{
    if (estimasi)
        co_await estimasi_api::ubahItemEstimasi(id, std::move(baris));
    else
        co_await wo_api::ubahItemWo(id, std::move(baris));
}

} // namespace

std::optional<QString> UbahItemState::_tolakan() const
{
    // Refuses when the total, or any single line's gross, is past the money limit; otherwise the
    // refusal, if any, is a discount larger than its line.
    const bool lewat = bulat::lewatUang(total()) || std::any_of(_baris.cbegin(), _baris.cend(), [](const auto& b) {
                           return bulat::lewatUang(b.kotor());
                       });
    if (lewat)
        return QString::fromUtf8(bulat::pesanLewatUang);
    return ubah_item::diskonLewatBaris(_baris);
}

void UbahItemState::_cekTolakan()
{
    // Clears only a message that came from a refusal, and only once no refusal remains.
    if (!_galatTolakan || _tolakan())
        return;
    _galatTolakan = false;
    _galat.clear();
    Q_EMIT barisBerubah();
}

QCoro::Task<bool> UbahItemState::simpan()
{
    if (!bisaSimpan())
        co_return false;
    if (const std::optional<QString> tolak = _tolakan()) {
        _galat = *tolak;
        _galatTolakan = true;
        Q_EMIT barisBerubah();
        co_return false;
    }
    // A refusal goes with the press; the line of a lost answer stays until
    // the lines go again (a declined question leaves it).
    if (_galatTolakan) {
        _galatTolakan = false;
        _galat.clear();
        Q_EMIT barisBerubah();
    }
    // The QPointer and shared flags outlive an await during which this state may be destroyed;
    // callbacks touch members only while diri is alive.
    QPointer<UbahItemState> diri(this);
    // A snapshot of the lines at the press, later compared with what was stored.
    const QList<BarisEditorItem> dikirim = _baris;
    auto hilang = std::make_shared<bool>(false);
    auto diketahui = std::make_shared<bool>(false);
    _tersimpanPutus = false;
    // Marks the outcome as uncertain when the runner cannot tell whether the write landed, and
    // shows the error text of any failure.
    const auto hasil = [this, diri, hilang](std::exception_ptr e) {
        *hilang = PelaksanaAksi::hasilTakPasti(e);
        if (diri && e)
            _galat = galat_halaman::teks(e, QString::fromUtf8(galat_halaman::tanpaKoneksiSingkat));
    };
    const auto keadaan = [tersimpan = _opsi.tersimpan] {
        const std::optional<SumberUbahItem> s = tersimpan ? tersimpan() : std::nullopt;
        return s ? ubah_item::teksIsi(*s) : QString();
    };
    // The request is built at the press. The error line is cleared only when the send actually
    // starts.
    const auto kirim = [this, diri, est = estimasi(), id = _sumber.id, baris = ubah_item::permintaan(_baris)] {
        if (diri) {
            _galat.clear();
            Q_EMIT barisBerubah();
        }
        return kirimItem(est, id, baris);
    };
    // Keyed by the record's code: the page's next write on it (a stage
    // step, a decision) asks after a lost answer, naming the lines the
    // reload shows. The lines sent tell one change from another: only the
    // same lines are offered to be sent again.
    const auto berlaku = [tersimpan = _opsi.tersimpan, dikirim] {
        const std::optional<SumberUbahItem> s = tersimpan ? tersimpan() : std::nullopt;
        return s && ubah_item::samaIsi(dikirim, s->baris);
    };
    PelaksanaAksi::Langkah langkah{
        .kirim = kirim,
        .hasil = hasil,
        .tanpaId = PelaksanaAksi::TanpaId{
            .kiriman = QStringLiteral("Item ") + _sumber.kode,
            .jenis = jenis_tulisan::item,
            .kunci = {KunciRekaman::kode(_sumber.kode)},
            .sidik = IngatanTakPasti::sidikDari(wo_api::badanUbahItem(ubah_item::permintaan(_baris))),
            .keadaan = keadaan,
            .berlaku = berlaku,
            .saatTersimpan = [diketahui](const auto&) { *diketahui = true; }}};
    const bool ok = co_await _pelaksana->jalankan(std::move(langkah));
    if (!diri)
        co_return ok;
    // After a lost answer, the stored lines replace the local ones when they match what was sent.
    if (*hilang)
        _ambilTersimpan(dikirim);
    // The lost-answer note stays only when the answer was lost and the saved copy was reported
    // through saatTersimpan.
    _tersimpanPutus = *hilang && *diketahui;
    Q_EMIT barisBerubah();
    co_return ok;
}

void UbahItemState::_ambilTersimpan(const QList<BarisEditorItem>& dikirim)
{
    const auto badan = [](const QList<BarisEditorItem>& b) {
        return wo_api::badanUbahItem(ubah_item::permintaan(b));
    };
    // Adopts nothing if the lines were edited after the press, compared by request body.
    if (!_opsi.tersimpan || badan(_baris) != badan(dikirim))
        return;
    const std::optional<SumberUbahItem> s = _opsi.tersimpan();
    if (!s)
        return;
    // sebagaiTersimpan may refuse to map the stored lines; the local copy is then kept.
    std::optional<QList<BarisEditorItem>> baris = ubah_item::sebagaiTersimpan(dikirim, s->baris);
    if (!baris)
        return;
    // Both the source and the editor take the stored lines, so later comparisons start from them.
    _sumber.baris = *baris;
    _baris = std::move(*baris);
}
