/*
 * Implements the intake form's state. It holds the content and runs the plate and part searches
 * through two delayed searchers and the service search through a single-shot timer. Both saves go
 * through a PelaksanaAksi that owns the busy and sending flags. Every save passes through
 * _kirimSimpan, which refuses incomplete or oversized content, clears the error line only when the
 * request really leaves, and records whether the answer was lost. After a lost answer, _tanpaId
 * gives the runner the plate keys, the request's fingerprint and a search for the record that
 * appeared, and the save closes onto any record found.
 */
#include "screens/wo/form_wo_baru_state.h"

#include "data/form_wo_baru.h"
#include "services/api_klien.h"
#include "services/booking_api.h"
#include "services/estimasi_api.h"
#include "services/galat_halaman.h"
#include "services/kasir_api.h"
#include "services/layanan.h"
#include "services/wo_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/temuan_bengkel.h"
#include "utils/bulat.h"
#include "utils/catatan.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

// The answer is written through a shared pointer that the caller also holds, so it can be read
// after the runner finishes the step.
QCoro::Task<void> buatWo(std::shared_ptr<HasilBuat> hasil, PermintaanWoBaru permintaan)
{
    *hasil = co_await wo_api::buatWo(std::move(permintaan));
}

QCoro::Task<void> buatEstimasi(std::shared_ptr<HasilBuat> hasil, PermintaanWoBaru permintaan,
                               std::optional<QString> berlakuSampai, QString catatan)
{
    *hasil = co_await estimasi_api::buatEstimasi(std::move(permintaan), berlakuSampai, catatan);
}

} // namespace

// Only an uncertain ApiException gets a cause plus cekDulu. For example, a timeout gives "Server
// tidak menjawab tepat waktu. " followed by cekDulu. Anything else, including a definite
// ApiException, falls through to galat_halaman::teks.
QString FormWoBaruState::galatSimpan(std::exception_ptr e, const QString& cekDulu)
{
    try {
        std::rethrow_exception(e);
    } catch (const ApiException& a) {
        if (a.takPasti)
            return (a.habisWaktu ? QStringLiteral("Server tidak menjawab tepat waktu. ")
                                 : QStringLiteral("Koneksi terputus. ")) +
                   cekDulu;
    } catch (...) {
    }
    return galat_halaman::teks(e);
}

// The plate lookup starts from 3 characters. The part search reads _isi.mobil at each call, so a
// change of vehicle kind applies to the next search.
FormWoBaruState::FormWoBaruState(Opsi opsi, QObject* parent)
    : QObject(parent), _opsi(std::move(opsi)),
      _cariPlat(this, _opsi.tundaPlat, wo_api::cariKendaraan, [this] { _platBerubah(); }, catatan::woForm,
                {.minimum = 3, .buangTiapKetik = true}),
      _timerJasa(new QTimer(this)),
      _cariPart(
          this, _opsi.tundaCari,
          [this](QString teks) {
              return kasir_api::muatKatalog({.q = teks, .jenis = QStringLiteral("part"), .mobil = _isi.mobil});
          },
          [this] { _partBerubah(); }, catatan::woForm, {.buangTiapKetik = true})
{
    _pelaksana = new PelaksanaAksi({.muatUlang = _opsi.muatUlang, .tanya = _opsi.tanya}, this);
    // The booking's own sender number wins when it is present and nonzero; otherwise the runner's
    // number is used.
    _asal = _opsi.dariBooking && _opsi.dariBooking->asal ? _opsi.dariBooking->asal : _pelaksana->asal();
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, &FormWoBaruState::berubah);
    connect(_pelaksana, &PelaksanaAksi::mengirimBerubah, this, &FormWoBaruState::berubah);
    // Every change reruns _cekTolakan, so the size refusal disappears as soon as the content fits
    // again.
    connect(this, &FormWoBaruState::berubah, this, &FormWoBaruState::_cekTolakan);
    _isi.estimasi = _opsi.estimasi;
    _isi.mobil = layanan::kategoriBengkelAktif().nilai() == QStringLiteral("mobil");
    if (_opsi.dariBooking) {
        _isi.bookingId = _opsi.dariBooking->id;
        _isi.plat = _opsi.dariBooking->plat;
        _isi.keluhan = _opsi.dariBooking->keluhan;
    } else if (!_opsi.platAwal.trimmed().isEmpty()) {
        _isi.plat = _opsi.platAwal.trimmed().toUpper();
    }
    _timerJasa->setSingleShot(true);
    _timerJasa->setInterval(_opsi.tundaCari);
    connect(_timerJasa, &QTimer::timeout, this, [this] { _jalankanCariJasa(); });
}

