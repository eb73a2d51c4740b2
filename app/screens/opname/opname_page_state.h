#pragma once
// The stock-opname page without its widgets: the list of sessions (status
// tab, counters, paging) and the editor of one session (its rows, filter,
// selection, note, and the save, posting, deletion and back actions with
// their second clicks). The list panel, the row model and the editor read it
// and refresh on its signals.
//
// Public names are the page rules' names without their leading underscore
// (`_simpanDraf` is simpanDraf()); what only the state calls stays private.
#include "data/opname.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/ingatan_tak_pasti.h"
#include "ui_state/muat_rincian.h"
#include "ui_state/temuan_baru.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Kilasan;
class PelaksanaAksi;

class OpnamePageState : public QObject {
    Q_OBJECT
public:
    // The status tabs in order: label and filter (true "Draf", false
    // "Diposting", none "Semua").
    static const QList<std::pair<QString, std::optional<bool>>>& tabs();

    // `tanya` is asked before a write whose outcome is unknown goes again.
    explicit OpnamePageState(
        QObject* parent = nullptr,
        std::function<QCoro::Task<bool>(QString judul, QString pesan, QString tombol)> tanya = {});
    ~OpnamePageState() override;

    // ---- The list ----
    DaftarBaris<SesiOpnameRuvo>* daftar() const { return _daftar; }
    const RingkasanOpname& kpi() const { return _kpi; }
    const std::optional<bool>& filter() const { return _filter; }
    Kilasan* kilasan() const { return _kilasan; }
    QCoro::Task<void> muat(bool diam = false);
    void aturTab(std::optional<bool> filter);

    // ---- Between the views ----
    bool editor() const { return _editor; }
    // Opens a session of the list once its detail is in; of sessions
    // clicked one after the other, the one clicked last.
    QCoro::Task<void> buka(qint64 id);
    // Opens the editor on a new, empty session in shelf mode.
    void baru();

    // ---- The editor ----
    const std::optional<DetailOpname>& detail() const { return _detail; }
    const std::optional<qint64>& id() const { return _id; }
    // A new session or a draft: may still be edited.
    bool draf() const { return !_detail || _detail->draf; }
    bool hitungRak() const { return _hitungRak; }
    const QList<BarisOpname>& baris() const { return _baris; }
    // The rows the filter shows, as indices into baris().
    const QList<int>& tampil() const { return _tampil; }
    RingkasanHitung ringkasan() const { return RingkasanHitung::dari(_baris); }
    bool berubah() const { return _berubah; }
    // A save, posting or deletion runs (also while its question is open).
    bool sibuk() const;
    // Its request is on its way: "Menyimpan…".
    bool mengirim() const;
    const QString& catatan() const { return _catatan; }
    bool yakinPosting() const { return _yakinPosting; }
    bool yakinHapus() const { return _yakinHapus; }
    bool yakinKembali() const { return _yakinKembali; }
    bool belumSaja() const { return _belumSaja; }
    const QString& cari() const { return _cari; }
    const QSet<qint64>& pilih() const { return _pilih; }
    bool memuatSemua() const { return _memuatSemua; }
    // The shown rows are not empty and all selected.
    bool semuaTampilDipilih() const;

    void aturCari(const QString& teks);
    void aturBelumSaja(bool belum);
    void aturCatatan(const QString& teks);
    // Row operations on the row at an index of baris().
    void setFisik(int i, std::optional<qint64> fisik);
    void hapusBaris(int i);
    void ubahPilih(int i);
    void pilihSemuaTampil();
    void tandaiSesuaiTerpilih();
    void hapusTerpilih();
    void batalPilih();
    // A picked part joins as an uncounted row (once).
    void tambahPart(const PartPilihanOpname& p);
    bool adaPart(qint64 partId) const;
    QCoro::Task<void> muatSemuaPart();
    // True when saved; refused while an action runs.
    QCoro::Task<bool> simpanDraf(bool diam = false);
    QCoro::Task<void> posting();
    QCoro::Task<void> hapusDraf();
    void kembali();
    // For a new session's lost save (TanpaId::cariTemuan): the stored drafts
    // counting exactly these parts (sorted), read newest first down to what
    // was there before.
    static temuan_baru::Cari cariSesiBaru(QList<qint64> part);

Q_SIGNALS:
    // The list's counters or tab changed.
    void daftarBerubah();
    // The view switched between the list and the editor, or the editor was
    // entered anew.
    void tampilanBerubah();
    // The editor's rows, filter or selection changed as a whole.
    void barisBerubah();
    // One row's count changed (index into baris()).
    void fisikBerubah(int i);
    // Head, tools and foot: summary, flags, labels.
    void editorBerubah();

private:
    void _masukEditor();
    // Empties the rows and the detail.
    void _lepas();
    void _saring();
    void _ubahan();
    QCoro::Task<bool> _simpan(bool diam);
    // After a save of entry `nomor`: the list again; after a lost answer
    // on draft `id`, `berlaku` set when the draft read again holds `badan`
    // (the editor still holding it then holds nothing unsaved).
    QCoro::Task<void> _sesudahSimpan(std::optional<qint64> id, Json badan, int nomor,
                                     std::shared_ptr<bool> berlaku);
    QCoro::Task<void> _muatDetailBaru(qint64 id, int nomor);
    // The open session's code (empty before its first save): the record
    // its save, posting and deletion change.
    QString _kodeSesi() const;
    // After a posting or deletion: the list again, and the editor of entry
    // `nomor` left when the service no longer holds session `id` as a draft;
    // after a lost answer, `berlaku` set when it shows the write applied
    // (posted, or gone).
    QCoro::Task<void> _tinggalkanBilaUsai(qint64 id, int nomor, bool posting, std::shared_ptr<bool> berlaku);

    Kilasan* _kilasan;
    PelaksanaAksi* _pelaksana;
    DaftarBaris<SesiOpnameRuvo>* _daftar;
    RingkasanOpname _kpi;
    std::optional<bool> _filter = true;

    bool _editor = false;
    // Counts every entry into the editor: an answer for an earlier one is dropped.
    int _nomorBuka = 0;
    // The editor opened for a new session, as the sender of its saves: its
    // next save asks after a lost first save, whatever lines were added.
    quint64 _asalEditor = 0;
    // The session clicked in the list, on its way to the editor.
    MuatRincian<DetailOpname> _sesiDibuka;
    std::optional<DetailOpname> _detail;
    std::optional<qint64> _id;
    QList<BarisOpname> _baris;
    QList<int> _tampil;
    bool _hitungRak = true;
    bool _berubah = false;
    QString _catatan;
    bool _yakinPosting = false;
    bool _yakinHapus = false;
    bool _yakinKembali = false;
    bool _belumSaja = false;
    QSet<qint64> _pilih;
    bool _memuatSemua = false;
    QString _cari;
};
