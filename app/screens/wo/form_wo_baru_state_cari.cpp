// The intake form's loads and searches: the catalogue of the vehicle's kind,
// the symptoms and customer tiers, the plate lookup, and the service and part
// searches. Each answer is dropped when the form is gone or a newer request
// (or text) has taken its place.
#include "screens/wo/form_wo_baru_state.h"

#include "services/api_klien.h"
#include "services/galat_halaman.h"
#include "services/kasir_api.h"
#include "services/wo_api.h"
#include "utils/catatan.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

// ---- Catalogue and master data ----

QCoro::Task<void> FormWoBaruState::_muatKatalogForm(bool mobil)
{
    // Each catalogue load takes a fresh number. An answer is applied or reported only if its
    // number is still the current one when it arrives, so an older load that finishes late never
    // overwrites a newer one.
    const int nomor = ++_nomorKatalog;
    // The guard turns null if the state is destroyed while the coroutine waits. That is why every
    // branch after an await checks it before touching a member.
    QPointer<FormWoBaruState> diri(this);
    QList<ItemKatalog> jasa, part;
    try {
        // Both requests run side by side and are applied together.
        auto tugasJasa = kasir_api::muatKatalog({.populer = true, .jenis = QStringLiteral("jasa"), .mobil = mobil});
        auto tugasPart = kasir_api::muatKatalog({.jenis = QStringLiteral("part"), .mobil = mobil});
        jasa = co_await std::move(tugasJasa);
        part = co_await std::move(tugasPart);
    } catch (...) {
        // The exception is captured first, so its message is built only if the form still exists
        // and this load is still the current one.
        const std::exception_ptr gagal = std::current_exception();
        if (!diri || nomor != _nomorKatalog)
            co_return;
        _galat = QStringLiteral("Katalog gagal dimuat: ") + galat_halaman::teks(gagal);
        Q_EMIT berubah();
        co_return;
    }
    // A load for the other kind (a quick switch) is not applied.
    if (!diri || nomor != _nomorKatalog || mobil != _isi.mobil)
        co_return;
    // The new catalogue replaces the old one and yields the top services. Any service search in
    // progress is then dropped, because its results came from the previous catalogue.
    _jasaTeratas = _katalog.terapkanKatalog(jasa, part);
    _timerJasa->stop();
    const bool adaCari = !_teksJasa.isEmpty();
    _hasilJasa.reset();
    _teksJasa.clear();
    // Chosen services that the new catalogue lacks are removed. For example, chosen {A, B} with
    // only A in the new catalogue leaves {A}.
    QStringList tetap;
    for (const QString& k : _isi.jasaDipilih)
        if (_katalog.jasa().punya(k))
            tetap << k;
    _isi.jasaDipilih = tetap;
    // The view is told to clear its field only when there was search text to clear.
    if (adaCari)
        Q_EMIT teksJasaDikosongkan();
    Q_EMIT hasilJasaBerubah();
    Q_EMIT berubah();
}

// Master data loads the symptoms and then the customer tiers, one after the other. If either
// request throws, the failure is only logged, and the form keeps its current symptoms and tiers.
QCoro::Task<void> FormWoBaruState::_muatMasterForm()
{
    QPointer<FormWoBaruState> diri(this);
    QList<GejalaRuvo> gejala;
    QList<TipePelangganRuvo> tipe;
    try {
        gejala = co_await wo_api::muatGejala();
        tipe = co_await wo_api::muatTipePelanggan();
    } catch (const std::exception& e) {
        qCWarning(catatan::woForm) << "data master form tidak termuat:" << e.what();
        co_return;
    }
    // The form may have closed while the second request ran; nothing is applied then.
    if (!diri)
        co_return;
    _katalog.terapkanGejala(gejala);
    _tipe = tipe;
    Q_EMIT berubah();
}

// ---- Plate lookup ----

void FormWoBaruState::_platBerubah()
{
    // Nothing is shown while a lookup runs; every keystroke makes the
    // answers still on their way stale.
    if (_cariPlat.mencari())
        return;
    // With no vehicle chosen yet, a finished lookup picks a vehicle at once if its plate equals
    // the typed text after both pass through normPlat.
    if (!_kendaraan) {
        const QString norm = wo_baru::normPlat(_cariPlat.teks());
        for (const KendaraanDitemukan& k : _cariPlat.hasil()) {
            if (wo_baru::normPlat(k.plat) == norm) {
                // A copy is passed, so the argument does not refer into the lookup's own result
                // list, which pakaiKendaraan then stops.
                pakaiKendaraan(KendaraanDitemukan(k));
                return;
            }
        }
    }
    Q_EMIT saranBerubah();
    Q_EMIT berubah();
}

void FormWoBaruState::pakaiKendaraan(const KendaraanDitemukan& k)
{
    _kendaraan = k;
    // The call fills the form from the vehicle and reports whether the vehicle kind changed. Only
    // then is the catalogue reloaded, for the kind now in the form.
    const bool gantiJenis = wo_baru::pakaiKendaraan(_isi, k);
    // The plate now shows as stored; a lookup pending for the typed text is moot.
    _cariPlat.hentikan();
    Q_EMIT saranBerubah();
    Q_EMIT berubah();
    if (gantiJenis)
        _muatKatalogForm(_isi.mobil);
}

// ---- Services ----

QList<QPair<QString, form_wo_baru::NamaHarga>> FormWoBaruState::jasaTampil() const
{
    return _katalog.jasaTampil(_hasilJasa, _jasaTeratas, _isi.jasaDipilih);
}

