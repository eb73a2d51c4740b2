#pragma once
// The cashier's right panel: the note's sums and total, deposits, the
// payment method with its inputs, change or shortfall, the sale error and
// the pay button with the note's other actions. The inputs of the chosen
// method stay alive while the method stays, so typing keeps its focus.
#include "data/bayar_nota.h"
#include "data/kasir.h"
#include "widgets/isian.h"

#include <QString>
#include <QWidget>

#include <optional>

class BlokPotongan;
class KasirPage;
class PilihAsalKartu;
class PilihDasar;
class QVBoxLayout;
class Tbl;
class Teks;
template <typename T> class Segmen;
template <typename T> class Pilih;

class PanelBayar : public QWidget {
public:
    explicit PanelBayar(KasirPage* page);

    void segarkan();
    // The cash-received field (F5 puts the focus there).
    void fokusTunai();

    Tbl* tombolBayar() const { return _tombolBayar; }
    Isian* isianTunai() const { return _tunai; }
    Teks* teksKembali() const { return _kembali; }

private:
    QWidget* _ringkasan(const TotalNota& t, const RingkasBayar& r);
    QWidget* _tombolMetode(const RingkasBayar& r);
    QString _kunciIsi(const RingkasBayar& r) const;
    QWidget* _bangunIsi();
    void _aturIsi(const RingkasBayar& r);
    Isian::Param _paramTunai(const QString& teks);
    // True, with the inputs shown again as they were, while the page takes
    // no change of the payment.
    bool _terkunci();

    KasirPage* _page;
    QVBoxLayout* _l;
    QWidget* _ringkasW = nullptr;
    QWidget* _metodeW = nullptr;
    QWidget* _isiW = nullptr;
    QString _kunci;
    Teks* _galat;
    Tbl* _tombolBayar;
    Tbl* _tombolSimpan;
    Tbl* _tombolEstimasi;
    Tbl* _tombolBatal;

    // inputs of the chosen method (those that exist for it)
    Isian* _tunai = nullptr;
    Teks* _kembali = nullptr;
    Pilih<qint64>* _pilihAkun = nullptr;
    Pilih<qint64>* _pilihMesin = nullptr;
    BlokPotongan* _blok = nullptr;
    Segmen<bool>* _kredit = nullptr;
    PilihAsalKartu* _asal = nullptr;
    Isian* _digit = nullptr;
    Isian* _approval = nullptr;
    Isian* _hari = nullptr;
};
