#pragma once
// What the login screen shows: the step, the mode of the account step and
// the values the cards draw from; and the actions the cards hand back.
#include "data/pengguna.h"
#include "services/akun_tersimpan.h"
#include "services/layanan.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

enum class LangkahLogin { akun, shift, selesai };
enum class ModeLogin { pilih, sandi, baru };

struct StatusLogin {
    LangkahLogin langkah = LangkahLogin::akun;
    ModeLogin mode = ModeLogin::baru;
    QList<AkunTersimpan> daftarAkun;
    std::optional<AkunTersimpan> akunDipilih;
    int sorot = 0;
    std::optional<PenggunaContoh> penggunaMasuk;
    QString teksIdentitas;
    QString teksSandi;
    bool lihatSandi = false;
    bool ingat = true;
    bool sibuk = false;
    // The opening of the cash session is on its way (not while the question
    // before a resend is open): what "Membuka shift…" shows.
    bool membukaShift = false;
    QString galat;
    qint64 nominalKas = 0;
    std::optional<ShiftTerakhir> shiftTerakhir;
    QString judulSelesai;
    QString pesanSelesai;
};

struct AksiLogin {
    std::function<void(const AkunTersimpan&)> pilihAkun;
    std::function<void(const AkunTersimpan&)> lupakan;
    std::function<void()> akunLain;
    std::function<void()> keDaftar;
    std::function<void()> masuk;
    std::function<void()> lupaSandi;
    std::function<void()> alihLihat;
    std::function<void()> alihIngat;
    std::function<void(const QString&)> ubahIdentitas;
    std::function<void(const QString&)> ubahSandi;
    std::function<void(const QString&)> ubahKas;
    std::function<void(qint64)> pilihKas;
    std::function<void()> bukaShift;
    std::function<void()> kembali;
};
