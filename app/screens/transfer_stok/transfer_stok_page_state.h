#pragma once
// The stock-transfer page without its widgets: the list of the branch's
// transfers (direction, status and code filters; always the first 25) with
// its counters, the selection with its detail, receiving, cancelling and
// printing, and the new-transfer form with its branches and part search.
// The panels read it and refresh on its signals.
//
// Public names are the page rules' names without their leading underscore.
#include "data/pengguna.h"
#include "data/transfer_stok.h"
#include "ui_state/cari_tertunda.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/muat_rincian.h"
#include "ui_state/opsi_halaman.h"
#include "ui_state/temuan_baru.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class Kilasan;
class PelaksanaAksi;
class QTimer;

class TransferStokPageState : public QObject {
    Q_OBJECT
public:
    struct Opsi : OpsiHalaman {
        // Asked before a write whose outcome is unknown goes again.
        std::function<QCoro::Task<bool>(QString judul, QString pesan, QString tombol)> tanya{};
    };

    explicit TransferStokPageState(Opsi opsi, QObject* parent = nullptr);
    ~TransferStokPageState() override;

    // ---- The list ----
    // The rows and the search text (daftar()->aturCari loads after the delay).
    DaftarBaris<TransferStokRuvo>* daftar() const { return _daftar; }
    // The last answer's counters; none before the first.
    const std::optional<HalamanTransferStok>& halaman() const { return _halaman; }
    const std::optional<QString>& arah() const { return _arah; }
    const std::optional<QString>& status() const { return _status; }
    Kilasan* kilasan() const { return _kilasan; }
    QCoro::Task<void> muat(bool diam = false);
    // Shown again, or F5: the list and the selected detail, silently.
    void segarSaatTampil() { muat(true); }
    void aturArah(std::optional<QString> arah);
    void aturStatus(std::optional<QString> status);
    void pilih(qint64 id);
    void geser(int langkah);

    // ---- The detail ----
    const std::optional<DetailTransferStok>& detail() const { return _detail.rekaman(); }
    bool memuatDetail() const { return _detail.memuat(); }
    // A receive or a cancel runs.
    bool memproses() const;
    // The receipt's or cancellation's request is on its way (not while a
    // question before it is open): what "Memproses…" shows.
    bool memprosesTerkirim() const;
    bool mencetak() const { return _mencetak; }
    // Each for the transfer shown when it was pressed (asked first by the page).
    QCoro::Task<void> terima(DetailTransferStok d);
    QCoro::Task<void> batalkan(DetailTransferStok d);
    QCoro::Task<void> cetak(DetailTransferStok d);

    // ---- The new-transfer form ----
    // May this user create transfers (the owner account may).
    bool boleh() const;
    const std::optional<FormTransfer>& form() const { return _form; }
    bool cobaKirim() const { return _cobaKirim; }
    // The send's request is on its way (not while the question before a
    // resend is open): what "Mengirim…" shows.
    bool mengirim() const;
    // A send runs, its question included: another press is ignored.
    bool kirimBerjalan() const;
    const QList<CabangTujuan>& cabang() const { return _cabang; }
    const QString& cariBarang() const { return _cariBarang.teks(); }
    const QList<PartTransfer>& hasilBarang() const { return _cariBarang.hasil(); }
    bool mencariBarang() const { return _cariBarang.mencari(); }
    QCoro::Task<void> baru();
    // The part search text (a blank one lists every part): searches after
    // the delay.
    void aturCariBarang(const QString& teks);
    void tambahPart(const PartTransfer& p);
    void aturTujuan(qint64 id);
    // A line's quantity from its typed text (its digits).
    void aturQty(int baris, const QString& teks);
    void hapusBaris(int baris);
    QCoro::Task<void> kirim();
    // "Batal": the form closes, the selection (or the first row) shows again.
    void tutupForm();
    // For a new transfer's lost send (TanpaId::cariTemuan): the transfers
    // this branch sent to `tujuan` (as the list names the branch) that are
    // on their way with these parts (by SKU), read newest first down to
    // what was there before.
    static temuan_baru::Cari cariTransferBaru(const QString& tujuan, QStringList sku);

    static inline const QString teksTanpaIzin = QStringLiteral("Akun ini tidak punya izin membuat transfer stok.");

Q_SIGNALS:
    // Counters, filters or the loading hint changed.
    void daftarBerubah();
    // The detail, its loading or an action's state changed.
    void detailBerubah();
    // The form opened, closed or changed as a whole.
    void formBerubah();
    // The part results changed.
    void hasilBerubah();

private:
    QCoro::Task<void> _muatDetail(qint64 id, bool diam = false);
    QCoro::Task<void> _aksi(QCoro::Task<void> (*minta)(qint64), DetailTransferStok d, QString sukses);
    void _tutupForm();
    // The open form's lines take their parts' free stock as the service
    // counts it now, and the part search its results again.
    QCoro::Task<void> _segarkanTersedia();

    Opsi _opsi;
    Kilasan* _kilasan;
    PelaksanaAksi* _pelaksana;
    PelaksanaAksi* _pengirim;
    DaftarBaris<TransferStokRuvo>* _daftar;
    std::optional<HalamanTransferStok> _halaman;
    std::optional<QString> _arah;
    std::optional<QString> _status;
    // A load that fails clears the transfer and flashes the error; a silent
    // refresh that fails keeps what is shown.
    MuatRincian<DetailTransferStok> _detail;
    bool _mencetak = false;
    std::optional<FormTransfer> _form;
    // The open form, as the sender of its transfer.
    quint64 _asalForm = 0;
    bool _cobaKirim = false;
    QList<CabangTujuan> _cabang;
    CariTertunda<PartTransfer> _cariBarang;
};
