#pragma once
// The counting view of the closing dialog: what the drawer should hold, the
// counted cash typed or counted per banknote and coin, the difference, the
// note and the two-click close. Built once the running session is loaded
// and set in place on the state's signals.
#include "widgets/isian.h"
#include "widgets/kit_fwd.h"

#include <QColor>
#include <QList>
#include <QWidget>

class TutupShiftState;

// The colour of a cash difference: green when even, red when short, amber
// when over.
QColor warnaSelisih(qint64 n);

class PanelHitungShift : public QWidget {
    Q_OBJECT
public:
    explicit PanelHitungShift(TutupShiftState* s, QWidget* parent = nullptr);
    // The counted-cash field's input (focused when the dialog opens).
    QWidget* fokusAwal() const;

private:
    // The counted-cash field showing the state's count.
    Isian::Param _paramFisik() const;
    QWidget* _bangunRingkasan();
    QWidget* _bangunPecahan();
    void _segarkan();
    void _segarkanPecahan();

    struct BarisPecahan {
        qint64 nilai = 0;
        StepperQtyKetik* stepper = nullptr;
        Teks* total = nullptr;
    };

    TutupShiftState* _s;
    Isian* _fisik;
    TautanKecil* _tautanPecahan;
    QWidget* _pecahan;
    QList<BarisPecahan> _barisPecahan;
    QWidget* _barisSelisih;
    Teks* _selisih;
    Paragraf* _galat;
    Tbl* _batal;
    Tbl* _tutup;
};