// Every call stops the pending remote search. Blank or space-only text clears the results without
// searching. Other text gets an immediate local match and restarts the timer, so the remote search
// follows only a pause in typing.
void FormWoBaruState::cariJasa(const QString& teks)
{
    _timerJasa->stop();
    _teksJasa = teks;
    if (teks.trimmed().isEmpty()) {
        _hasilJasa.reset();
        Q_EMIT hasilJasaBerubah();
        Q_EMIT berubah();
        return;
    }
    _hasilJasa = _katalog.cariJasaLokal(teks);
    Q_EMIT hasilJasaBerubah();
    Q_EMIT berubah();
    _timerJasa->start();
}

QCoro::Task<void> FormWoBaruState::_jalankanCariJasa()
{
    // The text and the kind are copied before the await, because both can change while the request
    // runs.
    const QString teks = _teksJasa;
    const QString q = teks.trimmed().toLower();
    const bool mobil = _isi.mobil;
    QPointer<FormWoBaruState> diri(this);
    QList<ItemKatalog> hasil;
    try {
        // Named before the await: this compiler may destroy a braced
        // temporary inside co_await twice.
        kasir_api::OpsiKatalog opsi{.q = teks, .jenis = QStringLiteral("jasa"), .mobil = mobil};
        hasil = co_await kasir_api::muatKatalog(std::move(opsi));
    } catch (...) {
        qCWarning(catatan::woForm) << "cari jasa gagal:" << galat_halaman::teks(std::current_exception());
        co_return;
    }
    // The answer is applied only if the trimmed, lowercased text still matches what was sent. For
    // example, "Oli" sent and "oli " now still applies, while "oli g" drops it. A blank query is
    // never applied.
    if (!diri || _teksJasa.trimmed().toLower() != q || q.isEmpty())
        co_return;
    _hasilJasa = _katalog.tambahJasa(hasil);
    Q_EMIT hasilJasaBerubah();
    Q_EMIT berubah();
}

void FormWoBaruState::alihJasa(const QString& kunci)
{
    ubah([&](FormWo& f) { wo_baru::alihJasa(f, kunci); });
}

void FormWoBaruState::_akhiriCariJasa()
{
    // Clearing goes through cariJasa with empty text, which stops the timer and resets the
    // results.
    const bool adaCari = !_teksJasa.isEmpty();
    cariJasa(QString());
    if (adaCari)
        Q_EMIT teksJasaDikosongkan();
}

// Enter in the service search returns true when it changed the selection. It returns false when
// the list is empty or every shown service is already chosen.
bool FormWoBaruState::enterJasa(std::optional<int> sorot)
{
    const auto tampil = jasaTampil();
    // A highlighted row in range toggles that row's service. The search is ended only if a search
    // result was showing, so toggling from the top list leaves the field alone.
    if (sorot && *sorot >= 0 && *sorot < tampil.size()) {
        wo_baru::alihJasa(_isi, tampil[*sorot].first);
        Q_EMIT berubah();
        if (_hasilJasa)
            _akhiriCariJasa();
        return true;
    }
    // With no highlight, the first shown service not yet chosen is added, and the search is ended.
    for (const auto& [kunci, jasa] : tampil) {
        if (!_isi.jasaDipilih.contains(kunci)) {
            _isi.jasaDipilih << kunci;
            Q_EMIT berubah();
            _akhiriCariJasa();
            return true;
        }
    }
    return false;
}

// ---- Parts ----

QList<qint64> FormWoBaruState::kandidatPart() const { return _katalog.kandidatPart(_cariPart.teks(), _hasilPart); }

void FormWoBaruState::aturSorotPart(int i)
{
    // The highlight stays within the first eight candidates. For example, three candidates and i =
    // 5 give 2, and no candidates give 0. The change signal fires only when the value actually
    // moves.
    const int baris = std::min<int>(kandidatPart().size(), 8);
    const int baru = baris == 0 ? 0 : std::clamp(i, 0, baris - 1);
    if (baru == _sorot)
        return;
    _sorot = baru;
    Q_EMIT berubah();
}

void FormWoBaruState::geserSorotPart(int arah) { aturSorotPart(_sorot + arah); }

void FormWoBaruState::cariPart(const QString& teks)
{
    // Each new text starts the highlight again at the first row.
    _sorot = 0;
    _cariPart.ketik(teks);
    Q_EMIT berubah();
}

void FormWoBaruState::_partBerubah()
{
    // While a part search runs, the previous candidates stay. Finished results are registered in
    // the catalogue, and their ids, in order, become the candidates.
    if (_cariPart.mencari())
        return;
    _katalog.daftarkanPart(_cariPart.hasil());
    _hasilPart.clear();
    for (const ItemKatalog& i : _cariPart.hasil())
        _hasilPart.append(i.id);
    _sorot = 0;
    Q_EMIT berubah();
}

bool FormWoBaruState::tambahPart(qint64 id)
{
    // A part whose stock is zero or less is refused with false, and the form is left untouched.
    if (_katalog.stok(id) <= 0)
        return false;
    // One unit is added. The search is then stopped and its candidates cleared, so the next list
    // starts from empty text.
    wo_baru::ubahQtyPart(_isi, id, 1);
    const bool adaTeks = !_cariPart.teks().isEmpty();
    _cariPart.hentikan();
    _hasilPart.clear();
    _sorot = 0;
    if (adaTeks)
        Q_EMIT teksPartDikosongkan();
    Q_EMIT berubah();
    return true;
}

void FormWoBaruState::setQ(qint64 id, qint64 perubahan)
{
    // The change may be negative; the delete button passes minus the whole quantity.
    ubah([&](FormWo& f) { wo_baru::ubahQtyPart(f, id, perubahan); });
}
