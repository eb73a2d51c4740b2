#include "screens/stok/bingkai_form_stok.h"

#include "screens/stok/stok_page_state.h"
#include "theme/warna.h"
#include "widgets/bantu_panel.h"
#include "widgets/kendali_fokus.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/paragraf.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

Lencana::Param badge(const QString& teks, QRgb isi, QRgb warnaTeks)
{
    return {.teks = teks, .warnaIsi = kit::rgba(isi), .warnaTeks = kit::rgba(warnaTeks)};
}

} // namespace

KepalaFormStok::KepalaFormStok(StokPageState* s, QWidget* parent)
    : QWidget(parent), _s(s), _judul(ringkas::txLepas(QString(), kit::mono(13, 700))),
      _lencana(new Lencana({})), _kotor(ringkas::txLepas(QStringLiteral("● Belum disimpan"),
                                                         kit::t(11, 600, kit::rgba(warna::peringatan)))),
      _catatan(ringkas::txKanan(QString(), kit::t(11, 400, kit::rgba(warna::sekunder))))
{
    _judul->setObjectName(QStringLiteral("judulFormStok"));
    _lencana->setObjectName(QStringLiteral("lencanaFormStok"));
    _catatan->setObjectName(QStringLiteral("catatanFormStok"));
    auto* l = tataKotak<QVBoxLayout>(this, {}, 0);
    l->addWidget(new KepalaPanel({_judul, _lencana, _kotor}, _catatan, 40, {12, 8, 12, 8}));
}

void KepalaFormStok::atur(const QString& judul, std::optional<bool> aktif, const QString& catatan)
{
    _judul->aturTeks(judul);
    if (_s->baru())
        _lencana->atur(badge(QStringLiteral("BARU"), 0xFFFFF1D6, warna::peringatan));
    else if (aktif == false)
        _lencana->atur(badge(QStringLiteral("NONAKTIF"), 0xFFEEF0F3, warna::sekunder));
    else
        _lencana->atur(badge(QStringLiteral("AKTIF"), 0xFFE3F4EA, warna::sukses));
    pool_baris::tampilkan(_kotor, QStringLiteral("tandaBelumDisimpan"), _s->kotor());
    _catatan->aturTeks(catatan);
}

KakiFormStok::KakiFormStok(StokPageState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    const auto status = [this] { _s->ubahStatus(_aktif); };
    _status =
        new Tbl({.saatTekan = status, .gaya = GayaTombol::garis, .tinggi = 28, .padH = 8, .ukuran = 11.5});
    _kunciStatus = new KendaliFokus(_status, {.tekan = status});
    const auto cabang = [this] { _s->aturCabang(); };
    _cabang = new Tbl({.label = QStringLiteral("Atur per Cabang"),
                       .saatTekan = cabang,
                       .gaya = GayaTombol::garis,
                       .tinggi = 28,
                       .padH = 8,
                       .ukuran = 11.5});
    _kunciCabang = new KendaliFokus(_cabang, {.tekan = cabang});
    _batal = new Tbl({.saatTekan = [this] { _s->batalUbah(); },
                      .gaya = GayaTombol::abu,
                      .tinggi = 28,
                      .padH = 8,
                      .ukuran = 11.5});
    const auto simpan = [this] { _s->simpan(); };
    _simpan = new Tbl({.saatTekan = simpan,
                       .gaya = GayaTombol::merah,
                       .tinggi = 28,
                       .padH = 8,
                       .ukuran = 11.5,
                       .tebal = 700});
    _kunciSimpan = new KendaliFokus(_simpan, {.tekan = simpan});
    _catatan = ringkas::txLepas(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    auto* l = tataKotak<QVBoxLayout>(this, {}, 0);
    l->addWidget(
        new KakiPanel({_kunciStatus, _kunciCabang}, {_batal, _kunciSimpan, _catatan}, {10, 8, 10, 8}));
}

void KakiFormStok::atur(bool adaId, std::optional<bool> aktif)
{
    _aktif = aktif;
    const bool ubah = !_s->baru() && adaId && _s->bolehUbahKatalog();
    Tbl::Param ps = _status->param();
    ps.label = !aktif       ? QStringLiteral("Nonaktifkan / Aktifkan")
        : !*aktif           ? QStringLiteral("Aktifkan")
        : _s->yakinStatus() ? QStringLiteral("Yakin?")
                            : QStringLiteral("Nonaktifkan");
    ps.gaya = aktif == true && _s->yakinStatus() ? GayaTombol::bahaya : GayaTombol::garis;
    _status->aturBilaBerubah(ps);
    pool_baris::tampilkan(_status, QStringLiteral("tombolStatusStok"), ubah);
    _kunciStatus->setVisible(ubah);
    const bool cabang = ubah && _s->mode() != StokPageState::modePaket;
    pool_baris::tampilkan(_cabang, QStringLiteral("tombolAturCabang"), cabang);
    _kunciCabang->setVisible(cabang);

    const bool simpan = _s->bolehSimpanForm();
    Tbl::Param pb = _batal->param();
    pb.label = _s->baru() ? QStringLiteral("Batal") : QStringLiteral("Reset");
    _batal->aturBilaBerubah(pb);
    pool_baris::tampilkan(_batal, QStringLiteral("tombolResetStok"), simpan);
    Tbl::Param pk = _simpan->param();
    pk.label = _s->sibuk() ? QStringLiteral("Menyimpan…")
        : _s->baru()       ? QStringLiteral("Tambahkan")
                           : QStringLiteral("Simpan");
    pk.mati = !_s->kotor() || _s->sibuk();
    _simpan->aturBilaBerubah(pk);
    pool_baris::tampilkan(_simpan, QStringLiteral("tombolSimpanStok"), simpan);
    _kunciSimpan->setVisible(simpan);
    _catatan->aturTeks(_s->masterTerkunci() ? QStringLiteral("Data utama: Cabang Pusat")
                                            : QStringLiteral("Hanya lihat (tanpa izin ubah)"));
    pool_baris::tampilkan(_catatan, QStringLiteral("catatanKakiStok"), !simpan);
}

KunciMaster::KunciMaster(QWidget* isi, QWidget* parent)
    : QWidget(parent), _isi(isi),
      _catatan(
          new Paragraf(QStringLiteral("Cabang ini tidak mengubah data utama (berlaku semua cabang). Nama, "
                                      "kategori, barcode, harga & tarif utama diubah dari Cabang Pusat. "
                                      "Untuk harga, komisi, stok minimum & rak cabang ini pakai \"Atur per "
                                      "Cabang\"."),
                       kit::t(11, 500, kit::rgba(warna::peringatan))))
{
    auto* l = tataKotak<QVBoxLayout>(this, {}, 8);
    l->addWidget(_catatan);
    l->addWidget(_isi);
    auto* redup = new QGraphicsOpacityEffect(_isi);
    redup->setOpacity(0.55);
    redup->setEnabled(false);
    _isi->setGraphicsEffect(redup);
    aturKunci(false);
}

void KunciMaster::aturKunci(bool terkunci)
{
    _terkunci = terkunci;
    pool_baris::tampilkan(_catatan, QStringLiteral("stok-master-terkunci"), terkunci);
    _isi->graphicsEffect()->setEnabled(terkunci);
    // The fields take no click; the keyboard still reaches them, and the
    // save refuses.
    _isi->setAttribute(Qt::WA_TransparentForMouseEvents, terkunci);
    for (QWidget* w : _isi->findChildren<QWidget*>())
        w->setAttribute(Qt::WA_TransparentForMouseEvents, terkunci);
}
