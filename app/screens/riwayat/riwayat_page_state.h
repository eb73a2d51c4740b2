#pragma once
// The sales-history page without its widgets: a period's notes one page at
// a time with the status tab, period preset, payment method and search, the
// period's counters, the selected note, and what the note's detail panel
// uses (the void box, the receive-payment box, the bank accounts and the
// shop record). The page's panels read it and refresh on its signals; the
// notes shown (the status tab's filter of the page's notes), paging, search
// and selection are its list (daftar()).
#include "data/kasir.h"
#include "data/riwayat.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/opsi_halaman.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <optional>
#include <utility>

class Kilasan;
class PelaksanaAksi;
class PembukaTautan;

// One entry of a note's activity log.
struct LogRiwayat {
    QDateTime waktu; // local
    QString teks;
    QString oleh; // "-" when not given
    bool sorot = false; // shown in red: returns and the void
};

namespace riwayat_page {

// The note's activity log, in this order: made, each receivable payment,
// each return, the void.
QList<LogRiwayat> log(const NotaRiwayat& n);
// A log entry's time: "6 Jan 07:05".
QString waktuLog(const QDateTime& waktu);
// The manual discount's label: "Diskon manual (HEMAT10)", else with the
// reason, else bare; the voucher code wins over the reason.
QString labelDiskonManual(const NotaRiwayat& n);
// The change given on the cash payments (a missing change counts 0).
qint64 kembalian(const NotaRiwayat& n);
// A payment row's grey detail: the bank or machine and, for cash with the
// amount handed over, " · terima 100.000".
QString detailBayar(const BayarRiwayat& b);

} // namespace riwayat_page

// The notes a load shows: those of the status tab among the page's notes.
// The paging text counts every note of the page, as the service pages them.
class DaftarNota : public DaftarBaris<NotaRiwayat> {
public:
    using DaftarBaris<NotaRiwayat>::DaftarBaris;
    // The page's notes before the status tab's filter; set before isi().
    void aturJumlahHalaman(int n) { _jumlahHalaman = n; }

protected:
    int _barisHalaman() const override { return _jumlahHalaman; }

private:
    int _jumlahHalaman = 0;
};

class RiwayatPageState : public QObject {
    Q_OBJECT
public:
    struct Opsi : OpsiHalaman {
        PembukaTautan* pembuka = nullptr; // opens WhatsApp; none: nothing opens
        // Asked before a write whose outcome is unknown goes again.
        std::function<QCoro::Task<bool>(QString judul, QString pesan, QString tombol)> tanya{};
    };
    // A period preset: days back to its first and last day; a negative
    // first value stands for the 1st of the current month.
    struct Periode {
        QString label;
        int awal = 0;
        int akhir = 0;
    };

    // "Semua", "Lunas", "Piutang", "Batal", in the order F6 walks them.
    static const QStringList& tabStatus();
    static const QList<Periode>& daftarPeriode();
    // The payment-method filter: label and the code sent (none for "Semua").
    static const QList<std::pair<QString, std::optional<QString>>>& daftarMetode();
    // The first and last day of a preset on a day.
    static std::pair<QDate, QDate> rentangPeriode(const QString& label, QDate hariIni);
    // "6 Jan", or "1 Mar – 10 Mar".
    static QString teksRentang(std::pair<QDate, QDate> rentang);
    // The notes of a status tab among the page's notes.
    static QList<NotaRiwayat> saring(const QList<NotaRiwayat>& nota, const QString& status);

    explicit RiwayatPageState(Opsi opsi, QObject* parent = nullptr);
    ~RiwayatPageState() override;

    // The page opens: loads the first page and the payment references.
    void mulai();
    // The page shows again: a silent reload.
    void segarSaatTampil();

    // ---- What the panels read ----
    DaftarNota* daftar() const { return _daftar; }
    Kilasan* kilasan() const { return _kilasan; }
    // The page's notes in the service's order (before the status tab).
    const QList<NotaRiwayat>& nota() const { return _nota; }
    const RingkasanRiwayat& ringkasan() const { return _ringkasan; }
    const QString& status() const { return _status; }
    const QString& periode() const { return _periode; }
    const QString& metode() const { return _metode; }
    std::pair<QDate, QDate> rentang() const;
    // The selected note, else the first one shown; none without notes. A
    // note kept selected after a lost answer (it left the status tab) is
    // the one found again by its code, none until it is found.
    const NotaRiwayat* kini() const;
    // The page's note with this id, none when the page has no such note.
    std::optional<NotaRiwayat> nota(qint64 id) const;
    // What the page shows of a note, in one sentence, for the question
    // before a write on it goes again: "INV-2603-0501 sekarang PIUTANG,
    // sisa piutang Rp 60.000, 1 retur."; empty when the page has no such
    // note.
    QString keadaanNota(qint64 id) const;
    // A tab's count: "Semua" and "Batal" from the counters, "Lunas" and
    // "Piutang" the notes shown while active, else nothing.
    QString jumlahTab(const QString& tab) const;
    // Open receivables of the page's notes that are not void.
    qint64 piutangHalaman() const;
    // The period's revenue per paid note (0 without paid notes).
    double rataRataNota() const;
    // The notes shown that are not void, summed.
    qint64 totalTampil() const;

