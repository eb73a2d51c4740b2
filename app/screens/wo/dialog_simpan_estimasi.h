#pragma once
// The dialog that saves an intake form as an estimate: how long its prices
// hold (3, 7, 14 or 30 days, no limit, or a picked date) and an optional
// note. It sends nothing; the form posts the estimate with the answer.
#include "screens/wo/form_wo_baru_state.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QDate>
#include <QWidget>

#include <optional>

// The dialog's choice without widgets.
class StatusSimpanEstimasi {
public:
    explicit StatusSimpanEstimasi(QDate hariIni) : _hariIni(hariIni) {}

    // 3, 7, 14 or 30 days; none = no limit; -1 = the picked date.
    std::optional<int> hari() const { return _hari; }
    const std::optional<QDate>& tanggal() const { return _tanggal; }
    const QString& catatan() const { return _catatan; }
    QDate hariIni() const { return _hariIni; }

    void aturHari(std::optional<int> hari) { _hari = hari; }
    void aturTanggal(QDate t)
    {
        _tanggal = t;
        _hari = -1;
    }
    void aturCatatan(const QString& c) { _catatan = c; }

    // The last valid day; none for no limit (or a date choice without a date).
    std::optional<QDate> berlaku() const;
    bool catatanTerlalu() const { return _catatan.size() > 255; }
    bool bolehSimpan() const { return !catatanTerlalu() && !(_hari == -1 && !_tanggal); }
    // The answer, or none while confirming is refused.
    std::optional<IsiSimpanEstimasi> hasil() const;
    // "5/1/2027"
    static QString tampil(QDate d);

private:
    QDate _hariIni;
    std::optional<int> _hari = 7;
    std::optional<QDate> _tanggal;
    QString _catatan;
};

class TempatBangun;

class DialogSimpanEstimasi : public QWidget {
    Q_OBJECT
public:
    explicit DialogSimpanEstimasi(QDate hariIni, QWidget* parent = nullptr);
    const StatusSimpanEstimasi& status() const { return _s; }
    void simpan();
    QCoro::Task<void> pilihTanggal();

private:
    void _segarkan();
    QWidget* _pilihan();
    QWidget* _kaki();

    StatusSimpanEstimasi _s;
    TempatBangun* _tPilihan = nullptr;
    TempatBangun* _tKet = nullptr;
    TempatBangun* _tKaki = nullptr;
    Isian* _catatan = nullptr;
};

namespace dialog_simpan_estimasi {

// Over konteks's window; an outside click does not close it, Esc does.
QCoro::Task<std::optional<IsiSimpanEstimasi>> tampilkanDialogSimpanEstimasi(QWidget* konteks);

} // namespace dialog_simpan_estimasi
