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
// already be stored and why (galat_halaman::teks shows it). The next write
// under this guard that is the same write (the same `kiriman`) or touches
// the same record (the same `rekaman`), whatever it sends, first asks the
// page's question once, naming what was sent and what the reload now shows
// (`keadaan`); only a yes sends it. Every such write is kept until the same
// write or another on its record completes, so a form with several saves
// (a draft and an order, a work order and an estimate) asks before each of
// them; a new record's saves name one `rekaman` (its supplier and lines, its
// plate) for that. After a drop, a write on any other record asks too
// (the list may have moved its selection onto it), until the user picks that
// record (dipilih) or says yes once. `semat` keeps the touched record shown
// and selected through the reload. A refused connection (nothing sent)
// stays a plain failure.
//
//   _pelaksana->jalankan({.kirim = ..., .hasil = flash,
//                         .tanpaId = PelaksanaAksi::TanpaId{
//                             .kiriman = "Penyesuaian stok OLI-01 (Masuk 5)",
//                             .rekaman = "OLI-01",
//                             .keadaan = [this] { return "Stok OLI-01 sekarang 15."; },
//                             .muatTersentuh = [this] { return _muatDetail(id); }}});
//
// Widget-free.
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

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
    };

    // A write without a request id.
    struct TanpaId {
        // What it sends, in the user's words ("Penyesuaian stok OLI-01
        // (Masuk 5)"): the texts name it, and an equal one is the same write.
        QString kiriman;
        // The record it changes ("WO-2412-0035"), when it changes one that
        // other writes of this guard change too: a write on the same record
        // after an unknown outcome asks first. Empty: only the same kiriman.
        QString rekaman{};
        // What the screen shows of that record after the reload, in one
        // sentence ("WO-2412-0035 sekarang Selesai."), named in the question.
        std::function<QString()> keadaan{};
        // The reload of what the write touches (the record, its list row,
        // balances, stock), awaited after the page's reload once the write
        // completed or its outcome went unknown, still under the guard.
        Tugas muatTersentuh{};
        // Called when the outcome went unknown, before the reload: keeps the
        // record shown and selected (DaftarBerhalaman::sematkan) even when
        // the reload takes it off the list's tab or filter.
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

    // An action runs: presses of the actions under this guard are ignored.
    bool sibuk() const { return _sibuk; }

    // Runs one action, or refuses it at once (false, nothing sent) while
    // another runs or when the user declines sending a write with an
    // unknown outcome again. Gives whether the request completed. When the
    // runner is destroyed meanwhile nothing after the request runs.
    QCoro::Task<bool> jalankan(Langkah langkah);

    // The `kiriman` of the latest write under this guard whose outcome is
    // unknown and not resolved since; all of them, oldest first.
    std::optional<QString> takPasti() const;
    QStringList semuaTakPasti() const;
    // The user picked this record (a click, a key on the list) after a drop:
    // a write on it no longer asks for being another record than the one
    // shown at the drop. Pages call it from the user's own selection only.
    void dipilih(const QString& rekaman);
    // Whether a failure is an unknown outcome (as hasil() gets it).
    static bool hasilTakPasti(std::exception_ptr e);

Q_SIGNALS:
    // sibuk() changed.
    void sibukBerubah();

private:
    void _aturSibuk(bool sibuk);
    // Asks before a write with an unknown outcome goes again; true to send.
    QCoro::Task<bool> _bolehKirim(const Langkah& langkah);

    // The write whose outcome is unknown.
    struct TakPasti {
        QString kiriman;
        QString rekaman;
        std::function<QString()> keadaan;
    };
    // The unknown write a write repeats or whose record it touches (the
    // same kiriman first), or null.
    const TakPasti* _tersentuh(const TanpaId& t) const;
    // Whether a write is on a record other than the one shown at the last
    // drop, not picked by the user since.
    bool _rekamanLain(const TanpaId& t) const;

    Opsi _opsi;
    bool _sibuk = false;
    QList<TakPasti> _takPasti;
    // The record of the last drop, while a write on another one asks.
    std::optional<QString> _jagaLain;
};
