#pragma once
// The cashier page: the catalog, the note being built and its payment side
// by side, the shop's sales screen. The page owns the cashier's state
// (KasirPageState), lays out its panels, maps the keys and prints; the
// panels draw from the state and hand the cashier's actions to it.
#include "screens/kasir/kasir_page_state.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QKeyCombination>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class FokusHalaman;
class Kilasan;
class KotakSelesai;
class PanelBayar;
class PanelKatalog;
class PanelNota;
class StripAntreanWo;

class KasirPage : public QWidget {
    Q_OBJECT

public:
    // fokus: the page's focus node, made and kept by the shell.
    explicit KasirPage(FokusHalaman* fokus, QWidget* parent = nullptr);
    KasirPage(FokusHalaman* fokus, KasirPageState::Opsi opsi, QWidget* parent = nullptr);
    ~KasirPage() override;

    using Pintasan = QList<std::pair<QKeyCombination, std::function<void()>>>;
    // The page's key map (F-keys, Page Up/Down, Esc), handed to the page
    // frame. Enter starts the next transaction while the success box shows.
    Pintasan pintasan();

    KasirPageState& state() { return *_state; }
    const KasirPageState& state() const { return *_state; }

    // Read-only views for tests and the benchmark.
    bool sedangMembayar() const { return _state->membayar(); }
    bool memuatKatalog() const { return _state->memuatKatalog(); }
    const QList<ItemKatalog>& katalog() const { return _state->katalog(); }
    const QList<BarisNota>& barisNota() const { return _state->baris(); }
    bool suksesTampil() const { return _state->hasil().has_value(); }
    // The receipt record of the sale the success box shows.
    const std::optional<DataStruk>& strukSelesai() const { return _state->struk(); }
    // Adds a catalog item as a click on its row does.
    void tambahItem(const ItemKatalog& item) { _state->tambah(item); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void _esc();
    void _pilihMetode(MetodeBayar m, bool fokusTunai = false);
    QCoro::Task<void> _cetak();
    QCoro::Task<void> _estimasi();
    // ---- dialogs (kasir_page_dialog.cpp)
    QCoro::Task<void> _scan();
    QCoro::Task<void> _itemManual();
    QCoro::Task<void> _aturDiskon();
    QCoro::Task<void> _aturDiskonBaris(int indeks);
    QCoro::Task<void> _bukaCampuran();
    void _saatTerjual();
    void _bukaPelanggan();
    QCoro::Task<void> _bukaNotaTersimpan();

    void _gambarStatus();
    void _gambarSelesai();
    void _kilas(const QString& pesan, bool galat = false, int ms = -1);

    KasirPageState* _state;
    QPointer<FokusHalaman> _fokusHalaman;
    Kilasan* _kilasan;
    PanahHasil* _panahKatalog;

    // widgets
    QVBoxLayout* _kolom = nullptr;
    PanelKatalog* _panelKatalog = nullptr;
    PanelNota* _panelNota = nullptr;
    PanelBayar* _panelBayar = nullptr;
    BarStatus* _barStatus = nullptr;
    KotakSelesai* _selesai = nullptr;
    StripAntreanWo* _stripWo = nullptr;
    bool _notaTersimpanTerbuka = false;
};
