#pragma once
// What the cashier page knows, without a widget: the catalog with its
// load counter, the note, its customer and vehicle kind, the payment
// choice, the deposits, the sale with its client request id and its
// result; and the operations that change them. Changes are announced by
// area (catalog, note, payment, success box), so each panel redraws what
// it shows and nothing else.
//
// Every change of the note goes through _notaBerubah, the one place that
// drops the sale's client request id: a retried sale repeats its id only
// while the note stays as it was.
//
// A sale that went out and lost its answer may be stored. Its body (with
// its request id) is kept and the note stays locked until the service's
// answer to that same body tells the outcome: a note changed under it would
// either be deduplicated to the first sale (its request id) or sold twice
// (a new one), so neither is allowed. What would empty or replace the note
// (Esc, "Batal", holding it, a held note, a work order to bill) asks
// first, offering to settle it now; the same body goes again by itself when
// the connection comes back, and F12 sends it at once. The sale is kept in
// the app's memory of lost writes from its send until its outcome is known,
// so a cashier page that starts with one there (a new login of that user at
// that branch, a restart) shows its note locked again and sends that same
// body.
#include "data/bayar_nota.h"
#include "data/jual_terkirim.h"
#include "data/kasir.h"
#include "data/kasir_aturan.h"
#include "data/kasir_diskon.h"
#include "data/struk.h"
#include "services/kasir_api.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/ingatan_tak_pasti.h"

#include <QCoroTask>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

class PelaksanaAksi;
class QTimer;

class KasirPageState : public QObject {
    Q_OBJECT

public:
    struct Opsi {
        // The pause after typing in the search field before the catalog loads.
        int msTundaCari = 300;
        // Asked before a held-note or new-customer write whose outcome is
        // unknown goes again (title, text, confirming button); true to send.
        // Also the question before a note whose sale is unknown is emptied
        // or replaced; true settles it now.
        std::function<QCoro::Task<bool>(QString judul, QString pesan, QString tombol)> tanya{};
    };

    explicit KasirPageState(Opsi opsi, QObject* parent = nullptr);
    explicit KasirPageState(QObject* parent = nullptr) : KasirPageState(Opsi{}, parent) {}

    // ---- catalog
    // The answer of the last catalog load (at most 50 items, or every
    // package), paged here; its search text is the search field's, and its
    // rows are replaced, its page moves, without the search or the tabs.
    DaftarBaris<ItemKatalog>* daftarKatalog() const { return _katalog; }
    const QList<ItemKatalog>& katalog() const { return _katalog->baris(); }
    bool memuatKatalog() const { return _katalog->memuat(); }
    // Why the last load failed; none while another runs.
    std::optional<QString> galatKatalog() const;
    const QList<KategoriKatalog>& kategori() const { return _kategori; }
    int tab() const { return _tab; }
    const QString& cariTeks() const { return _katalog->teksCari(); }

    // ---- the note
    const NotaKasir& nota() const { return _nota; }
    const QList<BarisNota>& baris() const { return _nota.baris; }
    const std::optional<TokoKasir>& toko() const { return _toko; }
    const QList<AkunBank>& akunBank() const { return _akunBank; }
    const QList<MesinEdc>& mesinEdc() const { return _mesinEdc; }
    const QList<UangMuka>& daftarDp() const { return _daftarDp; }
    // The note's totals; those it was sold at while its sale is unknown.
    TotalNota hitung() const;
    qint64 persenPelanggan() const { return kasir::persenPelanggan(_nota); }
    bool adaPelanggan() const { return kasir::adaPelanggan(_nota); }
    double persenPpn() const { return _toko ? _toko->persenPpn : 0; }

    // ---- payment and the sale
    const PilihanBayar& pilihan() const { return _pilihan; }
    RingkasBayar ringkas() const { return ringkas(hitung()); }
    // The payment's amounts; as sent while the sale is unknown.
    RingkasBayar ringkas(const TotalNota& t) const;
    bool bisaBayar() const;
    // A line, the subtotal or the total passes the largest amount
    // (bulat::uangMaks): the note is neither sold nor held.
    bool lewatBatas(const TotalNota& t) const;
    bool membayar() const { return _membayar; }
    const std::optional<QString>& galatBayar() const { return _galatBayar; }
    const std::optional<QString>& idPermintaan() const { return _idPermintaan.nilai(); }
    const std::optional<HasilBayar>& hasil() const { return _hasil; }
    // The receipt record of the sale the success box shows.
    const std::optional<DataStruk>& struk() const { return _struk; }
    const QString& statusCetak() const { return _statusCetak; }
    int notaSesi() const { return _notaSesi; }
    qint64 omzetSesi() const { return _omzetSesi; }
    // The receipt record of the note as it stands (an estimate when no
    // answer is given).
    DataStruk susunStruk(const HasilBayar* hasil, const TotalNota& t) const;

