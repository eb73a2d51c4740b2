#include "screens/booking/daftar_booking.h"

#include "data/pembelian.h"
#include "screens/booking/booking_page_state.h"
#include "screens/booking/model_daftar_booking.h"
#include "screens/kasir/bantu_panel.h"
#include "widgets/grid.h"
#include "widgets/paginasi.h"
#include "widgets/ringkas.h"

#include <QListView>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

const std::vector<Kol> kolom{Kol::tetap(96), Kol::tetap(46),  Kol::tetap(96), Kol::fleks(1),
                             Kol::fleks(1),  Kol::fleks(1.2), Kol::tetap(84)};
constexpr int jarak = 8;
const QMargins pad{10, 0, 10, 0};

std::vector<QRect> kolomDi(const QRect& r)
{
    const QRect isi = r.marginsRemoved(pad);
    std::vector<QRect> out;
    int x = isi.left();
    for (int w : grid::lebarKolom(kolom, jarak, isi.width())) {
        out.emplace_back(x, isi.top(), w, isi.height());
        x += w + jarak;
    }
    return out;
}

void lencanaStatus(QPainter& p, const QRect& sel, StatusBooking s)
{
    const auto [isi, teks] = tampilan_booking::warnaStatus(s);
    const kit::Gaya g = kit::t(10, 700, teks);
    const QString label = status_booking::label(s);
    const double lebar = std::min<double>(sel.width(), Teks::lebarTeks(label, g) + 12);
    const QRectF kotak(sel.left(), sel.center().y() - 8, lebar, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(isi);
    p.drawRoundedRect(kotak, 2, 2);
    Teks::lukis(p, kotak.marginsRemoved(QMarginsF(6, 0, 6, 0)), label, g, Qt::AlignHCenter);
}

QString atauStrip(const QString& t)
{
    return t.isEmpty() ? QStringLiteral("—") : t;
}

} // namespace

DelegasiBooking::DelegasiBooking(BookingPageState* s, QObject* parent) : QStyledItemDelegate(parent), _s(s)
{}

QSize DelegasiBooking::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {200, 26};
}

void DelegasiBooking::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const auto* m = qobject_cast<const ModelDaftarBooking*>(i.model());
    if (!m || i.row() >= m->rowCount())
        return;
    const BookingRuvo& b = m->booking(i.row());
    const QRect& r = o.rect;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const bool dipilih = i.data(ModelDaftarBooking::PeranDipilih).toBool();
    if (dipilih || (o.state & QStyle::State_MouseOver))
        p->fillRect(r, kit::aksenPucat());
    if (dipilih)
        p->fillRect(QRect(r.left(), r.top(), 2, r.height()), kit::aksen());
    p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kit::rgba(0xFFECEEF1));
    // A cancelled booking is drawn faded.
    if (b.status == StatusBooking::batal)
        p->setOpacity(0.55);
    const auto k = kolomDi(r);
    const bool lewat = b.status == StatusBooking::terjadwal && b.tanggal.date() < _s->hariIni();
    const QDateTime acuan = booking_page::tengahMalam(_s->hariIni());
    Teks::lukis(*p, k[0], pembelian::tglRingkas(b.tanggal, acuan),
                kit::mono(10.5, 400, kit::rgba(lewat ? 0xFFC8262D : 0xFF5D636D)), Qt::AlignLeft);
    Teks::lukis(*p, k[1], b.jam.value_or(QStringLiteral("—")), kit::mono(10.5), Qt::AlignLeft);
    Teks::lukis(*p, k[2], b.plat, kit::mono(11, 600), Qt::AlignLeft);
    Teks::lukis(*p, k[3], atauStrip(b.kendaraan), kit::t(11.5), Qt::AlignLeft);
    Teks::lukis(*p, k[4], b.pelanggan, kit::t(11.5), Qt::AlignLeft);
    Teks::lukis(*p, k[5], atauStrip(b.keluhan), kit::t(11, 400, kit::rgba(0xFF6B717B)), Qt::AlignLeft);
    lencanaStatus(*p, k[6], b.status);
    p->restore();
}

