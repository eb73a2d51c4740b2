#pragma once
// The expenses page: the period tabs with the service's figures, the search,
// the category filter and the new-expense button, the list with its pager on
// the left and, on the right, the selected expense's detail or the form of a
// new or changed one, and the status bar. Tab reaches the period tabs, where
// Left and Right step the period. The page lays out its parts and
// maps the keys; what it holds and does is PengeluaranPageState.
#include "data/pengeluaran.h"
#include "screens/shell/halaman_daftar.h"
#include "services/pencetak.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>

#include <chrono>
#include <functional>

class BarTab;
class DaftarPengeluaran;
class PanelDetailPengeluaran;
class PanelFormPengeluaran;
class PengeluaranPageState;

class PengeluaranPage : public HalamanDaftar {
    Q_OBJECT
public:
    struct Opsi {
        std::chrono::milliseconds tundaCari{300};
        // Prints one voucher; none: the print service.
        std::function<QCoro::Task<HasilCetak>(PengeluaranRuvo)> cetak{};
    };

    // fokus: the page's focus node, made and kept by the shell.
    explicit PengeluaranPage(FokusHalaman* fokus, QWidget* parent = nullptr);
    PengeluaranPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent = nullptr);

    Pintasan pintasan();

    PengeluaranPageState* state() const { return _s; }
    DaftarPengeluaran* daftar() const { return _daftar; }
    PanelDetailPengeluaran* detail() const { return _detail; }
    PanelFormPengeluaran* form() const { return _form; }

private:
    BarTab* _barPeriode();
    QWidget* _filterKategori();
    QWidget* _petunjukKunci();
    void _segarkanAtas();
    void _segarkanKanan();
    QCoro::Task<bool> _konfirmasiSaldo(QString pesan);

    PengeluaranPageState* _s;
    BarTab* _periode = nullptr;
    Pilih<qint64>* _kategori = nullptr;
    QWidget* _petunjukBaru = nullptr;
    DaftarPengeluaran* _daftar = nullptr;
    DetailAtauForm* _kanan = nullptr;
    PanelDetailPengeluaran* _detail = nullptr;
    PanelFormPengeluaran* _form = nullptr;
};
