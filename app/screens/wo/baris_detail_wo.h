#pragma once
// The rows of the work-order detail panel, each kept and shown again with
// other content: the section headings, a service line with its done tick
// (lit under the pointer, a click runs the panel's action), a part line and
// a mechanic note.
#include "data/work_order.h"
#include "widgets/kit_fwd.h"
#include "widgets/sorot.h"

#include <QWidget>

#include <functional>

// A small grey capitals title; at its right an optional grey mono text and
// an optional link.
class JudulDetailWo : public QWidget {
    Q_OBJECT
public:
    explicit JudulDetailWo(const QString& teks, QWidget* tautan = nullptr, QWidget* parent = nullptr);
    void aturTeks(const QString& teks);
    // "" hides the right-hand text.
    void aturKanan(const QString& kanan);

private:
    Teks* _teks;
    Teks* _kanan;
};

class BarisJasaWo : public Sorot {
    Q_OBJECT
public:
    // saatTekan gets the line shown when the row is clicked.
    explicit BarisJasaWo(std::function<void(const ItemWoRuvo&)> saatTekan, QWidget* parent = nullptr);
    void atur(const ItemWoRuvo& baris);
    // Whether the line can be ticked (a work order paid or cancelled takes
    // no more ticks): without it the row shows the line only, without its
    // tick box, and a click does nothing.
    void aturBisaCentang(bool bisa);

protected:
    void sorotBerubah() override;

private:
    std::function<void(const ItemWoRuvo&)> _saatTekan;
    ItemWoRuvo _baris;
    Centang* _centang;
    Teks* _nama;
    Teks* _jumlah;
};

class BarisPartWo : public QWidget {
    Q_OBJECT
public:
    explicit BarisPartWo(QWidget* parent = nullptr);
    void atur(const ItemWoRuvo& baris);

private:
    Teks* _nama;
    Teks* _qty;
    Teks* _jumlah;
};

class BarisCatatanWo : public QWidget {
    Q_OBJECT
public:
    explicit BarisCatatanWo(QWidget* parent = nullptr);
    void atur(const CatatanWoRuvo& catatan);

private:
    Teks* _jam;
    Titik* _titik;
    Teks* _isi;
};
