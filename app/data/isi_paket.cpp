/*
 * Holds a package being edited: its name, note, car and motorcycle tariffs, and its component
 * lines. Every change to the lines goes through _sinkron. While any line carries an in-package
 * price for a vehicle kind, _sinkron sets that kind's tariff to the sum of the line values and
 * locks it; when the last such price goes, the locked tariff is cleared. total values each line at
 * its in-package price or its list price, and normal uses list prices only. peringatan, salah,
 * tanda and kirim read the resulting state.
 */
#include "data/isi_paket.h"

#include "utils/bulat.h"
#include "utils/format.h"
#include "utils/frt.h"

#include <algorithm>

namespace isi_paket {

std::optional<qint64> nilai(const QString& teks)
{
    // A blank field gives none, meaning no in-package price; a typed "0" is a price of 0.
    if (teks.trimmed().isEmpty())
        return std::nullopt;
    return format::digit(teks);
}

qint64 angka(const QString& teks)
{
    return format::digit(teks);
}

std::optional<QString> pesanDiAtasNormal(qint64 tarif, qint64 normal, bool adaOv)
{
    // No warning when the list total is 0 or less or when the tariff does not exceed it.
    if (normal <= 0 || tarif <= normal)
        return std::nullopt;
    const QString tengah = QStringLiteral("lebih tinggi ") + format::rp(tarif - normal) +
        QStringLiteral(" dari harga normal item (") + format::rp(normal) + QStringLiteral("). ");
    // With in-package prices, the customer pays the package price; without them, the message says
    // the cashier still charges the normal price.
    return adaOv ? QStringLiteral("Harga paket ") + tengah + QStringLiteral("Pelanggan akan membayar harga paket ini.")
                 : QStringLiteral("Tarif ") + tengah + QStringLiteral("Di Kasir yang ditagih tetap harga normal.");
}

double batasQty(bool jasa, double qty)
{
    // The quantity is clamped to its kind's range, then rounded by frt for that kind.
    return frt::bulatQty(jasa, std::clamp(qty, frt::qtyMin(jasa), frt::qtyMaks(jasa)));
}

std::optional<double> bacaQty(bool jasa, const QString& teks)
{
    // Services are read through parseFrt; a part needs at least one digit.
    if (jasa)
        return frt::parseFrt(teks);
    if (format::hanyaDigit(teks).isEmpty())
        return std::nullopt;
    return double(format::digit(teks));
}

} // namespace isi_paket

BarisPaket BarisPaket::dari(const IsiPaketRuvo& i)
{
    // A missing in-package price becomes an empty field.
    const auto teks = [](std::optional<qint64> v) { return v ? format::angka(*v) : QString(); };
    return {.jasa = i.jasa,
            .refId = i.refId.value_or(0),
            .nama = i.nama,
            .kode = i.kode.value_or(QString()),
            .hargaMobil = i.hargaMobil.value_or(0),
            .hargaMotor = i.hargaMotor.value_or(0),
            .qty = i.qty,
            .ovMobil = teks(i.ovMobil),
            .ovMotor = teks(i.ovMotor)};
}

IsiPaket::IsiPaket(const std::optional<PaketRuvo>& paket)
{
    if (paket) {
        _nama = paket->nama;
        _catatan = paket->catatan.value_or(QString());
        // A tariff below 1 shows as an empty field.
        const auto teks = [](qint64 v) { return v < 1 ? QString() : format::angka(v); };
        // hargaUtamaMobil and hargaUtamaMotor are used when present, else hargaMobil and
        // hargaMotor.
        _tarifMobil = teks(paket->hargaUtamaMobil.value_or(paket->hargaMobil));
        _tarifMotor = teks(paket->hargaUtamaMotor.value_or(paket->hargaMotor));
        // A component without a ref id cannot be sent back.
        for (const IsiPaketRuvo& i : paket->isi)
            if (i.refId)
                _baris.append(BarisPaket::dari(i));
    }
    // The sync runs even without a package, so the tariffs and locks start consistent with the
    // lines.
    _sinkron();
}

void IsiPaket::aturTarif(bool mobil, const QString& t)
{
    // A locked tariff ignores typing; its value comes from the line sum.
    if (!terkunci(mobil))
        (mobil ? _tarifMobil : _tarifMotor) = t;
}

void IsiPaket::aturOv(int i, bool mobil, const QString& t)
{
    if (i < 0 || i >= _baris.size())
        return;
    (mobil ? _baris[i].ovMobil : _baris[i].ovMotor) = t;
    _sinkron();
}

void IsiPaket::ubahQty(int i, double qty)
{
    if (i < 0 || i >= _baris.size())
        return;
    // The quantity is clamped and rounded before the sync recomputes any locked tariff.
    _baris[i].qty = isi_paket::batasQty(_baris[i].jasa, qty);
    _sinkron();
}

bool IsiPaket::ketikQty(int i, const QString& teks)
{
    if (i < 0 || i >= _baris.size())
        return false;
    const std::optional<double> q = isi_paket::bacaQty(_baris[i].jasa, teks);
    // Unreadable text answers false and leaves the quantity as it was.
    if (!q)
        return false;
    ubahQty(i, *q);
    return true;
}

