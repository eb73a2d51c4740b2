/*
 * Builds and refreshes the transfer form panel from a KasBankPageState. _bangun rebuilds every
 * widget whenever the state signals formBerubah, and _segarkan pushes the current form values into
 * those widgets on isiFormBerubah. Every edit goes back through _s->ubahForm, so widgets only
 * mirror the state and never hold values of their own. _bangun nulls all member pointers first,
 * and _segarkan returns while _judul is null, so a refresh with no form open touches no widget.
 * pilihTanggal runs as a coroutine and drops its result if the panel is destroyed while the picker
 * is open.
 */
#include "screens/kas_bank/panel_form_transfer_kas.h"

#include "data/kas_bank_aturan.h"
#include "data/pembelian.h"
#include "screens/kas_bank/kas_bank_page_state.h"
#include "screens/uang_muka/kotak_pilih.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/isian.h"
#include "widgets/kaki_form.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/paragraf.h"
#include "widgets/pilih.h"
#include "widgets/pilih_tanggal.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using Form = KasBankPageState::FormTransfer;

// Longest note text accepted; batasCatatan refuses any edit beyond it.
constexpr int panjangCatatan = 200;
// Earliest date the date picker lets the user pick.
const QDate tanggalTransferPertama(2020, 1, 1);

// Formatter for the note field: an edit whose text would exceed panjangCatatan characters is
// refused whole, so pasting 201 characters leaves the field as it was, while 200 passes unchanged.
NilaiIsian batasCatatan(const NilaiIsian& baru)
{
    return baru.teks.size() > panjangCatatan ? NilaiIsian::tolak() : baru;
}

// Builds the (id, label) choices for both account pickers from the state's transfer accounts, in
// their order; the Left/Right stepping in bingkaiAkun walks this same list.
std::vector<std::pair<qint64, QString>> pilihanAkun(const KasBankPageState* s)
{
    std::vector<std::pair<qint64, QString>> p;
    for (const AkunKas& a : s->akunTransfer())
        p.emplace_back(a.id, kas_bank_aturan::labelAkun(a));
    return p;
}

// A rupiah field: large for the amount, plain for the fee.
Isian::Param paramRupiah(qint64 nilai, bool besar, bool galat, std::function<void(qint64)> ubah)
{
    // An amount of zero or less shows an empty field with the "0" hint rather than a literal 0;
    // typed text is reduced to its digits by format::digit before it reaches ubah.
    return {.teks = nilai > 0 ? format::angka(nilai) : QString(),
            .saatUbah = [ubah = std::move(ubah)](const QString& t) { ubah(format::digit(t)); },
            .tinggi = besar ? 36 : 28,
            .petunjuk = QStringLiteral("0"),
            .gaya = besar ? kit::mono(17, 700) : kit::mono(13, 600),
            .rata = Qt::AlignRight,
            .galat = galat,
            .angka = true};
}

// Made once with no value and no callback; _segarkan supplies both later through atur.
Isian* isianRupiah(const char* nama, bool besar)
{
    Isian::Param p = paramRupiah(0, besar, false, {});
    // The "Rp" prefix is sized to match its field: 13 for the large amount, 12 for the fee.
    p.awalan = ringkas::txLepas(QStringLiteral("Rp"), kit::t(besar ? 13 : 12, 600, kit::rgba(warna::sekunder)));
    auto* w = new Isian(std::move(p));
    w->setObjectName(QString::fromLatin1(nama));
    return w;
}

// A frame that steps an account choice with Left and Right.
BingkaiKunci* bingkaiAkun(KasBankPageState* s, Pilih<qint64>* pilih, bool asal)
{
    // d is the step direction from the frame. With no open form the key does nothing, and when
    // geser yields no id the form is left unchanged.
    return new BingkaiKunci(pilih, [s, asal](int d) {
        if (!s->form())
            return;
        // asal selects which side of the form this frame steps: dari for the source, ke for the
        // target.
        const std::optional<qint64> kini = asal ? s->form()->dari : s->form()->ke;
        if (const auto id = BingkaiKunci::geser(pilihanAkun(s), kini, d))
            s->ubahForm([&](Form& f) { (asal ? f.dari : f.ke) = *id; });
    });
}

} // namespace

