#include "screens/pelanggan/daftar_pelanggan.h"

#include "screens/pelanggan/status_pelanggan.h"
#include "utils/format.h"
#include "utils/telepon.h"
#include "widgets/bantu_panel.h"
#include "widgets/grid.h"
#include "widgets/lencana.h"
#include "widgets/paginasi.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"
#include "widgets/tukar_widget.h"

#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// Names wrap; the vehicles column keeps a plate with its count on one line.
const std::vector<Kol> kolomPlg{Kol::tetap(70), Kol::fleks(1.0), Kol::tetap(92), Kol::tetap(104), Kol::fleks(1.8),
    Kol::tetap(38), Kol::tetap(74), Kol::tetap(78), Kol::tetap(84)};
const std::vector<Kol> kolomKend{Kol::tetap(92), Kol::fleks(1.3), Kol::tetap(40), Kol::tetap(52), Kol::fleks(1.1),
    Kol::tetap(112), Kol::tetap(74), Kol::tetap(124)};
constexpr int jarak = 8;
const QMargins padBaris{10, 0, 10, 0};

bool modeKend(const PelangganPageState* s) { return s->_mode == QLatin1String("veh"); }

// "+2 lainnya" beside the plate of a customer with more vehicles.
QString teksLainnya(const PelangganRuvo& p)
{
    return p.jumlahKendaraan >= 2 ? QStringLiteral("+%1 lainnya").arg(p.jumlahKendaraan - 1) : QString();
}

std::pair<QRgb, QRgb> warnaServis(const KendaraanRuvo& k)
{
    switch (tandaServis(k)) {
    case TandaServis::tanpaInterval: return {0xFFEEF0F3, 0xFF5D636D};
    case TandaServis::lewat: return {0xFFFDECED, 0xFFC8262D};
    case TandaServis::aman: return {0xFFDCF3E6, 0xFF1D8A52};
    case TandaServis::dekat: break;
    }
    return {0xFFFBF0D6, 0xFF946500};
}

std::vector<QRect> kolomDi(const QRect& r, const std::vector<Kol>& kolom)
{
    return grid::selKolom(kolom, jarak, padBaris, r);
}

void lencana(QPainter& p, const QRect& sel, const QString& teks, std::pair<QRgb, QRgb> warna, bool kanan = false)
{
    Lencana::lukis(p, sel, teks, kit::rgba(warna.first), kit::rgba(warna.second), kanan);
}

const kit::Gaya& gayaTeks() { static const kit::Gaya g = kit::t(12); return g; }
const kit::Gaya& gayaAbu() { static const kit::Gaya g = kit::t(11, 400, kit::rgba(0xFF6B717B)); return g; }
const kit::Gaya& gayaMono() { static const kit::Gaya g = kit::mono(11); return g; }
const kit::Gaya& gayaMonoTebal() { static const kit::Gaya g = kit::mono(11.5, 700); return g; }

} // namespace

// ---- model ------------------------------------------------------------------------

ModelDaftarPelanggan::ModelDaftarPelanggan(PelangganPageState* s, QObject* parent) : QAbstractListModel(parent), _s(s) {}

int ModelDaftarPelanggan::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return int(_kendaraan ? _s->_kend.size() : _s->_plg.size());
}

QStringList ModelDaftarPelanggan::sel(int b) const
{
    if (_kendaraan) {
        const KendaraanRuvo& k = _s->_kend[b];
        return {k.plat, k.nama(), k.tahun ? QString::number(*k.tahun) : QStringLiteral("—"),
            k.mobil ? QStringLiteral("Mobil") : QStringLiteral("Motor"), k.pemilik, k.teleponPemilik,
            format::angka(k.odometer), k.labelBerikut()};
    }
    const PelangganRuvo& p = _s->_plg[b];
    return {p.kode, p.nama, p.tipe, telepon::hpTampil(p.telepon),
        QStringList{p.platUtama.value_or(QStringLiteral("—")), p.unitUtama.value_or(QString()).trimmed(),
            teksLainnya(p)}
            .join(QLatin1Char(' '))
            .simplified(),
        QString::number(p.jumlahKunjungan),
        p.kunjunganTerakhir ? pelanggan_page::_tglPendek(*p.kunjunganTerakhir) : QStringLiteral("—"),
        p.piutang < 1 ? QStringLiteral("—") : format::angka(p.piutang), format::angka(p.totalBelanja)};
}

QVariant ModelDaftarPelanggan::data(const QModelIndex& i, int peran) const
{
    if (!i.isValid() || i.row() >= rowCount())
        return {};
    if (peran == peranSel)
        return sel(i.row());
    if (peran == Qt::DisplayRole || peran == Qt::AccessibleTextRole)
        return sel(i.row()).join(QStringLiteral(" · "));
    return {};
}

