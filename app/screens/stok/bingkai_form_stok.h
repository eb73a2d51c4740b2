#pragma once
// The frame the stock page's part and service panels share: the header
// (code, status badge, "● Belum disimpan", a note on the right), the footer
// (status switch, "Atur per Cabang", reset or cancel and save, or a
// view-only note) and the head-office lock over the data section. Built
// once; each refreshes in place from the page state.
#include "data/stok.h"
#include "widgets/isian.h"
#include "widgets/kit_fwd.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class StokPageState;

class KepalaFormStok : public QWidget {
    Q_OBJECT
public:
    explicit KepalaFormStok(StokPageState* s, QWidget* parent = nullptr);
    // aktif: none counts as active.
    void atur(const QString& judul, std::optional<bool> aktif, const QString& catatan);

private:
    StokPageState* _s;
    Teks* _judul;
    Lencana* _lencana;
    Teks* _kotor;
    Teks* _catatan;
};

class KakiFormStok : public QWidget {
    Q_OBJECT
public:
    explicit KakiFormStok(StokPageState* s, QWidget* parent = nullptr);
    void atur(bool adaId, std::optional<bool> aktif);

private:
    StokPageState* _s;
    std::optional<bool> _aktif;
    Tbl* _status;
    KendaliFokus* _kunciStatus;
    Tbl* _cabang;
    KendaliFokus* _kunciCabang;
    Tbl* _batal;
    Tbl* _simpan;
    KendaliFokus* _kunciSimpan;
    Teks* _catatan;
};

class KunciMaster : public QWidget {
    Q_OBJECT
public:
    // isi is taken over.
    explicit KunciMaster(QWidget* isi, QWidget* parent = nullptr);
    void aturKunci(bool terkunci);
    bool terkunci() const { return _terkunci; }

private:
    QWidget* _isi;
    Paragraf* _catatan;
    bool _terkunci = false;
};

// An info cell with a label, a bold figure (with a unit) and a note. Its
// preferred width holds the figure, so a grid of cells gives a wide figure
// the room its neighbours do not need. A figure of up to ten digits
// (Rp 9.999.999.999) shows whole: where the cell is still short of it,
// it is set smaller on its line, down to three quarters of its size. A
// longer figure is cut with "…", whole in its tooltip.
class SelAngka : public QWidget {
    Q_OBJECT
public:
    SelAngka();
    void atur(const QString& label, const QString& nilai, const QString& satuan, const QString& catatan,
              QColor warna, double ukuran);
    const Teks* nilai() const { return _nilai; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The figure's size at the cell's width.
    void _muatkan();

    Teks* _label;
    Teks* _nilai;
    Teks* _satuan;
    Teks* _catatan;
    QColor _warna;
    double _ukuran = 15; // the figure's own size
};

// Layout pieces of the stock page's forms.
namespace bingkai_stok {

// A field under its label (marked required when `wajib`).
QWidget* kolom(const QString& label, QWidget* isian, bool wajib = false);
// Fields side by side, each with its stretch.
QWidget* baris(std::initializer_list<std::pair<QWidget*, int>> isi);
// A panel's centred grey hint while nothing is selected, named `nama`.
QWidget* petunjuk(const QString& teks, const QString& nama);
std::vector<std::pair<qint64, QString>> pilihan(const QList<RefRuvo>& ref);
// The width of a column of price fields in `gaya`: at least `minimal`, and
// wide enough for each of the hints to show whole.
int lebarHarga(const QStringList& petunjuk, const kit::Gaya& gaya, int minimal);
// Left and Right on a drop-down of references: the id before or after the
// current one (from none: the first or the last); none without references.
std::optional<qint64> geserRef(const QList<RefRuvo>& ref, std::optional<qint64> kini, int langkah);

} // namespace bingkai_stok
