#include "screens/kasir/panel_katalog.h"

#include "screens/kasir/kasir_page_state.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/baris_pilih.h"
#include "widgets/chip.h"
#include "widgets/grid.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/lencana.h"
#include "widgets/paginasi.h"
#include "widgets/panah_fokus.h"
#include "widgets/panah_hasil.h"
#include "widgets/ringkas.h"
#include "widgets/tata_alir.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const kit::Gaya gayaKodePanelKatalog = kit::mono(10, 400, kit::rgba(warna::sekunder));
// Between columns: narrower than the kit's 8 px, so that codes and names
// both show whole on the smallest window.
const int jarakKolom = 6;

// The columns; the code column is 62 px, wider when a shown code needs it.
std::vector<Kol> kolomKatalog(int lebarKode)
{
    return {Kol::tetap(lebarKode), Kol::fleks(), Kol::tetap(52), Kol::tetap(84), Kol::tetap(24)};
}

// The small square "+" at the end of a catalog row.
class TandaTambah : public QWidget {
    Q_OBJECT
public:
    TandaTambah() { setFixedSize(18, 18); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kit::aksenPucat());
        p.drawRoundedRect(QRectF(rect()), 3, 3);
        p.setPen(QPen(kit::aksen(), 1.6));
        const QPointF c = QRectF(rect()).center();
        p.drawLine(QPointF(c.x() - 4, c.y()), QPointF(c.x() + 4, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - 4), QPointF(c.x(), c.y() + 4));
    }
};

QString teksStok(const ItemKatalog& it)
{
    if (it.paket)
        return QString::number(it.jumlahItem) + QStringLiteral(" item");
    if (!it.stok)
        return QStringLiteral("—");
    return QString::number(*it.tersedia());
}

QRgb warnaStokPanelKatalog(const ItemKatalog& it)
{
    if (it.paket || !it.stok)
        return warna::samar;
    const qint64 ada = *it.tersedia();
    if (ada <= 0)
        return warna::galat;
    if (ada <= 5)
        return warna::peringatan;
    return warna::abu605;
}

QString teksHarga(const ItemKatalog& it)
{
    if (it.jasa && it.harga <= 0)
        return QStringLiteral("–");
    return format::angka(it.harga);
}

} // namespace

PanelKatalog::PanelKatalog(KasirPageState* state, PanahHasil* sorot, Aksi aksi) : _state(state), _panah(sorot)
{
    latarPutih(this);
    _l = new QVBoxLayout(this);
    _l->setContentsMargins(0, 0, 0, 0);
    _l->setSpacing(0);

    auto* bar = new QWidget;
    auto* lb = new QHBoxLayout(bar);
    // Tight enough that the search hint stays whole beside the two buttons
    // on a 1280 px screen.
    lb->setContentsMargins(8, 8, 8, 6);
    lb->setSpacing(4);
    _cari = new KolomCari({.lebar = 0,
        .petunjuk = QStringLiteral("Cari kode / nama barang / jasa…"),
        .saatUbah = [this](const QString& t) { _state->aturCari(t); },
        .saatKirim = [this](const QString& t) { _state->kirimCari(t); },
        .pintasan = QStringLiteral("F2")});
    _cari->setObjectName(QStringLiteral("cariKatalog"));
    auto* panah = new PanahFokus(
        _panah, [this] { return int(_state->halamanKatalog().size()); },
        [this] {
            const auto rows = _state->halamanKatalog();
            const int i = _panah->indeks();
            if (i >= 0 && i < rows.size())
                _state->tambah(rows.at(i));
        },
        _cari);
    lb->addWidget(panah, 1);
    auto* scan = new Tbl({.label = QStringLiteral("Scan Barcode"), .saatTekan = std::move(aksi.scan), .gaya = GayaTombol::abu,
        .tinggi = 26});
    scan->setObjectName(QStringLiteral("tombolScan"));
    lb->addWidget(scan);
    auto* manual = new Tbl({.label = QStringLiteral("Item Manual"), .saatTekan = std::move(aksi.manual),
        .gaya = GayaTombol::abu, .tinggi = 26});
    manual->setObjectName(QStringLiteral("tombolItemManual"));
    lb->addWidget(manual);
    _l->addWidget(bar);

    _tabW = new QWidget;
    _l->addWidget(_tabW);
    _kepala = _kepalaTabel();
    _l->addWidget(_kepala);
    _gulir = new QScrollArea;
    _gulir->setFrameShape(QFrame::NoFrame);
    _gulir->setWidgetResizable(true);
    _gulir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _gulir->setFocusPolicy(Qt::NoFocus);
    _l->addWidget(_gulir, 1);
}

void PanelKatalog::fokusCari() { _cari->fokuskan(); }

QWidget* PanelKatalog::_kepalaTabel()
{
    return new KepalaTabel({.kolom = kolomKatalog(_lebarKode),
        .judul = {"KODE", "NAMA", "STOK", "HARGA", ""},
        .jarak = jarakKolom,
        .kanan = {2, 3}});
}

