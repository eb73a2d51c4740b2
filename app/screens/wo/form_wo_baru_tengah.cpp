// The intake form's middle panel: the complaint with its tags and the
// warranty claim, the planned services as chips with their search, and the
// spare parts with the search pop-up and the table of chosen parts.
#include "screens/wo/form_wo_baru.h"

#include "screens/wo/form_wo_baru_bantu.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/chip.h"
#include "widgets/isian.h"
#include "widgets/kotak_garis.h"
#include "widgets/panah_fokus.h"
#include "widgets/panah_hasil.h"
#include "widgets/saklar.h"
#include "widgets/sorot.h"
#include "widgets/stepper.h"
#include "widgets/tata_alir.h"

#include <QKeyEvent>

#include <cmath>

using form_wo_baru::NamaHarga;

namespace {

// The widget paints its own background in the given colour. It is returned so the call can be used
// inline where the widget is added.
QWidget* isiLatar(QWidget* w, QColor latar)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, latar);
    w->setPalette(pal);
    return w;
}

} // namespace

// The panel is built once. The parts that change (tags, warranty, service chips, part table) sit
// in TempatBangun holders kept in members, so their content can be replaced without rebuilding the
// panel.
QWidget* FormWoBaru::_panelTengah()
{
    auto* w = new QWidget;
    auto* k = tataKotak<QVBoxLayout>(w, {14, 12, 14, 14}, 8);
    k->addWidget(form_bantu::judulSeksi(QStringLiteral("3 · KELUHAN")));
    _tTag = new TempatBangun;
    k->addWidget(_tTag);
    _keluhan = new Isian({.tinggi = 62, .baris = 3});
    _keluhan->setObjectName(QStringLiteral("isianKeluhan"));
    k->addWidget(_keluhan);
    // The warranty toggle and its two fields are created only when the form is not an estimate.
    // For an estimate, _tGaransi, _garansiIsian and both inputs are not created here.
    if (!_s->isi().estimasi) {
        _tGaransi = new TempatBangun;
        k->addWidget(_tGaransi);
        _garansiIsian = new QWidget;
        auto* gl = tataKotak<QVBoxLayout>(_garansiIsian, {}, 6);
        _garansiRef = new Isian({});
        _garansiRef->setObjectName(QStringLiteral("isianGaransiRef"));
        _garansiAlasan = new Isian({});
        _garansiAlasan->setObjectName(QStringLiteral("isianGaransiAlasan"));
        gl->addWidget(_garansiRef);
        gl->addWidget(_garansiAlasan);
        k->addWidget(_garansiIsian);
    }

    k->addSpacing(6);
    // The service heading starts empty and right-aligned. The stretch pair {0, 1} gives it all the
    // spare width beside the section title.
    _judulJasa = ringkas::tx(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)), Qt::AlignRight);
    k->addWidget(form_bantu::baris(
        {form_bantu::judulSeksi(QStringLiteral("4 · RENCANA PEKERJAAN")), _judulJasa}, {0, 1}));
    // Typing feeds the service search. Enter without a keyboard highlight adds the first shown
    // service that is not yet chosen.
    _cariJasa = new KolomCari({.lebar = 0, .petunjuk = QStringLiteral("Cari jasa lain: nama / kode…"),
                               .saatUbah = [this](const QString& t) { _s->cariJasa(t); },
                               .saatKirim = [this](const QString&) { _s->enterJasa(std::nullopt); }});
    _cariJasa->setObjectName(QStringLiteral("cariJasa"));
    // PanahFokus moves a highlight over the shown services, counted through jasaTampil. On
    // activation the highlighted index goes to enterJasa, and the highlight is reset only when
    // that call reports a change.
    k->addWidget(new PanahFokus(
        _panahJasa, [this] { return int(_s->jasaTampil().size()); },
        [this] {
            if (_s->enterJasa(_panahJasa->indeks()))
                _panahJasa->reset();
        },
        _cariJasa));
    _tJasa = new TempatBangun;
    k->addWidget(_tJasa);

    k->addSpacing(6);
    k->addWidget(form_bantu::judulSeksi(QStringLiteral("5 · ESTIMASI SPAREPART")));
    // The part field has no submit action. Its arrows, Enter and Escape reach _kunciPart through
    // the event filter installed on its editor. The stock count starts at zero until
    // _segarkanPopup sets it.
    _cariPart = new KolomCari({.lebar = 0, .petunjuk = QStringLiteral("Cari sparepart: nama / kode / merek…"),
                               .saatUbah = [this](const QString& t) { _s->cariPart(t); },
                               .info = QStringLiteral("0 item di stok")});
    _cariPart->setObjectName(QStringLiteral("cariPart"));
    _cariPart->editor()->installEventFilter(this);
    k->addWidget(_cariPart);
    _tPart = new TempatBangun;
    k->addWidget(_tPart);
    k->addStretch(1);
    return w;
}

