#pragma once
// Buttons: the general button Tbl in its six styles and the primary button
// of the login and start-up screens.
#include "widgets/kit.h"
#include "widgets/sorot.h"

#include <optional>

class QHBoxLayout;
class QVariantAnimation;
class Teks;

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
    const Param& param() const { return _p; }
    Warna warnaSekarang() const;

protected:
    void sorotBerubah() override;
    void paintEvent(QPaintEvent*) override;

private:
    void bangun();
    void warnai();

    Param _p;
    QHBoxLayout* _baris = nullptr;
    Teks* _label = nullptr;
    Teks* _petunjuk = nullptr;
};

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
