#include "data/harga_cabang.h"

#include "data/baca_json.h"

// Parses the per-branch price reply, rejecting a wrong shape with GalatBaca, and names branches
// with the word "Cabang" said once.
HargaCabang HargaCabang::dariJson(const Json& j, bool untukPart)
{
    const Json& data = baca::wajibObjek(j, "harga cabang");
    HargaCabang h;
    const char* kunciUtama = untukPart ? "part" : "service";
    const Json* utama = baca::objek(data, kunciUtama);
    if (!utama)
        throw GalatBaca(QStringLiteral("harga cabang: \"%1\" tidak ada").arg(QLatin1String(kunciUtama)));
    // The id is read only so that a master object without it is rejected; its value is not kept.
    baca::utuhWajib(*utama, "id");
    h.nilaiUtama = *utama;
    // Without a branch object the name stays "-".
    if (const Json* cabang = baca::objek(data, "branch"))
        h.namaCabang = baca::teksAtau(*cabang, "name", QStringLiteral("-"));
    h.nilaiCabang = baca::objekAtauKosong(data, "override");

    const Json* semua = baca::anggota(data, "wholesale_tiers_all");
    // When "wholesale_tiers_all" is present as a list, the tiers are read from it together with
    // their customer tier ids.
    h.grosirPenuh = semua && semua->is_array();
    const Json& tingkat = h.grosirPenuh ? *semua : baca::daftarAtauKosong(data, "wholesale_tiers");
    for (const Json& t : tingkat) {
        const Json& o = baca::wajibObjek(t, "tingkat grosir");
        TingkatCabang x;
        x.minQty = baca::utuhWajib(o, "min_qty");
        const Json* persen = baca::anggota(o, "discount_percent");
        // A missing or non-number percent counts as 0.
        x.diskonPersen = persen && persen->is_number() ? persen->get<double>() : 0;
        // Tiers from the plain list carry no customer tier, so they get 0.
        x.tipePelangganId = h.grosirPenuh ? baca::utuh(o, "customer_tier_id") : 0;
        h.tingkat.append(x);
    }
    for (const Json& t : baca::daftarAtauKosong(data, "customer_tiers")) {
        const Json& o = baca::wajibObjek(t, "tipe pelanggan");
        const qint64 id = baca::utuhWajib(o, "id");
        h.tipePelanggan.append({id, baca::teksAtau(o, "name")});
    }
    return h;
}

QString sebutanCabang(const QString& nama)
{
    const QString n = nama.trimmed();
    static const QString kata = QStringLiteral("Cabang");
    // "Cabang" must stand as a whole word: "cabang Depok" is kept as is, while "Cabangbaru" and
    // "Depok" get the word in front.
    const bool sudah = n.startsWith(kata, Qt::CaseInsensitive) && (n.size() == kata.size() || n.at(kata.size()).isSpace());
    return sudah ? n : kata + QLatin1Char(' ') + n;
}
