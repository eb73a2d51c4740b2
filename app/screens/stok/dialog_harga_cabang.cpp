/*
 * Shows a modal dialog for one stock record's per-branch overrides: prices or rates, discount,
 * mechanic commission, minimum stock, shelf and wholesale tiers. IsiHargaCabang owns a
 * HargaCabangState and shows "Memuat…" until the load ends. It then builds the form or an error
 * view, once. Afterwards three state signals drive it: berubah refreshes the error text and
 * buttons, tingkatBerubah rebuilds the tier rows, and isianDiganti writes the state's texts back
 * into the fields. Edits go the other way through ubahIsian and ubahTingkat. A successful save
 * answers the dialog with the state's akhir, and tampilkanDialogHargaCabang awaits that answer.
 */
#include "screens/stok/dialog_harga_cabang.h"

#include "screens/stok/harga_cabang_state.h"
#include "theme/warna.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/dialog/overlay.h"
#include "widgets/dialog/tutup_esc.h"
#include "widgets/isian.h"
#include "widgets/kendali_fokus.h"
#include "widgets/kotak_modal.h"
#include "widgets/paragraf.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Built once; the keys are the harga_cabang type constants and the labels are what the pickers
// show.
const std::vector<std::pair<QString, QString>>& pilihanTipe()
{
    static const std::vector<std::pair<QString, QString>> p{
        {harga_cabang::persen, QStringLiteral("Persen")}, {harga_cabang::nominal, QStringLiteral("Rupiah")}};
    return p;
}

kit::Gaya gayaIsian()
{
    return kit::mono(12, 600);
}

// A label with the master value's summary under it.
QWidget* labelUtama(const QString& label, const QString& ringkasan)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 1);
    l->addWidget(ringkas::tx(label, kit::t(12, 600)));
    // Under the label, the master value's summary shows what an empty field falls back to.
    l->addWidget(
        ringkas::tx(QStringLiteral("Utama: ") + ringkasan, kit::t(11, 400, kit::rgba(warna::sekunder))));
    return w;
}

} // namespace

IsiHargaCabang::IsiHargaCabang(bool untukPart, RekamanDialogStok rekaman, int tinggiJendela, QWidget* parent)
    : QWidget(parent), _nama(rekaman.nama),
      _s(new HargaCabangState(untukPart, std::move(rekaman), dialog_pembelian::penanyaBahaya(this), this)),
      _tinggiJendela(tinggiJendela), _tata(tataKotak<QVBoxLayout>(this, {}, 0))
{
    setObjectName(QStringLiteral("dialogHargaCabang"));
    _bangunMuat();
    // The signals are connected before muat() starts, so no signal from the load is missed.
    connect(_s, &HargaCabangState::berubah, this, &IsiHargaCabang::_segarkan);
    connect(_s, &HargaCabangState::tingkatBerubah, this, &IsiHargaCabang::_isiTingkat);
    connect(_s, &HargaCabangState::isianDiganti, this, &IsiHargaCabang::_isiUlang);
    _s->muat();
}

void IsiHargaCabang::_bangunMuat()
{
    auto* t =
        ringkas::tx(QStringLiteral("Memuat…"), kit::t(12, 400, kit::rgba(warna::sekunder)), Qt::AlignCenter);
    t->setMinimumHeight(80);
    // The loading text is swapped into _tampil and is itself replaced when _segarkan builds the
    // error or the form.
    gantiWidget<QWidget>(_tata, _tampil, t);
}

