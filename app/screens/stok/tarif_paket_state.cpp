/*
 * Holds the state of one package's per-branch tariff dialog. muat fetches the branch tariffs and
 * builds one ItemCab per item, with its cells as grouped digits; _sinkron then sets a kind's
 * tariff to the sum of the item prices whenever that kind has an in-package price, and locks the
 * field. Cell edits go through aturSel and run _sinkron again, while edits to an unlocked tariff
 * go through aturTarif. simpan builds the body from the cells and the unlocked tariffs and passes
 * it to the PelaksanaAksi runner, whose busy and sending changes are relayed as berubah.
 */
#include "screens/stok/tarif_paket_state.h"

#include "data/isi_paket.h"
#include "services/galat_halaman.h"
#include "services/harga_cabang_api.h"
#include "ui_state/jenis_tulisan.h"
#include "utils/catatan.h"
#include "utils/format.h"
#include "utils/frt.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <memory>

namespace {

// An empty string stands for no value, so a missing branch tariff shows as an empty field.
QString digit(std::optional<qint64> v)
{
    return v ? QString::number(*v) : QString();
}

QString pesanGalatTarif(std::exception_ptr e)
{
    return galat_halaman::teks(e, QString::fromUtf8(galat_halaman::tanpaKoneksiSingkat));
}

} // namespace

qint64 ItemCab::efektif(bool m) const
{
    // Falls back in order: the cell's parsed value, then the master in-package price, then the
    // catalog price. For example, an empty cell with no master price gives the catalog price.
    return isi_paket::nilai(sel(m)).value_or(utama(m).value_or(katalog(m)));
}

bool ItemCab::punya(bool m) const
{
    return isi_paket::nilai(sel(m)).has_value() || utama(m).has_value();
}

// The runner is parented to this object, so it lives exactly as long as the state.
TarifPaketState::TarifPaketState(RekamanDialogStok rekaman, PelaksanaAksi::Tanya tanya, QObject* parent)
    : QObject(parent), _rekaman(std::move(rekaman)), _pelaksana(new PelaksanaAksi({.tanya = std::move(tanya)}, this))
{
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, &TarifPaketState::berubah);
    connect(_pelaksana, &PelaksanaAksi::mengirimBerubah, this, &TarifPaketState::berubah);
}

QCoro::Task<void> TarifPaketState::muat()
{
    const QPointer<TarifPaketState> diri(this);
    try {
        TarifCabangPaket t = co_await harga_cabang_api::muatTarifCabangPaket(_rekaman.id);
        // The state can be destroyed while the request is pending; this check stops any write to a
        // dead object.
        if (!diri)
            co_return;
        _tarifMobil = digit(t.cabangMobil);
        _tarifMotor = digit(t.cabangMotor);
        _item.clear();
        // Each cell starts from the branch's own item price in grouped digits; a null price leaves
        // the cell empty.
        for (const ItemHargaCabangPaket& i : t.item)
            _item.append({.item = i,
                          .mobil = i.cabangMobil ? format::angka(*i.cabangMobil) : QString(),
                          .motor = i.cabangMotor ? format::angka(*i.cabangMotor) : QString()});
        _data = std::move(t);
        _memuat = false;
        // Locks are set from the loaded cells before _sinkron(true), so a kind without in-package
        // prices keeps its loaded tariff instead of having it cleared.
        _kunciMobil = _punya(true);
        _kunciMotor = _punya(false);
        _sinkron(true);
    } catch (...) {
        if (!diri)
            co_return;
        // Loaded again after a save: the tariffs shown stay, and so does
        // the save's line (one that may be stored says so still).
        if (_data)
            qCWarning(catatan::stok) << "tarif cabang paket tidak termuat lagi:"
                                     << catatan::sebab(std::current_exception());
        else
            _galat = pesanGalatTarif(std::current_exception());
        // Loading ends on failure too, so the dialog leaves its loading state either way.
        _memuat = false;
    }
    Q_EMIT berubah();
}

bool TarifPaketState::_punya(bool mobil) const
{
    return std::any_of(_item.begin(), _item.end(), [mobil](const ItemCab& c) { return c.punya(mobil); });
}

qint64 TarifPaketState::total(bool mobil) const
{
    qint64 n = 0;
    // Each item's effective price times its quantity, summed; this is the value a locked tariff
    // takes.
    for (const ItemCab& c : _item)
        n += frt::totalBaris(c.efektif(mobil), c.item.qty);
    return n;
}

