/*
 * Runs the work-order page's actions for its buttons and menus. Each action first returns when the
 * page state is busy, then asks for what it needs through a dialog, and rechecks through a
 * QPointer that the object still lives after the wait. It then builds a task that calls wo_api, a
 * text naming the write, and a predicate telling when a reloaded work order shows the write
 * stored. All of these go to WoPageState::aksi, which runs the write and its reload. The current
 * user is read through the given callback on each check, so permissions follow whoever is signed
 * in.
 */
#include "screens/wo/aksi_wo.h"

#include "data/menu.h"
#include "screens/wo/dialog_aksi_wo.h"
#include "screens/wo/dialog_ubah_item.h"
#include "screens/wo/wo_page_state.h"
#include "services/cetak_wo_layanan.h"
#include "services/wo_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "utils/format.h"

#include <QPointer>

#include <algorithm>

// Every task and text below is named before the co_await that takes it:
// this compiler destroys a lambda temporary of a co_await expression twice.

namespace {

// The notes a person wrote on the work order in these words.
qsizetype jumlahCatatan(const WoRuvo& wo, const QString& teks)
{
    // Only manual notes count, and the text must match exactly after trimming, with case kept;
    // callers pass text that is already trimmed.
    return std::count_if(wo.catatan.cbegin(), wo.catatan.cend(),
                         [&teks](const CatatanWoRuvo& c) { return c.manual && c.teks.trimmed() == teks; });
}

// The board's list, then the shown work order.
QCoro::Task<void> muatPapanDanWo(QPointer<WoPageState> s)
{
    // The state is checked before each awaited step, because the first load may end after the page
    // state is gone.
    if (s)
        co_await s->muat(true);
    if (s)
        co_await s->muatDetail();
}

} // namespace

AksiWo::AksiWo(WoPageState* s, QWidget* konteks, std::function<std::optional<PenggunaContoh>()> pengguna, QObject* parent)
    : QObject(parent)
    , _s(s)
    , _konteks(konteks)
    , _pengguna(std::move(pengguna))
{
}

bool AksiWo::bisaKasir() const
{
    const std::optional<PenggunaContoh> u = _pengguna();
    // No signed-in user means no cashier access; otherwise the cashier menu's own rule decides.
    return u && Menu(Menu::kasir).bisa(*u);
}

bool AksiWo::_punya(const QString& izin) const
{
    const std::optional<PenggunaContoh> u = _pengguna();
    // The permission is a plain membership test on the user's list; no user means false.
    return u && u->izin.contains(izin);
}

QCoro::Task<void> AksiWo::mulai(WoRuvo wo)
{
    if (_s->sibuk())
        co_return;
    // A work order that already has a mechanic starts directly, without asking who works on it.
    if (wo.mekanikId) {
        co_await _s->mulai(std::move(wo));
        co_return;
    }
    QPointer<AksiWo> diri(this);
    const QString judul = QStringLiteral("Siapa yang mengerjakan ") + wo.kode + QStringLiteral("?");
    const std::optional<MekanikRuvo> m =
        co_await dialog_aksi_wo::tampilkanDialogMekanik(_konteks, _s->daftarMekanik(), judul);
    // A cancelled dialog, or an object destroyed while it was open, ends the action with nothing
    // sent.
    if (!diri || !m)
        co_return;
    co_await _s->mulaiDenganMekanik(std::move(wo), *m);
}

QCoro::Task<void> AksiWo::tungguPart(WoRuvo wo)
{
    if (_s->sibuk())
        co_return;
    QPointer<AksiWo> diri(this);
    const QString judul = QStringLiteral("Tandai menunggu part");
    const QString keterangan = wo.kode + QStringLiteral(" · ") + wo.plat;
    const QString petunjuk = QStringLiteral("Part apa yang ditunggu? (boleh dikosongkan)");
    const QString tombol = QStringLiteral("Tandai");
    // The reason may come back empty, as the prompt allows; only a cancel returns none.
    const std::optional<QString> alasan
        = co_await dialog_aksi_wo::tampilkanDialogAlasan(_konteks, judul, keterangan, petunjuk, tombol);
    if (!diri || !alasan)
        co_return;
    WoPageState::Aksi tugas = [id = wo.id, teks = *alasan]() { return wo_api::tungguPartWo(id, teks); };
    const QString sukses = wo.kode + QStringLiteral(" menunggu part");
    const QString kiriman = QStringLiteral("Tunggu Part ") + wo.kode;
    WoPageState::Berlaku ditahan = [](const WoRuvo& w) { return w.tahapWo() == TahapWoRuvo::hold; };
    co_await _s->aksi(wo, kiriman, jenis_tulisan::tahapWo, std::move(ditahan), std::move(tugas), sukses);
}

