// Every write the app sends goes through a step of a page's action runner
// (PelaksanaAksi::Langkah::kirim), read from the sources under app/ (every
// C and C++ file, whatever folders there are).
//
// The core is services/ and data/; every other folder of app/ and
// app/main.cpp is read as interface: a page, a dialog, a widget, a state,
// and the core layers beside them (utils/, print/, theme/, dev/), where a
// write is off the road as anywhere else.
//
// The writes: a function of the core that sends a POST, PUT, PATCH or
// DELETE, or calls such a function. What sends is read from the sources,
// not named: the network manager's calls (post, put, patch, deleteResource;
// sendCustomRequest and createRequest with their method), on an object or
// in a class derived from it, and from them every function of the core that
// calls one, the client's own included (ApiKlien::_kirim, ambil, masuk,
// keluar, a method it gains or renames). A function that passes on the
// method its caller gives (ApiKlien::ambil) sends what each call gives it:
// GET or HEAD written out (or a default of GET) reads; any other method, a
// variable, a constant, an enum, an expression writes. A function named
// without a call (its address taken) may send anything: a write. What
// stands for a function counts as one: a macro, a variable at namespace or
// class scope (a lambda, a std::function, a function's address, a table of
// them), a function brought by a using declaration or directive (in the
// file or a header it includes) or through a namespace alias; a header's
// static or unnamed-namespace functions reach every file that includes it;
// a class whose constructor or destructor writes writes where it is named.
// A few functions of the core hold a write's method that makes no write of
// the shop's records (the client's token refresh, its sender's uploads):
// each is listed with its reason, and a listed one that no longer holds one
// fails.
//
// A use of a write outside the core is on the road when
//  - it runs inside the step: inside a lambda that starts in the expression
//    given to `.kirim =`, or it is named there without a call (the function
//    itself is the step); the `.kirim` a PelaksanaAksi::Langkah's (a braced
//    one named so, one handed to jalankan, one a function that gives a
//    Langkah returns, a variable declared one), not a look-alike's;
//  - or inside a lambda that starts in what reaches `.kirim =`: the value of
//    a local handed on there, or an argument for a parameter of a function
//    that hands that parameter on (Tugas permintaan -> .kirim = permintaan);
//  - or inside a function outside the core all of whose uses elsewhere are
//    on the road (a named coroutine that only steps call); a use from the
//    core never runs in a step.
// A call after the runner (.sesudah, after jalankan), a value awaited before
// the step and captured by it, a function also called outside a step: off
// the road, named with the place of the use.
// A few uses are known to stay outside (login, logout, the app's start);
// each is listed with its reason, and a listed use that is no longer off
// the road fails too.
//
// Where it cannot follow, it fails closed, naming the place: a function of
// the core, or a file, that sends requests (a network class, the client, a
// function that hands the client out, a call found to send) and holds a
// write's method ("POST" or a text starting so, a write call of the network
// manager, an enum value named so) but yields no write; a write of the core
// outside any function it reads (an initialiser it cannot tell a variable).
//
// Limits. Names are matched by their spelling, not by their types: a member
// called on an object (x.simpan()) may be any class's, so a function counts
// as a step only if every such call is on the road, and a member call named
// like a sender of the core (x.ambil(k, v)) counts as one. A task handed on
// to a callable held in a variable (a std::function the page passed down) is
// not followed there: it must also reach `.kirim =` where it is written.
// Not followed at all, so only the fail-closed rule stands between them and
// a write off the road: a function reached by its name in a string (Qt's
// invokeMethod, a connection by signature), a name pasted together by a
// macro (##), a function that passes on its caller's method but changes it
// on the way to a value from another file (it holds no write's method of
// its own), a write the core starts by itself with no call from outside it
// (a static initialiser, a startup hook). Conditional compilation is read as
// if every branch were built.
#include "jalan_tulis_periksa.h"

#include <QTest>

