#pragma once
// The customers page without its widgets: the customer list and the
// vehicle list (one shows at a time, the mode) with their filters and key
// figures, the selected (or new) customer as an edit buffer with its
// vehicles, its save, the status switch, the selected vehicle's service
// history and the WhatsApp service reminder. The rows, paging, search and
// the row that shows selected are the mode's list (daftar()); both lists
// take the same search text and page size. The page's panels read it and
// refresh on its signals.
#include "data/form_pelanggan.h"
#include "data/menu.h"
#include "data/pelanggan.h"
#include "data/pengguna.h"
#include "screens/pelanggan/temuan_pelanggan_state.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/muat_rincian.h"
#include "ui_state/opsi_halaman.h"
#include "ui_state/pelaksana_aksi.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Kilasan;
class PembukaTautan;

class PelangganPageState : public QObject {
    Q_OBJECT
public:
    struct Opsi : OpsiHalaman {
        PembukaTautan* pembuka = nullptr;
        // Asked before a write whose answer was lost goes again, or before
        // another write on that customer (none: it is not sent).
        std::function<QCoro::Task<bool>(QString judul, QString pesan, QString tombol)> tanyaUlang{};
    };
    enum class Mode { pelanggan, kendaraan };

    // The filter segment's values (each its own label), for a mode.
    static QStringList pilihanSaring(Mode mode);
    // The key a vehicle's writes are kept under: its plate.
    static KunciRekaman kunciKendaraan(const QString& plat) { return KunciRekaman::plat(plat); }

    explicit PelangganPageState(Opsi opsi, QObject* parent = nullptr);
    ~PelangganPageState() override;

    // The page opens: the tiers, the first page and the other list's
    // figures load; a customer asked for by another page opens.
    void mulai();

    // ---- The lists and what is above them ----
    Mode mode() const { return _mode; }
    // The mode's list, and each list by its rows.
    DaftarBerhalaman* daftar() const;
    DaftarBaris<PelangganRuvo>* daftarPelanggan() const { return _daftarPlg; }
    DaftarBaris<KendaraanRuvo>* daftarKendaraan() const { return _daftarKend; }
    // The counts of the two tabs.
    qint64 jumlahTabPelanggan() const;
    qint64 jumlahTabKendaraan() const;
    // The key figures of the whole master data (unfiltered answers only).
    const KpiMaster& kpiPelanggan() const { return _kpiPlg; }
    const KpiMaster& kpiKendaraan() const { return _kpiKend; }
    const QList<TipePelangganMaster>& tipe() const { return _tipe; }
    std::optional<qint64> saringTipe() const { return _tipeId; }
    const std::optional<QString>& saringJenis() const { return _jenis; }
    const QString& saring() const { return _saring; }
    Kilasan* kilasan() const { return _kilasan; }
    // Whether the logged-in user holds a permission (the owner holds all).
    bool boleh(const QString& izin) const;

    // ---- List operations (page and size: the list's own) ----
    // Loads the mode's page; `diam`: without the loading state, and a
    // failure changes nothing.
    QCoro::Task<void> muat(bool diam = false);
    void segarSaatTampil();
    void aturMode(Mode mode);
    void gantiMode();
    // The search text of both lists: back to the first page, loads after the delay.
    void aturCari(const QString& teks);
    void aturSaring(const QString& saring);
    void aturTipe(std::optional<qint64> tipeId);
    void aturJenis(std::optional<QString> jenis);
    void geserHalaman(int langkah);
    // Selects the row `langkah` rows from the selected one (the first row
    // from none; the ends stay, and are selected again).
    void gerak(int langkah);

    // ---- The detail ----
    std::optional<qint64> idPelanggan() const { return _plgId; }
    // The selected vehicle buffer's key (a vehicle's id, or the negative
    // key of one not saved yet).
    std::optional<qint64> kunciKendaraan() const { return _kendKey; }
    const std::optional<FormPlg>& form() const { return _form; }
    // The selected vehicle buffer of the form, or none.
    const FormKend* kendaraanForm() const;
    const QList<RiwayatServisRuvo>& riwayat() const;
    bool baru() const { return _baru; }
    bool tampilGalat() const { return _tampilGalat; }
    // A request of the save is on its way (not while a question before it
    // is open): what "Menyimpan…" shows.
    bool menyimpan() const;
    // A save runs, from the press until the reload after it (a press of
    // "Simpan" meanwhile is ignored).
    bool simpanBerjalan() const { return _simpanBerjalan; }
    bool memuatDetail() const { return _memuatDetail; }
    bool kotor() const;
    // The shown customer's row: among the customer rows held, else as it
    // was last loaded (a customer kept selected off the list's filter);
    // none for a new one.
    const PelangganRuvo* barisTerpilih() const;
    // The form's tier name ("—" when unknown).
    QString namaTipe() const;
    // A status switch runs (until the reload after it).
    bool mengubahStatus() const;
    bool bisaKirimPengingat() const;

