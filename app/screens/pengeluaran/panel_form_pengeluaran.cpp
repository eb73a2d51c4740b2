/*
 * Builds and refreshes the expense form in the page's right-hand panel. _bangun rebuilds every
 * widget on formBerubah, or empties the panel when no form is open. _segarkan rewrites the values,
 * choices, warnings and marks from the state's form on each isiFormBerubah or keadaanBerubah,
 * without rebuilding. Every edit goes back through _s->ubahForm, so the state's FormKeluar holds
 * the values. Saving goes through _s->simpan.
 */
#include "screens/pengeluaran/panel_form_pengeluaran.h"

#include "data/pembelian.h"
#include "screens/pengeluaran/pengeluaran_page_state.h"
#include "screens/uang_muka/kotak_pilih.h"
#include "theme/warna_tetap.h"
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
#include "widgets/tombol.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The limit counts QString length, which is UTF-16 code units.
constexpr int panjangKeterangan = 255;
// The earliest date the date picker allows.
const QDate tanggalKeluarPertama(2020, 1, 1);

QWidget* bidangWajib(const QString& label, QWidget* isian, std::initializer_list<QWidget*> bawah = {})
{
    return bidangBerlabel(new LabelIsian(label, true), isian, bawah);
}

// A description up to its length; a longer change is refused.
NilaiIsian batasKeterangan(const NilaiIsian& baru)
{
    // A change that makes the description longer than 255 is refused whole, not trimmed. A paste
    // that would bring it to 256 leaves the previous text.
    return baru.teks.size() > panjangKeterangan ? NilaiIsian::tolak() : baru;
}

// The choices are rebuilt from the state on every call, so a category list that changed shows at
// the next refresh.
std::vector<std::pair<qint64, QString>> pilihanKategori(const PengeluaranPageState* s)
{
    std::vector<std::pair<qint64, QString>> p;
    for (const KategoriBiaya& k : s->kategori())
        p.emplace_back(k.id, k.nama);
    return p;
}

std::vector<std::pair<qint64, QString>> pilihanAkunKas(const PengeluaranPageState* s)
{
    std::vector<std::pair<qint64, QString>> p;
    for (const AkunKeluar& a : s->akun())
        p.emplace_back(a.id, a.label());
    return p;
}

} // namespace

PanelFormPengeluaran::PanelFormPengeluaran(PengeluaranPageState* s, QWidget* parent)
    : PanelForm(parent), _s(s)
{
    // A new, changed or closed form rebuilds the panel, while edits and state changes only refresh
    // it.
    connect(s, &PengeluaranPageState::formBerubah, this, &PanelFormPengeluaran::_bangun);
    connect(s, &PengeluaranPageState::isiFormBerubah, this, &PanelFormPengeluaran::_segarkan);
    connect(s, &PengeluaranPageState::keadaanBerubah, this, &PanelFormPengeluaran::_segarkan);
    _bangun();
}

void PanelFormPengeluaran::fokusAwal()
{
    // _bingkaiKategori is null when no form is built, and then nothing takes focus.
    if (_bingkaiKategori)
        _bingkaiKategori->setFocus(Qt::OtherFocusReason);
}

