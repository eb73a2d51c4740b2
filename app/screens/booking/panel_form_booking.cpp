/*
 * Builds and refreshes the booking form panel. For a new booking it has a plate field with up to
 * five lookup suggestions, then either a registered vehicle box or fields for a new vehicle and
 * customer. For a reschedule it has a fixed vehicle and customer summary. Both variants share
 * date, time, conflict warning, complaint, note, and the cancel and save buttons. _bangun rebuilds
 * the whole tree whenever the form opens, closes or is replaced. _segarkan pushes the form's
 * current values into the existing widgets on each content change. Edits go to BookingPageState,
 * whose signals call back here. The suggestion highlight index lives in _panah, shared by the
 * plate field, the rows and the row count.
 */
#include "screens/booking/panel_form_booking.h"

#include "data/form_booking.h"
#include "screens/booking/booking_page_state.h"
#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/isian.h"
#include "widgets/label.h"
#include "widgets/lencana.h"
#include "widgets/panah_fokus.h"
#include "widgets/panah_hasil.h"
#include "widgets/panel.h"
#include "widgets/pilih.h"
#include "widgets/pilih_tanggal.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Brand and model that are set, joined by a blank.
QString unit(const KendaraanDitemukan& k)
{
    // Blank parts are dropped after trimming: " Honda " with an empty model gives "Honda", and two
    // blank parts give an empty string.
    QStringList s;
    for (const QString& t : {k.merek, k.model})
        if (!t.trimmed().isEmpty())
            s << t.trimmed();
    return s.join(u' ');
}

// A field with its label above it.
QWidget* berlabel(const QString& label, bool wajib, QWidget* isian, int lebar = 0)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 3);
    l->addWidget(new LabelIsian(label, wajib));
    l->addWidget(isian);
    // The width is fixed only when lebar is positive; the default 0 leaves sizing to the layout.
    if (lebar > 0)
        w->setFixedWidth(lebar);
    return w;
}

// Installs a horizontal layout with spacing jarak on w and returns it, so callers can add items.
QHBoxLayout* barisDatar(QWidget* w, int jarak = 8)
{
    auto* l = tataKotak<QHBoxLayout>(w, {}, jarak);
    return l;
}

// A box of one colour with a text.
QWidget* kotakWarna(QColor isi, std::optional<QColor> garis, Teks* teks, QWidget* kanan = nullptr);

} // namespace

// A box of one colour with a 1 px border all round (none when not given).
class KotakWarna : public QWidget {
    Q_OBJECT
public:
    KotakWarna(QColor isi, std::optional<QColor> garis)
        : _isi(isi)
        , _garis(garis)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), _isi);
        if (_garis) {
            p.setPen(*_garis);
            // The rect is shrunk by one pixel on the right and bottom, so the 1 px line stays
            // inside the widget: a 100 px wide box draws x 0 to 99.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    QColor _isi;
    std::optional<QColor> _garis;
};

namespace {

QWidget* kotakWarna(QColor isi, std::optional<QColor> garis, Teks* teks, QWidget* kanan)
{
    auto* w = new KotakWarna(isi, garis);
    auto* l = tataKotak<QHBoxLayout>(w, {8, 6, 8, 6}, 8);
    l->addWidget(teks, 1);
    if (kanan)
        l->addWidget(kanan, 0, Qt::AlignTop);
    return w;
}

} // namespace

// One plate lookup result: a row 28 high, on the pale accent while
// highlighted or hovered; a click chooses the vehicle.
class BarisSaran : public Sorot {
    Q_OBJECT
public:
    // disorot is asked at every paint, so the highlight follows _panah without the row being
    // rebuilt.
    BarisSaran(QString teks, std::function<bool()> disorot, Aksi saatTekan)
        : _teks(std::move(teks)), _disorot(std::move(disorot))
    {
        aturSaatTekan(std::move(saatTekan));
        setFixedHeight(28);
    }
    const QString& teks() const { return _teks; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Hovering and the shared highlight index both paint the same pale accent.
        if (sorot() || _disorot())
            p.fillRect(rect(), kit::aksenPucat());
        Teks::lukis(p, QRectF(rect()).adjusted(8, 0, -8, 0), teks(), kit::t(11.5), Qt::AlignLeft);
    }

private:
    QString _teks;
    std::function<bool()> _disorot;
};

