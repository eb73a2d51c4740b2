/*
 * Builds the deposit receipt form and keeps it in step with the page state's FormDp. On each
 * formBerubah, _bangun clears every widget pointer and then either empties the panel or builds a
 * fresh widget tree. On content or state changes, _segarkan pushes the form's values, error marks
 * and row visibility into those widgets without rebuilding. Every edit goes back through
 * _s->ubahForm, so the widgets display the state rather than hold it. The arrow keys on the two
 * segmented controls and the account picker step through the same option lists as the controls
 * themselves. The work-order and customer boxes open search dialogs, and the chosen item is
 * written into the form.
 */
#include "screens/uang_muka/panel_form_dp.h"

#include "screens/uang_muka/kotak_pilih.h"
#include "screens/uang_muka/uang_muka_page_state.h"
#include "services/kasir_api.h"
#include "services/wo_api.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/isian.h"
#include "widgets/kaki_form.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/paragraf.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Pilihan = std::vector<std::pair<QString, QString>>;

// The first of each pair is the value stored in FormDp::untuk and compared in _segarkan and
// fokusAwal; the second is the label shown.
const Pilihan& pilihanUntuk()
{
    static const Pilihan p{{QStringLiteral("wo"), QStringLiteral("Work Order")},
                           {QStringLiteral("pelanggan"), QStringLiteral("Pelanggan")},
                           {QStringLiteral("penitip"), QStringLiteral("Penitip (belum terdaftar)")}};
    return p;
}

// The first value is stored in FormDp::metode. "cash" is compared in _segarkan to choose between
// the till note and the account row.
const Pilihan& pilihanMetode()
{
    static const Pilihan p{{QStringLiteral("cash"), QStringLiteral("Tunai")},
                           {QStringLiteral("transfer"), QStringLiteral("Transfer")},
                           {QStringLiteral("qris"), QStringLiteral("QRIS")}};
    return p;
}

// The texts that are not blank, joined by " · ".
QString gabungTitik(const QStringList& teks)
{
    // Each text is trimmed and blanks are dropped. For example, {" A ", "  ", "B"} gives "A · B",
    // and all-blank input gives an empty string.
    QStringList ada;
    for (const QString& t : teks)
        if (!t.trimmed().isEmpty())
            ada << t.trimmed();
    return ada.join(QStringLiteral(" · "));
}

// A field with its label above it and a grey note under it (none: no note).
QWidget* bidangDp(LabelIsian* label, QWidget* isian, const QString& catatan = {})
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 3);
    l->addWidget(label);
    l->addWidget(isian);
    // An empty note adds no paragraph, so no blank gap appears under the field.
    if (!catatan.isEmpty())
        l->addWidget(new Paragraf(catatan, kit::t(11, 400, kit::rgba(warna::sekunder))));
    return w;
}

QWidget* bidangDp(const QString& label, bool wajib, QWidget* isian, const QString& catatan = {})
{
    return bidangDp(new LabelIsian(label, wajib), isian, catatan);
}

QCoro::Task<QList<ItemCari<WoRuvo>>> cariWo(QString q)
{
    // One call loads the results, so only the rows of that single page are offered.
    const HalamanWoRuvo h = co_await wo_api::muatHalamanWo(1, q, 25);
    QList<ItemCari<WoRuvo>> out;
    for (const WoRuvo& w : h.rows)
        out.append({w, gabungTitik({w.kode, w.plat}), gabungTitik({w.kendaraan, w.pelanggan})});
    co_return out;
}

QCoro::Task<QList<ItemCari<Pelanggan>>> cariPelanggan(QString q)
{
    const QList<Pelanggan> daftar = co_await kasir_api::cariPelanggan(q);
    QList<ItemCari<Pelanggan>> out;
    // Each customer item shows the name over the phone number.
    for (const Pelanggan& p : daftar)
        out.append({p, p.nama, p.telepon});
    co_return out;
}

} // namespace

