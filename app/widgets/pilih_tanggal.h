#pragma once
// The date picker: a small calendar in a dialog for one date inside a
// permitted range, by mouse or entirely by keyboard (arrows by day and week,
// Page Up/Down by month, Enter takes, Esc cancels).
//
//   auto t = co_await pilih_tanggal::pilihTanggal(this, tanggal, awalTahun, hariIni);
//   if (!t) co_return;   // cancelled
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QWidget>

#include <optional>

namespace pilih_tanggal {

// Opens the picker; the chosen date (always inside [pertama, terakhir]) or
// none when closed without choosing. awal is clamped into the range.
QCoro::Task<std::optional<QDate>> pilihTanggal(QWidget* konteks, QDate awal, QDate pertama, QDate terakhir);
// The same date at local midnight: the date part of a date-time.
QDateTime awalHari(const QDateTime& waktu);

// "Sen, 3 Maret 2025"
QString teksTanggal(QDate d);
// "Maret 2025"
QString teksBulan(QDate d);

} // namespace pilih_tanggal

// The picker's state without widgets: the selected date and the shown month
// inside the range.
class StatusPilihTanggal {
public:
    StatusPilihTanggal(QDate awal, QDate pertama, QDate terakhir);

    QDate dipilih() const { return _dipilih; }
    QDate bulan() const { return _bulan; } // first day of the shown month
    QDate pertama() const { return _pertama; }
    QDate terakhir() const { return _terakhir; }

    QDate jepit(QDate d) const;
    bool boleh(QDate d) const;
    // Selects a permitted date and shows its month; false when refused.
    bool pilih(QDate d);
    bool bisaMundur() const;
    bool bisaMaju() const;
    // Shows the month before (-1) or after (+1) when the range reaches it.
    void geserBulan(int arah);
    // The selected day number one month back or on (running on past the end
    // of a short month), clamped into the range and selected.
    void geserHalaman(int arah);
    // The first of the 42 days the grid shows (a Monday).
    QDate awalGrid() const;

private:
    QDate _pertama, _terakhir, _dipilih, _bulan;
};

class GridTanggal;
class TombolPanah;

class IsiPilihTanggal : public QWidget {
    Q_OBJECT
public:
    IsiPilihTanggal(QDate awal, QDate pertama, QDate terakhir, QWidget* parent = nullptr);
    const StatusPilihTanggal& status() const { return _s; }
    // Selects a date from a click or a key and redraws.
    void pilih(QDate d);
    void geserBulan(int arah);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void _segarkan();

    StatusPilihTanggal _s;
    Teks* _teksPilih = nullptr;
    Teks* _teksBulan = nullptr;
    TombolPanah* _mundur = nullptr;
    TombolPanah* _maju = nullptr;
    GridTanggal* _grid = nullptr;
    bool _pernahTampil = false;
};
