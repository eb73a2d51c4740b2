/*
 * Builds the Jasa tab's detail form once and then refreshes it in place from the page state. The
 * constructor lays out the name, category, the two tariffs and the commission kind and value, then
 * connects four state signals to _segarkan. _segarkan reads FormJasa again and pushes texts,
 * choices, error flags and change handlers into the existing widgets. Every edit, including the
 * arrow-key steps in _geserKategori and _geserKomisi, goes back through
 * StokPageState::ubahFormJasa, so the state holds the values and the widgets only mirror them.
 */
#include "screens/stok/panel_detail_jasa.h"

#include "screens/stok/bingkai_form_stok.h"
#include "screens/stok/stok_page_state.h"
#include "theme/warna.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/isian.h"
#include "widgets/kendali_fokus.h"
#include "widgets/lencana.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"

#include <QVBoxLayout>

namespace {

using bingkai_stok::baris;
using bingkai_stok::kolom;
using bingkai_stok::pilihan;

// The two commission kinds as stored in FormJasa::komisiTipe; they are also the values of the
// commission segment.
const QString persen = QStringLiteral("persen");
const QString nominal = QStringLiteral("nominal");

// A static list, so the segment gets the same pairs at build time and on every refresh: the first
// item of each pair is the stored value, the second is the label shown.
const std::vector<std::pair<QString, QString>>& tipeKomisi()
{
    static const std::vector<std::pair<QString, QString>> t{{persen, QStringLiteral("%")},
                                                            {nominal, QStringLiteral("Rp")}};
    return t;
}

// A tariff as typed: grouped again with "." while typing, empty for 0.
QString teksTarif(const QString& t)
{
    // The typed text is turned into its number first, so any non-digit is dropped before the form
    // stores it; the regrouping is then done by teksUang.
    return form_stok::teksUang(format::digit(t));
}

// A commission keeps its digits, "," and ".".
QString teksKomisi(const QString& t)
{
    // Only ASCII digits pass: the check below 128 rejects other scripts' digits that isDigit
    // accepts. For example, "12,5 %" becomes "12,5".
    QString out;
    for (QChar c : t)
        if ((c.isDigit() && c.unicode() < 128) || c == QLatin1Char(',') || c == QLatin1Char('.'))
            out += c;
    return out;
}

QString catatanKomisi()
{
    // Shown under the commission row; _segarkan turns it bold and red when the free-service tariff
    // check fails.
    return QStringLiteral("Komisi dihitung per jumlah jasa (FRT). Jasa gratis (tarif mobil DAN motor sama-sama "
                          "Rp 0) wajib berkomisi Rupiah.");
}

} // namespace

// The base class gets the hint shown when no service is selected, and pasang gets the single data
// section. The closing _segarkan call fits the panel to the current state, because the connected
// signals only fire on later changes.
PanelDetailJasa::PanelDetailJasa(StokPageState* s, QWidget* parent)
    : PanelFormStok(s, QStringLiteral("Pilih jasa di daftar, atau tekan F4 untuk menambah."),
                    QStringLiteral("petunjukDetailJasa"), QStringLiteral("panelDetailJasa"), parent)
{
    pasang({_bangunData()});

    connect(s, &StokPageState::formBerubah, this, &PanelDetailJasa::_segarkan);
    connect(s, &StokPageState::keadaanBerubah, this, &PanelDetailJasa::_segarkan);
    connect(s, &StokPageState::referensiBerubah, this, &PanelDetailJasa::_segarkan);
    connect(s, &StokPageState::modeBerubah, this, &PanelDetailJasa::_segarkan);
    _segarkan();
}

void PanelDetailJasa::fokusNama()
{
    _nama->fokuskan();
}

