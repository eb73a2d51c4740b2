/*
 * Builds one amber box each for the car and motorcycle warnings, stacked with a 4-pixel gap.
 * `atur` rewrites both texts, shows a box only when its value is present, and hides the whole
 * widget when neither is.
 */
#include "screens/stok/peringatan_harga_paket.h"

#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/paragraf.h"
#include "widgets/pita.h"
#include "widgets/pool_baris.h"

#include <QVBoxLayout>

namespace {

// Hands the paragraph back through `teks`, so the constructor's member initializers can create a
// box and its paragraph in one call.
QWidget* kotak(Paragraf*& teks)
{
    auto* w = new Pita(kit::rgba(warna::latarPeringatan),
                       {.atas = kit::rgba(warna::garisPeringatan), .bawah = kit::rgba(warna::garisPeringatan)});
    teks = new Paragraf(QString(), kit::t(11, 600, kit::rgba(warna::teksPeringatanTua)));
    tataKotak<QVBoxLayout>(w, {8, 5, 8, 5}, 0)->addWidget(teks);
    return w;
}

} // namespace

PeringatanHargaPaket::PeringatanHargaPaket(QWidget* parent)
    : QWidget(parent), _kotakMobil(kotak(_mobil)), _kotakMotor(kotak(_motor))
{
    auto* l = tataKotak<QVBoxLayout>(this, {}, 4);
    l->addWidget(_kotakMobil);
    l->addWidget(_kotakMotor);
    // Starts with both values absent, so the widget is hidden until the first real `atur`.
    atur(std::nullopt, std::nullopt);
}

void PeringatanHargaPaket::atur(const std::optional<QString>& mobil, const std::optional<QString>& motor)
{
    _mobil->aturTeks(QStringLiteral("Mobil: ") + mobil.value_or(QString()));
    _motor->aturTeks(QStringLiteral("Motor: ") + motor.value_or(QString()));
    pool_baris::tampilkan(_kotakMobil, QStringLiteral("peringatan-harga-mobil"), mobil.has_value());
    pool_baris::tampilkan(_kotakMotor, QStringLiteral("peringatan-harga-motor"), motor.has_value());
    // For example, `atur(std::nullopt, "…")` hides the car box, shows "Motor: …", and keeps the
    // widget visible.
    setVisible(mobil || motor);
}
