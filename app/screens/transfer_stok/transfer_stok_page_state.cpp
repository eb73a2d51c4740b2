/*
 * Holds the stock-transfer page's list, selection and detail, and runs receive, cancel and print
 * on the transfer shown. muat asks the service for the filtered list through the row list. It
 * keeps the counters apart from the rows, fills the rows, then loads the selected transfer's
 * detail unless the form is open. pilih, geser and the filter setters all end in a load. Receive
 * and cancel go through one action runner, whose reload is a silent muat; the form's sends use a
 * second runner, so the detail's and the form's busy states signal separately.
 */
#include "screens/transfer_stok/transfer_stok_page_state.h"

#include "data/akses.h"
#include "services/cetak_surat_jalan_layanan.h"
#include "services/galat_halaman.h"
#include "services/layanan.h"
#include "services/transfer_stok_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "utils/catatan.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <algorithm>

// The list holds a single page. Detail failures flash red for six seconds. The part search has
// minimum 0, so a blank text searches too.
TransferStokPageState::TransferStokPageState(Opsi opsi, QObject* parent)
    : QObject(parent), _opsi(std::move(opsi)), _kilasan(new Kilasan(this)),
      _pelaksana(new PelaksanaAksi({.muatUlang = [this] { return muat(true); }, .tanya = _opsi.tanya}, this)),
      _pengirim(new PelaksanaAksi({.tanya = _opsi.tanya}, this)),
      _daftar(new DaftarBaris<TransferStokRuvo>({.halamanMaks = 1,
                                                 .teksNol = QString(),
                                                 .tundaCari = _opsi.tundaCari,
                                                 .kategori = catatan::transfer},
                                                this)),
      _detail(this,
              {.kategori = catatan::transfer,
               .apa = "transfer",
               .berubah = [this] { Q_EMIT detailBerubah(); },
               .gagal = [this](const QString& teks) { _kilasan->kilas(teks, true, 6000); }}),
      _cariBarang(
          this, _opsi.tundaCari,
          [](QString teks) { return transfer_stok_api::cariPartTransfer(std::move(teks)); },
          [this] { Q_EMIT hasilBerubah(); }, catatan::transfer,
          {.minimum = 0, .saatGagal = [this](const QString& pesan) { _kilasan->kilas(pesan, true, 6000); }})
{
    // A load the list asks for itself, such as after the search delay, runs a normal, not silent,
    // muat.
    connect(_daftar, &DaftarBerhalaman::perluMuat, this, [this] { muat(); });
    connect(_daftar, &DaftarBerhalaman::keadaanBerubah, this, &TransferStokPageState::daftarBerubah);
    // Each runner's busy and sending changes re-signal the panel that shows them: the
    // receive/cancel runner signals the detail, and the send runner signals the form.
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, &TransferStokPageState::detailBerubah);
    connect(_pelaksana, &PelaksanaAksi::mengirimBerubah, this, &TransferStokPageState::detailBerubah);
    connect(_pengirim, &PelaksanaAksi::sibukBerubah, this, &TransferStokPageState::formBerubah);
    connect(_pengirim, &PelaksanaAksi::mengirimBerubah, this, &TransferStokPageState::formBerubah);
}

// A part search still waiting is stopped before the state goes.
TransferStokPageState::~TransferStokPageState()
{
    _cariBarang.hentikan();
    _kilasan->dispose();
}

bool TransferStokPageState::memproses() const
{
    return _pelaksana->sibuk();
}

bool TransferStokPageState::memprosesTerkirim() const
{
    return _pelaksana->mengirim();
}

bool TransferStokPageState::mengirim() const
{
    return _pengirim->mengirim();
}

bool TransferStokPageState::kirimBerjalan() const
{
    return _pengirim->sibuk();
}

QCoro::Task<void> TransferStokPageState::muat(bool diam)
{
    const auto minta = [this] { return transfer_stok_api::muatTransferStok(_arah, _daftar->teksCari(), _status); };
    // With no answer, the list, counters and detail stay as they were.
    std::optional<HalamanTransferStok> hasil = co_await _daftar->muatHalaman(minta, diam);
    if (!hasil)
        co_return;
    const std::optional<qint64> lama = _daftar->idTerpilih();
    // The rows move into the list and _halaman keeps only the counters, with its row list emptied,
    // so the rows are held once.
    QList<TransferStokRuvo> baris = std::move(hasil->baris);
    hasil->baris.clear();
    _halaman = std::move(hasil);
    // Kept while listed; else the first row, unless a form is open.
    const qint64 n = baris.size();
    _daftar->isi(std::move(baris), n, !_form);
    // When the load changed the selection, the old detail is cleared at once rather than shown
    // under another row.
    if (_daftar->idTerpilih() != lama) {
        _detail.kosongkan();
        Q_EMIT detailBerubah();
    }
    Q_EMIT daftarBerubah();
    // The detail loads with the same diam flag, so a silent refresh that fails keeps the detail on
    // screen.
    if (const std::optional<qint64> id = _daftar->idTerpilih(); id && !_form)
        co_await _muatDetail(*id, diam);
}

QCoro::Task<void> TransferStokPageState::_muatDetail(qint64 id, bool diam)
{
    // Only the selected transfer's; a selection made after the load began
    // drops its answer.
    if (_daftar->idTerpilih() != id)
        co_return;
    co_await _detail.muat(id, transfer_stok_api::muatDetailTransferStok(id), diam);
}

