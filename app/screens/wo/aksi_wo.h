#pragma once
// The stage actions of the work-order board, started from the detail panel
// and the board's Enter key: each asks what it needs (a mechanic, a reason),
// then runs its request through the board's action runner.
#include "data/pengguna.h"
#include "data/work_order.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <optional>

class QWidget;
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
    void keKasir(const WoRuvo& wo);

private:
    WoPageState* _s;
    QWidget* _konteks;
    std::function<std::optional<PenggunaContoh>()> _pengguna;
};