void PanelKatalog::segarkan()
{
    // The search field shows the state's search (emptied by Esc or a scan).
    if (_cari->teks() != _state->cariTeks())
        _cari->aturTeks(_state->cariTeks());
    if (_versiHalaman != _state->versiHalaman()) {
        _versiHalaman = _state->versiHalaman();
        _panah->reset();
    }
    gantiWidget(_l, _tabW, _tab());

    // Codes are shown whole: the column grows to the longest one shown.
    double terlebar = 0;
    for (const ItemKatalog& it : _state->halamanKatalog())
        terlebar = std::max(terlebar, Teks::lebarTeks(it.kode, gayaKodePanelKatalog));
    const int lebar = std::clamp(int(std::ceil(terlebar)) + 2, 62, 140);
    if (lebar != _lebarKode) {
        _lebarKode = lebar;
        gantiWidget(_l, _kepala, _kepalaTabel());
    }

    QWidget* lama = _gulir->takeWidget();
    _gulir->setWidget(_isi());
    if (lama) {
        lama->hide();
        lama->deleteLater();
    }
    gantiWidget(_l, _pagerW, _paginasi());
}

QWidget* PanelKatalog::_tab()
{
    auto* w = new QWidget;
    auto* l = new TataAlir(6, 6, w);
    l->setContentsMargins(10, 0, 10, 8);
    const auto& kategori = _state->kategori();
    for (int i = 0; i < kategori.size(); ++i) {
        l->addWidget(new ChipSaring(kategori.at(i).nama, i == _state->tab(), [this, i] {
            _state->pilihTab(i);
        }));
    }
    return w;
}

QWidget* PanelKatalog::_isi()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    if (_state->galatKatalog()) {
        l->addWidget(new Kosong(*_state->galatKatalog(), 24));
        auto* ulang = new Tbl({.label = QStringLiteral("Coba lagi"), .saatTekan = [this] { _state->muatKatalog(); }});
        l->addWidget(ulang, 0, Qt::AlignHCenter);
    } else if (_state->katalog().isEmpty()) {
        l->addWidget(new Kosong(_state->memuatKatalog() ? QStringLiteral("Memuat katalog…")
                                                      : QStringLiteral("Tidak ada jasa atau part yang cocok.")));
    } else {
        const QList<ItemKatalog> rows = _state->halamanKatalog();
        _panah->sinkron(int(rows.size()));
        const int sorot = _panah->indeks();
        for (int i = 0; i < rows.size(); ++i) {
            QWidget* b = _baris(rows.at(i), i == sorot);
            _panah->kunci(i).pasang(b);
            l->addWidget(b);
        }
    }
    l->addStretch(1);
    return w;
}

QWidget* PanelKatalog::_baris(const ItemKatalog& it, bool dipilih)
{
    QWidget* nama = ringkas::tx(it.nama, kit::t(12, 500));
    const bool tertahan = !it.paket && it.stok && it.dipesan > 0;
    if (tertahan) {
        // The badge under the name: the name keeps the column's width.
        auto* sel = new QWidget;
        auto* l = new QVBoxLayout(sel);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(1);
        l->addWidget(nama);
        l->addWidget(new Lencana({.teks = QStringLiteral("tertahan %1").arg(it.dipesan),
                                  .warnaIsi = kit::rgba(warna::jingga80),
                                  .warnaTeks = kit::rgba(warna::peringatan),
                                  .ukuran = 9.5}),
                     0, Qt::AlignLeft);
        sel->setToolTip(QStringLiteral("Stok fisik %1 · tertahan %2 (dipakai WO aktif / nota tersimpan) · tersedia %3")
                            .arg(*it.stok)
                            .arg(it.dipesan)
                            .arg(*it.tersedia()));
        nama = sel;
    }
    auto* stok = ringkas::txKanan(teksStok(it), kit::mono(11.5, 600, kit::rgba(warnaStokPanelKatalog(it))));
    stok->setObjectName(QStringLiteral("stok"));
    auto* grid = new Grid(kolomKatalog(_lebarKode),
        {ringkas::tx(it.kode, gayaKodePanelKatalog), nama, stok,
            ringkas::txKanan(teksHarga(it), kit::mono(11.5, 600)), new TandaTambah},
        jarakKolom);
    ItemKatalog salinan = it;
    return new BarisPilih({.tinggi = tertahan ? 40 : 26,
        .dipilih = dipilih,
        .saatTekan = [this, salinan] { _state->tambah(salinan); },
        .anak = grid});
}

QWidget* PanelKatalog::_paginasi()
{
    const int n = int(_state->katalog().size());
    const int per = _state->perHalaman();
    const int jumlah = _state->jumlahHalaman();
    const int hal = std::clamp(_state->halaman(), 0, jumlah - 1);
    QString info = QStringLiteral("0 dari 0");
    if (n > 0) {
        const int awal = hal * per + 1;
        const int akhir = hal * per + int(_state->halamanKatalog().size());
        info = QStringLiteral("%1–%2 dari %3").arg(awal).arg(akhir).arg(n);
    }
    auto* p = new Paginasi({.info = info,
        .halaman = hal,
        .jumlahHalaman = jumlah,
        .saatHalaman = [this](int h) { _state->gantiHalaman(h); },
        .ukuran = per,
        .saatUkuran = [this](int u) { _state->aturPerHalaman(u); },
        .ujung = true});
    p->setObjectName(QStringLiteral("paginasiKatalog"));
    return p;
}

#include "panel_katalog.moc"
