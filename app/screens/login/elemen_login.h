#pragma once
// Small elements of the login screen: the account avatar, the remember
// check, the step circle, the work-shift box and the quick-amount chip.
#include "widgets/sorot.h"

#include <QColor>
#include <QWidget>

class QVariantAnimation;

// A circle with the initials; dark for an owner account.
class Avatar : public QWidget {
    Q_OBJECT
public:
    Avatar(QString inisial, bool pemilik, int ukuran, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString _inisial;
    bool _pemilik;
    int _ukuran;
};

// A small check box followed by its text; a click anywhere toggles.
class CentangIngat : public Sorot {
    Q_OBJECT
public:
    CentangIngat(QString teks, bool nilai, Aksi saatTekan, QWidget* parent = nullptr);
    void aturNilai(bool nilai);
    bool nilai() const { return _nilai; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString _teks;
    bool _nilai;
    double _isi; // 0 unchecked .. 1 checked, animated
    QVariantAnimation* _anim;
};

// A step number (or its tick) in a coloured circle.
class BulatLangkah : public QWidget {
    Q_OBJECT
public:
    explicit BulatLangkah(QWidget* parent = nullptr);
    void atur(const QString& teks, QColor warna, QColor warnaTeks);
    const QString& teks() const { return _teks; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString _teks;
    QColor _warna, _warnaTeks;
    QVariantAnimation* _anim;
};

// The user's work shift: its name over its hours, white on dark.
class SegmenShift : public QWidget {
    Q_OBJECT
public:
    SegmenShift(const QString& nama, const QString& jam, QWidget* parent = nullptr);
};

// A framed quick-amount chip.
class ChipNominal : public Sorot {
    Q_OBJECT
public:
    ChipNominal(qint64 nominal, bool terpilih, Aksi saatTekan, QWidget* parent = nullptr);
    void aturTerpilih(bool terpilih);
    bool terpilih() const { return _terpilih; }
    qint64 nominal() const { return _nominal; }
    QString label() const;
    QSize sizeHint() const override { return {60, 30}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    qint64 _nominal;
    bool _terpilih;
};
