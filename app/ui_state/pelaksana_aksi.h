#pragma once
// The runner of a page's actions that change a record, one guard per page
// (or per group of actions that must not overlap). An action is bound to
// the record the page showed when its control was pressed: the caller
// takes that record into the request it hands over. While one action runs,
// every other action under the same guard is refused without sending
// anything, and the guard opens again only after the reload that follows
// the action has been applied, so a second press (a double click, a double
// Enter) finds either the running action or the record's new state, never
// the next record with the old one's buttons. What a page keeps outside the
// guard (printing, ticking a line, an editor dialog, a hand-off) does not
// use it.
//
// A write the service cannot recognise when it comes again (it carries no
// request id: every POST, PUT, PATCH and DELETE but the sale) names itself
// in Langkah::tanpaId. When its request went out and the answer was lost
// (ApiException::takPasti: the connection dropped after sending, or the
// deadline passed), the outcome is unknown, not a failure: the page's
// reload and the reload of what the write touches run, and hasil() gets an
// ApiException whose message says, in the user's words, that the data may
// already be stored and why (galat_halaman::teks shows it).
//
// The lost write is kept by the app's memory (IngatanTakPasti, handed to
// the runner when it is made), under the records as the user knows them
// (`kunci`: a code, a plate, a booking, a phone, typed and with their
// branch), for the user and branch on this computer, until what is known
// of that write settles it (see IngatanTakPasti). A write that could be
// the same record, from whichever screen, also after a new login or a
// restart, first asks once (tanya_tak_pasti), naming what was sent, the
// record the reload found and its stored state; only a yes sends it. The
// memory is read again before each such judgement (another window of the
// app may have kept a write). A write the reload showed stored asks once,
// within the visit of its page, and then lets go.
//
// After a drop, a write of the same kind on another record under this
// guard asks too (the list may have moved its selection onto it), until
// the user picks a record in a bound list (ikatDaftar; the lists of the
// runner's parent bind by themselves) or says yes once. The touched record
// is kept selected through the reload (DaftarBerhalaman::sematkan) in the
// bound list that had it selected when the control was pressed. A refused
// connection (nothing sent) stays a plain failure.
//
//   _pelaksana->jalankan({.kirim = ..., .hasil = flash,
//                         .tanpaId = PelaksanaAksi::TanpaId{
//                             .kiriman = "Penyesuaian stok OLI-01 (Masuk 5)",
//                             .jenis = "penyesuaian-stok",
//                             .kunci = {KunciRekaman::kode("OLI-01", "part")},
//                             .keadaan = [this] { return "Stok OLI-01 sekarang 15."; },
//                             .muatTersentuh = [this] { return _muatDetail(id); }}});
//
// Widget-free.
#include "ui_state/ingatan_tak_pasti.h"
#include "ui_state/kunci_rekaman.h"
#include "ui_state/temuan_baru.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

class DaftarBerhalaman;

class PelaksanaAksi : public QObject {
    Q_OBJECT
public:
    using Tugas = std::function<QCoro::Task<void>()>;
    // A yes/no question (title, text, confirming button's label); true to go
    // on. Pages give dialog_pembelian::penanyaBahaya(this).
    using Tanya = std::function<QCoro::Task<bool>(QString judul, QString pesan, QString tombol)>;

    struct Opsi {
        // The page's silent reload, awaited after an action before the guard
        // opens again.
        Tugas muatUlang{};
        // Whether a failed action reloads too (to show the service's state
        // again); by default only a completed one does.
        bool muatUlangSaatGagal = false;
        // Asked before a write with an unknown outcome is sent again;
        // without it such a write is not sent again.
        Tanya tanya{};
        // The memory of lost writes this runner keeps and asks (the app's
        // by default; null: one of the runner's own).
        IngatanTakPasti* ingatan = &IngatanTakPasti::aplikasi();
    };

    // A write without a request id.
    struct TanpaId {
        // What it sends, in the user's words ("Penyesuaian stok OLI-01
        // (Masuk 5)"): the texts name it, and an equal one is the same write.
        QString kiriman;
        // The kind of write ("penyesuaian-stok", "wo-baru"): a new record
        // asks only about a lost one of its own kind, and a yes settles
        // only that kind.
        QString jenis{};
        // It makes a new record: `kunci` are its natural keys (the plate of
        // a new work order, the phone of a new customer, the supplier of a
        // new order, the payer of a deposit).
        bool baru = false;
        // The record it writes first, then what else the user knows it by
        // (the booking a new work order comes from).
        QList<KunciRekaman> kunci{};
        // A change that also makes a new record (an estimate made a work
        // order): that record's kind and natural keys, so that a new one of
        // that kind on those keys asks too.
        QString jenisBaru{};
        QList<KunciRekaman> kunciBaru{};
        // The record as the screen names it ("LAMPU-H4", "Pengeluaran #3");
        // empty: the first key's value.
        QString nama{};
        // What exactly is sent, where equal words may carry other contents
        // (an item editor's lines): another one is another write.
        QString sidik{};
        // The form that sends it (IngatanTakPasti::asalBaru, taken when the
        // form opens): its next send of a new record asks after a lost one.
        // 0: this runner.
        quint64 asal = 0;
        // What the screen shows of that record after the reload, in one
        // sentence ("WO-2412-0035 sekarang Selesai."), named in the question.
        // After a drop it is read once the reload is in, and kept as the
        // record's stored state.
        std::function<QString()> keadaan{};
        // For a new record: the stored records that could be it, looked up
        // by its natural keys when it is sent and again after a drop; the
        // one that appeared after the send ("PO-2612-0008") is the record
        // found for it: named in the questions, its outcome known stored,
        // and a completed write on it ends the lost one.
        temuan_baru::Cari cariTemuan{};
        // For a change or a delete: after a drop, whether the reload shows
        // it applied (the switch as sent, the refund shown, the deleted
        // record gone, the cash session open): its outcome is then known
        // stored and the doors no longer name it.
        std::function<bool()> berlaku{};
        // Called once the reload after a drop showed the write stored (with
        // the record found for a new one): the page leaves its form as a
        // completed write would (the note emptied, a new record's form
        // closed onto the record found, the dialog closed), so that nothing
        // invites the same send again. Still under the guard.
        std::function<void(const std::optional<IngatanTakPasti::Temuan>& temuan)> saatTersimpan{};
        // The reload of what the write touches (the record, its list row,
        // balances, stock), awaited after the page's reload once the write
        // completed or its outcome went unknown, still under the guard.
        Tugas muatTersentuh{};
        // Called when the outcome went unknown, before the reload: keeps the
        // record shown and selected even when the reload takes it off the
        // list's tab or filter. Without it the bound list that had the
        // record selected at the press pins it (DaftarBerhalaman::sematkan).
        std::function<void()> semat{};
    };

