#include "data/transfer_stok.h"

#include "data/baca_json.h"
#include "data/kas_bank.h"

using kas_bank::anggota;

QString StatusTransfer::kode() const
{
    switch (_n) {
    case received:
        return QStringLiteral("received");
    case cancelled:
        return QStringLiteral("cancelled");
    case sent:
        break;
    }
    return QStringLiteral("sent");
}

QString StatusTransfer::label() const
{
    switch (_n) {
    case received:
        return QStringLiteral("Diterima");
    case cancelled:
        return QStringLiteral("Dibatalkan");
    case sent:
        break;
    }
    return QStringLiteral("Dikirim");
}

StatusTransfer StatusTransfer::dariKode(const QString& kode)
{
    for (const StatusTransfer s : {sent, received, cancelled})
        if (s.kode() == kode)
            return s;
    return sent;
}

BarisTransfer BarisTransfer::dariJson(const Json& j)
{
    BarisTransfer b;
    b.qty = kas_bank::_i(anggota(j, "qty"));
    b.sku = kas_bank::_s(anggota(j, "sku"));
    b.nama = kas_bank::_s(anggota(j, "name"));
    return b;
}

DetailTransferStok DetailTransferStok::dariJson(const Json& j)
{
    baca::wajibObjek(j, "DetailTransferStok");
    DetailTransferStok d;
    d.id = kas_bank::_i(anggota(j, "id"));
    d.kode = kas_bank::_s(anggota(j, "code"));
    d.dariCabang = kas_bank::_s(anggota(j, "from_branch"));
    d.keCabang = kas_bank::_s(anggota(j, "to_branch"));
    d.status = StatusTransfer::dariKode(kas_bank::_s(anggota(j, "status")));
    if (const Json& oleh = anggota(j, "created_by"); !oleh.is_null())
        d.dibuatOleh = kas_bank::_s(oleh);
    d.dibuat = kas_bank::waktuLokal(anggota(j, "created_at"));
    d.diterima = kas_bank::waktuLokal(anggota(j, "received_at"));
    for (const Json& b : baca::daftarAtauKosong(j, "items"))
        d.baris << BarisTransfer::dariJson(baca::wajibObjek(b, "items"));
    d.bisaTerima = baca::bendera(j, "can_receive");
    d.bisaBatal = baca::bendera(j, "can_cancel");
    return d;
}

qint64 DetailTransferStok::totalQty() const
{
    qint64 n = 0;
    for (const BarisTransfer& b : baris)
        n += b.qty;
    return n;
}
