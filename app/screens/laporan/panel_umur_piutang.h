#pragma once
// "Umur Piutang": today's open receivables by age — the total and one card
// per age bucket (a card filters the table to its bucket), the receivables
// with the most days overdue first, each with a WhatsApp reminder link.
#include "data/laporan.h"
#include "screens/laporan/model_lap.h"
#include "widgets/kit_fwd.h"

#include <QDate>
#include <QWidget>

class CatatKecil;
class KartuLap;
class LaporanPageState;
class TabelLap;

class PanelUmurPiutang : public QWidget {
    Q_OBJECT
public:
    explicit PanelUmurPiutang(LaporanPageState* s, QWidget* parent = nullptr);
    // The cells of one receivable's line as of a day.
    static BarisSel sel(const PiutangLap& p, QDate hariIni);

    // The total's card (0) and the buckets' (1 to 5).
    KartuLap* kartu(int i) const { return _kartu[i].kartu; }
    QString teksKartu(int i) const;
    TabelLap* tabel() const { return _tabel; }
    SaringLap* saring() const { return _saring; }
    QString teksKaki() const;
    CatatKecil* catatanTerpotong() const { return _terpotong; }

private:
    void _segarkan();
    void _segarkanEmber();

    struct Kartu {
        KartuLap* kartu;
        Teks* label;
        Teks* nilai;
        Teks* jumlah;
    };
    LaporanPageState* _s;
    Kartu _kartu[6];
    ModelLap<PiutangLap>* _model;
    SaringLap* _saring;
    TabelLap* _tabel;
    Teks* _kakiKiri;
    Teks* _kakiKanan;
    CatatKecil* _terpotong;
};
