/*
 * Runs the login screen around a single StatusLogin. Every action changes it through _ubah, which
 * then calls _segarkan to replace or refresh the card and the step indicator. A card is rebuilt
 * only when kunciKartu's key changes; otherwise the current card's segarkan applies the change.
 * Signing in, loading and forgetting accounts, opening the cash shift and leaving are coroutines:
 * after each await they check the QPointer and the status before writing. A finished login hands
 * the user on through layanan::selesaiMasuk once a timer fires.
 */
#include "screens/login/login_screen.h"

#include "build_config.h"
#include "screens/jendela/strip_jendela.h"
#include "screens/login/kartu_akun.h"
#include "screens/login/kartu_pilih.h"
#include "screens/login/kartu_selesai.h"
#include "screens/login/kartu_shift.h"
#include "screens/login/langkah_atas.h"
#include "screens/login/login_teks.h"
#include "screens/login/panel_jam.h"
#include "screens/login/pesan_mengambang.h"
#include "screens/login/wadah_kartu.h"
#include "screens/shell/tanya_pergi.h"
#include "screens/tema/dialog_tema.h"
#include "services/shift_api.h"
#include "theme/tema.h"
#include "theme/warna_tetap.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/pelaksana_aksi.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// The fixed width of the centre column that holds the step indicator, the card and the footer.
constexpr int lebarKolom = 420;

// Names the card the status needs; a new name forces a new card. For the pick list, the key
// appends "|identity|last-use time" for each account, so a reloaded or shortened list rebuilds the
// rows.
QString kunciKartu(const StatusLogin& s)
{
    switch (s.langkah) {
    case LangkahLogin::selesai: return QStringLiteral("selesai");
    case LangkahLogin::shift: return QStringLiteral("shift");
    case LangkahLogin::akun: break;
    }
    if (s.mode == ModeLogin::sandi)
        return QStringLiteral("sandi");
    if (s.mode == ModeLogin::baru)
        return s.daftarAkun.isEmpty() ? QStringLiteral("baru") : QStringLiteral("baru+daftar");
    QString k = QStringLiteral("pilih");
    for (const AkunTersimpan& a : s.daftarAkun)
        k += QLatin1Char('|') + a.identitas + QLatin1Char('|') + a.terakhir.toString(Qt::ISODateWithMs);
    return k;
}

} // namespace

LoginScreen::LoginScreen(QWidget* parent) : QWidget(parent)
{
    _bangunTata();
    // Any session message already waiting lands in the error line before the first render.
    _ambilPesanSesi();
    // A session that ends while the screen shows (the user may already be
    // gone when the message is set) still reaches the error line.
    connect(&layanan::pesanSesi(), &NilaiDasar::berubah, this, [this] {
        _ambilPesanSesi();
        _segarkan();
    });
    _segarkan();
    // The task is not awaited. When the accounts arrive, _muatAkun picks the mode and sets focus.
    _muatAkun();
}

// Restores a session that is already signed in straight to the shift step. This constructor loads
// no accounts and does not listen for session messages. _masukiShift then fetches the last shift.
LoginScreen::LoginScreen(PenggunaContoh penggunaPulih, QWidget* parent) : QWidget(parent)
{
    _bangunTata();
    _s.penggunaMasuk = std::move(penggunaPulih);
    _s.langkah = LangkahLogin::shift;
    _segarkan();
    _masukiShift();
}

