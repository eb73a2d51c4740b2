/*
 * Declares a KartuLogin step card whose constructor builds its controls once from a StatusLogin
 * and whose segarkan updates them afterwards. The stored Param copies and the AksiLogin copy let
 * segarkan reconfigure the boxes and restore the sign-in action after a busy spell.
 */
#pragma once
// The password card of a picked saved account, and the full form (identity
// and password) for everybody else.
#include "screens/login/kartu_login.h"
#include "widgets/isian.h"
#include "widgets/kit_fwd.h"

class CentangIngat;
class TautanAlih;

class KartuAkun : public KartuLogin {
    Q_OBJECT
public:
    KartuAkun(const StatusLogin& s, const AksiLogin& aksi, QWidget* parent = nullptr);
    void segarkan(const StatusLogin& s) override;
    QWidget* fokusAwal() const override;

    KotakIsian* isianIdentitas() const { return _identitas; }
    KotakIsian* isianSandi() const { return _sandi; }

private:
    void tambahKepalaAkun(const AkunTersimpan& akun, const AksiLogin& aksi);

    ModeLogin _mode;
    // Null when the picked-account header replaces the identity box.
    KotakIsian* _identitas = nullptr;
    KotakIsian::Param _paramIdentitas;
    KotakIsian* _sandi = nullptr;
    KotakIsian::Param _paramSandi;
    TautanAlih* _lihat = nullptr;
    CentangIngat* _ingat = nullptr;
    Teks* _galat = nullptr;
    TombolUtama* _tombol = nullptr;
    Teks* _teksTombol = nullptr;
    AksiLogin _aksi;
};
