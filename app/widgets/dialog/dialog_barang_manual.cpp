/*
 * Builds the content of the non-catalog item dialog and reads it into a purchase line. All values
 * are held in StatusBarangManual. Each field's change callback writes its value there and calls
 * _segarkan, which rebuilds all four fields' Params from that state and feeds them back, so the
 * error marks follow the state. ok asks hasil for a line and answers the dialog with it, or sets
 * dicoba so that empty or zero fields show as errors. tampilkanDialogBarangManual opens this
 * content through dialogPembelian.
 */
#include "widgets/dialog/dialog_barang_manual.h"

#include "utils/bulat.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/enter_aksi.h"
#include "widgets/grid.h"
#include "widgets/isian.h"
#include "widgets/kotak_modal.h"
#include "widgets/label.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Thousands grouping while typing; an emptied field shows 0.
NilaiIsian hargaTerkelompok(const NilaiIsian& baru)
{
    NilaiIsian v = FormatRibuan::terapkan(baru);
    // A rejected keystroke passes through unchanged; only an accepted edit that leaves the text
    // empty is replaced by "0".
    if (v.teks.isEmpty() && !v.ditolak)
        v = {QStringLiteral("0"), 1, 1};
    return v;
}

} // namespace

std::optional<BarisBelanja> StatusBarangManual::hasil() const
{
    const qint64 jumlah = format::digit(qty);
    const qint64 harga = format::digit(this->harga);
    // Quantity and price come from format::digit and must each be at least 1; the name must be
    // non-blank and a unit chosen, or there is no line.
    if (nama.trimmed().isEmpty() || !satuanId || jumlah <= 0 || harga <= 0)
        return std::nullopt;
    QString namaSatuan;
    // The unit name is looked up by id; an id not in the list leaves it empty, and with duplicate
    // ids the last match wins.
    for (const SatuanRuvo& s : satuan)
        if (s.id == *satuanId)
            namaSatuan = s.nama;
    // partId stays empty and manual is set, so the line names no catalog part.
    return BarisBelanja{.partId = std::nullopt,
                        .satuanId = satuanId,
                        .nama = nama.trimmed(),
                        .satuan = namaSatuan,
                        .qty = jumlah,
                        .hargaBeli = harga,
                        .manual = true};
}

IsiBarangManual::IsiBarangManual(QList<SatuanRuvo> satuan, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("isi-barang-manual"));
    _s.satuan = std::move(satuan);
    // With no units, satuanId stays empty and hasil returns none for every add.
    if (!_s.satuan.isEmpty())
        _s.satuanId = _s.satuan.constFirst().id;

    auto* isi = new QWidget;
    auto* kolom = tataKotak<QVBoxLayout>(isi, {}, 10);
    kolom->addWidget(
        ringkas::tx(QStringLiteral("Barang non-katalog"), kit::t(15, 700, kit::rgba(warna::judul))));
    kolom->addWidget(
        ringkas::tx(QStringLiteral("Dibuat sebagai sparepart baru di katalog saat belanja diposting."),
                    kit::t(11.5, 400, kit::rgba(warna::sekunder))));

    // Each field is built from its param function, which reads _s, so _s must be set before this
    // point.
    _nama = new Isian(paramNama());
    _nama->setObjectName(QStringLiteral("isian-nama"));
    kolom->addWidget(kolomIsian(QStringLiteral("Nama barang"), _nama));

    _pilihSatuan = new Pilih<qint64>(paramSatuan());
    _pilihSatuan->setObjectName(QStringLiteral("pilih-satuan"));
    _qty = new Isian(paramQty());
    _qty->setObjectName(QStringLiteral("isian-qty"));
    _harga = new Isian(paramHarga());
    _harga->setObjectName(QStringLiteral("isian-harga"));
    // Unit, quantity and price share one row: columns of 110 px and 80 px, with the price taking
    // the rest.
    kolom->addWidget(new Grid({Kol::tetap(110), Kol::tetap(80), Kol::fleks()},
                              {kolomIsian(QStringLiteral("Satuan"), _pilihSatuan),
                               kolomIsian(QStringLiteral("Jumlah"), _qty),
                               kolomIsian(QStringLiteral("Harga per satuan"), _harga)},
                              8, Qt::AlignTop));

    auto* kaki = new QHBoxLayout;
    kaki->setSpacing(8);
    kaki->addStretch(1);
    auto* kembali =
        new Tbl({.label = QStringLiteral("Kembali"), .saatTekan = [this] { dialog::tutup(this); }});
    kembali->setObjectName(QStringLiteral("tombol-kembali"));
    auto* tambah = new Tbl(
        {.label = QStringLiteral("Tambahkan"), .saatTekan = [this] { ok(); }, .gaya = GayaTombol::merah});
    tambah->setObjectName(QStringLiteral("tombol-tambahkan"));
    kaki->addWidget(kembali);
    kaki->addWidget(tambah);
    kolom->addLayout(kaki);

    auto* luar = new QVBoxLayout(this);
    luar->setContentsMargins(0, 0, 0, 0);
    // Enter inside the box runs ok, the same step as the Tambahkan button.
    luar->addWidget(new EnterAksi([this] { ok(); }, false, new KotakModal({.lebar = 440, .anak = isi})));
}

