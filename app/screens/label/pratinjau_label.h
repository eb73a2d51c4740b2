#pragma once
// The preview of the barcode-label dialog: "Pratinjau" over a light grey box
// that shows the selected row's label at the largest size with the label's
// proportions, and the readability hint under it.
#include "print/label_cetak.h"
#include "widgets/kit_fwd.h"

#include <QWidget>

#include <optional>

class CetakLabelState;

// Paints one label scaled into its own rectangle; repaints only when the
// picture's key or the label's texts change.
class PelukisLabel : public QWidget {
    Q_OBJECT
public:
    explicit PelukisLabel(QWidget* parent = nullptr);
    void atur(const DataLabel& data, const OpsiLabel& opsi);
    const DataLabel& data() const { return _data; }
    const OpsiLabel& opsi() const { return _opsi; }
    // The largest rectangle with the label's proportions in `kotak`, centred.
    static QRectF tempat(const QRectF& kotak, const UkuranLabel& ukuran);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    DataLabel _data;
    OpsiLabel _opsi;
    bool _ada = false;
};

class PratinjauLabel : public QWidget {
    Q_OBJECT
public:
    explicit PratinjauLabel(CetakLabelState* s, QWidget* parent = nullptr);
    PelukisLabel* pelukis() const { return _pelukis; }

private:
    void _segarkan();

    CetakLabelState* _s;
    PelukisLabel* _pelukis;
    Teks* _kosong;
    Paragraf* _petunjuk; // grey
    Paragraf* _peringatan; // amber
};