KotakTanggal::KotakTanggal(QString teks, Aksi saatTekan, QWidget* parent)
    : SorotTeks(std::move(teks), std::move(saatTekan), parent)
{
    setFixedHeight(26);
}

QSize KotakTanggal::sizeHint() const
{
    // The width is the text width in the painted font plus 20, which covers the 8 px inset on each
    // side. A text 100 px wide gives 120 by 26.
    return {int(Teks::lebarTeks(teks(), kit::t(12, 600))) + 20, 26};
}

void KotakTanggal::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(sorot() ? kit::aksen() : kit::rgba(warna::garis), 1));
    p.setBrush(Qt::white);
    // The 0.5 inset puts the antialiased 1 px pen on whole pixels. The border takes the accent
    // colour on hover and the line colour otherwise.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    Teks::lukis(p, QRectF(rect()).adjusted(8, 0, -8, 0), teks(), kit::t(12, 600), Qt::AlignLeft);
}

PanelFormBooking::PanelFormBooking(BookingPageState* s, QWidget* parent)
    : QWidget(parent), _s(s), _panah(new PanahHasil(this)), _tata(new QVBoxLayout(this))
{
    latarPutih(this);
    _tata->setContentsMargins(0, 0, 0, 0);
    // An empty placeholder exists so that the first gantiWidget call in _bangun has something to
    // replace.
    _isi = new QWidget;
    _tata->addWidget(_isi);
    connect(s, &BookingPageState::formBerubah, this, &PanelFormBooking::_bangun);
    connect(s, &BookingPageState::isiFormBerubah, this, &PanelFormBooking::_segarkan);
    connect(s, &BookingPageState::saranDiganti, this,
            [this] { _panah->atur(int(std::min<qsizetype>(_s->saranKendaraan().size(), 5))); });
    // Each row reads the index while painting, so on a change the box and every row are repainted.
    connect(_panah, &PanahHasil::berubah, this, [this] {
        if (_saran)
            _saran->update();
        for (BarisSaran* b : findChildren<BarisSaran*>())
            b->update();
    });
    _bangun();
}

void PanelFormBooking::_ubahPlat(const QString& teks)
{
    _s->ubahPlat(teks);
    // Resetting the highlight after a plate edit keeps an old index from picking a row in the new
    // suggestion list.
    _panah->reset();
}