std::optional<QString> TarifPaketState::peringatan(bool mobil) const
{
    qint64 normal = 0;
    // The "normal" for the warning uses only catalog prices times quantity, ignoring typed cells
    // and master prices.
    for (const ItemCab& c : _item)
        normal += frt::totalBaris(c.katalog(mobil), c.item.qty);
    return isi_paket::pesanDiAtasNormal(format::digit(tarif(mobil)), normal, _punya(mobil));
}

void TarifPaketState::_sinkron(bool awal)
{
    // For each kind, if any price exists the tariff becomes the sum. A kind that was locked and
    // has just lost its last price gets its tariff emptied, except on a first sync after loading
    // or clearing, where the tariff is left as it is.
    for (bool m : {true, false}) {
        QString& t = m ? _tarifMobil : _tarifMotor;
        bool& kunci = m ? _kunciMobil : _kunciMotor;
        const bool punya = _punya(m);
        if (punya)
            t = QString::number(total(m));
        else if (kunci && !awal)
            t.clear();
        kunci = punya;
    }
}

void TarifPaketState::aturTarif(bool mobil, const QString& teks)
{
    // A locked tariff is derived from the cells, so typed text is ignored.
    if (terkunci(mobil))
        return;
    (mobil ? _tarifMobil : _tarifMotor) = format::hanyaDigit(teks);
    Q_EMIT berubah();
}

void TarifPaketState::aturSel(int i, bool mobil, const QString& teks)
{
    if (i < 0 || i >= _item.size())
        return;
    (mobil ? _item[i].mobil : _item[i].motor) = teks;
    // Syncing after every cell change keeps a locked tariff equal to the current sum.
    _sinkron();
    Q_EMIT berubah();
}

void TarifPaketState::kosongkan()
{
    for (ItemCab& c : _item) {
        c.mobil.clear();
        c.motor.clear();
    }
    _tarifMobil.clear();
    _tarifMotor.clear();
    // With every cell empty, only kinds that have a master in-package price stay locked, and they
    // take the sum of the effective prices.
    _kunciMobil = _punya(true);
    _kunciMotor = _punya(false);
    _sinkron(true);
    Q_EMIT dikosongkan();
    Q_EMIT berubah();
}

QCoro::Task<bool> TarifPaketState::simpan()
{
    // A save already running, or no loaded data, returns false without sending anything.
    if (menyimpan() || !_data)
        co_return false;
    const auto baca = [this](bool m) -> std::optional<qint64> {
        // A locked or empty tariff is sent as null.
        if (terkunci(m) || tarif(m).isEmpty())
            return std::nullopt;
        return format::digit(tarif(m));
    };
    std::optional<QList<ItemHargaCabangPaket>> item;
    if (!_item.isEmpty()) {
        item.emplace();
        for (const ItemCab& c : _item) {
            ItemHargaCabangPaket i = c.item;
            i.cabangMobil = isi_paket::nilai(c.mobil);
            i.cabangMotor = isi_paket::nilai(c.motor);
            item->append(i);
        }
    }
    const QPointer<TarifPaketState> diri(this);
    auto jejak = std::make_shared<JejakSimpanDialog>();
    // Shown as sent: the tariffs loaded again give the same body.
    const auto berlaku = [this, diri, badan = tarif_cabang_paket::badan(item, baca(true), baca(false))] {
        // The body sent is compared with one rebuilt from the freshly loaded data; a destroyed
        // state or missing data counts as not matching.
        if (!diri || !_data)
            return false;
        const auto kini = _data->item.isEmpty() ? std::nullopt : std::optional(_data->item);
        return tarif_cabang_paket::badan(kini, _data->cabangMobil, _data->cabangMotor) == badan;
    };
    PelaksanaAksi::Langkah langkah{
        .kirim =
            [id = _rekaman.id, item, mobil = baca(true), motor = baca(false)] {
                return harga_cabang_api::simpanTarifCabangPaket(id, item, mobil, motor);
            },
        .hasil =
            [this, diri, jejak](std::exception_ptr e) {
                // The outcome is recorded in jejak so that akhir can report it after the run.
                jejak->hasil(e);
                // The line of before (a save that may be stored) stays
                // until this outcome is known.
                if (diri)
                    _galat = e ? std::optional(pesanGalatTarif(e)) : std::nullopt;
            },
        .tanpaId = _rekaman.tanpaId(
            QStringLiteral("Tarif cabang ") + _rekaman.nama, jenis_tulisan::tarifCabang, this,
            [this] { return muat(); }, jejak, berlaku)};
    auto jalan = _pelaksana->jalankan(std::move(langkah));
    const bool selesai = co_await std::move(jalan);
    if (!diri)
        co_return false;
    // _akhir is only set while the state still exists; its tersimpan is what the caller receives.
    _akhir = jejak->akhir(selesai, _rekaman.id);
    co_return _akhir.tersimpan;
}