namespace {

using namespace jalan_tulis;

// The uses of a write that stay outside a runner step, each with its reason.
const QList<Izin>& izinLuar()
{
    static const QList<Izin> daftar{
        // The session's own requests: logging in, logging out (the user
        // menu, after the cash session closes, the login screen's way back,
        // the fault screen's other account) and restoring a stored session
        // (which logs out one not to be kept). They change no record of the
        // shop, so a runner would have nothing to reload or ask about.
        {{}, QStringLiteral("layanan::masuk")},
        {{}, QStringLiteral("layanan::keluar")},
        {{}, QStringLiteral("layanan::pulihkanSesi")},
        // The app's start sets up the services, and with them restores the
        // stored session: no page is open yet.
        {QStringLiteral("main.cpp"), QStringLiteral("layanan::siapkanLayanan")},
        // The sale carries a request id the service recognises when it
        // comes again: it goes again as it is, under the cashier's own
        // guard (a lost answer keeps the note locked until it is known).
        {QStringLiteral("screens/kasir/kasir_page_state_jual.cpp"), QStringLiteral("kasir_api::bayarKasir")},
    };
    return daftar;
}

// The functions of the core that post but write no record of the shop.
const QList<Izin>& bukanTulis()
{
    static const QList<Izin> daftar{
        // The client's token refresh: any request may start it, a read too.
        {QStringLiteral("services/api_klien.cpp"), QStringLiteral("ApiKlien::_prosesSegarkan")},
        // The client's sender posts an upload whatever method it is given;
        // the one upload (a purchase's receipt photo) gives POST itself.
        {QStringLiteral("services/api_klien.cpp"), QStringLiteral("ApiKlien::_kirim")},
    };
    return daftar;
}

} // namespace

class TestJalanTulis : public QObject {
    Q_OBJECT
private slots:
    void tertanam_data();
    void tertanam();
    void celah_data();
    void celah();
    void pohon();
};

