#pragma once
// The status bar at the foot of a page: key hints at the left, the page's
// message (or an element) at the right. A message too long for the room the
// hints leave takes theirs, the last hint first, so that the bar stays one
// row; the hints come back with a shorter message or a wider window.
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

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // Shows the hints again, then hides from the last as many as the
    // message needs the room of.
    void _beriRuang();

    Keadaan _keadaan = Keadaan::kosong;
    QWidget* _kiri = nullptr; // the hints
    std::vector<QWidget*> _petunjuk;
    std::vector<QWidget*> _disisihkan; // hints hidden here for the message
    bool _menata = false;
    Teks* _pesan = nullptr;
    QWidget* _kanan = nullptr;
};
