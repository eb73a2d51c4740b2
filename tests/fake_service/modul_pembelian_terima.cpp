// What changes a purchase order after ordering, besides paying: receiving
// goods against a delivery note (the stock goes up; a short receipt stays
// open unless it is closed with "tutup"), a supplier discount against the
// debt, and the refund of a payment into a cash or bank account.
#include "auth.h"
#include "sampel_kasir.h"
#include "sampel_po.h"
#include "sampel_stok.h"

namespace fake {

namespace {

// Every rejection of a request body in this file answers 422 with the code "validation_error" and
// the given message.
Balasan tolakModulPembelianTerima(const QString& pesan)
{
    return Balasan::galat(422, QStringLiteral("validation_error"), pesan);
}

// A member that is absent or is not a string reads as an empty QString, so callers can compare or
// trim the result without checking its type.
QString teksModulPembelianTerima(const Json& b, const char* kunci)
{
    const Json v = b.value(kunci, Json());
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString();
}

// True only for an object whose member is a JSON integer. A float or a numeric string fails, which
// lets the callers use get<int>() and get<qint64>() right after.
bool bulat(const Json& b, const char* kunci)
{
    return b.is_object() && b.value(kunci, Json()).is_number_integer();
}

// Every item is checked and its line collected in masuk before anything is changed, so a request
// rejected halfway changes neither the order nor the stock.
Balasan terima(Sampel& sampel, const Permintaan& p)
{
    DataPo& d = sampel.bagian<DataPo>();
    const Json b = p.json();
    if (!bulat(b, "po_id") || !b.value("items", Json()).is_array())
        return tolakModulPembelianTerima(QStringLiteral("PO dan barang wajib diisi."));
    PoSampel* po = d.cari(b["po_id"].get<int>());
    if (!po)
        return poTidakAda();
    // Only a pending or partial order takes goods in; any other status answers "invalid_status".
    if (po->status != QLatin1String("pending") && po->status != QLatin1String("partial"))
        return Balasan::galat(422, QStringLiteral("invalid_status"),
                              QStringLiteral("Status PO tidak mengizinkan penerimaan."));
    QList<std::pair<BarisPoSampel*, qint64>> masuk;
    for (const Json& i : b["items"]) {
        if (!bulat(i, "part_id") || !bulat(i, "qty") || i["qty"].get<qint64>() < 1)
            return tolakModulPembelianTerima(QStringLiteral("Jumlah terima tidak valid."));
        auto baris = std::find_if(po->baris.begin(), po->baris.end(), [&](const BarisPoSampel& x) {
            return x.partId == i["part_id"].get<int>();
        });
        if (baris == po->baris.end())
            return tolakModulPembelianTerima(QStringLiteral("Barang tidak ada di PO ini."));
        // What is still open is the ordered quantity minus what was already received. With 10
        // ordered and 7 received, a qty of 4 is rejected and a qty of 3 is accepted.
        if (i["qty"].get<qint64>() > baris->qty - baris->diterima)
            return tolakModulPembelianTerima(QStringLiteral("Jumlah terima melebihi sisa pesanan."));
        masuk.append({&*baris, i["qty"].get<qint64>()});
    }
    // Reached only with an empty items array, since every item either fails above or is appended.
    if (masuk.isEmpty())
        return tolakModulPembelianTerima(QStringLiteral("Isi jumlah yang diterima."));
    // The receipt counter moves only once the whole request has passed. With idTerima at 7 the
    // code is "GR-0007" and the next receipt gets 8.
    const QString kode = QStringLiteral("GR-%1").arg(d.idTerima++, 4, 10, QLatin1Char('0'));
    DataStok& stok = sampel.bagian<DataStok>();
    DataKasir& kasir = sampel.bagian<DataKasir>();
    for (auto& [baris, qty] : masuk) {
        baris->diterima += qty;
        // A line whose part is not in the stock sample still counts as received on the order but
        // moves no stock.
        if (PartStokSampel* part = stok.cariPart(baris->partId)) {
            stok.ubahStok(*part, kasir, qty);
            // Prepended so that the part's movements read newest first.
            part->gerak.prepend({QStringLiteral("masuk"), qty, kode + QStringLiteral(" dari ") + po->kode,
                                 QDateTime::currentDateTime()});
        }
    }
    po->terima.append({kode, QStringLiteral("posted"), QDateTime::currentDateTime()});
    // Checks every line of the order, not only the lines received in this request.
    const bool lengkap = std::all_of(po->baris.begin(), po->baris.end(),
                                     [](const BarisPoSampel& x) { return x.diterima >= x.qty; });
    const bool tutup = teksModulPembelianTerima(b, "discrepancy_action") == QLatin1String("tutup");
    // A short receipt, say 7 of 10, leaves the order partial. If discrepancy_action is "tutup",
    // the order is marked received with the shortfall.
    po->status = lengkap || tutup ? QStringLiteral("received") : QStringLiteral("partial");
    return Balasan::data(Json{{"code", json::keStd(kode)}});
}

// The reason needs at least three characters after trimming whitespace.
bool alasanCukup(const Json& b)
{
    return teksModulPembelianTerima(b, "reason").trimmed().size() >= 3;
}

// The discount is appended to the order's payment list under the next payment id, with the trimmed
// reason and no account name.
Balasan diskon(DataPo& d, const Permintaan& p, PenggunaSampel& u)
{
    PoSampel* po = d.cari(p.argumen.value(QStringLiteral("id")).toInt());
    if (!po)
        return poTidakAda();
    const Json b = p.json();
    if (!bulat(b, "amount") || !alasanCukup(b))
        return tolakModulPembelianTerima(QStringLiteral("Jumlah dan alasan wajib diisi."));
    const qint64 jumlah = b["amount"].get<qint64>();
    // The amount must be from 1 up to what po->sisa() still owes. An order whose aktif() is false
    // gets the same message.
    if (!po->aktif() || jumlah < 1 || jumlah > po->sisa())
        return tolakModulPembelianTerima(QStringLiteral("Diskon melebihi sisa tagihan."));
    po->bayar.append({d.idBayar++, jumlah, teksModulPembelianTerima(b, "paid_at"), QString(), u.nama, teksModulPembelianTerima(b, "reason").trimmed(),
                      false, true});
    return Balasan::data(Json::object());
}

Balasan kembali(DataPo& d, const Permintaan& p, PenggunaSampel& u)
{
    PoSampel* po = d.cari(p.argumen.value(QStringLiteral("id")).toInt());
    if (!po)
        return poTidakAda();
    // The payment to refund comes from the {bayar} part of the path and must belong to this order.
    const int idBayar = p.argumen.value(QStringLiteral("bayar")).toInt();
    auto asal = std::find_if(po->bayar.begin(), po->bayar.end(),
                             [&](const BayarSampel& x) { return x.id == idBayar; });
    if (asal == po->bayar.end())
        return Balasan::galat(404, QStringLiteral("not_found"),
                              QStringLiteral("Pembayaran tidak ditemukan."));
    const Json b = p.json();
    if (!bulat(b, "amount") || !bulat(b, "account_id") || !alasanCukup(b))
        return tolakModulPembelianTerima(QStringLiteral("Jumlah, akun, dan alasan wajib diisi."));
    const qint64 jumlah = b["amount"].get<qint64>();
    // The amount is bounded by what dapatKembali() allows on that one payment, not by the order's
    // total.
    if (jumlah < 1 || jumlah > asal->dapatKembali())
        return tolakModulPembelianTerima(QStringLiteral("Jumlah melebihi yang bisa dikembalikan."));
    auto akun = std::find_if(d.akun.begin(), d.akun.end(),
                             [&](const Akun& a) { return a.id == b["account_id"].get<int>(); });
    if (akun == d.akun.end())
        return tolakModulPembelianTerima(QStringLiteral("Akun tidak ditemukan."));
    // All checks pass before any change. Then the original payment records the refunded amount,
    // the account balance goes up, and the refund is appended as a negative entry naming the
    // account.
    asal->dikembalikan += jumlah;
    akun->saldo += jumlah;
    po->bayar.append({d.idBayar++, -jumlah, teksModulPembelianTerima(b, "paid_at"), akun->nama, u.nama,
                      teksModulPembelianTerima(b, "reason").trimmed(), true, false});
    return Balasan::data(Json::object());
}

void pasangModulPembelianTerima(FakeServer& server, Sampel& sampel)
{
    DataPo& d = sampel.bagian<DataPo>();
    // All three routes need the "purchase-order.update" permission. The lambdas keep references to
    // sampel and its DataPo.
    Auth::rute(server, sampel, "POST", "/goods-receipts/receive", "purchase-order.update",
               [&sampel](const Permintaan& p, PenggunaSampel&) { return terima(sampel, p); });
    Auth::rute(server, sampel, "POST", "/purchase-orders/{id}/supplier-discount", "purchase-order.update",
               [&d](const Permintaan& p, PenggunaSampel& u) { return diskon(d, p, u); });
    Auth::rute(server, sampel, "POST", "/purchase-orders/{id}/payments/{bayar}/refund",
               "purchase-order.update",
               [&d](const Permintaan& p, PenggunaSampel& u) { return kembali(d, p, u); });
    tambahCatatanSampel(
        QStringLiteral("Pembelian: terima barang, diskon supplier, dan uang kembali pada PO contoh"));
}

const DaftarModul daftarModulPembelianTerima("pembelian_terima", &pasangModulPembelianTerima);

} // namespace

} // namespace fake