// Widgets are created here with styling only. Their values and most change handlers are set in
// _segarkan, so each refresh binds them to the current form.
QWidget* PanelDetailJasa::_bangunData()
{
    auto* isi = new QWidget;
    auto* li = tataKotak<QVBoxLayout>(isi, {}, 8);
    _nama = new Isian({.gaya = kit::t(12.5, 600)});
    _nama->setObjectName(QStringLiteral("isianNamaJasa"));
    li->addWidget(kolom(QStringLiteral("Nama jasa"), _nama, true));
    _kategori = new Pilih<qint64>({.tampilan = {.petunjuk = QStringLiteral("Pilih…")}});
    _kategori->setObjectName(QStringLiteral("pilihKategoriJasa"));
    // The focus wrapper's back and forward keys step through the categories through
    // _geserKategori, without opening the list.
    li->addWidget(kolom(QStringLiteral("Kategori"),
                        new KendaliFokus(_kategori, {.mundur = [this] { _geserKategori(-1); },
                                                     .maju = [this] { _geserKategori(1); }})));
    // Builds the two tariff fields, which differ only in their object name. FormatRibuan regroups
    // the digits as they are typed.
    const auto tarif = [this](bool mobil) {
        auto* t = new Isian({.gaya = kit::mono(12, 700),
                             .rata = Qt::AlignRight,
                             .formatter = std::vector<PemformatIsian>{&FormatRibuan::terapkan}});
        t->setObjectName(mobil ? QStringLiteral("isianTarifMobil") : QStringLiteral("isianTarifMotor"));
        return t;
    };
    _tarifMobil = tarif(true);
    _tarifMotor = tarif(false);
    li->addWidget(baris({{kolom(QStringLiteral("Tarif mobil"), _tarifMobil), 1},
                         {kolom(QStringLiteral("Tarif motor"), _tarifMotor), 1}}));

    // Starts at persen only until the first refresh sets the form's own kind.
    _komisiTipe = new Segmen<QString>({.pilihan = tipeKomisi(), .nilai = persen});
    _komisiTipe->setObjectName(QStringLiteral("segmenKomisi"));
    auto* kunciTipe = new KendaliFokus(
        _komisiTipe, {.mundur = [this] { _geserKomisi(-1); }, .maju = [this] { _geserKomisi(1); }});
    auto* kolomTipe = kolom(QStringLiteral("Komisi mekanik"), kunciTipe);
    // Fixed width, so the value column beside it takes all the remaining room (stretch 1 below).
    kolomTipe->setFixedWidth(120);
    _labelKomisi = ringkas::txLepas(QString(), kit::t(11, 600, kit::rgba(warna::sekunder)));
    _labelKomisi->setObjectName(QStringLiteral("labelKomisi"));
    _komisi = new Isian({.gaya = kit::mono(12), .rata = Qt::AlignRight});
    _komisi->setObjectName(QStringLiteral("isianKomisi"));
    auto* kolomNilai = new QWidget;
    auto* ln = tataKotak<QVBoxLayout>(kolomNilai, {}, 3);
    ln->addWidget(_labelKomisi);
    ln->addWidget(_komisi);
    li->addWidget(baris({{kolomTipe, 0}, {kolomNilai, 1}}));
    _catatanKomisi = ringkas::tx2(catatanKomisi(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    _catatanKomisi->setObjectName(QStringLiteral("catatanKomisi"));
    li->addWidget(_catatanKomisi);
    return bagianData(isi);
}

// With no form open there is nothing to change. When geserRef yields no id, the form is left as it
// is.
void PanelDetailJasa::_geserKategori(int langkah)
{
    const std::optional<FormJasa>& f = _s->formJasa();
    if (!f)
        return;
    if (const auto id = bingkai_stok::geserRef(_s->kategoriJasa(), f->kategoriId, langkah))
        _s->ubahFormJasa([&](FormJasa& x) { x.kategoriId = *id; });
}

// There are only two kinds, so any forward step selects nominal and any backward step selects
// persen, whatever is current. Repeated presses stay at that end; they do not wrap around.
void PanelDetailJasa::_geserKomisi(int langkah)
{
    if (_s->formJasa())
        _s->ubahFormJasa([langkah](FormJasa& x) { x.komisiTipe = langkah > 0 ? nominal : persen; });
}

// tampilkan hides the panel unless a Jasa form is open in Jasa mode. The service is then looked up
// by id in the loaded list, to get its active flag and its commission label.
void PanelDetailJasa::_segarkan()
{
    const std::optional<FormJasa>& f = _s->formJasa();
    if (!tampilkan(f && _s->mode() == StokPageState::modeJasa))
        return;
    const JasaRuvo* listed = nullptr;
    if (f->id)
        for (const JasaRuvo& j : _s->daftarJasa()->baris())
            if (j.id == *f->id) {
                listed = &j;
                break;
            }
    // Stays empty for a new service, or for one the loaded list does not hold, so the header and
    // footer get no status instead of a guessed one.
    const std::optional<bool> aktif = listed ? std::optional(listed->aktif) : std::nullopt;
    kepala()->atur(_s->baru() ? QStringLiteral("BARU") : f->kode, aktif,
                   _s->baru() ? QStringLiteral("Jasa baru")
                              : QStringLiteral("Komisi ") + (listed ? listed->labelKomisi() : QString()));
    kaki()->atur(f->id.has_value(), aktif);

    aturData(QStringLiteral("DATA JASA"));
    // Field errors are flagged only after a save has been attempted, so a fresh form does not open
    // already red.
    const bool coba = _s->cobaSimpan();
    // Only the car field is marked (the motor field gets false below); the note under the
    // commission is reddened as well.
    const bool tarifSalah = coba && f->tarifNolTanpaNominal();
    _nama->atur({.teks = f->nama,
                 .saatUbah = [this](const QString& t) { _s->ubahFormJasa([&](FormJasa& x) { x.nama = t; }); },
                 .gaya = kit::t(12.5, 600),
                 .galat = coba && f->namaKosong()});
    _kategori->atur(
        {.nilai = f->kategoriId,
         .pilihan = pilihan(_s->kategoriJasa()),
         .saatUbah = [this](const qint64& id) { _s->ubahFormJasa([id](FormJasa& x) { x.kategoriId = id; }); },
         .tampilan = {.petunjuk = QStringLiteral("Pilih…")}});
    // The member pointer lets one helper bind either hargaMobil or hargaMotor. Each keystroke
    // passes through teksTarif before it is stored.
    const auto aturTarif = [&](Isian* isian, const QString& teks, bool galat, QString FormJasa::* medan) {
        isian->atur({.teks = teks,
                     .saatUbah =
                         [this, medan](const QString& t) {
                             _s->ubahFormJasa([&](FormJasa& x) { x.*medan = teksTarif(t); });
                         },
                     .gaya = kit::mono(12, 700),
                     .rata = Qt::AlignRight,
                     .galat = galat,
                     .formatter = std::vector<PemformatIsian>{&FormatRibuan::terapkan}});
    };
    aturTarif(_tarifMobil, f->hargaMobil, tarifSalah, &FormJasa::hargaMobil);
    aturTarif(_tarifMotor, f->hargaMotor, false, &FormJasa::hargaMotor);
    // Any komisiTipe other than nominal is shown as persen, both in the segment and in the label.
    const bool rp = f->komisiTipe == nominal;
    _komisiTipe->atur({.pilihan = tipeKomisi(),
                       .nilai = rp ? nominal : persen,
                       .saatUbah = [this](const QString& t) {
                           _s->ubahFormJasa([&](FormJasa& x) { x.komisiTipe = t; });
                       }});
    _labelKomisi->aturTeks(rp ? QStringLiteral("Komisi per FRT (Rp)") : QStringLiteral("Komisi (% dari tarif)"));
    // The formatter's limit comes from komisiMaks() on each refresh, so switching the commission
    // kind changes what may be typed from the next refresh on.
    _komisi->atur({.teks = f->komisiNilai,
                   .saatUbah =
                       [this](const QString& t) {
                           _s->ubahFormJasa([&](FormJasa& x) { x.komisiNilai = teksKomisi(t); });
                       },
                   .gaya = kit::mono(12),
                   .rata = Qt::AlignRight,
                   .galat = coba && f->komisiSalah(),
                   .formatter = std::vector<PemformatIsian>{BatasAngka::sampaiDesimal(f->komisiMaks())}});
    _catatanKomisi->aturGaya(kit::t(11, tarifSalah ? 600 : 400, kit::rgba(tarifSalah ? warna::galat : warna::sekunder)));
}
