// The new-transfer form of the stock-transfer page: opening it (with the
// permission and the destination branches), the part search, the lines,
// and sending under its own action runner.
#include "screens/transfer_stok/transfer_stok_page_state.h"

#include "data/akses.h"
#include "data/stok.h"
#include "services/api_klien.h"
#include "services/galat_halaman.h"
#include "services/transfer_stok_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/temuan_baru.h"
#include "utils/catatan.h"
#include "utils/format.h"
#include "utils/format_isian.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <memory>

bool TransferStokPageState::boleh() const
{
    const std::optional<PenggunaContoh> u = _opsi.pengguna ? _opsi.pengguna() : std::nullopt;
    return u && akses::aksesDiizinkan(*u, {QStringLiteral("transfer-stok.create")});
}

QCoro::Task<void> TransferStokPageState::baru()
{
    if (!boleh()) {
        _kilasan->kilas(teksTanpaIzin, true, 5000);
        co_return;
    }
    _form = FormTransfer{};
    _asalForm = IngatanTakPasti::asalBaru();
    _cobaKirim = false;
    _cariBarang.hentikan();
    _daftar->tandaiPilihan(false);
    Q_EMIT formBerubah();
    Q_EMIT hasilBerubah();
    const QPointer<TransferStokPageState> diri(this);
    try {
        QList<CabangTujuan> cabang = co_await transfer_stok_api::muatCabangTujuan();
        if (!diri)
            co_return;
        _cabang = std::move(cabang);
        if (_cabang.size() == 1 && _form)
            _form->tujuan = _cabang.first().id;
        Q_EMIT formBerubah();
    } catch (...) {
        if (!diri)
            co_return;
        _kilasan->kilas(galat_halaman::teks(std::current_exception()), true, 6000);
    }
    co_await _cariBarang.segera();
}

void TransferStokPageState::aturCariBarang(const QString& teks)
{
    if (teks != _cariBarang.teks())
        _cariBarang.ketik(teks);
}

void TransferStokPageState::tambahPart(const PartTransfer& p)
{
    if (!_form)
        return;
    _form->tambah(p);
    Q_EMIT formBerubah();
}

void TransferStokPageState::aturTujuan(qint64 id)
{
    if (!_form)
        return;
    _form->tujuan = id;
    Q_EMIT formBerubah();
}

void TransferStokPageState::aturQty(int baris, const QString& teks)
{
    // A quantity past the largest stock is not taken (the field refuses it).
    if (!_form || baris < 0 || baris >= _form->baris.size() || BatasAngka::lewat(teks, stok::jumlahMaks))
        return;
    _form->baris[baris].qty = format::digit(teks);
    Q_EMIT formBerubah();
}

void TransferStokPageState::hapusBaris(int baris)
{
    if (!_form || baris < 0 || baris >= _form->baris.size())
        return;
    _form->baris.removeAt(baris);
    Q_EMIT formBerubah();
}

namespace {

QCoro::Task<void> mintaKirim(QList<transfer_stok_api::KirimBaris> baris, qint64 tujuan,
                             std::shared_ptr<std::optional<QString>> kode)
{
    *kode = co_await transfer_stok_api::kirimTransferStok(std::move(baris), tujuan);
}

// A page of the transfers this branch sent that are still on their way.
QCoro::Task<temuan_baru::Halaman<TransferStokRuvo>> halamanDikirim(int halaman)
{
    HalamanTransferStok h = co_await transfer_stok_api::muatTransferStok(
        QStringLiteral("keluar"), QString(), StatusTransfer(StatusTransfer::sent).kode(), halaman);
    co_return temuan_baru::Halaman<TransferStokRuvo>{std::move(h.baris), int(h.total)};
}

// Whether transfer `id` carries exactly these parts (by SKU, sorted); one
// the service no longer finds does not.
QCoro::Task<bool> barisSama(qint64 id, QStringList sku)
{
    try {
        const DetailTransferStok d = co_await transfer_stok_api::muatDetailTransferStok(id);
        QStringList ada;
        for (const BarisTransfer& b : d.baris)
            ada << b.sku;
        ada.sort();
        co_return ada == sku;
    } catch (const ApiException& e) {
        if (e.status != 404)
            throw;
    }
    co_return false;
}

} // namespace

temuan_baru::Cari TransferStokPageState::cariTransferBaru(const QString& tujuan, QStringList sku)
{
    sku.sort();
    const qsizetype n = sku.size();
    // The service lists transfers newest first; the lines are in the detail.
    return temuan_baru::saring(
        temuan_baru::terbaruDulu<TransferStokRuvo>(
            &halamanDikirim,
            [tujuan, n](const TransferStokRuvo& t) -> std::optional<temuan_baru::Calon> {
                if (!t.keluar || t.keCabang != tujuan || t.jumlahItem != n)
                    return std::nullopt;
                return temuan_baru::Calon{t.id, {KunciRekaman::kode(t.kode), t.kode}};
            }),
        [sku](qint64 id) { return barisSama(id, sku); });
}