void IsiHargaCabang::_segarkan()
{
    // Nothing changes while loading; the "Memuat…" text stays.
    if (_s->memuat())
        return;
    // _terbangun guards both views, so whichever is built first stays, and later calls only update
    // errors and buttons.
    if (!_s->data()) {
        if (!_terbangun) {
            _terbangun = true;
            gantiWidget<QWidget>(_tata, _tampil, _bangunGagal());
        }
        return;
    }
    if (!_terbangun) {
        _terbangun = true;
        // Tiers and field texts are filled right after the build because the builders only create
        // empty widgets.
        gantiWidget<QWidget>(_tata, _tampil, _bangunIsi());
        _isiTingkat();
        _isiUlang();
        // The keyboard starts at the first value.
        if (!_isian.isEmpty())
            _isian.first().second->fokuskan();
    }
    // While saving, both buttons are disabled; Batal is also disabled at the widget level. The
    // "Menyimpan…" label appears only while mengirim holds.
    const bool simpan = _s->menyimpan();
    _galat->aturTeks(_s->galat().value_or(QString()));
    _galat->setVisible(_s->galat().has_value());
    Tbl::Param pb = _batal->param();
    pb.mati = simpan;
    _batal->aturBilaBerubah(pb);
    _batal->setEnabled(!simpan);
    Tbl::Param ps = _simpanTbl->param();
    ps.label = _s->mengirim() ? QStringLiteral("Menyimpan…") : QStringLiteral("Simpan");
    ps.mati = simpan;
    _simpanTbl->aturBilaBerubah(ps);
}

QWidget* IsiHargaCabang::_bangunGagal()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 10);
    l->addWidget(ringkas::tx(QStringLiteral("Atur per cabang"), kit::t(14, 700, kit::rgba(warna::judul))));
    // Shows the state's error when it has one, otherwise a default message; the close button takes
    // focus so Enter or Space closes.
    auto* pesan = new Paragraf(_s->galat().value_or(QStringLiteral("Gagal memuat.")),
                               kit::t(12, 500, kit::rgba(warna::galat)));
    pesan->setObjectName(QStringLiteral("galatHargaCabang"));
    l->addWidget(pesan);
    const auto tutup = [this] { dialog::jawab(this, AkhirDialogStok{}); };
    auto* t = new Tbl(
        {.label = QStringLiteral("Tutup"), .saatTekan = tutup, .gaya = GayaTombol::garis, .tinggi = 28});
    t->setObjectName(QStringLiteral("tombolTutupHargaCabang"));
    auto* k = new KendaliFokus(t, {.tekan = tutup});
    l->addWidget(k, 0, Qt::AlignRight);
    k->setFocus();
    return w;
}

