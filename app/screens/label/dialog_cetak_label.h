#pragma once
// The barcode-label dialog: staff collect parts into a list, set how many
// labels each gets, choose printer, language, size and contents (kept
// between runs), watch the selected part's label, and print the whole list.
//
//   auto pesan = co_await dialog_cetak_label::tampilkanDialogCetakLabel(this, {part});
//   if (pesan) kilasan.tampilkan(*pesan);
//
// Keys: F2 adds a part, Up and Down move through the rows, Ctrl+P prints,
// Tab walks every control (Space or Enter presses, the arrows change a
// choice), Esc closes.
#include "data/stok.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class CetakLabelState;
class DaftarLabel;
class PanelAturLabel;
class PratinjauLabel;

namespace dialog_cetak_label {

// Shows the dialog modally over konteks's window (a click beside it does
// not close it). Answers the print's success message, or none.
QCoro::Task<std::optional<QString>> tampilkanDialogCetakLabel(QWidget* konteks, QList<PartRuvo> part);

} // namespace dialog_cetak_label

// The dialog's body.
class IsiCetakLabel : public QWidget {
    Q_OBJECT
public:
    static constexpr int lebar = 860;
    static constexpr int tinggi = 650;

    explicit IsiCetakLabel(QList<PartRuvo> daftarPart, QWidget* parent = nullptr);
    CetakLabelState* state() const { return _s; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // The first row's count takes the focus (else the first control).
    void showEvent(QShowEvent* e) override;

private:
    QCoro::Task<void> _tambah();
    void _segarkanKaki();
    void _aturUrutanFokus();

    CetakLabelState* _s;
    DaftarLabel* _daftar;
    PratinjauLabel* _pratinjau;
    PanelAturLabel* _atur;
    Teks* _pesan;
    Tbl* _tutup;
    Tbl* _cetak;
    KendaliFokus* _fokusTutup;
    KendaliFokus* _fokusCetak;
    bool _mencari = false;
    bool _pernahTampil = false;
};
