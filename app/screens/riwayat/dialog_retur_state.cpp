/*
 * Holds the return dialog's editable state and derives its figures and its request. Quantities
 * live in _diretur as (line position, quantity) pairs in the order they were first set, clamped to
 * what each line still allows. Replacements come from a delayed catalog search and are merged by
 * item id. The totals, settlement and readiness are recomputed from these on each call through the
 * retur helpers. proses() hands the request to a PelaksanaAksi, which keeps the busy and sending
 * flags and, after a lost answer, reloads the note through _muatNota to learn whether the return
 * was recorded. Once recorded, _tercatat keeps the state busy and stops redraws.
 */
#include "screens/riwayat/dialog_retur_state.h"

#include "services/api_klien.h"
#include "services/kasir_api.h"
#include "services/layanan.h"
#include "services/riwayat_api.h"
#include "ui_state/jenis_tulisan.h"
#include "utils/catatan.h"
#include "utils/frt.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <numeric>

namespace {

// The first five parts of the catalog that are in stock and not spoken for.
QCoro::Task<QList<ItemKatalog>> cariPartPenggantiRetur(QString teks)
{
    // Named, not a braced temporary: GCC 12 destroys aggregate temporaries
    // of an awaited call twice.
    kasir_api::OpsiKatalog opsi;
    opsi.q = std::move(teks);
    opsi.jenis = QStringLiteral("part");
    // Replacements are priced for the workshop's vehicles.
    opsi.mobil = layanan::kategoriBengkelAktif().nilai() == QStringLiteral("mobil");
    const QList<ItemKatalog> katalog = co_await kasir_api::muatKatalog(std::move(opsi));
    QList<ItemKatalog> hasil;
    for (const ItemKatalog& k : katalog) {
        // Stops after five matches. Items with no free stock are skipped: stock 4 with 4 ordered,
        // or unknown stock, gives 0.
        if (hasil.size() == 5)
            break;
        if (k.stok.value_or(0) - k.dipesan > 0)
            hasil.append(k);
    }
    co_return hasil;
}

} // namespace

IsiReturState::IsiReturState(NotaRiwayat nota, std::optional<qint64> akunKasId, QList<AkunBank> akunBank,
                             Opsi opsi, QObject* parent)
    : QObject(parent), _nota(std::move(nota)), _akunKasId(akunKasId), _akunBank(std::move(akunBank)),
      _opsi(opsi), _pelaksana(new PelaksanaAksi({.tanya = _opsi.tanya}, this)),
      _cari(
          this, _opsi.tundaCari, &cariPartPenggantiRetur, [this] { Q_EMIT hasilBerubah(); }, catatan::riwayat)
{
    // A recorded return closes the dialog: nothing is redrawn after it.
    const auto ubah = [this] {
        if (!_tercatat)
            Q_EMIT berubah();
    };
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, ubah);
    // The line of the last try goes when the return goes again: a question
    // declined before a resend leaves it.
    connect(_pelaksana, &PelaksanaAksi::mengirimBerubah, this, [this, ubah] {
        if (_pelaksana->mengirim())
            _galat.reset();
        ubah();
    });
}

double IsiReturState::diretur(int posisi) const
{
    // Positions never set count as 0, so every line reads as nothing returned until it is changed.
    for (const auto& [p, q] : _diretur)
        if (p == posisi)
            return q;
    return 0;
}

double IsiReturState::jumlahDiretur() const
{
    // Sums the raw quantities, e.g. 2 + 0.5 = 2.5. Only whether the sum is above 0 matters, for
    // siap and the footer prompt.
    return std::accumulate(_diretur.cbegin(), _diretur.cend(), 0.0,
                           [](double n, const std::pair<int, double>& e) { return n + e.second; });
}

qint64 IsiReturState::nilaiDiretur() const
{
    qint64 n = 0;
    for (const auto& [p, q] : _diretur)
        n += retur::nilaiReturItem(_nota, p, q);
    return n;
}

qint64 IsiReturState::nilaiPengganti() const
{
    qint64 n = 0;
    for (const Pengganti& g : _pengganti)
        n += retur::nilaiPenggantiItem(g.item.harga, g.qty, _nota.persenPpn);
    return n;
}

retur::Penyelesaian IsiReturState::penyelesaian() const
{
    return retur::selesaikan(nilaiDiretur(), nilaiPengganti(), _nota.sisaPiutang);
}

QList<std::pair<qint64, QString>> IsiReturState::akun() const
{
    return retur::pilihanAkun(_akunKasId, _akunBank);
}

bool IsiReturState::siap() const
{
    // A reason of only spaces does not count. An account is needed only when the settlement moves
    // cash.
    return !sibuk() && jumlahDiretur() > 0 && !_alasan.trimmed().isEmpty() &&
        (penyelesaian().kas == 0 || _akunDipilih.has_value());
}