QWidget* IsiHargaCabang::_bangunIsi()
{
    // Reached only after data() was checked non-empty in _segarkan.
    const HargaCabang& h = *_s->data();
    const Json& u = h.nilaiUtama;
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 8);
    auto* judul =
        new Paragraf(QStringLiteral("Atur per cabang · ") + _nama, kit::t(14, 700, kit::rgba(warna::judul)));
    judul->setObjectName(QStringLiteral("judulHargaCabang"));
    l->addWidget(judul);
    auto* cabang = new Paragraf(QStringLiteral("%1. Kosongkan kolom untuk mengikuti nilai utama. Nama, kategori, "
                                               "dan barcode hanya diubah dari Cabang Pusat.")
                                    .arg(sebutanCabang(h.namaCabang)),
                                kit::t(11.5, 400, kit::rgba(warna::sekunder)));
    cabang->setObjectName(QStringLiteral("cabangHargaCabang"));
    l->addWidget(cabang);

    auto* daftar = new QWidget;
    latarPutih(daftar);
    auto* ld = tataKotak<QVBoxLayout>(daftar, {0, 0, 6, 0}, 8);
    // Parts get prices, discount, minimum stock, shelf and wholesale tiers. Services get the two
    // rates, discount and commission, with no tier section, so _tataTingkat stays null.
    if (_s->untukPart()) {
        ld->addWidget(_barisNilai(QStringLiteral("Harga jual"), QStringLiteral("sell_price"), true, false));
        ld->addWidget(
            _barisNilai(QStringLiteral("Harga beli (HPP)"), QStringLiteral("cost_price"), true, false));
        ld->addWidget(_barisPasang(QStringLiteral("Diskon bawaan"), false));
        ld->addWidget(_barisNilai(QStringLiteral("Stok minimum"), QStringLiteral("min_stock"), false, false));
        ld->addWidget(
            _barisNilai(QStringLiteral("Lokasi rak"), QStringLiteral("shelf_location"), false, true));
        ld->addWidget(_bangunGrosir());
    } else {
        ld->addWidget(_barisNilai(QStringLiteral("Tarif mobil"), QStringLiteral("price_car"), true, false));
        ld->addWidget(_barisNilai(QStringLiteral("Tarif motor"), QStringLiteral("price_moto"), true, false));
        ld->addWidget(_barisPasang(QStringLiteral("Diskon bawaan"), false));
        ld->addWidget(_barisPasang(QStringLiteral("Komisi mekanik"), true));
        ld->addWidget(
            new Paragraf(QStringLiteral("Jasa bertarif Rp 0 (mobil dan motor) wajib berkomisi Rupiah."),
                         kit::t(11, 400, kit::rgba(warna::sekunder))));
    }
    ld->addStretch(1);
    Q_UNUSED(u);
    auto* gulir = gulirPanel(daftar);
    // The rows as far as the window lets them: the title, the note, the
    // message and the buttons take about 300 px with the frame.
    gulir->setMinimumHeight(std::clamp(_tinggiJendela - 320, 160, 420));
    l->addWidget(gulir, 1);

    _galat = ringkas::tx2(QString(), kit::t(11.5, 500, kit::rgba(warna::galat)));
    _galat->setObjectName(QStringLiteral("galatHargaCabang"));
    l->addWidget(_galat);

    auto* aksi = new QWidget;
    auto* la = tataKotak<QHBoxLayout>(aksi, {}, 8);
    const auto kosong = [this] { _s->kosongkan(); };
    auto* tautan = new TautanKecil(QStringLiteral("Kosongkan semua (ikut utama)"), kosong);
    tautan->setObjectName(QStringLiteral("tautanKosongkan"));
    la->addWidget(new KendaliFokus(tautan, {.tekan = kosong}));
    la->addStretch(1);
    // Cancelling is ignored while a save runs, so the dialog closes only through the save's own
    // answer.
    const auto batal = [this] {
        if (!_s->menyimpan())
            dialog::jawab(this, AkhirDialogStok{});
    };
    _batal = new Tbl(
        {.label = QStringLiteral("Batal"), .saatTekan = batal, .gaya = GayaTombol::garis, .tinggi = 28});
    _batal->setObjectName(QStringLiteral("tombolBatalHargaCabang"));
    la->addWidget(new KendaliFokus(_batal, {.tekan = batal}));
    const auto simpan = [this] { _simpan(); };
    _simpanTbl = new Tbl({.label = QStringLiteral("Simpan"),
                          .saatTekan = simpan,
                          .gaya = GayaTombol::merah,
                          .tinggi = 28,
                          .tebal = 700});
    _simpanTbl->setObjectName(QStringLiteral("tombolSimpanHargaCabang"));
    la->addWidget(new KendaliFokus(_simpanTbl, {.tekan = simpan}));
    l->addWidget(aksi);
    return w;
}

