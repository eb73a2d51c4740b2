/*
 * Holds the rules of the cashier's work-order queue, wholesale re-pricing and held carts. Stage
 * codes become labels, which the not-ready message reuses in lower case. itemHargaBaru copies an
 * item and overwrites only its price fields from one wholesale entry. The draft readers take
 * quantity, manual flag, package id and a manual line from a held cart's JSON item, and
 * terapkanDiskonDraft then restores its hand-set discount. lewatBatasManual checks a held note's
 * discount against the manual limit.
 */
#include "data/kasir_tahan.h"

#include "data/baca_json.h"
#include "data/grosir.h"
#include "data/nota_kasir.h"
#include "utils/bulat.h"

namespace kasir {

// Any code other than ready, work or hold, the empty one included, gives "Menunggu".
QString labelTahapWo(const QString& tahap)
{
    if (tahap == QLatin1String("ready"))
        return QStringLiteral("Selesai");
    if (tahap == QLatin1String("work"))
        return QStringLiteral("Dikerjakan");
    if (tahap == QLatin1String("hold"))
        return QStringLiteral("Menunggu part");
    return QStringLiteral("Menunggu");
}

QString pesanWoBelumSiap(const WoAntrean& wo)
{
    return wo.kode + QStringLiteral(" masih ") + labelTahapWo(wo.tahap).toLower()
        + QStringLiteral(" — baru bisa dibayar setelah ditandai siap bayar.");
}

// Service lines, and lines not eligible for automatic pricing, keep the price they have.
bool bolehHargaUlang(const BarisNota& b) { return b.layakOtomatis() && !b.item.jasa; }

ItemKatalog itemHargaBaru(const ItemKatalog& lama, const Json& entri)
{
    ItemKatalog k = lama;
    if (!entri.is_object())
        return k;
    // An absent list_price leaves the old list price in place rather than clearing it.
    k.harga = baca::dibulatkan(entri, "price", lama.harga);
    if (const auto daftar = baca::dibulatkanAtauTiada(entri, "list_price"))
        k.hargaDaftar = daftar;
    // The tier-info flag follows the key's presence alone. The discount value is reset to 0 so
    // that a dropped default discount does not linger, while the type is replaced only when one is
    // given.
    k.adaInfoTingkat = entri.contains("default_discount");
    const Json* dd = baca::objek(entri, "default_discount");
    k.nilaiDd = 0;
    if (dd) {
        if (const auto tipe = baca::teksAtauTiada(*dd, "type"))
            k.tipeDd = tipe;
        k.nilaiDd = baca::riil(*dd, "value");
    }
    const Json* tingkat = baca::anggota(entri, "tiers");
    // Absent tiers are read from a null value.
    k.tingkat = grosir::tingkatDariJson(tingkat ? *tingkat : Json());
    return k;
}

double qtyItemDraft(const Json& item)
{
    const Json* q = baca::anggota(item, "qty");
    // A qty that is not a number, such as the text "2", falls back to 1.
    return q && q->is_number() ? q->get<double>() : 1.0;
}

bool manualDraft(const Json& item)
{
    return baca::bendera(item, "manual");
}

std::optional<qint64> paketDraft(const Json& item)
{
    const Json* p = baca::anggota(item, "packageId");
    if (!p || !p->is_number())
        return std::nullopt;
    // A fractional id is truncated by the cast.
    return qint64(p->get<double>());
}

BarisNota barisManualDraft(const Json& item)
{
    ItemKatalog k;
    // Manual lines carry id 0 and the group Manual, so they stand outside the catalog.
    k.id = 0;
    k.jasa = baca::samaDengan(item, "type", "jasa");
    k.nama = baca::teksAtau(item, "name");
    k.grup = QStringLiteral("Manual");
    const Json* harga = baca::anggota(item, "price");
    // Price and cost go through bulat::utuh, while the commission is only cast, which drops any
    // fraction: 12.7 gives 12.
    k.harga = harga && harga->is_number() ? bulat::utuh(harga->get<double>()) : 0;
    OpsiBarisNota o;
    o.manual = true;
    if (const Json* modal = baca::anggota(item, "mCost"); modal && modal->is_number())
        o.modal = bulat::utuh(modal->get<double>());
    if (const Json* komisi = baca::anggota(item, "mComm"); komisi && komisi->is_number())
        o.komisi = qint64(komisi->get<double>());
    if (const Json* tipe = baca::anggota(item, "mCommType"))
        o.komisiTipe = baca::bentukTeks(*tipe);
    return BarisNota(k, qtyItemDraft(item), o);
}

void terapkanDiskonDraft(BarisNota& b, const Json& item)
{
    if (baca::bendera(item, "wsRemoved"))
        b.otomatisDibuang = true;
    const Json* tipe = baca::anggota(item, "discType");
    const Json* nilai = baca::anggota(item, "discValue");
    // A hand discount is restored only when the line was not auto-discounted (wsAuto) and its
    // value is positive. Any type other than persen becomes nominal. sinkronDd runs in every case.
    if (!baca::bendera(item, "wsAuto") && tipe && nilai && nilai->is_number() && nilai->get<double>() > 0) {
        b.tipeDiskon = baca::bentukTeks(*tipe) == QLatin1String("persen") ? QStringLiteral("persen")
                                                                          : QStringLiteral("nominal");
        b.nilaiDiskon = nilai->get<double>();
        b.otomatis = false;
    }
    b.sinkronDd();
}

bool lewatBatasManual(const QList<BarisNota>& baris, const DiskonNota& d)
{
    // A voucher discount is never held to the manual limit.
    if (d.kodeVoucher)
        return false;
    // Totals are worked out with no note discount, so the base is the scope's subtotal before any
    // note discount.
    const TotalNota t = hitungNota(baris, std::nullopt, 0, 0);
    const qint64 dasar = dasarDiskon(d.cakupan, t.jasa, t.part);
    return potonganNota(dasar, d.mode, d.nilai) > batasDiskonManual(dasar);
}

} // namespace kasir