void ModelDaftarPelanggan::segarkan()
{
    const bool kend = modeKend(_s);
    if (kend != _kendaraan || _versi != _s->versiDaftar()) {
        beginResetModel();
        _kendaraan = kend;
        _versi = _s->versiDaftar();
        endResetModel();
        return;
    }
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

// ---- delegate ------------------------------------------------------------------------

DelegasiPelanggan::DelegasiPelanggan(PelangganPageState* s, QObject* parent) : QStyledItemDelegate(parent), _s(s) {}

// Two lines of room: a customer's plate over the unit, a long name wrapped.
QSize DelegasiPelanggan::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return {200, 34}; }

void DelegasiPelanggan::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const auto* m = qobject_cast<const ModelDaftarPelanggan*>(i.model());
    if (!m || i.row() >= m->rowCount())
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const bool sorot = o.state & QStyle::State_MouseOver;
    if (m->modeKendaraan())
        _lukisKendaraan(*p, o.rect, i.row(), sorot);
    else
        _lukisPelanggan(*p, o.rect, i.row(), sorot);
    p->restore();
}

void DelegasiPelanggan::_lukisPelanggan(QPainter& p, const QRect& r, int b, bool sorot) const
{
    const PelangganRuvo& c = _s->_plg[b];
    TampilanDaftar::latarBaris(p, r, !_s->_baru && _s->_plgId == c.id, sorot);
    if (!c.aktif)
        p.setOpacity(0.55);
    const auto k = kolomDi(r, kolomPlg);
    Teks::lukis(p, k[0], c.kode, kit::mono(10.5, 400, kit::rgba(0xFF6B717B)), Qt::AlignLeft);
    Teks::lukisBungkus(p, k[1], c.nama, kit::t(12, 500), Qt::AlignLeft);
    lencana(p, k[2], c.tipe, pelanggan_page::_warnaTipe(c.tipe));
    Teks::lukis(p, k[3], telepon::hpTampil(c.telepon), gayaMono(), Qt::AlignLeft);
    // The plate, its count of other vehicles and the due dot; the unit in
    // grey below them.
    const QRect kend = k[4];
    const QString plat = c.platUtama.value_or(QStringLiteral("—"));
    const QString unit = c.unitUtama.value_or(QString()).trimmed();
    const double tb = 15;
    const double y = unit.isEmpty() ? kend.top() + (kend.height() - tb) / 2 : kend.center().y() - tb;
    const double lebarPlat = std::min<double>(kend.width(), Teks::lebarTeks(plat, gayaMonoTebal()));
    Teks::lukis(p, QRectF(kend.left(), y, lebarPlat, tb), plat, gayaMonoTebal(), Qt::AlignLeft);
    double x = kend.left() + lebarPlat + 6;
    if (const QString lain = teksLainnya(c); !lain.isEmpty()) {
        Teks::lukis(p, QRectF(x, y, std::max(0.0, kend.right() - x), tb), lain, gayaAbu(), Qt::AlignLeft);
        x += Teks::lebarTeks(lain, gayaAbu()) + 6;
    }
    if (!unit.isEmpty())
        Teks::lukis(p, QRectF(kend.left(), y + tb, kend.width(), tb), unit, gayaAbu(), Qt::AlignLeft);
    if (c.jatuhTempo) {
        p.setPen(Qt::NoPen);
        p.setBrush(kit::rgba(0xFFD9A520));
        p.drawEllipse(QPointF(x + 2, y + tb / 2), 3.5, 3.5);
    }
    Teks::lukis(p, k[5], QString::number(c.jumlahKunjungan), gayaMono(), Qt::AlignRight);
    Teks::lukis(p, k[6], c.kunjunganTerakhir ? pelanggan_page::_tglPendek(*c.kunjunganTerakhir) : QStringLiteral("—"),
        gayaAbu(), Qt::AlignLeft);
    if (c.piutang < 1)
        Teks::lukis(p, k[7], QStringLiteral("—"), gayaAbu(), Qt::AlignRight);
    else
        Teks::lukis(p, k[7], format::angka(c.piutang), kit::mono(11, 700, kit::rgba(0xFFC8262D)), Qt::AlignRight);
    Teks::lukis(p, k[8], format::angka(c.totalBelanja), gayaMono(), Qt::AlignRight);
}