// Both state signals are connected before the first build: formBerubah rebuilds the whole panel,
// while isiFormBerubah only refreshes values.
PanelFormTransferKas::PanelFormTransferKas(KasBankPageState* s, QWidget* parent) : PanelForm(parent), _s(s)
{
    setObjectName(QStringLiteral("panelFormTransferKas"));
    connect(s, &KasBankPageState::formBerubah, this, &PanelFormTransferKas::_bangun);
    connect(s, &KasBankPageState::isiFormBerubah, this, &PanelFormTransferKas::_segarkan);
    _bangun();
}

void PanelFormTransferKas::fokusAwal()
{
    // _bingkaiDari is null while no form is open, so focusing is skipped then.
    if (_bingkaiDari)
        _bingkaiDari->setFocus(Qt::OtherFocusReason);
}

void PanelFormTransferKas::_bangun()
{
    // Clearing every pointer first lets _segarkan and fokusAwal tell, through _judul and
    // _bingkaiDari, that no widgets exist once the form has closed.
    _judul = nullptr;
    _bingkaiDari = nullptr;
    _dari = _ke = nullptr;
    _jumlah = _biaya = _catatan = nullptr;
    _lewatSaldo = _catatanLaci = _kurang = nullptr;
    _tanggal = nullptr;
    _simpan = nullptr;
    // With no form, the panel is emptied and all pointers stay null.
    if (!_s->form()) {
        kosongkan();
        return;
    }
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("formTransferKas"));
    auto* l = tataKotak<QVBoxLayout>(w, {}, 0);
    _judul = ringkas::txLepas(QString(), kit::t(13, 700));
    _judul->setObjectName(QStringLiteral("judulFormTransferKas"));
    l->addWidget(new KepalaPanel({_judul}, nullptr, 40, {12, 8, 12, 8}));

    auto* badan = new QWidget;
    latarPutih(badan);
    auto* lb = tataKotak<QVBoxLayout>(badan, {12, 10, 12, 10}, 10);
    // The pickers start empty; their choices and value come from _segarkan.
    _dari = new Pilih<qint64>({});
    _dari->setObjectName(QStringLiteral("pilihDariAkun"));
    auto* bDari = bingkaiAkun(_s, _dari, true);
    bDari->setObjectName(QStringLiteral("bingkaiDariAkun"));
    _bingkaiDari = bDari;
    lb->addWidget(bidangBerlabel(new LabelIsian(QStringLiteral("Dari akun"), true), bDari));

    _ke = new Pilih<qint64>({});
    _ke->setObjectName(QStringLiteral("pilihKeAkun"));
    auto* bKe = bingkaiAkun(_s, _ke, false);
    bKe->setObjectName(QStringLiteral("bingkaiKeAkun"));
    // Tukar only asks the state to swap the accounts; the pickers are not touched here.
    auto* tukar = new Tautan(QStringLiteral("⇄ Tukar"), [this] { _s->tukar(); }, Qt::AlignRight);
    tukar->setObjectName(QStringLiteral("tautanTukar"));
    auto* labelKe = new QWidget;
    auto* lk = tataKotak<QHBoxLayout>(labelKe, {}, 8);
    lk->addWidget(new LabelIsian(QStringLiteral("Ke akun"), true), 1);
    lk->addWidget(tukar);
    lb->addWidget(bidangBerlabel(labelKe, bKe));

    _jumlah = isianRupiah("isianJumlahTransfer", true);
    lb->addWidget(bidangBerlabel(new LabelIsian(QStringLiteral("Jumlah"), true), _jumlah));
    _biaya = isianRupiah("isianBiayaAdmin", false);
    // _lewatSaldo gets its text only in _segarkan. Both notes are shown or hidden there through
    // pool_baris::tampilkan.
    _lewatSaldo = new Paragraf(QString(), kit::t(11.5, 500, kit::rgba(warna::peringatan)));
    _catatanLaci = new Paragraf(
        QStringLiteral("Uang keluar dari laci kasir dan mengurangi kas diharapkan shift berjalan."),
        kit::t(11, 400, kit::rgba(warna::sekunder)));
    lb->addWidget(bidangBerlabel(new LabelIsian(QStringLiteral("Biaya admin"), false,
                                                QStringLiteral("(opsional, dicatat sebagai pengeluaran dari akun asal)")),
                                 _biaya, {_lewatSaldo, _catatanLaci}));

    _tanggal = new KotakPilih([this] { pilihTanggal(); });
    _tanggal->setObjectName(QStringLiteral("tanggalTransferKas"));
    lb->addWidget(bidangBerlabel(new LabelIsian(QStringLiteral("Tanggal"), true), _tanggal));

    // Note edits pass false as ubahForm's second argument, where every other field takes its
    // default.
    _catatan = new Isian({.saatUbah = [this](const QString& t) { _s->ubahForm([&](Form& f) { f.catatan = t; }, false); },
                          .petunjuk = QStringLiteral("mis. Setoran hasil penjualan 20 Okt"),
                          .formatter = std::vector<PemformatIsian>{&batasCatatan}});
    _catatan->setObjectName(QStringLiteral("isianCatatanTransfer"));
    // _segarkan never sets the note's text, so this is the only place the note is loaded from the
    // form.
    _catatan->aturTeks(_s->form()->catatan);
    lb->addWidget(bidangBerlabel(new LabelIsian(QStringLiteral("Catatan")), _catatan));
    lb->addStretch(1);
    l->addWidget(gulirPanel(badan), 1);

    // pasang adds the footer under the scroll area and returns the missing-entries text and the
    // save button, both kept up to date in _segarkan.
    std::tie(_kurang, _simpan) = kaki_form::pasang(l, _s,
                                                   {.namaKurang = QStringLiteral("teksLengkapiTransfer"),
                                                    .namaBatal = QStringLiteral("tombolBatalFormTransfer"),
                                                    .labelSimpan = QStringLiteral("Simpan Transfer"),
                                                    .namaSimpan = QStringLiteral("tombolSimpanTransfer"),
                                                    .pintasanSimpan = QStringLiteral("Ctrl+S")});

    // The action given here is what saving from the form runs; it calls the state's simpan.
    tampilkanForm(w, [this] { _s->simpan(); });
    // Fills the new widgets with the form's values straight away.
    _segarkan();
}

