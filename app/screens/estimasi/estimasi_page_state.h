#pragma once
// The estimate page without its widgets: the page of estimates with its
// status tab, search and paging, the counters, the selection with its full
// record (and whether that record is loading, loaded or failed), the
// decision, cancel and convert requests, printing, WhatsApp, and the
// hand-over of a newly saved estimate. The page's panels read it and refresh
// on its signals; the rows, paging, search and selection are its list
// (daftar()), which ModelDaftar shows.
//
// Public names are the page rules' names without their leading underscore
// (`_kini` is kini(), `_setujui` is setujui()); what only the state itself
// calls stays private under the rules' name (_muatDetail, _jalankan).
#include "data/estimasi.h"
#include "data/menu.h"
#include "data/pengguna.h"
#include "data/ubah_item_wo.h"
#include "data/wo_baru.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/muat_rincian.h"
#include "ui_state/opsi_halaman.h"

#include "ui_state/pelaksana_aksi.h"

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
    struct Opsi : OpsiHalaman {
        PembukaTautan* pembuka = nullptr;
        // Asked before a decision whose answer was lost goes again, or
        // before another one on that estimate (none: it is not sent).
        std::function<QCoro::Task<bool>(QString judul, QString pesan, QString tombol)> tanya{};
    };
    // How far the selected estimate's full record (with its lines) got.
    enum class Rincian { memuat, termuat, gagal };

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
    const RingkasanEstimasi& ringkasan() const { return _kpi; }
    const std::optional<StatusEstimasi>& status() const { return _filter; }
    // A decision, cancel or convert runs (until the reload after it).
    bool sibuk() const;
    const std::optional<EstimasiRuvo>& detail() const { return _detail.rekaman(); }
    // The full record when loaded for the selection, else its row, else none.
    std::optional<EstimasiRuvo> kini() const;
    Rincian rincian() const;
    QString galatRincian() const { return _detail.galat().value_or(QString()); }
    // Why an estimate cannot be printed or sent yet; none when its lines are there.
    std::optional<QString> alasanTanpaRincian(const EstimasiRuvo& e) const;
    bool bolehModal() const;
    Kilasan* kilasan() const { return _kilasan; }

    // ---- Loads ----
    QCoro::Task<void> muat(bool diam = false);
    // The list, then the selection's full record, silently (the item
    // editor's reload after a lost save).
    QCoro::Task<void> muatDenganRincian();
    void segarSaatTampil();
    // Its stored lines as the full record shown holds them, for the item
    // editor after a lost save; none when it is not the one shown.
    std::optional<SumberUbahItem> itemTersimpan(qint64 id) const;

    // ---- Filter and selection (search and paging: daftar()) ----
    void aturTab(std::optional<StatusEstimasi> status);
    // Shows an estimate (a click or a key is the user's pick, see
    // DaftarBerhalaman::OlehPengguna).
    void pilih(qint64 id);
    void gerak(int arah);

    // ---- Actions ----
    // Each for the estimate shown when it was pressed; a decision, cancel or
    // convert runs one at a time.
    QCoro::Task<void> setujui(EstimasiRuvo e);
    QCoro::Task<void> tolak(EstimasiRuvo e, QString alasan);
    QCoro::Task<void> batalkan(EstimasiRuvo e);
    // Converts, reloads, then opens the board with the new work order selected.
    QCoro::Task<void> jadikanWo(EstimasiRuvo e);
    QCoro::Task<void> cetak(EstimasiRuvo e);
    QCoro::Task<void> kirimWa(EstimasiRuvo e);
    // The item editor saved the lines.
    void itemDiperbarui(const EstimasiRuvo& e);
    // The intake form saved a new estimate: flashes it and hands it over,
    // so that the listener below shows it. `garisPutus`: its answer was
    // lost and the reload found it; that line is held instead.
    void estimasiDibuat(const HasilBuat& hasil, const QString& garisPutus = {});

Q_SIGNALS:
    // The counters were replaced (after every load).
    void daftarBerubah();
    // Selection, its full record or its loading state changed.
    void pilihanBerubah();
    // Busy or the status tab changed.
    void keadaanBerubah();

private:
    using Permintaan = std::function<QCoro::Task<void>()>;

    QCoro::Task<void> _muatDetail(qint64 id);
    // The record's reload after a decision whose answer was lost.
    QCoro::Task<void> _muatSetelahTakPasti(qint64 id);
    // One decision/cancel request at a time, for the estimate shown when it
    // was pressed: flashes the success text and reloads silently (the guard
    // opens after the reload), or flashes the error for 6 s. False when
    // refused or failed. `kiriman` names what it sends: a lost answer
    // reloads the list and the record, and the next decision on that
    // estimate asks first, naming it and the status the reload shows; a
    // reload that shows the estimate in status `jadi` knows it stored.
    QCoro::Task<bool> _jalankan(const EstimasiRuvo& e, QString kiriman, StatusEstimasi jadi,
                                Permintaan permintaan, QString teksSukses);
    // The decision's step under the page's guard, with its lost-answer road.
    PelaksanaAksi::Langkah _langkah(const EstimasiRuvo& e, QString kiriman, QString jenis,
                                    StatusEstimasi jadi, Permintaan permintaan,
                                    std::function<void(std::exception_ptr)> hasil);
    // The estimate as the page holds it now (its full record, else its
    // row); none when it holds it no more.
    std::optional<EstimasiRuvo> _tersimpan(qint64 id) const;
    // Listener of estimasi_api::estimasiBaru.
    void _saatEstimasiBaru();

    Opsi _opsi;
    Kilasan* _kilasan;
    PelaksanaAksi* _pelaksana;
    DaftarBaris<EstimasiRuvo>* _daftar;

    RingkasanEstimasi _kpi;
    std::optional<StatusEstimasi> _filter = StatusEstimasi::menunggu;
    // A refresh that fails keeps the record already shown.
    MuatRincian<EstimasiRuvo> _detail;
};
