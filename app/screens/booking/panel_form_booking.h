#pragma once
// The booking form in the page's right-hand panel: for a new booking the
// plate with its lookup results or the chosen registered vehicle, else the
// new vehicle and customer; for a reschedule the booking's vehicle; then the
// day, the time slot with its clash warning, the complaint and the note, the
// missing-fields line and the save. Built afresh each time a form opens and
// updated in place while it is edited, so the fields keep focus and cursor.
#include "widgets/kit_fwd.h"
#include "widgets/sorot_teks.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

class BookingPageState;
class KotakTanggal;

// The form's date box: white, its border the accent while hovered.
class KotakTanggal : public SorotTeks {
    Q_OBJECT
public:
    KotakTanggal(QString teks, Aksi saatTekan, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
};

class PanelFormBooking : public QWidget {
    Q_OBJECT
public:
    explicit PanelFormBooking(BookingPageState* s, QWidget* parent = nullptr);

    Isian* isianPlat() const { return _plat; }

private:
    // Opens the date picker for the form's day (from today to a year ahead).
    QCoro::Task<void> _pilihTanggal();
    // Typing in the plate field drops the highlight.
    void _ubahPlat(const QString& teks);
    void _bangun();
    void _segarkan();
    void _segarkanSaran();
    QWidget* _bagianBaru();
    QWidget* _bagianJadwal();

    BookingPageState* _s;
    // The highlight of the plate results, worked from the plate field.
    PanahHasil* _panah;
    QVBoxLayout* _tata;
    QWidget* _isi = nullptr;

    Isian* _plat = nullptr;
    QWidget* _saran = nullptr;
    QVBoxLayout* _tataSaran = nullptr;
    QWidget* _terdaftar = nullptr;
    Teks* _teksTerdaftar = nullptr;
    QWidget* _kendaraanBaru = nullptr;
    Segmen<bool>* _jenis = nullptr;
    Isian* _merek = nullptr;
    Isian* _model = nullptr;
    Isian* _tahun = nullptr;
    Isian* _nama = nullptr;
    Isian* _hp = nullptr;
    QWidget* _barisTipe = nullptr;
    Pilih<qint64>* _tipe = nullptr;
    KotakTanggal* _tanggal = nullptr;
    Pilih<QString>* _jam = nullptr;
    QWidget* _kotakBentrok = nullptr;
    Teks* _teksBentrok = nullptr;
    Isian* _keluhan = nullptr;
    Isian* _catatan = nullptr;
    Teks* _kurang = nullptr;
    Tbl* _simpan = nullptr;
};