// The core every planted file uses. A client as the app's: its one sender
// hands the method it is given to the network manager, its token refresh
// posts (listed), a request passes on the method its caller gives (GET by
// default), the public read and the login fix theirs. Beside it a read, a
// read with GET written out, a write, a write through a helper of its own,
// and a write whose method comes from its caller.
QList<Berkas> intiTertanam()
{
    return {{QStringLiteral("services/api_klien.h"), QStringLiteral(R"(class ApiKlien : public QObject {
public:
    QCoro::Task<Json> ambil(QString path, QString method = QStringLiteral("GET"), BadanPermintaan body = {});
    QCoro::Task<Json> ambilPublik(QString path);
    QCoro::Task<HasilLogin> masuk(QString identity, QString password);

private:
    QCoro::Task<Json> _kirim(QString method, QString path, BadanPermintaan body);
    QCoro::Task<void> _segarkan();
    QNetworkAccessManager* _http = nullptr;
};
namespace layanan {
ApiKlien* klien();
ApiKlien& klienWajib();
} // namespace layanan
)")},
            {QStringLiteral("services/api_klien.cpp"), QStringLiteral(R"(#include "services/api_klien.h"

QCoro::Task<Json> ApiKlien::_kirim(QString method, QString path, BadanPermintaan body)
{
    QNetworkReply* reply = _http->sendCustomRequest(QNetworkRequest(_uri(path)), method.toLatin1(), isi(body));
    co_await reply;
    co_return baca(reply);
}
QCoro::Task<void> ApiKlien::_segarkan() { co_await _kirim(QStringLiteral("POST"), QStringLiteral("/auth"), {}); }
QCoro::Task<Json> ApiKlien::ambil(QString path, QString method, BadanPermintaan body)
{
    if (_kedaluwarsa())
        co_await _segarkan();
    co_return co_await _kirim(method, path, body);
}
QCoro::Task<Json> ApiKlien::ambilPublik(QString path) { co_return co_await _kirim(QStringLiteral("GET"), path, {}); }
QCoro::Task<HasilLogin> ApiKlien::masuk(QString identity, QString password)
{
    co_return HasilLogin{co_await _kirim(QStringLiteral("POST"), QStringLiteral("/login"), badan(identity, password))};
}
)")},
            {QStringLiteral("services/a_api.cpp"), QStringLiteral(R"(namespace a_api {
namespace {
QCoro::Task<void> kirimAksi(qint64 id, const char* aksi)
{
    co_await layanan::klienWajib().ambil(QStringLiteral("/a/%1/%2").arg(id).arg(aksi), QStringLiteral("POST"),
                                         Json::object());
}
} // namespace
QCoro::Task<Json> muat(qint64 id) { co_return co_await layanan::klienWajib().ambil(jalur(id)); }
QCoro::Task<Json> muatLagi(qint64 id) { co_return co_await klien()->ambil(jalur(id), QStringLiteral("GET")); }
QCoro::Task<void> simpan(Json b) { co_await klien()->ambil(QStringLiteral("/a"), QStringLiteral("PUT"), b); }
QCoro::Task<void> selesai(qint64 id) { co_await kirimAksi(id, "done"); }
QCoro::Task<void> hapus(qint64 id, QString metode) { co_await klien()->ambil(jalur(id), metode); }
} // namespace a_api
)")}};
}

// The findings over the planted core with the files given, read ahead of
// it ("path|text" entries read as Izin).
QStringList periksaTertanam(const QStringList& jalur, const QStringList& teks, const QStringList& izin,
                            const QStringList& bukan)
{
    QList<Berkas> berkas;
    for (qsizetype i = 0; i < jalur.size(); ++i)
        berkas << Berkas{jalur[i], teks.value(i)};
    berkas << intiTertanam();
    const auto baca = [](const QStringList& daftar) {
        QList<Izin> hasil;
        for (const QString& z : daftar)
            hasil << Izin{z.section(u'|', 0, 0), z.section(u'|', 1)};
        return hasil;
    };
    return Pemeriksa(berkas).periksa(baca(izin),
                                     baca(QStringList{"services/api_klien.cpp|ApiKlien::_segarkan"} + bukan));
}

void TestJalanTulis::tertanam_data()
{
    QTest::addColumn<QStringList>("jalur");
    QTest::addColumn<QStringList>("teks");
    QTest::addColumn<QStringList>("izin");
    QTest::addColumn<QStringList>("temuan");
    const QString dialog = QStringLiteral(R"(QCoro::Task<void> Dialog::simpan()
{
    const Json isi = co_await a_api::muatLagi(co_await a_api::muat(1));
    co_await a_api::simpan(isi);
    co_await a_api::selesai(1);
}
)");
    QTest::newRow("a dialog sends by itself")
        << QStringList{"screens/a/dialog.cpp"} << QStringList{dialog} << QStringList{}
        << QStringList{"screens/a/dialog.cpp:4: a_api::simpan in Dialog::simpan",
                       "screens/a/dialog.cpp:5: a_api::selesai in Dialog::simpan"};
    QTest::newRow("the core's helpers and a method from the caller")
        << QStringList{"widgets/b.h"}
        << QStringList{"class B : public QWidget {\npublic:\n    void hapus() { a_api::hapus(_id, "
                       "QStringLiteral(\"DELETE\")); }\n"
                       "    void selesai() { a_api::selesai(_id); }\n};\n"}
        << QStringList{}
        << QStringList{"widgets/b.h:3: a_api::hapus DELETE in B::hapus",
                       "widgets/b.h:4: a_api::selesai in B::selesai"};
    QTest::newRow("the client in a widget")
        << QStringList{"widgets/c.cpp"}
        << QStringList{"void C::tekan()\n{\n    layanan::klienWajib().ambil(QStringLiteral(\"/c\"));\n"
                       "    layanan::klienWajib().ambil(QStringLiteral(\"/c\"), QStringLiteral(\"PATCH\"), "
                       "Json::object());\n}\n"}
        << QStringList{} << QStringList{"widgets/c.cpp:4: ApiKlien::ambil PATCH in C::tekan"};
    QTest::newRow("on the road") << QStringList{"screens/a/halaman.cpp", "ui_state/d.cpp",
                                                "screens/a/koreksi.h"}
                                 << QStringList{R"(namespace {
QCoro::Task<void> mintaSelesai(qint64 id) { co_await a_api::selesai(id); }
} // namespace

QCoro::Task<void> Halaman::selesai(qint64 id)
{
    co_await _pelaksana->jalankan({.kirim = [id] { return mintaSelesai(id); }, .hasil = _kilas});
}

QCoro::Task<void> Halaman::simpan(Json b)
{
    PelaksanaAksi::Tugas kerja = [b] { return a_api::simpan(b); };
    co_await _jalankan(std::move(kerja), QStringLiteral("Simpan (") + b.teks() + u')');
}

QCoro::Task<void> Halaman::hapus(qint64 id)
{
    co_await _jalankan([id] { return a_api::hapus(id, QStringLiteral("DELETE")); }, QStringLiteral("Hapus"));
}

QCoro::Task<void> Halaman::_jalankan(PelaksanaAksi::Tugas tugas, QString kiriman)
{
    PelaksanaAksi::Langkah langkah{.kirim = std::move(tugas), .tanpaId = PelaksanaAksi::TanpaId{.kiriman = kiriman}};
    co_await _pelaksana->jalankan(std::move(langkah));
}
)",
                                                R"(namespace {
QCoro::Task<void> mintaTerima(qint64 id) { co_await a_api::selesai(id); }
QCoro::Task<void> mintaBatal(qint64 id) { co_await a_api::hapus(id, QStringLiteral("DELETE")); }
} // namespace

QCoro::Task<void> D::_aksi(QCoro::Task<void> (*minta)(qint64), qint64 id)
{
    const QString teks = minta == &mintaTerima ? QStringLiteral("Terima") : QStringLiteral("Batal");
    co_await _pelaksana->jalankan({.kirim = [minta, id] { return minta(id); }});
}

QCoro::Task<void> D::terima(qint64 id) { co_await _aksi(&mintaTerima, id); }
QCoro::Task<void> D::batal(qint64 id) { co_await _aksi(&mintaBatal, id); }
)",
                                                R"(class Dasar : public QObject {