    // ---- Detail operations ----
    QCoro::Task<void> pilihPelanggan(PelangganRuvo baris, std::optional<qint64> kendaraanId = std::nullopt);
    QCoro::Task<void> pilihKendaraan(KendaraanRuvo baris);
    // A new customer (refused without the permission).
    void tambahBaru();
    // Edits of the buffer: ubah changes the customer, ubahK the selected vehicle.
    void ubah(const std::function<void(FormPlg&)>& f);
    void ubahK(const std::function<void(FormKend&)>& f);
    void tambahKendaraan();
    // The user picks a vehicle of the panel (a write on it no longer asks
    // for being another vehicle than the one of a lost change).
    void pilihKendaraanForm(qint64 kunci);
    void hapusKendaraan();
    QCoro::Task<void> simpan();
    // "Batal" of a new customer, "Reset" of a saved one.
    void batalUbah();
    // Switches the shown customer's status; presses are ignored until the
    // reload after it has been applied.
    QCoro::Task<void> ubahStatus();
    QCoro::Task<void> kirimPengingat(FormPlg form);
    void bukaMenu(Menu m) const;

Q_SIGNALS:
    // The mode, the filters, the tiers, the tab counts or the key figures changed.
    void keadaanBerubah();
    // The selection, the buffer, its flags or the history changed.
    void detailBerubah();

private:
    DaftarBerhalaman* _daftarLain() const;
    // The customer row of an id among the rows held, or none.
    const PelangganRuvo* _barisPelanggan(qint64 id) const;
    // That, else the shown customer's row as last loaded.
    const PelangganRuvo* _barisDikenal(qint64 id) const;
    // Shows the other list (its loads are the caller's).
    void _keMode(Mode mode);
    // The rows show the selection: the customer unless a new one is
    // entered, the vehicle of the buffer.
    void _tandai();
    void _kabarDetail();
    // A filter changed: back to the first page and load.
    void _ganti(const std::function<void()>& f);
    QCoro::Task<void> _bukaDiminta();
    QCoro::Task<void> _muatTipe();
    QCoro::Task<void> _muatKpiLain();
    FormKend _kendBaru();
    // How far a save got: the customer's id once stored, whether the
    // customer's own request was sent in it, and whether an answer was lost.
    struct KemajuanSimpanPlg {
        qint64 id = 0;
        bool pelangganTerkirim = false;
        bool hilang = false;
        // The request that ended the save was sent (not declined).
        bool terkirim = false;
        // The new customer's form that sent it (its asal), and the vehicle
        // selected at the press (its id, none for a new one, and plate).
        quint64 asal = 0;
        std::optional<qint64> kendaraanId;
        QString plat;
        // The look-up of the new customer (by its phone) or the new vehicle
        // (by its plate) the save sends, and what it read.
        std::optional<temuan_pelanggan::Cari<PelangganRuvo>> cariPelanggan;
        std::optional<temuan_pelanggan::Cari<KendaraanRuvo>> cariKendaraan;
    };
    // One request of a save: the customer's own, or one vehicle's.
    struct KirimanSimpan {
        // None: the customer's own request.
        std::optional<FormKend> kendaraan;
        // What it sends, in the user's words.
        QString teks;
    };
    // The requests a save sends, the customer's first; each goes through
    // the page's runner as a write of its own.
    QList<KirimanSimpan> _kirimanSimpan(const FormPlg& f) const;
    QCoro::Task<void> _simpanLangkah(bool baru);
    PelaksanaAksi::Langkah _langkahSimpan(const FormPlg& f, const KirimanSimpan& k, bool baru, bool terakhir,
                                          std::shared_ptr<KemajuanSimpanPlg> maju);
    QCoro::Task<void> _kirimPelanggan(FormPlg f, std::shared_ptr<KemajuanSimpanPlg> maju);
    QCoro::Task<void> _kirimKendaraan(FormKend k, std::shared_ptr<KemajuanSimpanPlg> maju);
    // The stored state of a save's record after the reload, one sentence;
    // empty when the page no longer holds that record.
    QString _keadaanSimpan(const KirimanSimpan& k, qint64 id,
                           const std::shared_ptr<KemajuanSimpanPlg>& maju) const;
    // Whether the form shown is the one a save writes: the customer it
    // stored, or the new customer's form that sent it.
    bool _formDisimpan(const KemajuanSimpanPlg& maju) const;
    // The save done: "Ditambahkan"/"Disimpan", and the customer shown as
    // stored while its form shows.
    void _simpanSelesai(const FormPlg& f, bool baru, const KemajuanSimpanPlg& maju);
    QCoro::Task<void> _pilihSetelahSimpan(qint64 id, QString telepon,
                                          std::optional<qint64> kendaraanId = std::nullopt,
                                          QString plat = {});
    // After a save whose answer was lost on a stored customer: the customer
    // selected again from the service, with the vehicle of the save; what
    // was typed and not sent stays on top of it.
    QCoro::Task<void> _pilihSetelahHilang(std::shared_ptr<KemajuanSimpanPlg> maju, FormPlg f);
    // After a new customer whose answer was lost: the customer the runner
    // found for it (appeared under its phone since the send), selected as
    // stored, with the vehicles typed on top of it, while its form shows.
    QCoro::Task<void> _pilihTemuan(std::shared_ptr<KemajuanSimpanPlg> maju, FormPlg f);
    // New vehicles of `f` typed and not stored stay on customer `id` while
    // it shows, to be saved; the one with `plat` selected when none was.
    void _pertahankanKendaraanBaru(const FormPlg& f, qint64 id, std::optional<qint64> kendaraanId,
                                   const QString& plat);
    // Whether the reload after a drop shows a save's change or delete
    // applied (the customer's data, the vehicle as sent, the vehicle gone).
    bool _berlakuSimpan(const KirimanSimpan& k, const FormPlg& f, qint64 id) const;
    // The vehicle of a save as this customer's reloaded vehicles hold it
    // (by its id, a new one by its plate), or null.
    const FormKend* _kendaraanTersimpan(const FormKend& v, qint64 id) const;
    // The sender of a new vehicle buffer's saves (IngatanTakPasti::asal).
    quint64 _asalKendaraan(qint64 kunci);
    // The key of the customer's writes: its stored phone (a new customer's
    // typed one).
    KunciRekaman _kunci(const FormPlg& f) const;
    // The line of a lost answer stays until its outcome is known (shown
    // again after a resend was declined); a refusal's until the input
    // changes.
    void _tampilkanHilang(const KunciRekaman& kunci, const QString& teks);
    void _tampilkanLagiHilang();
    void _garisDiketahui();
    void _tampilkanTolak(const QString& teks);
    void _hapusTolak();
    // After a status switch: the customer shown again from the reloaded list.
    QCoro::Task<void> _pilihLagi(qint64 id, QString telepon);
    QCoro::Task<void> _muatRiwayat();

