/*
 * Writes the cashier's note into a JSON cart for holding and reads a held cart back through
 * DraftKasir. susunCartDraft turns each line into an item with itemCart and adds vehicle kind,
 * customer and the manual discount. DraftKasir's readers take those keys back out, giving none or
 * defaults for missing or mistyped values. sidikBarisDraft reduces a cart's lines to text that
 * ignores their order, so cartSama can tell whether a sent cart matches a stored one.
 */
#include "data/kasir_draft.h"

#include "data/baca_json.h"
#include "data/kasir_tahan.h"

#include <QStringList>

namespace {

Json teksAtauNull(const std::optional<QString>& s)
{
    // An empty optional is written as JSON null rather than left out.
    return s ? Json(json::keStd(*s)) : Json(nullptr);
}

Json itemCart(const BarisNota& b, qsizetype posisi)
{
    Json o = Json::object();
    o["type"] = b.item.jasa ? "jasa" : "part";
    // Manual lines have no catalog id, so they get "m-" plus their position: the third line is
    // "m-2". That id means something only within this cart.
    if (b.manual)
        o["id"] = "m-" + std::to_string(posisi);
    else
        o["id"] = b.item.id;
    o["name"] = json::keStd(b.item.nama);
    o["price"] = b.hargaSatuan();
    o["qty"] = kasir::jsonQty(b.qty);
    o["manual"] = b.manual;
    // Cost and commission are written only for manual lines.
    if (b.manual && b.modal)
        o["mCost"] = *b.modal;
    if (b.manual && b.komisi) {
        o["mComm"] = *b.komisi;
        o["mCommType"] = json::keStd(b.komisiTipe);
    }
    if (const auto tersedia = b.item.tersedia())
        o["stock"] = *tersedia;
    if (b.otomatis)
        o["wsAuto"] = true;
    if (b.otomatisDibuang)
        o["wsRemoved"] = true;
    // A package line always writes its discount as nominal, holding its actual amount from
    // diskon(). Other lines write a discount only with a kind and a value above 0.
    if (b.paketId) {
        o["packageId"] = *b.paketId;
        o["packageName"] = teksAtauNull(b.paketNama);
        o["discType"] = "nominal";
        o["discValue"] = b.diskon();
    } else if (b.tipeDiskon && b.nilaiDiskon > 0) {
        o["discType"] = json::keStd(*b.tipeDiskon);
        o["discValue"] = b.nilaiDiskon;
    }
    return o;
}

} // namespace

