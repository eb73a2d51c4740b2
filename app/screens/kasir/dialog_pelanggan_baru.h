#pragma once
// The cashier's new-customer dialog: name, mobile phone and tier, saved to
// the customers' master data (through the cashier's runner) and handed back
// as the note's customer. When the save's answer is lost and a customer was
// stored under its phone since the send (the customers page's look-up), that
// customer is handed back as it is stored, as after a save.
#include "data/kasir.h"
#include "data/pelanggan.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

// What is typed and where the dialog stands, without a widget.
struct StatusPelangganBaru {
    QString nama;
    QString telepon;
    qint64 idTipe = 0;  // 0: no tier chosen
    QList<TipePelangganMaster> daftarTipe;
    bool memuatTipe = true;
    bool menyimpan = false;
    bool dicoba = false;  // a save was refused: the missing fields show
    std::optional<QString> galat;

    // The first missing datum as a message, or none.
    std::optional<QString> kurang() const;
    // The customer the saved data makes, with the service's id.
    Pelanggan pelangganDengan(qint64 id) const;
};

class PelaksanaAksi;

class IsiPelangganBaru : public QWidget {
    Q_OBJECT

public:
    IsiPelangganBaru(QString namaAwal, PelaksanaAksi* pelaksana, QWidget* parent = nullptr);
    const StatusPelangganBaru& status() const { return _s; }
    QCoro::Task<void> simpan();

private:
    QCoro::Task<void> _muatTipe();
    void _segarkan();

    PelaksanaAksi* _pelaksana;
    // This dialog as the sender of its saves: its next save asks after its
    // own lost one, whatever was corrected; a dialog opened afresh asks
    // only by the phone.
    quint64 _asal;
    StatusPelangganBaru _s;
    Isian* _nama = nullptr;
    Isian* _telepon = nullptr;
    Pilih<qint64>* _tipe = nullptr;
    Teks* _pesan = nullptr;
    Tbl* _simpan = nullptr;
};

namespace dialog_pelanggan_baru {

// The saved customer, or none when the dialog was closed without saving.
QCoro::Task<std::optional<Pelanggan>> tampilkanDialogPelangganBaru(QWidget* konteks, QString namaAwal,
                                                                   PelaksanaAksi* pelaksana);

} // namespace dialog_pelanggan_baru