void DelegasiPelanggan::_lukisKendaraan(QPainter& p, const QRect& r, int b, bool sorot) const
{
    const KendaraanRuvo& v = _s->_kend[b];
    TampilanDaftar::latarBaris(p, r, _s->_kendKey == v.id, sorot);
    const auto k = kolomDi(r, kolomKend);
    Teks::lukis(p, k[0], v.plat, gayaMonoTebal(), Qt::AlignLeft);
    Teks::lukis(p, k[1], v.nama(), gayaTeks(), Qt::AlignLeft);
    Teks::lukis(p, k[2], v.tahun ? QString::number(*v.tahun) : QStringLiteral("—"), gayaMono(), Qt::AlignLeft);
    Teks::lukis(p, k[3], v.mobil ? QStringLiteral("Mobil") : QStringLiteral("Motor"), gayaAbu(), Qt::AlignLeft);
    Teks::lukis(p, k[4], v.pemilik, gayaTeks(), Qt::AlignLeft);
    Teks::lukis(p, k[5], v.teleponPemilik, gayaMono(), Qt::AlignLeft);
    Teks::lukis(p, k[6], format::angka(v.odometer), gayaMono(), Qt::AlignRight);
    lencana(p, k[7], v.labelBerikut(), warnaServis(v));
}

// ---- panel ----------------------------------------------------------------------------

namespace {

QWidget* kepala(bool kendaraan)
{
    if (kendaraan)
        return new KepalaTabel({.kolom = kolomKend,
            .judul = {"NO. POLISI", "KENDARAAN", "THN", "JENIS", "PEMILIK", "NO. HP", "KM AKHIR", "SERVIS BERIKUTNYA"},
            .jarak = jarak, .kanan = {6}, .tengah = {}, .pad = {10, 4, 10, 4}});
    return new KepalaTabel({.kolom = kolomPlg,
        .judul = {"KODE", "NAMA", "TIPE", "NO. HP", "KENDARAAN", "KJG", "TERAKHIR", "PIUTANG", "TOTAL BELANJA"},
        .jarak = jarak, .kanan = {5, 7, 8}, .tengah = {}, .pad = {10, 4, 10, 4}});
}

} // namespace

DaftarPelanggan::DaftarPelanggan(PelangganPageState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    latarPutih(this);
    _kolom = new QVBoxLayout(this);
    _kolom->setContentsMargins(0, 0, 0, 0);
    _kolom->setSpacing(0);
    _kepala = kepala(false);
    _kolom->addWidget(_kepala);

    auto* badan = new QWidget;
    _tumpuk = new QStackedLayout(badan);
    _kosong = ringkas::tx(QString(), kit::t(12, 400, kit::rgba(0xFF8A9099)), Qt::AlignCenter);
    _kosong->setObjectName(QStringLiteral("teksKosongDaftar"));
    _model = new ModelDaftarPelanggan(s, this);
    _tampilan = new TampilanDaftar(QStringLiteral("daftarPelanggan"), _model, new DelegasiPelanggan(s, this));
    connect(_tampilan, &QListView::clicked, this, [this](const QModelIndex& i) {
        if (_model->modeKendaraan() && i.row() < _s->_kend.size())
            _s->_pilihKendaraan(_s->_kend[i.row()]);
        else if (!_model->modeKendaraan() && i.row() < _s->_plg.size())
            _s->_pilihPelanggan(_s->_plg[i.row()]);
    });
    _tumpuk->addWidget(_kosong);
    _tumpuk->addWidget(_tampilan);
    _kolom->addWidget(badan, 1);

    _paginasi = new Paginasi({});
    _paginasi->setObjectName(QStringLiteral("paginasi"));
    _kolom->addWidget(_paginasi);
    segarkan();
}

void DaftarPelanggan::segarkan()
{
    const bool kend = modeKend(_s);
    if (kend != _kepalaKendaraan) {
        QWidget* baru = kepala(kend);
        tukarWidget(_kolom, _kepala, baru);
        _kepala = baru;
        _kepalaKendaraan = kend;
    }
    _model->segarkan();
    const bool kosong = kend ? _s->_kend.isEmpty() : _s->_plg.isEmpty();
    if (kosong) {
        if (_s->_galat)
            _kosong->aturTeks(*_s->_galat);
        else
            _kosong->aturTeks(_s->_memuat ? QStringLiteral("Memuat data…")
                                          : QStringLiteral("Tidak ada data yang cocok dengan filter."));
    }
    _tumpuk->setCurrentIndex(kosong ? 0 : 1);
    _paginasi->atur({.info = _s->teksPaginasi(), .halaman = _s->halamanTampil(), .jumlahHalaman = _s->jumlahHalaman(),
        .saatHalaman = [this](int h) { _s->aturHalaman(h); }, .ukuranPilihan = {15, 25, 50}, .ukuran = _s->_ukuran,
        .saatUkuran = [this](int u) { _s->aturUkuran(u); }, .ujung = false, .tambahan = {}});
}
