/*
 * Stores a sale sent to the server together with the note, totals, payment summary and payment
 * choice behind it, as versioned JSON, and reads such a record back. keJson writes through the
 * json* helpers, naming enum values from the three name tables. dariJson reads through the baca*
 * helpers, which demand every member in its exact JSON kind and throw GalatBaca otherwise.
 * dariJson turns any such failure, a version mismatch, a body without a request id or an
 * unreadable time into none. idPermintaan, kiriman and samaIsi answer questions about a stored
 * sale: its request id, a one-line label, and whether a current note matches it.
 */
#include "data/jual_terkirim.h"

#include "data/baca_json.h"
#include "data/kasir_draft.h"
#include "utils/format.h"

#include <array>
#include <utility>

// The helpers sit in the module's namespace: file-local names of a unity
// batch stay apart.
namespace jual_terkirim {

namespace {

// Written as "versi". dariJson drops a record with any other value, so a change to the layout
// needs a new number.
constexpr int versi = 1;

// ---- writing

Json teksAtauNull(const std::optional<QString>& s)
{
    // Read back by teksN, which accepts exactly a string or null.
    return s ? Json(json::keStd(*s)) : Json(nullptr);
}

// Writing and reading both look up these names, so changing a name makes records written with the
// old one fail to load.
const std::array<std::pair<MetodeBayar, const char*>, 5> namaMetode{{{MetodeBayar::tunai, "tunai"},
                                                                     {MetodeBayar::qris, "qris"},
                                                                     {MetodeBayar::kartu, "kartu"},
                                                                     {MetodeBayar::transfer, "transfer"},
                                                                     {MetodeBayar::tempo, "tempo"}}};
const std::array<std::pair<ModeDiskon, const char*>, 2> namaMode{
    {{ModeDiskon::persen, "persen"}, {ModeDiskon::rupiah, "rupiah"}}};
const std::array<std::pair<CakupanDiskon, const char*>, 4> namaCakupan{
    {{CakupanDiskon::semua, "semua"},
     {CakupanDiskon::jasa, "jasa"},
     {CakupanDiskon::part, "part"},
     {CakupanDiskon::tarifBeda, "tarif_beda"}}};

template <typename E, std::size_t N>
Json namaDari(const std::array<std::pair<E, const char*>, N>& daftar, E e)
{
    // A value missing from its table is written as null. enumDari needs a string, so that record
    // then fails to load.
    for (const auto& [nilai, nama] : daftar)
        if (nilai == e)
            return nama;
    return nullptr;
}

Json jsonItem(const ItemKatalog& i)
{
    Json tingkat = Json::array();
    for (const TingkatGrosir& t : i.tingkat)
        tingkat.push_back({{"min_qty", t.minQty}, {"persen", t.persen}});
    return {{"id", i.id},
            {"jasa", i.jasa},
            {"kode", json::keStd(i.kode)},
            {"nama", json::keStd(i.nama)},
            {"grup", json::keStd(i.grup)},
            {"harga", i.harga},
            {"stok", json::atauNull(i.stok)},
            {"dipesan", i.dipesan},
            {"konsinyasi", i.konsinyasi},
            {"paket", i.paket},
            {"jumlah_item", i.jumlahItem},
            {"harga_daftar", json::atauNull(i.hargaDaftar)},
            {"ada_info_tingkat", i.adaInfoTingkat},
            {"tipe_dd", teksAtauNull(i.tipeDd)},
            {"nilai_dd", i.nilaiDd},
            {"tingkat", std::move(tingkat)}};
}

Json jsonBaris(const BarisNota& b)
{
    // The whole catalogue item is nested in each line, so a reloaded line carries its own price,
    // stock and tiers.
    return {{"item", jsonItem(b.item)},
            {"qty", b.qty},
            {"diskon_tetap", json::atauNull(b.diskonTetap)},
            {"terkunci", b.terkunci},
            {"manual", b.manual},
            {"modal", json::atauNull(b.modal)},
            {"komisi", json::atauNull(b.komisi)},
            {"komisi_tipe", json::keStd(b.komisiTipe)},
            {"paket_id", json::atauNull(b.paketId)},
            {"paket_nama", teksAtauNull(b.paketNama)},
            {"tipe_diskon", teksAtauNull(b.tipeDiskon)},
            {"nilai_diskon", b.nilaiDiskon},
            {"otomatis", b.otomatis},
            {"dari_grosir", b.dariGrosir},
            {"otomatis_dibuang", b.otomatisDibuang}};
}

Json jsonWo(const WoAntrean& w)
{
    // Its lines are the note's.
    return {{"id", w.id},
            {"kode", json::keStd(w.kode)},
            {"tahap", json::keStd(w.tahap)},
            {"plat", json::keStd(w.plat)},
            {"kendaraan", json::keStd(w.kendaraan)},
            {"pelanggan", json::keStd(w.pelanggan)},
            {"pelanggan_id", json::atauNull(w.pelangganId)},
            {"tipe_pelanggan", json::keStd(w.tipePelanggan)},
            {"persen_diskon", w.persenDiskon},
            {"telepon", json::keStd(w.telepon)},
            {"odometer", json::atauNull(w.odometer)},
            {"mekanik", json::keStd(w.mekanik)},
            {"mobil", w.mobil}};
}

Json jsonPelanggan(const Pelanggan& p)
{
    return {{"id", p.id},
            {"nama", json::keStd(p.nama)},
            {"telepon", json::keStd(p.telepon)},
            {"tipe", json::keStd(p.tipe)},
            {"persen_diskon", p.persenDiskon}};
}

Json jsonDiskon(const DiskonNota& d)
{
    return {{"mode", namaDari(namaMode, d.mode)},
            {"nilai", d.nilai},
            {"cakupan", namaDari(namaCakupan, d.cakupan)},
            {"alasan_id", json::atauNull(d.alasanId)},
            {"alasan_label", teksAtauNull(d.alasanLabel)},
            {"kode_voucher", teksAtauNull(d.kodeVoucher)},
            {"mode_part", namaDari(namaMode, d.modePart)},
            {"nilai_part", d.nilaiPart},
            {"min_belanja", d.minBelanja},
            {"min_belanja_part", d.minBelanjaPart}};
}

Json jsonNota(const NotaKasir& n)
{
    Json baris = Json::array();
    for (const BarisNota& b : n.baris)
        baris.push_back(jsonBaris(b));
    Json tertahan = Json::array();
    // The held map goes out as [id, qty] pairs, since JSON object keys must be strings.
    for (const auto& [id, qty] : n.tertahan)
        tertahan.push_back(Json::array({id, qty}));
    // Absent parts are null, and bacaNota reads null back as none.
    return {{"wo", n.wo ? jsonWo(*n.wo) : Json(nullptr)},
            {"baris", std::move(baris)},
            {"pelanggan", n.pelanggan ? jsonPelanggan(*n.pelanggan) : Json(nullptr)},
            {"mobil", n.mobil},
            {"diskon", n.diskon ? jsonDiskon(*n.diskon) : Json(nullptr)},
            {"id_draf", json::atauNull(n.idDraf)},
            {"tertahan", std::move(tertahan)}};
}

Json jsonTotal(const TotalNota& t)
{
    return {{"jasa", t.jasa},
            {"part", t.part},
            {"diskon_pelanggan", t.diskonPelanggan},
            {"diskon_nota", t.diskonNota},
            {"diskon_nota_jasa", t.diskonNotaJasa},
            {"diskon_nota_part", t.diskonNotaPart},
            {"ppn", t.ppn},
            {"total", t.total}};
}

Json jsonRingkas(const RingkasBayar& r)
{
    return {{"total", r.total}, {"dp_tersedia", r.dpTersedia}, {"dp_dipakai", r.dpDipakai},
            {"sisa", r.sisa},   {"diterima", r.diterima},      {"kembali", r.kembali}};
}

Json jsonAkun(const std::optional<AkunBank>& a)
{
    // Null stands for no account, as bacaAkun expects.
    if (!a)
        return nullptr;
    return {{"id", a->id},
            {"bank", json::keStd(a->bank)},
            {"no_rekening", json::keStd(a->noRekening)},
            {"persen_mdr_qris", a->persenMdrQris},
            {"min_mdr_qris", a->minMdrQris}};
}

Json jsonMesin(const std::optional<MesinEdc>& m)
{
    // Null stands for no machine, as bacaMesin expects.
    if (!m)
        return nullptr;
    return {{"id", m->id},
            {"label", json::keStd(m->label)},
            {"mdr_debit", m->mdrDebit},
            {"mdr_kredit", m->mdrKredit},
            {"mdr_debit_lain", m->mdrDebitLain},
            {"mdr_kredit_lain", m->mdrKreditLain}};
}

Json jsonBarisBayar(const BarisBayar& b)
{
    // Each mixed-payment row keeps its own method, bank, machine and card details.
    return {{"metode", namaDari(namaMetode, b.metode)},
            {"jumlah", b.jumlah},
            {"bank", jsonAkun(b.bank)},
            {"edc", jsonMesin(b.edc)},
            {"digit_kartu", json::keStd(b.digitKartu)},
            {"kode_approval", json::keStd(b.kodeApproval)},
            {"kredit", b.kredit},
            {"hari_tempo", b.hariTempo},
            {"bank_lain", b.bankLain},
            {"teks_potongan", teksAtauNull(b.teksPotongan)},
            {"diterima", json::atauNull(b.diterima)}};
}

Json jsonPilihan(const PilihanBayar& p)
{
    // Null means no mixed payment. An array, even an empty one, means mixed payment, so the two
    // read back differently.
    Json campuran = nullptr;
    if (p.campuran) {
        campuran = Json::array();
        for (const BarisBayar& b : *p.campuran)
            campuran.push_back(jsonBarisBayar(b));
    }
    return {{"metode", namaDari(namaMetode, p.metode)},
            {"dibayar", json::atauNull(p.dibayar)},
            {"akun", jsonAkun(p.akun)},
            {"mesin", jsonMesin(p.mesin)},
            {"kredit", p.kredit},
            {"bank_lain", p.bankLain},
            {"teks_potongan", teksAtauNull(p.teksPotongan)},
            {"digit_kartu", json::keStd(p.digitKartu)},
            {"kode_approval", json::keStd(p.kodeApproval)},
            {"hari_tempo", p.hariTempo},
            {"pakai_dp", p.pakaiDp},
            {"campuran", std::move(campuran)}};
}

// ---- reading: every member must be there, of its kind (null where none
// may stand); anything else is a GalatBaca.

const Json& wajib(const Json& o, const char* k)
{
    // An expected object that is not one fails here, with the key in the message.
    if (!o.is_object())
        throw GalatBaca(QStringLiteral("bukan objek di %1").arg(QLatin1String(k)));
    const auto it = o.find(k);
    // A missing key fails. A key holding null passes, and the caller decides whether null is
    // allowed.
    if (it == o.end())
        throw GalatBaca(QStringLiteral("tanpa %1").arg(QLatin1String(k)));
    return *it;
}

qint64 bulatDari(const Json& v, const char* apa)
{
    // Only integer JSON numbers pass, so a value written as 5.0 fails.
    if (!v.is_number_integer())
        throw GalatBaca(QStringLiteral("%1 bukan bilangan bulat").arg(QLatin1String(apa)));
    return v.get<qint64>();
}
qint64 bil(const Json& o, const char* k)
{
    // Required member, which must be an integer.
    return bulatDari(wajib(o, k), k);
}
std::optional<qint64> bilN(const Json& o, const char* k)
{
    const Json& v = wajib(o, k);
    // Null gives none. Anything else must be an integer.
    return v.is_null() ? std::nullopt : std::optional<qint64>(bulatDari(v, k));
}
double riil(const Json& o, const char* k)
{
    const Json& v = wajib(o, k);
    // Integers pass too, so 2 reads as 2.0.
    if (!v.is_number())
        throw GalatBaca(QStringLiteral("%1 bukan bilangan").arg(QLatin1String(k)));
    return v.get<double>();
}
bool benar(const Json& o, const char* k)
{
    const Json& v = wajib(o, k);
    if (!v.is_boolean())
        throw GalatBaca(QStringLiteral("%1 bukan ya/tidak").arg(QLatin1String(k)));
    return v.get<bool>();
}
QString teksDari(const Json& v, const char* apa)
{
    // Null fails here, which is why teksN tests for null first.
    if (!v.is_string())
        throw GalatBaca(QStringLiteral("%1 bukan teks").arg(QLatin1String(apa)));
    return json::keQ(v.get<std::string>());
}
QString teks(const Json& o, const char* k)
{
    return teksDari(wajib(o, k), k);
}
std::optional<QString> teksN(const Json& o, const char* k)
{
    const Json& v = wajib(o, k);
    return v.is_null() ? std::nullopt : std::optional<QString>(teksDari(v, k));
}
const Json& daftar(const Json& o, const char* k)
{
    const Json& v = wajib(o, k);
    // Array members are read with range-for by the callers, so the kind must be checked first.
    if (!v.is_array())
        throw GalatBaca(QStringLiteral("%1 bukan daftar").arg(QLatin1String(k)));
    return v;
}

template <typename E, std::size_t N>
E enumDari(const std::array<std::pair<E, const char*>, N>& daftarNama, const Json& o, const char* k)
{
    // A non-text value fails inside teks. An unknown name fails with the name in the message.
    const QString s = teks(o, k);
    for (const auto& [nilai, nama] : daftarNama)
        if (s == QLatin1String(nama))
            return nilai;
    throw GalatBaca(QStringLiteral("%1 tidak dikenal: %2").arg(QLatin1String(k), s));
}

ItemKatalog bacaItem(const Json& j)
{
    ItemKatalog i;
    i.id = bil(j, "id");
    i.jasa = benar(j, "jasa");
    i.kode = teks(j, "kode");
    i.nama = teks(j, "nama");
    i.grup = teks(j, "grup");
    i.harga = bil(j, "harga");
    i.stok = bilN(j, "stok");
    i.dipesan = bil(j, "dipesan");
    i.konsinyasi = benar(j, "konsinyasi");
    i.paket = benar(j, "paket");
    i.jumlahItem = bil(j, "jumlah_item");
    i.hargaDaftar = bilN(j, "harga_daftar");
    i.adaInfoTingkat = benar(j, "ada_info_tingkat");
    i.tipeDd = teksN(j, "tipe_dd");
    i.nilaiDd = riil(j, "nilai_dd");
    // Every tier must hold an integer min_qty and a numeric persen, or the item fails.
    for (const Json& t : daftar(j, "tingkat"))
        i.tingkat.append({bil(t, "min_qty"), riil(t, "persen")});
    return i;
}

BarisNota bacaBaris(const Json& j)
{
    // The item and quantity go to the constructor, and the remaining members are set from the
    // record.
    BarisNota b(bacaItem(wajib(j, "item")), riil(j, "qty"));
    b.diskonTetap = bilN(j, "diskon_tetap");
    b.terkunci = benar(j, "terkunci");
    b.manual = benar(j, "manual");
    b.modal = bilN(j, "modal");
    b.komisi = bilN(j, "komisi");
    b.komisiTipe = teks(j, "komisi_tipe");
    b.paketId = bilN(j, "paket_id");
    b.paketNama = teksN(j, "paket_nama");
    b.tipeDiskon = teksN(j, "tipe_diskon");
    b.nilaiDiskon = riil(j, "nilai_diskon");
    b.otomatis = benar(j, "otomatis");
    b.dariGrosir = benar(j, "dari_grosir");
    b.otomatisDibuang = benar(j, "otomatis_dibuang");
    return b;
}

WoAntrean bacaWo(const Json& j, const QList<BarisNota>& baris)
{
    WoAntrean w;
    w.id = bil(j, "id");
    w.kode = teks(j, "kode");
    w.tahap = teks(j, "tahap");
    w.plat = teks(j, "plat");
    w.kendaraan = teks(j, "kendaraan");
    w.pelanggan = teks(j, "pelanggan");
    w.pelangganId = bilN(j, "pelanggan_id");
    w.tipePelanggan = teks(j, "tipe_pelanggan");
    w.persenDiskon = bil(j, "persen_diskon");
    w.telepon = teks(j, "telepon");
    w.odometer = bilN(j, "odometer");
    w.mekanik = teks(j, "mekanik");
    w.mobil = benar(j, "mobil");
    // jsonWo left the WO's lines out, so the note's lines are copied in.
    w.baris = baris;
    return w;
}

Pelanggan bacaPelanggan(const Json& j)
{
    Pelanggan p;
    p.id = bil(j, "id");
    p.nama = teks(j, "nama");
    p.telepon = teks(j, "telepon");
    p.tipe = teks(j, "tipe");
    p.persenDiskon = bil(j, "persen_diskon");
    return p;
}

DiskonNota bacaDiskon(const Json& j)
{
    DiskonNota d;
    d.mode = enumDari(namaMode, j, "mode");
    d.nilai = bil(j, "nilai");
    d.cakupan = enumDari(namaCakupan, j, "cakupan");
    d.alasanId = bilN(j, "alasan_id");
    d.alasanLabel = teksN(j, "alasan_label");
    d.kodeVoucher = teksN(j, "kode_voucher");
    d.modePart = enumDari(namaMode, j, "mode_part");
    d.nilaiPart = bil(j, "nilai_part");
    d.minBelanja = bil(j, "min_belanja");
    d.minBelanjaPart = bil(j, "min_belanja_part");
    return d;
}

NotaKasir bacaNota(const Json& j)
{
    NotaKasir n;
    // Lines are read first because bacaWo needs them.
    for (const Json& b : daftar(j, "baris"))
        n.baris.append(bacaBaris(b));
    // A null WO, customer or discount leaves that part empty.
    if (const Json& wo = wajib(j, "wo"); !wo.is_null())
        n.wo = bacaWo(wo, n.baris);
    if (const Json& p = wajib(j, "pelanggan"); !p.is_null())
        n.pelanggan = bacaPelanggan(p);
    n.mobil = benar(j, "mobil");
    if (const Json& d = wajib(j, "diskon"); !d.is_null())
        n.diskon = bacaDiskon(d);
    n.idDraf = bilN(j, "id_draf");
    for (const Json& t : daftar(j, "tertahan")) {
        // Each held entry must be a two-element array of integers. A repeated id keeps the last
        // quantity.
        if (!t.is_array() || t.size() != 2)
            throw GalatBaca(QStringLiteral("tertahan bukan pasangan"));
        n.tertahan[bulatDari(t.at(0), "tertahan")] = bulatDari(t.at(1), "tertahan");
    }
    return n;
}

TotalNota bacaTotal(const Json& j)
{
    // Designated initializers are evaluated in order, so the first missing or wrong member is the
    // one reported.
    return {.jasa = bil(j, "jasa"),
            .part = bil(j, "part"),
            .diskonPelanggan = bil(j, "diskon_pelanggan"),
            .diskonNota = bil(j, "diskon_nota"),
            .diskonNotaJasa = bil(j, "diskon_nota_jasa"),
            .diskonNotaPart = bil(j, "diskon_nota_part"),
            .ppn = bil(j, "ppn"),
            .total = bil(j, "total")};
}

RingkasBayar bacaRingkas(const Json& j)
{
    return {.total = bil(j, "total"),
            .dpTersedia = bil(j, "dp_tersedia"),
            .dpDipakai = bil(j, "dp_dipakai"),
            .sisa = bil(j, "sisa"),
            .diterima = bil(j, "diterima"),
            .kembali = bil(j, "kembali")};
}

std::optional<AkunBank> bacaAkun(const Json& o, const char* k)
{
    // The key must be present. A null there means no account.
    const Json& j = wajib(o, k);
    if (j.is_null())
        return std::nullopt;
    AkunBank a;
    a.id = bil(j, "id");
    a.bank = teks(j, "bank");
    a.noRekening = teks(j, "no_rekening");
    a.persenMdrQris = riil(j, "persen_mdr_qris");
    a.minMdrQris = bil(j, "min_mdr_qris");
    return a;
}

std::optional<MesinEdc> bacaMesin(const Json& o, const char* k)
{
    // The key must be present. A null there means no machine.
    const Json& j = wajib(o, k);
    if (j.is_null())
        return std::nullopt;
    MesinEdc m;
    m.id = bil(j, "id");
    m.label = teks(j, "label");
    m.mdrDebit = riil(j, "mdr_debit");
    m.mdrKredit = riil(j, "mdr_kredit");
    m.mdrDebitLain = riil(j, "mdr_debit_lain");
    m.mdrKreditLain = riil(j, "mdr_kredit_lain");
    return m;
}

BarisBayar bacaBarisBayar(const Json& j)
{
    BarisBayar b;
    b.metode = enumDari(namaMetode, j, "metode");
    b.jumlah = bil(j, "jumlah");
    // A row's bank and machine follow the same null-or-object rule as the payment choice's.
    b.bank = bacaAkun(j, "bank");
    b.edc = bacaMesin(j, "edc");
    b.digitKartu = teks(j, "digit_kartu");
    b.kodeApproval = teks(j, "kode_approval");
    b.kredit = benar(j, "kredit");
    b.hariTempo = bil(j, "hari_tempo");
    b.bankLain = benar(j, "bank_lain");
    b.teksPotongan = teksN(j, "teks_potongan");
    b.diterima = bilN(j, "diterima");
    return b;
}

PilihanBayar bacaPilihan(const Json& j)
{
    PilihanBayar p;
    p.metode = enumDari(namaMetode, j, "metode");
    p.dibayar = bilN(j, "dibayar");
    p.akun = bacaAkun(j, "akun");
    p.mesin = bacaMesin(j, "mesin");
    p.kredit = benar(j, "kredit");
    p.bankLain = benar(j, "bank_lain");
    p.teksPotongan = teksN(j, "teks_potongan");
    p.digitKartu = teks(j, "digit_kartu");
    p.kodeApproval = teks(j, "kode_approval");
    p.hariTempo = bil(j, "hari_tempo");
    p.pakaiDp = benar(j, "pakai_dp");
    // A null campuran stays none. An array, even an empty one, gives a list with one row per
    // element.
    if (!wajib(j, "campuran").is_null()) {
        p.campuran.emplace();
        for (const Json& b : daftar(j, "campuran"))
            p.campuran->append(bacaBarisBayar(b));
    }
    return p;
}

} // namespace

QString idPermintaan(const JualTerkirim& j)
{
    // An empty result comes from a non-object body or a missing or non-string client_request_id.
    // dariJson refuses a record with an empty id.
    const auto it = j.badan.is_object() ? j.badan.find("client_request_id") : j.badan.end();
    if (it == j.badan.end() || !it->is_string())
        return {};
    return json::keQ(it->get<std::string>());
}

QString kiriman(const JualTerkirim& j)
{
    // For example, "Penjualan 3 item, Rp 150.000", built from the line count and the grand total.
    return QStringLiteral("Penjualan %1 item, %2").arg(j.nota.baris.size()).arg(format::rp(j.total.total));
}

bool samaIsi(const JualTerkirim& j, const NotaKasir& nota, const TotalNota& total)
{
    const auto sidik = [](const NotaKasir& n) {
        // The lines go through the cart-draft builder with no other draft data, so only the items'
        // fingerprint is compared. The customer, note discount and payment differ only as far as
        // the total shows them.
        const Json items = kasir::susunCartDraft(n.baris, std::nullopt, n.mobil, std::nullopt)["items"];
        return kasir::sidikBarisDraft(QList<Json>(items.begin(), items.end()));
    };
    const auto wo = [](const NotaKasir& n) { return n.wo ? std::optional<qint64>(n.wo->id) : std::nullopt; };
    // A match needs the same grand total, the same WO id (or no WO on both sides) and the same
    // line fingerprint.
    return j.total.total == total.total && wo(j.nota) == wo(nota) && sidik(j.nota) == sidik(nota);
}

Json keJson(const JualTerkirim& j)
{
    // The time is written in UTC with milliseconds, and the request body is stored unchanged.
    return {{"versi", versi},
            {"waktu", json::keStd(j.waktu.toUTC().toString(Qt::ISODateWithMs))},
            {"badan", j.badan},
            {"nota", jsonNota(j.nota)},
            {"total", jsonTotal(j.total)},
            {"ringkas", jsonRingkas(j.ringkas)},
            {"pilihan", jsonPilihan(j.pilihan)}};
}

std::optional<JualTerkirim> dariJson(const Json& j)
{
    try {
        // The version is checked first. A record with a different version gives none before
        // anything else is read.
        if (bil(j, "versi") != versi)
            return std::nullopt;
        // fromString gives an invalid time for unreadable text, and that is caught by the check
        // below.
        JualTerkirim hasil{.badan = wajib(j, "badan"),
                           .nota = bacaNota(wajib(j, "nota")),
                           .total = bacaTotal(wajib(j, "total")),
                           .ringkas = bacaRingkas(wajib(j, "ringkas")),
                           .pilihan = bacaPilihan(wajib(j, "pilihan")),
                           .waktu = QDateTime::fromString(teks(j, "waktu"), Qt::ISODateWithMs)};
        // The body must be an object with a non-empty request id, and the time must be valid.
        if (!hasil.badan.is_object() || idPermintaan(hasil).isEmpty() || !hasil.waktu.isValid())
            return std::nullopt;
        return hasil;
    } catch (const GalatBaca&) {
        return std::nullopt;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

} // namespace jual_terkirim
