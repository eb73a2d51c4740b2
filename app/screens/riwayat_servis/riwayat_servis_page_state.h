#pragma once
// What the service-history page holds and does, without widgets: one page
// of past services with its tab, period, search, filters and counters; the
// selected service with its work order and the vehicle's other finished
// services; printing, the WhatsApp summary, the hand-over of a new work
// order and the customer filter of the customer card. The page and its
// panels show it and refresh on its signals; the rows, paging and search
// are its list (daftar()), which ModelRiwayatServis shows. Public names are
// the page rules' names without their leading underscore.
#include "data/menu.h"
#include "data/pengguna.h"
#include "data/riwayat_servis.h"
#include "data/wo_baru.h"
#include "data/work_order.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/muat_rincian.h"
#include "ui_state/opsi_halaman.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class Kilasan;
class PembukaTautan;

namespace riwayat_servis_page {

// "Minggu, 13 Des 2026".
QString tglPanjang(QDate tanggal);

} // namespace riwayat_servis_page

class RiwayatServisPageState : public QObject {
    Q_OBJECT
public:
    // What the state needs of the app around it.
    struct Lingkungan : OpsiHalaman {
        // Opens the intake form over the page with a starting plate.
        std::function<void(const QString&)> bukaFormWo{};
        PembukaTautan* pembuka = nullptr;
    };

    static inline const QStringList tabs{QStringLiteral("Selesai"), QStringLiteral("Garansi"),
        QStringLiteral("Batal"), QStringLiteral("Semua")};
    // The stage a tab asks for: "done", "cancelled", none for the others.
    static std::optional<QString> tahapTab(const QString& tab);
    static constexpr int halamanMaks = 9999;     // the reload rule
    static constexpr int halamanLayarMaks = 999; // the pager and the keys

    explicit RiwayatServisPageState(Lingkungan lingkungan, QObject* parent = nullptr);
    ~RiwayatServisPageState() override;

    // The first shown load and the mechanics, side by side.
    void mulai();
    Kilasan* kilasan() const { return _kilasan; }

    // ---- The list (riwayat_servis_page_state.cpp)
    // The rows with their paging and search; its selection follows terpilih().
    DaftarBaris<ServisRiwayat>* daftar() const { return _daftar; }
    const KpiRiwayatServis& kpi() const { return _kpi; }
    const QString& tab() const { return _tab; }
    const QString& periode() const { return _periode; }
    const std::optional<qint64>& mekanikId() const { return _mekanikId; }
    const std::optional<qint64>& kendaraanId() const { return _kendaraanId; }
    const std::optional<QString>& labelKendaraan() const { return _labelKendaraan; }
    const std::optional<qint64>& pelangganId() const { return _pelangganId; }
    const std::optional<QString>& labelPelanggan() const { return _labelPelanggan; }
    const QList<MekanikRuvo>& mekanik() const { return _mekanik; }
    const std::optional<ServisRiwayat>& terpilih() const { return _terpilih; }
    // The selection was made in the vehicle's history (it stays when it is
    // not among the rows).
    bool dariKendaraan() const { return _dariKendaraan; }
    bool adaSaring() const { return _kendaraanId || _pelangganId || _mekanikId; }
    qint64 jumlahTab(const QString& tab) const;
    // First and last day of the chosen period, from today's local date
    // (_rentang in the page's rules).
    std::optional<std::pair<QDate, QDate>> rentangPeriode() const;

    QCoro::Task<void> muat(bool diam = false);
    void segarSaatTampil();
    // A change of tab, period or filter: back on the first page, and loads.
    void aturTab(const QString& tab);
    void tabBerikut();
    void aturPeriode(const QString& periode);
    // None for every mechanic.
    void aturMekanik(std::optional<qint64> id);
    void hapusSaringKendaraan();
    void hapusSaringPelanggan();
    void resetSaring();
    void gerak(int langkah);
    void pilih(const ServisRiwayat& s, bool dariKendaraan = false);

    // ---- The selected service (riwayat_servis_page_state_rincian.cpp)
    // Its work order once loaded, or the error of that load.
    const std::optional<WoRuvo>& rincian() const { return _rincian.rekaman(); }
    const std::optional<QString>& galatRincian() const { return _rincian.galat(); }
    // The vehicle's other finished services, their counters or the error of
    // their load, and the vehicle they are (being) loaded for.
    const QList<ServisRiwayat>& riwayatKendaraan() const;
    std::optional<KpiRiwayatServis> kpiKendaraan() const;
    const std::optional<qint64>& idKendaraanDimuat() const { return _kendaraan.id(); }
    bool mencetak() const { return _mencetak; }
    // The kilometres shown for the selection: the work order's, else the row's.
    std::optional<qint64> kmTampil() const;
    // The summary under the vehicle's title.
    QString teksRingkasKendaraan() const;
    bool bisaBuatWo() const;
    // The intake form over the page, started from the selected service's plate.
    void buatWo();
    // What the intake form opened by buatWo saved; the page stays where it is.
    QCoro::Task<void> woDibuat(HasilBuat hasil, bool cetak);
    void estimasiDibuat(HasilBuat hasil);
    QCoro::Task<void> cetak(ServisRiwayat s);
    QCoro::Task<void> kirimWa(ServisRiwayat s);
    // The customer card's two actions for the selected service.
    void bukaDiPelanggan();
    void saringPelanggan();
    void saringKendaraan();

Q_SIGNALS:
    // The counters were replaced (after every load).
    void daftarBerubah();
    // Tab, period, filters or mechanics changed.
    void keadaanBerubah();
    // The selection changed.
    void pilihanBerubah();
    // The work order, the vehicle's services or the print flag changed.
    void rincianBerubah();

private:
    // Runs a change of tab, period or filter, back on the first page.
    void _ganti(const std::function<void()>& perubahan);
    QCoro::Task<void> _muatMekanik();
    void _muatRincianBilaBerganti();
    QCoro::Task<void> _muatRincian(ServisRiwayat s);
    QCoro::Task<void> _muatRiwayatKendaraan(qint64 kendaraanId);
    // A work order standing in for a service whose record is not loaded.
    static WoRuvo _wo(const ServisRiwayat& s);

    Lingkungan _ling;
    Kilasan* _kilasan;
    DaftarBaris<ServisRiwayat>* _daftar;

    // the list
    KpiRiwayatServis _kpi;
    QString _tab = QStringLiteral("Selesai");
    QString _periode = QStringLiteral("30 hari");
    std::optional<qint64> _mekanikId;
    std::optional<qint64> _kendaraanId;
    std::optional<QString> _labelKendaraan;
    std::optional<qint64> _pelangganId;
    std::optional<QString> _labelPelanggan;
    QList<MekanikRuvo> _mekanik;
    std::optional<ServisRiwayat> _terpilih;
    bool _dariKendaraan = false;

    // the selected service
    MuatRincian<WoRuvo> _rincian;
    // The vehicle's finished services: another vehicle's never stand under
    // this one's title, not even while this one's are on their way.
    MuatRincian<HalamanServis> _kendaraan;
    bool _mencetak = false;
};
