#include "screens/estimasi/daftar_estimasi.h"

#include "data/pembelian.h"
#include "screens/estimasi/estimasi_page_state.h"
#include "screens/estimasi/model_daftar_estimasi.h"
#include "screens/kasir/bantu_panel.h"
#include "utils/format.h"
#include "widgets/grid.h"
#include "widgets/paginasi.h"
#include "widgets/ringkas.h"

#include <QListView>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace tampilan_estimasi {

QString labelStatus(const EstimasiRuvo& e)
{
    return e.kedaluwarsa ? QStringLiteral("Kedaluwarsa") : e.status.label();
}

std::pair<QColor, QColor> warnaStatus(const EstimasiRuvo& e)
{
    if (e.kedaluwarsa)
        return {kit::rgba(0xFFFDECED), kit::rgba(0xFFC8262D)};
    switch (e.status) {
    case StatusEstimasi::menunggu: return {kit::rgba(0xFFFBF0D6), kit::rgba(0xFF946500)};
    case StatusEstimasi::disetujui: return {kit::rgba(0xFFE6EEFB), kit::rgba(0xFF2A5BB8)};
    case StatusEstimasi::ditolak: return {kit::rgba(0xFFFDECED), kit::rgba(0xFFC8262D)};
    case StatusEstimasi::dibatalkan: return {kit::rgba(0xFFE6E8EC), kit::rgba(0xFF5D636D)};
    case StatusEstimasi::jadiWo: return {kit::rgba(0xFFDCF3E6), kit::rgba(0xFF1D8A52)};
    }
    return {kit::rgba(0xFFFBF0D6), kit::rgba(0xFF946500)};
}

} // namespace tampilan_estimasi

namespace {

const std::vector<Kol> kolom{Kol::tetap(100), Kol::tetap(96), Kol::fleks(1.2), Kol::fleks(1.0), Kol::tetap(96),
                             Kol::tetap(86)};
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

void lencana(QPainter& p, const QRect& sel, const EstimasiRuvo& e)
{
    const auto [isi, teks] = tampilan_estimasi::warnaStatus(e);
    const kit::Gaya g = kit::t(10, 700, teks);
    const QString label = tampilan_estimasi::labelStatus(e);
    const double lebar = std::min<double>(sel.width(), Teks::lebarTeks(label, g) + 12);
    const QRectF kotak(sel.left(), sel.center().y() - 8, lebar, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(isi);
    p.drawRoundedRect(kotak, 2, 2);
    Teks::lukis(p, kotak.marginsRemoved(QMarginsF(6, 0, 6, 0)), label, g, Qt::AlignHCenter);
}

QString gabung(const QString& a, const QString& b)
{
    if (a.isEmpty())
        return b;
    return b.isEmpty() ? a : a + QStringLiteral(" · ") + b;
}

} // namespace

QSize DelegasiEstimasi::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return {200, 30}; }

void DelegasiEstimasi::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const auto* m = qobject_cast<const ModelDaftarEstimasi*>(i.model());
    if (!m || i.row() >= m->rowCount())
        return;
    const EstimasiRuvo& e = m->estimasi(i.row());
    const QRect& r = o.rect;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const bool dipilih = i.data(ModelDaftarEstimasi::PeranDipilih).toBool();
    if (dipilih || (o.state & QStyle::State_MouseOver))
        p->fillRect(r, kit::aksenPucat());
    if (dipilih)
        p->fillRect(QRect(r.left(), r.top(), 2, r.height()), kit::aksen());
    p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kit::rgba(0xFFECEEF1));
    if (e.status == StatusEstimasi::ditolak || e.status == StatusEstimasi::dibatalkan)
        p->setOpacity(0.6);
    const auto k = kolomDi(r);
    const QString dibuat = e.dibuat ? pembelian::tglRingkas(e.dibuat) + u' ' + pembelian::jamTeks(e.dibuat)
                                    : QStringLiteral("—");
    Teks::lukis(*p, k[0], e.kode, kit::mono(11, 700), Qt::AlignLeft);
    Teks::lukis(*p, k[1], dibuat, kit::t(11, 400, kit::rgba(0xFF6B717B)), Qt::AlignLeft);
    Teks::lukis(*p, k[2], e.pelanggan.isEmpty() ? QStringLiteral("—") : e.pelanggan, kit::t(11.5), Qt::AlignLeft);
    Teks::lukis(*p, k[3], gabung(e.plat, e.kendaraan), kit::t(11.5), Qt::AlignLeft);
    Teks::lukis(*p, k[4], format::angka(e.total), kit::mono(11, 700), Qt::AlignRight);
    lencana(*p, k[5], e);
    p->restore();
}

