#pragma once
// The stage actions of the work-order board, started from the detail panel
// and the board's Enter key, each for the work order shown when it was
// pressed: each asks what it needs (a mechanic, a reason), then runs its
// request through the board's action runner. A press while an action runs
// under the guard does nothing.
#include "data/pengguna.h"
#include "data/work_order.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <optional>

class WoPageState;

class AksiWo : public QObject {
    Q_OBJECT
public:
    // konteks: the widget the dialogs open over; pengguna: the logged-in user.
    AksiWo(WoPageState* s, QWidget* konteks, std::function<std::optional<PenggunaContoh>()> pengguna,
        QObject* parent = nullptr);

    // May the user open the cashier (to take a finished work order there).
    bool bisaKasir() const;

    QCoro::Task<void> mulai(WoRuvo wo);
    QCoro::Task<void> tungguPart(WoRuvo wo);
    // "→ Selesai" and "→ Dikerjakan": the service picks the next stage.
    QCoro::Task<void> maju(WoRuvo wo);
    QCoro::Task<void> selesaikanKlaim(WoRuvo wo);
    QCoro::Task<void> batalkan(WoRuvo wo);
    QCoro::Task<void> gantiMekanik(WoRuvo wo);
    QCoro::Task<void> ubahKm(WoRuvo wo);
    QCoro::Task<void> ubahKeluhan(WoRuvo wo);
    // Sends the note input's text; the input is emptied before the guard
    // opens again.
    QCoro::Task<void> kirimCatatan(WoRuvo wo);

    // Printing, the item editor, the tick and the cashier hand-off run
    // beside the other actions, outside the board's one-at-a-time guard.
    QCoro::Task<void> cetakWo(WoRuvo wo);
    QCoro::Task<void> ubahItem(WoRuvo wo);
    void keKasir(const WoRuvo& wo);
    // Ticks a service line at once; an answer that fails takes it back.
    QCoro::Task<void> centang(const WoRuvo& wo, const ItemWoRuvo& baris);

private:
    bool _punya(const QString& izin) const;
    // Reloads the shown record after an action, under the board's guard.
    std::function<QCoro::Task<void>()> _muatDetail() const;

    WoPageState* _s;
    QWidget* _konteks;
    std::function<std::optional<PenggunaContoh>()> _pengguna;
};
