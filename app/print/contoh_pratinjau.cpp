/*
 * Builds fixed sample documents, one per document kind keyed by a short string, and derives from
 * them what a print preview shows. The preview shows header fields and total rows filtered by the
 * content switches of printer_page::Atur, numbered table rows, the footer text, the copy names and
 * the grand total as a number. isiContoh builds every sample once into a function-local static
 * map, and each other function reads through it, so all of them see the same data for a key. Total
 * amounts are stored as preformatted text with dot thousand separators, and totalBesar parses them
 * back.
 */
#include "print/contoh_pratinjau.h"

#include "utils/format.h"
#include "utils/frt.h"

#include <QMap>

namespace pratinjau {

namespace {

// These are the only tag values the samples use. saring matches staff by value, and it treats any
// other non-empty tag, such as vehicle, as a vehicle field.
const QString staff = QStringLiteral("staff");
const QString vehicle = QStringLiteral("vehicle");

// When harga is left empty the row carries a quantity only, and barisDatar then leaves its price
// and amount columns blank.
Item item(const char* nama, double qty, std::optional<qint64> harga = std::nullopt)
{
    return Item{QString::fromUtf8(nama), qty, harga};
}

// The transfer sample has no prices and no total rows, so its table shows quantities only and
// totalBesar returns 0 for it.
Isi sj()
{
    Isi i;
    // The roll title is set to the same text as the sheet title. struk leaves judulThermal empty
    // instead, so it gets no title line on the roll.
    i.judulThermal = i.judul = QStringLiteral("SURAT JALAN TRANSFER");
    i.nomor = QStringLiteral("TRF-2610-0007");
    i.info = {{QStringLiteral("No."), QStringLiteral("TRF-2610-0007"), {}},
              {QStringLiteral("Tanggal"), QStringLiteral("21 Oktober 2026"), {}},
              {QStringLiteral("Dari cabang"), QStringLiteral("Cabang Pusat"), {}},
              {QStringLiteral("Ke cabang"), QStringLiteral("Cabang Depok"), {}},
              {QStringLiteral("Dikirim oleh"), QStringLiteral("Dedi Kurniawan"), staff}};
    i.kelompok = {{QStringLiteral("BARANG"), {item("Oli Mesin 1L", 3), item("Filter Oli", 2)}}};
    i.ttd = {QStringLiteral("Pengirim"), QStringLiteral("Pembawa"), QStringLiteral("Penerima")};
    return i;
}

Isi kk()
{
    Isi i;
    i.judulThermal = i.judul = QStringLiteral("BUKTI KAS KELUAR");
    i.nomor = QStringLiteral("KK-0396");
    i.info = {{QStringLiteral("No."), QStringLiteral("KK-0396"), {}},
              {QStringLiteral("Tanggal"), QStringLiteral("21 Oktober 2026"), {}},
              {QStringLiteral("Kategori"), QStringLiteral("Operasional"), {}},
              {QStringLiteral("Dibayar dari"), QStringLiteral("Kas Tunai Cabang"), {}},
              {QStringLiteral("Dicatat oleh"), QStringLiteral("Rina Marlina"), staff}};
    i.catatan = {{QStringLiteral("Keterangan"), QStringLiteral("Bensin motor operasional.")}};
    i.kelompok = {{QStringLiteral("PENGELUARAN"), {item("Bensin motor operasional", 1, 45000)}}};
    // The total fields are label, nilai, tebal, pajak. The bold row here makes totalBesar return
    // 45000.
    i.total = {{QStringLiteral("JUMLAH"), QStringLiteral("45.000"), true, false}};
    i.ttd = {QStringLiteral("Penerima"), QStringLiteral("Disetujui"), QStringLiteral("Kasir")};
    return i;
}

Isi po()
{
    Isi i;
    i.judulThermal = i.judul = QStringLiteral("PURCHASE ORDER");
    i.nomor = QStringLiteral("PO-2610-014");
    i.info = {{QStringLiteral("No. PO"), QStringLiteral("PO-2610-014"), {}},
              {QStringLiteral("Tanggal"), QStringLiteral("19/10/26"), {}},
              {QStringLiteral("Estimasi tiba"), QStringLiteral("24/10/26"), {}},
              {QStringLiteral("Pemasok"), QStringLiteral("CV Sumber Part Abadi · 021-5550142"), {}},
              {QStringLiteral("Dibuat oleh"), QStringLiteral("Hendra Gunawan"), staff}};
    i.catatan = {{QStringLiteral("Catatan"), QStringLiteral("Kirim sebelum Jumat, mohon sertakan faktur.")}};
    i.kelompok = {{QStringLiteral("BARANG"),
                   {item("Oli Mesin 10W-40 Semi Sintetik", 24, 68000), item("Filter Oli Avanza/Xenia", 12, 24000),
                    item("Busi Iridium", 16, 72000)}}};
    // The amounts are text and are not recomputed from the items. Worked: 24×68.000 + 12×24.000 +
    // 16×72.000 = 3.072.000. Less 5% (153.600) this is 2.918.400, 11% of that is 321.024, and
    // adding 25.000 shipping gives 3.264.424. Editing an item means editing these rows by hand.
    i.total = {{QStringLiteral("Subtotal"), QStringLiteral("3.072.000"), false, false},
               {QStringLiteral("Diskon 5%"), QStringLiteral("-153.600"), false, false},
               {QStringLiteral("PPN 11%"), QStringLiteral("321.024"), false, true},
               {QStringLiteral("Ongkos kirim"), QStringLiteral("25.000"), false, false},
               {QStringLiteral("TOTAL PESANAN"), QStringLiteral("3.264.424"), true, false}};
    i.ttd = {QStringLiteral("Dipesan oleh"), QStringLiteral("Disetujui"), QStringLiteral("Pemasok")};
    return i;
}

Isi struk()
{
    Isi i;
    // judulThermal stays empty, so the roll prints no title line for this kind.
    i.judul = QStringLiteral("NOTA PENJUALAN");
    i.nomor = QStringLiteral("INV/2610/19/0012");
    i.info = {{QStringLiteral("No. Nota"), QStringLiteral("INV/2610/19/0012"), {}},
              {QStringLiteral("Tanggal"), QStringLiteral("19/10/26 10:42"), {}},
              {QStringLiteral("Kasir"), QStringLiteral("Rina Marlina"), staff},
              {QStringLiteral("Pelanggan"), QStringLiteral("Budi Santoso"), {}},
              {QStringLiteral("No. Polisi"), QStringLiteral("B 1234 KJT"), vehicle},
              {QStringLiteral("KM"), QStringLiteral("48.210"), vehicle}};
    i.kelompok = {{QStringLiteral("JASA"), {item("Servis Ringan (Paket Basic)", 1, 75000)}},
                  {QStringLiteral("SPAREPART"),
                   {item("Oli Mesin 10W-40 Semi Sintetik", 4, 85000), item("Filter Oli Avanza/Xenia", 1, 35000),
                    item("Busi Iridium", 4, 95000)}}};
    // Worked: 75.000 + 4×85.000 + 35.000 + 4×95.000 = 830.000, less 15.000 is 815.000, and 850.000
    // paid leaves 35.000 change. TOTAL is the first bold row, so totalBesar yields 815000 and not
    // the cash amount.
    i.total = {{QStringLiteral("Subtotal"), QStringLiteral("830.000"), false, false},
               {QStringLiteral("Diskon member"), QStringLiteral("-15.000"), false, false},
               {QStringLiteral("TOTAL"), QStringLiteral("815.000"), true, false},
               {QStringLiteral("Tunai"), QStringLiteral("850.000"), false, false},
               {QStringLiteral("Kembali"), QStringLiteral("35.000"), false, false}};
    // This kind has two signature columns, where the others have three.
    i.ttd = {QStringLiteral("Kasir"), QStringLiteral("Pelanggan")};
    return i;
}

Isi wo()
{
    Isi i;
    i.judulThermal = i.judul = QStringLiteral("WORK ORDER");
    i.nomor = QStringLiteral("WO-2610-438");
    i.info = {{QStringLiteral("No. WO"), QStringLiteral("WO-2610-438"), {}},
              {QStringLiteral("Masuk"), QStringLiteral("19/10/26 08:15"), {}},
              {QStringLiteral("Est. selesai"), QStringLiteral("19/10/26 12:00"), {}},
              {QStringLiteral("Service Adv."), QStringLiteral("Agus Setiawan"), staff},
              {QStringLiteral("Mekanik"), QStringLiteral("Joko Prasetyo"), staff},
              {QStringLiteral("Pelanggan"), QStringLiteral("Budi Santoso · 0812-3456-7890"), {}},
              {QStringLiteral("Kendaraan"), QStringLiteral("Toyota Avanza 1.3 G 2019"), vehicle},
              {QStringLiteral("No. Polisi"), QStringLiteral("B 1234 KJT"), vehicle},
              {QStringLiteral("KM / BBM"), QStringLiteral("48.210 · ½ tangki"), vehicle}};
    i.catatan = {
        {QStringLiteral("Keluhan"), QStringLiteral("Servis berkala 50.000 km, rem depan bunyi saat pengereman, AC kurang dingin.")},
        {QStringLiteral("Kelengkapan"), QStringLiteral("STNK ✓  Ban serep ✓  Dongkrak ✓  Barang berharga: tidak ada")}};
    // The work order has no prices and no totals. Its two groups make barisDatar emit group
    // heading rows.
    i.kelompok = {{QStringLiteral("PEKERJAAN"),
                   {item("Servis Ringan (Paket Basic)", 1), item("Cek & ganti kampas rem depan", 1),
                    item("Cek AC + isi freon", 1)}},
                  {QStringLiteral("ESTIMASI PART"),
                   {item("Oli Mesin 10W-40 Semi Sintetik", 4), item("Filter Oli Avanza/Xenia", 1),
                    item("Kampas Rem Depan (jika perlu)", 1)}}};
    i.ttd = {QStringLiteral("Pelanggan"), QStringLiteral("Service Advisor"), QStringLiteral("Mekanik")};
    return i;
}

Isi est()
{
    Isi i;
    i.judulThermal = i.judul = QStringLiteral("ESTIMASI BIAYA");
    i.nomor = QStringLiteral("EST-2610-052");
    i.info = {{QStringLiteral("No. Estimasi"), QStringLiteral("EST-2610-052"), {}},
              {QStringLiteral("Tanggal"), QStringLiteral("19/10/26"), {}},
              {QStringLiteral("Berlaku s/d"), QStringLiteral("26/10/26"), {}},
              {QStringLiteral("Dibuat oleh"), QStringLiteral("Agus Setiawan"), staff},
              {QStringLiteral("Pelanggan"), QStringLiteral("Siti Rahmawati · 0813-2222-4545"), {}},
              {QStringLiteral("Kendaraan"), QStringLiteral("Honda CR-V 2.0 2017"), vehicle},
              {QStringLiteral("No. Polisi"), QStringLiteral("D 1875 ZX"), vehicle},
              {QStringLiteral("KM"), QStringLiteral("72.940"), vehicle}};
    i.catatan = {{QStringLiteral("Keluhan"), QStringLiteral("Kaki-kaki depan bunyi di jalan rusak, setir terasa bergetar.")}};
    i.kelompok = {{QStringLiteral("JASA"), {item("Overhaul Kaki-kaki Depan", 1, 450000), item("Spooring & Balancing", 1, 180000)}},
                  {QStringLiteral("SPAREPART"),
                   {item("Shockbreaker Depan", 2, 520000), item("Bushing Arm Bawah", 2, 145000),
                    item("Tie Rod End", 2, 165000)}}};
    // Worked: 450.000 + 180.000 + 2×520.000 + 2×145.000 + 2×165.000 = 2.290.000, and 11% of that
    // is 251.900, giving 2.541.900. saring repeats the subtotal literal, so both places must
    // change together.
    i.total = {{QStringLiteral("Subtotal"), QStringLiteral("2.290.000"), false, false},
               {QStringLiteral("PPN 11%"), QStringLiteral("251.900"), false, true},
               {QStringLiteral("TOTAL ESTIMASI"), QStringLiteral("2.541.900"), true, false}};
    // The empty middle label keeps a blank signature slot between the two named ones.
    i.ttd = {QStringLiteral("Disetujui pelanggan"), QString(), QStringLiteral("Hormat kami")};
    return i;
}

} // namespace

// The shop is built once on the first call, and the returned reference stays valid for the rest of
// the run.
const Toko& toko()
{
    static const Toko t{QStringLiteral("Bengkel Sinar Jaya Motor"), QStringLiteral("Jl. Raya Bogor No. 27, Jakarta Timur"),
                        QStringLiteral("0812-8800-1234"), QStringLiteral("01.234.567.8-012.000")};
    return t;
}

const Isi& isiContoh(const QString& kunci)
{
    // The map is built once, on the first call of any function here, because they all go through
    // isiContoh. The samples never change after that.
    static const QMap<QString, Isi> peta{{QStringLiteral("sj"), sj()},       {QStringLiteral("kk"), kk()},
                                         {QStringLiteral("po"), po()},       {QStringLiteral("struk"), struk()},
                                         {QStringLiteral("wo"), wo()},       {QStringLiteral("est"), est()}};
    const auto it = peta.constFind(kunci);
    // An unknown key falls back to the estimate. The "est" entry must stay in the map, or this
    // would dereference constEnd.
    return it == peta.constEnd() ? *peta.constFind(QStringLiteral("est")) : *it;
}

// Worked: "kk" gives Penerima, Arsip, then "Salinan 3". "wo" already has three names and gets
// nothing added. "struk", "est" and any unknown key give Pelanggan, Arsip, "Salinan 3".
QStringList labelSalinan(const QString& kunci)
{
    QStringList nama;
    if (kunci == u"kk")
        nama = {QStringLiteral("Penerima"), QStringLiteral("Arsip")};
    else if (kunci == u"sj")
        nama = {QStringLiteral("Pengirim"), QStringLiteral("Penerima")};
    else if (kunci == u"po")
        nama = {QStringLiteral("Pemasok"), QStringLiteral("Arsip")};
    else if (kunci == u"wo")
        nama = {QStringLiteral("Pelanggan"), QStringLiteral("Mekanik"), QStringLiteral("Arsip")};
    else
        nama = {QStringLiteral("Pelanggan"), QStringLiteral("Arsip")};
    // The page allows three copies of every kind: a copy without a name of
    // its own is called by its number.
    while (nama.size() < 3)
        nama << QStringLiteral("Salinan %1").arg(nama.size() + 1);
    return nama;
}

Saringan saring(const QString& kunci, const printer_page::Atur& atur)
{
    // The key is resolved as in isiContoh, so an unknown key is filtered as the estimate.
    const Isi& isi = isiContoh(kunci);
    Saringan s;
    for (const Info& i : isi.info) {
        // A staff field is dropped when the staff switch is off. Any other non-empty tag is
        // dropped when the vehicle switch is off. Untagged fields are always kept.
        if (i.tag == staff ? !atur.staf : (!i.tag.isEmpty() && !atur.kendaraan))
            continue;
        s.info.append({i.label, i.nilai});
    }
    // Each row is taken by value, so the replacement below changes only the copy and not the
    // shared static sample.
    for (Total t : isi.total) {
        // Tax-marked rows disappear when the NPWP switch is off.
        if (t.pajak && !atur.npwp)
            continue;
        // For the estimate only, with the tax row gone, the bold total shows the pre-tax subtotal
        // instead of 2.541.900. This literal must match est()'s subtotal.
        if (kunci == u"est" && !atur.npwp && t.tebal)
            t.nilai = QStringLiteral("2.290.000");
        s.total.append(t);
    }
    return s;
}

QList<BarisDatar> barisDatar(const QString& kunci)
{
    const Isi& isi = isiContoh(kunci);
    QList<BarisDatar> baris;
    // The counter is not reset per group, so numbering runs on across groups: struk gets 1. under
    // JASA and 2. to 4. under SPAREPART.
    int no = 0;
    for (const Kelompok& k : isi.kelompok) {
        // A heading row appears only when there are two or more groups. It fills only teks and
        // sets kelompok, so single-group samples (sj, kk, po) list plain items.
        if (isi.kelompok.size() > 1)
            baris.append({QString(), k.judul, QString(), QString(), QString(), true});
        for (const Item& i : k.item) {
            BarisDatar b{QString::number(++no) + QLatin1Char('.'), i.nama, frt::qtyTeks(i.qty), {}, {}, false};
            if (i.harga) {
                b.harga = format::angka(*i.harga);
                // The amount is harga × qty in double before formatting. For example, 4 × 85000
                // gives 340000.
                b.jumlah = format::angka(double(*i.harga) * i.qty);
            }
            baris.append(b);
        }
    }
    return baris;
}

QString footerPratinjau(const QString& kunci, const std::optional<QString>& footerServer)
{
    // Only the sale receipt and the estimate carry a footer.
    if (kunci != u"struk" && kunci != u"est")
        return {};
    // A server footer that is only whitespace counts as absent, and the default text is used.
    if (footerServer && !footerServer->trimmed().isEmpty())
        return *footerServer;
    return QStringLiteral("Terima kasih.");
}

// Only the first bold row is read. Its dots are stripped before parsing, so "3.264.424" becomes
// 3264424. If that row does not parse, the result is 0 without looking at later bold rows.
qint64 totalBesar(const QList<Total>& total)
{
    for (const Total& t : total)
        if (t.tebal) {
            bool ok = false;
            const qint64 n = QString(t.nilai).remove(QLatin1Char('.')).toLongLong(&ok);
            return ok ? n : 0;
        }
    return 0;
}

} // namespace pratinjau