namespace kasir {

Json susunCartDraft(const QList<BarisNota>& baris, const std::optional<DiskonNota>& diskon, bool mobil,
    const std::optional<Pelanggan>& pelanggan)
{
    Json items = Json::array();
    for (qsizetype i = 0; i < baris.size(); ++i)
        items.push_back(itemCart(baris.at(i), i));
    Json cart = Json::object();
    cart["items"] = std::move(items);
    cart["vehicleKind"] = mobil ? "mobil" : "motor";
    if (pelanggan) {
        cart["customerId"] = pelanggan->id;
        cart["customerLabel"] = json::keStd(pelanggan->nama);
        cart["customerTierDiscount"] = pelanggan->persenDiskon;
    }
    // Only a manual discount with a positive value is kept, and one carrying a voucher code is
    // dropped. Any scope other than jasa or part is written as "all".
    if (diskon && !diskon->kodeVoucher && diskon->nilai > 0) {
        const char* cakupan = diskon->cakupan == CakupanDiskon::jasa ? "jasa"
            : diskon->cakupan == CakupanDiskon::part                 ? "part"
                                                                     : "all";
        Json m = Json::object();
        m["mode"] = diskon->mode == ModeDiskon::persen ? "persen" : "nominal";
        m["value"] = diskon->nilai;
        m["scope"] = cakupan;
        m["reasonId"] = diskon->alasanId ? Json(*diskon->alasanId) : Json(nullptr);
        m["reasonLabel"] = teksAtauNull(diskon->alasanLabel);
        cart["manualDisc"] = std::move(m);
    }
    return cart;
}

QString sidikBarisDraft(const QList<Json>& items)
{
    QStringList baris;
    for (const Json& it : items) {
        // Each line becomes "type:what x qty", with "/paket:id" for a package line. Manual lines
        // go by name, simplified and case-folded, plus price, because their ids are only
        // positions. Sorting makes two carts with swapped lines give the same text.
        const QString jenis = baca::teksAtau(it, "type");
        const QString apa = manualDraft(it) ? QStringLiteral("manual:%1@%2")
                                                  .arg(baca::teksAtau(it, "name").simplified().toCaseFolded())
                                                  .arg(baca::utuh(it, "price"))
                                            : QString::number(baca::utuh(it, "id"));
        QString b = QStringLiteral("%1:%2x%3").arg(jenis, apa).arg(qtyItemDraft(it));
        if (const auto paket = paketDraft(it))
            b += QStringLiteral("/paket:%1").arg(*paket);
        baris << b;
    }
    baris.sort();
    return baris.join(QLatin1Char(';'));
}

bool cartSama(const Json& dikirim, const DraftKasir& tersimpan)
{
    // The sent cart is wrapped in a DraftKasir so both sides pass through the same readers. Only
    // lines and customer id are compared; vehicle kind and discount are not.
    const DraftKasir kirim{.cart = dikirim};
    return sidikBarisDraft(kirim.items()) == sidikBarisDraft(tersimpan.items()) &&
        kirim.pelangganId() == tersimpan.pelangganId();
}

} // namespace kasir

std::optional<QString> DraftKasir::pelangganLabel() const
{
    return baca::teksAtauTiada(cart, "customerLabel");
}

std::optional<qint64> DraftKasir::pelangganId() const
{
    // The customer id may be a number or text holding one; without the key there is none.
    const Json* v = baca::anggota(cart, "customerId");
    if (!v)
        return std::nullopt;
    if (v->is_number())
        return baca::utuhNilai(*v);
    return baca::bulatDariTeks(baca::bentukTeks(*v));
}

QList<Json> DraftKasir::items() const
{
    QList<Json> hasil;
    // A missing "items" gives an empty list; each entry goes through baca::wajibObjek.
    for (const Json& item : baca::daftarAtauKosong(cart, "items"))
        hasil.append(baca::wajibObjek(item, "items"));
    return hasil;
}

bool DraftKasir::mobil() const
{
    return baca::samaDengan(cart, "vehicleKind", "mobil");
}

bool DraftKasir::dariWo() const
{
    return baca::anggota(cart, "woInfo") != nullptr;
}

std::optional<DiskonNota> DraftKasir::diskon() const
{
    const Json* m = baca::anggota(cart, "manualDisc");
    // None when the discount is absent, not an object, or the cart has a voucher code. A value
    // rounding to 0 or less also gives none.
    if (!m || !m->is_object() || baca::anggota(cart, "voucherCode"))
        return std::nullopt;
    const qint64 nilai = baca::dibulatkan(*m, "value");
    if (nilai <= 0)
        return std::nullopt;
    DiskonNota d;
    // An unknown mode reads as rupiah and an unknown scope as all; a reason id that is not a
    // number is left empty.
    d.mode = baca::samaDengan(*m, "mode", "persen") ? ModeDiskon::persen : ModeDiskon::rupiah;
    d.nilai = nilai;
    d.cakupan = baca::samaDengan(*m, "scope", "jasa") ? CakupanDiskon::jasa
        : baca::samaDengan(*m, "scope", "part")       ? CakupanDiskon::part
                                                      : CakupanDiskon::semua;
    const Json* alasan = baca::anggota(*m, "reasonId");
    if (alasan && alasan->is_number())
        d.alasanId = baca::utuhNilai(*alasan);
    d.alasanLabel = baca::teksAtauTiada(*m, "reasonLabel");
    return d;
}
