#pragma once
// The bank-fee block of the payment screens: the fee percent (the default
// or typed by the cashier), its field and a note of what the bank keeps and
// pays in; and the two-way switch of a card's bank.
#include "widgets/kit_fwd.h"
#include "widgets/segmen.h"

#include <QWidget>

#include <functional>
#include <optional>

class BlokPotongan : public QWidget {
    Q_OBJECT
public:
    struct Param {
        double bawaan = 0;               // default percent
        std::optional<QString> teks{};   // typed text; none = the default
        qint64 jumlah = 0;               // the amount the fee is taken from
        bool diBawahBatas = false;       // under the account's lower limit
        std::function<void(const QString&)> saatUbah{};
        int tinggi = 26;
    };

    explicit BlokPotongan(Param p, QWidget* parent = nullptr);
    // Takes new values; the field keeps its text and focus while typing.
    void atur(Param p);

    // The typed text is set, not blank, and no number within 0 .. 10.
    static bool salah(const std::optional<QString>& teks);
    // The percent in force.
    static double persen(double bawaan, const std::optional<QString>& teks);
    QString teksCatatan() const;

private:
    Param _p;
    Isian* _isi;
    Teks* _catatan;
};

class PilihAsalKartu : public Segmen<bool> {
    Q_OBJECT
public:
    PilihAsalKartu(bool bankLain, std::function<void(bool)> saatUbah, int tinggi = 24, QWidget* parent = nullptr);
    void atur(bool bankLain, std::function<void(bool)> saatUbah, int tinggi = 24);
};
