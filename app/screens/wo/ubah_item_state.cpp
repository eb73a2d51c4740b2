#include "screens/wo/ubah_item_state.h"

#include "services/galat_halaman.h"
#include "services/estimasi_api.h"
#include "services/kasir_api.h"
#include "services/wo_api.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

Q_LOGGING_CATEGORY(logUbahItem, "ovra.wo.item")

UbahItemState::UbahItemState(SumberUbahItem sumber, Opsi opsi, QObject* parent)
    : QObject(parent), _sumber(std::move(sumber)), _opsi(opsi), _baris(_sumber.baris),
      _tunda(new QTimer(this))
{
    _tunda->setSingleShot(true);
    _tunda->setInterval(_opsi.tundaCari);
    connect(_tunda, &QTimer::timeout, this, [this] { _jalankanCari(_teksCari); });
}

const BarisEditorItem* UbahItemState::cariBaris(int urut) const
{
    for (const BarisEditorItem& b : _baris)
        if (b.urut == urut)
            return &b;
    return nullptr;
}

qint64 UbahItemState::total() const
{
    qint64 n = 0;
    for (const BarisEditorItem& b : _baris)
        n += b.kotor();
    return n;
}

BarisEditorItem* UbahItemState::_baris_(int urut)
{
    return const_cast<BarisEditorItem*>(cariBaris(urut));
}

void UbahItemState::cari(const QString& teks)
{
    _tunda->stop();
    _teksCari = teks;
    if (teks.trimmed().isEmpty()) {
        ++_nomorCari;
        _hasil.clear();
        _mencari = false;
        Q_EMIT hasilBerubah();
        return;
    }
    _tunda->start();
}

QCoro::Task<void> UbahItemState::_jalankanCari(QString teks)
{
    const int nomor = ++_nomorCari;
    _mencari = true;
    Q_EMIT hasilBerubah();
    QPointer<UbahItemState> diri(this);
    try {
        // Named, not a braced temporary: GCC 12 destroys aggregate temporaries
        // of an awaited call twice.
        kasir_api::OpsiKatalog opsi;
        opsi.q = teks;
        opsi.mobil = mobil();
        const QList<ItemKatalog> katalog = co_await kasir_api::muatKatalog(std::move(opsi));
        if (!diri || nomor != _nomorCari)
            co_return;
        _hasil.clear();
        for (const ItemKatalog& k : katalog) {
            if (_hasil.size() == 8)
                break;
            if (!k.paket)
                _hasil.append(k);
        }
    } catch (const std::exception& e) {
        qCWarning(logUbahItem) << "cari katalog gagal:" << e.what();
        if (!diri || nomor != _nomorCari)
            co_return;
    }
    _mencari = false;
    Q_EMIT hasilBerubah();
}

void UbahItemState::tambah(const ItemKatalog& item)
{
    ubah_item::tambahKatalog(_baris, item, estimasi());
    _tunda->stop();
    ++_nomorCari;
    _teksCari.clear();
    _hasil.clear();
    _mencari = false;
    Q_EMIT cariSelesai();
    Q_EMIT hasilBerubah();
    Q_EMIT barisBerubah();
}

void UbahItemState::langkah(int urut, int arah)
{
    if (BarisEditorItem* b = _baris_(urut)) {
        ubah_item::ubahQty(*b, b->qty + arah * b->langkah());
        Q_EMIT barisBerubah();
    }
}

void UbahItemState::ketikQty(int urut, const QString& teks)
{
    BarisEditorItem* b = _baris_(urut);
    if (!b)
        return;
    const std::optional<double> q = ubah_item::bacaQtyKetik(b->jasa, teks, estimasi());
    if (!q) {
        if (!b->jasa && !estimasi() && (teks.contains(u'.') || teks.contains(u',')))
            _aturGalat(QString::fromUtf8(ubah_item::pesanQtyPart));
        Q_EMIT barisBerubah();
        return;
    }
    ubah_item::ubahQty(*b, *q);
    Q_EMIT barisBerubah();
}

void UbahItemState::hapus(int urut)
{
    const BarisEditorItem* b = cariBaris(urut);
    if (!b || b->selesai)
        return;
    _baris.removeIf([urut](const BarisEditorItem& x) { return x.urut == urut; });
    Q_EMIT barisBerubah();
}

void UbahItemState::aturDiskon(int urut, const diskon_baris::Diskon& d)
{
    if (BarisEditorItem* b = _baris_(urut)) {
        ubah_item::aturDiskon(*b, d.tipe, d.nilai);
        Q_EMIT barisBerubah();
    }
}

void UbahItemState::tambahManual(const BarisNota& manual)
{
    ubah_item::tambahManual(_baris, manual);
    Q_EMIT barisBerubah();
}

void UbahItemState::_aturGalat(const QString& teks)
{
    _galat = teks;
}

QCoro::Task<bool> UbahItemState::simpan()
{
    if (!bisaSimpan())
        co_return false;
    _menyimpan = true;
    _galat.clear();
    Q_EMIT barisBerubah();
    QPointer<UbahItemState> diri(this);
    try {
        QList<BarisUbahItemWo> baris = ubah_item::permintaan(_baris);
        if (estimasi())
            co_await estimasi_api::ubahItemEstimasi(_sumber.id, std::move(baris));
        else
            co_await wo_api::ubahItemWo(_sumber.id, std::move(baris));
        co_return true;
    } catch (...) {
        const QString teks = galat_halaman::teks(std::current_exception(),
                                                 QString::fromUtf8(galat_halaman::tanpaKoneksiSingkat));
        if (diri) {
            _menyimpan = false;
            _galat = teks;
        }
    }
    if (diri)
        Q_EMIT barisBerubah();
    co_return false;
}
