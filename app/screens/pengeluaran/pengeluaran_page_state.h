#pragma once
// The expenses page without its widgets: the page of expenses with its
// period, category filter, search and paging, the service's figures and
// permission flags, the selection, the two-click delete and the voucher
// print; the categories and paying accounts; and the form of a new or
// changed expense with its checks and its save (the low-balance question,
// the reload that shows the saved expense, the automatic voucher). The
// page's panels read it and refresh on its signals; the rows, paging, search
// and selection are its list (daftar()), which ModelDaftar shows.
//
// Public names are the page rules' names without their leading underscore
// (`_kini` is kini(), `_muatRef` is muatRef()).
#include "data/pengeluaran.h"
#include "services/pencetak.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/halaman_berform.h"
#include "ui_state/opsi_halaman.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/temuan_baru.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// keadaanBerubah: the period, the category filter, the search text, the
// reference lists, the delete arm, a print or a delete changed.
class PengeluaranPageState : public HalamanBerform {
    Q_OBJECT
public:
    struct Opsi : OpsiHalaman {
        // Asks whether to save above the account's balance, with the
        // service's message; true goes on. None: never.
        std::function<QCoro::Task<bool>(QString)> konfirmasiSaldo{};
        // Asks whether to send a save again whose answer was lost. None:
        // never.
        PelaksanaAksi::Tanya tanyaUlang{};
        // Prints one voucher; none: cetak_kas_keluar_layanan.
        std::function<QCoro::Task<HasilCetak>(PengeluaranRuvo)> cetak{};
    };

    static inline const QString teksTanpaIzinBuat =
        QStringLiteral("Akun ini tidak punya izin mencatat pengeluaran.");
    static inline const QString teksTanpaIzinUbah =
        QStringLiteral("Akun ini tidak punya izin mengubah pengeluaran.");

    explicit PengeluaranPageState(Opsi opsi, QObject* parent = nullptr);
    ~PengeluaranPageState() override;

    // The page opens: the first (shown) load and the reference lists.
    void mulai();

    // ---- What the panels read ----
    DaftarBaris<PengeluaranRuvo>* daftar() const { return _daftar; }
    qint64 kpiCatatan() const { return _angka.kpiCatatan; }
    qint64 kpiTotal() const { return _angka.kpiTotal; }
    qint64 kpiRataRata() const { return _angka.kpiRataRata; }
    bool bisaBuat() const { return _angka.bisaBuat; }
    bool bisaUbah() const { return _angka.bisaUbah; }
    bool bisaHapus() const { return _angka.bisaHapus; }
    const QString& periode() const { return _periode; }
    std::optional<qint64> kategoriId() const { return _kategoriId; }
    // The chosen period's dates on today's date.
    pengeluaran::Rentang rentang() const;
    // The selected expense, or none.
    const PengeluaranRuvo* kini() const { return _daftar->kini(); }
    const QList<KategoriBiaya>& kategori() const { return _kategori; }
    const QList<AkunKeluar>& akun() const { return _akun; }
    const std::optional<FormKeluar>& form() const { return _form; }
    bool yakinHapus() const { return _yakinHapus; }
    bool mencetak() const { return _mencetak; }
    // A delete runs (until the reload after it).
    bool menghapus() const;
    static QDate hariIni();

    // ---- Loads ----
    QCoro::Task<void> muat(bool diam = false);
    // The categories, then the accounts; each failure keeps its list.
    QCoro::Task<void> muatRef();
    void segarSaatTampil();

    // ---- Filters and selection (search and paging: daftar()) ----
    void aturPeriode(const QString& label);
    void aturKategori(std::optional<qint64> id);
    // Selects an expense; an open form closes without saving.
    void pilih(qint64 id);
    void gerak(int langkah);

    // ---- Actions ----
    // The first press arms, the second deletes the expense shown at the press.
    QCoro::Task<void> hapus(PengeluaranRuvo p);
    QCoro::Task<void> cetak(PengeluaranRuvo p);