protected:
    QCoro::Task<void> _kirim(PelaksanaAksi::Tugas tugas) { co_await _pelaksana->jalankan({.kirim = tugas}); }
};
class Turunan : public Dasar {
public:
    QCoro::Task<void> simpan() { co_await _kirim([] { return a_api::simpan({}); }); }
};
)"} << QStringList{} << QStringList{};
    QTest::newRow("a look-alike of a step")
        << QStringList{"screens/a/palsu.cpp"} << QStringList{R"(struct Palsu {
    PelaksanaAksi::Tugas kirim;
};
QCoro::Task<void> Palsu::simpan(Json b)
{
    Palsu p{.kirim = [b] { return a_api::simpan(b); }};
    co_await p.kirim();
    co_await _jalankanSendiri({.kirim = [] { return a_api::selesai(1); }});
    Palsu q;
    q.kirim = [] { return a_api::hapus(1, QStringLiteral("DELETE")); };
}
)"} << QStringList{}
        << QStringList{"screens/a/palsu.cpp:6: a_api::simpan in Palsu::simpan",
                       "screens/a/palsu.cpp:8: a_api::selesai in Palsu::simpan",
                       "screens/a/palsu.cpp:10: a_api::hapus DELETE in Palsu::simpan"};
    QTest::newRow("after the step, before it, and a step function called by itself")
        << QStringList{"screens/a/form.cpp"} << QStringList{R"(namespace {
QCoro::Task<void> minta(qint64 id)
{
    co_await a_api::selesai(id);
}
} // namespace

