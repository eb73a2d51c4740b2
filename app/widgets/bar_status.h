#pragma once
// The status bar at the foot of a page: key hints at the left, the page's
// message (or an element) at the right.
#include "widgets/pita.h"

#include <vector>

class Teks;

class BarStatus : public Pita {
public:
    // A message that begins with this character is an error.
    static constexpr QChar tandaGalat = QChar(0x0001);

    BarStatus(std::vector<Unsur> petunjuk, const QString& pesan, QWidget* kanan = nullptr,
        QColor warna = QColor::fromRgba(0xFFF5F6F8), QWidget* parent = nullptr);

    enum class Keadaan { kosong, galat, sukses };
    Keadaan keadaan() const { return _keadaan; }
    // The message as shown (error mark removed, success mark added).
    QString pesanTampil() const;

private:
    Keadaan _keadaan = Keadaan::kosong;
    Teks* _pesan = nullptr;
};
