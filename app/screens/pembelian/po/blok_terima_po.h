#pragma once
// The detail panel's receipt block: per line of the order the ordered and
// received quantities and a field for what came now, "Terima semua sisa",
// the delivery-note number with the units about to enter stock, and, when a
// typed line stays short, what happens to the rest. Built once and set in
// place; typing refreshes it on the state's receipt signal.
#include "data/pembelian.h"
#include "widgets/kit_fwd.h"

#include <QList>
#include <QWidget>

#include <optional>

class BarisTerimaPoW;
class PoViewState;

class BlokTerimaPo : public QWidget {
    Q_OBJECT
public:
    explicit BlokTerimaPo(PoViewState* s, QWidget* parent = nullptr);
    // The order received.
    void atur(const DetailPo& d);
    // The first line's field that can take a quantity.
    void fokuskanPertama();

private:
    void _segarkan();

    PoViewState* _s;
    std::optional<DetailPo> _d;
    QVBoxLayout* _tataBaris;
    QList<BarisTerimaPoW*> _baris;
    Isian* _noSj;
    Teks* _catatan;
    QWidget* _selisih;
    Pilih<QString>* _tindak;
    KendaliFokus* _kunciTindak;
};
