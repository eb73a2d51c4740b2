#pragma once
// The stock page without its widgets: the three tabs (parts, services,
// packages), each a paged list with its search and selection, the part and
// package key figures, the category filter and the part segment, the
// reference lists, the shared page size, and the page's own actions. The
// page's panels read it and refresh on its signals.
#include "data/form_stok.h"
#include "data/menu.h"
#include "data/pengguna.h"
#include "data/stok.h"
#include "screens/stok/rekaman_dialog_stok.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/muat_rincian.h"
#include "ui_state/opsi_halaman.h"
#include "ui_state/pelaksana_aksi.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Kilasan;
class QTimer;

class StokPageState : public QObject {
    Q_OBJECT
public:
    struct Opsi : OpsiHalaman {
        // "Yakin?" on the status button waits this long for its second click.
        std::chrono::milliseconds tundaYakin{4000};
        // "Atur per Cabang": the per-branch dialog of a part (or service);
        // how its save ended.
        std::function<QCoro::Task<AkhirDialogStok>(RekamanDialogStok rekaman, bool untukPart)> aturCabang{};
        // The package editor with the package to edit (none: a new one),
        // saving under the page's runner, which reloads the page's list of
        // packages; how its save ended. Absent: the editor is not offered.
        std::function<QCoro::Task<AkhirDialogStok>(std::optional<PaketRuvo> paket, PelaksanaAksi* pelaksana)>
            editPaket{};
        // "Tarif per cabang" of a package; how its save ended.
        std::function<QCoro::Task<AkhirDialogStok>(RekamanDialogStok rekaman)> tarifPaket{};
        // Asked before a write whose outcome is unknown goes again.
        std::function<QCoro::Task<bool>(QString judul, QString pesan, QString tombol)> tanya{};
    };

    // The tab codes, in the order of the tab row and of F6.
    static inline const QString modePart = QStringLiteral("part");
    static inline const QString modeJasa = QStringLiteral("jasa");
    static inline const QString modePaket = QStringLiteral("paket");
    static inline const QString segmenSemua = QStringLiteral("Semua");
    static inline const QString segmenKritis = QStringLiteral("Kritis");
    // The key of the writes on a record of a tab (its code, in the tab's
    // room), as its list row gives it (DaftarBaris::rekamanDari).
    static KunciRekaman kunciRekaman(const QString& mode, const QString& kode) { return KunciRekaman::kode(kode, mode); }

    explicit StokPageState(Opsi opsi, QObject* parent = nullptr);
    ~StokPageState() override;

    // The page opens: the reference lists and the first page of parts.
    void mulai();

    // ---- What the panels read ----
    const QString& mode() const { return _mode; }
    DaftarBaris<PartRuvo>* daftarPart() const { return _part; }
    DaftarBaris<JasaRuvo>* daftarJasa() const { return _jasa; }
    DaftarBaris<PaketRuvo>* daftarPaket() const { return _paket; }
    // The list of the current tab.
    DaftarBerhalaman* daftarKini() const;
    // The key figures of the whole stock and of the packages.
    const Json& kpiPart() const { return _kpiPart; }
    const Json& kpiPaket() const { return _kpiPaket; }
    const QList<RefRuvo>& kategoriPart() const { return _kategoriPart; }
    const QList<RefRuvo>& kategoriJasa() const { return _kategoriJasa; }
    const QList<RefRuvo>& satuan() const { return _satuan; }
    // The category chips of the current tab (none on packages).
    const QList<RefRuvo>& kategoriKini() const;
    std::optional<qint64> kategoriId() const { return _kategoriId; }
    const QString& segmen() const { return _segmen; }
    // "Cetak Label": "katalog.read" or "stok.read" (the owner passes).
    bool bolehLabel() const;
    // A new item of the current tab: "katalog.create", "paket.create" on packages.
    bool bolehTambah() const;
    Kilasan* kilasan() const { return _kilasan; }

    // ---- The open form (part and service tabs) ----
    // Working copies edited by the fields.
    const std::optional<FormPart>& formPart() const { return _formPart; }
    const std::optional<FormJasa>& formJasa() const { return _formJasa; }
    // The selected part's stock detail and movements, once they came.
    const std::optional<DetailPartRuvo>& detail() const { return _detail.rekaman(); }
    // A new part or service is being entered.
    bool baru() const { return _baru; }
    // The page's writes that show their own busy label.
    enum class Tulisan { lain, simpan, penyesuaian };
    // A save, a stock adjustment or a status change runs.
    bool sibuk() const;
    // That write's request is on its way (not while the question before a
    // resend is open): what its button shows as busy ("Menyimpan…" on the
    // save, "…" on "Terapkan"); another write running leaves it as it is.
    bool mengirim(Tulisan tulisan) const;
    // A save was refused for what was typed: the panels mark the fields.
    bool cobaSimpan() const { return _cobaSimpan; }
    // The status button waits for its second click ("Yakin?").
    bool yakinStatus() const { return _yakinStatus; }
    // _kotor: the current tab's form differs from its base (always in new mode).
    bool kotor() const;
    // At a branch that is not the head office an existing item's master
    // data is locked.
    bool masterTerkunci() const;
    bool bolehUbahKatalog() const;
    bool bolehSimpanForm() const;
    // The part shown: the detail's when it came, else the list row of the form's id.
    std::optional<PartRuvo> partTampil() const;
    // The shown part's stock on hand (0 without one), and the unit of the form.
    qint64 stokKini() const;
    QString namaSatuan() const;