    // Refuses what would change or pay the note while a sale is on its way,
    // while its outcome is unknown and while the success box shows: a note
    // changed under a sale whose answer is lost would be sold again with a
    // new request id.
    bool terkunci() const { return _membayar || _hasil.has_value() || _takPasti.has_value(); }

    // ---- a sale whose answer was lost (kasir_page_state_jual.cpp)
    // The sale went out and no answer came: it may be stored.
    bool jualTakPasti() const { return _takPasti.has_value(); }
    // Sends that sale again, the same body with the same request id (the
    // service answers a repeat with the sale it stored). An answer shows the
    // sale as after a normal one; a refusal unlocks the note; another lost
    // answer keeps it unknown. Answers whether it is stored now.
    QCoro::Task<bool> selesaikanJual();
    // The question before the note of an unknown sale is emptied or
    // replaced: settle it now, or go back to it. The action asked about
    // does not go on either way.
    QCoro::Task<void> tanyaJualTakPasti();

    // ---- loads
    QCoro::Task<void> muatAwal();
    // Answers whether it was still the latest load when it ended.
    QCoro::Task<bool> muatKatalog();
    QCoro::Task<void> muatDp();
    void segarkan();

    // ---- catalog operations
    void aturCari(const QString& teks);
    void pilihTab(int tab);
    // Page Down (+1) and Page Up (-1); refused while the note is locked.
    void geserHalaman(int langkah);
    // Enter in the search field: a scanned code, else the first item found.
    // Answers whether the search field should be emptied.
    QCoro::Task<bool> kirimCari(QString teks);

    // ---- note operations
    // Adds a catalog item (a package by its lines); answers whether a line
    // was added or grew.
    bool tambah(const ItemKatalog& item);
    void ubahQty(int indeks, double qty);
    void hapusBaris(int indeks);
    QCoro::Task<bool> tambahPaket(ItemKatalog paket);
    // Looks a code up and adds its item. Answers whether it was added, with
    // the text to show ("Ditambahkan: …", or why not). diam: the refusal
    // is not flashed.
    QCoro::Task<std::pair<bool, QString>> pindai(QString kode, bool diam = false);
    QCoro::Task<void> gantiKendaraan(bool mobil);
    void kosongkan();
    // Appends a manual line as it is (never merged, no stock limit);
    // refused on a note taken from a work order.
    bool tambahManual(const BarisNota& b);
    // The last line that is not locked, in the order of adding; -1 for none.
    int barisDiskonTerakhir() const;
    void aturDiskonBaris(int indeks, const kasir::PilihanDiskonBaris& p);
    // The whole note's discount; none removes it.
    void aturDiskonNota(std::optional<DiskonNota> d);

    // ---- payment operations
    void pilihMetode(MetodeBayar m);
    void aturPakaiDp(bool pakai);
    // Changes what was typed or chosen for the payment (tendered amount,
    // account, machine, card details, fee, due days); the note and its
    // request id stay. Refused (and the inputs drawn again) while locked.
    bool ubahPilihan(const std::function<void(PilihanBayar&)>& ubah);
    // The shop's enabled methods, in their order.
    QList<MetodeBayar> metodeAktif() const;
    // Applies the rows of the mixed-payment dialog (a new sale: the request
    // id goes); none drops them and nothing else.
    void aturCampuran(std::optional<QList<BarisBayar>> baris);
    // The cash tendered as typed; the sale error goes.
    void aturDibayar(qint64 dibayar);
    // F12: sends the note's sale, or the unknown one again.
    QCoro::Task<void> bayar();
    void transaksiBaru();
    void aturStatusCetak(const QString& teks);