void PanelFormBooking::_bangun()
{
    // The old widgets go away with the replaced tree, so every pointer is cleared first. _segarkan
    // uses _plat and _tanggal to tell which sections exist.
    _plat = nullptr;
    _saran = nullptr;
    _tataSaran = nullptr;
    _terdaftar = _kendaraanBaru = _barisTipe = _kotakBentrok = nullptr;
    _teksTerdaftar = _teksBentrok = _kurang = nullptr;
    _jenis = nullptr;
    _merek = _model = _tahun = _nama = _hp = _keluhan = _catatan = nullptr;
    _tipe = nullptr;
    _tanggal = nullptr;
    _jam = nullptr;
    _simpan = nullptr;
    const std::optional<FormBk>& f = _s->form();
    // With no form open, the panel swaps in an empty widget and stops.
    if (!f) {
        gantiWidget<QWidget>(_tata, _isi, new QWidget);
        return;
    }
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 0);

    // A reschedule titles the panel with the original booking's code in mono and the "UBAH JADWAL"
    // badge. A new booking uses "Booking baru" and "BARU".
    const bool ubah = f->ubahJadwal();
    auto* judul = ringkas::txLepas(ubah ? f->asli->kode : QStringLiteral("Booking baru"),
                                   ubah ? kit::mono(13, 700) : kit::t(13, 700));
    judul->setObjectName(QStringLiteral("judulForm"));
    auto* lencana = new Lencana({.teks = ubah ? QStringLiteral("UBAH JADWAL") : QStringLiteral("BARU"),
                                 .warnaIsi = kit::rgba(warna::isiInfo),
                                 .warnaTeks = kit::rgba(warna::teksInfo)});
    l->addWidget(new KepalaPanel({judul, lencana}, nullptr, 40, {12, 8, 12, 8}));

    auto* badan = new QWidget;
    latarPutih(badan);
    auto* lb = tataKotak<QVBoxLayout>(badan, {12, 10, 12, 10}, 10);
    // Only a new booking gets the plate section. A reschedule cannot change the vehicle or
    // customer, so it shows a read-only summary instead.
    if (!ubah) {
        lb->addWidget(_bagianBaru());
    } else {
        const BookingRuvo& b = *f->asli;
        // An empty vehicle text is shown as the word "kendaraan", so the summary keeps its three
        // parts.
        auto* teks = ringkas::tx2(
            b.plat + QStringLiteral(" · ") +
                (b.kendaraan.isEmpty() ? QStringLiteral("kendaraan") : b.kendaraan) + QStringLiteral(" · ") +
                b.pelanggan + u'\n' +
                QStringLiteral("Kendaraan dan pelanggan tidak bisa diganti; buat booking baru bila salah."),
            kit::t(11.5, 400, kit::rgba(warna::teksNetral)));
        // A long name wraps; the second sentence keeps its own line.
        teks->aturBarisMaks(0);
        teks->setObjectName(QStringLiteral("kendaraanTetap"));
        lb->addWidget(kotakWarna(kit::rgba(warna::hover), std::nullopt, teks));
    }
    lb->addWidget(_bagianJadwal());
    lb->addStretch(1);
    // Only the body scrolls. The missing-fields line and the footer buttons stay fixed below it.
    auto* gulir = new QScrollArea;
    gulir->setFrameShape(QFrame::NoFrame);
    gulir->setWidgetResizable(true);
    gulir->setWidget(badan);
    l->addWidget(gulir, 1);

    // Kept in its own padded row, because _segarkan hides that row through parentWidget.
    _kurang = ringkas::tx2(QString(), kit::t(11.5, 500, kit::rgba(warna::galat)));
    _kurang->setObjectName(QStringLiteral("teksKurang"));
    auto* barisKurang = new QWidget;
    auto* lkr = new QVBoxLayout(barisKurang);
    lkr->setContentsMargins(12, 4, 12, 4);
    lkr->addWidget(_kurang);
    l->addWidget(barisKurang);

    auto* batal = new Tbl({.label = QStringLiteral("Batal"),
                           .saatTekan = [this] { _s->tutupForm(); },
                           .gaya = GayaTombol::abu,
                           .tinggi = 30});
    batal->setObjectName(QStringLiteral("tombolBatalForm"));
    _simpan = new Tbl({.label = ubah ? QStringLiteral("Simpan Jadwal") : QStringLiteral("Simpan Booking"),
                       .saatTekan = [this] { _s->simpan(); },
                       .gaya = GayaTombol::merah,
                       .tinggi = 30});
    _simpan->setObjectName(QStringLiteral("tombolSimpanBooking"));
    l->addWidget(new KakiPanel({}, {batal, _simpan}, {12, 8, 12, 8}));

    // The new tree replaces the old one only once it is complete; _segarkan then fills in the
    // current values.
    gantiWidget<QWidget>(_tata, _isi, w);
    _segarkan();
}

