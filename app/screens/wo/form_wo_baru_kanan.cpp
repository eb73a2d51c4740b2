// The intake form's right panel: the assignment (mechanic and expected
// completion) and the cost summary of the chosen services and parts.
#include "screens/wo/form_wo_baru.h"

#include "screens/wo/form_wo_baru_bantu.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/chip.h"
#include "widgets/sorot.h"

using form_wo_baru::NamaHarga;

namespace {

// The round mark of a choice list.
class Bulatan : public QWidget {
    Q_OBJECT
public:
    // The box is fixed at 14×14. _isi chooses between a plain ring in the line colour and an
    // accent ring with a filled accent dot.
    explicit Bulatan(bool isi) : _isi(isi) { setFixedSize(14, 14); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(_isi ? kit::aksen() : kit::rgba(warna::garis), 1.5));
        p.setBrush(Qt::white);
        // The 1 px inset keeps the 1.5 px pen inside the widget, so the ring is not clipped at its
        // edges.
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        if (_isi) {
            p.setPen(Qt::NoPen);
            p.setBrush(kit::aksen());
            // The 4 px inset on each side leaves a dot 6 px across in the 14 px box.
            p.drawEllipse(QRectF(rect()).adjusted(4, 4, -4, -4));
        }
    }

private:
    bool _isi;
};

// Builds a label with a right-aligned rupiah amount in one row, and besar switches both parts to
// the larger bold style. nama goes on the amount widget only, so a lookup by "subtotal" finds the
// number itself.
QWidget* barisUang(const QString& label, qint64 nilai, bool besar, const QString& nama)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ringkas::tx(label, kit::t(besar ? 13 : 12, besar ? 700 : 400)), 1);
    auto* angka = ringkas::txKanan(format::rp(nilai), kit::mono(besar ? 14 : 12, besar ? 700 : 500));
    angka->setObjectName(nama);
    l->addWidget(angka);
    return w;
}

} // namespace

// Builds a fixed 350 px column. Only a work order gets the assignment section; in estimate mode no
// mechanic or ETA holders are created here. aturMekanik checks _tMekanik before filling it.
QWidget* FormWoBaru::_panelKanan()
{
    auto* w = new QWidget;
    w->setFixedWidth(350);
    auto* k = tataKotak<QVBoxLayout>(w, {14, 12, 14, 14}, 8);
    if (!_s->isi().estimasi) {
        k->addWidget(form_bantu::judulSeksi(QStringLiteral("6 · PENUGASAN")));
        k->addWidget(new LabelIsian(QStringLiteral("Mekanik")));
        _tMekanik = new TempatBangun;
        k->addWidget(_tMekanik);
        k->addWidget(new LabelIsian(QStringLiteral("Estimasi selesai")));
        _tEta = new TempatBangun;
        k->addWidget(_tEta);
        k->addSpacing(8);
    }
    _tRingkasan = new TempatBangun;
    k->addWidget(_tRingkasan);
    k->addStretch(1);
    return w;
}

void FormWoBaru::aturMekanik(QList<MekanikRuvo> mekanik)
{
    // The list is kept even when there is no holder to show it.
    _daftarMekanik = std::move(mekanik);
    if (_tMekanik)
        _tMekanik->isi(_mekanik());
}

// The first option is always "Belum ditugaskan" with no id, so choosing it clears mekanikId. Each
// mechanic follows in list order, and one whose availability is "busy" has its note drawn in the
// error colour.
QWidget* FormWoBaru::_mekanik()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 2);
    struct Opsi {
        std::optional<qint64> id;
        QString nama, catatan;
        bool sibuk;
    };
    QList<Opsi> opsi{{std::nullopt, QStringLiteral("Belum ditugaskan"), QStringLiteral("masuk antrian"), false}};
    for (const MekanikRuvo& m : _daftarMekanik)
        opsi.append({m.id, m.nama, m.catatan.value_or(QString()), m.ketersediaan == QLatin1String("busy")});
    for (const Opsi& o : opsi) {
        // Because this is an optional comparison, the unassigned option is marked exactly when
        // mekanikId is empty.
        const bool dipilih = o.id == _s->isi().mekanikId;
        auto* r = new Sorot(
            [o, dipilih](bool sorot) {
                auto* b = new QWidget;
                b->setFixedHeight(26);
                b->setAutoFillBackground(sorot);
                QPalette pal = b->palette();
                pal.setColor(QPalette::Window, kit::rgba(warna::hover));
                b->setPalette(pal);
                auto* bl = tataKotak<QHBoxLayout>(b, {4, 0, 4, 0}, 8);
                bl->addWidget(new Bulatan(dipilih));
                bl->addWidget(ringkas::tx(o.nama, kit::t(12, dipilih ? 700 : 400)), 1);
                bl->addWidget(ringkas::txLepas(o.catatan, kit::t(10.5, 400, kit::rgba(o.sibuk ? warna::galat
                                                                                              : warna::sekunder))));
                return b;
            },
            [this, id = o.id] { _s->ubah([&](FormWo& f) { f.mekanikId = id; }); });
        // Two mechanics with the same name get the same object name.
        r->setObjectName(QStringLiteral("mekanik:") + o.nama);
        l->addWidget(r);
    }
    return w;
}

