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
// use it. Widget-free.
#include <QCoroTask>
#include <QObject>

#include <exception>
#include <functional>

class PelaksanaAksi : public QObject {
    Q_OBJECT
public:
    using Tugas = std::function<QCoro::Task<void>()>;

    struct Opsi {
        // The page's silent reload, awaited after an action before the guard
        // opens again.
        Tugas muatUlang{};
        // Whether a failed action reloads too (to show the service's state
        // again); by default only a completed one does.
        bool muatUlangSaatGagal = false;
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
    };

    explicit PelaksanaAksi(Opsi opsi, QObject* parent = nullptr);

    // An action runs: presses of the actions under this guard are ignored.
    bool sibuk() const { return _sibuk; }

    // Runs one action, or refuses it at once (false, nothing sent) while
    // another runs. Gives whether the request completed. When the runner is
    // destroyed meanwhile nothing after the request runs.
    QCoro::Task<bool> jalankan(Langkah langkah);

Q_SIGNALS:
    // sibuk() changed.
    void sibukBerubah();

private:
    void _aturSibuk(bool sibuk);

    Opsi _opsi;
    bool _sibuk = false;
};
