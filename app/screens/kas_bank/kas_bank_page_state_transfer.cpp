// The transfer tab of KasBankPageState: the list, the selection, the
// cancellation and the form of a new transfer.
#include "screens/kas_bank/kas_bank_page_state.h"

#include "data/kas_bank_aturan.h"
#include "services/galat_halaman.h"
#include "services/kas_bank_api.h"
#include "services/layanan.h"
#include "services/pembelian_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/saldo_kurang.h"
#include "utils/bulat.h"
#include "utils/catatan.h"
#include "utils/format.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <memory>

const TransferRuvo* KasBankPageState::kini() const
{
    if (_form)
        return nullptr;
    if (const TransferRuvo* t = _transfer->kini())
        return t;
    // Kept selected after a lost answer though it left the status filter.
    if (_tersemat && _transfer->idTerpilih() == _tersemat->id)
        return &*_tersemat;
    return nullptr;
}

KunciRekaman KasBankPageState::rekamanTransfer(qint64 id)
{
    return KunciRekaman::kode(QString::number(id), QStringLiteral("transfer-kas"));
}

QString KasBankPageState::_keadaan(qint64 id) const
{
    const int i = _transfer->barisDari(id);
    const TransferRuvo* t = i >= 0 ? &_transfer->baris().at(i) : (_tersemat && _tersemat->id == id ? &*_tersemat : nullptr);
    if (!t)
        return {};
    return namaTransfer(*t) + (t->batal() ? QStringLiteral(" sekarang dibatalkan.") : QStringLiteral(" masih berhasil."));
}

bool KasBankPageState::_dibatalkan(qint64 id) const
{
    const int i = _transfer->barisDari(id);
    const TransferRuvo* t =
        i >= 0 ? &_transfer->baris().at(i) : (_tersemat && _tersemat->id == id ? &*_tersemat : nullptr);
    return t && t->batal();
}

QString KasBankPageState::namaTransfer(const TransferRuvo& t)
{
    return kas_bank_aturan::jenis(t.dariTunai, t.keTunai) + QStringLiteral(" #") + QString::number(t.id);
}

void KasBankPageState::aturStatus(std::optional<QString> status)
{
    _status = std::move(status);
    Q_EMIT transferBerubah();
    muatTransfer();
}

QCoro::Task<void> KasBankPageState::muatTransfer(bool diam)
{
    if (!layanan::klien()) {
        _transfer->tanpaKlien();
        co_return;
    }
    std::optional<HalamanTransfer> hasil = co_await _transfer->muat(kas_bank_api::muatTransfer(_status), diam);
    if (!hasil)
        co_return;
    QList<TransferRuvo> baris = std::move(hasil->baris);
    hasil->baris.clear();
    const qint64 total = hasil->total;
    _halaman = std::move(hasil);
    // A pinned transfer shows as it was until its stored state is in.
    if (const std::optional<qint64> semat = _transfer->idTersemat(); semat && _transfer->barisDari(*semat) >= 0)
        _tersemat = _transfer->baris().at(_transfer->barisDari(*semat));
    // Kept while listed; else the first row, unless a form is open.
    _transfer->isi(std::move(baris), total, !_form);
    Q_EMIT transferBerubah();
    co_await _muatTersemat();
}

QCoro::Task<void> KasBankPageState::_muatTersemat()
{
    const std::optional<qint64> id = _transfer->idTersemat();
    if (!id || _transfer->barisDari(*id) >= 0) {
        _tersemat.reset();
        co_return;
    }
    // Left the filter: its stored state from the list of every status (a
    // cancelled one also from the cancelled ones).
    const QPointer<KasBankPageState> diri(this);
    const QList<std::optional<QString>> semua{std::nullopt, QStringLiteral("void")};
    for (const std::optional<QString>& status : semua) {
        try {
            auto minta = kas_bank_api::muatTransfer(status);
            const HalamanTransfer h = co_await std::move(minta);
            if (!diri || _transfer->idTersemat() != id)
                co_return;
            for (const TransferRuvo& t : h.baris)
                if (t.id == *id) {
                    _tersemat = t;
                    Q_EMIT pilihanBerubah();
                    co_return;
                }
        } catch (...) {
            qCWarning(catatan::kasBank) << "transfer" << *id
                                        << "tidak termuat:" << galat_halaman::teks(std::current_exception());
            co_return;
        }
    }
}