// Each complaint tag gets one chip. A tag already in the complaint shows as selected, is disabled
// and has an empty action, so it cannot be added twice.
QWidget* FormWoBaru::_tag()
{
    auto* w = new QWidget;
    auto* l = new TataAlir(6, 6, w);
    for (const QString& tag : _s->katalog().tagKeluhan()) {
        const bool dipakai = wo_baru::tagDipakai(_s->isi().keluhan, tag);
        auto* c = new ChipSaring(tag, dipakai, dipakai ? Aksi{} : Aksi{[this, tag] { _s->pakaiTag(tag); }});
        c->setObjectName(QStringLiteral("tag:") + tag);
        c->setEnabled(!dipakai);
        l->addWidget(c);
    }
    return w;
}

QWidget* FormWoBaru::_garansi()
{
    auto* label = new QWidget;
    auto* ll = tataKotak<QVBoxLayout>(label, {}, 1);
    ll->addWidget(ringkas::tx(QStringLiteral("Klaim garansi"), kit::t(12, 600)));
    ll->addWidget(ringkas::tx2(QStringLiteral("Gratis untuk pelanggan; part & komisi jadi beban bengkel. "
                                              "Diselesaikan tanpa lewat Kasir."),
                               kit::t(10.5, 400, kit::rgba(warna::sekunder))));
    // The switch flips the form's warranty flag through ubah. Its label is the title with the note
    // beneath it.
    auto* s = new SaklarLabel(_s->isi().garansi, [this] { _s->ubah([](FormWo& f) { f.garansi = !f.garansi; }); },
                              label);
    s->setObjectName(QStringLiteral("saklarGaransi"));
    // At least the row of the design; taller when the note wraps.
    s->setMinimumHeight(34);
    s->setMaximumHeight(QWIDGETSIZE_MAX);
    s->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return s;
}