void IsiReturState::ubahQty(int posisi, double qty)
{
    if (posisi < 0 || posisi >= _nota.item.size())
        return;
    _galat.reset();
    // Rounds the quantity for the line's kind, then keeps it between 0 and what is still
    // returnable: typing 5 with 3 left gives 3, and -1 gives 0.
    const double q =
        std::clamp(frt::bulatQty(_nota.item.at(posisi).jasa, qty), 0.0, retur::sisaRetur(_nota, posisi));
    bool ada = false;
    // An existing entry is updated in place, even to 0, so the order of first setting is kept for
    // the request.
    for (auto& e : _diretur)
        if (e.first == posisi) {
            e.second = q;
            ada = true;
        }
    if (!ada)
        _diretur.append({posisi, q});
    Q_EMIT berubah();
}

void IsiReturState::langkahQty(int posisi, int arah)
{
    if (posisi < 0 || posisi >= _nota.item.size())
        return;
    // Service lines step by 0.1, other lines by 1. ubahQty then clamps the result into range.
    ubahQty(posisi, diretur(posisi) + arah * (_nota.item.at(posisi).jasa ? 0.1 : 1.0));
}

void IsiReturState::ketikQty(int posisi, const QString& teks)
{
    if (posisi < 0 || posisi >= _nota.item.size())
        return;
    if (_nota.item.at(posisi).jasa) {
        // Text that does not parse leaves the quantity as it was. For non-service lines, "1.5"
        // fails the integer parse the same way.
        if (const std::optional<double> q = frt::parseFrt(teks))
            ubahQty(posisi, *q);
        return;
    }
    bool ok = false;
    const qint64 q = teks.trimmed().toLongLong(&ok);
    if (ok)
        ubahQty(posisi, double(q));
}

void IsiReturState::tambahPengganti(const ItemKatalog& item)
{
    bool ada = false;
    // The same catalog item raises the quantity of its row instead of adding a second row.
    for (Pengganti& g : _pengganti)
        if (g.item.id == item.id) {
            g.qty += 1;
            ada = true;
            break;
        }
    if (!ada)
        _pengganti.append({item, 1});
    // Stops any pending search and empties the field and the results once a replacement is chosen.
    _cari.hentikan();
    _galat.reset();
    Q_EMIT cariDikosongkan();
    Q_EMIT hasilBerubah();
    Q_EMIT berubah();
}

void IsiReturState::langkahPengganti(int indeks, int arah)
{
    if (indeks < 0 || indeks >= _pengganti.size())
        return;
    // Stepping down from 1 removes the replacement, so a quantity never falls below 1.
    if (arah < 0 && _pengganti.at(indeks).qty <= 1) {
        hapusPengganti(indeks);
        return;
    }
    _pengganti[indeks].qty += arah < 0 ? -1 : 1;
    Q_EMIT berubah();
}

void IsiReturState::hapusPengganti(int indeks)
{
    if (indeks < 0 || indeks >= _pengganti.size())
        return;
    _pengganti.removeAt(indeks);
    Q_EMIT berubah();
}

void IsiReturState::pilihAkun(qint64 id)
{
    _akunDipilih = id;
    Q_EMIT berubah();
}

void IsiReturState::aturAlasan(const QString& alasan)
{
    // An unchanged reason still goes through when an error is shown, so that choosing a reason
    // clears the error.
    if (alasan == _alasan && !_galat)
        return;
    _alasan = alasan;
    _galat.reset();
    Q_EMIT berubah();
}

void IsiReturState::cari(const QString& teks)
{
    _cari.ketik(teks);
}

bool IsiReturState::sibuk() const
{
    return _tercatat || _pelaksana->sibuk();
}

bool IsiReturState::mengirim() const
{
    return _tercatat || _pelaksana->mengirim();
}

namespace {

QCoro::Task<void> mintaRetur(std::shared_ptr<QString> kode, NotaRiwayat nota, std::optional<qint64> akun,
                             QString alasan, QList<riwayat_api::Pengganti> pengganti,
                             riwayat_api::Dikembalikan kembali)
{
    *kode = co_await riwayat_api::returNota(std::move(nota), akun, std::move(alasan), std::move(pengganti),
                                            std::move(kembali));
}

// What a return sends, in the user's words: the note and each line given
// back with its quantity, so a return of other lines is another write.
QString kirimanRetur(const NotaRiwayat& nota, const QList<std::pair<int, double>>& diretur)
{
    QStringList baris;
    for (const auto& [posisi, qty] : diretur)
        if (qty > 0 && posisi >= 0 && posisi < nota.item.size())
            baris << nota.item.at(posisi).nama + QStringLiteral(" ×") + frt::qtyTeks(qty);
    return QStringLiteral("Retur ") + nota.kode + QStringLiteral(" (") + baris.join(QStringLiteral(", ")) + u')';
}

QString pesanGagal(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const ApiException& a) {
        return a.status == 0 && !a.takPasti
            ? QStringLiteral("Tidak ada koneksi ke server. Coba lagi — retur mungkin belum tercatat.")
            : a.message;
    } catch (const std::exception& lain) {
        qCWarning(catatan::riwayat) << "retur gagal:" << lain.what();
    } catch (...) {
        qCWarning(catatan::riwayat) << "retur gagal tanpa keterangan";
    }
    return QStringLiteral("Terjadi galat tak terduga.");
}

} // namespace

