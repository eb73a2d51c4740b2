/*
 * Implements a cashier note line: its unit price, gross amount, discount and discount label. An
 * automatic wholesale or catalog discount is kept in step with the quantity. The constructor
 * copies the options and then calls sinkronDd. The price and discount getters read the fields that
 * call set. layakOtomatis decides both whether the list price is used and whether sinkronDd may
 * act.
 */
#include "data/kasir.h"

#include "data/grosir.h"
#include "data/nota_kasir.h"
#include "utils/format.h"
#include "utils/frt.h"

#include <cmath>

BarisNota::BarisNota(ItemKatalog item_, double qty_, OpsiBarisNota opsi)
    : item(std::move(item_))
    , qty(qty_)
    , diskonTetap(opsi.diskonTetap)
    , terkunci(opsi.terkunci)
    , manual(opsi.manual)
    , modal(opsi.modal)
    , komisi(opsi.komisi)
    , komisiTipe(std::move(opsi.komisiTipe))
    , paketId(opsi.paketId)
    , paketNama(std::move(opsi.paketNama))
{
    sinkronDd();
}

bool BarisNota::layakOtomatis() const
{
    // A line qualifies only when it has tier info and a list price, is not a bundle or a bundle
    // member, was not entered by hand, and has no fixed or locked discount.
    return item.adaInfoTingkat && item.hargaDaftar && !item.paket && !manual && !paketId && !diskonTetap
        && !terkunci;
}

void BarisNota::sinkronDd()
{
    // On a line that does not qualify, the discount fields are left untouched.
    if (!layakOtomatis())
        return;
    const auto a = grosir::diskonOtomatis(item.tipeDd, *item.hargaDaftar, item.tingkat, item.nilaiDd, qty);
    const auto hapusOtomatis = [this] {
        if (otomatis) {
            tipeDiskon.reset();
            nilaiDiskon = 0;
        }
        otomatis = false;
    };
    // When the automatic discount was dropped, or none applies at this quantity, only a discount
    // that sinkronDd itself set is cleared; a hand-set one stays.
    if (otomatisDibuang || !a) {
        hapusOtomatis();
        return;
    }
    if (tipeDiskon && !otomatis) {
        // A discount set by hand stays; it counts as automatic when it matches.
        const bool persen = *tipeDiskon == QLatin1String("persen");
        const double selisih = std::abs(nilaiDiskon - a->nilai);
        // The match allows for rounding: under 0.005 points for a percent, under half a rupiah for
        // an amount. A type mismatch never matches.
        const bool cocok = persen == a->persen && selisih < (a->persen ? 0.005 : 0.5);
        otomatis = cocok;
        dariGrosir = cocok && a->grosir;
        return;
    }
    tipeDiskon = a->persen ? QStringLiteral("persen") : QStringLiteral("nominal");
    nilaiDiskon = a->nilai;
    otomatis = true;
    dariGrosir = a->grosir;
}

qint64 BarisNota::hargaSatuan() const
{
    // Qualifying lines are priced from the list price so that the automatic discount applies on
    // top of it; other lines use item.harga.
    return layakOtomatis() ? *item.hargaDaftar : item.harga;
}

qint64 BarisNota::kotor() const
{
    return frt::totalBaris(hargaSatuan(), qty);
}

qint64 BarisNota::diskon() const
{
    if (diskonTetap)
        return *diskonTetap;
    // A fixed discount overrides type and value. The negated test gives no discount for zero, a
    // negative value or NaN.
    if (!tipeDiskon || !(nilaiDiskon > 0))
        return 0;
    const qint64 k = kotor();
    if (k <= 0)
        return 0;
    return kasir::potonganBaris(k, *tipeDiskon, nilaiDiskon);
}

std::optional<QString> BarisNota::labelDiskon() const
{
    const qint64 d = diskon();
    if (d < 1)
        return std::nullopt;
    QString teks;
    if (!diskonTetap && tipeDiskon == QLatin1String("persen")) {
        teks = QStringLiteral("Diskon %1 \u2212Rp %2").arg(format::persenTeks(nilaiDiskon), kasir::ribuanTitik(d));
    } else {
        teks = QStringLiteral("Diskon \u2212Rp %1").arg(kasir::ribuanTitik(d));
    }
    if (otomatis)
        teks += dariGrosir ? QStringLiteral(" · Grosir") : QStringLiteral(" · Diskon katalog");
    return teks;
}