QWidget* FormWoBaru::_chipJasa()
{
    const auto tampil = _s->jasaTampil();
    // The empty message depends on whether a search result is held. A search that found nothing
    // says "not found" with the trimmed text; otherwise the catalogue itself has no services.
    if (tampil.isEmpty()) {
        const QString t = _s->hasilJasa() ? QStringLiteral("Tidak ditemukan “") + _s->teksJasa().trimmed() +
                                                QStringLiteral("”.")
                                          : QStringLiteral("Belum ada jasa di katalog.");
        auto* kosong = ringkas::tx(t, kit::t(11.5, 400, kit::rgba(warna::sekunder)));
        kosong->setObjectName(QStringLiteral("jasaKosong"));
        return kosong;
    }
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    // Chips fill a two-column grid row by row: chip i goes to row i / 2, column i % 2. For
    // example, five chips fill rows 0 to 2, with the fifth in column 0.
    for (int i = 0; i < tampil.size(); ++i) {
        const QString kunci = tampil[i].first;
        const NamaHarga j = tampil[i].second;
        const bool dipilih = _s->isi().jasaDipilih.contains(kunci);
        const bool disorot = _panahJasa->indeks() == i;
        auto* chip = new Sorot(
            [j, dipilih, disorot](bool sorot) {
                // The fill shows, in order of priority, a chosen chip, the keyboard highlight,
                // then white. The border takes the accent for a chosen, highlighted or hovered
                // chip.
                const QColor isi = dipilih ? kit::aksenPucat()
                    : disorot              ? kit::rgba(warna::latarJendela)
                                           : QColor(Qt::white);
                const QColor garis = dipilih || disorot || sorot ? kit::aksen() : kit::rgba(warna::garis);
                auto* b = new KotakGaris(isi, garis, 3);
                auto* bl = tataKotak<QHBoxLayout>(b, {8, 5, 8, 5}, 6);
                bl->addWidget(new Centang(dipilih), 0, Qt::AlignVCenter);
                bl->addWidget(ringkas::tx2Ringkasan(j.nama, kit::t(11.5, dipilih ? 600 : 400)), 1);
                // A price of zero or less shows a dash instead of an amount.
                bl->addWidget(ringkas::txLepas(j.harga > 0 ? format::angka(j.harga) : QStringLiteral("–"),
                                               kit::mono(10.5, 400, kit::rgba(warna::sekunder))),
                              0, Qt::AlignVCenter);
                return b;
            },
            [this, kunci] { _s->alihJasa(kunci); });
        chip->setObjectName(QStringLiteral("jasa:") + kunci);
        // A name longer than the chip's two lines shows whole here.
        chip->setToolTip(j.nama);
        chip->setMinimumHeight(32);
        // Each chip is registered with the arrow navigator under its own index, so index i in
        // PanahFokus is chip i here.
        _panahJasa->kunci(i).pasang(chip);
        g->addWidget(chip, i / 2, i % 2);
    }
    // With an odd count, an empty widget takes the last row's second cell, so the final row has
    // two cells like the rest.
    if (tampil.size() % 2)
        g->addWidget(new QWidget, tampil.size() / 2, 1);
    return w;
}