    // ---- the work-order queue (kasir_page_state_antrean.cpp)
    const QList<WoAntrean>& antrean() const { return _antrean; }
    const std::optional<QString>& galatAntrean() const { return _galatAntrean; }
    bool antreanTerlarang() const { return _antreanTerlarang; }
    // Loads the queue; an answer overtaken by a later load is dropped.
    QCoro::Task<void> muatAntrean();
    // Takes a work order ready for payment into the note.
    void pilihWo(const WoAntrean& wo);
    // Takes the work order the work-order board handed over, if any, as
    // the page stands: the success box of the last sale closes for it, a
    // sale on its way is waited for, an unknown sale is asked about first.
    QCoro::Task<void> woDariLayarWo();

    // ---- the customer (kasir_page_state_pelanggan.cpp)
    // Why the customer cannot be chosen now (a work-order note), or none.
    std::optional<QString> tolakPilihPelanggan() const;
    void pilihPelanggan(std::optional<Pelanggan> pelanggan);
    // Prices the part lines anew for the note's customer.
    QCoro::Task<void> segarkanTingkat();

    // ---- held notes (kasir_page_state_draf.cpp)
    const QList<RingkasanDraft>& daftarDraf() const { return _daftarDraf; }
    QCoro::Task<void> muatDraf();
    // F8 and "Simpan": holds the note. Holding and deleting held notes run
    // one at a time (a second press while one runs sends nothing); after
    // a lost answer the list reloads and the line of it stays. A held note
    // the reload shows with the lines and the customer sent is stored: the
    // note is emptied as after a hold, and within this visit a new note with
    // the same lines asks once, naming it. Otherwise the note stays, holding
    // it again asks first, and emptying it (Esc, "Batal") asks first.
    QCoro::Task<void> tahan();
    // Whether a held-note write runs.
    bool menyimpanDraf() const;
    QCoro::Task<bool> simpanDraf();
    // `semat`: called when the delete's answer was lost, before the reload.
    QCoro::Task<void> hapusDraf(RingkasanDraft draf, std::function<void()> semat = {});
    // The user picked a held note in the list (a click, an arrow key).
    void dipilihDraf(qint64 id);
    // The runner of the new-customer dialog's save: it outlives the dialog,
    // so a save whose answer was lost asks again when the dialog reopens.
    PelaksanaAksi* pelaksanaPelanggan() const { return _pelaksanaPelanggan; }
    // Brings a held note back at today's prices; answers whether it came.
    QCoro::Task<bool> lanjutkan(RingkasanDraft draf);
    // One held item looked up in today's catalog; none when it is gone.
    static QCoro::Task<std::optional<ItemKatalog>> segarkanItem(Json item, bool mobil, std::optional<qint64> pelangganId);

Q_SIGNALS:
    void antreanBerubah();
    void drafBerubah();
    // The tabs, the chosen tab or the search text changed (the rows and
    // their paging tell through daftarKatalog()).
    void katalogBerubah();
    void notaBerubah();
    void bayarBerubah();
    void selesaiBerubah();
    // A message for the status bar.
    void pesan(const QString& teks, bool galat, int ms);
    // The line of a held-note write whose answer was lost: it stays until a
    // newer message replaces it or the user leaves the note (lepasPesan).
    void pesanTetap(const QString& teks);
    // The user emptied or replaced the note: a line kept for it goes.
    void lepasPesan();
    // A sale went through (the success box shows it).
    void terjual();

private:
    // Sends a sale; answers whether it is stored. The app's memory keeps it
    // from the send until its outcome is known.
    QCoro::Task<bool> _kirimJual(JualTerkirim jual);
    // The unknown sale the memory holds for this user and branch, shown on
    // an empty note, locked; one that cannot be read is set aside.
    void _pulihkanJual();
    // The kept sale was checked off in the list: the note is freed.
    void _jualDiperiksa();
    // A sale the memory keeps (another window of the app lost its answer)
    // that sold what this note sells at this total; none when there is none.
    std::optional<JualTerkirim> _jualSamaTersimpan(const TotalNota& t) const;
    // The question before this note is sold while that sale is unknown: a
    // yes makes this note that sale and sends it again; nothing else goes.
    QCoro::Task<void> _tanyaJualSama(JualTerkirim jual);
    // The question about a sale whose outcome is unknown, with its
    // "Selesaikan sekarang": true for it; false when declined, when one is
    // open already or when the page went meanwhile.
    QCoro::Task<bool> _tanyaJual(QString pesan);
    // The note shows the sale `jual`, locked while its outcome is unknown.
    void _kunciJual(JualTerkirim jual);
    void _saatTersimpan(const JualTerkirim& jual, const HasilBayar& hasil);
    // After a sale whose outcome stays unknown: the catalog's stock.
    QCoro::Task<void> _muatKatalogTakPasti();
    // After a held-note write or its lost answer: the list, and the
    // catalog's free stock and "tertahan" badges (held notes hold parts).
    QCoro::Task<void> _muatSesudahDraf();
    QCoro::Task<void> _muatToko();
    QCoro::Task<void> _muatKategori();
    QCoro::Task<void> _muatRefBayar();
    QCoro::Task<void> _terapkanJenisAwal(bool bawaan);
    void _notaBerubah();
    void _kosongkanNota();
    void _kilas(const QString& teks, bool galat = false, int ms = -1) { emit pesan(teks, galat, ms); }
    // A held-note write's failure: kept when its answer was lost.
    void _kilasGagalDraf(const QString& teks, std::exception_ptr gagal);
    void _pasangAntrean();
    // The hand-over of the work order `id` from the reloaded queue.
    QCoro::Task<void> _terimaWo(qint64 id);
    void _pasangJualTakPasti();
    // The cashier works on the user's running cash session: a lost opening
    // of one the memory keeps ends (it opened this one, or is not needed).
    void _akhiriBukaShift();
    // What the held-note list shows now, for the question before a resend.
    QString _keadaanDraf() const;
    // The lost hold of the note on screen whose outcome is still unknown;
    // null when none.
    const IngatanTakPasti::Catatan* _tahanBelumJelas() const;
    // The question before that note is emptied; a yes empties it.
    QCoro::Task<void> _tanyaKosongkan(QString kiriman, QString keadaan);
    DataStruk _susunStruk(const NotaKasir& nota, const HasilBayar* hasil, const TotalNota& t,
                          const RingkasBayar& r, const PilihanBayar& p) const;