    // ---- The selected package ----
    // The list row first, then the detail with its components once loaded.
    const std::optional<PaketRuvo>& paket() const { return _paketPilih; }
    // "Hapus" waits for its second click ("Yakin hapus?").
    bool yakinHapus() const { return _yakinHapus; }
    // _pilihPaket: selects the row and loads its components; an answer for
    // a package no longer selected is dropped, a failed one ignored.
    QCoro::Task<void> pilihPaket(PaketRuvo baris);
    // _editPaket: the editor for a new package or the selected one (refused
    // while its components are not loaded); after a save the list reloads
    // and an edited package is selected again (a new one the reload after
    // a lost answer found: that one).
    QCoro::Task<void> editPaket(bool baru);
    // _hapusPaket: the first click arms, the second deletes.
    QCoro::Task<void> hapusPaket();
    // _tarifCabangPaket: the per-branch tariffs of the selected package.
    QCoro::Task<void> tarifCabangPaket();

    // ---- Stock adjustment ----
    const QString& modeAdj() const { return _modeAdj; }
    const QString& qtyAdj() const { return _qtyAdj; }
    const QString& catatanAdj() const { return _catatanAdj; }
    // The box shows: an existing part that is no consignment, and "stok.update".
    bool bolehSesuaikan() const;
    bool punyaIzin(const QString& kunci) const;

    // ---- Loads ----
    // _muat: the current tab's page; a silent one shows no loading state or error.
    QCoro::Task<void> muat(bool diam = false);
    // _muatRef: the categories and units, kept as they were when one fails.
    QCoro::Task<void> muatRef();
    void segarSaatTampil();

    // ---- Tabs, filters, search, paging and selection ----
    // _setMode: another tab with no category, segment "Semua", no search,
    // the first page and nothing selected; then loads. Nothing for the
    // current tab.
    void aturMode(const QString& kode);
    // F6: part, jasa, paket, part.
    void modeBerikut();
    // _ganti: a filter, back to the first page, then loads.
    void aturKategori(std::optional<qint64> id);
    void aturSegmen(const QString& segmen);
    // _tundaMuat: every change of the search text; the first page 300 ms
    // after the last.
    void aturCari(const QString& teks);
    // Page Down / Page Up: within the pages, and loads even when unchanged.
    void geserHalaman(int langkah);
    // _gerak: selects the row `langkah` from the selected one (from none:
    // the first), also when it is the one selected.
    void gerak(int langkah);
    void pilih(qint64 id);
    // _pilihPart / _pilihJasa: the row's form (base and working copy), then
    // the head office's values and, for a part, its detail.
    QCoro::Task<void> pilihPart(PartRuvo baris);
    void pilihJasa(const JasaRuvo& baris);
    // The fields write into the working copy.
    void ubahFormPart(const std::function<void(FormPart&)>& ubah);
    void ubahFormJasa(const std::function<void(FormJasa&)>& ubah);
    void aturModeAdj(const QString& mode);
    // Only the digits are kept.
    void aturQtyAdj(const QString& teks);
    void aturCatatanAdj(const QString& teks);