DaftarBooking::DaftarBooking(BookingPageState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    latarPutih(this);
    auto* kolomTata = new QVBoxLayout(this);
    kolomTata->setContentsMargins(0, 0, 0, 0);
    kolomTata->setSpacing(0);
    kolomTata->addWidget(new KepalaTabel(
        {.kolom = kolom,
         .judul = {"TANGGAL", "JAM", "NO. POLISI", "KENDARAAN", "PELANGGAN", "KELUHAN", "STATUS"},
         .jarak = jarak,
         .kanan = {},
         .tengah = {},
         .pad = {10, 4, 10, 4}}));

    auto* badan = new QWidget;
    _tumpuk = new QStackedLayout(badan);
    _kosong = ringkas::tx(QString(), kit::t(12, 400, kit::rgba(0xFF8A9099)), Qt::AlignCenter);
    _kosong->setObjectName(QStringLiteral("teksKosongDaftar"));
    _tampilan = new QListView;
    _tampilan->setObjectName(QStringLiteral("daftarBooking"));
    _tampilan->setFrameShape(QFrame::NoFrame);
    _tampilan->setUniformItemSizes(true);
    _tampilan->setSelectionMode(QAbstractItemView::NoSelection);
    _tampilan->setFocusPolicy(Qt::NoFocus);
    _tampilan->setMouseTracking(true);
    _model = new ModelDaftarBooking(s, this);
    _tampilan->setModel(_model);
    _tampilan->setItemDelegate(new DelegasiBooking(s, this));
    connect(_tampilan, &QListView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            _s->_pilih(i.data(ModelDaftarBooking::PeranId).toLongLong());
    });
    _tumpuk->addWidget(_kosong);
    _tumpuk->addWidget(_tampilan);
    kolomTata->addWidget(badan, 1);

    _paginasi = new Paginasi({});
    _paginasi->setObjectName(QStringLiteral("paginasi"));
    kolomTata->addWidget(_paginasi);

    connect(s, &BookingPageState::daftarBerubah, this, &DaftarBooking::_segarkan);
    connect(s, &BookingPageState::keadaanBerubah, this, &DaftarBooking::_segarkan);
    connect(s, &BookingPageState::pilihanBerubah, this, &DaftarBooking::_pilihanBerubah);
    _segarkan();
}

QString DaftarBooking::teksKosong() const
{
    return _tumpuk->currentIndex() == 0 ? _kosong->teks() : QString();
}

void DaftarBooking::_segarkan()
{
    const bool kosong = _s->_data().isEmpty();
    if (kosong) {
        if (_s->_memuat())
            _kosong->aturTeks(QStringLiteral("Memuat booking…"));
        else if (_s->_galat())
            _kosong->aturTeks(*_s->_galat());
        else
            _kosong->aturTeks(QStringLiteral("Tidak ada booking pada filter ini."));
    }
    _tumpuk->setCurrentIndex(kosong ? 0 : 1);
    _paginasi->atur({.info = _s->teksPaginasi(),
                     .halaman = std::clamp(_s->_halaman(), 0, _s->_jumlahHalaman() - 1),
                     .jumlahHalaman = _s->_jumlahHalaman(),
                     .saatHalaman = [this](int h) { _s->aturHalaman(h); },
                     .ukuranPilihan = {15, 25, 50},
                     .ukuran = _s->_ukuran(),
                     .saatUkuran = [this](int u) { _s->aturUkuran(u); },
                     .ujung = false,
                     .tambahan = {}});
    _pilihanBerubah();
}

void DaftarBooking::_pilihanBerubah()
{
    const std::optional<qint64> id = _s->_idTerpilih();
    const int baris = id ? _model->barisDari(*id) : -1;
    if (baris >= 0)
        _tampilan->scrollTo(_model->index(baris));
}