QWidget* FormWoBaru::_tabelPart()
{
    const FormWo& f = _s->isi();
    auto* w = new KotakGaris(Qt::white, kit::rgba(warna::garis), 3);
    w->setObjectName(QStringLiteral("tabelPart"));
    auto* k = tataKotak<QVBoxLayout>(w, {1, 1, 1, 1}, 0);
    const kit::Gaya kepala = kit::t(9.5, 700, kit::rgba(warna::sekunder));
    auto* h = isiLatar(new QWidget, kit::rgba(warna::latarPanel));
    auto* hl = tataKotak<QHBoxLayout>(h, {8, 5, 8, 5}, 4);
    auto* judul = ringkas::tx(QStringLiteral("SPAREPART DIPILIH (") + format::angka(f.partDipilih.size()) +
                                  QStringLiteral(")"),
                              kepala);
    judul->setObjectName(QStringLiteral("judulPartDipilih"));
    hl->addWidget(judul, 1);
    const auto kolom = [&](QWidget* x, int lebar) {
        x->setFixedWidth(lebar);
        return x;
    };
    // The amount columns are as wide as their widest amount: amounts show
    // whole, the name gives way.
    const kit::Gaya gayaHarga = kit::mono(11.5), gayaSub = kit::mono(11.5, 600);
    // The amount columns start at 70 and 74 pixels and grow to the widest formatted price and
    // price times quantity. For example, a widest subtotal measuring 90.3 gives 91.
    int lebarHarga = 70, lebarSub = 74;
    for (const auto& [id, qty] : f.partDipilih) {
        const NamaHarga* p = _s->katalog().part().cari(id);
        // A part missing from the catalogue counts as price 0 when widths are measured.
        const qint64 harga = p ? p->harga : 0;
        lebarHarga = std::max(lebarHarga, int(std::ceil(Teks::lebarTeks(format::angka(harga), gayaHarga))));
        lebarSub = std::max(lebarSub, int(std::ceil(Teks::lebarTeks(format::angka(harga * qty), gayaSub))));
    }
    // The price title is as wide as its word, its right edge over the
    // prices' right edge: the table's title takes the rest of the column.
    const QString harga = QStringLiteral("HARGA");
    // The price title takes its own width plus one pixel, but never more than the price column.
    // For example, prices at 70 and a title measuring 40 give 41.
    hl->addWidget(kolom(ringkas::tx(harga, kepala, Qt::AlignRight),
                        std::min(lebarHarga, int(std::ceil(Teks::lebarTeks(harga, kepala))) + 1)));
    hl->addWidget(kolom(ringkas::tx(QStringLiteral("QTY"), kepala, Qt::AlignHCenter), 84));
    hl->addWidget(kolom(ringkas::tx(QStringLiteral("SUBTOTAL"), kepala, Qt::AlignRight), lebarSub));
    // This 16-pixel blank matches the delete column in each row below.
    hl->addWidget(kolom(new QWidget, 16));
    k->addWidget(h);
    if (f.partDipilih.empty()) {
        auto* kosong = ringkas::tx2(QStringLiteral("Belum ada sparepart. Cari di atas lalu tekan Enter untuk "
                                                   "menambahkan."),
                                    kit::t(11.5, 400, kit::rgba(warna::sekunder)));
        kosong->setContentsMargins(8, 10, 8, 10);
        k->addWidget(kosong);
        return w;
    }
    for (const auto& [id, qty] : f.partDipilih) {
        const NamaHarga* p = _s->katalog().part().cari(id);
        // A part missing from the catalogue shows with an empty name and price 0.
        const NamaHarga part = p ? *p : NamaHarga{};
        auto* r = new QWidget;
        r->setObjectName(QStringLiteral("barisPart:") + QString::number(id));
        auto* rl = tataKotak<QHBoxLayout>(r, {8, 4, 8, 4}, 4);
        auto* nama = new QWidget;
        auto* nl = tataKotak<QVBoxLayout>(nama, {}, 0);
        // Name and code cut in a narrow column show whole in the row's
        // tooltip; the stock figure beside the code stays whole.
        const kit::Gaya gayaMeta = kit::mono(10, 400, kit::rgba(warna::sekunder));
        const QString stok = QStringLiteral("· stok ") + format::angka(_s->katalog().stok(id));
        nl->addWidget(ringkas::tx2Ringkasan(part.nama, kit::t(12, 500)));
        auto* meta = new QHBoxLayout;
        meta->setSpacing(4);
        meta->addWidget(ringkas::txRingkasan(_s->katalog().kodePart(id), gayaMeta));
        meta->addWidget(ringkas::txLepas(stok, gayaMeta));
        meta->addStretch(1);
        nl->addLayout(meta);
        r->setToolTip(part.nama + u'\n' + _s->katalog().kodePart(id) + u' ' + stok);
        rl->addWidget(nama, 1);
        rl->addWidget(kolom(ringkas::txKanan(format::angka(part.harga), gayaHarga), lebarHarga));
        const qint64 pid = id;
        // The stepper's buttons change the quantity by one unit either way through setQ.
        auto* stepper = new StepperQty(int(qty), [this, pid] { _s->setQ(pid, -1); }, [this, pid] { _s->setQ(pid, 1); });
        stepper->setObjectName(QStringLiteral("stepperPart:") + QString::number(id));
        rl->addWidget(kolom(stepper, 84));
        rl->addWidget(kolom(ringkas::txKanan(format::angka(part.harga * qty), gayaSub), lebarSub));
        auto* hapus = new Sorot(
            [](bool sorot) {
                return ringkas::txLepas(QStringLiteral("×"),
                                        kit::t(15, 400, kit::rgba(sorot ? warna::galat : warna::samar)));
            },
            [this, pid, qty] { _s->setQ(pid, -qty); });
        hapus->setObjectName(QStringLiteral("hapusPart:") + QString::number(id));
        rl->addWidget(kolom(hapus, 16));
        k->addWidget(r);
    }
    return w;
}