QWidget* PanelFormBooking::_bagianBaru()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 6);

    // Created without text. _segarkan sets the text, and the error mark, on every refresh.
    _plat = new Isian({.saatUbah = [this](const QString& t) { _ubahPlat(t); },
                       .tinggi = 30,
                       .petunjuk = QStringLiteral("B 1234 XYZ"),
                       .gaya = kit::mono(13, 700),
                       .kapital = true});
    _plat->setObjectName(QStringLiteral("isianPlat"));
    auto* bungkus = new PanahFokus(
        _panah,
        [this] {
            // Once a vehicle is chosen, the count is 0 and the highlight has nothing to move over.
            // Otherwise it is the number of suggestions, capped at 5. The pick action passes the
            // current index to the state.
            return _s->form() && _s->form()->kendaraan
                ? 0
                : int(std::min<qsizetype>(_s->saranKendaraan().size(), 5));
        },
        [this] { _s->pilihSaran(_panah->indeks()); }, _plat);
    l->addWidget(berlabel(QStringLiteral("No. polisi"), true, bungkus));

    // An empty bordered box; its rows are rebuilt by _segarkanSaran.
    _saran = new KotakWarna(Qt::white, kit::rgba(warna::garis));
    _saran->setObjectName(QStringLiteral("saranKendaraan"));
    _tataSaran = tataKotak<QVBoxLayout>(_saran, {0, 1, 0, 1}, 0);
    l->addWidget(_saran);

    _teksTerdaftar = ringkas::tx2(QString(), kit::t(11.5, 500, kit::rgba(warna::sukses)));
    _teksTerdaftar->setObjectName(QStringLiteral("teksTerdaftar"));
    auto* ganti = new TautanKecil(QStringLiteral("Ganti"), [this] { _s->gantiKendaraan(); });
    ganti->setObjectName(QStringLiteral("tautanGanti"));
    _terdaftar = kotakWarna(kit::rgba(warna::isiSukses), std::nullopt, _teksTerdaftar, ganti);
    _terdaftar->setObjectName(QStringLiteral("kotakTerdaftar"));
    l->addWidget(_terdaftar);

    _kendaraanBaru = new QWidget;
    auto* lk = tataKotak<QVBoxLayout>(_kendaraanBaru, {0, 4, 0, 0}, 8);
    lk->addWidget(new JudulBagian(QStringLiteral("Kendaraan & pelanggan baru")));
    _jenis =
        new Segmen<bool>({.pilihan = {{false, QStringLiteral("Motor")}, {true, QStringLiteral("Mobil")}}});
    _jenis->setObjectName(QStringLiteral("segmenJenis"));
    auto* barisJenis = new QWidget;
    barisDatar(barisJenis)->addWidget(_jenis);
    barisJenis->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));
    lk->addWidget(barisJenis);

    // Each field writes one FormBk member through ubahForm; merek, model and tahun are not written
    // back by _segarkan.
    _merek =
        new Isian({.saatUbah = [this](const QString& t) { _s->ubahForm([&](FormBk& f) { f.merek = t; }); },
                   .petunjuk = QStringLiteral("Honda")});
    _merek->setObjectName(QStringLiteral("isianMerek"));
    _model =
        new Isian({.saatUbah = [this](const QString& t) { _s->ubahForm([&](FormBk& f) { f.model = t; }); },
                   .petunjuk = QStringLiteral("Brio")});
    _model->setObjectName(QStringLiteral("isianModel"));
    _tahun =
        new Isian({.saatUbah = [this](const QString& t) { _s->ubahForm([&](FormBk& f) { f.tahun = t; }); },
                   .angka = true,
                   .maks = 9999});
    _tahun->setObjectName(QStringLiteral("isianTahun"));
    auto* barisUnit = new QWidget;
    auto* lu = barisDatar(barisUnit);
    lu->addWidget(berlabel(QStringLiteral("Merek"), false, _merek), 1);
    lu->addWidget(berlabel(QStringLiteral("Model"), false, _model), 1);
    lu->addWidget(berlabel(QStringLiteral("Tahun"), false, _tahun, 64));
    lk->addWidget(barisUnit);

    _nama =
        new Isian({.saatUbah = [this](const QString& t) { _s->ubahForm([&](FormBk& f) { f.nama = t; }); }});
    _nama->setObjectName(QStringLiteral("isianNama"));
    _hp = new Isian({.saatUbah = [this](const QString& t) { _s->ubahForm([&](FormBk& f) { f.hp = t; }); },
                     .gaya = kit::mono(12)});
    _hp->setObjectName(QStringLiteral("isianHp"));
    auto* barisPlg = new QWidget;
    auto* lp = barisDatar(barisPlg);
    lp->addWidget(berlabel(QStringLiteral("Nama pelanggan"), true, _nama), 1);
    lp->addWidget(berlabel(QStringLiteral("No. HP"), true, _hp, 140));
    lk->addWidget(barisPlg);

    // Created with no options. _segarkan fills in the default entry plus the state's customer
    // types.
    _tipe = new Pilih<qint64>({});
    _tipe->setObjectName(QStringLiteral("pilihTipe"));
    _barisTipe = berlabel(QStringLiteral("Tipe pelanggan"), false, _tipe);
    lk->addWidget(_barisTipe);
    l->addWidget(_kendaraanBaru);
    return w;
}