QCoro::Task<void> KasBankPageState::muatAkunTransfer()
{
    if (!layanan::klien())
        co_return;
    const QPointer<KasBankPageState> diri(this);
    try {
        QList<AkunKas> akun = co_await kas_bank_api::muatAkunTransfer();
        if (!diri)
            co_return;
        _akunTransfer = std::move(akun);
        if (_form && !_form->dari)
            _isiBawaan(*_form);
        if (_form)
            Q_EMIT isiFormBerubah();
    } catch (...) {
        qCWarning(catatan::kasBank) << "akun transfer tidak termuat:"
                                    << galat_halaman::teks(std::current_exception());
    }
}

void KasBankPageState::pilih(qint64 id)
{
    if (_form) {
        _form.reset();
        _kabarForm();
    }
    _transfer->pilih(id);
}

bool KasBankPageState::bisaBatalkan() const
{
    const TransferRuvo* t = kini();
    return t && !t->batal() && bisaKelola();
}

bool KasBankPageState::membatalkan() const
{
    return _pelaksana->sibuk();
}

namespace {

// The cancellation's request; refused for the target account's balance, the
// user is asked and the same goes again with the confirm flag.
QCoro::Task<void> kirimBatal(QPointer<QObject> pemilik, qint64 id, QString alasan,
                             saldo_kurang::TanyaLengkap tanya)
{
    return saldo_kurang::langkah(
        pemilik, [id, alasan](bool konfirmasi) { return kas_bank_api::batalkanTransfer(id, alasan, konfirmasi); },
        std::move(tanya), QStringLiteral("Saldo akun tujuan kurang"), QStringLiteral("Tetap batalkan"));
}

// Balances changed: the form's accounts and the ledger, silently.
QCoro::Task<void> segarkanSaldo(QPointer<KasBankPageState> s)
{
    if (s)
        co_await s->muatAkunTransfer();
    if (s)
        co_await s->muatMutasi(true);
}

} // namespace

QCoro::Task<void> KasBankPageState::batalkan(TransferRuvo t, QString alasan)
{
    const QPointer<QObject> pemilik(this);
    const QPointer<KasBankPageState> diri(this);
    const QString nama = namaTransfer(t);
    const auto hasil = [this, nama](std::exception_ptr gagal) {
        if (!gagal)
            _kilasan->kilas(nama + QStringLiteral(" dibatalkan"));
        else if (!saldo_kurang::ditolak(gagal))
            _kilasan->kilasGagal(gagal, 7000);
    };
    PelaksanaAksi::Langkah langkah{
        .kirim = [pemilik, id = t.id, alasan,
                  tanya = _opsi.konfirmasiSaldo] { return kirimBatal(pemilik, id, alasan, tanya); },
        .hasil = hasil,
        // The list (the page's reload) and the balances, after the
        // cancellation and after a lost answer.
        // Kept selected by the list that had it (the transfer list is
        // bound by itself), and shown from its stored state when the reload
        // takes it off the status filter.
        .tanpaId = PelaksanaAksi::TanpaId{.kiriman = QStringLiteral("Pembatalan ") + nama +
                                              QStringLiteral(" (") + format::rp(t.jumlah) + u')',
                                          .jenis = jenis_tulisan::transferKasBatal,
                                          .kunci = {rekamanTransfer(t.id)},
                                          .nama = nama,
                                          .keadaan = [this, id = t.id] { return _keadaan(id); },
                                          // Stored once the reload shows it cancelled.
                                          .berlaku = [this, id = t.id] { return _dibatalkan(id); },
                                          .muatTersentuh = [diri] { return segarkanSaldo(diri); }}};
    co_await _pelaksana->jalankan(std::move(langkah));
}

// ---- The form ----

QStringList KasBankPageState::kurang() const
{
    return _form ? kas_bank_aturan::kurang(_form->dari, _form->ke, _form->jumlah) : QStringList();
}

void KasBankPageState::_isiBawaan(FormTransfer& f) const
{
    if (!f.dari)
        f.dari = kas_bank_aturan::asalBawaan(_akunTransfer, _akunKasId);
    if (!f.ke)
        f.ke = kas_bank_aturan::tujuanBawaan(_akunTransfer);
}

void KasBankPageState::_kabarForm()
{
    _transfer->tandaiPilihan(!_form);
    Q_EMIT formBerubah();
    Q_EMIT pilihanBerubah();
}

void KasBankPageState::baru()
{
    if (_halaman && !_halaman->bisaKelola) {
        _kilasan->kilas(teksTanpaIzin, true, 5000);
        return;
    }
    aturTab(Tab::transfer);
    if (_akunTransfer.isEmpty())
        muatAkunTransfer();
    FormTransfer f;
    f.tanggal = hariIni();
    _isiBawaan(f);
    _form = std::move(f);
    _asalForm = IngatanTakPasti::asalBaru();
    _cobaSimpan = false;
    _kilasan->lepas();
    _transfer->pilih(std::nullopt);
    _kabarForm();
}

