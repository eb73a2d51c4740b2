#include "screens/wo/aksi_wo.h"

#include "data/menu.h"
#include "screens/wo/dialog_aksi_wo.h"
#include "screens/wo/wo_page_state.h"
#include "services/wo_api.h"
#include "utils/format.h"
#include "widgets/kilasan.h"

#include <QPointer>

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
    return u && Menu(Menu::kasir).bisa(*u);
}

QCoro::Task<void> AksiWo::mulai(WoRuvo wo)
{
    std::optional<qint64> mekanik = wo.mekanikId;
    if (!mekanik) {
        QPointer<AksiWo> diri(this);
        const std::optional<MekanikRuvo> m = co_await dialog_aksi_wo::tampilkanDialogMekanik(
            _konteks, _s->_daftarMekanik(), QStringLiteral("Siapa yang mengerjakan ") + wo.kode + QStringLiteral("?"));
        if (!diri || !m)
            co_return;
        mekanik = m->id;
    }
    co_await _s->_aksi([wo, mekanik]() { return wo_api::mulaiKerjaWo(wo, mekanik); },
        wo.kode + QStringLiteral(" mulai dikerjakan"));
}

QCoro::Task<void> AksiWo::tungguPart(WoRuvo wo)
{
    QPointer<AksiWo> diri(this);
    const std::optional<QString> alasan = co_await dialog_aksi_wo::tampilkanDialogAlasan(_konteks,
        QStringLiteral("Tandai menunggu part"), wo.kode + QStringLiteral(" · ") + wo.plat,
        QStringLiteral("Part apa yang ditunggu? (boleh dikosongkan)"), QStringLiteral("Tandai"));
    if (!diri || !alasan)
        co_return;
    const QString teks = *alasan;
    co_await _s->_aksi([id = wo.id, teks]() { return wo_api::tungguPartWo(id, teks); },
        wo.kode + QStringLiteral(" menunggu part"));
}

QCoro::Task<void> AksiWo::maju(WoRuvo wo)
{
    const bool keSelesai = wo.tahapWo() == TahapWoRuvo::work;
    co_await _s->_aksi([id = wo.id]() { return wo_api::majuTahapWo(id); },
        wo.kode + (keSelesai ? QStringLiteral(" siap dibayar") : QStringLiteral(" dikerjakan lagi")));
}

QCoro::Task<void> AksiWo::selesaikanKlaim(WoRuvo wo)
{
    if (_s->_klaimSiap() != wo.id) {
        _s->aturKlaimSiap(wo.id);
        _s->kilasan()->kilas(QStringLiteral("Klik \"Yakin selesaikan?\" sekali lagi — beban garansi dicatat dan tidak "
                                            "bisa dibatalkan."),
            false, 6000);
        co_return;
    }
    _s->aturKlaimSiap(std::nullopt);
    auto beban = std::make_shared<qint64>(0);
    QPointer<WoPageState> s(_s);
    const bool ok = co_await _s->_aksi(
        [id = wo.id, beban]() -> QCoro::Task<void> { *beban = co_await wo_api::selesaikanKlaimGaransiWo(id); },
        QStringLiteral("Klaim garansi ") + wo.kode + QStringLiteral(" selesai"));
    if (ok && s)
        s->kilasan()->kilas(QStringLiteral("Klaim garansi ") + wo.kode + QStringLiteral(" selesai · beban ")
                + format::rp(double(*beban)),
            false, 6000);
}

QCoro::Task<void> AksiWo::batalkan(WoRuvo wo)
{
    QPointer<AksiWo> diri(this);
    const std::optional<QString> alasan = co_await dialog_aksi_wo::tampilkanDialogAlasan(_konteks,
        QStringLiteral("Batalkan ") + wo.kode + QStringLiteral("?"),
        QStringLiteral("WO yang dibatalkan hilang dari antrean dan reservasi part dilepas."),
        QStringLiteral("Alasan pembatalan"), QStringLiteral("Batalkan WO"), true, true);
    if (!diri || !alasan)
        co_return;
    const QString teks = *alasan;
    co_await _s->_aksi(
        [id = wo.id, teks]() { return wo_api::batalkanWo(id, teks); }, wo.kode + QStringLiteral(" dibatalkan"));
}

QCoro::Task<void> AksiWo::gantiMekanik(WoRuvo wo)
{
    const QString judul = wo.mekanikId
        ? QStringLiteral("Pindahkan ") + wo.kode + QStringLiteral(" dari ") + wo.mekanikNama.value_or(QStringLiteral("-"))
            + QStringLiteral(" ke…")
        : QStringLiteral("Tugaskan ") + wo.kode + QStringLiteral(" ke siapa?");
    QPointer<AksiWo> diri(this);
    const std::optional<MekanikRuvo> m
        = co_await dialog_aksi_wo::tampilkanDialogMekanik(_konteks, _s->_daftarMekanik(), judul);
    if (!diri || !m)
        co_return;
    if (wo.mekanikId == m->id) {
        _s->kilasan()->kilas(m->nama + QStringLiteral(" sudah mengerjakan ") + wo.kode + QStringLiteral("."));
        co_return;
    }
    QPointer<WoPageState> s(_s);
    const bool ok = co_await _s->_aksi([id = wo.id, mid = m->id]() { return wo_api::tugaskanMekanikWo(id, mid); },
        wo.kode + QStringLiteral(" dikerjakan ") + m->nama);
    if (ok && s)
        co_await s->_muatDetail();
}

void AksiWo::keKasir(const WoRuvo& wo)
{
    if (!bisaKasir() || wo.garansi || wo.tahapWo() != TahapWoRuvo::ready)
        return;
    wo_api::woUntukKasir().atur(wo.id);
    _s->bukaMenu(Menu::kasir);
}