DaftarEstimasi::DaftarEstimasi(EstimasiPageState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    latarPutih(this);
    auto* kol = new QVBoxLayout(this);
    kol->setContentsMargins(0, 0, 0, 0);
    kol->setSpacing(0);
    kol->addWidget(new KepalaTabel({.kolom = kolom,
                                    .judul = {"KODE", "DIBUAT", "PELANGGAN", "PLAT / KENDARAAN", "TOTAL", "STATUS"},
                                    .jarak = jarak,
                                    .kanan = {4},
                                    .tengah = {},
                                    .pad = {10, 4, 10, 4}}));

    auto* badan = new QWidget;
    _tumpuk = new QStackedLayout(badan);
    _kosong = ringkas::tx(QString(), kit::t(12, 400, kit::rgba(0xFF8A9099)), Qt::AlignCenter);
    _kosong->setObjectName(QStringLiteral("teksKosongEstimasi"));
    _tampilan = new QListView;
    _tampilan->setObjectName(QStringLiteral("daftarEstimasi"));
    _tampilan->setFrameShape(QFrame::NoFrame);
    _tampilan->setUniformItemSizes(true);
    _tampilan->setSelectionMode(QAbstractItemView::NoSelection);
    _tampilan->setFocusPolicy(Qt::NoFocus);
    _tampilan->setMouseTracking(true);
    _model = new ModelDaftarEstimasi(s, this);
    _tampilan->setModel(_model);
    _tampilan->setItemDelegate(new DelegasiEstimasi(this));
    connect(_tampilan, &QListView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            _s->_pilih(i.data(ModelDaftarEstimasi::PeranId).toLongLong());
    });
    _tumpuk->addWidget(_kosong);
    _tumpuk->addWidget(_tampilan);
    kol->addWidget(badan, 1);

    _paginasi = new Paginasi({});
    _paginasi->setObjectName(QStringLiteral("paginasiEstimasi"));
    kol->addWidget(_paginasi);

    connect(s, &EstimasiPageState::daftarBerubah, this, &DaftarEstimasi::_segarkan);
    connect(s, &EstimasiPageState::keadaanBerubah, this, &DaftarEstimasi::_segarkan);
    connect(s, &EstimasiPageState::pilihanBerubah, this, [this] {
        const std::optional<qint64> id = _s->_terpilihId();
        const int baris = id ? _model->barisDari(*id) : -1;
        if (baris >= 0)
            _tampilan->scrollTo(_model->index(baris));
    });
    _segarkan();
}

void DaftarEstimasi::_segarkan()
{
    const bool kosong = _s->_daftar().isEmpty();
    if (kosong) {
        if (_s->_memuat())
            _kosong->aturTeks(QStringLiteral("Memuat estimasi…"));
        else if (_s->_galat())
            _kosong->aturTeks(*_s->_galat());
        else
            _kosong->aturTeks(QStringLiteral("Belum ada estimasi pada filter ini."));
    }
    _tumpuk->setCurrentIndex(kosong ? 0 : 1);
    _paginasi->atur({.info = _s->teksPaginasi(),
                     .halaman = std::clamp(_s->_halaman(), 0, _s->jumlahHalaman() - 1),
                     .jumlahHalaman = _s->jumlahHalaman(),
                     .saatHalaman = [this](int h) { _s->aturHalaman(h); },
                     .ukuranPilihan = {15, 25, 50},
                     .ukuran = _s->_ukuran(),
                     .saatUkuran = [this](int u) { _s->aturUkuran(u); },
                     .ujung = false,
                     .tambahan = {}});
}
