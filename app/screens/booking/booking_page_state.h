#pragma once
// The booking page without its widgets: the page of bookings with its
// status tab, date range, search and paging, the selection, the status
// actions, the hand-over to the work-order page, and the booking form with
// its slot check, plate lookup and save. The page's panels read it and
// refresh on its signals; the rows, paging, search and selection are its
// list (daftar()), which ModelDaftar shows. Public names are the page
// rules' names without their leading underscore.
#include "data/booking.h"
#include "data/form_wo_baru.h"
#include "data/menu.h"
#include "data/pengguna.h"
#include "data/work_order.h"
#include "data/form_booking.h"
#include "ui_state/cari_tertunda.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/halaman_berform.h"
#include "ui_state/opsi_halaman.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

// keadaanBerubah: the filters, a status request or the cancel confirmation
// changed; daftarBerubah: the counters; isiFormBerubah also when the plate
// results or the clashes changed.
class BookingPageState : public HalamanBerform {
    Q_OBJECT
public:
    struct Opsi : OpsiHalaman {
        std::chrono::milliseconds tundaPlat{300};
        // Asked before a write whose answer was lost goes again, or before
        // another write on that booking (none: it is not sent).
        PelaksanaAksi::Tanya tanyaUlang{};
    };
    using Rentang = std::pair<std::optional<QDateTime>, std::optional<QDateTime>>;

    // The range codes with their segment labels, in order.
    static const QList<std::pair<QString, QString>>& pilihanRentang();
    // First and last day sent for a range code, from today's date; none for
    // "semua" and any unknown code.
    static Rentang rentang(const QString& kode, QDate hariIni);
    // The status tabs with their filters, in order ("Semua" has none).
    static const QList<std::pair<QString, std::optional<StatusBooking>>>& tabStatus();
    // A tab's count from the counters.
    static qint64 hitungTab(const std::optional<StatusBooking>& status, const KpiBooking& kpi);

    explicit BookingPageState(Opsi opsi, QObject* parent = nullptr);
    ~BookingPageState() override;

    // The first load and the customer tiers.
    void mulai();

    // ---- What the panels read ----
    // The rows with their paging, search and selection (not marked while
    // the form is open).
    DaftarBaris<BookingRuvo>* daftar() const { return _daftar; }
    const KpiBooking& kpi() const { return _kpiBk; }
    const std::optional<StatusBooking>& filterStatus() const { return _statusFilter; }
    const QString& kodeRentang() const { return _rentangKode; }
    // The selected row, or none.
    std::optional<BookingRuvo> kini() const;
    bool konfirmasiBatal() const { return _konfirmasi; }
    // A status change or a save runs (until the reload after it): the
    // page's other actions ignore presses.
    bool sibuk() const;
    // A save's request is on its way: what "Menyimpan…" shows.
    bool mengirim() const;
    QDate hariIni() const;

    const std::optional<FormBk>& form() const { return _formBk; }
    const QList<BentrokJam>& bentrok() const { return _bentrokJam; }
    const QList<KendaraanDitemukan>& saranKendaraan() const { return _cariPlat.hasil(); }
    const QList<TipePelangganRuvo>& tipePelanggan() const { return _tipe; }
    // "Jam 10:00 sudah ada 2 booking: … . Tetap boleh disimpan."; "" without clashes.
    QString teksBentrok() const;

    // ---- Loads ----
    QCoro::Task<void> muat(bool diam = false);
    void segarSaatTampil();

    // ---- Filters and selection (search and paging: daftar()) ----
    void aturStatus(std::optional<StatusBooking> status);
    void aturRentang(const QString& kode);
    // Shows a booking, closing the form (the pin a lost answer left on
    // another one ends).
    void pilih(qint64 id);
    void gerak(int langkah);

    // ---- Actions on the selected booking ----
    // For the booking shown when it was pressed; refused while another
    // action runs (_status in the page's rules).
    QCoro::Task<void> ubahStatus(BookingRuvo booking, StatusBooking status);
    // First click arms the cancel; the second sends it.
    void klikBatalkan(const BookingRuvo& booking);
    // Hands the booking to the work-order page, when the user may open it;
    // while a work order of it may already be stored (a lost save on its
    // code or plate), after the user says so.
    QCoro::Task<void> buatWo(BookingRuvo booking);
    // What the detail says while a work order of the booking may already be
    // stored; empty otherwise.
    QString teksWoMungkinAda(const BookingRuvo& booking) const;

    // ---- The form ----
    void baru();
    void ubah(const BookingRuvo& booking);
    void tutupForm();
    // A text edit: stored in the form, no request.
    void ubahForm(const std::function<void(FormBk&)>& ubah);
    void aturTanggal(QDate hari);
    void aturJam(std::optional<QString> jam);
    void aturMobil(bool mobil);
    void aturTipe(std::optional<qint64> tipeId);
    // Typing in the plate field.
    void ubahPlat(const QString& teks);
    void pakaiKend(const KendaraanDitemukan& k);
    // "Ganti": drops the chosen vehicle and empties the plate.
    void gantiKendaraan();
    // Enter on the plate field: the result highlighted at `indeks` (-1: none).
    void pilihSaran(int indeks);
    QCoro::Task<void> simpan();

Q_SIGNALS:
    // The plate lookup's results were replaced (the highlight starts afresh).
    void saranDiganti();

private:
    QCoro::Task<void> _muatTipe();
    QCoro::Task<void> _cekBentrok();
    // The plate lookup answered or was cleared: an exact match is taken.
    void _platBerubah();
    // After a new booking's save and reload: selects it (the largest id).
    QCoro::Task<void> _pilihBaru();
    // A save of the form sent as `asalForm` was shown stored after its
    // lost answer: that form closes onto booking id, as after a completed
    // save (a form opened since stays: false).
    bool _tutupFormKe(qint64 id, quint64 asalForm);
    // The booking as the list (or the pin) holds it now; none when it holds
    // it no more.
    std::optional<BookingRuvo> _tersimpan(qint64 id) const;
    // "Booking itu sekarang <status>[, <day> <time>]." of that booking, for
    // a write whose words name it; empty when the page holds it no more.
    QString _keadaan(qint64 id) const;
    // The lost-answer road of a write on a booking: asks before a write on
    // it again, and keeps it shown (pinned, read again) when it leaves the
    // rows; the booking as reloaded holding what was sent (`berlaku`)
    // knows it stored.
    PelaksanaAksi::TanpaId _tanpaId(const QString& kiriman, const QString& jenis, const BookingRuvo& booking,
                                    std::function<bool(const BookingRuvo&)> berlaku);
    QCoro::Task<void> _muatTersemat(qint64 id, QString kode);
    void _bukaForm(FormBk form);

    Opsi _opsi;
    CariTertunda<KendaraanDitemukan> _cariPlat;
    DaftarBaris<BookingRuvo>* _daftar;

    KpiBooking _kpiBk;
    std::optional<StatusBooking> _statusFilter = StatusBooking::terjadwal;
    QString _rentangKode = QStringLiteral("7");
    bool _konfirmasi = false;

    // The pinned booking as last read, while the rows do not hold it.
    std::optional<BookingRuvo> _tersemat;
    std::optional<FormBk> _formBk;
    // The open form, as the sender of its saves (IngatanTakPasti::asalBaru).
    quint64 _asalForm = 0;
    QList<BentrokJam> _bentrokJam;
    int _nomorCek = 0;
    QList<TipePelangganRuvo> _tipe;
};