QWidget* PanelFormBooking::_bagianJadwal()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 6);

    // A click starts the date picker coroutine.
    _tanggal = new KotakTanggal(QString(), [this] { _pilihTanggal(); });
    _tanggal->setObjectName(QStringLiteral("kotakTanggal"));
    _jam = new Pilih<QString>({});
    _jam->setObjectName(QStringLiteral("pilihJam"));
    _jam->setFixedWidth(110);
    auto* barisWaktu = new QWidget;
    auto* lw = barisDatar(barisWaktu, 10);
    lw->addWidget(berlabel(QStringLiteral("Tanggal"), true, _tanggal), 1);
    lw->addWidget(berlabel(QStringLiteral("Jam"), false, _jam, 110));
    l->addWidget(barisWaktu);

    auto* barisHari = new QWidget;
    auto* lh = barisDatar(barisHari, 12);
    const QStringList label{QStringLiteral("Hari ini"), QStringLiteral("Besok"), QStringLiteral("Lusa")};
    for (int i = 0; i < label.size(); ++i) {
        // Link i sets the date to today plus i days: "Hari ini" is +0, "Besok" +1 and "Lusa" +2.
        auto* t = new TautanKecil(label[i], [this, i] { _s->aturTanggal(_s->hariIni().addDays(i)); });
        t->setObjectName(QStringLiteral("tautan:") + label[i]);
        lh->addWidget(t);
    }
    lh->addStretch(1);
    l->addWidget(barisHari);

    _teksBentrok = ringkas::tx2(QString(), kit::t(11.5, 500, kit::rgba(warna::peringatan)));
    _teksBentrok->setObjectName(QStringLiteral("teksBentrok"));
    // _segarkan shows this box only while the state reports a non-empty conflict text.
    _kotakBentrok = kotakWarna(kit::rgba(warna::latarBentrok), kit::rgba(warna::garisBentrok), _teksBentrok);
    l->addWidget(_kotakBentrok);

    // The fields start from the form: a reschedule shows the booking's
    // complaint and note.
    const FormBk& form = *_s->form();
    // Complaint and note get their text only here, at build time. _segarkan never resets them, so
    // typing is not overwritten by refreshes.
    _keluhan =
        new Isian({.teks = form.keluhan,
                   .saatUbah = [this](const QString& t) { _s->ubahForm([&](FormBk& f) { f.keluhan = t; }); },
                   .tinggi = 52,
                   .petunjuk = QStringLiteral("mis. servis berkala 20.000 km"),
                   .baris = 3});
    _keluhan->setObjectName(QStringLiteral("isianKeluhan"));
    l->addWidget(berlabel(QStringLiteral("Keluhan / keperluan"), false, _keluhan));
    _catatan =
        new Isian({.teks = form.catatan,
                   .saatUbah = [this](const QString& t) { _s->ubahForm([&](FormBk& f) { f.catatan = t; }); },
                   .petunjuk = QStringLiteral("Opsional")});
    _catatan->setObjectName(QStringLiteral("isianCatatan"));
    l->addWidget(berlabel(QStringLiteral("Catatan"), false, _catatan));
    return w;
}

