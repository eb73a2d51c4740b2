#pragma once
// The search picker's content, without the value type: a search box that
// reloads 300 ms after the last keystroke, the result rows, and picking by
// click or by arrows and Enter. dialog_pembelian::tampilkanPencarian puts
// the typed values in and out.
#include "widgets/kit_fwd.h"
#include "widgets/tombol.h"

#include <QCoroTask>
#include <QList>
#include <QSize>
#include <QWidget>

#include <any>
#include <functional>
#include <optional>

class QTimer;
class BarisCari;

// One result row; nilai holds the caller's value.
struct ItemCariDasar {
    std::any nilai;
    QString judul;
    QString keterangan; // second line (codes, stock, phone); may be empty
    QString catatan; // short note at the right (a price); may be empty
    bool peringatan = false; // the second line in red
};

class IsiPencarian : public QWidget {
    Q_OBJECT
public:
    using Pemuat = std::function<QCoro::Task<QList<ItemCariDasar>>(QString)>;
    // A footer button before "Tutup" that answers the dialog with a value
    // made from the search text; it is no result row, so neither the
    // arrows nor Enter reach it.
    struct TombolKaki {
        QString label;
        GayaTombol gaya = GayaTombol::garis;
        std::function<std::any(const QString&)> nilai;
    };
    struct Param {
        Pemuat pemuat;
        QString judul;
        QString teksKosong;
        QString petunjuk;
        bool bisaUlang = false;
        std::function<void(const std::any&)> saatPilih{}; // none = single pick
        std::function<bool(const std::any&)> sudahDipilih{}; // none = nothing picked
        QList<TombolKaki> kaki{};
        // Set: the box keeps this size whatever the results; none: it is
        // 520 wide and as high as its content.
        std::optional<QSize> ukuran{};
        QString teksMemuat = QStringLiteral("Memuat…");
    };
    static constexpr int jedaKetikMs = 300;

    explicit IsiPencarian(Param p, QWidget* parent = nullptr);
    ~IsiPencarian() override;

    bool memuat() const { return _memuat; }
    QString galat() const { return _galat.value_or(QString()); }
    int jumlahItem() const { return int(_item.size()); }
    // What the result area shows now: the error, the loading text, the
    // empty text, or empty while it shows the rows.
    QString teksArea() const;
    QString teksKaki() const;
    PanahHasil* sorot() const { return _sorot; }
    KotakIsian* kotakCari() const { return _cari; }
    // The row widgets in use, one per item.
    QList<QWidget*> baris() const;
    bool dipilih(int i) const;

    // Picks row i (a click, Enter on the highlighted row).
    void pilih(int i);

private:
    QCoro::Task<void> _muat();
    void _ubah();
    void _segarkan();

    Param _p;
    KotakIsian* _cari = nullptr;
    PanahHasil* _sorot = nullptr;
    QTimer* _jeda = nullptr;
    QScrollArea* _gulir = nullptr;
    QVBoxLayout* _kolomBaris = nullptr;
    QList<BarisCari*> _baris;
    Teks* _pesan = nullptr;
    Teks* _kaki = nullptr;
    QList<ItemCariDasar> _item;
    std::optional<QString> _galat;
    bool _memuat = true;
    int _nomor = 0;
    int _jumlahPilih = 0;
};
