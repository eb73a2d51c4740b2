#pragma once
// The stock page without its widgets: the three tabs (parts, services,
// packages), each a paged list with its search and selection, the part and
// package key figures, the category filter and the part segment, the
// reference lists, the shared page size, and the page's own actions. The
// page's panels read it and refresh on its signals.
#include "data/menu.h"
#include "data/pengguna.h"
#include "data/stok.h"
#include "ui_state/daftar_berhalaman.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class Kilasan;

class StokPageState : public QObject {
    Q_OBJECT
public:
    struct Opsi {
        std::function<void(Menu)> bukaMenu{};
        std::function<std::optional<PenggunaContoh>()> pengguna{};
        std::chrono::milliseconds tundaCari{300};
    };

    // The tab codes, in the order of the tab row and of F6.
    static inline const QString modePart = QStringLiteral("part");
    static inline const QString modeJasa = QStringLiteral("jasa");
    static inline const QString modePaket = QStringLiteral("paket");
    static inline const QString segmenSemua = QStringLiteral("Semua");
    static inline const QString segmenKritis = QStringLiteral("Kritis");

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

    // ---- Actions ----
    // "Penerimaan Supplier": the purchasing page, nothing handed over.
    void bukaPembelian();
    // _tambahBaru, _simpan: not built yet; each says so in the status bar.
    void tambahBaru();
    void simpan();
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

private:
    template <typename T>
    QCoro::Task<bool> _muatDaftar(DaftarBaris<T>* daftar, QCoro::Task<HalamanStokRuvo<T>> permintaan,
                                  bool diam, Json* kpi);
    void _sambung(DaftarBerhalaman* d);
    std::optional<PenggunaContoh> _pengguna() const;

    Opsi _opsi;
    Kilasan* _kilasan;
    DaftarBaris<PartRuvo>* _part;
    DaftarBaris<JasaRuvo>* _jasa;
    DaftarBaris<PaketRuvo>* _paket;

    QString _mode = modePart;
    Json _kpiPart = Json::object();
    Json _kpiPaket = Json::object();
    QList<RefRuvo> _kategoriPart;
    QList<RefRuvo> _kategoriJasa;
    QList<RefRuvo> _satuan;
    std::optional<qint64> _kategoriId;
    QString _segmen = segmenSemua;
};