    // catalog
    DaftarBaris<ItemKatalog>* _katalog;
    QList<KategoriKatalog> _kategori;
    int _tab = 0;

    // the note and what it draws on
    NotaKasir _nota;
    std::optional<TokoKasir> _toko;
    QList<AkunBank> _akunBank;
    QList<MesinEdc> _mesinEdc;
    QList<UangMuka> _daftarDp;
    int _urutDp = 0;
    bool _jenisDiubah = false;

    // payment and the sale
    PilihanBayar _pilihan;
    bool _membayar = false;
    std::optional<QString> _galatBayar;
    kasir_api::IdPermintaanNota _idPermintaan;
    std::optional<JualTerkirim> _takPasti;
    // The user and branch the memory kept that sale for.
    std::optional<IngatanTakPasti::Lingkup> _lingkupJual;
    // Catalog loads after an unknown sale under way.
    int _memuatTakPasti = 0;
    bool _menanyaJual = false;
    // The question before a note with an unknown hold is emptied is open.
    bool _menanyaKosong = false;
    bool _memulihkanJual = false;
    std::function<QCoro::Task<bool>(QString judul, QString pesan, QString tombol)> _tanya;
    std::optional<HasilBayar> _hasil;
    std::optional<DataStruk> _struk;
    QString _statusCetak;
    int _notaSesi = 0;
    qint64 _omzetSesi = 0;

    // the work-order queue
    QTimer* _tikAntrean = nullptr;
    int _urutAntrean = 0;
    QList<WoAntrean> _antrean;
    std::optional<QString> _galatAntrean;
    bool _antreanTerlarang = false;
    // Handed over while a sale was on its way.
    std::optional<qint64> _woMenunggu;
    // customers and held notes
    int _urutTingkat = 0;
    QList<RingkasanDraft> _daftarDraf;
    // The last load of the held notes went through.
    bool _drafTermuat = false;
    // The guard of the held-note writes.
    PelaksanaAksi* _pelaksanaDraf;
    // The note on screen, as the sender of its hold (F8): its next hold
    // asks after a lost one, whatever quantity changed; a note emptied or
    // replaced is another.
    quint64 _asalNota = IngatanTakPasti::asalBaru();
    PelaksanaAksi* _pelaksanaPelanggan;
};