QWidget* FormWoBaru::_eta()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 6);
    for (const QString& e : {QStringLiteral("± 1 jam"), QStringLiteral("± 2 jam"), QStringLiteral("Hari ini"),
                             QStringLiteral("Besok")}) {
        // alihEta toggles the value, so pressing the chosen chip again clears the ETA.
        auto* c = new ChipSaring(e, _s->isi().eta == e, [this, e] { _s->alihEta(e); });
        c->setObjectName(QStringLiteral("eta:") + e);
        l->addWidget(c);
    }
    l->addStretch(1);
    return w;
}

QWidget* FormWoBaru::_ringkasan()
{
    const FormWo& f = _s->isi();
    auto* w = new QWidget;
    auto* k = tataKotak<QVBoxLayout>(w, {}, 4);
    // The count covers services plus distinct part ids, not part quantities. For example, 2
    // services and one part with quantity 3 show "3 item".
    const int jumlah = int(f.jasaDipilih.size() + f.partDipilih.size());
    auto* n = ringkas::txKanan(format::angka(jumlah) + QStringLiteral(" item"),
                               kit::t(11, 400, kit::rgba(warna::sekunder)));
    n->setObjectName(QStringLiteral("jumlahRingkasan"));
    k->addWidget(
        form_bantu::baris({form_bantu::judulSeksi(QStringLiteral("RINGKASAN ESTIMASI")), n}, {0, 1}));
    if (jumlah == 0)
        k->addWidget(ringkas::tx(QStringLiteral("Belum ada pekerjaan atau sparepart dipilih."),
                                 kit::t(11.5, 400, kit::rgba(warna::sekunder))));
    // Totals come from the catalogue over the whole content, separately from the per-row values
    // built below.
    const form_wo_baru::KatalogWo::Total total = _s->katalog().total(f);
    const auto barisItem = [&](const QString& nama, const QString& qty, qint64 nilai, bool jasa, Aksi hapus,
                               const QString& objek) {
        auto* r = new QWidget;
        r->setObjectName(objek);
        auto* rl = tataKotak<QHBoxLayout>(r, {0, 2, 0, 2}, 6);
        auto* bar = new QWidget;
        bar->setFixedSize(3, 16);
        bar->setAutoFillBackground(true);
        QPalette pal = bar->palette();
        pal.setColor(QPalette::Window, jasa ? kit::aksen() : kit::rgba(warna::samar));
        bar->setPalette(pal);
        rl->addWidget(bar);
        // A name cut in the narrow panel shows whole in the row's tooltip.
        rl->addWidget(ringkas::txRingkasan(nama, kit::t(11.5)), 1);
        r->setToolTip(nama);
        if (!qty.isEmpty())
            rl->addWidget(ringkas::txLepas(qty, kit::mono(11, 400, kit::rgba(warna::sekunder))));
        rl->addWidget(ringkas::txLepas(format::angka(nilai), kit::mono(11.5)));
        auto* x = new Sorot(
            [](bool sorot) {
                return ringkas::txLepas(QStringLiteral("×"),
                                        kit::t(14, 400, kit::rgba(sorot ? warna::galat : warna::samar)));
            },
            std::move(hapus));
        rl->addWidget(x);
        k->addWidget(r);
    };
    for (const QString& kunci : f.jasaDipilih) {
        const NamaHarga* j = _s->katalog().jasa().cari(kunci);
        // A service key missing from the catalogue shows the key itself as its name, priced at 0.
        const qint64 harga = j ? j->harga : 0;
        barisItem(j ? j->nama : kunci, QString(), harga, true, [this, kunci] { _s->alihJasa(kunci); },
                  QStringLiteral("ringkasJasa:") + kunci);
    }
    for (const auto& [id, qty] : f.partDipilih) {
        const NamaHarga* p = _s->katalog().part().cari(id);
        // The row shows the catalogue's value for that quantity, not the unit price, while a part
        // missing from the catalogue gets an empty name.
        const qint64 nilai = _s->katalog().nilaiPart(id, qty);
        barisItem(
            p ? p->nama : QString(), QStringLiteral("×") + format::angka(qty), nilai, false,
            [this, pid = id, q = qty] { _s->setQ(pid, -q); },
            QStringLiteral("ringkasPart:") + QString::number(id));
    }
    auto* garis = new QWidget;
    garis->setFixedHeight(1);
    garis->setAutoFillBackground(true);
    QPalette pal = garis->palette();
    pal.setColor(QPalette::Window, kit::rgba(warna::garis));
    garis->setPalette(pal);
    k->addSpacing(4);
    k->addWidget(garis);
    k->addWidget(barisUang(QStringLiteral("Jasa"), total.jasa, false, QStringLiteral("totalJasa")));
    k->addWidget(barisUang(QStringLiteral("Sparepart"), total.part, false, QStringLiteral("totalPart")));
    k->addWidget(barisUang(QStringLiteral("Subtotal biaya"), total.semua(), true, QStringLiteral("subtotal")));
    return w;
}

#include "form_wo_baru_kanan.moc"