void PanelFormBooking::_segarkan()
{
    const std::optional<FormBk>& f = _s->form();
    // This returns before the first build and while no form is open. _tanggal exists in both
    // variants, so it marks a built form.
    if (!f || !_tanggal)
        return;
    // Fields are marked as errors only after the state asks for missing fields to be shown.
    const bool galat = _s->tampilKurang();
    if (_plat) {
        const bool terdaftar = f->kendaraan.has_value();
        // The plate is marked only when errors are shown, the plate is blank and no registered
        // vehicle is chosen.
        _plat->atur({.teks = f->plat,
                     .saatUbah = [this](const QString& t) { _ubahPlat(t); },
                     .tinggi = 30,
                     .petunjuk = QStringLiteral("B 1234 XYZ"),
                     .gaya = kit::mono(13, 700),
                     .galat = galat && f->plat.trimmed().isEmpty() && !terdaftar,
                     .kapital = true});
        _segarkanSaran();
        _terdaftar->setVisible(terdaftar);
        _kendaraanBaru->setVisible(!terdaftar);
        if (terdaftar) {
            // For example, the text reads "Kendaraan terdaftar: " plus the unit, " · " and the
            // owner's name. The owner's phone is added only when it is not blank.
            QString t = QStringLiteral("Kendaraan terdaftar: ") + unit(*f->kendaraan) +
                QStringLiteral(" · ") + f->kendaraan->namaPemilik;
            if (!f->kendaraan->hpPemilik.trimmed().isEmpty())
                t += QStringLiteral(" · ") + f->kendaraan->hpPemilik.trimmed();
            _teksTerdaftar->aturTeks(t);
        }
        _jenis->atur({.pilihan = {{false, QStringLiteral("Motor")}, {true, QStringLiteral("Mobil")}},
                      .nilai = f->mobil,
                      .saatUbah = [this](const bool& m) { _s->aturMobil(m); }});
        _nama->atur({.teks = f->nama,
                     .saatUbah = [this](const QString& t) { _s->ubahForm([&](FormBk& b) { b.nama = t; }); },
                     .galat = galat && f->nama.trimmed().isEmpty()});
        _hp->atur({.teks = f->hp,
                   .saatUbah = [this](const QString& t) { _s->ubahForm([&](FormBk& b) { b.hp = t; }); },
                   .gaya = kit::mono(12),
                   .galat = galat && f->hp.trimmed().isEmpty()});
        // -1 stands for the workshop default. The list starts with it, an empty tipeId is shown as
        // -1, and any negative choice is stored back as no type.
        std::vector<std::pair<qint64, QString>> tipe{{-1, QStringLiteral("Bawaan bengkel")}};
        for (const TipePelangganRuvo& t : _s->tipePelanggan())
            tipe.emplace_back(t.id, t.nama);
        _tipe->atur({.nilai = f->tipeId.value_or(-1),
                     .pilihan = tipe,
                     .saatUbah =
                         [this](const qint64& id) {
                             _s->aturTipe(id < 0 ? std::nullopt : std::optional<qint64>(id));
                         },
                     .tampilan = {.tinggi = 26, .petunjuk = QStringLiteral("Bawaan bengkel")}});
        // The type row is hidden when the state has no customer types.
        _barisTipe->setVisible(!_s->tipePelanggan().isEmpty());
    }
    _tanggal->aturTeks(booking_page::tanggalPanjang(f->tanggal));
    // An empty key means no time. It maps back to nullopt when chosen.
    std::vector<std::pair<QString, QString>> jam{{QString(), QStringLiteral("Tanpa jam")}};
    for (const QString& j : booking_page::slotUntuk(f->jam))
        jam.emplace_back(j, j);
    _jam->atur({.nilai = f->jam.value_or(QString()),
                .pilihan = jam,
                .saatUbah =
                    [this](const QString& j) {
                        _s->aturJam(j.isEmpty() ? std::nullopt : std::optional<QString>(j));
                    },
                .tampilan = {.tinggi = 26, .petunjuk = QStringLiteral("Tanpa jam")}});
    const QString bentrok = _s->teksBentrok();
    _teksBentrok->aturTeks(bentrok);
    _kotakBentrok->setVisible(!bentrok.isEmpty());
    const QStringList kurang = f->kurang(_s->hariIni());
    // With errors shown and kurang holding {A, B}, the line reads "Lengkapi: A, B". Otherwise the
    // row is hidden.
    const bool tampilKurang = galat && !kurang.isEmpty();
    _kurang->aturTeks(tampilKurang ? QStringLiteral("Lengkapi: ") + kurang.join(QStringLiteral(", "))
                                   : QString());
    _kurang->parentWidget()->setVisible(tampilKurang);
    const bool ubah = f->ubahJadwal();
    // The save button is disabled while the state reports a save in progress.
    _simpan->atur({.label = ubah ? QStringLiteral("Simpan Jadwal") : QStringLiteral("Simpan Booking"),
                   .saatTekan = [this] { _s->simpan(); },
                   .gaya = GayaTombol::merah,
                   .tinggi = 30,
                   .mati = _s->menyimpan()});
}