void PanelFormPengeluaran::_bangun()
{
    // All pointers are cleared first, so a _segarkan reached through a signal finds no _tanggal
    // and stops when no form is open.
    _judul = nullptr;
    _tanggal = nullptr;
    _bingkaiKategori = nullptr;
    _kategori = _akun = nullptr;
    _catatanTunai = _saldoKurang = _kurang = nullptr;
    _jumlah = _keterangan = nullptr;
    _simpan = nullptr;
    const std::optional<FormKeluar>& form = _s->form();
    if (!form) {
        kosongkan();
        return;
    }
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 0);
    _judul = ringkas::txLepas(
        form->id ? QStringLiteral("Ubah pengeluaran") : QStringLiteral("Pengeluaran baru"), kit::t(13, 700));
    _judul->setObjectName(QStringLiteral("judulFormPengeluaran"));
    l->addWidget(new KepalaPanel({_judul}, nullptr, 40, {12, 8, 12, 8}));

    auto* badan = new QWidget;
    latarPutih(badan);
    auto* lb = tataKotak<QVBoxLayout>(badan, {12, 10, 12, 10}, 10);
    _tanggal = new KotakPilih([this] { pilihTanggal(); });
    _tanggal->setObjectName(QStringLiteral("keluar-tanggal"));
    lb->addWidget(bidangWajib(QStringLiteral("Tanggal"), _tanggal));

    _kategori = new Pilih<qint64>({});
    _kategori->setObjectName(QStringLiteral("pilihKategoriForm"));
    // The frame's arrow step d moves the category by d through the current choices. The form is
    // checked again because the key may arrive after it closed. Nothing is written when geser
    // gives no id.
    auto* bingkaiKategori = new BingkaiKunci(_kategori, [this](int d) {
        if (!_s->form())
            return;
        if (const auto id = BingkaiKunci::geser(pilihanKategori(_s), _s->form()->kategoriId, d))
            _s->ubahForm([&](FormKeluar& f) { f.kategoriId = *id; });
    });
    bingkaiKategori->setObjectName(QStringLiteral("bingkaiKategori"));
    _bingkaiKategori = bingkaiKategori;
    lb->addWidget(bidangWajib(QStringLiteral("Kategori"), bingkaiKategori));

    _akun = new Pilih<qint64>({});
    _akun->setObjectName(QStringLiteral("pilihAkunForm"));
    auto* bingkaiAkun = new BingkaiKunci(_akun, [this](int d) {
        if (!_s->form())
            return;
        if (const auto id = BingkaiKunci::geser(pilihanAkunKas(_s), _s->form()->akunId, d))
            _s->ubahForm([&](FormKeluar& f) { f.akunId = *id; });
    });
    bingkaiAkun->setObjectName(QStringLiteral("bingkaiAkun"));
    // Shown by _segarkan only when the chosen account is a cash one.
    _catatanTunai = new Paragraf(
        QStringLiteral("Uang keluar dari laci kasir dan mengurangi kas diharapkan shift berjalan."),
        kit::t(11, 400, kit::rgba(warna::sekunder)));
    lb->addWidget(bidangWajib(QStringLiteral("Dibayar dari"), bingkaiAkun, {_catatanTunai}));

    _jumlah = Isian::jumlahRupiah();
    _jumlah->setObjectName(QStringLiteral("isian-jumlah"));
    // The text is filled by _segarkan only when the amount passes the account's balance.
    _saldoKurang = new Paragraf(QString(), kit::t(11.5, 500, kit::rgba(warna::peringatan)));
    lb->addWidget(bidangWajib(QStringLiteral("Jumlah"), _jumlah, {_saldoKurang}));

    // Description edits pass false to ubahForm, as in _segarkan. The text is set once here from
    // the form; afterwards _segarkan feeds the field its own current text back.
    _keterangan = new Isian(
        {.saatUbah =
             [this](const QString& t) { _s->ubahForm([&](FormKeluar& f) { f.keterangan = t; }, false); },
         .petunjuk = QStringLiteral("mis. Bensin motor operasional"),
         .formatter = std::vector<PemformatIsian>{&batasKeterangan}});
    _keterangan->setObjectName(QStringLiteral("isianKeterangan"));
    _keterangan->aturTeks(form->keterangan);
    lb->addWidget(bidangWajib(QStringLiteral("Keterangan"), _keterangan));
    lb->addStretch(1);
    l->addWidget(gulirPanel(badan), 1);

    // kaki_form supplies the missing-fields line and the save button. The save button's label is
    // left empty for _segarkan.
    std::tie(_kurang, _simpan) = kaki_form::pasang(l, _s,
                                                   {.namaKurang = QString(),
                                                    .namaBatal = QStringLiteral("keluar-batal"),
                                                    .labelSimpan = QString(), // set by _segarkan
                                                    .namaSimpan = QStringLiteral("keluar-simpan"),
                                                    .pintasanSimpan = QStringLiteral("Ctrl+S")});

    tampilkanForm(w, [this] { _s->simpan(); });
    // Fills the fresh widgets right away, because no content signal accompanies the build.
    _segarkan();
}

