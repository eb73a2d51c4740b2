#include "screens/kasir/panel_bayar.h"

#include "screens/kasir/bantu_panel.h"
#include "screens/kasir/kasir_page.h"
#include "utils/format.h"
#include "widgets/blok_potongan.h"
#include "widgets/garis_putus.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/kbd.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/saklar.h"
#include "widgets/segmen.h"
#include "widgets/sorot.h"
#include "widgets/tombol.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QColor abu = QColor::fromRgba(0xFF6B717B);
const QColor merah = QColor::fromRgba(0xFFC8262D);
const QColor hijau = QColor::fromRgba(0xFF1D8A52);
const QString minus = QStringLiteral("−");

// A box with a fill and rounded corners around its content.
class Kotak : public QWidget {
public:
    Kotak(QColor isi, QColor garis) : _isi(isi), _garis(garis) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(_garis, 1));
        p.setBrush(_isi);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }

private:
    QColor _isi, _garis;
};

QVBoxLayout* isiKotak(QWidget* w, int pad = 10)
{
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(pad, pad, pad, pad);
    l->setSpacing(6);
    return l;
}

QWidget* judul(const QString& teks) { return ringkas::tx(teks, kit::t(10, 600, abu, 0.5)); }

QWidget* baris(const QString& label, const QString& nilai, QColor warnaNilai = QColor::fromRgba(0xFF14161A))
{
    return new BarisNilai(label, nilai, kit::t(12, 400, kit::rgba(0xFF5D636D)), kit::mono(12, 500, warnaNilai));
}

// The band of the total in the accent colour.
class PitaTotal : public QWidget {
public:
    explicit PitaTotal(qint64 total)
    {
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(12, 8, 12, 8);
        l->setSpacing(0);
        l->addWidget(ringkas::tx(QStringLiteral("TOTAL BAYAR"), kit::t(10, 600, kit::rgba(0xE6FFFFFF), 0.6)));
        auto* angka = ringkas::txKanan(format::rp(total), kit::mono(22, 700, Qt::white));
        angka->setObjectName(QStringLiteral("totalBayar"));
        l->addWidget(angka);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kit::aksen());
        p.drawRoundedRect(QRectF(rect()), 4, 4);
    }
};

} // namespace

PanelBayar::PanelBayar(KasirPage* page) : _page(page)
{
    latarPutih(this);
    auto* luar = new QVBoxLayout(this);
    luar->setContentsMargins(0, 0, 0, 0);
    luar->setSpacing(0);
    auto* gulir = new QScrollArea;
    gulir->setFrameShape(QFrame::NoFrame);
    gulir->setWidgetResizable(true);
    gulir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gulir->setFocusPolicy(Qt::NoFocus);
    auto* isi = new QWidget;
    _l = new QVBoxLayout(isi);
    _l->setContentsMargins(12, 10, 12, 10);
    _l->setSpacing(8);
    _ringkasW = new QWidget;
    _metodeW = new QWidget;
    _isiW = new QWidget;
    _l->addWidget(_ringkasW);
    _l->addWidget(_metodeW);
    _l->addWidget(_isiW);
    _galat = ringkas::tx2(QString(), kit::t(11.5, 600, merah));
    _galat->setObjectName(QStringLiteral("galatBayar"));
    _l->addWidget(_galat);
    _l->addStretch(1);
    gulir->setWidget(isi);
    luar->addWidget(gulir, 1);

    auto* bawah = new QWidget;
    auto* lb = new QVBoxLayout(bawah);
    lb->setContentsMargins(12, 8, 12, 10);
    lb->setSpacing(6);
    _tombolBayar = new Tbl({.label = QStringLiteral("BAYAR"), .gaya = GayaTombol::merah, .pintasan = QStringLiteral("F12"),
        .tinggi = 42, .ukuran = 15, .tebal = 700, .penuh = true});
    _tombolBayar->setObjectName(QStringLiteral("tombolBayar"));
    lb->addWidget(_tombolBayar);
    auto* tiga = new QHBoxLayout;
    tiga->setSpacing(6);
    // Holding a note comes with the saved-notes work.
    _tombolSimpan = new Tbl({.label = QStringLiteral("Simpan"), .pintasan = QStringLiteral("F8"), .padH = 8, .mati = true, .penuh = true});
    _tombolEstimasi = new Tbl({.label = QStringLiteral("Estimasi"), .saatTekan = [this] {
                                   if (!_page->_terkunci())
                                       _page->_estimasi();
                               },
        .pintasan = QStringLiteral("F9"), .padH = 8, .penuh = true});
    _tombolBatal = new Tbl({.label = QStringLiteral("Batal"), .saatTekan = [this] { _page->_kosongkan(); },
        .pintasan = QStringLiteral("Esc"), .padH = 8, .warnaTeks = merah, .penuh = true});
    tiga->addWidget(_tombolSimpan, 1);
    tiga->addWidget(_tombolEstimasi, 1);
    tiga->addWidget(_tombolBatal, 1);
    lb->addLayout(tiga);
    luar->addWidget(bawah);
}