    Opsi _opsi;
    Kilasan* _kilasan;
    PelaksanaAksi* _pelaksana;
    DaftarBaris<PelangganRuvo>* _daftarPlg;
    DaftarBaris<KendaraanRuvo>* _daftarKend;

    Mode _mode = Mode::pelanggan;
    // The tab counts: each list's last total, or the other list's figures.
    qint64 _totalPlg = 0;
    qint64 _totalKend = 0;
    KpiMaster _kpiPlg;
    KpiMaster _kpiKend;
    QList<TipePelangganMaster> _tipe;
    std::optional<qint64> _tipeId;
    std::optional<QString> _jenis;
    QString _saring = QStringLiteral("Semua");

    std::optional<qint64> _plgId;
    std::optional<qint64> _kendKey;
    // The customer as loaded or last saved (the base of the dirty check).
    std::optional<FormPlg> _asli;
    std::optional<FormPlg> _form;
    // The shown customer's history (of the selected vehicle); a load that
    // fails keeps what is shown.
    MuatRincian<QList<RiwayatServisRuvo>> _riwayat;
    bool _baru = false;
    bool _tampilGalat = false;
    bool _memuatDetail = false;
    // The last key given to a new vehicle buffer (-1, -2, …).
    qint64 _kunciBaru = 0;
    // The shown customer's row as last loaded (see barisTerpilih).
    std::optional<PelangganRuvo> _barisPlg;
    // A save runs (from the press until the reload after it).
    bool _simpanBerjalan = false;
    // The line shown for a lost answer, and the key of its write; a
    // refusal's line.
    QString _garisHilang;
    KunciRekaman _kunciHilang;
    // The new customer's form, as the sender of its saves; each new
    // vehicle buffer's, by its key.
    quint64 _asalForm = 0;
    QHash<qint64, quint64> _asalKend;
    QString _garisTolak;
};
