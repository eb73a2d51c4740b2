#pragma once
// The customer-deposits page without its widgets: the page of deposits
// with its state tab, search and paging, the branch's figures and the
// service's permission flags, the selection, the refund, the bank accounts
// that can receive a deposit, and the receipt form of a new deposit with its
// save. The page's panels read it and refresh on its signals; the rows,
// paging, search and selection are its list (daftar()), which ModelDaftar
// shows.
#include "data/form_dp.h"
#include "data/kasir.h"
#include "data/uang_muka.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/halaman_berform.h"
#include "ui_state/opsi_halaman.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/temuan_baru.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

// keadaanBerubah: the tab, the bank accounts or a running action changed.
class UangMukaPageState : public HalamanBerform {
    Q_OBJECT
public:
    struct Opsi : OpsiHalaman {
        // Asks whether to send a deposit or a refund again whose answer was
        // lost. None: never.
        PelaksanaAksi::Tanya tanyaUlang{};
    };

    // The tabs in order: label and state filter (none for "Semua").
    static const QList<std::pair<QString, std::optional<StatusDp>>>& tabs();
    static inline const QString teksTanpaIzin =
        QStringLiteral("Akun ini tidak punya izin menerima uang muka.");
    // The service says who may receive with the list: none loaded yet.
    static inline const QString teksBelumTermuat = QStringLiteral(
        "Daftar uang muka belum termuat — klik tabnya untuk memuat ulang, lalu tekan F4 lagi.");

    explicit UangMukaPageState(Opsi opsi, QObject* parent = nullptr);
    ~UangMukaPageState() override;

    // The page opens: the first (shown) load and the bank accounts.
    void mulai();

    // ---- What the panels read ----
    // The rows with their paging, search and selection (not marked while
    // the form is open).
    DaftarBaris<DpRuvo>* daftar() const { return _daftar; }
    const RingkasanDp& ringkasan() const { return _ringkasan; }
    const std::optional<StatusDp>& status() const { return _status; }
    bool bisaTerima() const { return _bisaTerima; }
    bool bisaKembalikan() const { return _bisaKembalikan; }
    // The selected deposit, or none.
    const DpRuvo* kini() const { return _daftar->kini(); }
    // A refund or a save runs (until the reload after it).
    bool sibuk() const;
    // The bank accounts that may receive a transfer or QRIS deposit.
    const QList<AkunBank>& rekening() const { return _rekening; }
    const std::optional<FormDp>& form() const { return _form; }

    // ---- Loads ----
    // The page shown again: a silent load (the bank accounts stay).
    void segarSaatTampil();

    // ---- Filter and selection (search and paging: daftar()) ----
    void aturTab(std::optional<StatusDp> status);
    // Selects a deposit; an open form closes without saving.
    void pilih(qint64 id);
    void gerak(int langkah);

    // ---- Actions ----
    // "+ Terima Uang Muka" and F4: a fresh form, or the refusal when the
    // service does not allow it, or, before a list has loaded (the
    // service's flags come with it), that it must load first.
    void baru();
    // Refunds the deposit shown when it was pressed, with the reason asked
    // for; refused while another action runs.
    QCoro::Task<void> kembalikan(DpRuvo dp, QString alasan);

    // ---- The form ----
    void tutupForm();
    // Changes the open form; `gambarUlang` tells the panel (typing in a
    // free text field does not).
    void ubahForm(const std::function<void(FormDp&)>& ubah, bool gambarUlang = true);
    // Sends the open form, or marks what is missing; ignored while a save runs.
    QCoro::Task<void> simpan();
    // For a new deposit's lost save (TanpaId::cariTemuan): the stored ones
    // of its payer with its amount and method, read newest first down to
    // what was there before.
    static temuan_baru::Cari cariDpBaru(const FormDp& f);

private:
    // The current page of deposits; a silent one shows neither the loading
    // state nor an error.
    QCoro::Task<void> muat(bool diam = false);
    // The bank accounts, once.
    QCoro::Task<void> muatBank();
    // After a lost answer on deposit `id`, pinned: when its tab no longer
    // lists it, every state's list, where it shows with its new state.
    QCoro::Task<void> _tampilkanTersemat(qint64 id);
    // "DP-2412-0003 sekarang Dikembalikan." from the listed deposit id, or
    // nothing when the list does not hold it.
    QString _keadaan(qint64 id) const;
    // Whether the listed deposit id is refunded.
    bool _dikembalikan(qint64 id) const;
    // A new deposit the reload after a drop showed stored: the form `asal`
    // that sent it closes as after the save, onto deposit `id` (the one
    // found; 0: not known), from the held ones when this tab does not list
    // it.
    void _tutupTersimpan(quint64 asal, qint64 id);
    QCoro::Task<void> _tampilkanBaru(qint64 id);

    Opsi _opsi;
    DaftarBaris<DpRuvo>* _daftar;

    RingkasanDp _ringkasan;
    // A list has loaded: the flags below are the service's.
    bool _izinTermuat = false;
    bool _bisaTerima = false;
    bool _bisaKembalikan = false;
    std::optional<StatusDp> _status = StatusDp::dipegang;
    QList<AkunBank> _rekening;
    std::optional<FormDp> _form;
    // The open form, as the sender of its save.
    quint64 _asalForm = 0;
};