void PanelBayar::segarkan()
{
    const TotalNota t = _page->_hitung();
    const RingkasBayar r = _page->_ringkas(t);

    gantiWidget(_l, _ringkasW, _ringkasan(t, r));
    gantiWidget(_l, _metodeW, _tombolMetode(r));

    const QString kunci = _kunciIsi(r);
    if (kunci != _kunci) {
        _kunci = kunci;
        gantiWidget(_l, _isiW, _bangunIsi());
    }
    _aturIsi(r);

    _galat->aturTeks(_page->_galatBayar.value_or(QString()));
    _galat->setVisible(_page->_galatBayar.has_value());

    Tbl::Param p = _tombolBayar->param();
    p.label = _page->_membayar ? QStringLiteral("MEMPROSES…") : QStringLiteral("BAYAR");
    p.mati = !_page->_bisaBayar();
    p.saatTekan = [this] { _page->_bayar(); };
    _tombolBayar->atur(p);
}

bool PanelBayar::_terkunci()
{
    if (!_page->_terkunci())
        return false;
    // The payment stays as it is while a sale is on its way: what was typed
    // or chosen goes back to the page's values.
    _page->_gambarBayar();
    return true;
}

void PanelBayar::fokusTunai()
{
    if (!_tunai)
        return;
    _tunai->fokuskan();
    // The whole amount is selected, so typing replaces it.
    if (auto* e = qobject_cast<QLineEdit*>(_tunai->editor()))
        e->selectAll();
}

QWidget* PanelBayar::_ringkasan(const TotalNota& t, const RingkasBayar& r)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(5);
    l->addWidget(baris(QStringLiteral("Subtotal"), format::rp(t.subtotal())));
    if (t.diskonPelanggan > 0)
        l->addWidget(baris(QStringLiteral("Diskon pelanggan (%1%)").arg(_page->_persenPelanggan()),
            minus + format::rp(t.diskonPelanggan), merah));
    {
        const auto& dn = _page->_diskonNota;
        auto* b = new QWidget;
        auto* lb = new QHBoxLayout(b);
        lb->setContentsMargins(0, 0, 0, 0);
        lb->addWidget(ringkas::tx(dn ? QStringLiteral("Diskon (") + dn->label() + QLatin1Char(')') : QStringLiteral("Diskon"),
                          kit::t(12, 400, kit::rgba(0xFF5D636D))),
            1);
        // The note-discount dialog comes with its own work: until then the
        // chip shows what is set, in the disabled look.
        const QString chip = dn ? minus + format::rp(t.diskonNota) + QStringLiteral(" · ubah") : QStringLiteral("Tambah diskon");
        auto* tombol = new Tbl({.label = chip, .gaya = GayaTombol::abu, .tinggi = 22, .padH = 8, .ukuran = 10.5, .mati = true});
        tombol->setObjectName(QStringLiteral("chipDiskon"));
        lb->addWidget(tombol);
        l->addWidget(b);
    }
    const double ppn = _page->_toko ? _page->_toko->persenPpn : 0;
    if (ppn > 0)
        l->addWidget(baris(QStringLiteral("PPN (") + format::persenTeks(ppn) + QLatin1Char(')'), format::rp(t.ppn)));
    l->addWidget(new PitaTotal(t.total));

    if (!_page->_daftarDp.isEmpty()) {
        auto* kotak = new Kotak(kit::rgba(0xFFE9F6EE), kit::rgba(0xFFBFE3CC));
        auto* lk = isiKotak(kotak, 8);
        lk->addWidget(baris(QStringLiteral("Uang muka tersedia"), format::rp(r.dpTersedia), hijau));
        lk->addWidget(new CentangLabel(_page->_pilihan.pakaiDp, [this] { _page->_aturPakaiDp(!_page->_pilihan.pakaiDp); },
            QStringLiteral("Pakai uang muka")));
        if (_page->_pilihan.pakaiDp) {
            lk->addWidget(baris(QStringLiteral("Dipakai"), minus + format::rp(r.dpDipakai)));
            lk->addWidget(baris(QStringLiteral("Sisa dibayar"), format::rp(r.sisa)));
        }
        l->addWidget(kotak);
    }
    if (r.sisa == 0 && r.total >= 1)
        l->addWidget(ringkas::tx2(QStringLiteral("Lunas dari uang muka — tidak perlu metode pembayaran lain."),
            kit::t(11.5, 600, hijau)));
    return w;
}