PanelFormDp::PanelFormDp(UangMukaPageState* s, QWidget* parent) : PanelForm(parent), _s(s)
{
    // Opening or closing a form rebuilds the panel. Edits to the form's content, and state
    // changes, only refresh it in place so the fields keep their focus.
    connect(s, &UangMukaPageState::formBerubah, this, &PanelFormDp::_bangun);
    connect(s, &UangMukaPageState::isiFormBerubah, this, &PanelFormDp::_segarkan);
    connect(s, &UangMukaPageState::keadaanBerubah, this, &PanelFormDp::_segarkan);
    // Building once here shows a form that is already open when the panel is created.
    _bangun();
}

void PanelFormDp::fokusAwal()
{
    const std::optional<FormDp>& f = _s->form();
    // A null _wo means no form tree was built, so there is nothing to focus.
    if (!f || !_wo)
        return;
    // Focus goes by payer kind: the customer box, the walk-in name field, or otherwise the
    // work-order box.
    if (f->untuk == QLatin1String("pelanggan"))
        _pelanggan->setFocus(Qt::OtherFocusReason);
    else if (f->untuk == QLatin1String("penitip"))
        _penitip->fokuskan();
    else
        _wo->setFocus(Qt::OtherFocusReason);
}

void PanelFormDp::_bangun()
{
    // _segarkan and fokusAwal test _untuk and _wo to tell whether a form is built, so every
    // pointer must be null when no form follows.
    _untuk = _metode = nullptr;
    _barisWo = _barisPelanggan = _barisPenitip = _barisRekening = _barisPersen = nullptr;
    _wo = _pelanggan = nullptr;
    _penitip = _jumlah = _persen = _catatan = nullptr;
    _catatanTunai = nullptr;
    _rekening = nullptr;
    _tanpaPotongan = _potongan = _kurang = nullptr;
    _simpan = nullptr;
    if (!_s->form()) {
        kosongkan();
        return;
    }
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 0);
    auto* judul = ringkas::txLepas(QStringLiteral("Uang muka baru"), kit::t(13, 700));
    judul->setObjectName(QStringLiteral("judulFormDp"));
    l->addWidget(new KepalaPanel({judul}, nullptr, 40, {12, 8, 12, 8}));

    auto* badan = new QWidget;
    latarPutih(badan);
    auto* lb = tataKotak<QVBoxLayout>(badan, {12, 10, 12, 10}, 10);
    _untuk = new Segmen<QString>({.tampilan = {.penuh = true, .ukuran = 11.5}});
    _untuk->setObjectName(QStringLiteral("segmenUntuk"));
    // Without a form the keys do nothing. When geser returns no value, the payer kind stays as it
    // is.
    auto* bingkaiUntuk = new BingkaiKunci(_untuk, [this](int d) {
        if (!_s->form())
            return;
        if (const auto k = BingkaiKunci::geser(pilihanUntuk(), std::optional<QString>(_s->form()->untuk), d))
            _s->ubahForm([&](FormDp& f) { f.untuk = *k; });
    });
    bingkaiUntuk->setObjectName(QStringLiteral("bingkaiUntuk"));
    lb->addWidget(bidangDp(QStringLiteral("Untuk"), false, bingkaiUntuk));
    lb->addWidget(_bagianPenyetor());

    _jumlah = Isian::jumlahRupiah();
    _jumlah->setObjectName(QStringLiteral("isian-jumlah"));
    lb->addWidget(bidangDp(QStringLiteral("Jumlah"), true, _jumlah));
    lb->addWidget(_bagianMetode());
    _catatan = new Isian(
        {.saatUbah = [this](const QString& t) { _s->ubahForm([&](FormDp& f) { f.catatan = t; }, false); },
         .petunjuk = QStringLiteral("Opsional")});
    _catatan->setObjectName(QStringLiteral("isianCatatanDp"));
    lb->addWidget(bidangDp(QStringLiteral("Catatan"), false, _catatan));
    lb->addStretch(1);
    l->addWidget(gulirPanel(badan), 1);

    // pasang returns the missing-fields paragraph and the save button. _segarkan updates both.
    std::tie(_kurang, _simpan) = kaki_form::pasang(l, _s,
                                                   {.namaKurang = QStringLiteral("teksKurangDp"),
                                                    .namaBatal = QStringLiteral("tombolBatalDp"),
                                                    .labelSimpan = QStringLiteral("Terima Uang Muka"),
                                                    .namaSimpan = QStringLiteral("tombolSimpanDp")});

    // The panel shows the new tree; the action given here is the form's save.
    tampilkanForm(w, [this] { _s->simpan(); });
    // The new widgets are filled at once from the form's current values.
    _segarkan();
}

