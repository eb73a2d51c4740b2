#pragma once
// The cash-and-bank page without its widgets. Both tabs live here: the
// ledger of one account ("Mutasi Akun": its accounts, the chosen account,
// period, direction and search, the service's figures and the rows) and the
// transfers between accounts ("Setoran & Transfer": the first 25 of a
// status filter with the selection, the cancellation, and the form of a new
// transfer with its save and the low-balance question). The rows of each
// tab are a list (DaftarBaris) that ModelDaftar shows; the page's panels
// read the rest and refresh on its signals.
//
// Public names are the page rules' names without their leading underscore.
#include "data/kas_bank.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/opsi_halaman.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/temuan_baru.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class Kilasan;

// One ledger row as its list holds it: its place in the answer is its id
// (the service's row id is not kept).
struct BarisMutasi {
    qint64 id = 0;
    MutasiKas mutasi;
};

class KasBankPageState : public QObject {
    Q_OBJECT
public:
    enum class Tab { mutasi, transfer };

    // The transfer being entered; dropped when the form closes.
    struct FormTransfer {
        std::optional<qint64> dari;
        std::optional<qint64> ke;
        qint64 jumlah = 0;
        qint64 biayaAdmin = 0;
        QDate tanggal;
        QString catatan;
    };

    struct Opsi : OpsiHalaman {
        // Asks whether to go on above an account's balance: the title, the
        // service's message and the confirm button. None: never.
        std::function<QCoro::Task<bool>(QString, QString, QString)> konfirmasiSaldo{};
        // Asks whether to send a write again whose answer was lost. None:
        // never.
        PelaksanaAksi::Tanya tanyaUlang{};
    };

    static inline const QString teksTanpaIzin = QStringLiteral("Akun ini tidak punya izin membuat transfer.");
    // The status chips: value (none for all) and label.
    static const QList<std::pair<std::optional<QString>, QString>>& chipStatus();
    // The direction choice: value ("" for all) and label.
    static const QList<std::pair<QString, QString>>& pilihanArah();

    explicit KasBankPageState(Opsi opsi, QObject* parent = nullptr);
    ~KasBankPageState() override;

    // The first load: the shop's cash account, the ledger's accounts and
    // ledger, then the transfers and their accounts.
    QCoro::Task<void> mulai();
    // F5 and the page shown again: the open tab, silently; the ledger's
    // accounts again (and the ledger) after a failure other than 403.
    void segarSaatTampil();
    Kilasan* kilasan() const { return _kilasan; }
    static QDate hariIni();

    // ---- The frame ----
    Tab tab() const { return _tab; }
    // The ledger tab exists (false for good after a 403 on its accounts).
    bool bisaMutasi() const { return _bisaMutasi; }
    void aturTab(Tab tab);
    // F6: the other tab, while the ledger tab exists.
    void gantiTab();

    // ---- The ledger ----
    DaftarBaris<BarisMutasi>* mutasi() const { return _mutasi; }
    const QList<AkunKas>& akunMutasi() const { return _akunMutasi; }
    std::optional<qint64> akunId() const { return _akunId; }
    const QString& periode() const { return _periode; }
    const std::optional<QString>& arah() const { return _arah; }
    // The last result's figures; none before the first result.
    const std::optional<RingkasMutasi>& ringkas() const { return _ringkas; }
    qint64 totalBaris() const { return _totalBaris; }
    bool terpotong() const { return _terpotong; }
    // A direction or a search text (blanks aside) is in force.
    bool penyaringAktif() const;
    void aturAkun(qint64 id);
    void aturPeriode(const QString& label);
    void aturArah(std::optional<QString> arah);
    QCoro::Task<void> muatAkunMutasi();
    QCoro::Task<void> muatMutasi(bool diam = false);

    // ---- The transfers ----
    DaftarBaris<TransferRuvo>* transfer() const { return _transfer; }
    // The last list's figures and rights (its rows are in transfer()).
    const std::optional<HalamanTransfer>& halaman() const { return _halaman; }
    const std::optional<QString>& status() const { return _status; }
    // New transfers and cancellations are offered (also before the first list).
    bool bisaKelola() const { return !_halaman || _halaman->bisaKelola; }
    // The transfer shown: the selected row, or the one kept selected after
    // a lost answer that took it off the status filter.
    const TransferRuvo* kini() const;
    // "Setoran #12": a transfer as the screen names it.
    static QString namaTransfer(const TransferRuvo& t);
    // The record key of transfer id in the page's writes.
    static KunciRekaman rekamanTransfer(qint64 id);
    // For a new transfer's lost save (TanpaId::cariTemuan): the stored
    // transfers from account `dari` to `ke` (as the list labels them) of
    // that amount, read newest first down to what was there before.
    static temuan_baru::Cari cariTransferBaru(const QString& dari, const QString& ke, qint64 jumlah);
    const QList<AkunKas>& akunTransfer() const { return _akunTransfer; }
    void aturStatus(std::optional<QString> status);
    // Selects a transfer; an open form closes without saving.
    void pilih(qint64 id);
    QCoro::Task<void> muatTransfer(bool diam = false);
    QCoro::Task<void> muatAkunTransfer();
    // The transfer shown may be cancelled: it stands and the user may manage.
    bool bisaBatalkan() const;
    // A cancellation runs: another is ignored.
    bool membatalkan() const;
    // Cancels the transfer shown when it was asked, with the given reason.
    QCoro::Task<void> batalkan(TransferRuvo t, QString alasan);