QWidget* PanelBayar::_tombolMetode(const RingkasBayar& r)
{
    auto* w = new QWidget;
    if (r.sisa == 0 && r.total >= 1)
        return w;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    l->addWidget(judul(QStringLiteral("METODE PEMBAYARAN")));
    auto* g = new QGridLayout;
    g->setSpacing(6);
    int n = 0;
    const std::pair<MetodeBayar, QString> semua[] = {{MetodeBayar::tunai, QStringLiteral("F5")},
        {MetodeBayar::qris, QStringLiteral("F6")}, {MetodeBayar::kartu, QStringLiteral("F7")},
        {MetodeBayar::transfer, QString()}, {MetodeBayar::tempo, QString()}};
    for (const auto& [m, kunci] : semua) {
        if (_page->_toko && !_page->_toko->metodeAktif(m))
            continue;
        const bool pilih = _page->_pilihan.metode == m;
        auto* b = new Tbl({.label = bayar_nota::labelPanel(m),
            .saatTekan = [this, m] { _page->_pilihMetode(m); },
            .pintasan = kunci,
            .tinggi = 30,
            .warnaIsi = pilih ? std::optional<QColor>(kit::aksenPucat()) : std::nullopt,
            .warnaBingkai = pilih ? std::optional<QColor>(kit::aksen()) : std::nullopt,
            .penuh = true});
        b->setObjectName(QStringLiteral("metode_") + bayar_nota::labelPanel(m));
        g->addWidget(b, n / 2, n % 2);
        ++n;
    }
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    l->addLayout(g);
    return w;
}

QString PanelBayar::_kunciIsi(const RingkasBayar& r) const
{
    if (r.sisa == 0 && r.total >= 1)
        return QStringLiteral("lunas");
    if (_page->_pilihan.campuran)
        return QStringLiteral("campuran");
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(int(_page->_pilihan.metode))
        .arg(_page->_akunBank.size())
        .arg(_page->_mesinEdc.size())
        .arg(_page->_adaPelanggan())
        .arg(_page->_pilihan.akun.has_value());
}

