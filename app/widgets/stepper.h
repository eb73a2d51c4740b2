#pragma once
// Quantity steppers: minus, the number, plus.
#include "widgets/isian.h"
#include "widgets/kit_fwd.h"
#include "widgets/sorot.h"

#include <optional>

// The frame shared by both steppers: the minus button, a middle cell
// between two 1 px lines, the plus button.
class KotakStepper : public QWidget {
    Q_OBJECT
public:
    QSize sizeHint() const override { return {84, height()}; }

protected:
    KotakStepper(QWidget* tengah, Aksi saatKurang, Aksi saatTambah, int tinggi, QWidget* parent);
    void aturAksi(Aksi saatKurang, Aksi saatTambah);
    QWidget* tengah() const { return _tengah; }
    void paintEvent(QPaintEvent*) override;

private:
    QWidget* _tengah;
    Sorot* _kurang;
    Sorot* _tambah;
};

class StepperQty : public KotakStepper {
    Q_OBJECT
public:
    StepperQty(int nilai, Aksi saatKurang, Aksi saatTambah, QWidget* parent = nullptr);
    void atur(int nilai, Aksi saatKurang, Aksi saatTambah);

private:
    Teks* _angka;
};

class StepperQtyKetik : public KotakStepper {
    Q_OBJECT
public:
    struct Param {
        QString teks{};
        Aksi saatKurang{};
        Aksi saatTambah{};
        AksiTeks saatUbah{};
        bool desimal = false;
        int tinggi = 24;
        // The largest quantity the input takes (with decimals, 999.9 for
        // example): a change that types past it shows the largest instead,
        // so what the input holds is always what it shows.
        std::optional<double> maks{};
    };
    explicit StepperQtyKetik(Param p, QWidget* parent = nullptr);
    ~StepperQtyKetik() override;
    void atur(Param p);
    QLineEdit* editor() const { return _isi; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void terapkan();
    // A typed text past maks becomes the largest.
    NilaiIsian _batasi(const NilaiIsian& baru) const;

    Param _p;
    QLineEdit* _isi;
};
