#pragma once
// The new-transfer form in the transfer page's right panel: the
// destination branch, the part search with its results (arrows highlight,
// Enter or a click adds), the lines to send with their quantities, what is
// missing after a refused send, and "Batal" / "Kirim Transfer". Built once;
// its rows are pools set in place on the state's signals.
#include "widgets/kit_fwd.h"

#include <QList>
#include <QWidget>

class BarisHasilPart;
class BarisKirim;
class TransferStokPageState;

class PanelFormTransfer : public QWidget {
    Q_OBJECT
public:
    explicit PanelFormTransfer(TransferStokPageState* s, QWidget* parent = nullptr);

    KolomCari* cariBarang() const { return _cari; }
    PanahHasil* panah() const { return _panah; }

private:
    void _segarkanForm();
    void _segarkanHasil();
    void _enter();

    TransferStokPageState* _s;
    PanahHasil* _panah;
    Teks* _ringkasan;
    Pilih<qint64>* _cabang;
    KolomCari* _cari;
    Teks* _kosongHasil;
    QVBoxLayout* _tataHasil;
    QList<BarisHasilPart*> _hasil;
    Teks* _kosongKirim;
    QVBoxLayout* _tataKirim;
    QList<BarisKirim*> _kirim;
    Teks* _kurang;
    Tbl* _tombolKirim;
};
