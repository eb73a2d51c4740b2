/*
 * Builds the screen that takes the main window when start-up fails, and the coroutine that guards
 * start-up. `jaga` awaits the start-up task and catches anything it throws. It logs the cause,
 * then turns the exception's message (or a fixed text for a non-standard exception) into the
 * screen's text and makes that screen the window root. The screen's only button closes the main
 * window through the active platform host.
 */
#include "screens/root/layar_gagal_mulai.h"

#include "screens/root/layar_polos.h"
#include "services/jendela_ui.h"
#include "services/platform_host.h"
#include "utils/catatan.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QVBoxLayout>

#include <exception>
#include <optional>

namespace {

void tutupJendela()
{
    // Does nothing when the active host has no window manager, so the button is then inert.
    if (const auto& jendela = platform_host::aktif().pengelolaJendela)
        jendela->tutup();
}

} // namespace

LayarGagalMulai::LayarGagalMulai(const QString& pesan, QWidget* parent) : QWidget(parent), _pesan(pesan)
{
    QVBoxLayout* isi = layar_polos::susun(this, 400);
    auto* judul = ringkas::tx(QStringLiteral("Ovra POS gagal dimulai"), kit::t(18, 700, kit::rgba(warna::judul)),
        Qt::AlignHCenter);
    judul->setObjectName(QStringLiteral("judul-gagal-mulai"));
    isi->addWidget(judul);
    isi->addSpacing(6);
    auto* teks = ringkas::tx2(pesan, kit::t(13, 400, kit::rgba(warna::sekunder)));
    teks->aturRata(Qt::AlignHCenter);
    teks->setObjectName(QStringLiteral("teks-gagal-mulai"));
    isi->addWidget(teks);
    isi->addSpacing(20);
    auto* tombol = new TombolUtama(TombolUtama::teks(QStringLiteral("Tutup")), &tutupJendela, 40);
    tombol->setObjectName(QStringLiteral("tombol-tutup-gagal-mulai"));
    isi->addWidget(tombol);
}

namespace gagal_mulai {

QCoro::Task<void> jaga(Mulai mulai)
{
    // Stays empty after a normal finish, so the root view that `mulai` set is left in place.
    std::optional<QString> gagal;
    try {
        co_await mulai();
    } catch (const std::exception& e) {
        qCCritical(catatan::mulai) << "Start-up failed:" << catatan::sebab(e);
        // The message from what() is decoded as local 8-bit text.
        gagal = QString::fromLocal8Bit(e.what());
    } catch (...) {
        qCCritical(catatan::mulai) << "Start-up failed:" << catatan::sebab(std::current_exception());
        gagal = QStringLiteral("Kesalahan yang tidak dikenal.");
    }
    if (gagal)
        jendela::aturAkar(new LayarGagalMulai(*gagal));
}

} // namespace gagal_mulai