QWidget* PanelBayar::_bangunIsi()
{
    _tunai = nullptr;
    _kembali = nullptr;
    _pilihAkun = nullptr;
    _pilihMesin = nullptr;
    _blok = nullptr;
    _kredit = nullptr;
    _asal = nullptr;
    _digit = nullptr;
    _approval = nullptr;
    _hari = nullptr;
    if (_kunci == QLatin1String("lunas"))
        return new QWidget;
    if (_kunci == QLatin1String("campuran")) {
        // Mixed rows are shown for what they are; setting them up comes
        // with the mixed-payment dialog.
        auto* kotak = new Kotak(kit::rgba(0xFFF5F6F8), kit::rgba(0xFFE3E6EA));
        auto* l = isiKotak(kotak);
        l->addWidget(judul(QStringLiteral("PEMBAYARAN CAMPURAN")));
        for (const BarisBayar& b : *_page->_pilihan.campuran)
            l->addWidget(baris(bayar_nota::labelBaris(b), format::rp(b.jumlah)));
        return kotak;
    }
    auto& pil = _page->_pilihan;
    const MetodeBayar m = pil.metode;
    if (m == MetodeBayar::tunai) {
        auto* w = new QWidget;
        auto* l = isiKotak(w, 0);
        l->addWidget(judul(QStringLiteral("UANG DITERIMA")));
        Isian::Param p = _paramTunai(QString());
        p.awalan = ringkas::txLepas(QStringLiteral("Rp"), kit::t(13, 600, abu));
        _tunai = new Isian(std::move(p));
        _tunai->setObjectName(QStringLiteral("isianTunai"));
        l->addWidget(_tunai);
        auto* cepat = new QHBoxLayout;
        cepat->setSpacing(4);
        const std::pair<QString, qint64> pilihan[] = {{QStringLiteral("Uang Pas"), -1}, {QStringLiteral("500rb"), 500000},
            {QStringLiteral("1 Jt"), 1000000}, {QStringLiteral("2 Jt"), 2000000}};
        for (const auto& [label, nilai] : pilihan) {
            cepat->addWidget(new Tbl({.label = label, .saatTekan = [this, nilai = nilai] {
                                          if (_terkunci())
                                              return;
                                          const RingkasBayar r = _page->_ringkas(_page->_hitung());
                                          _page->_pilihan.dibayar = nilai < 0 ? r.sisa : nilai;
                                          _page->_gambarBayar();
                                      },
                                 .tinggi = 26, .padH = 4, .ukuran = 11, .penuh = true}),
                1);
        }
        l->addLayout(cepat);
        l->addWidget(new GarisPutus(kit::rgba(0xFFCFD3D9)));
        auto* kembali = new QHBoxLayout;
        kembali->addWidget(ringkas::tx(QStringLiteral("Kembalian"), kit::t(12.5, 600)), 1);
        _kembali = ringkas::txLepas(QString(), kit::mono(15, 700, hijau));
        _kembali->setObjectName(QStringLiteral("teksKembali"));
        kembali->addWidget(_kembali);
        l->addLayout(kembali);
        return w;
    }
    auto* kotak = new Kotak(kit::rgba(0xFFF5F6F8), kit::rgba(0xFFE3E6EA));
    auto* l = isiKotak(kotak);
    auto tanpa = [&](const QString& teks) { l->addWidget(ringkas::tx2(teks, kit::t(11.5, 400, abu))); };
    if (m == MetodeBayar::qris || m == MetodeBayar::transfer) {
        l->addWidget(judul(QStringLiteral("REKENING TUJUAN")));
        if (_page->_akunBank.isEmpty()) {
            tanpa(QStringLiteral("Belum ada rekening bank aktif. Tambahkan di menu Akun Kas & Bank (web)."));
            return kotak;
        }
        _pilihAkun = new Pilih<qint64>({});
        l->addWidget(_pilihAkun);
        if (m == MetodeBayar::qris && pil.akun) {
            _blok = new BlokPotongan({});
            l->addWidget(_blok);
        }
    } else if (m == MetodeBayar::kartu) {
        l->addWidget(judul(QStringLiteral("MESIN EDC")));
        if (_page->_mesinEdc.isEmpty()) {
            tanpa(QStringLiteral("Belum ada mesin EDC aktif. Tambahkan di menu Akun Kas & Bank (web)."));
            return kotak;
        }
        _pilihMesin = new Pilih<qint64>({});
        l->addWidget(_pilihMesin);
        _kredit = new Segmen<bool>({});
        l->addWidget(_kredit);
        _asal = new PilihAsalKartu(false, [](bool) {});
        l->addWidget(_asal);
        auto* dua = new QHBoxLayout;
        dua->setSpacing(6);
        _digit = new Isian({.petunjuk = QStringLiteral("4 digit kartu")});
        _approval = new Isian({.petunjuk = QStringLiteral("Kode approval")});
        dua->addWidget(_digit, 1);
        dua->addWidget(_approval, 1);
        l->addLayout(dua);
        _blok = new BlokPotongan({});
        l->addWidget(_blok);
    } else if (m == MetodeBayar::tempo) {
        l->addWidget(judul(QStringLiteral("JATUH TEMPO (HARI)")));
        if (!_page->_adaPelanggan()) {
            l->addWidget(ringkas::tx2(QStringLiteral("Tempo/piutang membutuhkan pelanggan — pilih pelanggan dulu (F4)."),
                kit::t(11.5, 600, merah)));
            return kotak;
        }
        _hari = new Isian({.angka = true});
        l->addWidget(_hari);
    }
    return kotak;
}

Isian::Param PanelBayar::_paramTunai(const QString& teks)
{
    // Typing sets the tendered amount; an emptied field means 0.
    return {.teks = teks,
        .saatUbah = [this](const QString& t) {
            if (_terkunci())
                return;
            _page->_pilihan.dibayar = format::digit(t);
            _page->_galatBayar.reset();
            _page->_gambarBayar();
        },
        .tinggi = 40,
        .gaya = kit::mono(20, 700),
        .rata = Qt::AlignRight,
        .angka = true};
}

