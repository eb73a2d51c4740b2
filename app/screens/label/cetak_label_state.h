#pragma once
// What the barcode-label dialog holds and does, without widgets: the list
// of parts with their label counts and the selected row, the label settings
// (loaded at opening, saved at every change), the installed printers, the
// print with its status text, and the readability hint of the preview.
#include "data/atur_label.h"
#include "data/stok.h"
#include "print/label_cetak.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

// One row of the list: a part and how many labels it gets (0..999).
struct BarisLabel {
    PartRuvo part;
    int jumlah = 1;
    // The code printed: the barcode without surrounding blanks, else the SKU.
    QString kode() const;
};

// The hint under the preview.
struct PetunjukLabel {
    QString teks;
    bool peringatan = false; // amber, else grey
    bool operator==(const PetunjukLabel&) const = default;
};

class CetakLabelState : public QObject {
    Q_OBJECT
public:
    static constexpr int jumlahMaks = 999;

    // The rows start from `part`, one label each, the first selected.
    // How long a settings change waits before it is stored: a run of
    // changes (arrow keys over a choice) is stored once, after the repaint.
    static constexpr int tundaSimpanMs = 300;

    explicit CetakLabelState(QList<PartRuvo> part, QObject* parent = nullptr);
    // Stores a change still waiting.
    ~CetakLabelState() override;

    // Starts the two loads of the opening: the stored settings and the
    // installed printers, each applied when it arrives.
    void mulai();

    const QList<BarisLabel>& baris() const { return _baris; }
    const PengaturanLabel& atur() const { return _atur; }
    const QStringList& printer() const { return _printer; }
    int pilih() const { return _pilih; }
    bool sibuk() const { return _sibuk; }
    const std::optional<QString>& pesan() const { return _pesan; }
    bool galat() const { return _galat; }

    int total() const;
    // The footer's text: the status, else "N label".
    QString teksStatus() const;
    // "Cetak N Label", or "Cetak Label" when there is nothing to print.
    QString labelCetak() const;
    bool bisaCetak() const { return total() > 0 && !_sibuk; }
    // The label of row i with the shop name of this moment.
    DataLabel data(int i) const;
    // The selected row's label; none without rows.
    std::optional<DataLabel> dataTerpilih() const;
    PetunjukLabel petunjuk() const;
    // The ids of the listed parts (the search leaves them out).
    QSet<qint64> idTerdaftar() const;
    // The printer pop-up: the installed printers, then the stored one when
    // it is not among them.
    QStringList pilihanPrinter() const;

    void tambah(const PartRuvo& part);
    void hapus(int i);
    void pilihBaris(int i);
    // The typed count, read as a whole number (0 when unreadable) and held
    // within 0..999; answers what was stored.
    int aturJumlah(int i, const QString& teks);
    void jumlahSesuaiStok();
    void semuaSatu();
    void kosongkan();
    // A new settings record, shown at once and stored shortly after.
    void ubah(const PengaturanLabel::Ubah& u);
    // Prints the whole list; success ends in selesai(), failure in the
    // status as an error.
    QCoro::Task<void> cetak();

Q_SIGNALS:
    void barisBerubah(); // rows or their counts
    void pilihanBerubah(); // the selected row
    void aturBerubah();
    void printerBerubah();
    void statusBerubah(); // busy flag, status text
    void selesai(const QString& pesan);

private:
    QCoro::Task<void> _muatAtur();
    QCoro::Task<void> _muatPrinter();
    void _aturPilih(int i);
    void _simpan();

    QList<BarisLabel> _baris;
    PengaturanLabel _atur;
    QStringList _printer;
    int _pilih = 0;
    bool _sibuk = false;
    std::optional<QString> _pesan;
    bool _galat = false;
    QTimer* _tundaSimpan;
};
