#pragma once
// The status bar at the foot of a page: key hints at the left, the page's
// message (or an element) at the right.
#include "widgets/kit_fwd.h"
#include "widgets/pita.h"

#include "theme/warna_tetap.h"
#include "widgets/kit.h"

#include <vector>

class BarStatus : public Pita {
    Q_OBJECT
public:
    // pesan: the page's flash message (Kilasan); one that begins with
    // Kilasan::tandaGalat is an error. kanan shows while there is no message.
    BarStatus(std::vector<Unsur> petunjuk, const QString& pesan, QWidget* kanan = nullptr,
              QColor warna = QColor::fromRgba(warna::hover), QWidget* parent = nullptr);
    // The style of a key hint, for a hint a page shows and hides itself.
    static kit::Gaya gayaPetunjuk();
    // Shows another message (typically on Kilasan::berubah).
    void aturPesan(const QString& pesan);

    enum class Keadaan { kosong, galat, sukses };
    Keadaan keadaan() const { return _keadaan; }
    // The message as shown (error mark removed, success mark added).
    QString pesanTampil() const;

private:
    Keadaan _keadaan = Keadaan::kosong;
    Teks* _pesan = nullptr;
    QWidget* _kanan = nullptr;
};