    // One action.
    struct Langkah {
        // The request, for the record taken when the control was pressed.
        Tugas kirim{};
        // Told how the request ended (null when it completed), before the
        // reload: the page flashes the outcome here.
        std::function<void(std::exception_ptr)> hasil{};
        // Awaited after the reload when the request completed, still under
        // the guard (reloading the shown record, emptying an input).
        Tugas sesudah{};
        // Set for a write the service cannot recognise when it comes again.
        std::optional<TanpaId> tanpaId{};
    };

    explicit PelaksanaAksi(Opsi opsi, QObject* parent = nullptr);
    ~PelaksanaAksi() override;

    // An action runs: presses of the actions under this guard are ignored.
    bool sibuk() const { return _sibuk; }
    // The request is on its way (not while a question before it is open,
    // nor during the reload after it): what "Menyimpan…" shows.
    bool mengirim() const { return _mengirim; }

    // Runs one action, or refuses it at once (false, nothing sent) while
    // another runs or when the user declines sending a write with an
    // unknown outcome again. Gives whether the request completed. When the
    // runner is destroyed meanwhile nothing after the request runs.
    QCoro::Task<bool> jalankan(Langkah langkah);

    // Asks as before the write `t` describes, for what starts that write
    // elsewhere (opening a form for the record): true when no lost write is
    // on its record or the user says yes. Sends nothing and settles nothing;
    // false at once while an action runs. A yes holds for the first send
    // from t.asal (the form about to open) of the same lost record: that
    // send does not ask the same again.
    QCoro::Task<bool> tanyaDulu(TanpaId t);

    // The `kiriman` of the latest write of this runner whose outcome is
    // unknown and not settled since; all of them, oldest first.
    std::optional<QString> takPasti() const;
    QStringList semuaTakPasti() const;
    // The user picked this record (a click, a key on the list) after a drop:
    // a write on it no longer asks for being another record than the one
    // shown at the drop. Bound lists call it on the user's own picks; a
    // page calls it for a pick outside them.
    void dipilih(const KunciRekaman& rekaman);
    // Binds a list: the user's picks on it release the guard for the record
    // picked, and a drop on its selected record pins it. The lists among
    // the parent's own children bind by themselves.
    void ikatDaftar(DaftarBerhalaman* daftar);
    // Whether a lost write is on this record key.
    bool adaTakPasti(const KunciRekaman& rekaman) const;
    // The memory of lost writes this runner keeps.
    IngatanTakPasti* ingatan() const { return _ingatan; }
    // The number this runner's writes carry as their sender (TanpaId::asal 0).
    quint64 asal() const { return _asal; }
    // Whether a failure is an unknown outcome (as hasil() gets it).
    static bool hasilTakPasti(std::exception_ptr e);

Q_SIGNALS:
    // sibuk() changed.
    void sibukBerubah();
    // mengirim() changed.
    void mengirimBerubah();

private:
    void _aturSibuk(bool sibuk);
    // Whether a write goes: with nothing lost it could be, or the user's yes
    // to the question about the lost write (`disetujui`).
    struct Izin {
        bool kirim = false;
        bool disetujui = false;
        // The lost write asked about, and whether this is the very same
        // write (a refusal of it ends that one).
        QString idHilang{};
        bool sama = false;
    };
    // Asks before a write with an unknown outcome goes again.
    QCoro::Task<Izin> _bolehKirim(const Langkah& langkah);

    // The write as the memory compares it.
    IngatanTakPasti::Tulisan _tulisan(const TanpaId& t) const;
    // The lost write of the last drop, while a write on another record
    // asks, or null.
    const IngatanTakPasti::Catatan* _hilangTerakhir() const;
    // Whether a write is of the kind of the last drop on another record
    // than the one shown then, not picked by the user since.
    bool _rekamanLain(const TanpaId& t) const;
    // Binds the parent's lists not bound yet.
    void _ikatOtomatis();
    // Pins the record a lost write touched in the lists that had it
    // selected at the press.
    void _sematkan(const TanpaId& t, const QList<std::pair<QPointer<DaftarBerhalaman>, qint64>>& saatTekan);

    Opsi _opsi;
    bool _sibuk = false;
    bool _mengirim = false;
    QPointer<IngatanTakPasti> _ingatan;
    const quint64 _asal;
    QList<QPointer<DaftarBerhalaman>> _daftar;
    // The write of the last drop, while a write of its kind on another
    // record asks.
    std::optional<IngatanTakPasti::Tulisan> _jagaLain;
};