    // The detail panel's fields.
    bool bukaBatal() const { return _bukaBatal; }
    const QString& alasanBatal() const { return _alasanBatal; }
    // A void or a receivable payment runs (one guard for both).
    bool sibuk() const;
    // Its request is on its way (not while the question before a resend
    // is open): what "Membatalkan…" shows.
    bool mengirim() const;
    const QString& metodeTerima() const { return _metodeTerima; }
    const QString& jumlahTerima() const { return _jumlahTerima; }
    std::optional<qint64> akunTerima() const { return _akunTerima; }
    const QList<AkunBank>& akunBank() const { return _akunBank; }
    const std::optional<TokoKasir>& toko() const { return _toko; }

    // ---- Loads ----
    QCoro::Task<void> muat(bool diam = false);
    // The bank accounts of the payment references and the shop record,
    // each only while the page has none (a failed load is tried again by
    // the actions that need it).
    QCoro::Task<void> muatRef();

    // ---- Filters, selection and paging (search: daftar()) ----
    void aturStatus(const QString& status);
    void aturPeriode(const QString& periode);
    void aturMetode(const QString& metode);
    // F6: the next status tab, after "Batal" "Semua" again.
    void tabBerikut();
    void pilih(qint64 id);
    void gerak(int langkah);
    // PgDn (+1) and PgUp (-1): the page next to the shown one within the
    // pages, loaded again also when it stays the same.
    void geserHalaman(int langkah);

    // ---- Void ----
    // "Batalkan Nota" opens the void box with an empty reason; "Kembali"
    // closes it and keeps the reason.
    void bukaKotakBatal();
    void tutupKotakBatal();
    void aturAlasanBatal(const QString& alasan);
    // Voids the note with the trimmed reason; nothing without a reason or
    // while an action runs. Then "<code> dibatalkan" (or the failure text),
    // and a silent reload.
    QCoro::Task<void> batalkanNota(NotaRiwayat n);

    // ---- Receivable payment ----
    void aturMetodeTerima(const QString& metode);
    // The typed amount, kept as its digits grouped ("" gives "0").
    void aturJumlahTerima(const QString& ketik);
    void aturAkunTerima(qint64 id);
    // The typed amount, else the note's open receivable.
    qint64 jumlahAkanDiterima(const NotaRiwayat& n) const;
    // "Terima": the amount booked is the typed one held within 1 .. the
    // open receivable; nothing for an amount below 1.
    QCoro::Task<void> terimaDari(NotaRiwayat n);
    // Books a payment on the note's receivable into the method's account
    // (the branch's cash account for "Tunai"); nothing while an action runs.
    QCoro::Task<void> terima(NotaRiwayat n, qint64 dibukukan, qint64 diketik);

    // ---- Return, WhatsApp, reprint ----
    // A return was recorded: its flash, then a silent reload.
    QCoro::Task<void> returTercatat(QString kodeRetur, QString kodeNota);
    // The note to the customer's WhatsApp; the opener's answer flashes.
    QCoro::Task<void> kirimWa(NotaRiwayat n);
    // The current note (else nothing) to the receipt printer.
    QCoro::Task<void> cetakUlang();

Q_SIGNALS:
    // The page's notes and counters were replaced.
    void daftarBerubah();
    // The status tab, period or method changed.
    void saringBerubah();
    // The selected note or the detail panel's fields changed.
    void pilihanBerubah();
    // The bank accounts and the shop record came.
    void refBerubah();

private:
    // A filter changed: back to the first page and a shown load.
    void _ganti();
    std::optional<QString> _kodeMetode() const;
    std::optional<QString> _kodeStatus() const;
    // The page's shop record, else one loaded now (not kept); none when that
    // fails.
    QCoro::Task<std::optional<TokoKasir>> _tokoUntukPesan();
    // After a lost answer the note stays selected; when the reload no longer
    // lists it, it is found again by its code over the period.
    void _semat(qint64 id);
    QCoro::Task<void> _muatSemat(qint64 id, QString kode);

    Opsi _opsi;
    Kilasan* _kilasan;
    PelaksanaAksi* _pelaksana;
    DaftarNota* _daftar;

    QList<NotaRiwayat> _nota;
    // The kept note as last found, while the list does not hold it.
    std::optional<NotaRiwayat> _notaSemat;
    RingkasanRiwayat _ringkasan;
    QString _status = QStringLiteral("Semua");
    QString _periode = QStringLiteral("7 hari");
    QString _metode = QStringLiteral("Semua");

    bool _bukaBatal = false;
    QString _alasanBatal;
    QString _metodeTerima = QStringLiteral("Tunai");
    QString _jumlahTerima;
    std::optional<qint64> _akunTerima;
    QList<AkunBank> _akunBank;
    bool _adaRef = false; // the payment references came
    std::optional<TokoKasir> _toko;
    QString _galatToko; // why the shop record did not come
};
