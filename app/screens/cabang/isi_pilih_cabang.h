#pragma once
// The branch chooser's content: the list with the active branch marked,
// arrows and Enter to choose, the load and switch errors in one line.
#include "data/cabang.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>

class PelaksanaAksi;

class IsiPilihCabang : public QWidget {
    Q_OBJECT
public:
    IsiPilihCabang();

    int sorot() const { return _sorot; }
    bool memuat() const { return _memuat; }
    bool mengganti() const { return _mengganti; }
    QString galat() const;
    // The row widgets, one per branch, once loaded.
    const QList<QWidget*>& baris() const { return _baris; }

    // Chooses the branch of row i (ignored while loading or switching).
    void pilih(int i);
    // Highlights row i (the pointer over a row, the arrows).
    void aturSorot(int i);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QCoro::Task<void> _muat();
    QCoro::Task<void> _ganti(std::optional<qint64> id);
    void _tampilkanDaftar();
    void _aturGalat(const QString& s);
    void _segarkanKaki();

    std::optional<DaftarCabang> _daftar;
    int _sorot = 0;
    bool _memuat = true;
    bool _mengganti = false;
    bool _dimulai = false;
    Paragraf* _catatan = nullptr;
    Teks* _status = nullptr;
    QWidget* _bingkai = nullptr;
    QVBoxLayout* _kolomBaris = nullptr;
    Paragraf* _galat = nullptr;
    Teks* _petunjuk = nullptr;
    QList<QWidget*> _baris;
    // The switch's guard (a double Enter sends one switch).
    PelaksanaAksi* _pelaksana;
};
