#pragma once
// The work-order board without its widgets: the page of work orders with
// its filters, the selection and its full record, the action runner, the
// periodic refresh and the intake form's open state. The board's panels read
// it and refresh on its signals; the rows in the shown order, paging, search
// and selection are its list (daftar()), which ModelDaftar shows. Public
// names are the page rules' names without their leading underscore.
#include "data/menu.h"
#include "data/ubah_item_wo.h"
#include "data/wo_baru.h"
#include "data/work_order.h"
#include "services/wo_api.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/muat_rincian.h"
#include "ui_state/opsi_halaman.h"

#include <QCoroTask>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Kilasan;
class PelaksanaAksi;
class QTimer;

class WoPageState : public QObject {
    Q_OBJECT
public:
    struct Opsi : OpsiHalaman {
        std::chrono::milliseconds segarBerkala{30000};
        // Asked before a write whose answer was lost goes again, or before
        // another write on that work order (none: it is not sent).
        std::function<QCoro::Task<bool>(QString judul, QString pesan, QString tombol)> tanya{};
    };
    using Aksi = std::function<QCoro::Task<void>()>;
    // Whether the work order, as the reload after a lost answer shows it,
    // holds the change sent (the stage reached, the mechanic, the km).
    using Berlaku = std::function<bool(const WoRuvo&)>;

    static inline const QStringList tabs{QStringLiteral("Aktif"), QStringLiteral("Menunggu"),
                                         QStringLiteral("Dikerjakan"), QStringLiteral("Tunggu Part"),
                                         QStringLiteral("Selesai")};
    // Stage code of a tab; none for "Aktif".
    static std::optional<QString> kodeTab(const QString& tab);
    // A load past the last page moves back to the last of at most
    // halamanMaks pages; the pager and PgDn offer at most halamanTampilMaks.
    static constexpr int halamanMaks = 9999;
    static constexpr int halamanTampilMaks = 999;

    explicit WoPageState(Opsi opsi, QObject* parent = nullptr);
    ~WoPageState() override;

    // The board opens: the first shown load, the mechanics, the periodic
    // refresh and the booking hand-over listener.
    void mulai();

    // ---- What the panels read ----
    // The rows in the chosen order ("wo" by code, "total" by value), with
    // their paging, search and selection.
    DaftarBaris<WoRuvo>* daftar() const { return _daftar; }
    // The rows in the service's order.
    const QList<WoRuvo>& daftarWo() const { return _data; }
    const QMap<QString, qint64>& jumlah() const { return _jumlahTahap; }
    // An action under the board's guard runs (until the reload after it).
    bool sibuk() const;
    // The work order whose warranty finish was clicked once and waits for
    // the confirming click.
    std::optional<qint64> klaimSiap() const { return _klaim; }
    void aturKlaimSiap(std::optional<qint64> id);
    void bukaMenu(Menu m) const
    {
        if (_opsi.bukaMenu)
            _opsi.bukaMenu(m);
    }
    const QList<MekanikRuvo>& daftarMekanik() const { return _mekanik; }
    const QString& tab() const { return _tabAktif; }
    const QString& filterMekanik() const { return _namaMekanik; }
    const QString& urut() const { return _urutan; }
    int arah() const { return _arahUrut; }
    const std::optional<WoRuvo>& detail() const { return _detail.rekaman(); }
    bool formBuka() const { return _formTerbuka; }
    const std::optional<wo_api::BookingUntukWo>& dariBooking() const { return _booking; }
    Kilasan* kilasan() const { return _kilasan; }

    // The full record once loaded, else the page's row, else none.
    std::optional<WoRuvo> terpilih() const;

    // ---- Loads ----
    QCoro::Task<void> muat(bool diam = false);
    QCoro::Task<void> muatDetail();
    void segarSaatTampil();

    // ---- Filters, order, selection (search and paging: daftar()) ----
    void aturTab(const QString& tab);
    void aturMekanik(const QString& nama);
    // A click on a sortable header: "wo" or "total".
    void aturUrut(const QString& kunci);
    // Shows a work order (a click or a key is the user's pick, see
    // DaftarBerhalaman::OlehPengguna), ending the pin a lost answer left on
    // another one.
    void pilih(qint64 id);
    // Moves the selection one row down (+1) or up (-1) in the shown order.
    void gerak(int delta);

    // The mechanic-note input of the detail panel; cleared on every new
    // selection.
    const QString& teksCatatan() const { return _catatan; }
    void aturTeksCatatan(const QString& teks);
    // Flips a line's done tick in the shown record and its row at once,
    // ahead of the service's answer.
    void balikCentang(qint64 idWo, qint64 idBaris);