// Both loads start here without being awaited. The booking's plate wins over the initial plate and
// is typed into the lookup so an exact match can be taken.
void FormWoBaruState::mulai()
{
    _muatKatalogForm(_isi.mobil);
    _muatMasterForm();
    if (_opsi.dariBooking)
        _cariPlat.ketik(_opsi.dariBooking->plat);
    else if (!_isi.plat.isEmpty())
        _cariPlat.ketik(_isi.plat);
}

void FormWoBaruState::ubah(const std::function<void(FormWo&)>& perubahan)
{
    perubahan(_isi);
    // The plate is upper-cased after every change, whatever the change was.
    _isi.plat = _isi.plat.toUpper();
    Q_EMIT berubah();
}

bool FormWoBaruState::adaIsian() const
{
    const FormWo& f = _isi;
    for (const QString* t : {&f.plat, &f.kendaraan, &f.tahun, &f.km, &f.warna, &f.bbm, &f.nama, &f.hp, &f.keluhan,
                             &f.eta, &f.garansiRef, &f.garansiAlasan})
        if (!t->trimmed().isEmpty())
            return true;
    // A chosen mechanic, customer type, service, part, warranty flag or item left in the vehicle
    // counts as input, even with every text field blank.
    return f.garansi || f.mekanikId || f.tipeId || !f.barangDiKendaraan.isEmpty() || !f.jasaDipilih.isEmpty() ||
           !f.partDipilih.empty();
}

void FormWoBaruState::ketikPlat(const QString& teks)
{
    _isi.plat = teks.toUpper();
    // Plates are compared normalized. Typing away from the chosen vehicle's plate detaches that
    // vehicle and its filled-in details.
    if (_kendaraan && wo_baru::normPlat(teks) != wo_baru::normPlat(_kendaraan->plat)) {
        _kendaraan.reset();
        wo_baru::lepasKendaraan(_isi);
    }
    Q_EMIT berubah();
    _cariPlat.ketik(teks);
}

void FormWoBaruState::aturMobil(bool mobil)
{
    _isi.mobil = mobil;
    Q_EMIT berubah();
    _muatKatalogForm(mobil);
}

void FormWoBaruState::aturTahun(const QString& teks)
{
    ubah([&](FormWo& f) { f.tahun = wo_baru::tahunDari(teks); });
}

void FormWoBaruState::aturKm(const QString& teks)
{
    ubah([&](FormWo& f) { f.km = wo_baru::kmDari(teks); });
}

void FormWoBaruState::alihBbm(const QString& level)
{
    ubah([&](FormWo& f) { f.bbm = f.bbm == level ? QString() : level; });
}

void FormWoBaruState::alihBarang(const QString& barang)
{
    ubah([&](FormWo& f) {
        // removeOne returns false when the item is absent, so this call toggles the item in or
        // out.
        if (!f.barangDiKendaraan.removeOne(barang))
            f.barangDiKendaraan << barang;
    });
}

void FormWoBaruState::pakaiTag(const QString& tag)
{
    // A tag already in the complaint changes nothing and emits no signal.
    if (wo_baru::tagDipakai(_isi.keluhan, tag))
        return;
    ubah([&](FormWo& f) { f.keluhan = wo_baru::tambahTag(f.keluhan, tag); });
}

void FormWoBaruState::alihEta(const QString& eta)
{
    ubah([&](FormWo& f) { f.eta = f.eta == eta ? QString() : eta; });
}

PermintaanWoBaru FormWoBaruState::susunPermintaan() const
{
    return wo_baru::susunPermintaan(_isi, _katalog.gejalaId());
}

bool FormWoBaruState::_lewatBatas() const
{
    // A line or the whole past the largest amount is refused, not stored.
    const form_wo_baru::KatalogWo::Total total = _katalog.total(_isi);
    bool lewat = bulat::lewatUang(total.semua());
    for (const auto& [id, qty] : _isi.partDipilih)
        lewat = lewat || bulat::lewatUang(_katalog.nilaiPart(id, qty));
    return lewat;
}

bool FormWoBaruState::_bolehSimpan()
{
    // Missing fields take precedence over the size check, and they turn on the error display,
    // which stays on.
    if (!galatForm().isEmpty()) {
        _tampilGalat = true;
        Q_EMIT berubah();
        return false;
    }
    if (!_lewatBatas())
        return true;
    _galat = QString::fromUtf8(bulat::pesanLewatUang);
    _galatTolakan = true;
    Q_EMIT berubah();
    return false;
}

void FormWoBaruState::_cekTolakan()
{
    // Only the size refusal is cleared here, and only once the content fits. The berubah emitted
    // below reruns this check, which returns at once because the flag is now false.
    if (!_galatTolakan || _lewatBatas())
        return;
    _galatTolakan = false;
    _galat.reset();
    Q_EMIT berubah();
}

bool FormWoBaruState::sibuk() const
{
    return _pelaksana->sibuk();
}