// ---- The part search pop-up ----

QWidget* FormWoBaru::_popupIsi()
{
    // The header says search results when the text is not blank, and "often used" otherwise. In
    // both cases the candidates come from kandidatPart, and at most eight rows show.
    const QString teks = _cariPart->teks();
    const bool adaKueri = !teks.trimmed().isEmpty();
    const QList<qint64> kandidat = _s->kandidatPart();
    const int baris = std::min<int>(kandidat.size(), 8);
    auto* w = new KotakGaris(Qt::white, kit::rgba(warna::garis), 3);
    auto* k = tataKotak<QVBoxLayout>(w, {1, 1, 1, 1}, 0);
    auto* kepala = ringkas::tx(adaKueri ? QStringLiteral("HASIL PENCARIAN") : QStringLiteral("SERING DIPAKAI"),
                               kit::t(10, 700, kit::rgba(warna::sekunder), 0.4));
    kepala->setObjectName(QStringLiteral("kepalaPopup"));
    kepala->setContentsMargins(8, 5, 8, 3);
    k->addWidget(kepala);
    if (baris == 0) {
        auto* t = ringkas::tx(QStringLiteral("Tidak ditemukan “") + teks + QStringLiteral("”."),
                              kit::t(11.5, 400, kit::rgba(warna::sekunder)));
        t->setObjectName(QStringLiteral("popupKosong"));
        t->setContentsMargins(8, 6, 8, 6);
        k->addWidget(t);
    }
    const FormWo& f = _s->isi();
    // The stored highlight is clamped again to the rows shown. For example, a stored 5 with three
    // rows highlights row 2, and no rows give 0.
    const int sorot = std::clamp(_s->sorotPart(), 0, std::max(baris - 1, 0));
    // The code column is as wide as the longest code shown, up to twelve
    // characters (a longer code is cut, whole in the row's tooltip); the
    // price column as wide as the widest price (prices show whole).
    const kit::Gaya gayaKode = kit::mono(10, 400, kit::rgba(warna::sekunder));
    const kit::Gaya gayaHarga = kit::mono(11);
    // The code column's upper bound is the width of twelve zeros in the code style. The final
    // width lies between 52 and the larger of 52 and that bound.
    const int batasKode = int(std::ceil(Teks::lebarTeks(QString(12, u'0'), gayaKode)));
    int lebarKode = 52, lebarHarga = 70;
    for (int i = 0; i < baris; ++i) {
        const NamaHarga* p = _s->katalog().part().cari(kandidat[i]);
        lebarKode = std::max(lebarKode, int(std::ceil(Teks::lebarTeks(_s->katalog().kodePart(kandidat[i]), gayaKode))));
        lebarHarga = std::max(lebarHarga, int(std::ceil(Teks::lebarTeks(format::angka(p ? p->harga : 0), gayaHarga))));
    }
    lebarKode = std::min(lebarKode, std::max(52, batasKode));
    for (int i = 0; i < baris; ++i) {
        const qint64 id = kandidat[i];
        const NamaHarga* p = _s->katalog().part().cari(id);
        const NamaHarga part = p ? *p : NamaHarga{};
        const qint64 stok = _s->katalog().stok(id);
        const QString kodePart = _s->katalog().kodePart(id);
        const qint64 qty = wo_baru::qtyPart(f, id);
        const bool disorot = i == sorot;
        auto* r = new Sorot(
            [=](bool) {
                auto* b = isiLatar(new QWidget, disorot ? kit::aksenPucat() : QColor(Qt::white));
                // A long name wraps; the row grows with it.
                b->setMinimumHeight(26);
                auto* bl = tataKotak<QHBoxLayout>(b, {disorot ? 6 : 8, 0, 8, 0}, 6);
                if (disorot) {
                    auto* bar = isiLatar(new QWidget, kit::aksen());
                    bar->setFixedWidth(2);
                    bl->addWidget(bar);
                }
                auto* kode = ringkas::txRingkasan(kodePart, gayaKode);
                kode->setFixedWidth(lebarKode);
                bl->addWidget(kode);
                bl->addWidget(ringkas::tx2Ringkasan(part.nama, kit::t(11.5)), 1);
                // Stock of zero or less shows "Habis" in the error colour. One to five shows in
                // the shortage colour; anything more shows in the secondary colour.
                const QColor warnaStok = stok <= 0 ? kit::rgba(warna::galat)
                    : stok <= 5                    ? kit::rgba(warna::teksKurang)
                                                   : kit::rgba(warna::sekunder);
                auto* st = ringkas::tx(stok <= 0 ? QStringLiteral("Habis") : QStringLiteral("Stok ") +
                                                                                 QString::number(stok),
                                       kit::t(10.5, 500, warnaStok));
                st->setFixedWidth(54);
                bl->addWidget(st);
                auto* harga = ringkas::txKanan(format::angka(part.harga), gayaHarga);
                harga->setFixedWidth(lebarHarga);
                bl->addWidget(harga);
                // The marker shows the quantity already in the form. Failing that, the highlighted
                // row shows the Enter sign, and other rows are blank.
                auto* tanda = ringkas::tx(qty > 0 ? QStringLiteral("×") + QString::number(qty)
                                                  : disorot ? QStringLiteral("↵")
                                                            : QString(),
                                          kit::mono(11, 700, qty > 0 ? kit::rgba(warna::galat) : kit::aksen()),
                                          Qt::AlignRight);
                tanda->setFixedWidth(30);
                bl->addWidget(tanda);
                return b;
            },
            [this, id] {
                // A click goes through tambahPart, so an out-of-stock part is refused just as it
                // is with Enter.
                _s->tambahPart(id);
            });
        r->setObjectName(QStringLiteral("popupPart:") + QString::number(id));
        r->setToolTip(_s->katalog().kodePart(id) + QStringLiteral(" · ") + part.nama);
        // Hover events plus this filter let the mouse move the highlight. The row's index is
        // stored in barisPopup for eventFilter to read.
        r->setAttribute(Qt::WA_Hover);
        r->installEventFilter(this);
        r->setProperty("barisPopup", i);
        k->addWidget(r);
    }
    auto* kaki = isiLatar(new QWidget, kit::rgba(warna::latarPanel));
    auto* kl = tataKotak<QHBoxLayout>(kaki, {8, 4, 8, 4}, 10);
    const kit::Gaya g = kit::t(10, 400, kit::rgba(warna::sekunder));
    for (const char* t : {"↑↓ pilih", "Enter tambah", "Esc tutup"})
        kl->addWidget(ringkas::txLepas(QString::fromUtf8(t), g));
    kl->addStretch(1);
    // The count is the full candidate total, with a note when more than eight were found but only
    // eight show.
    if (adaKueri) {
        QString jumlah = format::angka(kandidat.size()) + QStringLiteral(" hasil");
        if (kandidat.size() > 8)
            jumlah += QStringLiteral(" · tampil 8");
        auto* j = ringkas::txLepas(jumlah, g);
        j->setObjectName(QStringLiteral("jumlahHasilPart"));
        kl->addWidget(j);
    }
    k->addWidget(kaki);
    return w;
}

