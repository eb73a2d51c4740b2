#pragma once
// The cashier page: the catalog, the note being built and its payment side
// by side, the shop's sales screen. The page holds the note and every
// payment input; its panels show them and forward the cashier's actions.
// Every change of the note goes through _berubah, which drops the sale's
// client request id, so a retried sale repeats its id only while the note
// stays as it was.
#include "data/bayar_nota.h"
#include "data/kasir.h"
#include "data/struk.h"
#include "services/kasir_api.h"

#include <QCoroTask>
#include <QKeyCombination>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <utility>

class BarStatus;
class FokusHalaman;
class Kilasan;
class KotakSelesai;
class PanahHasil;
class PanelBayar;
class PanelKatalog;
class PanelNota;
class QTimer;
class QVBoxLayout;

class KasirPage : public QWidget {
public:
    // fokus: the page's focus node, made and kept by the shell.
    explicit KasirPage(FokusHalaman* fokus, QWidget* parent = nullptr);
    ~KasirPage() override;

    using Pintasan = QList<std::pair<QKeyCombination, std::function<void()>>>;
    // The page's key map (F-keys, Page Up/Down, Esc), handed to the page
    // frame. Enter starts the next transaction while the success box shows.
    Pintasan pintasan();

    // Read-only views for tests and the benchmark.
    static int msTundaCari;
    bool sedangMembayar() const { return _membayar; }
    bool memuatKatalog() const { return _memuatKatalog; }
    const QList<ItemKatalog>& katalog() const { return _katalog; }
    const QList<BarisNota>& barisNota() const { return _baris; }
    bool suksesTampil() const { return _hasil.has_value(); }
    // The receipt record of the sale the success box shows.
    const std::optional<DataStruk>& strukSelesai() const { return _struk; }
    // Adds a catalog item as a click on its row does.
    void tambahItem(const ItemKatalog& item) { _tambah(item); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class PanelKatalog;
    friend class PanelNota;
    friend class PanelBayar;
    friend class KotakSelesai;
    friend class BarisNotaTampil;
    friend class StrukKasir;

    // ---- loads (kasir_page.cpp)
    QCoro::Task<void> _muatAwal();
    QCoro::Task<void> _muatToko();
    QCoro::Task<void> _muatKategori();
    QCoro::Task<void> _muatRefBayar();
    QCoro::Task<void> _terapkanJenisAwal(bool bawaan);
    QCoro::Task<void> _muatKatalog();
    QCoro::Task<void> _muatDp();
    void _segarSaatTampil();
    void _cariBerubah();
    void _berubah();
    void _esc();

    // ---- the note (kasir_nota.cpp)
    void _tambah(const ItemKatalog& item);
    std::optional<qint64> _batasStok(const ItemKatalog& item) const;
    void _ubahQty(int indeks, double qty);
    void _hapusBaris(int indeks);
    QCoro::Task<void> _tambahPaket(ItemKatalog paket);
    QCoro::Task<std::pair<bool, QString>> _pindai(QString kode, bool diam = false);
    QCoro::Task<void> _kirimCari(QString teks);
    QCoro::Task<void> _gantiKendaraan(bool mobil);
    void _kosongkan();
    void _kosongkanNota();
    TotalNota _hitung() const;
    qint64 _persenPelanggan() const;
    bool _adaPelanggan() const;
    QList<ItemKatalog> _halamanKatalog() const;
    int _jumlahHalaman() const;
    void _gantiHalaman(int halaman);

    // ---- payment (kasir_bayar.cpp)
    RingkasBayar _ringkas(const TotalNota& t) const;
    bool _bisaBayar() const;
    void _pilihMetode(MetodeBayar m, bool fokusTunai = false);
    QCoro::Task<void> _bayar();
    void _transaksiBaru();
    QCoro::Task<void> _cetak();
    QCoro::Task<void> _estimasi();
    void _aturPakaiDp(bool pakai);

    // ---- drawing
    void _gambar();
    void _gambarKatalog();
    void _gambarNota();
    void _gambarBayar();
    void _gambarStatus();
    void _gambarSelesai();
    void _kilas(const QString& pesan, bool galat = false, int ms = -1);
    // Refuses what would change or pay the note while a sale is on its way
    // and while the success box shows: a note changed under a sale whose
    // answer is lost would be sold again with a new request id.
    bool _terkunci() const { return _membayar || _hasil.has_value(); }

    QPointer<FokusHalaman> _fokusHalaman;
    Kilasan* _kilasan;
    PanahHasil* _panahKatalog;
    QTimer* _cariTunda;

    // catalog
    int _urutKatalog = 0;
    QList<ItemKatalog> _katalog;
    QList<KategoriKatalog> _kategori;
    int _tab = 0;
    bool _memuatKatalog = true;
    std::optional<QString> _galatKatalog;
    int _halaman = 0;
    int _perHalaman = 25;
    QString _cariTeks;

    // deposits and held notes
    QList<UangMuka> _daftarDp;
    int _urutDp = 0;
    std::optional<qint64> _idDraf;
    std::map<qint64, qint64> _tertahan;

    // the note
    std::optional<WoAntrean> _wo;
    QList<BarisNota> _baris;
    std::optional<Pelanggan> _pelanggan;
    bool _mobil = false;
    std::optional<DiskonNota> _diskonNota;
    std::optional<TokoKasir> _toko;
    QList<AkunBank> _akunBank;
    QList<MesinEdc> _mesinEdc;
    bool _jenisDiubah = false;

    // payment and the sale
    PilihanBayar _pilihan;
    bool _membayar = false;
    std::optional<QString> _galatBayar;
    kasir_api::IdPermintaanNota _idPermintaan;
    std::optional<HasilBayar> _hasil;
    std::optional<DataStruk> _struk;
    QString _statusCetak;
    int _notaSesi = 0;
    qint64 _omzetSesi = 0;

    // widgets
    QVBoxLayout* _kolom = nullptr;
    PanelKatalog* _panelKatalog = nullptr;
    PanelNota* _panelNota = nullptr;
    PanelBayar* _panelBayar = nullptr;
    BarStatus* _barStatus = nullptr;
    KotakSelesai* _selesai = nullptr;
};