void PanelBayar::_aturIsi(const RingkasBayar& r)
{
    auto& pil = _page->_pilihan;
    const qint64 sisa = r.sisa;
    if (_tunai) {
        _tunai->atur(_paramTunai(format::angka(r.diterima)));
        if (r.kembali < 0) {
            _kembali->aturTeks(QStringLiteral("Kurang ") + format::rp(-r.kembali));
            _kembali->aturGaya(kit::mono(15, 700, merah));
        } else {
            _kembali->aturTeks(format::rp(r.kembali));
            _kembali->aturGaya(kit::mono(15, 700, hijau));
        }
    }
    if (_pilihAkun) {
        std::vector<std::pair<qint64, QString>> opsi;
        for (const AkunBank& a : _page->_akunBank)
            opsi.emplace_back(a.id, a.label());
        _pilihAkun->atur({.nilai = pil.akun ? std::optional<qint64>(pil.akun->id) : std::nullopt,
            .pilihan = opsi,
            .saatUbah = [this](const qint64& id) {
                if (_terkunci())
                    return;
                for (const AkunBank& a : _page->_akunBank)
                    if (a.id == id)
                        _page->_pilihan.akun = a;
                _page->_gambarBayar();
            },
            .tampilan = {.petunjuk = QStringLiteral("Pilih rekening…")}});
    }
    if (_pilihMesin) {
        std::vector<std::pair<qint64, QString>> opsi;
        for (const MesinEdc& e : _page->_mesinEdc)
            opsi.emplace_back(e.id, e.label);
        _pilihMesin->atur({.nilai = pil.mesin ? std::optional<qint64>(pil.mesin->id) : std::nullopt,
            .pilihan = opsi,
            .saatUbah = [this](const qint64& id) {
                if (_terkunci())
                    return;
                for (const MesinEdc& e : _page->_mesinEdc)
                    if (e.id == id)
                        _page->_pilihan.mesin = e;
                _page->_pilihan.teksPotongan.reset();
                _page->_gambarBayar();
            },
            .tampilan = {.petunjuk = QStringLiteral("Pilih mesin EDC…")}});
        _kredit->atur({.pilihan = {{false, QStringLiteral("Debit")}, {true, QStringLiteral("Kredit")}},
            .nilai = pil.kredit,
            .saatUbah = [this](const bool& v) {
                if (_terkunci())
                    return;
                _page->_pilihan.kredit = v;
                _page->_pilihan.teksPotongan.reset();
                _page->_gambarBayar();
            },
            .tampilan = {.tinggi = 24, .penuh = true, .ukuran = 11.5}});
        _asal->atur(pil.bankLain, [this](bool v) {
            if (_terkunci())
                return;
            _page->_pilihan.bankLain = v;
            _page->_pilihan.teksPotongan.reset();
            _page->_gambarBayar();
        });
        _digit->atur({.teks = pil.digitKartu,
            .saatUbah = [this](const QString& t) {
                if (_terkunci())
                    return;
                QString d;
                for (QChar c : t)
                    if (c.isDigit() && d.size() < 4)
                        d += c;
                _page->_pilihan.digitKartu = d;
                _page->_gambarBayar();
            },
            .petunjuk = QStringLiteral("4 digit kartu")});
        _approval->atur({.teks = pil.kodeApproval,
            .saatUbah = [this](const QString& t) {
                if (!_terkunci())
                    _page->_pilihan.kodeApproval = t.trimmed();
            },
            .petunjuk = QStringLiteral("Kode approval")});
    }
    if (_blok) {
        const bool bawahBatas = pil.metode == MetodeBayar::qris && pil.akun && pil.akun->persenMdrQris > 0
            && sisa < pil.akun->minMdrQris;
        _blok->atur({.bawaan = bayar_nota::potonganBawaan(pil, sisa),
            .teks = pil.teksPotongan,
            .jumlah = sisa,
            .diBawahBatas = bawahBatas,
            .saatUbah = [this](const QString& t) {
                if (_terkunci())
                    return;
                _page->_pilihan.teksPotongan = t;
                _page->_gambarBayar();
            }});
    }
    if (_hari) {
        _hari->atur({.teks = QString::number(pil.hariTempo),
            .saatUbah = [this](const QString& t) {
                if (_terkunci())
                    return;
                _page->_pilihan.hariTempo = format::digit(t);
                _page->_gambarBayar();
            },
            .angka = true});
    }
}
