#pragma once
// The saved-account list: who is on duty? One row per account, picked by
// click, arrows and Enter, or its number key.
#include "screens/login/kartu_login.h"

#include <QList>

class BarisAkun;

class KartuPilih : public KartuLogin {
    Q_OBJECT
public:
    KartuPilih(const StatusLogin& s, const AksiLogin& aksi, QWidget* parent = nullptr);
    void segarkan(const StatusLogin& s) override;
    const QList<BarisAkun*>& baris() const { return _baris; }

private:
    Teks* _galat;
    Teks* _petunjuk;
    QList<BarisAkun*> _baris;
};