void FormWoBaru::_segarkanPopup()
{
    // The field's suffix shows the number of parts in the catalogue. The pop-up is rebuilt only if
    // it is already open.
    if (auto* info = qobject_cast<Teks*>(_cariPart->akhiran()))
        info->aturTeks(format::angka(_s->katalog().part().ukuran()) + QStringLiteral(" item di stok"));
    if (_popup->isVisible())
        _tampilPopup(true);
}

void FormWoBaru::_tampilPopup(bool tampil)
{
    if (!tampil) {
        _popup->hide();
        return;
    }
    // The content is rebuilt on every show, so it reflects the current text, highlight and
    // quantities.
    _tPopup->isi(_popupIsi());
    // The pop-up may reach past the box: it hangs in the overlay that
    // covers the window, not in the form.
    QWidget* tempat = window();
    // The pop-up's parent is the form's ancestor that is a direct child of the window, or the
    // window itself if there is none.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (w->parentWidget() == window()) {
            tempat = w;
            break;
        }
    if (_popup->parentWidget() != tempat) {
        _popup->setParent(tempat);
    }
    // The width follows the search field, falling back to 400 while the field is not yet laid out
    // and has width 0.
    const int lebar = _cariPart->width() > 0 ? _cariPart->width() : 400;
    _popup->setFixedWidth(lebar);
    _popup->adjustSize();
    // Rows with a wrapped name are taller: the height for this width.
    if (_popup->hasHeightForWidth())
        _popup->resize(lebar, std::max(_popup->height(), _popup->heightForWidth(lebar)));
    // The pop-up sits 2 pixels below the field, or 2 pixels above it when it would pass the host's
    // bottom edge. For example, a field ending at y 500, a pop-up 300 tall and a host 700 tall:
    // 502 + 300 > 700, so it goes above.
    QPoint pos = _cariPart->mapTo(tempat, QPoint(0, _cariPart->height() + 2));
    // Above the field when there is no room below it.
    if (pos.y() + _popup->height() > tempat->height())
        pos.setY(_cariPart->mapTo(tempat, QPoint(0, 0)).y() - 2 - _popup->height());
    _popup->move(pos);
    _popup->show();
    _popup->raise();
}

