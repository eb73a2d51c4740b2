#include "screens/shell/spanduk_tak_pasti.h"

#include "screens/pembaruan/strip_spanduk.h"
#include "screens/shell/dialog_tak_pasti.h"
#include "theme/warna_tetap.h"
#include "ui_state/ingatan_tak_pasti.h"
#include "widgets/bantu_panel.h"
#include "widgets/kit.h"

#include <QVBoxLayout>

SpandukTakPasti::SpandukTakPasti(QWidget* parent) : QWidget(parent)
{
    tataKotak<QVBoxLayout>(this, {}, 0);
    connect(&IngatanTakPasti::aplikasi(), &IngatanTakPasti::berubah, this, [this] { _segarkan(); });
    _segarkan();
}

namespace {

// Puts the strip of these params in place of `strip` (none for an empty
// title), made again only when its text changed; the old one may be the
// one whose mark is being clicked, so it goes later.
void ganti(StripSpanduk*& strip, std::optional<StripSpanduk::Param> p, const QString& nama, QWidget* induk,
           int urutan)
{
    if (strip && p && strip->param().judul == p->judul && strip->param().isi == p->isi)
        return;
    if (strip) {
        strip->hide();
        strip->deleteLater();
        strip = nullptr;
    }
    if (!p)
        return;
    strip = new StripSpanduk(std::move(*p), induk);
    strip->setObjectName(nama);
    static_cast<QVBoxLayout*>(induk->layout())->insertWidget(urutan, strip);
}

} // namespace

void SpandukTakPasti::_segarkan()
{
    IngatanTakPasti& ingatan = IngatanTakPasti::aplikasi();
    const StripSpanduk::Warna kuning{kit::rgba(warna::isiPeringatan), kit::rgba(warna::teksPeringatanTua)};

    // How many are kept (all unknown: a write known stored is not kept),
    // and the way to the list.
    std::optional<StripSpanduk::Param> daftar;
    const qsizetype semua = ingatan.semua().size();
    if (semua > 0)
        daftar = StripSpanduk::Param{
            .warna = kuning,
            .judul = QStringLiteral("%1 kiriman belum jelas").arg(semua),
            .isi = QStringLiteral("Jawabannya tidak sampai, jadi mungkin sudah tersimpan."),
            .teksAksi = QStringLiteral("Lihat daftar"),
            .aksi = [this] { dialog_tak_pasti::tampilkan(this); }};
    ganti(_daftar, std::move(daftar), QStringLiteral("spanduk-daftar-tak-pasti"), this, 0);

    // Kept for this run only.
    std::optional<StripSpanduk::Param> tidak;
    if (!ingatan.tersimpanDiKomputer() && semua > 0)
        tidak = StripSpanduk::Param{
            .warna = kuning,
            .judul = QStringLiteral("Catatan kiriman belum jelas tidak bisa disimpan di komputer ini"),
            .isi = QStringLiteral("Setelah aplikasi ditutup, kiriman itu tidak ditanyakan lagi; periksa datanya "
                                  "sebelum mengirim ulang apa pun.")};
    ganti(_tidakTersimpan, std::move(tidak), QStringLiteral("spanduk-tak-tersimpan"), this, _daftar ? 1 : 0);

    // The kept file could not be read.
    std::optional<StripSpanduk::Param> berkas;
    if (!ingatan.pesanBerkas().isEmpty())
        berkas = StripSpanduk::Param{.warna = kuning,
                                     .judul = QStringLiteral("Catatan kiriman tidak terbaca"),
                                     .isi = ingatan.pesanBerkas(),
                                     .saatTutup = [] { IngatanTakPasti::aplikasi().tutupPesanBerkas(); },
                                     .kunciTutup = QStringLiteral("spanduk-tak-pasti-tutup")};
    ganti(_berkas, std::move(berkas), QStringLiteral("spanduk-tak-pasti"), this, layout()->count());

    setVisible(_daftar || _tidakTersimpan || _berkas);
}