bool FormWoBaruState::mengirim() const
{
    return _pelaksana->mengirim();
}

QCoro::Task<bool> FormWoBaruState::_kirimSimpan(PelaksanaAksi::Langkah langkah, QString cekDulu)
{
    if (sibuk() || !_bolehSimpan())
        co_return false;
    // A refusal goes with the press; the line of a lost answer stays until
    // the request goes again (a declined question leaves it).
    if (_galatTolakan) {
        _galatTolakan = false;
        _galat.reset();
        Q_EMIT berubah();
    }
    const QPointer<FormWoBaruState> diri(this);
    auto kirim = std::move(langkah.kirim);
    // The error line, the lost flag and the booking sentence reset only when the runner actually
    // sends. A declined confirmation therefore leaves the previous line in place.
    langkah.kirim = [this, diri, kirim = std::move(kirim)] {
        if (diri) {
            _galat.reset();
            _putus = false;
            _keadaanBooking.clear();
            Q_EMIT berubah();
        }
        return kirim();
    };
    // What the service holds after a lost answer, said after its line once
    // the runner has read it.
    const std::function<QString()> keadaan = langkah.tanpaId ? langkah.tanpaId->keadaan : nullptr;
    // putusKini belongs to this save alone, unlike _putus, which the next save overwrites.
    auto putusKini = std::make_shared<bool>(false);
    langkah.hasil = [this, diri, cekDulu, putusKini](std::exception_ptr e) {
        if (!diri)
            return;
        _putus = *putusKini = PelaksanaAksi::hasilTakPasti(e);
        // The error line is set only on failure; on success it stays as the send left it, which is
        // cleared.
        if (e)
            _galat = galatSimpan(e, cekDulu);
        Q_EMIT berubah();
    };
    const bool tersimpan = co_await _pelaksana->jalankan(std::move(langkah));
    if (!diri)
        co_return false;
    // Only this save's lost answer: a declined question leaves the line as
    // it was.
    if (*putusKini && _galat && keadaan) {
        // The state sentence is appended after the cause and cekDulu, joined by one space, and
        // only when it is non-empty.
        if (const QString k = keadaan(); !k.isEmpty()) {
            *_galat += u' ' + k;
            Q_EMIT berubah();
        }
    }
    co_return tersimpan;
}

PelaksanaAksi::TanpaId FormWoBaruState::_tanpaId(const QString& kiriman, bool estimasi, QString sidik,
                                                 std::shared_ptr<std::optional<HasilBuat>> ditemukan)
{
    // Both saves make a record of this vehicle: after a lost answer of one,
    // the other asks too, as does a new form (or a booking) of that plate
    // or of the booking it came from, from whichever screen.
    const QString plat = wo_baru::namaPlat(_isi.plat);
    // The plate is always a key, and the booking code is added when the form came from a booking
    // that has one.
    QList<KunciRekaman> kunci{KunciRekaman::plat(plat)};
    if (_opsi.dariBooking && !_opsi.dariBooking->kode.isEmpty())
        kunci << KunciRekaman::kode(_opsi.dariBooking->kode);
    // The plate's records read at the press and after a drop: the one that
    // appeared between is the found one, and only what appeared is named.
    const temuan_bengkel::Bacaan bacaan;
    const QString jenis = estimasi ? QStringLiteral("estimasi") : QStringLiteral("WO");
    const auto keadaan = [this, bacaan, jenis, plat] {
        QStringList kalimat{temuan_bengkel::kalimatMuncul(bacaan, jenis, plat), _keadaanBooking};
        // Empty parts are removed so that a missing sentence leaves no stray space.
        kalimat.removeAll(QString());
        return kalimat.join(u' ');
    };
    // The record found: the one of the plate that appeared after the send.
    const auto tersimpan = [ditemukan](const std::optional<IngatanTakPasti::Temuan>& temuan) {
        // Only a found record with an id counts as the saved one.
        if (temuan && temuan->id)
            *ditemukan = HasilBuat{temuan->id, temuan->nama};
    };
    return {.kiriman = kiriman + u' ' + plat,
            .jenis = estimasi ? jenis_tulisan::estimasiBaru : jenis_tulisan::woBaru,
            .baru = true,
            .kunci = kunci,
            .nama = plat,
            .sidik = std::move(sidik),
            .asal = _asal,
            .keadaan = keadaan,
            .cariTemuan =
                estimasi ? temuan_bengkel::estimasi(plat, bacaan) : temuan_bengkel::wo(plat, bacaan),
            .saatTersimpan = tersimpan,
            .muatTersentuh = [this] { return _bacaBooking(); }};
}

