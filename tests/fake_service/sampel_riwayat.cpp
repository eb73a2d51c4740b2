// The sample month of sale notes: walk-in and known customers, motorcycles
// and cars, notes from work orders, every payment kind (cash with change,
// QRIS, card, transfer, credit terms alone or with a cash down payment,
// mixed cash and QRIS, a deposit used), credit notes open and paid off,
// voided notes and notes with a return.
#include "sampel_riwayat.h"

#include "utils/bulat.h"
#include "utils/jam.h"

#include <QTime>

#include <array>

namespace fake {
namespace {

// One customer profile a note can take. Null fields become JSON null in the note, so one entry can
// play a walk-in, a visitor known only by plate, or a named customer without a vehicle.
struct PelangganContoh {
    const char* nama; // nullptr: walk-in
    const char* hp;
    const char* plat;
    const char* kendaraan;
    const char* tier;
    bool mobil;
};

// Entries 0 and 4 have no name, so notaSampel moves the credit payment kinds away from them. Only
// the "Mitra" tier earns the automatic discount.
const std::array<PelangganContoh, 7> pelanggan{{
    {nullptr, nullptr, nullptr, nullptr, nullptr, false},
    {"Bambang Sutrisno", "081234567890", "B 3456 KJT", "Honda Vario 125", "Umum", false},
    {"Siti Rahmawati", "085711223344", "B 1789 SZA", "Yamaha NMAX 155", "Member", false},
    {"CV Sinar Motor", "0215550123", "D 1234 ABC", "Toyota Avanza 1.3 G", "Mitra", true},
    {nullptr, nullptr, "B 6612 TRX", nullptr, nullptr, false},
    {"Andi Wijaya", "TMP0042", nullptr, nullptr, "Umum", false},
    {"Dewi Lestari", "081398765432", "B 4321 XYZ", "Honda Brio Satya", "Member", true},
}};

const std::array<const char*, 3> kasir{"Rina Lestari", "Agus Setiawan", "Budi Santoso"};

Json jasaSampelRiwayat(const char* nama, qint64 harga, double qty = 1)
{
    return {{"type", "jasa"}, {"name", nama}, {"price", harga}, {"qty", qty}};
}
Json partSampelRiwayat(const char* nama, qint64 harga, double qty = 1)
{
    return {{"type", "part"}, {"name", nama}, {"price", harga}, {"qty", qty}};
}

// Picks one of three car jobs by varian % 3, or one of four motorcycle jobs by varian % 4. Each
// discounted line carries the rule (discount_type, discount_value) and the resulting amount in
// "discount"; notaSampel subtracts only that amount. For example, 10 percent of the 100000
// balancing line gives 10000.
Json pekerjaan(bool mobil, int varian)
{
    if (mobil) {
        switch (varian % 3) {
        case 0:
            return Json::array({jasaSampelRiwayat("Tune Up Mesin Mobil", 350000, 1.5),
                                partSampelRiwayat("Oli Shell Helix HX7 10W-40 4L", 385000),
                                partSampelRiwayat("Filter Oli Avanza/Xenia", 45000)});
        case 1: {
            Json b = jasaSampelRiwayat("Balancing", 100000);
            b["discount_type"] = "persen";
            b["discount_value"] = 10;
            b["discount"] = 10000;
            return Json::array({jasaSampelRiwayat("Spooring", 150000), b});
        }
        default:
            return Json::array({jasaSampelRiwayat("Servis Rem Mobil", 120000), partSampelRiwayat("Kampas Rem Depan Avanza", 285000)});
        }
    }
    switch (varian % 4) {
    case 0:
        return Json::array({jasaSampelRiwayat("Servis Ringan Motor", 60000), partSampelRiwayat("Oli AHM MPX2 0,8L", 58000)});
    case 1:
        return Json::array(
            {jasaSampelRiwayat("Servis CVT", 75000), partSampelRiwayat("Roller Set Vario", 85000), partSampelRiwayat("Oli Gardan", 18000)});
    case 2: {
        Json b = partSampelRiwayat("Ban Belakang 100/80-14", 285000);
        b["discount_type"] = "nominal";
        b["discount_value"] = 15000;
        b["discount"] = 15000;
        return Json::array({jasaSampelRiwayat("Ganti Ban", 20000), b});
    }
    default:
        return Json::array({partSampelRiwayat("Busi NGK CPR7EA", 25000, 2)});
    }
}

Json bank(const char* nama, const char* rekening)
{
    return {{"bank", nama}, {"account_no", rekening}};
}

Json bayarSampelRiwayat(const char* metode, qint64 jumlah)
{
    return {{"method", metode}, {"amount", jumlah}};
}

Json tunai(qint64 jumlah)
{
    // Rounds the tendered cash up to the next multiple of 50000. For example, 133200 gives (133200
    // + 49999) / 50000 = 3, so 150000 is tendered and 16800 is change. An exact multiple gets no
    // change.
    const qint64 diterima = (jumlah + 49999) / 50000 * 50000;
    return {{"method", "cash"}, {"amount", jumlah}, {"tendered", diterima}, {"change", diterima - jumlah}};
}

// Converted to UTC before formatting, so the string carries the UTC designator whatever the zone
// of `w`.
std::string isoSampelRiwayat(const QDateTime& w)
{
    return json::keStd(w.toUTC().toString(Qt::ISODate));
}

} // namespace

Json notaSampel(int id, const QDateTime& waktu, int varian)
{
    // There are nine payment kinds. Kinds 0 and 8 pay cash in full, 1 pays QRIS, 2 card, 3
    // transfer, 4 credit terms alone, 5 credit after 100000 cash down, 6 half cash and half QRIS,
    // and 7 uses a deposit of up to 50000 with cash for the rest.
    const int jenisBayar = varian % 9;
    // Credit terms need a known customer.
    int iPelanggan = varian % int(pelanggan.size());
    // Kinds 4, 5 and 7 move a nameless customer to entry 1, 2 or 3. For example, varian 4 gives
    // kind 4 and entry 4 % 7 = 4, which has no name, so it becomes 1 + 4 % 3 = 2.
    if ((jenisBayar == 4 || jenisBayar == 5 || jenisBayar == 7) && !pelanggan[size_t(iPelanggan)].nama)
        iPelanggan = 1 + varian % 3;
    const PelangganContoh& p = pelanggan[size_t(iPelanggan)];

    // Adding varian / 9 shifts the job choice after every nine values, so one payment kind does
    // not keep landing on the same lines.
    Json items = pekerjaan(p.mobil, varian / 9 + varian);
    qint64 subJasa = 0, subPart = 0;
    // Each line gets id * 10 + its index, which stays unique while a note has fewer than ten
    // lines. Its net is price times qty rounded by bulat::utuh, minus any discount, added to the
    // service or part subtotal by type. For example, two spark plugs at 25000 give 50000.
    for (size_t i = 0; i < items.size(); ++i) {
        Json& it = items[i];
        it["id"] = id * 10 + int(i);
        const qint64 bersih = bulat::utuh(it["price"].get<double>() * it["qty"].get<double>()) -
            it.value("discount", qint64(0));
        (it["type"] == "jasa" ? subJasa : subPart) += bersih;
    }
    // Mitra customers get ten percent off the combined subtotal, truncated by integer division,
    // and tax is 11 % of what remains, rounded. For example, car job 2 gives 405000, then 40500
    // off, a base of 364500, tax 40095 and a total of 404595.
    const qint64 otomatis = p.tier && QByteArray(p.tier) == "Mitra" ? (subJasa + subPart) / 10 : 0;
    const qint64 dasar = subJasa + subPart - otomatis;
    const qint64 pajak = bulat::utuh(dasar * 0.11);
    const qint64 total = dasar + pajak;

    // The code is INV/, the note's yyMM, / and the id padded to four digits.
    Json n{{"id", id},
           {"code",
            json::keStd(QStringLiteral("INV/%1/%2")
                            .arg(waktu.toString(QStringLiteral("yyMM")))
                            .arg(id, 4, 10, QLatin1Char('0')))},
           {"created_at", isoSampelRiwayat(waktu)},
           {"status", "paid"},
           {"cashier", kasir[size_t(varian % 3)]},
           {"customer", p.nama ? Json(p.nama) : Json()},
           {"customer_phone", p.hp ? Json(p.hp) : Json()},
           {"plate_number", p.plat ? Json(p.plat) : Json()},
           {"vehicle", p.kendaraan ? Json(p.kendaraan) : Json()},
           {"customer_tier", p.tier ? Json(p.tier) : Json()}};
    // Only notes with a plate and a varian divisible by 3 come from a work order. They get a WO
    // code, an odometer of 12000 + (id * 37) % 60000 (12000 to 71999), and one service note.
    if (p.plat && varian % 3 == 0) {
        n["wo_code"] = json::keStd(QStringLiteral("WO-%1-%2")
                                       .arg(waktu.toString(QStringLiteral("yyMM")))
                                       .arg(id % 1000, 4, 10, QLatin1Char('0')));
        n["odometer"] = 12000 + id * 37 % 60000;
        n["service_notes"] = Json::array({"Servis berikutnya 2 bulan lagi."});
    }
    n["items"] = items;
    n["subtotal_jasa"] = subJasa;
    n["subtotal_part"] = subPart;
    n["auto_discount"] = otomatis;
    n["manual_discount"] = 0;
    n["discount_scope"] = "all";
    n["tax_percent"] = 11;
    n["tax"] = pajak;
    n["total"] = total;

    Json bayarNota = Json::array();
    qint64 piutang = 0;
    qint64 dp = 0;
    // Credit falls due 30 days after the note's local date.
    const std::string jatuhTempo = json::keStd(waktu.date().addDays(30).toString(Qt::ISODate));
    switch (jenisBayar) {
    case 1:
        bayarNota.push_back(bayarSampelRiwayat("qris", total));
        bayarNota[0]["bank"] = bank("BCA", "1234567890");
        break;
    case 2:
        bayarNota.push_back(bayarSampelRiwayat("card", total));
        bayarNota[0]["edc"] = {{"label", "EDC BCA"}};
        bayarNota[0]["card_last4"] = "4321";
        break;
    case 3:
        bayarNota.push_back(bayarSampelRiwayat("transfer", total));
        bayarNota[0]["bank"] = bank("Mandiri", "1370012345678");
        break;
    case 4:
        bayarNota.push_back(bayarSampelRiwayat("tempo", total));
        bayarNota[0]["tempo_due_date"] = jatuhTempo;
        piutang = total;
        break;
    case 5:
        // Kind 5 pays 100000 in cash, rounded up as tendered by tunai. The rest goes on credit and
        // becomes the receivable.
        bayarNota.push_back(tunai(100000));
        bayarNota.push_back(bayarSampelRiwayat("tempo", total - 100000));
        bayarNota[1]["tempo_due_date"] = jatuhTempo;
        piutang = total - 100000;
        break;
    case 6:
        // Uses integer halves, so QRIS takes the odd unit. For example, a total of 101 gives 50 in
        // cash and 51 by QRIS.
        bayarNota.push_back(tunai(total / 2));
        bayarNota.push_back(bayarSampelRiwayat("qris", total - total / 2));
        bayarNota[1]["bank"] = bank("BCA", "1234567890");
        break;
    case 7:
        // The deposit covers up to 50000 and is reported only in deposit_amount, not as a payment
        // entry. Cash pays the rest, which can be 0.
        dp = std::min<qint64>(50000, total);
        bayarNota.push_back(tunai(total - dp));
        break;
    default:
        bayarNota.push_back(tunai(total));
        break;
    }
    n["payments"] = bayarNota;
    n["deposit_amount"] = dp;

    // Some credit notes were paid off later.
    if (piutang > 0 && varian % 4 == 1) {
        // The whole receivable is paid two days later, so the outstanding amount then reads 0.
        n["receivable_payments"] = Json::array({{{"paid_at", isoSampelRiwayat(waktu.addDays(2))},
                                                 {"amount", piutang},
                                                 {"account", "BCA 1234567890"},
                                                 {"by", "Budi Santoso"}}});
        piutang = 0;
    }
    n["receivable_outstanding"] = piutang;
    // A voided note never also gets a return. Returns go only to a varian divisible by 11 with
    // nothing outstanding, and they take back one unit of the first line.
    if (jenisBayar == 8 && varian % 2 == 0) {
        n["status"] = "void";
        n["void"] = {{"reason", "Salah input item"}, {"by", "Budi Santoso"}, {"at", isoSampelRiwayat(waktu.addSecs(600))}};
    } else if (varian % 11 == 0 && piutang == 0) {
        n["returns"] = Json::array({{{"code", json::keStd(QStringLiteral("RT-%1").arg(id))},
                                     {"created_at", isoSampelRiwayat(waktu.addDays(1))},
                                     {"by", "Rina Lestari"},
                                     {"reason", "Part tidak cocok"},
                                     {"items", Json::array({{{"item_index", 0}, {"qty", 1}}})}}});
    }
    return n;
}

// Runs once: a non-empty `nota`, including notes a test put there, is left untouched. Ids start at
// 1001 and also serve as varian, so the mix of customers and payment kinds is fixed while the
// times follow the current clock.
void DataRiwayat::isi()
{
    if (!nota.isEmpty())
        return;
    const QDateTime kini = jam::sekarang().toLocalTime();
    int id = 1001;
    for (int hari = 29; hari >= 0; --hari) {
        // Each day has 4 to 7 notes, because hari * 7 % 4 cycles through 0 to 3. For example, day
        // 29 gives 203 % 4 = 3, so 7 notes.
        const int banyak = 4 + hari * 7 % 4;
        for (int k = 0; k < banyak; ++k) {
            // Today's 4 notes end 35 minutes before now, spaced 47 minutes apart, so none lies in
            // the future; the first is 176 minutes back. Earlier days start at 08:10 plus hari * 7
            // % 40 minutes and space notes 97 minutes apart.
            QDateTime w = hari == 0
                ? kini.addSecs(-60 * (47 * (banyak - 1 - k) + 35))
                : QDateTime(kini.date().addDays(-hari), QTime(8, 10)).addSecs(60 * (k * 97 + hari * 7 % 40));
            nota.append(notaSampel(id, w, id));
            ++id;
        }
    }
}

} // namespace fake