void LoginScreen::_bangunTata()
{
    // Holds the keyboard for the saved-account list; a click elsewhere on the
    // screen must not take it from the box being typed in.
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    // only the background: every other colour still comes from the root view
    QPalette pal;
    pal.setColor(QPalette::Window, kit::rgba(warna::garisBaris));
    setPalette(pal);
    // The executor for opening a shift, given the question dialog from
    // dialog_pembelian::penanyaBahaya for this screen.
    _pelaksanaShift = new PelaksanaAksi({.tanya = dialog_pembelian::penanyaBahaya(this)}, this);
    // The opening's line goes when it goes again (a question declined
    // leaves it), and the button says so only while it is on its way.
    connect(_pelaksanaShift, &PelaksanaAksi::mengirimBerubah, this, [this] {
        // Copies the sending flag at the moment the signal fires. A new send also clears the old
        // error.
        _ubah([mengirim = _pelaksanaShift->mengirim()](StatusLogin& s) {
            s.membukaShift = mengirim;
            if (mengirim)
                s.galat.clear();
        });
    });

    _aksi.pilihAkun = [this](const AkunTersimpan& a) { _pilihAkun(a); };
    _aksi.lupakan = [this](const AkunTersimpan& a) { _lupakan(a); };
    _aksi.akunLain = [this] { _akunLain(); };
    _aksi.keDaftar = [this] { _keDaftar(); };
    _aksi.masuk = [this] { _masuk(); };
    _aksi.lupaSandi = [this] { _tampilkanLupaSandi(); };
    _aksi.alihLihat = [this] { _ubah([](StatusLogin& s) { s.lihatSandi = !s.lihatSandi; }); };
    _aksi.alihIngat = [this] { _ubah([](StatusLogin& s) { s.ingat = !s.ingat; }); };
    _aksi.ubahIdentitas = [this](const QString& t) {
        // _ubah runs the lambda at once, so capturing t by reference is enough. Each keystroke
        // clears the error.
        _ubah([&t](StatusLogin& s) {
            s.teksIdentitas = t;
            s.galat.clear();
        });
    };
    _aksi.ubahSandi = [this](const QString& t) {
        _ubah([&t](StatusLogin& s) {
            s.teksSandi = t;
            s.galat.clear();
        });
    };
    _aksi.ubahKas = [this](const QString& t) { _ubahKas(t); };
    _aksi.pilihKas = [this](qint64 n) { _pilihKas(n); };
    _aksi.bukaShift = [this] { _bukaShift(); };
    _aksi.kembali = [this] { _kembali(); };

    // Colours set while building (the step circles) follow a theme change.
    connect(&Tema::versi(), &NilaiDasar::berubah, this, [this] { _segarkan(); });

    auto* baris = tataKotak<QHBoxLayout>(this, {}, 0);
    _panelJam = new PanelJam;
    // The stretch factors 5 and 7 split the width between the clock panel and the right side.
    baris->addWidget(_panelJam, 5);

    auto* gulir = new QScrollArea;
    gulir->setFrameShape(QFrame::NoFrame);
    gulir->setWidgetResizable(true);
    gulir->setFocusPolicy(Qt::NoFocus);
    // The transparent viewport and content let the screen's background colour show through.
    gulir->viewport()->setAutoFillBackground(false);
    auto* kanan = new QWidget;
    kanan->setAutoFillBackground(false);
    auto* kolomLuar = new QVBoxLayout(kanan);
    kolomLuar->setContentsMargins(24, 48, 24, 32);
    // The stretches above and below centre the column vertically when there is room; the scroll
    // area takes over when there is not.
    kolomLuar->addStretch(1);
    auto* kolom = new QWidget;
    kolom->setFixedWidth(lebarKolom);
    auto* isi = tataKotak<QVBoxLayout>(kolom, {}, 0);
    _langkahAtas = new LangkahAtas;
    isi->addWidget(_langkahAtas);
    isi->addSpacing(16);
    _wadah = new WadahKartu;
    isi->addWidget(_wadah);
    isi->addSpacing(18);
    auto* kaki = new QHBoxLayout;
    kaki->setSpacing(10);
    kaki->addWidget(ringkas::txLepas(QStringLiteral("Ovra POS"), kit::t(11, 600, kit::rgba(warna::sekunder))));
    auto* tema = new TautanKecil(QStringLiteral("Tema warna"), [this] {
        // The theme dialog is started without waiting for its result; the continuation is empty.
        QCoro::connect(dialog_tema::tampilkanDialogTema(this), this, [] {});
    });
    tema->setObjectName(QStringLiteral("tautan-tema"));
    kaki->addWidget(tema);
    kaki->addStretch(1);
    kaki->addWidget(ringkas::txLepas(QStringLiteral("v") + QString::fromUtf8(build_config::appVersion),
        kit::mono(10, 400, kit::rgba(warna::samar))));
    isi->addLayout(kaki);
    kolomLuar->addWidget(kolom, 0, Qt::AlignHCenter);
    kolomLuar->addStretch(1);
    gulir->setWidget(kanan);
    baris->addWidget(gulir, 7);

    // Over both panels: the drag strip, then the window buttons at its end.
    _strip = new StripJendela(this);
    // The strip is raised over the layout's panels because it is placed by hand, not by a layout.
    _strip->raise();
}