    // ---- Actions ----
    // Runs one action on the work order shown when it was pressed, under
    // the board's guard: refused (false) while another runs; flashes its
    // success or error text; reloads silently, then (when it completed)
    // awaits `sesudah`; the guard opens only then. `kiriman` names what it
    // sends ("→ Selesai WO-2412-0035"): when its answer is lost the board
    // and the record reload, and the next action on that work order asks
    // first, naming it and the stage the reload shows. `jenis` is the kind
    // of change (jenis_tulisan::tahapWo): after a drop, a change of that
    // kind on another work order asks until the user picks one. When the
    // reload shows the change applied (`berlaku`) its outcome is known: the
    // doors no longer name it, and the same spot still asks while the user
    // stays on that work order. `saatTersimpan` is called then, still under
    // the guard: the board leaves what invited the send as a completed
    // action would (the note input emptied).
    QCoro::Task<bool> aksi(const WoRuvo& wo, QString kiriman, QString jenis, Berlaku berlaku, Aksi kirim,
                           QString teksSukses, Aksi sesudah = {}, std::function<void()> saatTersimpan = {});
    // "Mulai Kerja" on a work order without a mechanic: two requests, the
    // mechanic, then the start. When the mechanic's answer is lost the start
    // is not sent: the lost write is the mechanic's, and the line says the
    // start was not sent. When the reload shows the mechanic stored, the
    // next "Mulai Kerja" on that work order sends the start without asking
    // about the mechanic again.
    QCoro::Task<void> mulaiDenganMekanik(WoRuvo wo, MekanikRuvo mekanik);
    // "Mulai Kerja" on a work order that has a mechanic: the start.
    QCoro::Task<void> mulai(WoRuvo wo);
    // A line's done tick, beside the board's guard (one tick at a time):
    // flipped at once, sent, taken back on a refusal. Its words say which
    // way it goes ("Centang …", "Hapus centang …"): after a lost answer the
    // reload shows the line as stored, and the next press on it (the other
    // way when the tick is stored) asks first, naming that state.
    QCoro::Task<void> centang(const WoRuvo& wo, const ItemWoRuvo& baris);
    // "WO itu sekarang <tahap>." of the work order as the board shows it
    // now (with its mechanic: ", dikerjakan <nama>"), for the questions and
    // lines of a write whose words name the work order already; empty when
    // it is not shown.
    QString keadaan(qint64 id, bool mekanik = false) const;
    // Its stored lines as the full record shown holds them, for the item
    // editor after a lost save; none when it is not the one shown.
    std::optional<SumberUbahItem> itemTersimpan(qint64 id) const;
    // After a note went out: empties the note input and reloads the record.
    QCoro::Task<void> catatanTerkirim();

    // ---- The intake form ----
    void bukaBaru(std::optional<wo_api::BookingUntukWo> dariBooking = std::nullopt);
    void tutupForm();
    // Takes a booking handed over by the booking page, once.
    void woBaruDariBooking();
    QCoro::Task<void> woTersimpan(HasilBuat hasil, bool cetak);
    void estimasiTersimpan(HasilBuat hasil);
    // The form's save lost its answer and the reload found the record it
    // made: the form closes onto it. A work order is selected as after a
    // completed save, an estimate waits selected on the estimate page; the
    // form's line stays said, with the booking the work order came from
    // (its "Selesai" was not sent).
    void temuanForm(HasilBuat hasil, bool estimasi, const QString& garis);

Q_SIGNALS:
    // The counts were replaced (after every load), or a line's tick flipped.
    void daftarBerubah();
    // The selection or its full record changed.
    void pilihanBerubah();
    // Busy, filters or the order changed.
    void keadaanBerubah();
    void mekanikBerubah();
    // The intake form opened (afresh) or closed.
    void formBerubah();
    // The note input's text was set (typed, or emptied after a send).
    void catatanBerubah();

private:
    // The tick itself: only what it needs of the records, so that nothing
    // of a record outlives the page in a tick still waiting on a question.
    QCoro::Task<void> _centang(qint64 idWo, QString kodeWo, qint64 idBaris, QString namaBaris,
                               bool jadiSelesai);
    // The work order read again after a lost tick: shown when it is the one
    // selected, the line's stored tick kept in *selesai; fails when it
    // cannot be read.
    QCoro::Task<void> _bacaBaris(qint64 idWo, qint64 idBaris, std::shared_ptr<std::optional<bool>> selesai);
    // The id for the mechanic filter; none for "Semua" or an unknown name.
    std::optional<qint64> _mekId() const;
    QCoro::Task<void> _muatMekanik();
    // Marks the booking the saved work order came from done, through the
    // board's runner; what went wrong (a refusal, a lost answer with the
    // booking's state read again) is flashed and given back, else "".
    QCoro::Task<QString> _selesaikanBooking(wo_api::BookingUntukWo booking);
    QCoro::Task<void> _bacaBooking(qint64 id, QString kode, std::shared_ptr<QString> pesan,
                                   std::shared_ptr<bool> selesai);
    // Takes a work order handed over to be shown (made from an estimate):
    // clears the filters, selects it and loads.
    void _woDiminta();
    // The form closed onto a work order it made: the filters cleared and
    // that work order selected.
    void _tampilkanBaru(qint64 id);
    void _segarTimer();
    // The rows in the chosen order.
    QList<WoRuvo> _urutkan(QList<WoRuvo> d) const;

    // The work order, as the board shows it (the full record, else its row).
    std::optional<WoRuvo> _tampil(qint64 id) const;

    Opsi _opsi;
    Kilasan* _kilasan;
    PelaksanaAksi* _pelaksana;
    PelaksanaAksi* _pelaksanaCentang;
    QTimer* _timerSegar;
    DaftarBaris<WoRuvo>* _daftar;

    QList<WoRuvo> _data;
    QMap<QString, qint64> _jumlahTahap;
    QList<MekanikRuvo> _mekanik;
    QString _tabAktif = QStringLiteral("Aktif");
    QString _namaMekanik = QStringLiteral("Semua");
    QString _urutan = QStringLiteral("wo");
    int _arahUrut = -1;
    std::optional<qint64> _klaim;
    QString _catatan;
    // Loads of the same work order overlap (a reload after an action, the
    // board shown again): only the last one started is applied. A failure
    // is only logged.
    MuatRincian<WoRuvo> _detail;
    bool _formTerbuka = false;
    // The start a lost mechanic left unsent, on the work order whose reload
    // showed that mechanic stored: its "Mulai Kerja" asks nothing about it.
    struct MulaiTertunda {
        qint64 idWo = 0;
        QString kirimanMekanik;
    };
    std::optional<MulaiTertunda> _mulaiTertunda;
    std::optional<wo_api::BookingUntukWo> _booking;
};