// Returns true for the keys it consumes, so eventFilter stops them reaching the editor.
bool FormWoBaru::_kunciPart(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Down:
        _s->geserSorotPart(1);
        return true;
    case Qt::Key_Up:
        _s->geserSorotPart(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QList<qint64> kandidat = _s->kandidatPart();
        const int baris = std::min<int>(kandidat.size(), 8);
        // Enter adds the highlighted candidate, clamped to the shown rows. With no rows nothing is
        // added, but focus stays in the field either way.
        if (baris > 0)
            _s->tambahPart(kandidat[std::clamp(_s->sorotPart(), 0, baris - 1)]);
        _cariPart->fokuskan();
        return true;
    }
    case Qt::Key_Escape:
        // The first Escape clears the text and the search. A second Escape on an empty field
        // leaves it and hides the pop-up.
        if (!_cariPart->teks().isEmpty()) {
            _cariPart->aturTeks(QString());
            _s->cariPart(QString());
        } else {
            _cariPart->editor()->clearFocus();
            _tampilPopup(false);
        }
        return true;
    default:
        return false;
    }
}

bool FormWoBaru::eventFilter(QObject* o, QEvent* e)
{
    if (_cariPart && o == _cariPart->editor()) {
        // Focus entering the part field shows the pop-up, and focus leaving hides it.
        if (e->type() == QEvent::FocusIn)
            _tampilPopup(true);
        else if (e->type() == QEvent::FocusOut)
            _tampilPopup(false);
        else if (e->type() == QEvent::KeyPress && _kunciPart(static_cast<QKeyEvent*>(e)))
            return true;
        else if (e->type() == QEvent::ShortcutOverride) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            // Accepting the shortcut override for Escape and Enter makes them arrive as key
            // presses in the editor, where _kunciPart handles them, rather than being taken as a
            // window shortcut.
            if (k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter) {
                e->accept();
                return true;
            }
        }
    } else if (e->type() == QEvent::HoverEnter || e->type() == QEvent::Enter) {
        // Hovering a pop-up row moves the highlight only if it differs. The change is queued, so
        // the state update, which can rebuild the pop-up, runs after this row's event is done.
        const QVariant i = o->property("barisPopup");
        if (i.isValid() && i.toInt() != _s->sorotPart())
            QMetaObject::invokeMethod(this, [this, i] { _s->aturSorotPart(i.toInt()); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(o, e);
}
