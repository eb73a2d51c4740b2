/*
 * TeksSorot keeps a text, a style, an alignment and two colour sources, and paints the text in the
 * colour that the hover flag from Sorot picks. Its constructor is protected, so only subclasses
 * create it; each of the three below fixes the font and colours and passes on the action.
 */
#pragma once
// Links and the remove mark: a text whose colour follows the hover flag.
#include "widgets/kit.h"
#include "widgets/sorot.h"

#include <functional>

class TeksSorot : public Sorot {
    Q_OBJECT
public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Calls the chosen source each time, so a source that reads the theme gives the current
    // colour.
    QColor warnaSekarang() const { return sorot() ? _warnaSorot() : _warna(); }
    const QString& teks() const { return _teks; }
    // Shows another text; the same text changes nothing.
    void aturTeks(const QString& teks);

protected:
    using SumberWarna = std::function<QColor()>;
    TeksSorot(QString teks, kit::Gaya gaya, SumberWarna warna, SumberWarna warnaSorot,
        Aksi saatTekan, Qt::Alignment rata, QWidget* parent);
    void paintEvent(QPaintEvent*) override;

private:
    QString _teks;
    kit::Gaya _gaya;
    // Functions rather than fixed colours, called on each use.
    SumberWarna _warna, _warnaSorot;
    Qt::Alignment _rata;
};

class Tautan : public TeksSorot {
    Q_OBJECT
public:
    Tautan(const QString& teks, Aksi saatTekan, Qt::Alignment rata = Qt::AlignLeft, QWidget* parent = nullptr);
};

class TautanKecil : public TeksSorot {
    Q_OBJECT
public:
    TautanKecil(const QString& teks, Aksi saatTekan, double ukuran = 11, QWidget* parent = nullptr);
};

class TandaHapus : public TeksSorot {
    Q_OBJECT
public:
    explicit TandaHapus(Aksi saatTekan, double ukuran = 12, QWidget* parent = nullptr);
};
