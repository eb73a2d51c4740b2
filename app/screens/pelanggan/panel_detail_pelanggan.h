#pragma once
// The customers page's right-hand panel: the selected (or new) customer as
// an editable copy, its vehicles with the editor of the selected one, the
// service history and the actions. Its widgets are made once and show each
// customer in place on the state's signals; vehicles and past services come
// from pools of rows.
#include "widgets/kit_fwd.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <optional>

class BarisKendaraanPlg;
class BarisRiwayatPlg;
class PelangganPageState;

class PanelDetailPelanggan : public QWidget {
    Q_OBJECT
public:
    explicit PanelDetailPelanggan(PelangganPageState* s, QWidget* parent = nullptr);
    // Puts the focus into the name field (a new customer starts there).
    void fokusNama();

private:
    void _segarkan();
    QWidget* _bangunData();
    QWidget* _bangunEditor();
    QWidget* _bangunKepala();
    QWidget* _bangunRingkasan();
    QWidget* _bangunJudulKendaraan();
    QWidget* _bangunRiwayat();
    QWidget* _bangunKaki();
    void _segarkanKepala();
    void _segarkanRingkasan();
    void _segarkanKendaraan();
    void _segarkanRiwayat();
    void _segarkanKaki();
    void _segarkanIsian();

    PelangganPageState* _s;
    QStackedLayout* _tumpuk;
    Teks* _kosong;
    QVBoxLayout* _badan;
    QWidget* _data = nullptr;
    QWidget* _editor = nullptr;

    Teks* _kode = nullptr;
    Lencana* _lencanaTipe = nullptr;
    Lencana* _lencanaNonaktif = nullptr;
    Teks* _tandaKotor = nullptr;
    Teks* _kananKepala = nullptr;
    KisiInfo* _ringkasan = nullptr;
    Teks* _kunjungan = nullptr;
    Teks* _terakhir = nullptr;
    SelInfo* _belanja = nullptr;
    SelInfo* _aktif = nullptr;
    SelInfo* _nonaktif = nullptr;
    SelInfo* _piutang = nullptr;
    JudulBagian* _judulData = nullptr;
    JudulBagian* _judulKend = nullptr;
    TeksSorot* _pengingat = nullptr;
    Teks* _tanpaKendaraan = nullptr;
    QVBoxLayout* _tataKend = nullptr;
    QList<BarisKendaraanPlg*> _barisKend;
    QWidget* _riwayat = nullptr;
    Teks* _judulRiwayat = nullptr;
    QVBoxLayout* _tataRiwayat = nullptr;
    QList<BarisRiwayatPlg*> _barisRiwayat;
    Tbl* _buatWo = nullptr;
    Tbl* _status = nullptr;
    Teks* _galat = nullptr;
    Tbl* _batal = nullptr;
    Tbl* _simpan = nullptr;
    QString _sidikIsian;
    std::optional<qint64> _idTampil;
    QHash<Isian*, bool> _galatIsian; // the error mark each field was last set with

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
