#pragma once
// The package editor's content without widgets: its rows with their
// quantities and in-package prices, the sums per vehicle kind, the tariff
// locks (a kind with an in-package price has its tariff fixed to the sum),
// the check before saving and the above-normal warning that the per-branch
// tariff dialog shares.
#include "data/stok.h"

#include <QList>
#include <QString>

#include <optional>

namespace isi_paket {

// _Baris::nilai: an in-package price as typed; none when blank, else its digits.
std::optional<qint64> nilai(const QString& teks);
// A tariff as typed: its digits, 0 when none.
qint64 angka(const QString& teks);
// pesanDiAtasNormal: the warning for a tariff above the components' normal
// total ("Tarif …" for a plain tariff, "Harga paket …" when in-package
// prices are in use); none when the normal total is 0 or the tariff not above it.
std::optional<QString> pesanDiAtasNormal(qint64 tarif, qint64 normal, bool adaOv);
// A quantity held within its kind's bounds and rounded: a service
// 0.1 .. 999.9 in steps of 0.1, a part 1 .. 999 whole.
double batasQty(bool jasa, double qty);
// A typed quantity: a service reads a comma or point decimal, a part its
// digits; none when unreadable.
std::optional<double> bacaQty(bool jasa, const QString& teks);

} // namespace isi_paket

// One component as edited.
struct BarisPaket {
    bool jasa = false;
    qint64 refId = 0;
    QString nama;
    QString kode;
    qint64 hargaMobil = 0; // normal prices
    qint64 hargaMotor = 0;
    double qty = 1;
    QString ovMobil; // in-package prices as typed, grouped; empty: none
    QString ovMotor;

    static BarisPaket dari(const IsiPaketRuvo& i);
    qint64 harga(bool mobil) const { return mobil ? hargaMobil : hargaMotor; }
    const QString& ov(bool mobil) const { return mobil ? ovMobil : ovMotor; }
};

// _Calon: a search candidate (a service with its tariffs, a part with its
// selling price for both kinds).
struct CalonPaket {
    bool jasa = false;
    qint64 id = 0;
    QString nama;
    QString kode;
    qint64 hargaMobil = 0;
    qint64 hargaMotor = 0;
};

class IsiPaket {
public:
    // A new package (none) or the given one; the locks synchronise once.
    explicit IsiPaket(const std::optional<PaketRuvo>& paket = std::nullopt);

    const QString& nama() const { return _nama; }
    const QString& tarifMobil() const { return _tarifMobil; }
    const QString& tarifMotor() const { return _tarifMotor; }
    const QString& catatan() const { return _catatan; }
    const QList<BarisPaket>& baris() const { return _baris; }
    bool terkunci(bool mobil) const { return mobil ? _kunciMobil : _kunciMotor; }

    void aturNama(const QString& t) { _nama = t; }
    void aturCatatan(const QString& t) { _catatan = t; }
    // A tariff as typed; a locked kind keeps its sum.
    void aturTarif(bool mobil, const QString& t);
    void aturOv(int i, bool mobil, const QString& t);
    // _ubahQty: bounded and rounded for the row's kind, then the locks follow.
    void ubahQty(int i, double qty);
    // A typed quantity; an unreadable text changes nothing (false).
    bool ketikQty(int i, const QString& teks);
    // +1 step (0.1 for a service, 1 for a part) or -1.
    void langkahQty(int i, int arah);
    // _tambah: the same component again grows by one step, else a new row.
    void tambah(const CalonPaket& c);
    void hapus(int i);

    // _total: in-package prices where set, else normal prices, times quantities.
    qint64 total(bool mobil) const;
    // _normal: normal prices times quantities.
    qint64 normal(bool mobil) const;
    // _adaOv: some row has an in-package price of that kind.
    bool adaOv(bool mobil) const;
    std::optional<QString> peringatan(bool mobil) const;
    // _tanda: the fingerprint the dirty check compares.
    QString tanda() const;
    // _salah: the first failed check, none when it may be saved.
    std::optional<QString> salah() const;
    QList<BarisIsiPaket> kirim() const;

private:
    // _sinkron: a kind with an in-package price takes its sum as tariff and
    // locks; a kind that loses its last one is emptied and unlocks.
    void _sinkron();

    QString _nama;
    QString _tarifMobil;
    QString _tarifMotor;
    QString _catatan;
    QList<BarisPaket> _baris;
    bool _kunciMobil = false;
    bool _kunciMotor = false;
};