QCoro::Task<void> Form::buat(qint64 id)
{
    const Json isi = co_await a_api::simpan({});
    if (co_await _pelaksana->jalankan({.kirim = [id] { return minta(id); },
                                       .sesudah = [id] { return a_api::selesai(id); }}))
        co_await a_api::hapus(id, QStringLiteral("DELETE"));
    co_await minta(id);
}
)"} << QStringList{}
        << QStringList{"screens/a/form.cpp:4: a_api::selesai in minta, used outside a runner step at "
                       "screens/a/form.cpp:14",
                       "screens/a/form.cpp:10: a_api::simpan in Form::buat",
                       "screens/a/form.cpp:12: a_api::selesai in Form::buat",
                       "screens/a/form.cpp:13: a_api::hapus DELETE in Form::buat"};
    QTest::newRow("listed uses stay, a listed use on the road fails")
        << QStringList{"screens/a/dialog.cpp"} << QStringList{dialog}
        << QStringList{"screens/a/dialog.cpp|a_api::simpan", "|a_api::selesai",
                       "screens/a/lain.cpp|a_api::hapus DELETE"}
        << QStringList{
               "screens/a/lain.cpp: a_api::hapus DELETE is listed as off the road but is not: drop it from "
               "the list"};
}

// Ways around the reading of the writes, each planted: every one must be
// found, or (where the check cannot follow) fail closed.
void TestJalanTulis::celah_data()
{
    QTest::addColumn<QStringList>("jalur");
    QTest::addColumn<QStringList>("teks");
    QTest::addColumn<QStringList>("bukan");
    QTest::addColumn<QStringList>("temuan");
    const auto baris = [](const char* nama, QStringList jalur, QStringList teks, QStringList temuan,
                          QStringList bukan = {}) {
        QTest::newRow(nama) << jalur << teks << bukan << temuan;
    };
    baris("every folder but the core is interface",
          {"jaringan/kirim.cpp", "main.cpp", "utils/u.cpp", "print/p.cpp", "theme/t.cpp", "dev/d.cpp"},
          {"void kirim() { a_api::simpan({}); }", "int main() { a_api::simpan({}); }",
           "void u() { a_api::simpan({}); }", "void p() { a_api::simpan({}); }",
           "void t() { a_api::simpan({}); }", "void d() { a_api::simpan({}); }"},
          {"jaringan/kirim.cpp:1: a_api::simpan in kirim", "main.cpp:1: a_api::simpan in main",
           "utils/u.cpp:1: a_api::simpan in u", "print/p.cpp:1: a_api::simpan in p",
           "theme/t.cpp:1: a_api::simpan in t", "dev/d.cpp:1: a_api::simpan in d"});
    baris(
        "a method the client gains, and reads that stay reads",
        {"data/acak.h", "services/api_klien_kirim.cpp", "services/b_api.cpp", "screens/b/halaman.cpp"},
        {"namespace acak {\nQString ambil(QString kunci, QString cadangan = QStringLiteral(\"POST\"));\n}\n",
         R"(QCoro::Task<Json> ApiKlien::kirim(QString jalur, QString metode, BadanPermintaan isi)
{
    co_return co_await _kirim(metode, jalur, isi);
}
)",
         R"(namespace b_api {
QCoro::Task<void> simpan(Json b) { co_await layanan::klienWajib().kirim(QStringLiteral("/b"), QStringLiteral("POST"), b); }
QCoro::Task<Json> muat() { co_return co_await layanan::klienWajib().kirim(QStringLiteral("/b"), QStringLiteral("GET"), {}); }
} // namespace b_api
)",
         R"(void Halaman::simpan() { b_api::simpan(_isi); }