    // ---- The form ----
    const std::optional<FormTransfer>& form() const { return _form; }
    bool cobaSimpan() const { return _cobaSimpan; }
    bool menyimpan() const { return _menyimpan; }
    // The save's request is on its way (not while the question before a
    // resend is open): what "Menyimpan…" shows.
    bool mengirimSimpan() const { return _menyimpan && _pelaksana->mengirim(); }
    QStringList kurang() const;
    // F4: a new form (refused without the right).
    void baru();
    // "Batal": the form goes; the first row is selected when none is.
    void tutupForm();
    // Changes the open form; `gambarUlang` tells the panel (typing in the
    // note does not).
    void ubahForm(const std::function<void(FormTransfer&)>& ubah, bool gambarUlang = true);
    // "⇄ Tukar": source and target change places.
    void tukar();
    QCoro::Task<void> simpan();

Q_SIGNALS:
    // The tab or whether the ledger tab exists.
    void tabBerubah();
    // The ledger's accounts, account, period, direction or figures.
    void mutasiBerubah();
    // The transfer list's figures, status filter or rights.
    void transferBerubah();
    // The selected transfer or a cancellation's state.
    void pilihanBerubah();
    // The form opened (afresh) or closed.
    void formBerubah();
    // What the open form shows changed.
    void isiFormBerubah();

private:
    void _isiBawaan(FormTransfer& f) const;
    void _kabarForm();
    // What f is as the list names it ("Setoran", "Tarik tunai", "Transfer").
    QString _jenisForm(const FormTransfer& f) const;
    // What a save of f sends, in the user's words ("Setoran Rp 50.000 dari
    // Kas Laci ke BCA Operasional").
    QString _kiriman(const FormTransfer& f) const;
    // For a new transfer's lost save: cariTransferBaru of its accounts.
    temuan_baru::Cari _cariBaru(const FormTransfer& f) const;
    // Whether the stored transfer id (listed, or pinned off the filter) is
    // cancelled.
    bool _dibatalkan(qint64 id) const;
    // "Setoran #12 sekarang dibatalkan." from the stored transfer id, or
    // nothing when the page does not hold it.
    QString _keadaan(qint64 id) const;
    // The pinned transfer's stored state when the reload took it off the
    // status filter.
    QCoro::Task<void> _muatTersemat();
    // A new transfer the reload after a drop showed stored: the form
    // `asal` that sent it closes as after the save, onto transfer `id` (the
    // one found; 0: not known), from every status when the filter does not
    // list it.
    void _tutupTersimpan(quint64 asal, qint64 id);
    QCoro::Task<void> _tampilkanBaru(qint64 id);

    Opsi _opsi;
    Kilasan* _kilasan;
    PelaksanaAksi* _pelaksana;
    DaftarBaris<BarisMutasi>* _mutasi;
    DaftarBaris<TransferRuvo>* _transfer;

    Tab _tab = Tab::mutasi;
    bool _bisaMutasi = true;
    bool _akunGagal = false;
    QList<AkunKas> _akunMutasi;
    std::optional<qint64> _akunId;
    QString _periode = QStringLiteral("Bulan ini");
    std::optional<QString> _arah;
    std::optional<RingkasMutasi> _ringkas;
    qint64 _totalBaris = 0;
    bool _terpotong = false;
    std::optional<qint64> _akunKasId;

    std::optional<HalamanTransfer> _halaman;
    std::optional<QString> _status;
    // The pinned transfer, while the list's rows do not hold it.
    std::optional<TransferRuvo> _tersemat;
    std::optional<FormTransfer> _form;
    // The open form, as the sender of its transfer.
    quint64 _asalForm = 0;
    bool _cobaSimpan = false;
    bool _menyimpan = false;
    QList<AkunKas> _akunTransfer;
};