// Each field is recorded with its JSON key in _isian so _isiUlang can refill it from the state.
// Money fields get thousands grouping. Example: min_stock is neither money nor text, so it takes
// digits only with the count limit, while shelf_location is free text aligned left.
QWidget* IsiHargaCabang::_barisNilai(const QString& label, const QString& kunci, bool uang, bool teks)
{
    const Json& u = _s->data()->nilaiUtama;
    const QByteArray k = kunci.toUtf8();
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 8);
    l->addWidget(labelUtama(label,
                            uang ? harga_cabang::ringkasUang(u, k.constData())
                                 : harga_cabang::ringkasTeks(u, k.constData())),
                 1);
    Isian::Param p{.saatUbah = [this, kunci, uang](const QString& t) { _s->ubahIsian(kunci, t, uang); },
                   .petunjuk = QStringLiteral("ikut utama"),
                   .gaya = gayaIsian(),
                   .rata = teks ? Qt::AlignLeft : Qt::AlignRight,
                   .angka = !teks && !uang,
                   // The minimum stock is a count.
                   .maks =
                       kunci == QLatin1String("min_stock") ? BatasAngka::maksJumlah : BatasAngka::maksUang};
    if (uang)
        p.formatter = std::vector<PemformatIsian>{&FormatRibuan::terapkan};
    auto* isian = new Isian(std::move(p));
    isian->setObjectName(QStringLiteral("isianCabang:") + kunci);
    isian->setFixedWidth(150);
    _isian.append({kunci, isian});
    l->addWidget(isian);
    return w;
}

// The type picker and the value field share one key: commission_value or discount_value. The value
// is sent as a plain number, not as money.
QWidget* IsiHargaCabang::_barisPasang(const QString& label, bool komisi)
{
    const Json& u = _s->data()->nilaiUtama;
    const QString kunci = komisi ? QStringLiteral("commission_value") : QStringLiteral("discount_value");
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 8);
    l->addWidget(labelUtama(label,
                            komisi ? harga_cabang::ringkasPasang(u, "commission_type", "commission_value")
                                   : harga_cabang::ringkasPasang(u, "discount_type", "discount_value")),
                 1);
    const auto atur = [this, komisi](const QString& t) {
        komisi ? _s->aturTipeKomisi(t) : _s->aturTipeDiskon(t);
    };
    auto* pilih = new Pilih<QString>({.nilai = komisi ? _s->isian().tipeKomisi : _s->isian().tipeDiskon,
                                      .pilihan = pilihanTipe(),
                                      .saatUbah = atur});
    pilih->setObjectName(QStringLiteral("pilihTipe:") + kunci);
    pilih->setFixedWidth(92);
    // Every berubah resets the picker from the state, so a change such as kosongkan shows in it.
    // Giving pilih as the context drops the connection when the picker is destroyed.
    connect(_s, &HargaCabangState::berubah, pilih, [this, pilih, komisi, atur] {
        pilih->atur({.nilai = komisi ? _s->isian().tipeKomisi : _s->isian().tipeDiskon,
                     .pilihan = pilihanTipe(),
                     .saatUbah = atur});
    });
    l->addWidget(pilih);
    auto* isian = new Isian({.saatUbah = [this, kunci](const QString& t) { _s->ubahIsian(kunci, t, false); },
                             .petunjuk = QStringLiteral("ikut utama"),
                             .gaya = gayaIsian(),
                             .rata = Qt::AlignRight,
                             .angka = true});
    isian->setObjectName(QStringLiteral("isianCabang:") + kunci);
    isian->setFixedWidth(100);
    _isian.append({kunci, isian});
    l->addWidget(isian);
    return w;
}

// _tataTingkat is stored so _isiTingkat can add and replace the rows block under this header.
QWidget* IsiHargaCabang::_bangunGrosir()
{
    _grosir = new QWidget;
    _tataTingkat = tataKotak<QVBoxLayout>(_grosir, {0, 6, 0, 0}, 6);
    auto* kepala = new QWidget;
    auto* lk = tataKotak<QHBoxLayout>(kepala, {}, 8);
    lk->addWidget(
        new Paragraf(_s->isian().grosirPenuh
                         ? QStringLiteral("HARGA GROSIR (diskon menurut jumlah beli)")
                         : QStringLiteral("HARGA GROSIR (diskon menurut jumlah beli, semua pelanggan)"),
                     kit::t(10.5, 700, kit::rgba(warna::sekunder))),
        1);
    const auto tambah = [this] { _s->tambahTingkat(); };
    auto* t = new TautanKecil(QStringLiteral("+ Tambah tingkat"), tambah);
    t->setObjectName(QStringLiteral("tautanTambahTingkat"));
    lk->addWidget(new KendaliFokus(t, {.tekan = tambah}), 0, Qt::AlignTop);
    _tataTingkat->addWidget(kepala);
    return _grosir;
}