void Halaman::muat()
{
    b_api::muat();
    a_api::hapus(1, QStringLiteral("GET"));
    klien()->ambil(QStringLiteral("/b"));
    klien()->ambilPublik(QStringLiteral("/b"));
    _id.ambil();
}
void Halaman::hapus() { layanan::klienWajib().kirim(QStringLiteral("/b"), QStringLiteral("DELETE"), {}); }
void Halaman::masuk() { klien()->masuk(_nama, _sandi); }
)"},
        {"screens/b/halaman.cpp:1: b_api::simpan in Halaman::simpan",
         "screens/b/halaman.cpp:10: ApiKlien::kirim DELETE in Halaman::hapus",
         "screens/b/halaman.cpp:11: ApiKlien::masuk in Halaman::masuk"});
    baris("the method in a variable, a constant, an enum, an expression",
          {"services/c_api.cpp", "screens/c/form.cpp"},
          {R"(namespace c_api {
namespace {
const char* const metodeUbah = "PUT";
enum class Metode { baca, tulis };
QString teks(Metode m) { return m == Metode::tulis ? QStringLiteral("POST") : QStringLiteral("GET"); }
} // namespace
QCoro::Task<void> ubah(Json b) { co_await klien()->ambil(QStringLiteral("/c"), metodeUbah, b); }
QCoro::Task<void> tambah(Json b)
{
    const QString m = QStringLiteral("POST");
    co_await klien()->ambil(QStringLiteral("/c"), m, b);
}
QCoro::Task<void> ganti(Json b) { co_await klien()->ambil(QStringLiteral("/c"), QByteArrayLiteral("PATCH"), b); }
QCoro::Task<void> tulis(Json b) { co_await klien()->ambil(QStringLiteral("/c"), teks(Metode::tulis), b); }
QCoro::Task<void> pilih(bool baru) { co_await klien()->ambil(QStringLiteral("/c"), baru ? "GET" : "POST"); }
} // namespace c_api
)",
           R"(void Form::simpan(Json b)
{
    c_api::ubah(b);
    c_api::tambah(b);
    c_api::ganti(b);
    c_api::tulis(b);
    c_api::pilih(true);
}
)"},
          {"screens/c/form.cpp:3: c_api::ubah in Form::simpan",
           "screens/c/form.cpp:4: c_api::tambah in Form::simpan",
           "screens/c/form.cpp:5: c_api::ganti in Form::simpan",
           "screens/c/form.cpp:6: c_api::tulis in Form::simpan",
           "screens/c/form.cpp:7: c_api::pilih in Form::simpan"});
    baris("the network manager itself", {"services/d_api.cpp", "services/d_jaring.cpp", "screens/d/p.cpp"},
          {R"(namespace d_api {
QCoro::Task<void> kirim(QByteArray isi) { co_await _http->post(permintaan(), isi); }
QCoro::Task<void> ganti(QByteArray isi) { co_await _http->put(permintaan(), isi); }
QCoro::Task<void> hapus() { co_await _http->deleteResource(permintaan()); }
QCoro::Task<void> tambal(QByteArray isi) { co_await _http->sendCustomRequest(permintaan(), "PATCH", isi); }
QCoro::Task<void> lihat() { co_await _http->get(permintaan()); }
QCoro::Task<void> intip() { co_await _http->sendCustomRequest(permintaan(), QByteArrayLiteral("HEAD")); }
} // namespace d_api
)",
           R"(QNetworkReply* Jaring::kirimUlang(QNetworkRequest r)
{
    return createRequest(QNetworkAccessManager::PutOperation, r, nullptr);
}
)",
           R"(void P::tekan()
{
    d_api::kirim({});
    d_api::ganti({});
    d_api::hapus();
    d_api::tambal({});
    d_api::lihat();
    d_api::intip();
    _jaring->post(permintaan(), {});
    _jaring->kirimUlang(permintaan());
}
)"},
          {"screens/d/p.cpp:3: d_api::kirim in P::tekan", "screens/d/p.cpp:4: d_api::ganti in P::tekan",
           "screens/d/p.cpp:5: d_api::hapus in P::tekan", "screens/d/p.cpp:6: d_api::tambal in P::tekan",
           "screens/d/p.cpp:9: QNetworkAccessManager::post in P::tekan",
           "screens/d/p.cpp:10: Jaring::kirimUlang in P::tekan"});
    baris("what stands for a function: a lambda, a std::function, an address, a using, an alias",
          {"services/e_api.h", "screens/e/p.cpp"},
          {R"(namespace e_api {
const auto simpanCepat = [](Json b) -> QCoro::Task<Json> {
    co_return co_await klien()->ambil(QStringLiteral("/e"), QStringLiteral("POST"), b);
};
const std::function<QCoro::Task<void>(Json)> simpanFungsi{&a_api::simpan};
constexpr auto simpanAlamat = &a_api::simpan;
inline const QList<std::function<QCoro::Task<void>()>> daftar{[] { return a_api::selesai(1); }};
using a_api::simpan;
} // namespace e_api
namespace tulis_a = a_api;
)",
           R"(#include "services/e_api.h"
