#pragma once
// The board's right-hand panel: the selected work order's vehicle,
// customer, complaint, warranty state, lines, notes and total, and the stage
// buttons that fit its stage, the user's rights and its warranty state.
#include "data/pengguna.h"
#include "data/work_order.h"

#include <QWidget>

#include <optional>

class AksiWo;
class KotakIsian;
class QScrollArea;
class QVBoxLayout;
class WoPageState;

class PanelDetailWo : public QWidget {
    Q_OBJECT
public:
    PanelDetailWo(WoPageState* s, AksiWo* aksi, QWidget* parent = nullptr);
    void segarkan();
    // The mechanic-note input has the keyboard focus.
    bool catatanBerfokus() const;

    // May this user change this work order: "wo.update" and not a finished
    // warranty claim.
    static bool bisaUbah(const std::optional<PenggunaContoh>& u, const WoRuvo& wo);
    // The stage buttons' labels for this work order and user, in order.
    static QStringList labelAksi(const std::optional<PenggunaContoh>& u, const WoRuvo& wo, bool klaimSiap);

private:
    std::optional<PenggunaContoh> _pengguna() const;
    QWidget* _atasBaru(const WoRuvo& wo, bool ubah);
    QWidget* _keluhan(const WoRuvo& wo, bool ubah);
    QWidget* _itemBaru(const WoRuvo& wo, bool ubah);
    QWidget* _catatanBaru(const WoRuvo& wo);
    QWidget* _kakiBaru(const WoRuvo& wo);
    QWidget* _barisCatatanBaru();
    void _segarkanKaki();
    void _kirimCatatan();

    QWidget* _tombolAksi(const QString& label, const WoRuvo& wo);

    WoPageState* _s;
    AksiWo* _aksi;
    // Header, info grid and complaint; rebuilt on every change.
    QVBoxLayout* _tata;
    QWidget* _atas = nullptr;
    // The scrolling block keeps its place and the note input (with what is
    // typed in it and its focus) across rebuilds; the lines and notes
    // around the input are rebuilt.
    QScrollArea* _gulir = nullptr;
    QVBoxLayout* _tataGulir = nullptr;
    QWidget* _item = nullptr;
    QWidget* _barisCatatan = nullptr;
    KotakIsian* _isianCatatan = nullptr;
    QWidget* _daftarCatatan = nullptr;
    QWidget* _kaki = nullptr;
    std::optional<qint64> _idTampil;
};