QCoro::Task<void> TransferStokPageState::kirim()
{
    if (!_form || _pengirim->sibuk())
        co_return;
    if (!_form->kurang().isEmpty()) {
        _cobaKirim = true;
        Q_EMIT formBerubah();
        co_return;
    }
    QList<transfer_stok_api::KirimBaris> baris;
    for (const BarisFormTransfer& b : _form->baris)
        baris.append({b.part.id, b.qty});
    auto kode = std::make_shared<std::optional<QString>>();
    auto takPasti = std::make_shared<bool>(false);
    auto hilang = std::make_shared<std::exception_ptr>();
    const auto hasil = [this, kode, takPasti, hilang](std::exception_ptr gagal) {
        if (gagal) {
            *takPasti = PelaksanaAksi::hasilTakPasti(gagal);
            *hilang = gagal;
            _kilasan->kilasGagal(gagal, 7000);
            return;
        }
        _kilasan->kilas(QStringLiteral("Transfer ") + kode->value_or(QString()) +
                        QStringLiteral(" dikirim — stok cabang ini berkurang"));
        _tutupForm();
        _arah.reset();
        _status.reset();
        _daftar->pilih(std::nullopt);
        _detail.kosongkan();
        Q_EMIT formBerubah();
        Q_EMIT detailBerubah();
        Q_EMIT daftarBerubah();
    };
    QString namaTujuan;
    for (const CabangTujuan& c : _cabang)
        if (c.id == *_form->tujuan)
            namaTujuan = c.nama;
    // A new form to the same branch with the same parts is the same transfer.
    QStringList part;
    QStringList sku;
    for (const BarisFormTransfer& b : _form->baris) {
        part << QString::number(b.part.id);
        sku << b.part.sku;
    }
    part.sort();
    const QString kiriman =
        QStringLiteral("Transfer ke %1 (%2 unit)").arg(namaTujuan, format::angka(_form->total()));
    // Without a request id: after it, or after a lost answer, the list shows
    // whether the transfer is stored, and the form still open its lines'
    // free stock as it is now.
    PelaksanaAksi::Langkah langkah{
        .kirim = [baris, tujuan = *_form->tujuan, kode] { return mintaKirim(baris, tujuan, kode); },
        .hasil = hasil,
        .tanpaId = PelaksanaAksi::TanpaId{
            .kiriman = kiriman,
            .jenis = jenis_tulisan::transferStokBaru,
            .baru = true,
            .kunci = {KunciRekaman::nama(QStringLiteral("transfer-stok"),
                                         QStringLiteral("%1|%2").arg(*_form->tujuan).arg(part.join(u',')))},
            .nama = namaTujuan,
            .asal = _asalForm,
            .cariTemuan = cariTransferBaru(namaTujuan, sku),
            // The reload found it: the form that sent it (not one opened
            // since) closes onto it, as after a send, shown also where the
            // list's filters leave it out; the line stays, about it.
            .saatTersimpan =
                [this, asal = _asalForm, hilang](const std::optional<IngatanTakPasti::Temuan>& t) {
                    if (!t || !t->id || !_form || _asalForm != asal)
                        return;
                    _daftar->sematkan(t->id);
                    pilih(t->id);
                    _kilasan->kilasGagal(*hilang, 7000);
                },
            .muatTersentuh = [this]() -> QCoro::Task<void> {
                const QPointer<TransferStokPageState> diri(this);
                co_await muat(true);
                if (diri && _form)
                    co_await _segarkanTersedia();
            }}};
    const QPointer<TransferStokPageState> diri(this);
    const bool terkirim = co_await _pengirim->jalankan(std::move(langkah));
    // Refused by the service: fresh free stock too.
    if (diri && !terkirim && !*takPasti && _form)
        co_await _segarkanTersedia();
}

QCoro::Task<void> TransferStokPageState::_segarkanTersedia()
{
    const QPointer<TransferStokPageState> diri(this);
    QStringList sku;
    for (const BarisFormTransfer& b : _form->baris)
        if (!sku.contains(b.part.sku))
            sku << b.part.sku;
    QList<PartTransfer> kini;
    try {
        for (const QString& k : sku) {
            auto cari = transfer_stok_api::cariPartTransfer(k);
            kini += co_await std::move(cari);
            if (!diri)
                co_return;
        }
    } catch (...) {
        // The lines keep the figures they had; the send's own line stays.
        qCWarning(catatan::transfer) << "stok tersedia baris transfer tidak termuat:"
                                     << catatan::sebab(std::current_exception());
        co_return;
    }
    if (_form) {
        for (BarisFormTransfer& b : _form->baris)
            for (const PartTransfer& p : kini)
                if (p.id == b.part.id)
                    b.part.tersedia = p.tersedia;
        Q_EMIT formBerubah();
    }
    co_await _cariBarang.segera();
}

void TransferStokPageState::_tutupForm()
{
    _form.reset();
    _cariBarang.hentikan();
    _daftar->tandaiPilihan(true);
}

void TransferStokPageState::tutupForm()
{
    _tutupForm();
    if (!_daftar->idTerpilih() && _daftar->jumlahBaris() > 0)
        _daftar->pilih(_daftar->idBaris(0));
    Q_EMIT formBerubah();
    if (const std::optional<qint64> id = _daftar->idTerpilih())
        _muatDetail(*id);
}