using namespace a_api;
void P::tekan(Json b)
{
    e_api::simpanCepat(b);
    e_api::simpanFungsi(b);
    e_api::simpanAlamat(b);
    e_api::daftar[0]();
    e_api::simpan(b);
    tulis_a::simpan(b);
    selesai(1);
}
)"},
          {"screens/e/p.cpp:5: e_api::simpanCepat in P::tekan",
           "screens/e/p.cpp:6: e_api::simpanFungsi in P::tekan",
           "screens/e/p.cpp:7: e_api::simpanAlamat in P::tekan",
           "screens/e/p.cpp:8: e_api::daftar in P::tekan", "screens/e/p.cpp:9: a_api::simpan in P::tekan",
           "screens/e/p.cpp:10: a_api::simpan in P::tekan",
           "screens/e/p.cpp:11: a_api::selesai in P::tekan"});
    baris("a header's own functions reach whoever includes it", {"services/g_api.h", "widgets/g.cpp"},
          {R"(namespace g_api {
namespace {
inline QCoro::Task<void> simpan(Json b) { co_await klien()->ambil(QStringLiteral("/g"), QStringLiteral("PUT"), b); }
} // namespace
static QCoro::Task<void> hapus() { co_await klien()->ambil(QStringLiteral("/g"), QStringLiteral("DELETE")); }
} // namespace g_api
)",
           "void G::tekan()\n{\n    g_api::simpan({});\n    g_api::hapus();\n}\n"},
          {"widgets/g.cpp:3: g_api::simpan in G::tekan", "widgets/g.cpp:4: g_api::hapus in G::tekan"});
    baris("macros", {"services/h_api.cpp", "screens/h/p.cpp"},
          {R"(#define KIRIM_TULIS(jalur, isi) klien()->ambil(jalur, QStringLiteral("POST"), isi)
#define KIRIM(jalur, metode) \
    klien()->ambil(jalur, metode)
namespace h_api {
QCoro::Task<void> simpan(Json b) { co_await KIRIM_TULIS(QStringLiteral("/h"), b); }
QCoro::Task<void> hapus() { co_await KIRIM(QStringLiteral("/h"), QStringLiteral("DELETE")); }
QCoro::Task<void> muat() { co_await KIRIM(QStringLiteral("/h"), QStringLiteral("GET")); }
} // namespace h_api
)",
           R"(#define SIMPAN(b) a_api::simpan(b)
void P::tekan(Json b)
{
    h_api::simpan(b);
    h_api::hapus();
    h_api::muat();
    SIMPAN(b);
}
)"},
          {"screens/h/p.cpp:4: h_api::simpan in P::tekan", "screens/h/p.cpp:5: h_api::hapus in P::tekan",
           "screens/h/p.cpp:1: a_api::simpan in SIMPAN"});
    baris(
        "a constructor or a destructor that writes", {"services/n_sesi.cpp", "screens/n/p.cpp"},
        {R"(Jejak::Jejak(qint64 id) : _id(id) { klien()->ambil(QStringLiteral("/n"), QStringLiteral("POST")); }
Jejak::~Jejak() { klien()->ambil(QStringLiteral("/n/%1").arg(_id), QStringLiteral("DELETE")); }
Kunci::~Kunci() { klien()->ambil(QStringLiteral("/k"), QStringLiteral("DELETE")); }
)",
         R"(class Kunci;
void P::buka(qint64 id)
{
    Jejak j(id);
    auto k = std::make_unique<Kunci>();
}
)"},
        {"screens/n/p.cpp:4: Jejak::Jejak in P::buka", "screens/n/p.cpp:5: Kunci::~Kunci in P::buka"});
    baris("a wrapper outside the core that the core calls",
          {"utils/bungkus.cpp", "services/i_api.cpp", "screens/i/p.cpp"},
          {"namespace bungkus {\nQCoro::Task<void> simpan(Json b) { co_await a_api::simpan(b); }\n}\n",
           "namespace i_api {\nQCoro::Task<void> simpan(Json b) { co_await bungkus::simpan(b); }\n}\n",
           R"(QCoro::Task<void> P::simpan(Json b)
{
    co_await _pelaksana->jalankan({.kirim = [b] { return bungkus::simpan(b); }});
    co_await i_api::simpan(b);
}
)"},
          {"utils/bungkus.cpp:2: a_api::simpan in bungkus::simpan, used outside a runner step at "
           "services/i_api.cpp:2"});
    baris(
        "what the check cannot follow fails closed",
        {"services/j_api.cpp", "services/k_soket.cpp", "services/m_api.cpp", "widgets/l.cpp"},
        {R"(namespace j_api {
QCoro::Task<void> hapus() { co_await klien()->ambil(QStringLiteral("/j"), QStringLiteral("DELETE")); }
void simpan()
{
    QMetaObject::invokeMethod(layanan::klien(), "ambil", Q_ARG(QString, QStringLiteral("/j")),
                              Q_ARG(QString, QStringLiteral("POST")));
}
} // namespace j_api
)",
         "void kirimMentah(QTcpSocket& s, QByteArray isi) { s.write(\"PUT /k HTTP/1.1\\r\\n\\r\\n\" + isi); "
         "}\n",
         "namespace m_api {\nconst int dipicu(picu(klien()->ambil(QStringLiteral(\"/m\"), "
         "QStringLiteral(\"PATCH\"))));\n}\n",
         "void L::tekan() { QMetaObject::invokeMethod(&layanan::klienWajib(), \"ambil\", "
         "Q_ARG(QString, QStringLiteral(\"DELETE\"))); }\n"},
        {"services/m_api.cpp:2: ApiKlien::ambil PATCH outside any function the check reads",
         "services/j_api.cpp:3: j_api::simpan sends requests and holds \"POST\" but no write was read from "
         "it: "
         "the check cannot follow how it writes",
         "services/k_soket.cpp: sends requests and holds \"PUT\" but no write was read from it: the check "
         "cannot follow how it writes",
         "widgets/l.cpp: sends requests and holds \"DELETE\" but no write was read from it: the check cannot "
         "follow how it writes"});
    baris("a function listed as sending no write that sends none", {}, {},
          {"services/a_api.cpp: a_api::muat is listed as sending no write but holds none: drop it from the "
           "list"},
          {"services/a_api.cpp|a_api::muat"});
}