Pilih<qint64>::Param IsiBarangManual::paramSatuan()
{
    std::vector<Pilih<qint64>::Opsi> opsi;
    for (const SatuanRuvo& s : _s.satuan)
        opsi.emplace_back(s.id, s.nama);
    // The options are rebuilt from _s.satuan on every refresh, with the current id as the value.
    return {.nilai = _s.satuanId,
            .pilihan = opsi,
            .saatUbah =
                [this](const qint64& id) {
                    _s.satuanId = id;
                    _segarkan();
                },
            .tampilan = {.petunjuk = QStringLiteral("Pilih…")}};
}

Isian::Param IsiBarangManual::paramNama()
{
    return {.teks = _s.nama,
            .saatUbah =
                [this](const QString& t) {
                    _s.nama = t;
                    _segarkan();
                },
            .petunjuk = QStringLiteral("mis. Kabel jumper 3 m"),
            .galat = _s.dicoba && _s.nama.trimmed().isEmpty(),
            .autofokus = true};
}

Isian::Param IsiBarangManual::paramQty()
{
    // Whole pieces only (a typed "2.5" must not become 25), up to the
    // largest quantity.
    return {.teks = _s.qty,
            .saatUbah =
                [this](const QString& t) {
                    _s.qty = t;
                    _segarkan();
                },
            .rata = Qt::AlignRight,
            .galat = _s.dicoba && format::digit(_s.qty) < 1,
            .jumlah = true};
}

Isian::Param IsiBarangManual::paramHarga()
{
    // The stored digits are shown regrouped by format::kelompokkan; an empty price stays empty so
    // the hint shows.
    return {.teks = _s.harga.isEmpty() ? QString()
                                       : format::kelompokkan(QString::number(format::digit(_s.harga))),
            .saatUbah =
                [this](const QString& t) {
                    // Only the number is kept: the typed text goes through format::digit and back
                    // to a string, so grouping marks are dropped.
                    _s.harga = QString::number(format::digit(t));
                    _segarkan();
                },
            .saatKirim = [this](const QString&) { ok(); },
            .rata = Qt::AlignRight,
            .galat = _s.dicoba && format::digit(_s.harga) < 1,
            .formatter = std::vector<PemformatIsian>{&hargaTerkelompok}};
}

void IsiBarangManual::_segarkan()
{
    _nama->atur(paramNama());
    _pilihSatuan->atur(paramSatuan());
    _qty->atur(paramQty());
    _harga->atur(paramHarga());
}

void IsiBarangManual::ok()
{
    // A complete line answers the dialog and stops here; otherwise dicoba is set and the refresh
    // marks the missing fields.
    if (const auto baris = _s.hasil()) {
        dialog::jawab(this, *baris);
        return;
    }
    _s.dicoba = true;
    _segarkan();
}

namespace dialog_pembelian {

QCoro::Task<std::optional<BarisBelanja>> tampilkanDialogBarangManual(QWidget* konteks,
                                                                     QList<SatuanRuvo> satuan)
{
    return dialogPembelian<BarisBelanja>(konteks, new IsiBarangManual(std::move(satuan)));
}

} // namespace dialog_pembelian