QWidget* PanelFormDp::_bagianPenyetor()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 0);
    _wo = new KotakPilih([this] { pilihWo(); });
    _wo->setObjectName(QStringLiteral("kotakPilihWo"));
    _barisWo = bidangDp(QStringLiteral("Work order"), true, _wo,
                        QStringLiteral("Total uang muka WO tidak boleh melebihi perkiraan tagihan WO."));
    l->addWidget(_barisWo);
    _pelanggan = new KotakPilih([this] { pilihPelanggan(); });
    _pelanggan->setObjectName(QStringLiteral("kotakPilihPelanggan"));
    _barisPelanggan = bidangDp(QStringLiteral("Pelanggan"), true, _pelanggan);
    l->addWidget(_barisPelanggan);
    // This first callback is replaced in _segarkan by one doing the same, together with the
    // current text.
    _penitip = new Isian(
        {.saatUbah = [this](const QString& t) { _s->ubahForm([&](FormDp& f) { f.namaPenitip = t; }, false); },
         .petunjuk = QStringLiteral("mis. Pak Harun (kendaraan Arunika GX)")});
    _penitip->setObjectName(QStringLiteral("isianPenitip"));
    _barisPenitip = bidangDp(QStringLiteral("Nama penitip"), true, _penitip,
                             QStringLiteral("Dipakai mengenali uang muka ini saat penitip datang membayar. "
                                            "Isi nama atau ciri kendaraannya."));
    l->addWidget(_barisPenitip);
    return w;
}

