#pragma once
// The estimate page without its widgets: the page of estimates with its
// status tab, search and paging, the counters, the selection with its full
// record (and whether that record is loading, loaded or failed), the
// decision, cancel and convert requests, printing, WhatsApp, and the
// hand-over of a newly saved estimate. The page's panels read it and refresh
// on its signals; the rows, paging, search and selection are its list
// (daftar()), which ModelDaftar shows.
#include "data/estimasi.h"
#include "data/menu.h"
#include "data/pengguna.h"
#include "data/wo_baru.h"
#include "ui_state/daftar_berhalaman.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class Kilasan;
class PelaksanaAksi;
class PembukaTautan;

class EstimasiPageState : public QObject {
    Q_OBJECT
public:
    struct Opsi {
        std::function<void(Menu)> bukaMenu{};
        std::function<std::optional<PenggunaContoh>()> pengguna{};
        PembukaTautan* pembuka = nullptr;
        std::chrono::milliseconds tundaCari{300};
    };
    // How far the selected estimate's full record (with its lines) got.
    enum class Rincian { memuat, termuat, gagal };
    using Permintaan = std::function<QCoro::Task<void>()>;

    // The status tabs in order: label and filter (none for "Semua").
    static const QList<std::pair<QString, std::optional<StatusEstimasi>>>& tabs();
    static inline const QString teksMemuatRincian =
        QStringLiteral("Rincian estimasi masih dimuat, coba sebentar lagi.");

    explicit EstimasiPageState(Opsi opsi, QObject* parent = nullptr);
    ~EstimasiPageState() override;

    // The page opens: takes a pending new estimate, loads, listens for more.
    void mulai();

    // ---- What the panels read ----
    // The rows with their paging, search and selection.
    DaftarBaris<EstimasiRuvo>* daftar() const { return _daftar; }
    const RingkasanEstimasi& _ringkasan() const { return _kpi; }
    const std::optional<StatusEstimasi>& _status() const { return _filter; }
    // A decision, cancel or convert runs (until the reload after it).
    bool _sibuk() const;
    const std::optional<EstimasiRuvo>& _detail() const { return _detailEst; }
    // The full record when loaded for the selection, else its row, else none.
    std::optional<EstimasiRuvo> _kini() const;
    Rincian rincian() const { return _rincian; }
    const QString& galatRincian() const { return _galatRinci; }
    // Why an estimate cannot be printed or sent yet; none when its lines are there.
    std::optional<QString> alasanTanpaRincian(const EstimasiRuvo& e) const;
    bool bolehModal() const;
    Kilasan* kilasan() const { return _kilasan; }

    // ---- Loads ----
    QCoro::Task<void> _muat(bool diam = false);
    QCoro::Task<void> _muatDetail(qint64 id);
    void segarSaatTampil();

    // ---- Filter and selection (search and paging: daftar()) ----
    void aturTab(std::optional<StatusEstimasi> status);
    void _pilih(qint64 id);
    void _gerak(int arah);

    // ---- Actions ----
    // One decision/cancel request at a time, for the estimate shown when it
    // was pressed: flashes the success text and reloads silently (the guard
    // opens after the reload), or flashes the error for 6 s. False when
    // refused or failed.
    QCoro::Task<bool> _jalankan(Permintaan permintaan, QString teksSukses);
    QCoro::Task<void> _setujui(EstimasiRuvo e);
    QCoro::Task<void> _tolak(EstimasiRuvo e, QString alasan);
    QCoro::Task<void> _batalkan(EstimasiRuvo e);
    // Converts, reloads, then opens the board with the new work order selected.
    QCoro::Task<void> _jadikanWo(EstimasiRuvo e);
    QCoro::Task<void> _cetak(EstimasiRuvo e);
    QCoro::Task<void> _kirimWa(EstimasiRuvo e);
    // The item editor saved the lines.
    void itemDiperbarui(const EstimasiRuvo& e);
    // The intake form saved a new estimate: flashes it and hands it over,
    // so that the listener below shows it.
    void _estimasiDibuat(const HasilBuat& hasil);
    // Listener of estimasi_api::estimasiBaru.
    void _saatEstimasiBaru();

Q_SIGNALS:
    // The counters were replaced (after every load).
    void daftarBerubah();
    // Selection, its full record or its loading state changed.
    void pilihanBerubah();
    // Busy or the status tab changed.
    void keadaanBerubah();

private:
    Opsi _opsi;
    Kilasan* _kilasan;
    PelaksanaAksi* _pelaksana;
    DaftarBaris<EstimasiRuvo>* _daftar;

    RingkasanEstimasi _kpi;
    std::optional<StatusEstimasi> _filter = StatusEstimasi::menunggu;
    std::optional<EstimasiRuvo> _detailEst;
    Rincian _rincian = Rincian::memuat;
    QString _galatRinci;
};
