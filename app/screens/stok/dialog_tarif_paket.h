#pragma once
// "Tarif per cabang" of a service package: the active branch's car and
// motorcycle tariffs and its price of each item inside the package; an
// empty field follows the head office. A kind whose items carry in-package
// prices has its tariff locked to their sum. It opens at the first field
// that takes a value. Enter saves; answers how the save ended (saved, or
// its answer lost and the tariffs loaded again as sent), not saved for
// "Batal" and "Tutup".
#include "screens/stok/rekaman_dialog_stok.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

class PeringatanHargaPaket;
class TarifPaketState;

class IsiTarifPaket : public QWidget {
    Q_OBJECT
public:
    explicit IsiTarifPaket(RekamanDialogStok rekaman, QWidget* parent = nullptr);
    TarifPaketState* state() const { return _s; }
    void simpan();

private:
    void _segarkan();
    QWidget* _bangunGagal();
    QWidget* _bangunIsi();
    void _isiUlang();
    void _fokusAwal();

    QString _nama;
    TarifPaketState* _s;
    QVBoxLayout* _tata;
    QWidget* _tampil = nullptr;
    bool _terbangun = false;
    Isian* _mobil = nullptr;
    Isian* _motor = nullptr;
    Teks* _kunci = nullptr;
    PeringatanHargaPaket* _peringatan = nullptr;
    QList<std::pair<Isian*, Isian*>> _sel;
    Teks* _galat = nullptr;
    Tbl* _batal = nullptr;
    Tbl* _simpan = nullptr;
};

namespace dialog_tarif_paket {

QCoro::Task<AkhirDialogStok> tampilkanDialogTarifPaket(QWidget* konteks, RekamanDialogStok rekaman);

} // namespace dialog_tarif_paket