QCoro::Task<void> FormWoBaruState::_bacaBooking()
{
    // The booking the form came from, as the service holds it now.
    const std::optional<wo_api::BookingUntukWo> b = _opsi.dariBooking;
    // The booking is read again only after a lost answer, and only for a booking with a code.
    if (!_putus || !b || b->kode.isEmpty())
        co_return;
    const QPointer<FormWoBaruState> diri(this);
    try {
        const BookingRuvo baru = co_await booking_api::muatBooking(b->id, b->kode);
        // The form may have been destroyed during the read, so the sentence is stored only if it
        // still exists.
        if (diri)
            _keadaanBooking =
                b->kode + QStringLiteral(" sekarang ") + status_booking::label(baru.status) + u'.';
    } catch (...) {
        qCWarning(catatan::woForm) << "booking" << b->kode
                                   << "tidak termuat:" << galat_halaman::teks(std::current_exception());
    }
}

void FormWoBaruState::_tutupKeTemuan(const std::optional<HasilBuat>& ditemukan, bool estimasi)
{
    // The form closes onto the found record only when there is an error line to pass along and an
    // opener to receive it.
    if (ditemukan && _galat && _opsi.saatDitemukan)
        _opsi.saatDitemukan(*ditemukan, estimasi, *_galat);
}

QCoro::Task<void> FormWoBaruState::simpan(bool cetak)
{
    auto hasil = std::make_shared<HasilBuat>();
    auto ditemukan = std::make_shared<std::optional<HasilBuat>>();
    const PermintaanWoBaru p = susunPermintaan();
    PelaksanaAksi::Langkah langkah{.kirim = [hasil, p] { return buatWo(hasil, p); },
                                   .tanpaId = _tanpaId(QStringLiteral("WO baru"), false,
                                                       IngatanTakPasti::sidikDari(p.json()), ditemukan)};
    // Nothing of the form is touched unless it saved and is still there.
    const QString cekDulu = QStringLiteral("WO mungkin sudah tersimpan — cek daftar dulu sebelum mencoba lagi agar "
                                           "tidak ganda.");
    const QPointer<FormWoBaruState> diri(this);
    const bool ok = co_await _kirimSimpan(std::move(langkah), cekDulu);
    if (!diri)
        co_return;
    // A save that did not complete may still close the form, through a record found after a lost
    // answer.
    if (ok && _opsi.saatWoTersimpan)
        _opsi.saatWoTersimpan(*hasil, cetak);
    else if (!ok)
        _tutupKeTemuan(*ditemukan, false);
}

QCoro::Task<void> FormWoBaruState::_simpanSebagaiEstimasi(std::optional<QString> berlakuSampai,
                                                          QString catatan)
{
    auto hasil = std::make_shared<HasilBuat>();
    const PermintaanWoBaru p = susunPermintaan();
    // The estimate's fingerprint covers the full body, including its validity and note.
    const QString sidik =
        IngatanTakPasti::sidikDari(estimasi_api::susunBadanEstimasi(p, berlakuSampai, catatan));
    auto ditemukan = std::make_shared<std::optional<HasilBuat>>();
    PelaksanaAksi::Langkah langkah{
        .kirim = [hasil, p, berlakuSampai,
                  catatan] { return buatEstimasi(hasil, p, berlakuSampai, catatan); },
        .tanpaId = _tanpaId(QStringLiteral("Estimasi baru"), true, sidik, ditemukan)};
    const QString cekDulu = QStringLiteral("Estimasi mungkin sudah tersimpan — cek layar Estimasi dulu sebelum mencoba "
                                           "lagi agar tidak ganda.");
    const QPointer<FormWoBaruState> diri(this);
    const bool ok = co_await _kirimSimpan(std::move(langkah), cekDulu);
    if (!diri)
        co_return;
    if (ok && _opsi.saatEstimasiTersimpan)
        _opsi.saatEstimasiTersimpan(*hasil);
    else if (!ok)
        _tutupKeTemuan(*ditemukan, true);
}

void FormWoBaruState::simpanUtama()
{
    // Estimate mode goes through the validity dialog. The work-order path here never prints.
    if (_isi.estimasi)
        simpanEstimasi();
    else
        simpan(false);
}

QCoro::Task<void> FormWoBaruState::simpanEstimasi()
{
    // These checks run before the question is asked. _kirimSimpan repeats them when the request is
    // made.
    if (sibuk() || !_bolehSimpan() || !_opsi.tanyaEstimasi)
        co_return;
    QPointer<FormWoBaruState> diri(this);
    const std::optional<IsiSimpanEstimasi> isi = co_await _opsi.tanyaEstimasi();
    // If the form is gone or the dialog was cancelled, nothing is sent.
    if (!diri || !isi)
        co_return;
    co_await _simpanSebagaiEstimasi(isi->berlakuSampai, isi->catatan);
}

void FormWoBaruState::tutup()
{
    // Closing does not check for a save in progress; the opener's callback decides what to do.
    if (_opsi.saatTutup)
        _opsi.saatTutup();
}
