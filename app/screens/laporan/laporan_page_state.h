#pragma once
// What the reports page holds and does: the reports the user may read,
// grouped; the chosen report and period; one load at a time with its
// counter; the last result of every report; the item report's kind and
// sort, the aging report's bucket, and the WhatsApp reminder.
#include "data/laporan.h"
#include "data/pengguna.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class Kilasan;
class PembukaTautan;

class LaporanPageState : public QObject {
    Q_OBJECT
public:
    struct Laporan {
        QString kunci;
        QString judul;
        QString sub;
    };
    struct Grup {
        QString judul;
        QList<Laporan> laporan;
    };
    struct Opsi {
        PembukaTautan* pembuka = nullptr; // needed by the reminder only
    };
    // Every message of the page stays this long.
    static constexpr int msKilasan = 6000;

    // The reports are those `pengguna` may read (all without a user); the
    // first load starts at once.
    LaporanPageState(std::optional<PenggunaContoh> pengguna, Opsi opsi, QObject* parent = nullptr);

    const QList<Grup>& grup() const { return _grup; }
    const QList<Laporan>& datar() const { return _datar; }
    // The report shown, or null when none is offered.
    const Laporan* cur() const;
    const QString& kunci() const { return _kunci; }
    const QString& periode() const { return _periode; }
    // The period the report shows: the mechanics' is a month.
    QString perEfektif() const;
    RentangLap rentang() const;
    QString teksRentang() const;
    // The header's grey line.
    QString subJudul() const;
    bool memuat() const { return _memuat; }
    const std::optional<QString>& galat() const { return _galat; }
    // "Memuat…" or "Data dimuat 09:05".
    QString teksMuat() const;

    const std::optional<RingkasanLap>& dataRingkasan() const { return _dataRingkasan; }
    const std::optional<RincianItemLap>& dataItem() const { return _dataItem; }
    const std::optional<KinerjaMekanikLap>& dataMekanik() const { return _dataMekanik; }
    const std::optional<LabaRugiLap>& dataLabaRugi() const { return _dataLabaRugi; }
    const std::optional<LabaRugiLap>& dataLabaRugiLalu() const { return _dataLabaRugiLalu; }
    // The previous range the income statement was loaded with.
    const std::optional<RentangLap>& rentangLabaRugiLalu() const { return _rentangLabaRugiLalu; }
    const std::optional<UmurPiutangLap>& dataUmur() const { return _dataUmur; }
    const std::optional<KasSetoranLap>& dataKas() const { return _dataKas; }
    // Whether the shown report has a result to draw.
    bool adaData() const;

    const QString& tabItem() const { return _tabItem; }
    const QString& urutItem() const { return _urutItem; }
    const std::optional<int>& ember() const { return _ember; }

    Kilasan* kilasan() const { return _kilasan; }

    void pilihLaporan(const QString& kunci);
    void pilihPeriode(const QString& kode);
    void gerak(int langkah);
    // Loads the shown report; an answer of an older load is dropped.
    void muat();
    void aturTabItem(const QString& jenis);
    void aturUrutItem(const QString& urut);
    void pilihEmber(std::optional<int> ember);
    // Opens the payment reminder of a receivable in WhatsApp.
    QCoro::Task<void> tagihWa(PiutangLap p);

Q_SIGNALS:
    // The report, period, loading state or failure changed.
    void berubah();
    // A result was stored.
    void dataBerubah(const QString& kunci);
    void itemBerubah();
    void emberBerubah();

private:
    QCoro::Task<void> _muat();
    QCoro::Task<void> _ambil(QString kunci, RentangLap r);

    Opsi _opsi;
    Kilasan* _kilasan;
    QList<Grup> _grup;
    QList<Laporan> _datar;
    QString _kunci = QStringLiteral("sum");
    QString _periode = QStringLiteral("month");
    QString _tabItem = QStringLiteral("jasa");
    QString _urutItem = QStringLiteral("omzet");
    std::optional<int> _ember;
    bool _memuat = true;
    std::optional<QString> _galat;
    int _nomorMuat = 0;
    std::optional<QDateTime> _waktuMuat;
    std::optional<RingkasanLap> _dataRingkasan;
    std::optional<RincianItemLap> _dataItem;
    std::optional<KinerjaMekanikLap> _dataMekanik;
    std::optional<LabaRugiLap> _dataLabaRugi;
    std::optional<LabaRugiLap> _dataLabaRugiLalu;
    std::optional<RentangLap> _rentangLabaRugiLalu;
    std::optional<UmurPiutangLap> _dataUmur;
    std::optional<KasSetoranLap> _dataKas;
};
