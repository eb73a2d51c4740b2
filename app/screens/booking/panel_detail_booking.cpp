#include "screens/booking/panel_detail_booking.h"

#include "data/pembelian.h"
#include "screens/booking/booking_page_state.h"
#include "data/form_booking.h"
#include "screens/booking/tampilan_booking.h"
#include "screens/kasir/bantu_panel.h"
#include "widgets/info.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QString atauStrip(const QString& t)
{
    return t.isEmpty() ? QStringLiteral("—") : t;
}

QWidget* judul(const QString& teks)
{
    auto* t = ringkas::txLepas(teks, kit::t(10, 600, kit::rgba(0xFF8A9099), 0.6));
    t->setContentsMargins(0, 8, 0, 2);
    return t;
}

} // namespace

PanelDetailBooking::PanelDetailBooking(BookingPageState* s, QWidget* parent)
    : QWidget(parent), _s(s), _tata(new QVBoxLayout(this))
{
    latarPutih(this);
    _tata->setContentsMargins(0, 0, 0, 0);
    _isi = new QWidget;
    _tata->addWidget(_isi);
    connect(s, &BookingPageState::pilihanBerubah, this, &PanelDetailBooking::segarkan);
    connect(s, &BookingPageState::keadaanBerubah, this, &PanelDetailBooking::segarkan);
    connect(s, &BookingPageState::daftarBerubah, this, &PanelDetailBooking::segarkan);
    segarkan();
}

void PanelDetailBooking::segarkan()
{
    const std::optional<BookingRuvo> b = _s->_kini();
    QWidget* baru;
    if (b) {
        baru = _bangun(*b);
    } else {
        baru = new Kosong(QStringLiteral("Pilih booking di daftar, atau buat booking baru."));
        baru->setObjectName(QStringLiteral("detailKosong"));
    }
    gantiWidget<QWidget>(_tata, _isi, baru);
}

QWidget* PanelDetailBooking::_bangun(const BookingRuvo& b)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    const auto [isi, teks] = tampilan_booking::warnaStatus(b.status);
    auto* kode = ringkas::txLepas(b.kode, kit::mono(13, 700));
    kode->setObjectName(QStringLiteral("kodeBooking"));
    auto* lencana =
        new Lencana({.teks = status_booking::label(b.status).toUpper(), .warnaIsi = isi, .warnaTeks = teks});
    lencana->setObjectName(QStringLiteral("statusBooking"));
    auto* kepala = new QWidget;
    auto* lk = new QVBoxLayout(kepala);
    lk->setContentsMargins(12, 10, 12, 8);
    lk->setSpacing(3);
    auto* baris = new QHBoxLayout;
    baris->setSpacing(8);
    baris->addWidget(kode);
    baris->addWidget(lencana);
    baris->addStretch(1);
    lk->addLayout(baris);
    QString waktu = booking_page::_tglPanjang(b.tanggal);
    if (b.jam)
        waktu += QStringLiteral(" · ") + *b.jam;
    auto* tanggal = ringkas::txLepas(waktu, kit::t(11.5, 400, kit::rgba(0xFF5D636D)));
    tanggal->setObjectName(QStringLiteral("waktuBooking"));
    lk->addWidget(tanggal);
    l->addWidget(kepala);

    l->addWidget(new KisiInfo(
        3,
        {new SelInfo(QStringLiteral("No. polisi"), b.plat, kit::mono(12, 700)),
         new SelInfo(QStringLiteral("Kendaraan"), atauStrip(b.kendaraan)),
         new SelInfo(QStringLiteral("Pelanggan"), b.pelanggan),
         new SelInfo(QStringLiteral("Telepon"), atauStrip(b.hp), kit::mono(12)),
         new SelInfo(QStringLiteral("Tanggal"), pembelian::tglRingkas(b.tanggal)),
         new SelInfo(QStringLiteral("Jam"), b.jam.value_or(QStringLiteral("Belum ditentukan")))}));

    auto* teksBagian = new QWidget;
    auto* lt = new QVBoxLayout(teksBagian);
    lt->setContentsMargins(12, 4, 12, 8);
    lt->setSpacing(2);
    lt->addWidget(judul(QStringLiteral("KELUHAN")));
    auto* keluhan = ringkas::tx2(atauStrip(b.keluhan), kit::t(12));
    keluhan->setObjectName(QStringLiteral("keluhanBooking"));
    lt->addWidget(keluhan);
    if (!b.catatan.isEmpty()) {
        lt->addWidget(judul(QStringLiteral("CATATAN")));
        auto* catatan = ringkas::tx2(b.catatan, kit::t(12));
        catatan->setObjectName(QStringLiteral("catatanBooking"));
        lt->addWidget(catatan);
    }
    l->addWidget(teksBagian);
    l->addStretch(1);
    if (b.status == StatusBooking::terjadwal)
        l->addWidget(_tombol(b));
    return w;
}

QWidget* PanelDetailBooking::_tombol(const BookingRuvo& b)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    const bool jalan = _s->statusBerjalan(b.id);

    auto* barisStatus = new QWidget;
    auto* ls = new QHBoxLayout(barisStatus);
    ls->setContentsMargins(12, 6, 12, 8);
    ls->setSpacing(6);
    const auto tombolStatus = [&](const QString& label, std::function<void()> aksi, const QString& nama) {
        auto* t = new Tbl({.label = label,
                           .saatTekan = std::move(aksi),
                           .gaya = GayaTombol::garis,
                           .tinggi = 28,
                           .mati = jalan,
                           .penuh = true});
        t->setObjectName(nama);
        ls->addWidget(t, 1);
    };
    tombolStatus(
        QStringLiteral("Tidak hadir"), [this, b] { _s->_status(b, StatusBooking::tidakHadir); },
        QStringLiteral("aksi:Tidak hadir"));
    tombolStatus(
        QStringLiteral("Ubah jadwal"), [this, b] { _s->_ubah(b); }, QStringLiteral("aksi:Ubah jadwal"));
    tombolStatus(
        QStringLiteral("Selesai"), [this, b] { _s->_status(b, StatusBooking::selesai); },
        QStringLiteral("aksi:Selesai"));
    l->addWidget(barisStatus);

    const bool siap = _s->_konfirmasiBatal();
    auto* batal = new Tbl(
        {.label = siap ? QStringLiteral("Klik lagi: batalkan") : QStringLiteral("Batalkan"),
         .saatTekan = [this, b] { _s->klikBatalkan(b); },
         .gaya = siap ? GayaTombol::bahaya : GayaTombol::abu,
         .tinggi = 30,
         .warnaTeks = siap ? std::optional<QColor>(Qt::white) : std::optional<QColor>(kit::rgba(0xFFC8262D)),
         .warnaIsi = siap ? std::optional<QColor>(kit::rgba(0xFFC8262D)) : std::nullopt,
         .mati = jalan});
    batal->setObjectName(QStringLiteral("aksi:Batalkan"));
    auto* wo = new Tbl({.label = QStringLiteral("Buat Work Order"),
                        .saatTekan = [this, b] { _s->_buatWo(b); },
                        .gaya = GayaTombol::merah,
                        .tinggi = 30});
    wo->setObjectName(QStringLiteral("aksi:Buat Work Order"));
    l->addWidget(new KakiPanel({batal}, {wo}, {12, 8, 12, 8}));
    return w;
}