    // ---- The form ----
    void baru();
    void ubah(const PengeluaranRuvo& p);
    // "Batal": the input goes; the first row is selected when none is.
    void tutupForm();
    // Changes the open form; `gambarUlang` tells the panel (typing in a
    // free text field does not).
    void ubahForm(const std::function<void(FormKeluar&)>& ubah, bool gambarUlang = true);
    bool tanggalDalamPeriode(QDate tanggal) const;
    // Saves the open form, or marks what is missing; ignored while a save runs.
    QCoro::Task<void> simpan();
    // For a new expense's lost save (TanpaId::cariTemuan): the stored ones
    // of its day and category with its account and amount, read newest
    // first down to what was there before.
    static temuan_baru::Cari cariPengeluaranBaru(const FormKeluar& f);

private:
    // What a save of f sends, in the user's words.
    QString _kiriman(const FormKeluar& f) const;
    // The expense's voucher code, the record a save or delete touches, and
    // what the list now shows of it.
    static KunciRekaman _rekaman(qint64 id);
    // The expense as the panel names it ("Pengeluaran #3").
    static QString _nama(qint64 id);
    // Expense id as the listed row holds it, or as read after a lost write
    // left the list without it (_bacaTersentuh, with its day): "Pengeluaran
    // #3 tercatat Rp 17.500 (Transportasi).", "Pengeluaran #3 sudah
    // terhapus."; with `dikirim` (a change), "sudah tercatat seperti itu"
    // when it holds what that sends. Nothing when neither holds it.
    QString _keadaan(qint64 id, const std::optional<FormKeluar>& dikirim = std::nullopt) const;
    // Expense id as the listed row holds it, or as read after a lost write
    // left the list without it; none when neither holds it.
    const PengeluaranRuvo* _tersentuh(qint64 id) const;
    // Whether that read found expense id gone.
    bool _terhapus(qint64 id) const;
    // After a lost write the list no longer shows expense id: the service's
    // expenses of the days it may be on (the day it had, the day it was
    // given) read for it; kept for _keadaan (none found: gone).
    QCoro::Task<void> _bacaTersentuh(qint64 id, QList<QDate> hari);
    // The rows of one day that read asks for.
    static constexpr qint64 _ukuranBaca = 100;
    // What a write touches after it: the balances, and after a lost answer
    // (`hilang`) the expense read when the list dropped it.
    QCoro::Task<void> _muatTersentuh(qint64 id, QList<QDate> hari, std::shared_ptr<bool> hilang);
    void _lucuti();
    // A save the reload after a drop showed stored: its form (the new
    // expense's form `asal`, or the change of f) closes as after the save,
    // onto expense `id` (the one found for a new expense; 0: not known).
    void _tutupTersimpan(const FormKeluar& f, quint64 asal, qint64 id);
    // The new expense `id` of that day, off the list: the filters a save
    // sets, then it is selected.
    QCoro::Task<void> _tampilkanBaru(qint64 id, QDate tanggal);

    Opsi _opsi;
    DaftarBaris<PengeluaranRuvo>* _daftar;

    // The last load's figures and permission flags (its rows went to the list).
    HalamanPengeluaran _angka;
    QString _periode = QStringLiteral("Hari ini");
    std::optional<qint64> _kategoriId;
    QList<KategoriBiaya> _kategori;
    QList<AkunKeluar> _akun;
    int _nomorAkun = 0; // the account load whose answer counts
    std::optional<FormKeluar> _form;
    // The new expense's form, as the sender of its save.
    quint64 _asalForm = 0;
    bool _yakinHapus = false;
    bool _mencetak = false;
    // The expense read after a lost write, and what was found (none: gone).
    std::optional<std::pair<qint64, std::optional<PengeluaranRuvo>>> _terbaca;
};
