#include "screens/root/layar_gagal_mulai.h"

#include "screens/root/layar_polos.h"
#include "services/platform_host.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QVBoxLayout>

namespace {

void tutupJendela()
{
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