void PanelFormBooking::_segarkanSaran()
{
    // takeAt(0) runs until the layout is empty. Rows are hidden at once and left to the event loop
    // to delete, rather than deleted inside this refresh.
    while (QLayoutItem* it = _tataSaran->takeAt(0)) {
        if (QWidget* w = it->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete it;
    }
    const std::optional<FormBk>& f = _s->form();
    const QList<KendaraanDitemukan>& saran = _s->saranKendaraan();
    // The box shows only with an open form, no chosen vehicle and at least one suggestion.
    const bool tampil = f && !f->kendaraan && !saran.isEmpty();
    _saran->setVisible(tampil);
    if (!tampil)
        return;
    PanahHasil* panah = _panah;
    // At most 5 rows, matching the count given to _panah and PanahFokus.
    for (int i = 0; i < std::min<qsizetype>(saran.size(), 5); ++i) {
        const KendaraanDitemukan& k = saran.at(i);
        QString teks = k.plat;
        const QString u = unit(k);
        if (!u.isEmpty())
            teks += QStringLiteral(" · ") + u;
        teks += QStringLiteral(" · ") + k.namaPemilik;
        auto* baris = new BarisSaran(
            teks, [panah, i] { return panah->indeks() == i; }, [this, k] { _s->pakaiKend(k); });
        baris->setObjectName(QStringLiteral("saran:") + k.plat);
        // Registers the row with _panah under index i.
        panah->kunci(i).pasang(baris);
        _tataSaran->addWidget(baris);
    }
}

QCoro::Task<void> PanelFormBooking::_pilihTanggal()
{
    const std::optional<FormBk>& f = _s->form();
    if (!f)
        co_return;
    const QDate hari = _s->hariIni();
    // The picker starts at the form's date or today, whichever is later. Choices run from today to
    // 365 days ahead.
    const QDate awal = std::max(f->tanggal.date(), hari);
    // The panel can be destroyed while the picker is open, so it is checked through a QPointer
    // after the await. The form reference is not used again after that point.
    QPointer<PanelFormBooking> diri(this);
    const std::optional<QDate> dipilih =
        co_await pilih_tanggal::pilihTanggal(this, awal, hari, hari.addDays(365));
    // A closed or cancelled picker leaves the date unchanged.
    if (!diri || !dipilih)
        co_return;
    _s->aturTanggal(*dipilih);
}

#include "panel_form_booking.moc"