void PanelFormPengeluaran::_segarkan()
{
    const std::optional<FormKeluar>& form = _s->form();
    // Stops when no form is open or before _bangun has built one.
    if (!form || !_tanggal)
        return;
    const FormKeluar& f = *form;
    // Missing fields get red frames and the missing list only while the state's tampilKurang is
    // true.
    const bool tandai = _s->tampilKurang();
    _tanggal->atur(format::tglRingkas(QDateTime(f.tanggal, QTime(0, 0))), false, false);

    const auto kategori = pilihanKategori(_s);
    // The placeholder text tells an empty choice list apart from a choice not made yet.
    _kategori->atur(
        {.nilai = f.kategoriId,
         .pilihan = kategori,
         .saatUbah = [this](const qint64& id) { _s->ubahForm([&](FormKeluar& x) { x.kategoriId = id; }); },
         .tampilan = {.petunjuk = kategori.empty() ? QStringLiteral("Belum ada kategori aktif")
                                                   : QStringLiteral("Pilih kategori…"),
                      .warnaBingkai =
                          tandai && !f.kategoriId ? std::optional<QColor>(kit::rgba(warna::galat)) : std::nullopt}});
    const auto akun = pilihanAkunKas(_s);
    _akun->atur(
        {.nilai = f.akunId,
         .pilihan = akun,
         .saatUbah = [this](const qint64& id) { _s->ubahForm([&](FormKeluar& x) { x.akunId = id; }); },
         .tampilan = {.petunjuk = akun.empty() ? QStringLiteral("Belum ada akun kas/bank aktif")
                                               : QStringLiteral("Pilih akun…"),
                      .warnaBingkai = tandai && !f.akunId ? std::optional<QColor>(kit::rgba(warna::galat)) : std::nullopt}});
    // The chosen account, or null when none is chosen or the id is not among the state's accounts.
    const AkunKeluar* dipilih = pengeluaran::cariAkun(_s->akun(), f.akunId);
    pool_baris::tampilkan(_catatanTunai, QStringLiteral("catatanTunaiKeluar"), dipilih && dipilih->tunai);

    // The amount is parsed back with format::digit. It is marked as an error under tandai when it
    // is below 1.
    _jumlah->aturJumlahRupiah(
        f.jumlah, [this](const QString& t) { _s->ubahForm([&](FormKeluar& x) { x.jumlah = format::digit(t); }); },
        tandai && f.jumlah < 1);
    // Warns only when the account's balance is known, the amount is at least 1, and the balance is
    // below the amount. With saldo 50000 and jumlah 75000 the warning shows; with jumlah 0 it does
    // not. The save is not blocked here.
    const bool lewat = dipilih && dipilih->saldo && f.jumlah >= 1 && *dipilih->saldo < f.jumlah;
    if (lewat)
        _saldoKurang->aturTeks(QStringLiteral("Melebihi saldo akun (") + format::rp(*dipilih->saldo) +
                               QStringLiteral("); server akan meminta konfirmasi."));
    pool_baris::tampilkan(_saldoKurang, QStringLiteral("keluar-saldo-kurang"), lewat);

    _keterangan->atur(
        {.teks = _keterangan->teks(),
         .saatUbah =
             [this](const QString& t) { _s->ubahForm([&](FormKeluar& x) { x.keterangan = t; }, false); },
         .petunjuk = QStringLiteral("mis. Bensin motor operasional"),
         .galat = tandai && f.keterangan.trimmed().isEmpty(),
         .formatter = std::vector<PemformatIsian>{&batasKeterangan}});

    const QStringList kurang = f.kurang();
    const bool tampilKurang = tandai && !kurang.isEmpty();
    kaki_form::aturKurang(_kurang, kurang, tampilKurang);
    pool_baris::tampilkan(_kurang, QStringLiteral("keluar-lengkapi"), tampilKurang);
    Tbl::Param p = _simpan->param();
    // mengirimSimpan picks the busy label, while menyimpan disables the button. An existing
    // expense saves with "Simpan"; a new one uses "Catat Pengeluaran".
    p.label = _s->mengirimSimpan() ? QStringLiteral("Menyimpan…")
                              : (f.id ? QStringLiteral("Simpan") : QStringLiteral("Catat Pengeluaran"));
    p.mati = _s->menyimpan();
    _simpan->aturBilaBerubah(std::move(p));
}

QCoro::Task<void> PanelFormPengeluaran::pilihTanggal()
{
    const std::optional<FormKeluar>& form = _s->form();
    if (!form)
        co_return;
    const QDate hariIni = PengeluaranPageState::hariIni();
    // A form date after today opens the picker at today, because today is the picker's upper bound
    // and tanggalKeluarPertama its lower one.
    const QDate awal = form->tanggal > hariIni ? hariIni : form->tanggal;
    QPointer<PanelFormPengeluaran> diri(this);
    auto tugas = pilih_tanggal::pilihTanggal(this, awal, tanggalKeluarPertama, hariIni);
    const std::optional<QDate> t = co_await std::move(tugas);
    // Writes nothing when the panel was destroyed during the picker or when no date came back.
    if (diri && t)
        _s->ubahForm([&](FormKeluar& f) { f.tanggal = *t; });
}
