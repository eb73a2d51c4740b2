// Bodies of the sale and of a held note, and the sale's client request id.
#include "services/kasir_api.h"

#include "utils/acak.h"
#include "data/baca_json.h"

namespace kasir_api {
namespace {

// The ids keep their order; an empty list gives an empty JSON array.
Json angkaDaftar(const QList<qint64>& ids)
{
    Json daftar = Json::array();
    for (const qint64 id : ids)
        daftar.push_back(id);
    return daftar;
}

// Every scope other than jasa and part, including tarifBeda and semua, is sent as "all".
const char* kodeCakupan(CakupanDiskon c)
{
    switch (c) {
    case CakupanDiskon::jasa:
        return "jasa";
    case CakupanDiskon::part:
        return "part";
    default:
        return "all";
    }
}

// The members that a card, QRIS, transfer or credit-terms payment adds,
// the same for the single payment and for a mixed row.
struct RincianMetode {
    MetodeBayar metode;
    // These members are references into the caller's object, so a RincianMetode must not outlive
    // it; both callers build it inside the call to tambahRincian.
    const std::optional<AkunBank>& bank;
    const std::optional<MesinEdc>& edc;
    const QString& digitKartu;
    const QString& kodeApproval;
    bool kredit;
    bool bankLain;
    std::optional<double> persenPotongan;
    qint64 hariTempo;
};

// Adds only what the method needs: the bank for QRIS or transfer when an account is chosen, the
// EDC and card fields for a card, "mdr_percent" for card or QRIS when set, and "tempo_days" for
// credit terms, while cash adds nothing. Example: a debit card of the own bank with no EDC adds
// card_last4, approval_code, card_type "debit" and card_scope "own".
void tambahRincian(Json& o, const RincianMetode& r)
{
    if ((r.metode == MetodeBayar::qris || r.metode == MetodeBayar::transfer) && r.bank)
        o["bank_account_id"] = r.bank->id;
    if (r.metode == MetodeBayar::kartu) {
        if (r.edc)
            o["edc_machine_id"] = r.edc->id;
        o["card_last4"] = json::keStd(r.digitKartu);
        o["approval_code"] = json::keStd(r.kodeApproval);
        o["card_type"] = r.kredit ? "credit" : "debit";
        o["card_scope"] = r.bankLain ? "other" : "own";
    }
    if ((r.metode == MetodeBayar::kartu || r.metode == MetodeBayar::qris) && r.persenPotongan)
        o["mdr_percent"] = *r.persenPotongan;
    if (r.metode == MetodeBayar::tempo)
        o["tempo_days"] = r.hariTempo;
}

} // namespace

QString idPermintaanBaru()
{
    return acak::hex(12);
}

QString IdPermintaanNota::ambil()
{
    // The first call makes the id and later calls return the same one until lepas(), so every
    // attempt at one note sends the same client_request_id.
    if (!_id)
        _id = idPermintaanBaru();
    return *_id;
}

Json jsonBaris(const BarisNota& b)
{
    Json o = Json::object();
    o["type"] = b.item.jasa ? "jasa" : "part";
    // A manual line has no catalog id, so it carries its own name and price, with cost and
    // commission only when set; a catalog line sends its id, plus "dd" 1 only when layakOtomatis()
    // holds.
    if (b.manual) {
        o["manual"] = true;
        o["name"] = json::keStd(b.item.nama);
        o["price"] = b.item.harga;
        if (b.modal)
            o["cost"] = *b.modal;
        if (b.komisi) {
            o["commission"] = *b.komisi;
            o["commission_type"] = json::keStd(b.komisiTipe);
        }
    } else {
        o["id"] = b.item.id;
        if (b.layakOtomatis())
            o["dd"] = 1;
    }
    o["qty"] = kasir::jsonQty(b.qty);
    if (b.paketId)
        o["package_id"] = *b.paketId;
    // A line discount goes out only with a type and a value above 0. "persen" sends the percent
    // itself, and any other type goes as "nominal" with the amount from diskon(), not nilaiDiskon:
    // type "persen" with value 10 sends discount_value 10.
    if (b.tipeDiskon && b.nilaiDiskon > 0) {
        const bool persen = *b.tipeDiskon == QLatin1String("persen");
        o["discount_type"] = persen ? "persen" : "nominal";
        if (persen)
            o["discount_value"] = b.nilaiDiskon;
        else
            o["discount_value"] = b.diskon();
    }
    return o;
}

Json jsonBarisBayar(const BarisBayar& b)
{
    Json o = Json::object();
    o["method"] = json::keStd(kasir::kodeMetode(b.metode));
    o["amount"] = b.jumlah;
    // Cash falls back to the row amount when nothing received is set: amount 50000 with no
    // diterima sends tendered 50000.
    if (b.metode == MetodeBayar::tunai)
        o["tendered"] = b.diterima.value_or(b.jumlah);
    // A row without potongan text sends no MDR percent.
    std::optional<double> potongan;
    if (b.teksPotongan)
        potongan = b.potonganBerlaku();
    tambahRincian(o, {b.metode, b.bank, b.edc, b.digitKartu, b.kodeApproval, b.kredit, b.bankLain, potongan,
                         b.hariTempo});
    return o;
}

MasukanBayar masukanBayar(const NotaKasir& n, const TotalNota& t, const RingkasBayar& r, const QList<UangMuka>& dp,
    const PilihanBayar& p, QString idPermintaan)
{
    MasukanBayar m;
    m.woId = n.wo ? std::optional<qint64>(n.wo->id) : std::nullopt;
    m.baris = n.baris;
    m.mobil = n.mobil;
    m.pelanggan = n.pelanggan;
    m.idDraf = n.idDraf;
    m.diskon = n.diskon;
    m.total = t.total;
    for (const UangMuka& u : dp)
        m.idDp.append(u.id);
    m.jumlahDp = r.dpDipakai;
    m.campuran = p.campuran;
    m.metode = p.metode;
    // With no paid amount entered, the received sum defaults to the remaining balance r.sisa.
    m.diterima = p.dibayar.value_or(r.sisa);
    m.bank = p.akun;
    m.edc = p.mesin;
    m.digitKartu = p.digitKartu;
    m.kodeApproval = p.kodeApproval;
    m.kredit = p.kredit;
    m.bankLain = p.bankLain;
    // The typed MDR text becomes the percent to send, or none, through bayar_nota::potonganKirim.
    m.persenPotongan = bayar_nota::potonganKirim(p.teksPotongan);
    m.hariTempo = p.hariTempo;
    m.idPermintaan = std::move(idPermintaan);
    return m;
}

Json susunBadanBayar(const MasukanBayar& m)
{
    Json o = Json::object();
    if (m.idPermintaan)
        o["client_request_id"] = json::keStd(*m.idPermintaan);
    if (m.woId)
        o["wo_id"] = *m.woId;
    if (m.idDraf)
        o["draft_id"] = *m.idDraf;
    // With a work order only wo_id names the note; lines, vehicle_kind and customer_id are sent
    // only for a note without one.
    if (!m.woId) {
        Json baris = Json::array();
        for (const BarisNota& b : m.baris)
            baris.push_back(jsonBaris(b));
        o["lines"] = std::move(baris);
        o["vehicle_kind"] = m.mobil ? "mobil" : "motor";
        if (m.pelanggan)
            o["customer_id"] = m.pelanggan->id;
    }
    // A voucher code comes first: when set, only voucher_code is sent and any manual discount is
    // left out; a manual discount goes only with a value above 0.
    if (m.diskon && m.diskon->kodeVoucher) {
        o["voucher_code"] = json::keStd(*m.diskon->kodeVoucher);
    } else if (m.diskon && m.diskon->nilai > 0) {
        Json d = Json::object();
        d["mode"] = m.diskon->mode == ModeDiskon::persen ? "persen" : "rupiah";
        d["value"] = m.diskon->nilai;
        d["scope"] = kodeCakupan(m.diskon->cakupan);
        if (m.diskon->alasanId)
            d["reason_id"] = *m.diskon->alasanId;
        o["discount"] = std::move(d);
    }
    o["expected_total"] = m.total;
    // The deposit block needs both an amount above 0 and at least one deposit id.
    if (m.jumlahDp > 0 && !m.idDp.isEmpty()) {
        Json dp = Json::object();
        dp["ids"] = angkaDaftar(m.idDp);
        dp["amount"] = m.jumlahDp;
        o["deposit"] = std::move(dp);
    }
    // The deposit covers the note when it is at least the total and at least 1; then the payment
    // is "deposit" alone and any mixed rows or chosen method are not sent. Total 200000 with
    // jumlahDp 250000 takes this branch, while total 0 with jumlahDp 0 does not and falls through.
    const bool dpMenutup = m.jumlahDp >= m.total && m.jumlahDp >= 1;
    if (dpMenutup) {
        Json p = Json::object();
        p["method"] = "deposit";
        p["deposit_ids"] = angkaDaftar(m.idDp);
        o["payment"] = std::move(p);
    } else if (m.campuran && !m.campuran->isEmpty()) {
        Json rows = Json::array();
        for (const BarisBayar& b : *m.campuran)
            rows.push_back(jsonBarisBayar(b));
        o["payments"] = std::move(rows);
    } else {
        Json p = Json::object();
        p["method"] = json::keStd(kasir::kodeMetode(m.metode));
        if (m.metode == MetodeBayar::tunai)
            p["tendered"] = m.diterima;
        tambahRincian(p, {m.metode, m.bank, m.edc, m.digitKartu, m.kodeApproval, m.kredit, m.bankLain,
                             m.persenPotongan, m.hariTempo});
        o["payment"] = std::move(p);
    }
    return o;
}

Json susunBadanDraft(const Json& cart, std::optional<qint64> id, qint64 total)
{
    Json o = Json::object();
    if (id)
        o["id"] = *id;
    // "label" is always sent, as null.
    o["label"] = nullptr;
    o["total"] = total;
    o["cart"] = cart;
    return o;
}

DraftKasir bacaDraft(const Json& data)
{
    // The label is only checked, never kept; the cart is copied only when baca::objek finds it,
    // else d.cart keeps its default.
    baca::wajibObjek(data, "draft");
    if (const Json* label = baca::anggota(data, "label"); label && !label->is_string())
        throw GalatBaca(QStringLiteral("label"));
    DraftKasir d;
    if (const Json* cart = baca::objek(data, "cart"))
        d.cart = *cart;
    return d;
}

} // namespace kasir_api