void IsiPaket::langkahQty(int i, int arah)
{
    if (i < 0 || i >= _baris.size())
        return;
    // The step is 0.1 for a service and 1 for a part; batasQty keeps the result in range.
    ubahQty(i, _baris[i].qty + arah * (_baris[i].jasa ? 0.1 : 1.0));
}

void IsiPaket::tambah(const CalonPaket& c)
{
    // A component already listed with the same kind and ref id gets one more step instead of a
    // second line.
    for (int i = 0; i < _baris.size(); ++i)
        if (_baris[i].jasa == c.jasa && _baris[i].refId == c.id) {
            langkahQty(i, 1);
            return;
        }
    _baris.append({.jasa = c.jasa,
                   .refId = c.id,
                   .nama = c.nama,
                   .kode = c.kode,
                   .hargaMobil = c.hargaMobil,
                   .hargaMotor = c.hargaMotor,
                   .qty = 1,
                   .ovMobil = {},
                   .ovMotor = {}});
    _sinkron();
}

void IsiPaket::hapus(int i)
{
    if (i < 0 || i >= _baris.size())
        return;
    _baris.removeAt(i);
    _sinkron();
}

qint64 IsiPaket::total(bool mobil) const
{
    qint64 n = 0;
    for (const BarisPaket& b : _baris)
        n = bulat::tambah(n, frt::totalBaris(isi_paket::nilai(b.ov(mobil)).value_or(b.harga(mobil)), b.qty));
    return n;
}

qint64 IsiPaket::normal(bool mobil) const
{
    qint64 n = 0;
    for (const BarisPaket& b : _baris)
        n = bulat::tambah(n, frt::totalBaris(b.harga(mobil), b.qty));
    return n;
}

bool IsiPaket::adaOv(bool mobil) const
{
    return std::any_of(_baris.begin(), _baris.end(),
                       [mobil](const BarisPaket& b) { return isi_paket::nilai(b.ov(mobil)).has_value(); });
}

std::optional<QString> IsiPaket::peringatan(bool mobil) const
{
    return isi_paket::pesanDiAtasNormal(isi_paket::angka(mobil ? _tarifMobil : _tarifMotor), normal(mobil),
                                        adaOv(mobil));
}

void IsiPaket::_sinkron()
{
    for (bool mobil : {true, false}) {
        QString& tarif = mobil ? _tarifMobil : _tarifMotor;
        bool& kunci = mobil ? _kunciMobil : _kunciMotor;
        const bool ov = adaOv(mobil);
        // For example, an in-package price on one line makes the car tariff total(true) and locks
        // it. Removing that price clears the tariff, because it was locked. A tariff that was
        // never locked keeps what the user typed.
        if (ov)
            tarif = format::angka(total(mobil));
        else if (kunci)
            tarif.clear();
        // The lock records whether in-package prices existed at this sync, so the next sync knows
        // whether the tariff was computed.
        kunci = ov;
    }
}

QString IsiPaket::tanda() const
{
    QStringList baris;
    for (const BarisPaket& b : _baris)
        baris << QStringLiteral("%1%2x%3:%4:%5")
                     .arg(b.jasa ? QStringLiteral("true") : QStringLiteral("false"))
                     .arg(b.refId)
                     .arg(frt::qtyTeksTitik(b.qty), b.ovMobil, b.ovMotor);
    return _nama + QLatin1Char('|') + _tarifMobil + QLatin1Char('|') + _tarifMotor + QLatin1Char('|') + _catatan +
        QLatin1Char('|') + baris.join(QLatin1Char(','));
}

std::optional<QString> IsiPaket::salah() const
{
    if (_nama.trimmed().isEmpty())
        return QStringLiteral("Nama paket wajib diisi.");
    // Any in-package price counts as a filled tariff, since the locked tariff is then the line
    // sum.
    if (isi_paket::angka(_tarifMobil) < 1 && isi_paket::angka(_tarifMotor) < 1 && !adaOv(true) && !adaOv(false))
        return QStringLiteral("Minimal satu tarif (mobil/motor) wajib diisi.");
    if (_baris.isEmpty())
        return QStringLiteral("Paket wajib punya minimal 1 item (jasa/part).");
    // The in-package prices sum to the tariff that is sent.
    for (bool mobil : {true, false})
        if (adaOv(mobil) && bulat::lewatUang(total(mobil)))
            return QString::fromUtf8(bulat::pesanLewatUang);
    return std::nullopt;
}

QList<BarisIsiPaket> IsiPaket::kirim() const
{
    QList<BarisIsiPaket> out;
    for (const BarisPaket& b : _baris)
        out.append({.jasa = b.jasa,
                    .refId = b.refId,
                    .qty = b.qty,
                    .ovMobil = isi_paket::nilai(b.ovMobil),
                    .ovMotor = isi_paket::nilai(b.ovMotor)});
    return out;
}