void LoginScreen::_ambilPesanSesi()
{
    auto& pesanSesi = layanan::pesanSesi();
    // With no message waiting, the current error stays as it is.
    if (!pesanSesi.nilai())
        return;
    _s.galat = *pesanSesi.nilai();
    // The message is cleared after it is taken, so it reaches the error line once.
    pesanSesi.atur(std::nullopt);
}

void LoginScreen::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The strip spans the full width at its fixed height, and every resize sets it again.
    _strip->setGeometry(0, 0, width(), StripJendela::tinggi);
}

void LoginScreen::_ubah(const std::function<void(StatusLogin&)>& f)
{
    f(_s);
    _segarkan();
}

void LoginScreen::_segarkan()
{
    const QString kunci = kunciKartu(_s);
    // A null _kartu covers the first call, when no card exists yet.
    if (kunci != _kunciKartu || !_kartu) {
        _kunciKartu = kunci;
        switch (_s.langkah) {
        case LangkahLogin::selesai: _kartu = new KartuSelesai(_s); break;
        case LangkahLogin::shift: _kartu = new KartuShift(_s, _aksi); break;
        case LangkahLogin::akun:
            if (_s.mode == ModeLogin::pilih)
                _kartu = new KartuPilih(_s, _aksi);
            else
                _kartu = new KartuAkun(_s, _aksi);
            break;
        }
        _wadah->ganti(_kartu);
    } else {
        _kartu->segarkan(_s);
    }
    _langkahAtas->segarkan(_s);
}

void LoginScreen::_fokusSetelahBingkai(std::function<void()> f)
{
    // A zero-delay single shot runs f on a later pass of the event loop, not inside the current
    // change. Because the timer is bound to this, it is dropped if the screen is deleted first.
    QTimer::singleShot(0, this, std::move(f));
}

void LoginScreen::_fokusAwalKartu()
{
    _fokusSetelahBingkai([this] {
        // On the pick list the screen itself takes focus, so keyPressEvent gets the arrow, Enter
        // and number keys.
        if (_s.langkah == LangkahLogin::akun && _s.mode == ModeLogin::pilih) {
            setFocus(Qt::OtherFocusReason);
        } else if (auto* shift = qobject_cast<KartuShift*>(_kartu)) {
            // The shift card goes through fokusKas so the proposed amount is selected.
            shift->fokusKas();
        } else if (QWidget* w = _kartu ? _kartu->fokusAwal() : nullptr) {
            w->setFocus(Qt::OtherFocusReason);
        }
    });
}

QCoro::Task<void> LoginScreen::_muatAkun()
{
    QPointer<LoginScreen> diri(this);
    QList<AkunTersimpan> daftar;
    try {
        daftar = akun_tersimpan::muatAkunTersimpan();
    } catch (const std::exception&) {
        // an unreadable preference store leaves the list empty
    }
    // The screen may be gone by now; nothing is written then.
    if (!diri)
        co_return;
    _ubah([&daftar](StatusLogin& s) {
        s.daftarAkun = daftar;
        s.sorot = 0;
        // The mode is chosen only when nothing is typed and no account is picked: an empty list
        // gives the new-account form and a non-empty one the pick list.
        if (s.langkah == LangkahLogin::akun && s.teksIdentitas.isEmpty() && !s.akunDipilih)
            s.mode = daftar.isEmpty() ? ModeLogin::baru : ModeLogin::pilih;
    });
    _fokusAwalKartu();
}