// Returns with no wholesale section, i.e. for services. The whole tier block is rebuilt and
// swapped in on each call.
void IsiHargaCabang::_isiTingkat()
{
    if (!_tataTingkat)
        return;
    const harga_cabang::IsianHargaCabang& f = _s->isian();
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 6);
    // The example text differs by grosirPenuh: with it, each tier can target a customer type;
    // without it, tiers are for all customers.
    if (f.tingkat.isEmpty())
        l->addWidget(new Paragraf(
            f.grosirPenuh
                ? QStringLiteral(
                      "Tanpa grosir di cabang ini. Contoh: beli 1 diskon 5%, beli 10 diskon 10% (diskon "
                      "makin besar untuk jumlah makin banyak). Tiap tingkat bisa untuk semua pelanggan "
                      "atau satu tipe pelanggan.")
                : QStringLiteral(
                      "Tanpa grosir di cabang ini. Contoh: beli 3 diskon 5%, beli 10 diskon 10% (diskon "
                      "makin besar untuk jumlah makin banyak). Tingkat khusus tipe pelanggan diatur lewat "
                      "web."),
            kit::t(11, 400, kit::rgba(warna::sekunder))));
    Isian* fokus = nullptr;
    for (int i = 0; i < f.tingkat.size(); ++i) {
        const harga_cabang::BarisTingkat b = f.tingkat[i];
        auto* baris = new QWidget;
        auto* lb = tataKotak<QHBoxLayout>(baris, {}, 6);
        if (f.grosirPenuh) {
            // Id 0 stands for every customer, ahead of the loaded customer types.
            std::vector<std::pair<qint64, QString>> tipe{{0, QStringLiteral("Semua pelanggan")}};
            for (const auto& [id, nama] : _s->data()->tipePelanggan)
                tipe.emplace_back(id, nama);
            auto* p = new Pilih<qint64>(
                {.nilai = b.tipePelangganId, .pilihan = tipe, .saatUbah = [this, i](const qint64& id) {
                     // The current state's row is read at edit time, not the captured copy b, so
                     // an earlier edit to another field of the same row is kept. An index out of
                     // range yields a default row.
                     harga_cabang::BarisTingkat x = _s->isian().tingkat.value(i);
                     x.tipePelangganId = id;
                     _s->ubahTingkat(i, x);
                 }});
            p->setObjectName(QStringLiteral("grosir-tipe-%1").arg(i));
            p->setFixedWidth(130);
            lb->addWidget(p);
        }
        // A row's text field: it stores what is typed without redrawing.
        const auto isianTingkat = [this, i](const QString& teks, const QString& nama, int lebar,
                                            void (*setel)(harga_cabang::BarisTingkat&, const QString&),
                                            qint64 maks = BatasAngka::maksUang) {
            // Each edit copies the current state row, applies the given setter and stores the row
            // again.
            auto* x = new Isian({.teks = teks,
                                 .saatUbah =
                                     [this, i, setel](const QString& t) {
                                         harga_cabang::BarisTingkat ubah = _s->isian().tingkat.value(i);
                                         setel(ubah, t);
                                         _s->ubahTingkat(i, ubah);
                                     },
                                 .gaya = gayaIsian(),
                                 .rata = Qt::AlignRight,
                                 .angka = true,
                                 .maks = maks});
            x->setObjectName(nama.arg(i));
            x->setFixedWidth(lebar);
            return x;
        };
        lb->addWidget(ringkas::txLepas(QStringLiteral("Beli minimal"), kit::t(11.5)));
        auto* min = isianTingkat(
            b.minQty, QStringLiteral("grosir-min-%1"), 60,
            [](harga_cabang::BarisTingkat& x, const QString& t) { x.minQty = t; }, BatasAngka::maksJumlah);
        lb->addWidget(min);
        lb->addWidget(ringkas::txLepas(QStringLiteral("diskon"), kit::t(11.5)));
        lb->addWidget(isianTingkat(b.persen, QStringLiteral("grosir-persen-%1"), 56,
                                   [](harga_cabang::BarisTingkat& x, const QString& t) { x.persen = t; }));
        lb->addWidget(ringkas::txLepas(QStringLiteral("%"), kit::t(11.5)));
        lb->addStretch(1);
        const auto hapus = [this, i] { _s->hapusTingkat(i); };
        auto* x = new TandaHapus(hapus);
        x->setObjectName(QStringLiteral("grosir-hapus-%1").arg(i));
        lb->addWidget(new KendaliFokus(x, {.tekan = hapus}));
        l->addWidget(baris);
        // A row with both fields empty takes focus. When several do, the last one wins, e.g. a
        // tier just added with "+ Tambah tingkat".
        if (b.minQty.isEmpty() && b.persen.isEmpty())
            fokus = min;
    }
    gantiWidget<QWidget>(_tataTingkat, _tingkat, w);
    if (fokus)
        fokus->fokuskan();
}

