/*
 * Builds the cash-ledger and account-transfer requests and parses their replies. Path builders,
 * body builders and readers are plain functions. The coroutine loaders only join them around a
 * call to the shared client, so the builders and readers can be used without any request. Readers
 * check the reply's shape before filling their results from named members.
 */
#include "services/kas_bank_api.h"

#include "data/baca_json.h"
#include "data/pembelian.h"
#include "services/api_klien.h"
#include "services/layanan.h"
#include "utils/format.h"
#include "utils/kueri.h"

namespace kas_bank_api {

QString jalurMutasi(qint64 akunId, const std::optional<QString>& arah, std::optional<QDate> dari,
                    std::optional<QDate> sampai, const QString& cari)
{
    kueri::Pembangun q;
    // The account is always sent; dates, direction and search are sent only when given. For
    // example, account 3 with only a start date sends account_id=3 and date_from in ISO form.
    q.tambah(QStringLiteral("account_id"), akunId);
    if (dari)
        q.tambah(QStringLiteral("date_from"), format::isoTanggal(*dari));
    if (sampai)
        q.tambah(QStringLiteral("date_to"), format::isoTanggal(*sampai));
    if (arah)
        q.tambahBila(QStringLiteral("direction"), *arah);
    q.tambahBila(QStringLiteral("q"), cari.trimmed());
    return QStringLiteral("/reports/cash-ledger?") + q.teks();
}

QString jalurTransfer(const std::optional<QString>& status, int halaman, int ukuran)
{
    kueri::Pembangun q;
    if (status)
        q.tambah(QStringLiteral("status"), *status);
    // Page and size are always sent; status is sent only when given.
    q.tambah(QStringLiteral("page"), halaman);
    q.tambah(QStringLiteral("page_size"), ukuran);
    return QStringLiteral("/account-transfers?") + q.teks();
}

Json badanTransfer(qint64 dariId, qint64 keId, qint64 jumlah, qint64 biayaAdmin, QDate tanggal,
                   const QString& catatan, bool konfirmasiSaldoKurang)
{
    Json b{{"from_account_id", dariId}, {"to_account_id", keId}, {"amount", jumlah}};
    // A zero or negative fee leaves "admin_fee" out; the date is always sent, in ISO form.
    if (biayaAdmin > 0)
        b["admin_fee"] = biayaAdmin;
    b["transfer_date"] = json::keStd(format::isoTanggal(tanggal));
    if (const QString c = catatan.trimmed(); !c.isEmpty())
        b["note"] = json::keStd(c);
    // The flag is sent only when true, so an unconfirmed request has no "confirm_low_balance"
    // member at all.
    if (konfirmasiSaldoKurang)
        b["confirm_low_balance"] = true;
    return b;
}

Json badanBatal(const QString& alasan, bool lanjutkanSaldoKurang)
{
    // The reason is always sent, trimmed, even when it is blank.
    Json b{{"reason", json::keStd(alasan.trimmed())}};
    if (lanjutkanSaldoKurang)
        b["confirm_low_balance"] = true;
    return b;
}

QList<AkunKas> bacaAkunMutasi(const Json& data)
{
    return baca::rekamanAnggota<AkunKas>(baca::wajibObjek(data, "cash-ledger"), "accounts");
}

HasilMutasi bacaMutasi(const Json& data)
{
    // Fails on a non-object reply before reading anything. The opening, in, out and closing
    // figures come from "kpi", and the row total and truncation flag come from the top level.
    baca::wajibObjek(data, "cash-ledger");
    const Json& kpi = baca::objekAtauKosong(data, "kpi");
    bacaAkunMutasi(data); // a malformed account list fails the load
    HasilMutasi h;
    h.baris = baca::rekamanAnggota<MutasiKas>(data, "rows");
    h.ringkas.saldoAwal = kas_bank::angka(kpi, "opening");
    h.ringkas.masuk = kas_bank::angka(kpi, "in");
    h.ringkas.keluar = kas_bank::angka(kpi, "out");
    h.ringkas.saldoAkhir = kas_bank::angka(kpi, "closing");
    h.totalBaris = kas_bank::angka(data, "rows_total");
    h.terpotong = baca::bendera(data, "truncated");
    return h;
}

HalamanTransfer bacaTransfer(const Json& data)
{
    baca::wajibObjek(data, "account-transfers");
    const Json& kpi = baca::objekAtauKosong(data, "kpi");
    HalamanTransfer h;
    h.baris = baca::rekamanAnggota<TransferRuvo>(data, "rows");
    h.total = kas_bank::angka(data, "total");
    h.jumlahBulanIni = kas_bank::angka(kpi, "month_count");
    h.nilaiBulanIni = kas_bank::angka(kpi, "month_amount");
    h.biayaBulanIni = kas_bank::angka(kpi, "month_fee");
    h.jumlahBatal = kas_bank::angka(kpi, "void_count");
    h.bisaKelola = baca::bendera(data, "can_manage");
    return h;
}

QList<AkunKas> bacaAkunTransfer(const Json& data)
{
    return baca::daftarRekaman<AkunKas>(data);
}

std::optional<qint64> bacaIdBaru(const Json& data)
{
    // A non-object reply or an "id" that is not a number gives no id instead of an exception.
    if (!data.is_object())
        return std::nullopt;
    const Json& id = kas_bank::anggota(data, "id");
    return id.is_number() ? std::optional<qint64>(baca::utuhNilai(id)) : std::nullopt;
}

QCoro::Task<QList<AkunKas>> muatAkunMutasi()
{
    // The ledger's account list comes from the ledger report itself, fetched without any filter.
    co_return bacaAkunMutasi(co_await layanan::klienWajib().ambil(QStringLiteral("/reports/cash-ledger")));
}

QCoro::Task<HasilMutasi> muatMutasi(qint64 akunId, std::optional<QString> arah, std::optional<QDate> dari,
                                    std::optional<QDate> sampai, QString cari)
{
    co_return bacaMutasi(co_await layanan::klienWajib().ambil(jalurMutasi(akunId, arah, dari, sampai, cari)));
}

QCoro::Task<HalamanTransfer> muatTransfer(std::optional<QString> status, int halaman, int ukuran)
{
    co_return bacaTransfer(co_await layanan::klienWajib().ambil(jalurTransfer(status, halaman, ukuran)));
}

QCoro::Task<QList<AkunKas>> muatAkunTransfer()
{
    co_return bacaAkunTransfer(
        co_await layanan::klienWajib().ambil(QStringLiteral("/account-transfers/accounts")));
}

QCoro::Task<std::optional<qint64>> buatTransfer(qint64 dariId, qint64 keId, qint64 jumlah, qint64 biayaAdmin,
                                                QDate tanggal, QString catatan, bool konfirmasiSaldoKurang)
{
    const Json badan =
        badanTransfer(dariId, keId, jumlah, biayaAdmin, tanggal, catatan, konfirmasiSaldoKurang);
    co_return bacaIdBaru(co_await layanan::klienWajib().ambil(QStringLiteral("/account-transfers"),
                                                              QStringLiteral("POST"), badan));
}

QCoro::Task<void> batalkanTransfer(qint64 transferId, QString alasan, bool lanjutkanSaldoKurang)
{
    // For example, transfer 42 is voided by a POST to "/account-transfers/42/void".
    const QString jalur = QStringLiteral("/account-transfers/%1/void").arg(transferId);
    co_await layanan::klienWajib().ambil(jalur, QStringLiteral("POST"),
                                         badanBatal(alasan, lanjutkanSaldoKurang));
}

} // namespace kas_bank_api