void TestJalanTulis::celah()
{
    QFETCH(QStringList, jalur);
    QFETCH(QStringList, teks);
    QFETCH(QStringList, bukan);
    QFETCH(QStringList, temuan);
    QCOMPARE(teks.size(), jalur.size());
    QStringList hasil = periksaTertanam(jalur, teks, {}, bukan);
    hasil.sort();
    temuan.sort();
    QCOMPARE(hasil, temuan);
}

void TestJalanTulis::tertanam()
{
    QFETCH(QStringList, jalur);
    QFETCH(QStringList, teks);
    QFETCH(QStringList, izin);
    QFETCH(QStringList, temuan);
    QCOMPARE(teks.size(), jalur.size());
    QCOMPARE(periksaTertanam(jalur, teks, izin, {}), temuan);
}

void TestJalanTulis::pohon()
{
    const QList<Berkas> semua = sumber::semuaSumber({"*.h", "*.hh", "*.hpp", "*.hxx", "*.inl", "*.ipp",
                                                     "*.tpp", "*.c", "*.cc", "*.cpp", "*.cxx", "*.mm"});
    QVERIFY2(semua.size() > 100, "the sources under app/ were not found (OVRA_SUMBER_APP)");
    const QStringList temuan = Pemeriksa(semua).periksa(izinLuar(), bukanTulis());
    for (const QString& t : temuan)
        qInfo().noquote() << t;
    QVERIFY2(temuan.isEmpty(),
             qPrintable(QStringLiteral("%1 uses of a write outside a runner step").arg(temuan.size())));
}

QTEST_GUILESS_MAIN(TestJalanTulis)
#include "tst_jalan_tulis.moc"