    // ---- Actions ----
    // "Penerimaan Supplier": the purchasing page, nothing handed over.
    void bukaPembelian();
    // _tambahBaru: a new part or service (packages: not built yet).
    void tambahBaru();
    // _simpan: checks and saves the current tab's form (Ctrl+S).
    QCoro::Task<void> simpan();
    // _batalUbah: "Batal" leaves a new item, "Reset" takes the base back.
    void batalUbah();
    // _aturCabang: the per-branch dialog of the form's item.
    QCoro::Task<void> aturCabang();
    // _ubahStatus: deactivating takes a second click within the wait;
    // activating, or a status not given, one.
    QCoro::Task<void> ubahStatus(std::optional<bool> aktifSekarang);
    // _terapkanAdj: the adjustment of the part shown.
    QCoro::Task<void> terapkanAdj();
    // _cetakLabel (the page opens the label dialog): the parts of the page
    // whose id is the selected part's, none or one.
    QList<PartRuvo> partUntukLabel() const;

Q_SIGNALS:
    // The tab, its filters, or the loading state of the current list.
    void modeBerubah();
    // Totals and key figures (tab chips and tiles).
    void ringkasanBerubah();
    // The category lists.
    void referensiBerubah();
    // A row was chosen (also the one already selected).
    void barisDipilih(qint64 id);
    // The form, its base, new mode or the save attempt changed.
    void formBerubah();
    // The part's detail came or went.
    void detailBerubah();
    // The adjustment's mode, quantity or note changed.
    void adjBerubah();
    // Busy, or the status confirmation.
    void keadaanBerubah();
    // The selected package, its components or the delete arm changed.
    void paketBerubah();

private:
    // The runner's step, remembered as `tulisan` while it runs.
    QCoro::Task<void> _jalankan(Tulisan tulisan, PelaksanaAksi::Langkah langkah);
    // The part list shows the whole stock: no category, segment or search.
    bool _partUtuh() const;
    // After a write: the current tab's list silently, and the part tiles,
    // which a filtered list does not bring: they are the branch's figures.
    QCoro::Task<void> _muatSesudahTulis();
    // The part tiles alone; a load of the whole list started later wins.
    QCoro::Task<void> _muatKpiPart();
    // One list's load: `minta` makes the request of the page asked for now.
    template <typename T, typename F>
    QCoro::Task<bool> _muatDaftar(DaftarBaris<T>* daftar, F minta, bool diam, Json* kpi);
    void _sambung(DaftarBerhalaman* d);
    std::optional<PenggunaContoh> _pengguna() const;
    // A row of the part list was selected by a load (the first row).
    void _pilihanDimuat();
    QCoro::Task<void> _muatDasarPart(PartRuvo baris);
    QCoro::Task<void> _muatDasarJasa(JasaRuvo baris);
    QCoro::Task<void> _muatDetail(qint64 id);
    // The part `id` is the one the part list selects, and no new record's
    // form is open: its detail may load. A change after the load began
    // drops its answer (the loader's counter).
    bool _rincianBerlaku(qint64 id) const;
    // _pilihPart without the detail request.
    void _isiPilihanPart(const PartRuvo& baris);
    // After an action: the row of the id again when the reloaded page holds
    // it; else a part from its detail, and a service's form closes. Nothing
    // once the user left that record's form (another tab, a new item,
    // another row).
    QCoro::Task<void> _pilihLagi(bool part, qint64 id);
    QCoro::Task<void> _pilihLewatDetail(qint64 id);
    // Nothing selected in that list, and the forms cleared.
    void _tutupForm(DaftarBerhalaman* daftar);
    // Clears the forms, detail, new mode and adjustment (a tab switch).
    void _kosongkanForm();
    // The open form's part or service as the service holds it (its base),
    // not as typed since.
    QString _namaTersimpan() const;
    void _yakinHabis();
    // Clears the selected package and the delete arm.
    void _lepasPaket();
    // After an edit or a tariff change: the reloaded row of the id again.
    QCoro::Task<void> _pilihPaketLagi(qint64 id);
    // After a delete: the package's reloaded row again, or none selected
    // when the reloaded list no longer holds it.
    QCoro::Task<void> _pilihPaketAtauLepas(qint64 id);
    // The same after a delete whose answer was lost, and `terhapus` set
    // when the service no longer holds the package.
    QCoro::Task<void> _sesudahHapus(PaketRuvo baris, std::shared_ptr<bool> terhapus);
    // A record as the page now holds it (the part's detail, else its list
    // row; the selected package, else its list row), none when it holds
    // another: the state a lost write's question names.
    std::optional<PartRuvo> _partDari(qint64 id) const;
    std::optional<bool> _aktifDari(const QString& mode, qint64 id) const;
    // After a per-branch save, completed or with its answer lost: the list
    // and a package's panel as the service now holds them.
    QCoro::Task<void> _muatSesudahCabang(QString mode, qint64 id);
    // The same from a dialog that may outlive the page: nothing once it is gone.
    static QCoro::Task<void> _muatBila(QPointer<StokPageState> diri, QString mode, qint64 id);

    Opsi _opsi;
    Kilasan* _kilasan;
    DaftarBaris<PartRuvo>* _part;
    DaftarBaris<JasaRuvo>* _jasa;
    DaftarBaris<PaketRuvo>* _paket;

    QString _mode = modePart;
    Json _kpiPart = Json::object();
    // Counts the loads that bring the part tiles.
    quint64 _nomorKpi = 0;
    Json _kpiPaket = Json::object();
    QList<RefRuvo> _kategoriPart;
    QList<RefRuvo> _kategoriJasa;
    QList<RefRuvo> _satuan;
    std::optional<qint64> _kategoriId;
    QString _segmen = segmenSemua;

    PelaksanaAksi* _pelaksana;
    Tulisan _tulisan = Tulisan::lain;
    QTimer* _waktuYakin;
    std::optional<FormPart> _formPart;
    std::optional<FormPart> _dasarPart;
    std::optional<FormJasa> _formJasa;
    std::optional<FormJasa> _dasarJasa;
    // Only the answer for the part selected last counts; a load that fails
    // keeps what is shown.
    MuatRincian<DetailPartRuvo> _detail;
    bool _baru = false;
    // The new part's or service's form, as the sender of its saves: its
    // next save asks after a lost one, whatever was corrected.
    quint64 _asalForm = 0;
    bool _cobaSimpan = false;
    bool _yakinStatus = false;
    bool _memilih = false;
    std::optional<PaketRuvo> _paketPilih;
    bool _yakinHapus = false;
    QString _modeAdj = QStringLiteral("Masuk");
    QString _qtyAdj;
    QString _catatanAdj;
};