QCoro::Task<void> AksiWo::maju(WoRuvo wo)
{
    if (_s->sibuk())
        co_return;
    // The next stage depends on the current one: from work the order goes to ready, and from any
    // other stage it goes back to work. For example, a held order gets the text " dikerjakan lagi"
    // and expects work after the reload.
    const bool keSelesai = wo.tahapWo() == TahapWoRuvo::work;
    WoPageState::Aksi tugas = [id = wo.id]() { return wo_api::majuTahapWo(id); };
    const QString sukses = wo.kode + (keSelesai ? QStringLiteral(" siap dibayar") : QStringLiteral(" dikerjakan lagi"));
    // The service picks the next stage from the one it holds: after a lost
    // answer the other step (the reload's button) is a different write on
    // this work order and asks first, naming the stage the reload shows.
    const QString kiriman = (keSelesai ? QStringLiteral("→ Selesai ") : QStringLiteral("→ Dikerjakan ")) + wo.kode;
    const TahapWoRuvo* tujuan = keSelesai ? &TahapWoRuvo::ready : &TahapWoRuvo::work;
    // The predicate compares the reloaded stage with the target picked at the press, not with
    // whatever stage the service chooses later.
    WoPageState::Berlaku sampai = [tujuan](const WoRuvo& w) { return w.tahapWo() == *tujuan; };
    co_await _s->aksi(wo, kiriman, jenis_tulisan::tahapWo, std::move(sampai), std::move(tugas), sukses);
}

QCoro::Task<void> AksiWo::selesaikanKlaim(WoRuvo wo)
{
    if (_s->sibuk())
        co_return;
    // Finishing a claim takes two presses. The first press on a work order that is not armed arms
    // it and warns, then stops. A second press on the same id disarms it and sends. For example,
    // pressing on id 7 while another id is armed re-arms 7 and sends nothing.
    if (_s->klaimSiap() != wo.id) {
        _s->aturKlaimSiap(wo.id);
        _s->kilasan()->kilas(QStringLiteral("Klik \"Yakin selesaikan?\" sekali lagi — beban garansi dicatat dan tidak "
                                            "bisa dibatalkan."),
            false, 6000);
        co_return;
    }
    _s->aturKlaimSiap(std::nullopt);
    // The charge is shared between the task, which writes it from the service's answer, and this
    // coroutine, which reads it after aksi; it stays 0 unless the task completed.
    auto beban = std::make_shared<qint64>(0);
    QPointer<WoPageState> s(_s);
    WoPageState::Aksi tugas = [id = wo.id, beban]() -> QCoro::Task<void> {
        *beban = co_await wo_api::selesaikanKlaimGaransiWo(id);
    };
    const QString sukses = QStringLiteral("Klaim garansi ") + wo.kode + QStringLiteral(" selesai");
    const QString kiriman = QStringLiteral("Penyelesaian klaim ") + wo.kode;
    WoPageState::Berlaku selesai = [](const WoRuvo& w) { return w.garansiSelesai; };
    const bool ok =
        co_await _s->aksi(wo, kiriman, jenis_tulisan::klaimWo, std::move(selesai), std::move(tugas), sukses);
    // The charge is shown only when aksi reports success and the page state still exists.
    if (ok && s)
        s->kilasan()->kilas(sukses + QStringLiteral(" · beban ") + format::rp(double(*beban)), false, 6000);
}

QCoro::Task<void> AksiWo::batalkan(WoRuvo wo)
{
    if (_s->sibuk())
        co_return;
    QPointer<AksiWo> diri(this);
    const QString judul = QStringLiteral("Batalkan ") + wo.kode + QStringLiteral("?");
    const QString keterangan = QStringLiteral("WO yang dibatalkan hilang dari antrean dan reservasi part dilepas.");
    const QString petunjuk = QStringLiteral("Alasan pembatalan");
    const QString tombol = QStringLiteral("Batalkan WO");
    const std::optional<QString> alasan
        = co_await dialog_aksi_wo::tampilkanDialogAlasan(_konteks, judul, keterangan, petunjuk, tombol, true, true);
    if (!diri || !alasan)
        co_return;
    WoPageState::Aksi tugas = [id = wo.id, teks = *alasan]() { return wo_api::batalkanWo(id, teks); };
    const QString sukses = wo.kode + QStringLiteral(" dibatalkan");
    const QString kiriman = QStringLiteral("Pembatalan ") + wo.kode;
    WoPageState::Berlaku batal = [](const WoRuvo& w) { return w.tahapWo() == TahapWoRuvo::cancelled; };
    co_await _s->aksi(wo, kiriman, jenis_tulisan::batalWo, std::move(batal), std::move(tugas), sukses);
}

