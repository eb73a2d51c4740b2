#include "data/laporan.h"

#include "data/baca_json.h"
#include "data/kas_bank.h"
#include "data/pembelian.h"
#include "utils/jam.h"
#include "utils/telepon.h"

#include <QHash>

#include <cmath>

using kas_bank::_i;
using kas_bank::_s;
using kas_bank::anggota;
using laporan::_d;
using laporan::_iN;

namespace laporan {

QString labelMetodeBayar(const QString& kode)
{
    static const QHash<QString, QString> label{
        {QStringLiteral("cash"), QStringLiteral("Tunai")},
        {QStringLiteral("qris"), QStringLiteral("QRIS")},
        {QStringLiteral("transfer"), QStringLiteral("Transfer")},
        {QStringLiteral("card"), QStringLiteral("Kartu")},
        {QStringLiteral("debit"), QStringLiteral("Kartu")},
        {QStringLiteral("tempo"), QStringLiteral("Tempo")},
        {QStringLiteral("deposit"), QStringLiteral("Uang muka")},
    };
    if (kode.isEmpty())
        return QStringLiteral("—");
    if (const auto it = label.constFind(kode); it != label.cend())
        return *it;
    return kode.at(0).toUpper() + kode.mid(1);
}

std::optional<qint64> _iN(const Json& v)
{
    return pembelian::_iN(v);
}

double _d(const Json& v)
{
    if (v.is_number())
        return v.get<double>();
    bool ok = false;
    const double d = baca::bentukTeks(v).toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

} // namespace laporan

namespace {

// A list member whose elements must be objects, each read by `baca`;
// empty when absent or null.
template <typename T> QList<T> daftar(const Json& j, const char* kunci, T (*bacaSatu)(const Json&))
{
    QList<T> hasil;
    for (const Json& e : baca::daftarAtauKosong(j, kunci))
        hasil << bacaSatu(baca::wajibObjek(e, kunci));
    return hasil;
}

std::optional<double> riilN(const Json& v)
{
    return v.is_null() ? std::nullopt : std::optional<double>(_d(v));
}

// The value's text form read as an ISO date; GalatBaca when it is none.
QDate tanggalWajib(const Json& v, const char* apa)
{
    const auto w = kas_bank::waktuIso(baca::bentukTeks(v));
    if (!w)
        throw GalatBaca(QStringLiteral("%1 bukan tanggal").arg(QLatin1String(apa)));
    return w->date();
}

KpiLap kpiLap(const Json& j)
{
    return {_s(anggota(j, "key")), _s(anggota(j, "label")), _s(anggota(j, "sub")), _d(anggota(j, "value")),
            riilN(anggota(j, "delta_pct"))};
}

HariOmzet hariLap(const Json& j)
{
    return {tanggalWajib(anggota(j, "date"), "daily.date"), _i(anggota(j, "revenue"))};
}

BagianLap bagianLap(const Json& j)
{
    return {_s(anggota(j, "label")), _i(anggota(j, "value")), _d(anggota(j, "pct"))};
}

BayarLap bayarLap(const Json& j)
{
    return {_s(anggota(j, "method")), _i(anggota(j, "value")), _i(anggota(j, "count"))};
}

ItemTop itemTopLap(const Json& j)
{
    return {_s(anggota(j, "name")), _s(anggota(j, "type")), _d(anggota(j, "qty")), _i(anggota(j, "value"))};
}

CatatanLap catatanLap(const Json& j)
{
    return {_s(anggota(j, "tone")), _s(anggota(j, "title")), _s(anggota(j, "body"))};
}

ItemJual itemJualLap(const Json& j)
{
    return {_s(anggota(j, "name")), _s(anggota(j, "type")), kas_bank::_sN(anggota(j, "category")),
            _d(anggota(j, "qty")), _i(anggota(j, "revenue"))};
}

QPair<QString, qint64> bebanLabaRugi(const Json& j)
{
    return {_s(anggota(j, "name")), _i(anggota(j, "total"))};
}

} // namespace

RentangLap RentangLap::untuk(const QString& kode)
{
    return untuk(kode, jam::sekarang().toLocalTime().date());
}

RentangLap RentangLap::untuk(const QString& kode, QDate hariIni)
{
    if (kode == QLatin1String("week"))
        return {kode, hariIni.addDays(-6), hariIni};
    if (kode == QLatin1String("month"))
        return {kode, QDate(hariIni.year(), hariIni.month(), 1), hariIni};
    if (kode == QLatin1String("lastmonth")) {
        const QDate awalIni(hariIni.year(), hariIni.month(), 1);
        return {kode, awalIni.addMonths(-1), awalIni.addDays(-1)};
    }
    return {QStringLiteral("today"), hariIni, hariIni};
}

qint64 RentangLap::hari() const
{
    return dari.daysTo(sampai) + 1;
}

RentangLap RentangLap::sebelumnya() const
{
    const QDate akhir = dari.addDays(-1);
    return {kode, akhir.addDays(-(hari() - 1)), akhir};
}

QString RentangLap::bulan() const
{
    return QStringLiteral("%1-%2")
        .arg(dari.year(), 4, 10, QLatin1Char('0'))
        .arg(dari.month(), 2, 10, QLatin1Char('0'));
}

RingkasanLap RingkasanLap::dariJson(const Json& j)
{
    baca::wajibObjek(j, "ringkasan laporan");
    const Json* periode = baca::objek(j, "period");
    if (!periode)
        throw GalatBaca(QStringLiteral("ringkasan laporan tanpa period"));
    tanggalWajib(anggota(*periode, "from"), "period.from");
    tanggalWajib(anggota(*periode, "to"), "period.to");

    RingkasanLap r;
    r.kpi = daftar(j, "kpis", &kpiLap);
    r.harian = daftar(j, "daily", &hariLap);
    r.rataHarian = _i(anggota(j, "avg_daily"));
    r.komposisi = daftar(j, "mix", &bagianLap);
    r.bayar = daftar(j, "pays", &bayarLap);
    r.topItem = daftar(j, "top_items", &itemTopLap);
    r.catatan = daftar(j, "notes", &catatanLap);
    r.beban = _iN(anggota(j, "opex"));
    if (const Json& kas = anggota(j, "cash"); kas.is_object()) {
        r.kasMasuk = _i(anggota(kas, "in"));
        r.kasKeluar = _i(anggota(kas, "out"));
    }
    return r;
}

RincianItemLap RincianItemLap::dariJson(const Json& j)
{
    baca::wajibObjek(j, "penjualan per item");
    RincianItemLap r;
    r.item = daftar(j, "items", &itemJualLap);
    r.jumlahItem = _i(anggota(j, "items_total"));
    for (const auto& [jenis, nilai] : baca::objekAtauKosong(j, "totals").items()) {
        const Json& t = baca::wajibObjek(nilai, "totals");
        r.totalJenis << QPair<QString, TotalJenis>(
            json::keQ(jenis),
            TotalJenis{_i(anggota(t, "items")), _i(anggota(t, "revenue")), _d(anggota(t, "qty"))});
    }
    r.terpotong = baca::bendera(j, "truncated");
    return r;
}

MekanikLap MekanikLap::dariJson(const Json& j)
{
    const Json& lalu = baca::objekAtauKosong(j, "prev");
    MekanikLap m;
    m.nama = _s(anggota(j, "name"));
    m.aktif = anggota(j, "is_active") != Json(false);
    m.wo = _i(anggota(j, "wo"));
    m.jasa = _i(anggota(j, "jasa"));
    m.part = _i(anggota(j, "part"));
    m.komisi = _iN(anggota(j, "commission"));
    m.persenKomisi = riilN(anggota(j, "commission_pct"));
    m.jamKerja = riilN(anggota(j, "work_hours"));
    m.jasaPerJam = _iN(anggota(j, "jasa_per_hour"));
    m.woLalu = _i(anggota(lalu, "wo"));
    m.jasaLalu = _i(anggota(lalu, "jasa"));
    return m;
}

KinerjaMekanikLap KinerjaMekanikLap::dariJson(const Json& j)
{
    baca::wajibObjek(j, "kinerja mekanik");
    const Json& total = baca::objekAtauKosong(j, "total");
    const Json& lalu = baca::objekAtauKosong(j, "prev_total");
    const Json& tanpa = baca::objekAtauKosong(j, "unassigned");
    KinerjaMekanikLap k;
    k.bisaKomisi = baca::bendera(j, "can_commission");
    k.jasa = _i(anggota(total, "jasa"));
    k.wo = _i(anggota(total, "wo"));
    k.jasaLalu = _i(anggota(lalu, "jasa"));
    k.woLalu = _i(anggota(lalu, "wo"));
    k.komisi = _iN(anggota(total, "commission"));
    k.komisiLalu = _iN(anggota(lalu, "commission"));
    k.jasaTanpaMekanik = _i(anggota(tanpa, "jasa"));
    k.woTanpaMekanik = _i(anggota(tanpa, "wo"));
    k.mekanik = daftar(j, "mechanics", &MekanikLap::dariJson);
    return k;
}

LabaRugiLap LabaRugiLap::dariJson(const Json& j)
{
    baca::wajibObjek(j, "laba rugi");
    LabaRugiLap l;
    l.pendapatan = _i(anggota(j, "revenue"));
    l.hpp = _i(anggota(j, "cogs"));
    l.labaKotor = _i(anggota(j, "gross_profit"));
    l.totalBeban = _i(anggota(j, "opex_total"));
    l.labaBersih = _i(anggota(j, "net_profit"));
    l.marginKotor = _d(anggota(j, "gross_margin_pct"));
    l.marginBersih = _d(anggota(j, "net_margin_pct"));
    l.beban = daftar(j, "opex", &bebanLabaRugi);
    return l;
}

int laporan::emberUmur(const QString& kode)
{
    if (kode == QLatin1String("1-30"))
        return 1;
    if (kode == QLatin1String("31-60"))
        return 2;
    if (kode == QLatin1String("61-90") || kode == QLatin1String("90+"))
        return 3;
    if (kode == QLatin1String("macet"))
        return 4;
    return 0;
}

PiutangLap PiutangLap::dariJson(const Json& j)
{
    baca::wajibObjek(j, "piutang");
    PiutangLap p;
    p.sumber = _s(anggota(j, "source_label"));
    p.ref = _s(anggota(j, "ref"));
    p.pihak = _s(anggota(j, "counterparty"));
    p.ember = _s(anggota(j, "bucket"));
    if (const QString hp = telepon::hpTampil(baca::teksAtauKosong(j, "phone")); !hp.isEmpty())
        p.telepon = hp;
    p.tanggal = pembelian::waktuDari(anggota(j, "date"));
    p.jatuhTempo = pembelian::waktuDari(anggota(j, "due_date"));
    p.total = _i(anggota(j, "total"));
    p.dibayar = _i(anggota(j, "paid"));
    p.sisa = _i(anggota(j, "outstanding"));
    p.hariLewat = _i(anggota(j, "days_overdue"));
    return p;
}

UmurPiutangLap UmurPiutangLap::dariJson(const Json& j)
{
    baca::wajibObjek(j, "umur piutang");
    UmurPiutangLap u;
    u.total = _i(anggota(baca::objekAtauKosong(j, "kpi"), "total"));
    u.jumlahBaris = _i(anggota(j, "rows_total"));
    u.baris = daftar(j, "rows", &PiutangLap::dariJson);
    return u;
}

SesiKas SesiKas::dariJson(const Json& j)
{
    baca::wajibObjek(j, "sesi kas");
    SesiKas s;
    s.kasAwal = _i(anggota(j, "opening_cash"));
    s.karyawan = _s(anggota(j, "employee"));
    s.status = _s(anggota(j, "status"));
    s.tanggalKerja = pembelian::waktuDari(anggota(j, "work_date"));
    s.disetor = pembelian::waktuDari(anggota(j, "deposited_at"));
    s.kasTutup = _iN(anggota(j, "closing_cash"));
    s.kasDiharapkan = _iN(anggota(j, "expected_cash"));
    s.selisih = _iN(anggota(j, "difference"));
    return s;
}

KasSetoranLap KasSetoranLap::dariJson(const Json& j)
{
    baca::wajibObjek(j, "kas & setoran");
    const Json& kpi = baca::objekAtauKosong(j, "kpi");
    KasSetoranLap k;
    k.baris = daftar(j, "rows", &SesiKas::dariJson);
    k.total = _i(anggota(j, "total"));
    k.sesi = _i(anggota(kpi, "sessions"));
    k.totalSetoran = _i(anggota(kpi, "total_deposit"));
    k.totalSelisih = _i(anggota(kpi, "total_difference"));
    k.bermasalah = _i(anggota(kpi, "problem"));
    return k;
}