void PanelFormTransferKas::_segarkan()
{
    // Returns early when the form is closed or the widgets have not been built.
    const std::optional<Form>& form = _s->form();
    if (!form || !_judul)
        return;
    const Form& f = *form;
    // Fields are marked as wrong only after a save has been attempted, so a freshly opened form
    // shows no red borders.
    const bool tandai = _s->cobaSimpan();
    const QList<AkunKas>& akun = _s->akunTransfer();
    _judul->aturTeks(kas_bank_aturan::judulForm(akun, f.dari, f.ke));

    const auto pilihan = pilihanAkun(_s);
    // One look shared by both pickers. While the account list is still empty, the hint says
    // accounts are loading instead of asking for a choice.
    const auto tampilan = [&](const QString& petunjuk, bool galat) {
        // Account labels are long (name, branch, balance): a smaller face.
        return PilihDasar::Tampilan{.petunjuk = akun.isEmpty() ? QStringLiteral("Memuat akun…") : petunjuk,
                                    .gaya = kit::t(11),
                                    .warnaBingkai = galat ? std::optional<QColor>(kit::rgba(warna::galat)) : std::nullopt};
    };
    _dari->atur({.nilai = f.dari,
                 .pilihan = pilihan,
                 .saatUbah = [this](const qint64& id) { _s->ubahForm([&](Form& x) { x.dari = id; }); },
                 .tampilan = tampilan(QStringLiteral("Pilih akun asal…"), tandai && !f.dari)});
    // The target is marked when it is missing or equal to the source; for example, dari = ke = 7
    // after a save attempt outlines the target picker.
    _ke->atur({.nilai = f.ke,
               .pilihan = pilihan,
               .saatUbah = [this](const qint64& id) { _s->ubahForm([&](Form& x) { x.ke = id; }); },
               .tampilan = tampilan(QStringLiteral("Pilih akun tujuan…"), tandai && (!f.ke || f.ke == f.dari))});

    // The amount is flagged when below 1; the fee is never flagged.
    _jumlah->atur(paramRupiah(f.jumlah, true, tandai && f.jumlah < 1,
                              [this](qint64 n) { _s->ubahForm([&](Form& x) { x.jumlah = n; }); }));
    _biaya->atur(paramRupiah(f.biayaAdmin, false, false,
                             [this](qint64 n) { _s->ubahForm([&](Form& x) { x.biayaAdmin = n; }); }));

    const AkunKas* asal = kas_bank_aturan::cariAkun(akun, f.dari);
    // perlu is the amount plus the fee. An amount of 500000 and a fee of 6500 give 506500, which
    // exceeds a saldo of 500000, so the warning shows. There is no warning when the source is
    // unknown, has no saldo, or perlu is below 1.
    const qint64 perlu = f.jumlah + f.biayaAdmin;
    const bool lewat = asal && asal->saldo && perlu >= 1 && *asal->saldo < perlu;
    if (lewat)
        _lewatSaldo->aturTeks(QStringLiteral("Melebihi saldo akun asal (") + format::rp(*asal->saldo) +
                              QStringLiteral("); server akan meminta konfirmasi."));
    pool_baris::tampilkan(_lewatSaldo, QStringLiteral("lewatSaldoTransfer"), lewat);
    // The cash-drawer note shows only when the source account is cash.
    pool_baris::tampilkan(_catatanLaci, QStringLiteral("catatanLaciTransfer"), asal && asal->tunai);

    // The date is displayed as the start of its day.
    _tanggal->atur(format::tglRingkas(QDateTime(f.tanggal, QTime(0, 0))), false, false);

    // Like the field marks, the list of missing entries appears only after a save attempt.
    const QStringList kurang = _s->kurang();
    const bool tampilKurang = tandai && !kurang.isEmpty();
    kaki_form::aturKurang(_kurang, kurang, tampilKurang);
    // The save button reads "Menyimpan…" while mengirimSimpan holds and is disabled while
    // menyimpan holds.
    Tbl::Param p = _simpan->param();
    p.label = _s->mengirimSimpan() ? QStringLiteral("Menyimpan…") : QStringLiteral("Simpan Transfer");
    p.mati = _s->menyimpan();
    _simpan->aturBilaBerubah(std::move(p));
}

QCoro::Task<void> PanelFormTransferKas::pilihTanggal()
{
    const std::optional<Form>& form = _s->form();
    if (!form)
        co_return;
    const QDate hariIni = KasBankPageState::hariIni();
    // A stored date after today opens the picker at today, so it starts inside the range from
    // tanggalTransferPertama to today.
    const QDate awal = form->tanggal > hariIni ? hariIni : form->tanggal;
    // The QPointer detects the panel being destroyed while the picker is awaited.
    const QPointer<PanelFormTransferKas> diri(this);
    auto tugas = pilih_tanggal::pilihTanggal(this, awal, tanggalTransferPertama, hariIni);
    const std::optional<QDate> t = co_await std::move(tugas);
    // A cancelled picker gives no date, and then the form is left unchanged.
    if (diri && t)
        _s->ubahForm([&](Form& f) { f.tanggal = *t; });
}
