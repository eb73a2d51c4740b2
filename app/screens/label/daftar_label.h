#pragma once
// The label list of the barcode-label dialog: "DAFTAR LABEL" with "Tambah
// part", a bordered box of part rows (each with its label count and a
// cross), and the three count buttons. Rows are a pool set in place.
#include "widgets/kit_fwd.h"
#include "widgets/sorot.h"

#include <QList>

#include <functional>

class CetakLabelState;
struct BarisLabel;

// A button of the panel and its keyboard wrapper, set together: a button
// that cannot act shows the disabled look and takes no press.
void aturTombol(Tbl* t, KendaliFokus* k, std::function<void()> aksi, bool aktif);

// One row: name and code line at the left, the count field, the cross.
class BarisPartLabel : public Sorot {
    Q_OBJECT
public:
    struct Isi {
        int i = 0;
        const BarisLabel* baris = nullptr;
        bool dipilih = false;
    };
    explicit BarisPartLabel(CetakLabelState* s, QWidget* parent = nullptr);
    // Shows a row; the count field keeps what is typed while it reads as
    // the stored count.
    void atur(const Isi& isi);
    Isian* isian() const { return _jumlah; }
    KendaliFokus* silang() const { return _silang; }

protected:
    void paintEvent(QPaintEvent*) override;
    void sorotBerubah() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    CetakLabelState* _s;
    int _i = -1;
    bool _dipilih = false;
    Teks* _nama;
    Teks* _kode;
    Isian* _jumlah;
    KendaliFokus* _silang;
};

class DaftarLabel : public QWidget {
    Q_OBJECT
public:
    DaftarLabel(CetakLabelState* s, std::function<void()> tambah, QWidget* parent = nullptr);
    // The controls that take the focus, in Tab order.
    QList<QWidget*> urutanFokus() const;
    // Puts the focus in the count field of row i.
    void fokuskan(int i);
    // Selects the row `arah` steps away (within the list) and focuses it.
    void geser(int arah);

Q_SIGNALS:
    void urutanBerubah();

protected:
    // Up and Down in a row move the selection; the scroll area would take
    // them to scroll.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void _segarkan();
    void _segarkanPilihan();
    void _segarkanStatus();

    CetakLabelState* _s;
    Tbl* _tambah;
    KendaliFokus* _fokusTambah;
    QScrollArea* _gulir;
    QVBoxLayout* _tataBaris;
    QList<BarisPartLabel*> _pool;
    QWidget* _kosong; // the empty list's text, centred in the box
    std::function<void()> _aksiTambah;
    QList<std::pair<Tbl*, KendaliFokus*>> _tombol;
};
