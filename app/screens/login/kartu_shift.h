#pragma once
// The cash-shift step: the user's work shift, the counted opening cash with
// quick amounts, and how it compares with the last closing cash.
#include "screens/login/kartu_login.h"
#include "widgets/kit_fwd.h"

#include <QList>

class ChipNominal;
class PerbandinganKas;

class KartuShift : public KartuLogin {
    Q_OBJECT
public:
    // The quick amounts, in order.
    static const QList<qint64>& nominalCepat();

    KartuShift(const StatusLogin& s, const AksiLogin& aksi, QWidget* parent = nullptr);
    void segarkan(const StatusLogin& s) override;
    QWidget* fokusAwal() const override;
    // Gives the cash box the keyboard with its whole text selected.
    void fokusKas();

    KotakIsian* isianKas() const { return _kotakKas; }
    const QList<ChipNominal*>& chip() const { return _chip; }

private:
    KotakIsian* _kotakKas;
    QList<ChipNominal*> _chip;
    PerbandinganKas* _banding;
    Teks* _galat;
    TombolUtama* _tombol;
    Teks* _teksTombol;
    QWidget* _petunjukTombol;
    AksiLogin _aksi;
};
