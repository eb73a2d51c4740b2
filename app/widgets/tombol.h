#pragma once
// Buttons: the general button Tbl in its six styles and the primary button
// of the login and start-up screens.
//
// A Tbl that came under the pointer after the pointer's last press (shown,
// moved there by its layout, or given another label or action) takes no
// part of a double click that began before it was there: the second press
// of a double click (within the platform's double-click interval) reaches
// it as a click only when the first press was on this same button as it is
// now. So a double click that saves a form never presses the button that
// replaces the save button, and one on a button bound to the shown record
// never acts on the record shown after the first click.
#include "widgets/kit.h"
#include "widgets/kit_fwd.h"
#include "widgets/sorot.h"

#include <optional>

class QVariantAnimation;

enum class GayaTombol { merah, garis, abu, gelap, merahGaris, bahaya };

class Tbl : public Sorot {
    Q_OBJECT
public:
    struct Param {
        QString label{};
        Aksi saatTekan{};
        GayaTombol gaya = GayaTombol::garis;
        QString pintasan{};
        int tinggi = 30;
        int padH = 12;
        double ukuran = 12;
        std::optional<int> tebal{};
        std::optional<QColor> warnaTeks{};
        std::optional<QColor> warnaIsi{};
        std::optional<QColor> warnaBingkai{};
        bool mati = false;
        bool penuh = false;
        QWidget* ikon = nullptr; // taken over by the button
        double sudut = 3;
    };

    // The colours of one style in one hover state.
    struct Warna {
        QColor isi, bingkai, teks;
        int tebal;
    };
    static Warna warnaUntuk(GayaTombol gaya, bool sorot, bool mati);

    explicit Tbl(Param p, QWidget* parent = nullptr);
    void atur(Param p);
    // Takes the action always and the rest only when it differs from what
    // is shown, so that an unchanged button does not paint again.
    void aturBilaBerubah(Param p);
    // Every button under akar counts as new for the double-click rule: a
    // panel set in place calls it when the record its buttons act on changes.
    static void barukanSemua(QWidget* akar);
    const Param& param() const { return _p; }
    Warna warnaSekarang() const;

protected:
    void sorotBerubah() override;
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;

private:
    void bangun();
    void warnai();

    Param _p;
    // Counts every change that brings the button under the pointer anew.
    int _versi = 0;
    // The version and time of the last press the button took.
    int _versiTekan = -1;
    quint64 _waktuTekan = 0;
    // The release that ends a refused second press is not a click.
    bool _abaikanLepas = false;
    QHBoxLayout* _baris = nullptr;
    Teks* _label = nullptr;
    Teks* _petunjuk = nullptr;
};

// Gives a button whose action is not built yet the disabled look: no
// action, muted colours, the tooltip Kilasan::teksBelumTersedia.
void jadikanBelumTersedia(Tbl* t);

class TombolUtama : public Sorot {
    Q_OBJECT
public:
    // anak: the content, usually a text (see teks()); saatTekan absent = disabled.
    TombolUtama(QWidget* anak, Aksi saatTekan, int tinggi = 40, QWidget* parent = nullptr);
    // The content's default text style.
    static kit::Gaya gayaTeks();
    static Teks* teks(const QString& s);
    void aturSaatTekan(Aksi saatTekan);
    QColor isiSekarang() const { return _isi; }

protected:
    void sorotBerubah() override;
    void paintEvent(QPaintEvent*) override;

private:
    QColor isiTujuan() const;
    void animasikan();

    QVariantAnimation* _anim;
    QColor _isi;
};
