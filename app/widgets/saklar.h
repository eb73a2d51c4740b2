#pragma once
// The switch and the check box, each also with a clickable label.
#include "widgets/sorot.h"

#include "theme/warna_tetap.h"

#include <optional>

class QVariantAnimation;

// 26 × 14 track with a round knob; not clickable by itself.
class Saklar : public QWidget {
    Q_OBJECT
public:
    explicit Saklar(bool nilai, QColor warna = QColor::fromRgba(warna::titikSiap), QWidget* parent = nullptr);
    void atur(bool nilai);
    bool nilai() const { return _nilai; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool _nilai;
    QColor _warna;
    QVariantAnimation* _anim;
    double _posisi; // 0 = off, 1 = on
};

// 12 × 12 check box; not clickable by itself.
class Centang : public QWidget {
    Q_OBJECT
public:
    explicit Centang(bool nilai, std::optional<QColor> warna = std::nullopt, QWidget* parent = nullptr);
    void atur(bool nilai);
    bool nilai() const { return _nilai; }
    // The white tick through (0.18, 0.52), (0.42, 0.76), (0.84, 0.26) of the area.
    static void lukisTanda(QPainter& p, const QRectF& r);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool _nilai;
    std::optional<QColor> _warna;
};

class SaklarLabel : public Sorot {
    Q_OBJECT
public:
    SaklarLabel(bool nilai, Aksi saatUbah, QWidget* label, QWidget* parent = nullptr);
    void atur(bool nilai) { _saklar->atur(nilai); }

private:
    Saklar* _saklar;
};

class CentangLabel : public Sorot {
    Q_OBJECT
public:
    CentangLabel(bool nilai, Aksi saatUbah, const QString& label, QWidget* parent = nullptr);
    void atur(bool nilai) { _centang->atur(nilai); }

private:
    Centang* _centang;
};