void TransferStokPageState::aturArah(std::optional<QString> arah)
{
    _arah = std::move(arah);
    Q_EMIT daftarBerubah();
    muat();
}

void TransferStokPageState::aturStatus(std::optional<QString> status)
{
    _status = std::move(status);
    Q_EMIT daftarBerubah();
    muat();
}

// Closing the form first marks the list's selection again. formBerubah fires only if a form was
// open. The detail load is started but not awaited.
void TransferStokPageState::pilih(qint64 id)
{
    const bool adaForm = _form.has_value();
    _tutupForm();
    _daftar->pilih(id);
    if (adaForm)
        Q_EMIT formBerubah();
    // Signals the detail once its load has begun.
    _muatDetail(id);
}

void TransferStokPageState::geser(int langkah)
{
    const int n = _daftar->jumlahBaris();
    if (n == 0)
        return;
    const int kini = _daftar->barisTerpilih();
    // With 5 rows and none selected, +1 picks row 0 and -1 picks row 4. From row 3, +4 clamps to
    // row 4. At row 4, +1 clamps back to 4 and nothing reloads.
    const int tujuan = kini < 0 ? (langkah >= 1 ? 0 : n - 1) : std::clamp(kini + langkah, 0, n - 1);
    if (tujuan == kini)
        return;
    pilih(_daftar->idBaris(tujuan));
}

// ---- Receive, cancel, print ----

namespace {

QCoro::Task<void> mintaTerimaTransfer(qint64 id) { co_await transfer_stok_api::terimaTransferStok(id); }
QCoro::Task<void> mintaBatalTransfer(qint64 id) { co_await transfer_stok_api::batalkanTransferStok(id); }

} // namespace

// Shared body of receive and cancel. Comparing the function pointer with mintaTerimaTransfer
// decides the message, the write kind and the status that counts as applied.
QCoro::Task<void> TransferStokPageState::_aksi(QCoro::Task<void> (*minta)(qint64), DetailTransferStok d, QString sukses)
{
    const auto hasil = [this, sukses](std::exception_ptr gagal) {
        if (gagal)
            _kilasan->kilasGagal(gagal, 7000);
        else
            _kilasan->kilas(sukses);
    };
    // Without a request id; the transfer's detail is loaded again after it
    // (its status, and whether a lost answer's request was carried out).
    const bool terima = minta == &mintaTerimaTransfer;
    const QString kiriman =
        (terima ? QStringLiteral("Penerimaan transfer ") : QStringLiteral("Pembatalan transfer ")) + d.kode;
    // Applied when the transfer read again stands received or cancelled.
    const auto berlaku = [this, diri = QPointer<TransferStokPageState>(this), id = d.id,
                          status = terima ? StatusTransfer::received : StatusTransfer::cancelled] {
        // The QPointer is checked before the detail is read, since the state may be gone by then.
        // It counts only for the same transfer with the expected status.
        return diri && detail() && detail()->id == id && detail()->status == status;
    };
    PelaksanaAksi::Langkah langkah{
        .kirim = [minta, id = d.id] { return minta(id); },
        .hasil = hasil,
        .tanpaId = PelaksanaAksi::TanpaId{
            .kiriman = kiriman,
            .jenis = terima ? jenis_tulisan::terimaTransfer : jenis_tulisan::batalTransfer,
            .kunci = {KunciRekaman::kode(d.kode)},
            .berlaku = berlaku,
            .muatTersentuh = [this, id = d.id] { return _muatDetail(id, true); }}};
    // The outcome flashes a failure for seven seconds, or the success text.
    co_await _pelaksana->jalankan(std::move(langkah));
}

QCoro::Task<void> TransferStokPageState::terima(DetailTransferStok d)
{
    QString sukses = d.kode + QStringLiteral(" diterima — stok bertambah");
    co_await _aksi(&mintaTerimaTransfer, std::move(d), std::move(sukses));
}

QCoro::Task<void> TransferStokPageState::batalkan(DetailTransferStok d)
{
    QString sukses = d.kode + QStringLiteral(" dibatalkan — stok kembali");
    co_await _aksi(&mintaBatalTransfer, std::move(d), std::move(sukses));
}

QCoro::Task<void> TransferStokPageState::cetak(DetailTransferStok d)
{
    // A press while printing is ignored. The flag is raised and signalled before the await so the
    // detail can show it.
    if (_mencetak)
        co_return;
    _mencetak = true;
    Q_EMIT detailBerubah();
    _kilasan->kilas(QStringLiteral("Mengirim surat jalan ") + d.kode + QStringLiteral(" ke printer…"));
    // The state may be destroyed during the print. Nothing is touched then, and the flag is left
    // as is.
    const QPointer<TransferStokPageState> diri(this);
    HasilCetak hasil{false, QString()};
    try {
        hasil = co_await cetak_surat_jalan_layanan::cetakSuratJalan(d);
    } catch (...) {
        // The print service answers its failures; whatever escapes it still
        // ends the printing state.
        hasil.pesan = QStringLiteral("Gagal mencetak: ") + galat_halaman::teks(std::current_exception());
        qCWarning(catatan::transfer) << "surat jalan" << d.kode << hasil.pesan;
    }
    if (!diri)
        co_return;
    _mencetak = false;
    Q_EMIT detailBerubah();
    // The flash is red only on failure and only when the message does not contain "dibatalkan".
    // Such a message, and an escaped error's text, both start from ok false.
    _kilasan->kilas(hasil.pesan, !hasil.ok && !hasil.pesan.contains(QStringLiteral("dibatalkan")), 5000);
}