QCoro::Task<void> AksiWo::gantiMekanik(WoRuvo wo)
{
    if (_s->sibuk())
        co_return;
    const QString judul = wo.mekanikId
        ? QStringLiteral("Pindahkan ") + wo.kode + QStringLiteral(" dari ") + wo.mekanikNama.value_or(QStringLiteral("-"))
            + QStringLiteral(" ke…")
        : QStringLiteral("Tugaskan ") + wo.kode + QStringLiteral(" ke siapa?");
    QPointer<AksiWo> diri(this);
    const std::optional<MekanikRuvo> m
        = co_await dialog_aksi_wo::tampilkanDialogMekanik(_konteks, _s->daftarMekanik(), judul);
    if (!diri || !m)
        co_return;
    // Choosing the mechanic who already holds the work order only flashes a notice; nothing is
    // written.
    if (wo.mekanikId == m->id) {
        _s->kilasan()->kilas(m->nama + QStringLiteral(" sudah mengerjakan ") + wo.kode + QStringLiteral("."));
        co_return;
    }
    WoPageState::Aksi tugas = [id = wo.id, mid = m->id]() { return wo_api::tugaskanMekanikWo(id, mid); };
    const QString sukses = wo.kode + QStringLiteral(" dikerjakan ") + m->nama;
    const QString kiriman = QStringLiteral("Mekanik ") + wo.kode + QStringLiteral(" (") + m->nama + u')';
    // After the assignment the shown detail is reloaded as well.
    WoPageState::Aksi sesudah = _muatDetail();
    WoPageState::Berlaku ditugaskan = [mid = m->id](const WoRuvo& w) { return w.mekanikId == mid; };
    co_await _s->aksi(wo, kiriman, jenis_tulisan::mekanikWo, std::move(ditugaskan), std::move(tugas), sukses,
                      std::move(sesudah));
}

void AksiWo::keKasir(const WoRuvo& wo)
{
    // Only a user with cashier access can hand a work order to the cashier, and only a
    // non-warranty order in the ready stage; anything else returns silently.
    if (!bisaKasir() || wo.garansi || wo.tahapWo() != TahapWoRuvo::ready)
        return;
    // The work order's id is set for the cashier first, so the cashier menu has it when it opens.
    wo_api::woUntukKasir().atur(wo.id);
    _s->bukaMenu(Menu::kasir);
}

QCoro::Task<void> AksiWo::cetakWo(WoRuvo wo)
{
    // Printing does not wait for a free page; its result message is flashed as an error when the
    // print did not succeed.
    _s->kilasan()->kilas(QStringLiteral("Mengirim ") + wo.kode + QStringLiteral(" ke printer…"));
    QPointer<WoPageState> s(_s);
    const HasilCetak hasil = co_await cetak_wo_layanan::cetakWoLengkap(wo);
    if (s)
        s->kilasan()->kilas(hasil.pesan, !hasil.ok, 5000);
}

QCoro::Task<void> AksiWo::ubahKm(WoRuvo wo)
{
    if (_s->sibuk())
        co_return;
    QPointer<AksiWo> diri(this);
    const QString awal = wo.odometer ? format::angka(*wo.odometer) : QString();
    const QString judul = QStringLiteral("Ubah kilometer ") + wo.kode;
    const QString keterangan = QStringLiteral("Km kendaraan ikut diperbarui bila lebih besar dari catatan sebelumnya.");
    const std::optional<QString> jawab
        = co_await dialog_aksi_wo::tampilkanDialogUbahTeks(_konteks, awal, judul, keterangan, true);
    if (!diri || !jawab)
        co_return;
    // Only the digits are kept, so "12.345 km" becomes 12345. An answer with no digits fails the
    // conversion, and a value equal to the current odometer also sends nothing.
    QString angka;
    for (const QChar c : *jawab)
        if (c.isDigit())
            angka += c;
    bool ok = false;
    const qint64 km = angka.toLongLong(&ok);
    if (!ok || km == wo.odometer)
        co_return;
    WoPageState::Aksi tugas = [id = wo.id, km]() { return wo_api::ubahOdometerWo(id, km); };
    const QString sukses = QStringLiteral("Kilometer ") + wo.kode + QStringLiteral(" diubah");
    const QString kiriman = QStringLiteral("Kilometer ") + wo.kode + QStringLiteral(" (") + format::angka(km) + u')';
    WoPageState::Aksi sesudah = _muatDetail();
    WoPageState::Berlaku diubah = [km](const WoRuvo& w) { return w.odometer == km; };
    co_await _s->aksi(wo, kiriman, jenis_tulisan::kmWo, std::move(diubah), std::move(tugas), sukses,
                      std::move(sesudah));
}

