#pragma once
// The receive-payment box of the sales history's detail panel: the method,
// the amount (the open receivable until one is typed), "Terima", the
// destination account for methods other than cash, and whether the payment
// settles the note. Made once and set in place for the note shown.
#include "widgets/kit_fwd.h"

#include <QString>
#include <QWidget>

class RiwayatPageState;
struct NotaRiwayat;

class KotakTerimaRiwayat : public QWidget {
    Q_OBJECT
public:
    explicit KotakTerimaRiwayat(RiwayatPageState* s, QWidget* parent = nullptr);
    void segarkan(const NotaRiwayat& n);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    RiwayatPageState* _s;
    Segmen<QString>* _metode;
    Isian* _jumlah;
    Tbl* _terima;
    QWidget* _barisAkun;
    Pilih<qint64>* _akun;
    Teks* _catatan;
    QString _metodeTampil; // the method the segments show
};
