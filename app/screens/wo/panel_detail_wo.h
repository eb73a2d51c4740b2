#pragma once
// The board's right-hand panel: the selected work order's vehicle,
// customer, complaint, warranty state, lines, notes and total, and the stage
// buttons that fit its stage, the user's rights and its warranty state. Its
// widgets are made once and show each work order in place; only the line,
// part and note rows follow the record's length, from pools of rows.
#include "data/pengguna.h"
#include "data/work_order.h"
#include "widgets/kit_fwd.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class AksiWo;
class BarisCatatanWo;
class BarisJasaWo;
class BarisPartWo;
class JudulDetailWo;
class WoPageState;

class PanelDetailWo : public QWidget {
    Q_OBJECT
public:
    PanelDetailWo(WoPageState* s, AksiWo* aksi, QWidget* parent = nullptr);
    void segarkan();
    // The mechanic-note input has the keyboard focus.
    bool catatanBerfokus() const;

    // May this user change this work order: "wo.update", not a finished
    // warranty claim, neither paid nor cancelled.
    static bool bisaUbah(const std::optional<PenggunaContoh>& u, const WoRuvo& wo);
    // The stage buttons' labels for this work order and user, in order.
    static QStringList labelAksi(const std::optional<PenggunaContoh>& u, const WoRuvo& wo, bool klaimSiap);

private:
    // The stage buttons by what they do; each button is bound to its action
    // when it is made.
    enum class JenisAksi { mulai, tungguPart, keSelesai, keDikerjakan, mekanik, klaim, cetak, batalkan };
    static QList<JenisAksi> _jenisAksi(const std::optional<PenggunaContoh>& u, const WoRuvo& wo);
    static QString _label(JenisAksi jenis, const WoRuvo& wo, bool klaimSiap);

    std::optional<PenggunaContoh> _pengguna() const;
    // Runs an action of AksiWo on the work order shown at the click.
    std::function<void()> _padaWo(std::function<void(const WoRuvo&)> aksi) const;
    QWidget* _buatAtas();
    QWidget* _buatKeluhan();
    QWidget* _buatGulir();
    QWidget* _buatKaki();
    QWidget* _barisCatatanBaru();
    void _segarkanAtas(const WoRuvo& wo, bool ubah);
    void _segarkanItem(const WoRuvo& wo, bool ubah);
    void _segarkanCatatan(const WoRuvo& wo);
    void _segarkanKaki();
    Tbl* _tombolAksi(JenisAksi jenis, const QString& label);
    void _kirimCatatan();

    WoPageState* _s;
    AksiWo* _aksi;
    QVBoxLayout* _tata;

    // Header, info grid and complaint.
    QWidget* _atas = nullptr;
    Teks* _kode = nullptr;
    QHash<QString, Lencana*> _lencanaTahap;
    Lencana* _lencanaGaransi = nullptr;
    Teks* _masuk = nullptr;
    QList<SelInfo*> _info;
    JudulDetailWo* _judulKeluhan = nullptr;
    QWidget* _tautanKeluhan = nullptr;
    Teks* _keluhan = nullptr;
    Teks* _garansi = nullptr;

    // The scrolling block keeps its place and the note input (with what is
    // typed in it and its focus) across work orders.
    QScrollArea* _gulir = nullptr;
    QVBoxLayout* _tataGulir = nullptr;
    JudulDetailWo* _judulKerja = nullptr;
    QWidget* _tautanItem = nullptr;
    QList<BarisJasaWo*> _jasa;
    JudulDetailWo* _judulPart = nullptr;
    Teks* _tanpaPart = nullptr;
    QList<BarisPartWo*> _part;
    JudulDetailWo* _judulCatatan = nullptr;
    // The note input with its button: not offered on a work order paid or
    // cancelled.
    QWidget* _tulisCatatan = nullptr;
    KotakIsian* _isianCatatan = nullptr;
    Teks* _tanpaCatatan = nullptr;
    QList<BarisCatatanWo*> _catatan;
    QWidget* _akhirCatatan = nullptr;

    // Total, stage buttons (one per kind, laid out again only when the
    // kinds shown change) and the cashier button.
    QWidget* _kaki = nullptr;
    QVBoxLayout* _tataKaki = nullptr;
    Teks* _total = nullptr;
    std::map<JenisAksi, Tbl*> _tombol;
    QWidget* _kisi = nullptr;
    QList<JenisAksi> _jenisTampil;
    Tbl* _keKasir = nullptr;

    std::optional<qint64> _idTampil;
};