QCoro::Task<void> AksiWo::ubahKeluhan(WoRuvo wo)
{
    if (_s->sibuk())
        co_return;
    QPointer<AksiWo> diri(this);
    const QString judul = QStringLiteral("Ubah keluhan ") + wo.kode;
    const QString keterangan = QStringLiteral("Perubahan tercatat di Catatan Mekanik. Maksimal 1.000 karakter.");
    const std::optional<QString> jawab
        = co_await dialog_aksi_wo::tampilkanDialogUbahTeks(_konteks, wo.keluhan, judul, keterangan, false, 3);
    // An answer equal to the current complaint after trimming is ignored. The answer is sent as
    // typed, while the predicate compares trimmed text.
    if (!diri || !jawab || *jawab == wo.keluhan.trimmed())
        co_return;
    WoPageState::Aksi tugas = [id = wo.id, teks = *jawab]() { return wo_api::ubahKeluhanWo(id, teks); };
    const QString sukses = QStringLiteral("Keluhan ") + wo.kode + QStringLiteral(" diubah");
    const QString kiriman = QStringLiteral("Keluhan ") + wo.kode;
    WoPageState::Aksi sesudah = _muatDetail();
    WoPageState::Berlaku diubah = [teks = jawab->trimmed()](const WoRuvo& w) {
        return w.keluhan.trimmed() == teks;
    };
    co_await _s->aksi(wo, kiriman, jenis_tulisan::keluhanWo, std::move(diubah), std::move(tugas), sukses,
                      std::move(sesudah));
}

QCoro::Task<void> AksiWo::ubahItem(WoRuvo wo)
{
    QPointer<WoPageState> s(_s);
    // The editor gets bisaDiskon from the kasir.update permission and bolehModal from
    // payroll.read.
    const bool bisaDiskon = _punya(QStringLiteral("kasir.update"));
    const bool bolehModal = _punya(QStringLiteral("payroll.read"));
    // After a lost answer the board and the record behind the editor
    // reload, and the question names the lines they show.
    dialog_ubah_item::Pembuka pembuka{
        .muatUlang = [s] { return muatPapanDanWo(s); },
        .tersimpan = [s, id = wo.id] { return s ? s->itemTersimpan(id) : std::nullopt; },
        .tersimpanPutus =
            [s](const QString& garis) {
                if (s)
                    s->kilasan()->tahan(garis);
            }};
    const bool tersimpan =
        co_await dialog_ubah_item::tampilkanDialogUbahItem(_konteks, wo, bisaDiskon, bolehModal, std::move(pembuka));
    // When the editor reports a save, the board list and then the shown work order reload, each
    // only while the state exists.
    if (!tersimpan || !s)
        co_return;
    s->kilasan()->kilas(QStringLiteral("Item ") + wo.kode + QStringLiteral(" diperbarui"));
    co_await s->muat(true);
    if (s)
        co_await s->muatDetail();
}

WoPageState::Aksi AksiWo::_muatDetail() const
{
    // The returned step reloads the detail through the page state held at the time of the call.
    return [s = _s]() { return s->muatDetail(); };
}

QCoro::Task<void> AksiWo::centang(const WoRuvo& wo, const ItemWoRuvo& baris)
{
    return _s->centang(wo, baris);
}

QCoro::Task<void> AksiWo::kirimCatatan(WoRuvo wo)
{
    const QString teks = _s->teksCatatan().trimmed();
    // An input that is empty after trimming, or a busy page, sends nothing.
    if (teks.isEmpty() || _s->sibuk())
        co_return;
    WoPageState::Aksi tugas = [id = wo.id, teks]() { return wo_api::kirimCatatanWo(id, teks); };
    const QString sukses = QStringLiteral("Catatan terkirim");
    // The input empties (and the note shows) before the guard opens: a
    // second Enter finds it empty.
    WoPageState::Aksi sesudah = [s = _s]() { return s->catatanTerkirim(); };
    const QString kiriman = QStringLiteral("Catatan ") + wo.kode;
    // Stored when the record holds one more note of these words than it
    // held at the press (an older note may say the same).
    const std::optional<WoRuvo> kini =
        _s->detail() && _s->detail()->id == wo.id ? _s->detail() : std::optional(wo);
    WoPageState::Berlaku tercatat = [teks, awal = jumlahCatatan(*kini, teks)](const WoRuvo& w) {
        return jumlahCatatan(w, teks) > awal;
    };
    // Shown stored after a lost answer: the input empties as after a
    // completed note (unless it holds something else by now), so that
    // nothing invites the same note again.
    std::function<void()> kosongkan = [s = _s, id = wo.id, teks] {
        const std::optional<WoRuvo> w = s->terpilih();
        // The input is cleared only while this work order is still selected and the input still
        // holds the same note.
        if (w && w->id == id && s->teksCatatan().trimmed() == teks)
            s->aturTeksCatatan(QString());
    };
    co_await _s->aksi(wo, kiriman, jenis_tulisan::catatanWo, std::move(tercatat), std::move(tugas), sukses,
                      std::move(sesudah), std::move(kosongkan));
}
