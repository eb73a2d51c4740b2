#pragma once
// The content of the cash-session history dialog: the three totals, the
// table of the closed sessions (ModelDaftar painted by DelegasiRiwayatShift)
// with its loading, empty and error texts, "Muat lebih banyak" and "Tutup".
#include "data/shift.h"
#include "widgets/kit_fwd.h"

#include <QStyledItemDelegate>
#include <QWidget>

class RiwayatShiftState;

namespace tampilan_riwayat_shift {

// The "SELISIH" cell: "—" for none, "pas" for 0, "−2.000" or "+2.000",
// and its colour.
std::pair<QString, QColor> selisih(std::optional<qint64> n);
// The "Total selisih" tile: "Rp 0", "−Rp 15.000" or "+Rp 15.000", and its colour.
std::pair<QString, QColor> totalSelisih(qint64 n);

} // namespace tampilan_riwayat_shift

// One session: seven cells, and its note under them when it has one.
class DelegasiRiwayatShift : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    // The view whose width the notes wrap in.
    void aturTampilan(QListView* v) { _tampilan = v; }

private:
    QListView* _tampilan = nullptr;
};

class IsiRiwayatShift : public QWidget {
    Q_OBJECT
public:
    explicit IsiRiwayatShift(QWidget* parent = nullptr);
    RiwayatShiftState* state() const { return _s; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void _segarkan();

    RiwayatShiftState* _s;
    bool _dimulai = false;
    QWidget* _ubin;
    Statistik* _ditutup;
    Statistik* _cocok;
    Statistik* _selisih;
    QStackedLayout* _tumpuk;
    Teks* _kosong;
    QListView* _tampilan;
    int _jumlahTampil = 0; // rows shown at the last refresh
    Paragraf* _galat;
    Tbl* _lagi;
};