void IsiHargaCabang::_isiUlang()
{
    const harga_cabang::IsianHargaCabang& f = _s->isian();
    for (const auto& [kunci, isian] : _isian) {
        // Money keys are recognised by name: "sell_price", "cost_price", "price_car" and
        // "price_moto" are grouped, while "min_stock" and the discount and commission values are
        // not.
        QString t = f.isian.value(kunci);
        const bool uang = kunci.endsWith(QLatin1String("price")) || kunci.startsWith(QLatin1String("price_"));
        if (uang && !t.isEmpty())
            t = format::kelompokkan(t);
        // Only differing text is written, so the field being typed in is not rewritten with its
        // own value.
        if (isian->teks() != t)
            isian->aturTeks(t);
    }
}

void IsiHargaCabang::_simpan()
{
    // The QPointer lets the callback skip the answer if the dialog was destroyed before the save
    // finished. A failed save leaves it open with the state's error.
    const QPointer<IsiHargaCabang> diri(this);
    auto* s = _s;
    QCoro::connect(s->simpan(), this, [diri](bool tersimpan) {
        if (diri && tersimpan)
            dialog::jawab(diri.data(), diri->_s->akhir());
    });
}

namespace dialog_harga_cabang {

QCoro::Task<AkhirDialogStok> tampilkanDialogHargaCabang(QWidget* konteks, RekamanDialogStok rekaman,
                                                        bool untukPart)
{
    // The window height is passed so the rows' scroll area can size itself to it.
    auto* isi = new IsiHargaCabang(untukPart, std::move(rekaman), konteks->window()->height());
    auto* kotak = new KotakModal({.lebar = 560, .anak = new TutupDenganEsc(isi)});
    kotak->setObjectName(QStringLiteral("dialog-harga-cabang"));
    // Esc may close the dialog, but a click outside does not.
    RuteDialog* rute = RuteDialog::buka(konteks, kotak, {.tutupEsc = true, .tutupLuar = false});
    if (rute) {
        // Esc waits while a save runs: its answer closes the dialog.
        QPointer<HargaCabangState> s(isi->state());
        // A destroyed state counts as not saving, so Esc then closes.
        rute->aturBolehTutup([s] { return !s || !s->menyimpan(); });
    }
    const std::optional<AkhirDialogStok> jawab = co_await dialog::tunggu<AkhirDialogStok>(rute);
    // A missing answer, such as a close without a reply, becomes a default AkhirDialogStok.
    co_return jawab.value_or(AkhirDialogStok{});
}

} // namespace dialog_harga_cabang
