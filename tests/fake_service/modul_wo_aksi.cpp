// The sample service's work-order actions: advance, hold, cancel, assign a
// mechanic, finish a warranty claim, post a note, tick a line and change
// the complaint or the kilometres. Each changes the sample work order so
// that the next list or detail read shows the new state. Adds the workshop
// head's account, who may change work orders.
#include "auth.h"
#include "sampel_kasir.h"
#include "sampel_pengguna.h"
#include "sampel_wo.h"

#include <QDateTime>

#include <algorithm>

namespace fake {

namespace {

// An open work order of the request's "{id}", or none.
WoSampel* woTerbuka(DataKasir& k, const Permintaan& p)
{
    // A missing or non-numeric "{id}" becomes 0 through toInt.
    WoSampel* wo = k.cariWo(p.argumen.value(QStringLiteral("id")).toInt());
    // Done and cancelled orders count as closed, so every action here rejects them with the same
    // 404 as an order that does not exist.
    if (!wo || wo->tahap == QLatin1String("done") || wo->tahap == QLatin1String("cancelled"))
        return nullptr;
    return wo;
}

// The shared 404 answer for a missing or closed work order.
Balasan tidakAdaModulWoAksi()
{
    return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Work order tidak ditemukan."));
}

// The work order's extra JSON in DataWo::tambahan: a non-object entry becomes an empty object and
// a missing or non-array "notes" an empty array, so callers can push notes and set keys without
// checking first.
Json& tambahanDari(DataWo& w, int id)
{
    Json& t = w.tambahan[id];
    if (!t.is_object())
        t = Json::object();
    if (!t.contains("notes") || !t["notes"].is_array())
        t["notes"] = Json::array();
    return t;
}

// The time is the current moment at a fixed +07:00 offset in ISO form; manual tells notes a user
// typed from those the service writes itself, such as the complaint change.
void catat(Json& tambahan, const QString& teks, const QString& oleh, bool manual)
{
    tambahan["notes"].push_back(Json{{"text", json::keStd(teks)}, {"by", json::keStd(oleh)},
        {"at", json::keStd(QDateTime::currentDateTime().toOffsetFromUtc(7 * 3600).toString(Qt::ISODate))},
        {"manual", manual}});
}

// Dispatches on the "{aksi}" path argument. Each accepted action ends with an empty data answer,
// except finish-warranty, which answers with the computed amount. Any refusal returns before the
// order's stage or mechanic changes.
Balasan aksiModulWoAksi(DataKasir& k, DataWo& w, const Permintaan& p, const PenggunaSampel& u)
{
    WoSampel* wo = woTerbuka(k, p);
    if (!wo)
        return tidakAdaModulWoAksi();
    const QString nama = p.argumen.value(QStringLiteral("aksi"));
    const Json b = p.json();
    Json& tambahan = tambahanDari(w, wo->id);
    if (nama == QLatin1String("notes")) {
        // A missing "note" reads as "", and a note of blanks only is trimmed to empty and refused.
        const QString teks = json::keQ(b.value("note", "")).trimmed();
        if (teks.isEmpty())
            return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Catatan kosong."));
        catat(tambahan, teks, u.nama, true);
    } else if (nama == QLatin1String("advance")) {
        // An order can leave the queue only once a mechanic is assigned.
        if (wo->tahap == QLatin1String("queue") && wo->mekanik.isEmpty())
            return Balasan::galat(422, QStringLiteral("tanpa_mekanik"), QStringLiteral("Pilih mekanik dulu."));
        // Work goes to ready; every other open stage (queue, hold, ready) goes to work. Clearing
        // hold_reason drops the reason once a held order resumes.
        wo->tahap = wo->tahap == QLatin1String("work") ? QStringLiteral("ready") : QStringLiteral("work");
        tambahan.erase("hold_reason");
    } else if (nama == QLatin1String("hold")) {
        // Only an order being worked on can be held; with no "reason" in the body the stored
        // reason is "Menunggu part".
        if (wo->tahap != QLatin1String("work"))
            return Balasan::galat(422, QStringLiteral("tahap_salah"), QStringLiteral("WO tidak sedang dikerjakan."));
        wo->tahap = QStringLiteral("hold");
        tambahan["hold_reason"] = b.value("reason", "Menunggu part");
    } else if (nama == QLatin1String("cancel")) {
        // The reason must be present and non-empty, but only the stage is stored.
        if (b.value("reason", "").empty())
            return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Alasan wajib diisi."));
        wo->tahap = QStringLiteral("cancelled");
    } else if (nama == QLatin1String("assign-mechanic")) {
        // A missing mechanic_id reads as 0, which matches only a mechanic whose id is 0. The order
        // keeps the mechanic's name, not the id.
        const int id = b.value("mechanic_id", 0);
        const auto m = std::find_if(w.mekanik.cbegin(), w.mekanik.cend(), [&](const MekanikSampel& x) { return x.id == id; });
        if (m == w.mekanik.cend())
            return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Mekanik tidak dikenal."));
        wo->mekanik = m->nama;
    } else if (nama == QLatin1String("finish-warranty")) {
        // Only orders whose extra data has a "warranty" entry can be finished.
        if (!tambahan.contains("warranty"))
            return Balasan::galat(422, QStringLiteral("bukan_garansi"), QStringLiteral("WO ini bukan klaim garansi."));
        qint64 beban = 0;
        // Each line adds price × qty truncated to whole units, with qty 1 when absent: price 12500
        // and qty 1.5 add 18750. A total of 0 or less falls back to 45000. Running the action
        // again recomputes and overwrites the amount.
        for (const Json& i : wo->items)
            beban += qint64(double(i.value("price", qint64(0))) * i.value("qty", 1.0));
        beban = beban > 0 ? beban : 45000;
        tambahan["warranty"]["finished"] = true;
        tambahan["warranty"]["expense_amount"] = beban;
        return Balasan::data(Json{{"amount", beban}});
    } else {
        // An unknown action gets the same 404 code as a missing order, with its own message.
        return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Aksi tidak dikenal."));
    }
    return Balasan::data(Json::object());
}

// A service line's done tick flips; part lines have none.
Balasan centang(DataKasir& k, const Permintaan& p)
{
    WoSampel* wo = woTerbuka(k, p);
    if (!wo)
        return tidakAdaModulWoAksi();
    const int idBaris = p.argumen.value(QStringLiteral("baris")).toInt();
    // The line must match both "{baris}" and type "jasa", so a part line with that id is passed
    // over and the request ends in 404. A missing "done" counts as false, so the first toggle sets
    // it true.
    for (Json& i : wo->items)
        if (i.value("id", 0) == idBaris && i.value("type", "") == "jasa") {
            i["done"] = !i.value("done", false);
            return Balasan::data(Json::object());
        }
    return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Item tidak ditemukan."));
}

Balasan ubahKeluhan(DataKasir& k, DataWo& w, const Permintaan& p, const PenggunaSampel& u)
{
    WoSampel* wo = woTerbuka(k, p);
    if (!wo)
        return tidakAdaModulWoAksi();
    const Json b = p.json();
    // An empty text after trimming is accepted and stored; its note then reads "(kosong)".
    if (!b.is_object() || !b.contains("complaint_text") || !b["complaint_text"].is_string())
        return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Keluhan tidak valid."));
    const QString teks = json::keQ(b["complaint_text"].get<std::string>()).trimmed();
    // The limit counts QString units of the trimmed text.
    if (teks.size() > 1000)
        return Balasan::galat(
            422, QStringLiteral("validation_error"), QStringLiteral("Keluhan maksimal 1.000 karakter."));
    Json& tambahan = tambahanDari(w, wo->id);
    tambahan["complaint"] = json::keStd(teks);
    // This note is written with manual false, as a change the service logged itself.
    catat(tambahan, QStringLiteral("Keluhan diubah: ") + (teks.isEmpty() ? QStringLiteral("(kosong)") : teks), u.nama,
        false);
    return Balasan::data(Json::object());
}

// The work order's kilometres; the registered vehicle's only when larger.
Balasan ubahOdometer(DataKasir& k, DataWo& w, const Permintaan& p)
{
    WoSampel* wo = woTerbuka(k, p);
    if (!wo)
        return tidakAdaModulWoAksi();
    const Json b = p.json();
    // The range 0 to 9999999 is checked on the qint64 value before it is narrowed to int.
    if (!b.is_object() || !b.contains("odometer") || !b["odometer"].is_number_integer() || b["odometer"].get<qint64>() < 0
        || b["odometer"].get<qint64>() > 9999999)
        return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Kilometer tidak valid."));
    const int km = b["odometer"].get<int>();
    wo->odometer = km;
    // Every registered vehicle whose "plate" text equals the order's plate exactly is checked.
    for (Json& v : w.kendaraan)
        if (json::keQ(v.value("plate", "")) == wo->plat && v.value("odometer", 0) < km)
            v["odometer"] = km;
    return Balasan::data(Json::object());
}

void pasangModulWoAksi(FakeServer& server, Sampel& sampel)
{
    // The lambdas capture these pointers once; they stay valid as long as the Sampel that owns the
    // parts.
    auto* k = &sampel.bagian<DataKasir>();
    auto* w = &sampel.bagian<DataWo>();
    // The board's steps, ticks and notes are open to every user of the
    // work-order page; the complaint and the kilometres are changes of the
    // work order ("wo.update").
    Auth::rute(server, sampel, "POST", "/work-orders/{id}/{aksi}", "wo.read",
        [k, w](const Permintaan& p, PenggunaSampel& u) { return aksiModulWoAksi(*k, *w, p, u); });
    Auth::rute(server, sampel, "POST", "/work-orders/{id}/items/{baris}/toggle", "wo.read",
        [k](const Permintaan& p, PenggunaSampel&) { return centang(*k, p); });
    Auth::rute(server, sampel, "PUT", "/work-orders/{id}/complaint", "wo.update",
        [k, w](const Permintaan& p, PenggunaSampel& u) { return ubahKeluhan(*k, *w, p, u); });
    Auth::rute(server, sampel, "PUT", "/work-orders/{id}/odometer", "wo.update",
        [k, w](const Permintaan& p, PenggunaSampel&) { return ubahOdometer(*k, *w, p); });

    auto& pengguna = sampel.bagian<DataPengguna>();
    // The account is added only when no user "kepala" exists, so a second install leaves a single
    // account. Its wo.update permission is what the complaint and odometer routes require.
    if (!pengguna.cari(QStringLiteral("kepala"))) {
        PenggunaSampel s;
        s.id = 21;
        s.username = QStringLiteral("kepala");
        s.telepon = QStringLiteral("081200000021");
        s.password = QStringLiteral("kepala123");
        s.nama = QStringLiteral("Hendra Wijaya");
        s.peran = QStringLiteral("Kepala Bengkel");
        s.idKaryawan = 21;
        s.izin = QStringList{QStringLiteral("wo.read"), QStringLiteral("wo.create"), QStringLiteral("wo.update"),
            QStringLiteral("kasir.read"), QStringLiteral("kasir.update"), QStringLiteral("pelanggan.read")};
        s.namaCabang = QStringLiteral("Bengkel Maju Jaya Pusat");
        pengguna.daftar.push_back(s);
        tambahCatatanSampel(QStringLiteral("Akun kepala bengkel (boleh mengubah WO, klaim garansi WO-2412-0036 siap "
                                           "diselesaikan): kepala (atau 081200000021) / kepala123"));
    }
}

// Registers the installer under "wo-aksi" during static initialisation; pasangSampel runs it in
// name order with the others.
const DaftarModul daftarModulWoAksi("wo-aksi", &pasangModulWoAksi);

} // namespace

} // namespace fake