QCoro::Task<std::optional<QString>> IsiReturState::proses()
{
    if (!siap())
        co_return std::nullopt;
    QList<riwayat_api::Pengganti> pengganti;
    for (const Pengganti& g : std::as_const(_pengganti))
        pengganti.append({g.item.id, g.qty});
    // The account is sent only when cash moves, even if one was chosen earlier.
    const std::optional<qint64> akun = penyelesaian().kas == 0 ? std::nullopt : _akunDipilih;
    // The quantities in the order first set; the request leaves out those at 0.
    riwayat_api::Dikembalikan kembali = _diretur;
    // Shared, so the send task and the reload callback can both write the new return's code, and
    // the diketahui flag, after this frame resumes.
    auto kode = std::make_shared<QString>();
    auto diketahui = std::make_shared<bool>(false);
    QStringList kodeLama;
    // Codes of the returns that existed before this send. After a reload, the one code not in this
    // list is the new return.
    for (const ReturRiwayat& r : std::as_const(_nota.retur))
        kodeLama << r.kode;
    const QPointer<IsiReturState> ada(this);
    // The request captures copies of the note, reason, replacements and quantities, so a resend
    // sends the same return even if the state changes meanwhile.
    PelaksanaAksi::Langkah langkah{
        .kirim = [kode, nota = _nota, akun, alasan = _alasan, pengganti,
                  kembali] { return mintaRetur(kode, nota, akun, alasan, pengganti, kembali); },
        .hasil =
            [this, ada](std::exception_ptr e) {
                if (!ada)
                    return;
                if (!e) {
                    _tercatat = true; // closing keeps it busy: nothing more goes out
                    return;
                }
                // The error shows in the footer until the next edit or resend clears it.
                _galat = pesanGagal(e);
                Q_EMIT berubah();
            },
        .tanpaId =
            PelaksanaAksi::TanpaId{
                .kiriman = kirimanRetur(_nota, kembali),
                .jenis = jenis_tulisan::retur,
                .kunci = {KunciRekaman::kode(_nota.kode)},
                .keadaan = [this] { return _keadaan(); },
                // The reloaded note shows a return more.
                .berlaku = [this, retur = _nota.retur.size()] { return _nota.retur.size() > retur; },
                // The reloaded note shows the return recorded: the dialog
                // closes on it as after an answer.
                .saatTersimpan =
                    [this, kode, diketahui, kodeLama](const std::optional<IngatanTakPasti::Temuan>&) {
                        // Takes the return code that was not there before; if none is new, the
                        // code stays as the send left it.
                        for (const ReturRiwayat& r : std::as_const(_nota.retur))
                            if (!kodeLama.contains(r.kode))
                                *kode = r.kode;
                        *diketahui = true;
                    },
                .muatTersentuh = [this] { return _muatNota(); }}};
    const bool selesai = co_await _pelaksana->jalankan(std::move(langkah));
    // Gives no code if the state is gone, or if the send neither finished nor was confirmed by a
    // reload.
    if (!ada || !(selesai || *diketahui))
        co_return std::nullopt;
    // Sent and stored: nothing more goes out.
    _tercatat = true;
    co_return *kode;
}

QCoro::Task<void> IsiReturState::_muatNota()
{
    // A recorded return closes the dialog and the page reloads then: only a
    // lost answer reloads here.
    if (_tercatat || !_pelaksana->takPasti() || !_opsi.muatUlang)
        co_return;
    const QPointer<IsiReturState> ada(this);
    auto muat = _opsi.muatUlang();
    const std::optional<NotaRiwayat> baru = co_await std::move(muat);
    // A reload for another note, or one whose line count changed, is ignored, because _diretur
    // indexes lines by position.
    if (!ada || !baru || baru->id != _nota.id || baru->item.size() != _nota.item.size())
        co_return;
    _nota = *baru;
    // Quantities shrink to what is still returnable on the reloaded note: 3 set with 1 left
    // becomes 1.
    for (auto& [posisi, qty] : _diretur)
        qty = std::min(qty, retur::sisaRetur(_nota, posisi));
    Q_EMIT berubah();
}

QString IsiReturState::_keadaan() const
{
    // The state text that the action runner shows for a lost answer, naming the note and how many
    // returns it now has.
    if (_nota.retur.isEmpty())
        return _nota.kode + QStringLiteral(" belum punya retur.");
    return _nota.kode + QStringLiteral(" sekarang punya %1 retur.").arg(_nota.retur.size());
}
