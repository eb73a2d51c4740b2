#pragma once
// The direct-purchase view without its widgets: the list by status, period,
// purpose and search with the list's and the period's counters, the
// selection with the loaded purchase, posting it (asked again when the
// paying account runs short), deleting a draft on a second click, adding
// and removing proofs, and the accounts and units a form offers. The view's
// panels read it and refresh on its signals; the rows, paging, search and
// selection are its list (daftar()).
//
// Public names are the view rules' names without their leading underscore.
#include "data/belanja.h"
#include "screens/pembelian/belanja/bukti_draf_state.h"
#include "screens/pembelian/view_pembelian_state.h"
#include "services/berkas_bukti.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/muat_rincian.h"
#include "ui_state/pelaksana_aksi.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class FormBelanjaState;
struct FormBelanja;

class BelanjaViewState final : public ViewPembelianState {
    Q_OBJECT
public:
    struct Opsi {
        OpsiDasar dasar{};
        // The file-open dialog for one proof: its path, none when cancelled.
        // By default the platform's dialog.
        std::function<QCoro::Task<std::optional<QString>>()> pilihBerkas{};
    };

    // What opens the form: a draft to change, or a purchase to copy.
    struct SumberForm {
        DetailBelanja belanja;
        bool salinan = false;
    };

    // The status tabs in order: label and filter (none for "Semua").
    static const QList<std::pair<QString, std::optional<QString>>>& tabs();
    // The period choices; "7 hari" at first.
    static const QStringList& periodePilihan();
    // The filter group of the proof dialog.
    static const QString& labelBerkas();
    static const QStringList& ekstensiBerkas();

    explicit BelanjaViewState(Opsi opsi, QObject* parent = nullptr);
    ~BelanjaViewState() override;

    // The view starts: accounts and units, the first load (which selects
    // its first row) and the period counters.
    void mulai();

    // ---- The list ----
    DaftarBaris<BelanjaRuvo>* daftar() const { return _daftar; }
    // The counters of the last list answer, and of the period alone.
    const KpiBelanja& kpi() const { return _kpi; }
    const KpiBelanja& kpiPeriode() const { return _kpiPeriode; }
    const std::optional<QString>& status() const { return _status; }
    const QString& periode() const { return _periode; }
    const std::optional<QString>& keperluan() const { return _keperluan; }
    // The period's dates (YYYY-MM-DD) from today; none for "Semua".
    std::pair<std::optional<QString>, std::optional<QString>> rentang() const;

    QCoro::Task<void> muat(bool diam = false) override;
    QCoro::Task<void> muatHitung();
    // After an action: the list silently, the counters, then the given
    // purchase (or the selection) and its detail.
    QCoro::Task<void> segarkan(std::optional<qint64> pilih = std::nullopt);
    // Shown again in the shell: refreshed unless a form is open.
    void segarSaatTampil();
    // A filter changed: back to the first page, the list and the counters.
    void aturStatus(std::optional<QString> status);
    void aturPeriode(QString periode);
    void aturKeperluan(std::optional<QString> keperluan);

    // ---- The form ----
    // The form of a new purchase, a copy or a draft being changed.
    FormBelanjaState* form() const { return _form; }
    // Whether the right panel shows the form (the rows then mark nothing).
    bool formTerbuka() const;
    // Opens the form (F4, "+ Catat Belanja", "Ubah Draf", "Catat lagi
    // (duplikat)"): blank with the first cash account, or from a draft or a
    // copy; the selection is dropped and an open form replaced.
    void bukaForm(std::optional<SumberForm> sumber = std::nullopt);
    // "Batal": the form closes; the draft it changed, else the first row,
    // is selected again.
    void batalForm();
    // "+ Lampirkan foto / PDF" in the form: a proof that waits for the save.
    QCoro::Task<void> tambahBuktiForm();
    const QList<AkunDana>& akun() const { return _akun; }
    const QList<SatuanRuvo>& satuan() const { return _satuan; }
    QCoro::Task<void> muatRef();