void KasBankPageState::tutupForm()
{
    if (!_form)
        return;
    _form.reset();
    _kabarForm();
    if (!_transfer->idTerpilih() && _transfer->jumlahBaris() > 0)
        _transfer->pilih(_transfer->idBaris(0));
}

void KasBankPageState::ubahForm(const std::function<void(FormTransfer&)>& ubah, bool gambarUlang)
{
    if (!_form)
        return;
    ubah(*_form);
    // The refusal of a total past the largest amount goes once it is fixed.
    if (Kilasan::teksTampil(_kilasan->pesan()) == QString::fromUtf8(bulat::pesanLewatUang) &&
        !bulat::lewatUang(bulat::tambah(_form->jumlah, _form->biayaAdmin)))
        _kilasan->kilas(QString(), false, 0);
    if (gambarUlang || _cobaSimpan)
        Q_EMIT isiFormBerubah();
}

void KasBankPageState::tukar()
{
    ubahForm([](FormTransfer& f) { std::swap(f.dari, f.ke); });
}

namespace {

QCoro::Task<std::optional<qint64>> kirimTransfer(KasBankPageState::FormTransfer f, bool konfirmasi)
{
    co_return co_await kas_bank_api::buatTransfer(*f.dari, *f.ke, f.jumlah, f.biayaAdmin, f.tanggal, f.catatan,
                                                  konfirmasi);
}

// The transfer, asked again when the source account's balance falls short;
// the saved transfer's id goes into `id`.
QCoro::Task<void> kirimSimpan(QPointer<QObject> pemilik, KasBankPageState::FormTransfer f,
                              saldo_kurang::Tanya tanya, std::shared_ptr<std::optional<qint64>> id)
{
    const saldo_kurang::Kirim k = [f](bool konfirmasi) { return kirimTransfer(f, konfirmasi); };
    auto tugas = saldo_kurang::langkahId(pemilik, k, std::move(tanya));
    *id = co_await std::move(tugas);
}

} // namespace

QString KasBankPageState::_jenisForm(const FormTransfer& f) const
{
    const AkunKas* a = kas_bank_aturan::cariAkun(_akunTransfer, f.dari);
    const AkunKas* b = kas_bank_aturan::cariAkun(_akunTransfer, f.ke);
    return a && b ? kas_bank_aturan::jenis(a->tunai, b->tunai) : QStringLiteral("Transfer");
}

namespace {

// Transfers read when a lost new one is looked up: the first page only,
// the newest.
constexpr int ukuranCariTransfer = 100;

QCoro::Task<temuan_baru::Halaman<TransferRuvo>> halamanTransferKas(int halaman)
{
    auto muat = kas_bank_api::muatTransfer(std::nullopt, halaman, ukuranCariTransfer);
    HalamanTransfer h = co_await std::move(muat);
    co_return temuan_baru::Halaman<TransferRuvo>{std::move(h.baris), int(h.total)};
}

} // namespace

temuan_baru::Cari KasBankPageState::cariTransferBaru(const QString& dari, const QString& ke, qint64 jumlah)
{
    // The list has no filter for them: the service lists every transfer,
    // the newest (by when it was recorded) first.
    return temuan_baru::terbaruDulu<TransferRuvo>(
        &halamanTransferKas, [dari, ke, jumlah](const TransferRuvo& t) -> std::optional<temuan_baru::Calon> {
            if (t.jumlah != jumlah || t.dariLabel != dari || t.keLabel != ke)
                return std::nullopt;
            return temuan_baru::Calon{t.id, {rekamanTransfer(t.id), namaTransfer(t)}};
        });
}

temuan_baru::Cari KasBankPageState::_cariBaru(const FormTransfer& f) const
{
    const AkunKas* a = kas_bank_aturan::cariAkun(_akunTransfer, f.dari);
    const AkunKas* b = kas_bank_aturan::cariAkun(_akunTransfer, f.ke);
    if (!a || !b)
        return {};
    return cariTransferBaru(a->nama, b->nama, f.jumlah);
}

QString KasBankPageState::_kiriman(const FormTransfer& f) const
{
    const auto nama = [this](std::optional<qint64> id) {
        const AkunKas* a = kas_bank_aturan::cariAkun(_akunTransfer, id);
        return a ? a->nama : QStringLiteral("akun #") + QString::number(id.value_or(0));
    };
    return _jenisForm(f) + u' ' + format::rp(f.jumlah) + QStringLiteral(" dari ") + nama(f.dari) +
        QStringLiteral(" ke ") + nama(f.ke);
}

