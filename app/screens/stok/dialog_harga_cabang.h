#pragma once
// "Atur per cabang": a part's or service's own values at the active branch
// (prices, discount, commission, minimum stock, shelf, wholesale tiers); an
// empty field follows the head office's value. Answers how its save
// ended (AkhirDialogStok): saved, or its answer lost and the values loaded
// again as sent. Esc, "Batal" and "Tutup" answer not saved; none of them
// closes while a save runs, so a save the service took is never reported
// as not saved.
#include "screens/stok/rekaman_dialog_stok.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

class HargaCabangState;

class IsiHargaCabang : public QWidget {
    Q_OBJECT
public:
    // tinggiJendela: the window's height, which the list of values fills
    // as far as it can.
    IsiHargaCabang(bool untukPart, RekamanDialogStok rekaman, int tinggiJendela, QWidget* parent = nullptr);
    HargaCabangState* state() const { return _s; }

private:
    void _segarkan();
    void _bangunMuat();
    QWidget* _bangunGagal();
    QWidget* _bangunIsi();
    QWidget* _barisNilai(const QString& label, const QString& kunci, bool uang, bool teks);
    QWidget* _barisPasang(const QString& label, bool komisi);
    QWidget* _bangunGrosir();
    void _isiTingkat();
    void _isiUlang();
    void _simpan();

    QString _nama;
    HargaCabangState* _s;
    int _tinggiJendela;
    QVBoxLayout* _tata;
    QWidget* _tampil = nullptr;
    bool _terbangun = false;
    QList<std::pair<QString, Isian*>> _isian;
    QWidget* _grosir = nullptr;
    QVBoxLayout* _tataTingkat = nullptr;
    QWidget* _tingkat = nullptr;
    Teks* _galat = nullptr;
    Tbl* _batal = nullptr;
    Tbl* _simpanTbl = nullptr;
};

namespace dialog_harga_cabang {

QCoro::Task<AkhirDialogStok> tampilkanDialogHargaCabang(QWidget* konteks, RekamanDialogStok rekaman,
                                                        bool untukPart);

} // namespace dialog_harga_cabang