void LoginScreen::keyPressEvent(QKeyEvent* e)
{
    // Escape leaves the shift step by logging out, and goes from the form back to the list when
    // there are saved accounts. The key is accepted even when it does nothing.
    if (e->key() == Qt::Key_Escape) {
        if (_s.langkah == LangkahLogin::shift)
            _kembali();
        else if (_s.langkah == LangkahLogin::akun && _s.mode != ModeLogin::pilih && !_s.daftarAkun.isEmpty())
            _keDaftar();
        e->accept();
        return;
    }
    // The remaining keys are handled only on the pick list.
    if (_s.langkah != LangkahLogin::akun || _s.mode != ModeLogin::pilih) {
        QWidget::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Down: _geserSorotan(1); break;
    case Qt::Key_Up: _geserSorotan(-1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!_s.daftarAkun.isEmpty())
            _pilihAkun(_s.daftarAkun.at(qBound(0, _s.sorot, int(_s.daftarAkun.size()) - 1)));
        break;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    // Qt key codes for digits are consecutive, so Key_3 minus Key_0 is 3, which picks the third
    // account.
    case Qt::Key_5: _pilihNomor(e->key() - Qt::Key_0); break;
    // Keys not handled here go to the base class and are not accepted.
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

void LoginScreen::_geserSorotan(int langkah)
{
    if (_s.daftarAkun.isEmpty())
        return;
    // The highlight stops at the ends: with three accounts and sorot 2, Down stays at 2.
    _ubah([langkah](StatusLogin& s) { s.sorot = qBound(0, s.sorot + langkah, int(s.daftarAkun.size()) - 1); });
}

void LoginScreen::_pilihNomor(int nomor)
{
    // A number beyond the list is ignored, such as 4 with three accounts.
    if (nomor >= 1 && nomor <= _s.daftarAkun.size())
        _pilihAkun(_s.daftarAkun.at(nomor - 1));
}

void LoginScreen::_pilihAkun(const AkunTersimpan& akun)
{
    _ubah([&akun](StatusLogin& s) {
        s.akunDipilih = akun;
        s.mode = ModeLogin::sandi;
        s.galat.clear();
        // The identity is filled from the account, so _masuk has it even though only the password
        // box is shown.
        s.teksIdentitas = akun.identitas;
        s.teksSandi.clear();
    });
    _fokusAwalKartu();
}

void LoginScreen::_akunLain()
{
    _ubah([](StatusLogin& s) {
        s.akunDipilih.reset();
        s.mode = ModeLogin::baru;
        s.galat.clear();
        s.teksIdentitas.clear();
        s.teksSandi.clear();
    });
    _fokusAwalKartu();
}

void LoginScreen::_keDaftar()
{
    _ubah([](StatusLogin& s) {
        s.akunDipilih.reset();
        // Going back lands on the pick list, or on the new-account form when no accounts are
        // saved.
        s.mode = s.daftarAkun.isEmpty() ? ModeLogin::baru : ModeLogin::pilih;
        s.galat.clear();
        s.teksIdentitas.clear();
        s.teksSandi.clear();
    });
    _fokusAwalKartu();
}

QCoro::Task<void> LoginScreen::_lupakan(AkunTersimpan akun)
{
    QPointer<LoginScreen> diri(this);
    QList<AkunTersimpan> daftar;
    try {
        akun_tersimpan::lupakanAkun(akun.identitas);
        daftar = akun_tersimpan::muatAkunTersimpan();
    } catch (const std::exception& e) {
        if (diri)
            _ubah([&e](StatusLogin& s) { s.galat = layanan::pesanGalat(e); });
        co_return;
    }
    if (!diri)
        co_return;
    _ubah([&daftar](StatusLogin& s) {
        s.daftarAkun = daftar;
        s.sorot = 0;
        // Forgetting the last account switches to the new-account form, and only that case moves
        // focus.
        if (daftar.isEmpty())
            s.mode = ModeLogin::baru;
    });
    if (daftar.isEmpty())
        _fokusAwalKartu();
}

QCoro::Task<void> LoginScreen::_masuk()
{
    // A second sign-in while one is running returns at once.
    if (_s.sibuk)
        co_return;
    // The identity is trimmed but the password is not, so a password made only of spaces passes
    // this check.
    if (_s.teksIdentitas.trimmed().isEmpty() || _s.teksSandi.isEmpty()) {
        _ubah([](StatusLogin& s) { s.galat = QStringLiteral("Isi username/No. HP dan kata sandi"); });
        co_return;
    }
    _ubah([](StatusLogin& s) {
        s.sibuk = true;
        s.galat.clear();
    });
    QPointer<LoginScreen> diri(this);
    std::optional<PenggunaContoh> pengguna;
    QString galat;
    try {
        pengguna = co_await layanan::masuk(_s.teksIdentitas, _s.teksSandi, _s.ingat);
    } catch (...) {
        galat = layanan::pesanGalat(std::current_exception());
    }
    if (!diri)
        co_return;
    // No user means the sign-in failed. The password is cleared and, after the card updates, its
    // box gets focus back.
    if (!pengguna) {
        _ubah([&galat](StatusLogin& s) {
            s.sibuk = false;
            s.galat = galat;
            s.teksSandi.clear();
        });
        _fokusSetelahBingkai([this] {
            if (auto* kartu = qobject_cast<KartuAkun*>(_kartu))
                kartu->isianSandi()->fokuskan();
        });
        co_return;
    }
    _ubah([&pengguna](StatusLogin& s) {
        s.teksSandi.clear();
        // The user is stored before the next step is chosen, so the step indicator can tell
        // whether the shift step applies.
        s.penggunaMasuk = pengguna;
    });
    // A user who need not open a shift, or whose cash session is already running, goes straight to
    // the finished card with the matching message.
    if (!pengguna->wajibBukaShift || pengguna->punyaSesiKas) {
        _ubah([](StatusLogin& s) { s.sibuk = false; });
        _selesai(*pengguna, pengguna->punyaSesiKas ? QStringLiteral("Melanjutkan shift yang sedang berjalan")
                                                   : QStringLiteral("Membuka beranda ") + pengguna->peran.toLower());
        co_return;
    }
    // Otherwise sibuk stays true until _masukiShift has fetched the last shift.
    co_await _masukiShift();
}

QCoro::Task<void> LoginScreen::_masukiShift()
{
    QPointer<LoginScreen> diri(this);
    // Records the account and the amount this fetch started with, to compare after the await.
    const std::optional<qint64> akun = _s.penggunaMasuk ? _s.penggunaMasuk->idAkun : std::nullopt;
    const qint64 kas = _s.nominalKas;
    const std::optional<ShiftTerakhir> terakhir = co_await layanan::shiftTerakhir();
    if (!diri)
        co_return;
    // The step may have moved on meanwhile (the step shown at once for a
    // restored session: the opening sent, the user gone back).
    if (_s.langkah == LangkahLogin::selesai || !_s.penggunaMasuk || _s.penggunaMasuk->idAkun != akun ||
        _pelaksanaShift->sibuk())
        co_return;
    // An amount the user typed meanwhile stays.
    const bool diketik = _s.nominalKas != kas;
    _ubah([&terakhir, diketik](StatusLogin& s) {
        s.sibuk = false;
        s.langkah = LangkahLogin::shift;
        s.shiftTerakhir = terakhir;
        if (!diketik)
            s.nominalKas = terakhir ? std::max<qint64>(terakhir->kasPenutupan, 0) : 0;
    });
    // When the user typed meanwhile, focus is left alone so the selection does not land on their
    // amount.
    if (!diketik)
        _fokusAwalKartu();
}

void LoginScreen::_selesai(const PenggunaContoh& pengguna, const QString& pesan)
{
    _ubah([&](StatusLogin& s) {
        s.langkah = LangkahLogin::selesai;
        // A user without an employee record has no name to greet.
        s.judulSelesai = pengguna.namaDepan.isEmpty() ? QStringLiteral("Selamat bekerja")
                                                       : QStringLiteral("Selamat bekerja, ") + pengguna.namaDepan;
        s.pesanSelesai = pesan;
    });
    // Any earlier handover timer is deleted first, so only one handover can fire.
    delete _pewaktuSelesai;
    _pewaktuSelesai = new QTimer(this);
    _pewaktuSelesai->setSingleShot(true);
    // The handover lambda captures its own copy of the user.
    connect(_pewaktuSelesai, &QTimer::timeout, this, [pengguna] { layanan::selesaiMasuk(pengguna); });
    _pewaktuSelesai->start(jedaSelesaiMs);
}

QCoro::Task<void> LoginScreen::_kembali()
{
    QPointer<LoginScreen> diri(this);
    // A lost opening of the cash session (or an earlier login's lost
    // write) asks before the user leaves.
    auto tanya = tanya_pergi::boleh(this, tanya_tak_pasti::Pergi::keluar);
    // The user leaves only when the question allows it and the screen still exists.
    if (!co_await std::move(tanya) || !diri)
        co_return;
    co_await layanan::keluar();
    if (!diri)
        co_return;
    _ubah([](StatusLogin& s) {
        s.langkah = LangkahLogin::akun;
        s.penggunaMasuk.reset();
        s.akunDipilih.reset();
        s.galat.clear();
        s.teksIdentitas.clear();
        s.sibuk = false;
    });
    // Reloading the accounts chooses the mode and sets focus again.
    co_await _muatAkun();
}

void LoginScreen::_ubahKas(const QString& teks)
{
    // Only the digits of the formatted text count toward the amount.
    const qint64 n = format::digit(teks);
    _ubah([n](StatusLogin& s) { s.nominalKas = n; });
}

void LoginScreen::_pilihKas(qint64 nominal)
{
    _ubah([nominal](StatusLogin& s) { s.nominalKas = nominal; });
}

namespace {

// After an opening whose answer was lost: whether the service now has the
// user's cash session running (then it was opened).
QCoro::Task<void> periksaShiftDibuka(std::shared_ptr<bool> takPasti, std::shared_ptr<bool> dibuka)
{
    // The running session is read only when the answer to the opening was lost.
    if (!*takPasti)
        co_return;
    const std::optional<ShiftBerjalan> berjalan = co_await shift_api::muatShiftBerjalan();
    *dibuka = berjalan.has_value();
}

} // namespace

QCoro::Task<void> LoginScreen::_bukaShift()
{
    // Opening needs a signed-in user, a positive amount, and no other work running here or in the
    // executor.
    if (!_s.penggunaMasuk || _s.nominalKas <= 0 || _s.sibuk || _pelaksanaShift->sibuk())
        co_return;
    _ubah([](StatusLogin& s) { s.sibuk = true; });
    // The amount and the user are copied before the await, because the status may change during
    // it.
    const qint64 nominal = _s.nominalKas;
    const PenggunaContoh masuk = *_s.penggunaMasuk;
    QPointer<LoginScreen> diri(this);
    // These shared flags are written by the step's lambdas and read here once the executor
    // finishes.
    auto galat = std::make_shared<std::optional<QString>>();
    auto takPasti = std::make_shared<bool>(false);
    auto dibuka = std::make_shared<bool>(false);
    // Without a request id: after a lost answer the running session is
    // asked for; found, the opening was stored and the screen moves on, else
    // the next opening asks first.
    PelaksanaAksi::Langkah langkah{
        .kirim = [nominal] { return layanan::bukaShiftKas(nominal); },
        .hasil =
            [galat, takPasti](std::exception_ptr gagal) {
                *galat = gagal ? layanan::pesanGalat(gagal) : QString();
                *takPasti = gagal && PelaksanaAksi::hasilTakPasti(gagal);
            },
        .tanpaId =
            PelaksanaAksi::TanpaId{
                .kiriman = QStringLiteral("Buka shift (kas awal %1)").arg(format::rp(nominal)),
                .jenis = jenis_tulisan::bukaShift,
                .baru = true,
                .kunci = {KunciRekaman::nama(QStringLiteral("shift"), QStringLiteral("buka"))},
                .nama = QStringLiteral("shift kas"),
                .keadaan =
                    [dibuka] {
                        return *dibuka ? QStringLiteral("Shift kas sudah tercatat terbuka.")
                                       : QStringLiteral("Shift kas belum tercatat terbuka.");
                    },
                // The running session read again: opened.
                .berlaku = [dibuka] { return *dibuka; },
                .muatTersentuh = [takPasti, dibuka] { return periksaShiftDibuka(takPasti, dibuka); }},
    };
    // Waits for the executor to finish the opening; the result says whether it succeeded.
    const bool berhasil = co_await _pelaksanaShift->jalankan(std::move(langkah));
    if (!diri)
        co_return;
    // The shift counts as open when the call succeeded or the recheck found a running session.
    const bool terbuka = berhasil || *dibuka;
    // Nothing went (a question declined): the line stays as it was.
    _ubah([&](StatusLogin& s) {
        s.sibuk = false;
        if (*galat)
            s.galat = terbuka ? QString() : **galat;
    });
    // The user left the step meanwhile (another user logs in now): the
    // opening is not theirs to move on with.
    if (!terbuka || _s.langkah != LangkahLogin::shift || !_s.penggunaMasuk ||
        _s.penggunaMasuk->idAkun != masuk.idAkun)
        co_return;
    // The user now has a running cash session; the root view goes by that.
    PenggunaContoh pengguna = *_s.penggunaMasuk;
    // Marking the cash session as running lets the finished step go by it.
    pengguna.punyaSesiKas = true;
    // The message is built from the shift's name, or an empty name without a shift, and the
    // opening amount.
    _selesai(pengguna, login_screen::pesanShiftDibuka(pengguna.shift ? pengguna.shift->nama : QString(), nominal));
}

void LoginScreen::_tampilkanLupaSandi()
{
    // The forgotten-password link only shows a floating note; nothing else changes.
    PesanMengambang::tampilkan(this,
        QStringLiteral("Pemilik atau admin bisa mengatur ulang kata sandi di menu Karyawan (web OvraPOS)."));
}