QCoro::Task<void> KasBankPageState::simpan()
{
    if (!_form || _menyimpan || _pelaksana->sibuk())
        co_return;
    if (!kurang().isEmpty()) {
        _cobaSimpan = true;
        Q_EMIT isiFormBerubah();
        co_return;
    }
    // The source account gives the amount and the fee together.
    if (bulat::lewatUang(bulat::tambah(_form->jumlah, _form->biayaAdmin))) {
        _kilasan->kilas(QString::fromUtf8(bulat::pesanLewatUangTotal) +
                            QStringLiteral(" Kurangi jumlah atau biaya admin."),
                        true, 7000);
        co_return;
    }
    _menyimpan = true;
    Q_EMIT isiFormBerubah();
    // The form as it was when the save was pressed, for the resend too.
    const FormTransfer f = *_form;
    auto id = std::make_shared<std::optional<qint64>>();
    // Before the page's reload: the form closes and the list loses its
    // filter, so that the reload lists the new transfer.
    const auto hasil = [this, jenis = _jenisForm(f), jumlah = f.jumlah](std::exception_ptr gagal) {
        _menyimpan = false;
        if (gagal) {
            // The form stays as it was.
            if (!saldo_kurang::ditolak(gagal))
                _kilasan->kilasGagal(gagal, 7000);
            Q_EMIT isiFormBerubah();
            return;
        }
        _kilasan->kilas(jenis + u' ' + format::rp(jumlah) + QStringLiteral(" tersimpan"));
        _form.reset();
        _status.reset();
        _transfer->pilih(std::nullopt);
        _kabarForm();
        Q_EMIT transferBerubah();
    };
    const auto sesudah = [this, id]() -> QCoro::Task<void> {
        if (*id && _transfer->barisDari(**id) >= 0)
            _transfer->pilih(**id);
        co_return;
    };
    const QPointer<QObject> pemilik(this);
    const QPointer<KasBankPageState> diri(this);
    const saldo_kurang::Tanya tanya = saldo_kurang::bertanya(
        _opsi.konfirmasiSaldo, QStringLiteral("Saldo akun kurang"), QStringLiteral("Tetap transfer"));
    PelaksanaAksi::Langkah langkah{
        .kirim = [pemilik, f, tanya, id] { return kirimSimpan(pemilik, f, tanya, id); },
        .hasil = hasil,
        .sesudah = sesudah,
        // The list (the page's reload) and the balances, after the transfer
        // and after a lost answer.
        // A new form with the same accounts and amount is the same transfer.
        .tanpaId = PelaksanaAksi::TanpaId{
            .kiriman = _kiriman(f),
            .jenis = jenis_tulisan::transferKasBaru,
            .baru = true,
            .kunci = {KunciRekaman::nama(
                QStringLiteral("transfer-kas"),
                QStringLiteral("%1>%2:%3").arg(f.dari.value_or(0)).arg(f.ke.value_or(0)).arg(f.jumlah))},
            .asal = _asalForm,
            .cariTemuan = _cariBaru(f),
            .saatTersimpan =
                [this, asal = _asalForm](const std::optional<IngatanTakPasti::Temuan>& temuan) {
                    _tutupTersimpan(asal, temuan ? temuan->id : 0);
                },
            .muatTersentuh = [diri] { return segarkanSaldo(diri); }}};
    co_await _pelaksana->jalankan(std::move(langkah));
    // Declined to send again: nothing went.
    if (diri && _menyimpan) {
        _menyimpan = false;
        Q_EMIT isiFormBerubah();
    }
}

void KasBankPageState::_tutupTersimpan(quint64 asal, qint64 id)
{
    if (!_form || _asalForm != asal)
        return;
    _form.reset();
    _kabarForm();
    if (id && _transfer->barisDari(id) >= 0)
        _transfer->pilih(id);
    else if (id)
        _tampilkanBaru(id);
    else if (!_transfer->idTerpilih() && _transfer->jumlahBaris() > 0)
        _transfer->pilih(_transfer->idBaris(0));
}

QCoro::Task<void> KasBankPageState::_tampilkanBaru(qint64 id)
{
    _status.reset();
    _transfer->keHalamanPertama();
    Q_EMIT transferBerubah();
    const QPointer<KasBankPageState> diri(this);
    co_await muatTransfer(true);
    if (diri && !_form && _transfer->barisDari(id) >= 0)
        _transfer->pilih(id);
}
