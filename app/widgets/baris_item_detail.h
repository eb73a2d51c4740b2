#pragma once
// One line of a document in a detail panel: the kind badge ("JASA" in the
// accent's colours, "PART" in blue), the name (with its discount in red
// under it, 36 high, else 24; a long name wraps at its blanks and the line
// grows), the quantity, the unit price and the amount.
// Its quantity and amount are named "qtyItem:<name>" and "jumlahItem:<name>"
// while shown.
#include "widgets/kit_fwd.h"

#include <QWidget>

#include <optional>
#include <vector>

class BarisItemDetail : public QWidget {
    Q_OBJECT
public:
    struct Isi {
        bool jasa = false;
        QString nama;
        std::optional<QString> diskon; // shown in red under the name
        QString qty;
        qint64 harga = 0;
        qint64 jumlah = 0;
    };
    // kolom: kind, name, quantity, price, amount.
    explicit BarisItemDetail(const std::vector<Kol>& kolom, QWidget* parent = nullptr);
    void atur(const Isi& i);
    // Hidden by its pool: its parts give up their names.
    void lepasNama();

private:
    LencanaTipe* _jasa;
    LencanaTipe* _part;
    Teks* _nama;
    Teks* _diskon;
    Teks* _qty;
    Teks* _harga;
    Teks* _jumlah;
};
