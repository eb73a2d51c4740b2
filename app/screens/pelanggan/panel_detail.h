#pragma once
// The customers page's right-hand panel: the selected (or new) customer as
// an editable copy, its vehicles with the editor of the selected one, the
// service history and the actions. Input fields stay in place while the
// user types; the parts without input are rebuilt from the state.
#include <QWidget>

class Isian;
class PelangganPageState;
class QStackedLayout;
class QVBoxLayout;
class Teks;
template <typename T>
class Pilih;
template <typename T>
class Segmen;

class PanelDetailPelanggan : public QWidget {
    Q_OBJECT
public:
    explicit PanelDetailPelanggan(PelangganPageState* s, QWidget* parent = nullptr);
    void segarkan();

private:
    QWidget* _bangunData();
    QWidget* _bangunEditor();
    QWidget* _kepala();
    QWidget* _ringkasan();
    QWidget* _judulKendaraan();
    QWidget* _barisKendaraan();
    QWidget* _riwayat();
    QWidget* _kaki();
    void _segarkanIsian();

    PelangganPageState* _s;
    QStackedLayout* _tumpuk;
    Teks* _kosong;
    QVBoxLayout* _luar;
    QVBoxLayout* _badan;
    QWidget* _slotKepala = nullptr;
    QWidget* _slotRingkasan = nullptr;
    QWidget* _slotJudulData = nullptr;
    QWidget* _slotJudulKend = nullptr;
    QWidget* _slotBarisKend = nullptr;
    QWidget* _slotRiwayat = nullptr;
    QWidget* _slotKaki = nullptr;
    QWidget* _data = nullptr;
    QWidget* _editor = nullptr;

    Isian* _nama = nullptr;
    Isian* _hp = nullptr;
    Isian* _alamat = nullptr;
    Isian* _catatan = nullptr;
    Pilih<qint64>* _tipe = nullptr;
    Segmen<QString>* _jenis = nullptr;
    Isian* _plat = nullptr;
    Isian* _merek = nullptr;
    Isian* _model = nullptr;
    Isian* _tahun = nullptr;
    Isian* _km = nullptr;
    Isian* _catatanKend = nullptr;
    Segmen<QString>* _jenisKend = nullptr;
};