QWidget* PanelFormDp::_bagianMetode()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 8);
    _metode = new Segmen<QString>({.tampilan = {.penuh = true}});
    _metode->setObjectName(QStringLiteral("segmenMetode"));
    auto* bingkai = new BingkaiKunci(_metode, [this](int d) {
        if (!_s->form())
            return;
        if (const auto m =
                BingkaiKunci::geser(pilihanMetode(), std::optional<QString>(_s->form()->metode), d))
            _s->ubahForm([&](FormDp& f) { f.aturMetode(*m); });
    });
    bingkai->setObjectName(QStringLiteral("bingkaiMetode"));
    l->addWidget(bidangDp(QStringLiteral("Metode terima"), false, bingkai));
    _catatanTunai = ringkas::tx2(QStringLiteral("Uang masuk laci kasir dan ikut kas diharapkan shift ini."),
                                 kit::t(11, 400, kit::rgba(warna::sekunder)));
    _catatanTunai->setObjectName(QStringLiteral("catatanTunai"));
    l->addWidget(_catatanTunai);

    _rekening = new Pilih<qint64>({});
    _rekening->setObjectName(QStringLiteral("pilihRekening"));
    auto* bingkaiRekening = new BingkaiKunci(_rekening, [this](int d) {
        // The account list is rebuilt from the state on each key press, so stepping sees the same
        // list the picker shows.
        std::vector<std::pair<qint64, QString>> akun;
        for (const AkunBank& a : _s->rekening())
            akun.emplace_back(a.id, a.label());
        const std::optional<FormDp>& f = _s->form();
        if (!f)
            return;
        const std::optional<qint64> kini =
            f->rekening ? std::optional<qint64>(f->rekening->id) : std::nullopt;
        // geser returns only an id, so the matching AkunBank is looked up again and passed whole
        // to aturRekening.
        if (const auto id = BingkaiKunci::geser(akun, kini, d))
            for (const AkunBank& a : _s->rekening())
                if (a.id == *id)
                    _s->ubahForm([&](FormDp& x) { x.aturRekening(a); });
    });
    bingkaiRekening->setObjectName(QStringLiteral("bingkaiRekening"));
    _barisRekening = bidangDp(QStringLiteral("Rekening penerima"), true, bingkaiRekening);
    l->addWidget(_barisRekening);

    // The filter predicate admits only digits, '.' and ','. _segarkan sets the same filter again
    // on every refresh.
    _persen = new Isian(
        {.saatUbah = [this](const QString& t) { _s->ubahForm([&](FormDp& f) { f.ketikPersen(t); }); },
         .petunjuk = QStringLiteral("0"),
         .rata = Qt::AlignRight,
         .formatter = std::vector<PemformatIsian>{
             Isian::saring([](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.' || c == u','; })}});
    _persen->setObjectName(QStringLiteral("isianPersenQris"));
    _persen->setFixedWidth(90);
    _tanpaPotongan = new Paragraf(QStringLiteral("Tanpa potongan."), kit::t(11, 400, kit::rgba(warna::sekunder)));
    _potongan = new Paragraf(QString(), kit::t(11, 500, kit::rgba(warna::peringatan)));
    _potongan->setObjectName(QStringLiteral("teksPotonganQris"));
    auto* persen = new QWidget;
    auto* lp = tataKotak<QVBoxLayout>(persen, {}, 3);
    lp->addWidget(_persen);
    lp->addWidget(_tanpaPotongan);
    lp->addWidget(_potongan);
    // The percent row's label carries a second line saying the account's setting applies unless it
    // is changed here.
    _barisPersen = bidangDp(new LabelIsian(QStringLiteral("Potongan bank QRIS (%)"), false,
                                           QStringLiteral("(ikut pengaturan rekening bila tidak diubah)")),
                            persen);
    l->addWidget(_barisPersen);
    return w;
}

void PanelFormDp::_segarkan()
{
    const std::optional<FormDp>& form = _s->form();
    // A null _untuk means no tree is built yet, so a signal arriving before _bangun is ignored.
    if (!form || !_untuk)
        return;
    const FormDp& f = *form;
    // Every red mark below depends on tampilKurang, so the form shows no errors until the state
    // turns it on.
    const bool tandai = _s->tampilKurang();
    _untuk->atur({.pilihan = pilihanUntuk(),
                  .nilai = f.untuk,
                  .saatUbah = [this](const QString& k) { _s->ubahForm([&](FormDp& x) { x.untuk = k; }); },
                  .tampilan = {.penuh = true, .ukuran = 11.5}});
    // At most one payer row is visible. A value of untuk outside the three keys hides all of them.
    _barisWo->setVisible(f.untuk == QLatin1String("wo"));
    _barisPelanggan->setVisible(f.untuk == QLatin1String("pelanggan"));
    _barisPenitip->setVisible(f.untuk == QLatin1String("penitip"));
    // With a work order the box shows code · plate · customer. Without one it shows the
    // placeholder in grey, with a red border when marks are on.
    _wo->atur(f.wo ? gabungTitik({f.wo->kode, f.wo->plat, f.wo->pelanggan}) : QStringLiteral("Pilih work order…"),
              !f.wo, tandai && !f.wo);
    _pelanggan->atur(f.pelanggan ? gabungTitik({f.pelanggan->nama, f.pelanggan->telepon})
                                 : QStringLiteral("Pilih pelanggan…"),
                     !f.pelanggan, tandai && !f.pelanggan);
    _penitip->atur(
        {.teks = f.namaPenitip,
         .saatUbah = [this](const QString& t) { _s->ubahForm([&](FormDp& x) { x.namaPenitip = t; }, false); },
         .petunjuk = QStringLiteral("mis. Pak Harun (kendaraan Arunika GX)"),
         .galat = tandai && f.namaPenitip.trimmed().isEmpty()});
    // The amount is marked when it is below 1, which covers zero and an empty field.
    _jumlah->aturJumlahRupiah(
        f.jumlah, [this](const QString& t) { _s->ubahForm([&](FormDp& x) { x.ketikJumlah(t); }); },
        tandai && f.jumlah < 1);
    _metode->atur(
        {.pilihan = pilihanMetode(),
         .nilai = f.metode,
         .saatUbah = [this](const QString& m) { _s->ubahForm([&](FormDp& x) { x.aturMetode(m); }); },
         .tampilan = {.penuh = true}});
    // Cash shows the till note and hides the account row; transfer and QRIS do the reverse.
    const bool tunai = f.metode == QLatin1String("cash");
    _catatanTunai->setVisible(tunai);
    _barisRekening->setVisible(!tunai);
    std::vector<std::pair<qint64, QString>> akun;
    for (const AkunBank& a : _s->rekening())
        akun.emplace_back(a.id, a.label());
    _rekening->atur(
        {.nilai = f.rekening ? std::optional<qint64>(f.rekening->id) : std::nullopt,
         .pilihan = akun,
         .saatUbah =
             [this](const qint64& id) {
                 for (const AkunBank& a : _s->rekening())
                     if (a.id == id)
                         _s->ubahForm([&](FormDp& x) { x.aturRekening(a); });
             },
         .tampilan = {.petunjuk = akun.empty() ? QStringLiteral("Belum ada rekening bank")
                                               : QStringLiteral("Pilih rekening…"),
                      .warnaBingkai = tandai && !f.rekening ? std::optional<QColor>(kit::rgba(warna::galat)) : std::nullopt}});
    // The bank-charge row shows only for QRIS with an account chosen, since the charge follows
    // that account.
    const bool qris = f.metode == QLatin1String("qris") && f.rekening;
    _barisPersen->setVisible(qris);
    _persen->atur(
        {.teks = f.teksIsianPersen(),
         .saatUbah = [this](const QString& t) { _s->ubahForm([&](FormDp& x) { x.ketikPersen(t); }); },
         .petunjuk = f.petunjukPersen(),
         .rata = Qt::AlignRight,
         .formatter = std::vector<PemformatIsian>{
             Isian::saring([](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.' || c == u','; })}});
    // A charge below 1 counts as none and shows "Tanpa potongan." in place of the charge line.
    const bool adaPotongan = f.potongan() >= 1;
    _tanpaPotongan->setVisible(!adaPotongan);
    _potongan->setVisible(adaPotongan);
    if (adaPotongan)
        _potongan->aturTeks(f.teksPotongan());

    // The missing-fields line shows only when marks are on and something is missing.
    const QStringList kurang = f.kurang();
    const bool tampilKurang = tandai && !kurang.isEmpty();
    kaki_form::aturKurang(_kurang, kurang, tampilKurang);
    Tbl::Param p = _simpan->param();
    // The save button is disabled while the state is saving.
    p.mati = _s->menyimpan();
    _simpan->aturBilaBerubah(std::move(p));
}

QCoro::Task<void> PanelFormDp::pilihWo()
{
    // The dialog can outlive the panel, so the result is applied only if the panel still exists.
    QPointer<PanelFormDp> diri(this);
    // Every argument named before the await (GCC 12 destroys a braced
    // temporary of an awaited expression twice).
    dialog_pembelian::Pemuat<WoRuvo> pemuat = &cariWo;
    dialog_pembelian::OpsiPencarian<WoRuvo> opsi;
    auto tugas = dialog_pembelian::tampilkanPencarian<WoRuvo>(
        this, std::move(pemuat), QStringLiteral("Pilih work order"),
        QStringLiteral("Tidak ada work order aktif."), QStringLiteral("Cari kode WO / plat / pelanggan…"),
        std::move(opsi));
    const std::optional<WoRuvo> wo = co_await std::move(tugas);
    // A cancelled search returns nothing and leaves the chosen work order as it was.
    if (diri && wo)
        _s->ubahForm([&](FormDp& f) { f.wo = *wo; });
}

QCoro::Task<void> PanelFormDp::pilihPelanggan()
{
    QPointer<PanelFormDp> diri(this);
    dialog_pembelian::Pemuat<Pelanggan> pemuat = &cariPelanggan;
    dialog_pembelian::OpsiPencarian<Pelanggan> opsi;
    auto tugas = dialog_pembelian::tampilkanPencarian<Pelanggan>(
        this, std::move(pemuat), QStringLiteral("Pilih pelanggan"),
        QStringLiteral("Pelanggan tidak ditemukan."), QStringLiteral("Cari nama atau nomor HP…"),
        std::move(opsi));
    const std::optional<Pelanggan> p = co_await std::move(tugas);
    // The customer picker follows the same rules: applied only if the panel survived and a
    // customer was chosen.
    if (diri && p)
        _s->ubahForm([&](FormDp& f) { f.pelanggan = *p; });
}
