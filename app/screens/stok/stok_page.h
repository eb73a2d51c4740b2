#pragma once
// The stock page: the tabs Sparepart, Jasa and Produk Paket with their
// counts and key-figure tiles, the tool row (search, category chips, the
// part segment, "Penerimaan Supplier", "Cetak Label", the new-item button),
// the current tab's list with its pager, the detail panel, and the status
// bar. The page lays out its parts and maps the keys; what it holds and
// does is StokPageState.
#include "screens/shell/halaman_daftar.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>

#include <chrono>

class BarTab;
class DaftarStok;
class PanelDetailJasa;
class PanelDetailPaket;
class PanelDetailPart;
class StokPageState;

class StokPage : public HalamanDaftar {
    Q_OBJECT
public:
    struct Opsi {
        std::chrono::milliseconds tundaCari{300};
        std::chrono::milliseconds tundaYakin{4000};
    };

    // fokus: the page's focus node, made and kept by the shell.
    explicit StokPage(FokusHalaman* fokus, QWidget* parent = nullptr);
    StokPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent = nullptr);

    Pintasan pintasan();

    StokPageState* state() const { return _s; }
    // The list panel of a tab ("part", "jasa", "paket").
    DaftarStok* daftar(const QString& mode) const;

private:
    void _segarkanTab();
    // F4 and "+ Barang Baru": a new part starts at its name.
    void _tambahBaru();
    // The tool row's filters, which wrap onto a second line when the row is
    // short, and its buttons, which keep to the row beside the new-item
    // button.
    QWidget* _alatTengah();
    QWidget* _alatTombol();
    QWidget* _panelDetail();
    // Rebuilds the tab row and the tool row's filters when what they show changed.
    void _segarkan();
    // "Cetak Label": the label dialog with the selected part; its success
    // text becomes the page's flash message.
    QCoro::Task<void> _cetakLabel();

    StokPageState* _s;
    BarTab* _tab = nullptr;
    QWidget* _tengah = nullptr;
    QWidget* _wadahTengah = nullptr;
    QWidget* _tombol = nullptr;
    QWidget* _wadahTombol = nullptr;
    QStackedWidget* _tumpuk = nullptr;
    DaftarStok* _part = nullptr;
    DaftarStok* _jasa = nullptr;
    DaftarStok* _paket = nullptr;
    QStackedWidget* _tumpukDetail = nullptr;
    PanelDetailPart* _detailPart = nullptr;
    PanelDetailJasa* _detailJasa = nullptr;
    PanelDetailPaket* _detailPaket = nullptr;
    QString _sidikTengah;
    QString _modeTampil;
};