    // ---- The selected purchase ----
    const std::optional<DetailBelanja>& detail() const { return _detail.rekaman(); }
    bool memuatDetail() const { return _detail.memuat(); }
    // A posting (or a deletion) runs, until the reload after it.
    bool sibuk() const;
    // "Hapus Draf" waits for its second click.
    bool hapusSiap() const { return _hapusSiap; }
    // "Catat lagi (duplikat)": the form of a copy of d (as pressed). It
    // sends nothing and asks nothing; the copy's save asks while a write on
    // d may be stored (its posting's answer was lost).
    void salin(DetailBelanja d);
    // Leaves the open form and runs `lalu`; while the form holds proofs a
    // lost save held back (not uploaded), only after the user's yes.
    QCoro::Task<void> tinggalkanForm(std::function<void()> lalu);
    // The user's pick of a row (a click, a list key), past the open form
    // (tinggalkanForm).
    void pilihDariDaftar(qint64 id);
    void gerakDariDaftar(int langkah);
    // Posts the draft shown (d, as pressed).
    QCoro::Task<void> posting(DetailBelanja d);
    // Deletes the draft shown, on the second click.
    QCoro::Task<void> hapusDraf(DetailBelanja d);
    // Removes a proof of a draft at once (from the detail, or from the
    // form of that draft).
    QCoro::Task<void> hapusLampiran(qint64 idBelanja, LampiranBelanja lampiran);
    // Picks a proof and uploads it to the draft shown.
    QCoro::Task<void> unggahBukti(qint64 idDraf);
    // Picks a proof and reads it: none when cancelled, too large or
    // unreadable (each said in a flash message).
    QCoro::Task<std::optional<berkas_bukti::Berkas>> ambilBerkas();

private:
    QCoro::Task<void> _muatDetailId(qint64 id) override;
    void _tutupForm() override;
    void _reset() override;
    void _kosongkanDetail() override { _detail.kosongkan(); }
    // "BL-2412-0003 sekarang draf." from the shown detail of purchase id, or
    // as read after a lost deletion ("BL-2412-0003 sudah terhapus."):
    // named before a write on it after a lost answer; nothing when neither
    // holds it.
    QString _keadaan(qint64 id) const;
    QCoro::Task<QString> _bacaKeadaan(qint64 id) override;
    // Draft id as the screen shows it (the detail, else the open form of
    // that draft): its code and proofs, for a write of its proofs.
    bukti_draf::Draf _draf(qint64 id) const;
    // Draft id as the detail shows it, or as _muatDraf read it while the
    // detail showed another purchase (its form open); none otherwise.
    std::optional<DetailBelanja> _drafKini(qint64 id) const;
    // After a write of draft id: its detail again when it is the one
    // shown, else the draft read (for _drafKini).
    QCoro::Task<void> _muatDraf(qint64 id);
    std::optional<QList<LampiranBelanja>> _buktiKini(qint64 id) const;
    // After a draft's deletion (or a lost answer to one): the list without
    // it, then the period's counters.
    QCoro::Task<void> _muatLaluHitung(qint64 id, QString kode);
    // After a saved form: every status from the first page, the saved
    // purchase selected and shown; without an id (a lost answer, the form
    // still open) the list alone.
    QCoro::Task<void> _setelahSimpan(std::optional<qint64> id);
    void _ganti(const std::function<void()>& ubah);
    // A save the reload after a drop showed stored closed its form: the
    // draft shown (none: the selection, else the first row).
    void _tampilkanTersimpan(std::optional<qint64> id);

    Opsi _opsi;
    // Adding and removing proofs, beside the other actions.
    PelaksanaAksi* _bukti;
    DaftarBaris<BelanjaRuvo>* _daftar;
    KpiBelanja _kpi;
    KpiBelanja _kpiPeriode;
    int _hitungKe = 0;
    std::optional<QString> _status;
    QString _periode = QStringLiteral("7 hari");
    std::optional<QString> _keperluan;
    // A load that fails clears the purchase and flashes the error.
    MuatRincian<DetailBelanja> _detail;
    FormBelanjaState* _form;
    bool _hapusSiap = false;
    QList<AkunDana> _akun;
    QList<SatuanRuvo> _satuan;
    // The draft _muatDraf read.
    std::optional<DetailBelanja> _drafTerbaca;
};
