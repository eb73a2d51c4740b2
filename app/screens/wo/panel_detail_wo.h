#pragma once
// The board's right-hand panel: the selected work order's vehicle,
// customer, complaint, warranty state, lines, notes and total, and the stage
// buttons that fit its stage, the user's rights and its warranty state.
#include "data/pengguna.h"
#include "data/work_order.h"

#include <QWidget>

#include <optional>

class AksiWo;
class QVBoxLayout;
class WoPageState;

class PanelDetailWo : public QWidget {
    Q_OBJECT
public:
    PanelDetailWo(WoPageState* s, AksiWo* aksi, QWidget* parent = nullptr);
    void segarkan();

    // May this user change this work order: "wo.update" and not a finished
    // warranty claim.
    static bool bisaUbah(const std::optional<PenggunaContoh>& u, const WoRuvo& wo);
    // The stage buttons' labels for this work order and user, in order.
    static QStringList labelAksi(const std::optional<PenggunaContoh>& u, const WoRuvo& wo, bool klaimSiap);

private:
    std::optional<PenggunaContoh> _pengguna() const;
    QWidget* _bangun(const WoRuvo& wo);
    QWidget* _keluhan(const WoRuvo& wo, bool ubah);
    QWidget* _gulir(const WoRuvo& wo, bool ubah);
    QWidget* _kaki(const WoRuvo& wo);

    QWidget* _tombolAksi(const QString& label, const WoRuvo& wo);

    WoPageState* _s;
    AksiWo* _aksi;
    QVBoxLayout* _tata;
    QWidget* _isi = nullptr;
};
