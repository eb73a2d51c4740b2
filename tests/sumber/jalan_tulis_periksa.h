#pragma once
// The check of the writes' road over a set of sources: which functions of
// the core send a write, where the rest of the app uses them, and whether
// each use runs in a step of a page's action runner. What it reads and what
// it cannot are told in tst_jalan_tulis.cpp.
#include "jalan_tulis_baca.h"

#include <functional>

namespace jalan_tulis {

using sumber::Berkas;

// A write's use outside the core, and what it uses.
struct Temuan {
    int berkas = 0;
    qsizetype posisi = 0;
    QString tulis; // "booking_api::ubahStatusBooking", "ApiKlien::ambil PUT"
    int fungsi = -1; // the function it is in, or -1
    bool panggil = true; // called there, not only named
};

// A listed exception: the file (empty: anywhere) and the write as the
// findings name it; or a function of the core whose requests are no write.
struct Izin {
    QString tempat;
    QString tulis;
};

// A place in the files: file, position, the function it is in (or -1).
struct Tempat {
    int berkas = 0;
    qsizetype posisi = 0;
    int di = -1;
};

// What a name written somewhere sends: nothing, a read, or a write; in the
// core also the parameters of the function it stands in whose value is the
// method it sends with.
struct Kirim {
    enum Jenis { tiada, baca, tulis } jenis = tiada;
    QString label;
    QSet<int> param;
};

class Pemeriksa {
public:
    explicit Pemeriksa(QList<Berkas> semua) : _b(std::move(semua))
    {
        QHash<QString, int> menurutJalur;
        for (int i = 0; i < _b.size(); ++i) {
            _t << sumber::kosongkan(_b[i].teks, true);
            _s << sumber::kosongkan(_b[i].teks, false);
            _pakaiDi << QList<Pakai>();
            const bool kepala =
                !_b[i].jalur.contains(QRegularExpression(QStringLiteral("\\.(c|cc|cpp|cxx)$")));
            _f << definisi(_t[i], i, kepala, _induk, _pakaiDi[i]);
            menurutJalur.insert(_b[i].jalur, i);
        }
        // The files each one includes ("services/x.h", or beside it).
        static const QRegularExpression sertakan(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                                 QRegularExpression::MultilineOption);
        _sertakan.resize(_b.size());
        for (int i = 0; i < _b.size(); ++i)
            for (auto it = sertakan.globalMatch(_b[i].teks); it.hasNext();) {
                const QString j = it.next().captured(1);
                const QString disamping = _b[i].jalur.section(u'/', 0, -2) + u'/' + j;
                if (const int k = menurutJalur.value(j, menurutJalur.value(disamping, -1)); k >= 0)
                    _sertakan[i] << k;
            }
        _kepala.resize(_b.size());
        for (int g = 0; g < _f.size(); ++g) {
            _fungsiNama[_f[g].nama] << g;
            _fungsiBerkas[_f[g].berkas] << g;
            _kepala[_f[g].berkas].insert(_f[g].posisiNama);
        }
        for (int b = 0; b < _b.size(); ++b) {
            _sb << sebutan(_t[b], 0, _t[b].size());
            _di << QList<int>();
            for (qsizetype i = 0; i < _sb[b].size(); ++i) {
                _di[b] << _fungsiDi(b, _sb[b][i].posisi);
                _namaSemua[_sb[b][i].nama] << std::pair{b, i};
            }
            _lambda << lambda(_t[b], 0, _t[b].size());
            for (const Pakai& p : std::as_const(_pakaiDi[b]))
                if (p.jenis == Pakai::alias ||
                    (p.jenis == Pakai::direktif && p.diRuang && !p.ruang.isEmpty()))
                    _setara[p.ruang] << p.sasaran;
                else if (p.jenis == Pakai::deklarasi && p.diRuang)
                    _ekspor.insert(p.ruang + u'|' + p.nama, p.sasaran);
        }
    }

    // The findings; `bukanTulis` lists the functions of the core whose own
    // write's method makes no write of the shop's records (the client's
    // token refresh; its sender, which posts an upload whatever method it
    // is given).
    QStringList periksa(const QList<Izin>& izin, const QList<Izin>& bukanTulis = {})
    {
        QStringList hasil;
        _bukan = bukanTulis;
        _bukanDipakai.fill(false, _bukan.size());
        _cariTulis(hasil);
        _cariSerahan();
        _cariLangkah();
        QList<bool> terpakai(izin.size(), false);
        for (const Temuan& w : std::as_const(_pakaiUi)) {
            if (_dijalan(Tempat{w.berkas, w.posisi, w.fungsi}, w.panggil))
                continue;
            const auto cocok = std::find_if(izin.begin(), izin.end(), [&](const Izin& z) {
                return (z.tempat.isEmpty() || z.tempat == _b[w.berkas].jalur) && z.tulis == w.tulis;
            });
            if (cocok != izin.end()) {
                terpakai[cocok - izin.begin()] = true;
                continue;
            }
            QString baris = QStringLiteral("%1: %2 in %3")
                                .arg(sumber::tempat(_b[w.berkas], w.posisi), w.tulis,
                                     w.fungsi >= 0 ? _f[w.fungsi].label() : QStringLiteral("(no function)"));
            // A function run in a step somewhere and also outside: where.
            if (w.fungsi >= 0) {
                QStringList luar;
                bool adaDiJalan = false;
                for (const auto& [p, panggil] : _pakai(w.fungsi))
                    if (!_dijalan(p, panggil))
                        luar << sumber::tempat(_b[p.berkas], p.posisi);
                    else
                        adaDiJalan = true;
                if (adaDiJalan && !luar.isEmpty())
                    baris +=
                        QStringLiteral(", used outside a runner step at ") + luar.join(QStringLiteral(", "));
            }
            hasil << baris;
        }
        for (qsizetype i = 0; i < izin.size(); ++i)
            if (!terpakai[i])
                hasil << QStringLiteral("%1: %2 is listed as off the road but is not: drop it from the list")
                             .arg(izin[i].tempat.isEmpty() ? QStringLiteral("(anywhere)") : izin[i].tempat,
                                  izin[i].tulis);
        hasil << _buta();
        for (qsizetype z = 0; z < _bukan.size(); ++z)
            if (!_bukanDipakai[z])
                hasil << QStringLiteral(
                             "%1: %2 is listed as sending no write but holds none: drop it from the list")
                             .arg(_bukan[z].tempat.isEmpty() ? QStringLiteral("(anywhere)")
                                                             : _bukan[z].tempat,
                                  _bukan[z].tulis);
        return hasil;
    }

private:
    bool _inti(int berkas) const
    {
        const QString& j = _b[berkas].jalur;
        return j.startsWith(QLatin1String("services/")) || j.startsWith(QLatin1String("data/"));
    }
    bool _ui(int berkas) const { return !_inti(berkas); }
    // The innermost function whose body holds the place, or -1.
    int _fungsiDi(int berkas, qsizetype posisi) const
    {
        int hasil = -1;
        for (int i : _fungsiBerkas.value(berkas))
            if (_f[i].memuat(posisi) && (hasil < 0 || _f[i].badan > _f[hasil].badan))
                hasil = i;
        return hasil;
    }
    // Whether a place is a definition's name or in a using statement (it
    // declares, it runs nothing).
    bool _diPakai(int berkas, qsizetype posisi) const
    {
        if (_kepala[berkas].contains(posisi))
            return true;
        const QList<Pakai>& p = _pakaiDi[berkas];
        return std::any_of(p.begin(), p.end(), [&](const Pakai& x) { return x.rentang.memuat(posisi); });
    }

    // Whether namespace `q` stands for `ruang` (an alias, a using directive
    // in it), or brings its function `nama` (a using declaration in it).
    bool _setaraRuang(const QString& q, const QString& ruang, const QString& nama, int dalam = 0) const
    {
        if (q == ruang || _ekspor.value(q + u'|' + nama) == ruang)
            return true;
        const QStringList lain = _setara.value(q);
        return dalam < 10 && std::any_of(lain.begin(), lain.end(), [&](const QString& x) {
                   return _setaraRuang(x, ruang, nama, dalam + 1);
               });
    }
    // Whether a file, or one it includes, brings namespace `ruang`'s
    // function `nama` into reach unqualified (using namespace, using).
    bool _terlihat(int berkas, const QString& ruang, const QString& nama) const
    {
        if (!_pakaiTerjangkau.contains(berkas)) {
            QList<Pakai> semua;
            QSet<int> dilihat{berkas};
            QList<int> antre{berkas};
            while (!antre.isEmpty()) {
                const int b = antre.takeLast();
                for (const Pakai& p : _pakaiDi[b])
                    if (p.jenis != Pakai::alias)
                        semua << p;
                for (int s : _sertakan[b])
                    if (!dilihat.contains(s)) {
                        dilihat.insert(s);
                        antre << s;
                    }
            }
            _pakaiTerjangkau.insert(berkas, semua);
        }
        const QList<Pakai>& p = _pakaiTerjangkau[berkas];
        return std::any_of(p.begin(), p.end(), [&](const Pakai& x) {
            return (x.jenis == Pakai::direktif || x.nama == nama) && _setaraRuang(x.sasaran, ruang, nama);
        });
    }

    // Whether class `kelas` is `dasar` or derives from it.
    bool _turunan(const QString& kelas, const QString& dasar, int dalam = 0) const
    {
        if (kelas == dasar)
            return true;
        const QStringList induk = _induk.value(kelas);
        return dalam < 20 && std::any_of(induk.begin(), induk.end(), [&](const QString& i) {
                   return _turunan(i, dasar, dalam + 1);
               });
    }

    // Whether a mention in function `di` names function `f`.
    bool _menyebut(const Sebutan& s, int berkas, int di, const Definisi& f) const
    {
        if (s.nama != f.nama || (s.anggota && !f.kelas))
            return false;
        if (f.lokal)
            return berkas == f.berkas && s.kualifikasi.isEmpty();
        if (!s.kualifikasi.isEmpty())
            return _setaraRuang(s.kualifikasi, f.pemilik, f.nama);
        // A member on an object (x.simpan(), p->simpan()) may be any class's;
        // one named alone is the own class's or a base class's.
        if (f.kelas)
            return s.anggota || (di >= 0 && _f[di].kelas && _turunan(_f[di].pemilik, f.pemilik));
        if (f.pemilik.isEmpty())
            return true;
        // A namespace's function unqualified: from inside that namespace, or
        // brought by a using.
        return !s.anggota &&
            ((di >= 0 && _f[di].pemilik == f.pemilik && !_f[di].kelas) ||
             _terlihat(berkas, f.pemilik, f.nama));
    }

    // A parameter's default, read where the function is declared or
    // defined (its own file and header first: another function of the name
    // may have a default there): `QString method = QStringLiteral("GET")`;
    // empty when none.
    QString _bawaan(int g, int p) const
    {
        const auto kunci = std::pair{g, p};
        if (const auto it = _bawaanTersimpan.constFind(kunci); it != _bawaanTersimpan.cend())
            return *it;
        QString hasil;
        const QRegularExpression kepala(QStringLiteral("\\b%1\\s*\\(").arg(_f[g].nama));
        static const QRegularExpression bentuk(
            QStringLiteral("^[\\w:<>\\s*&,]*[\\w>*&]\\s+[*&]*\\w+\\s*=(.*)$"),
            QRegularExpression::DotMatchesEverythingOption);
        const QString batang = _b[_f[g].berkas].jalur.section(u'.', 0, -2);
        QList<int> urutan;
        for (int b = 0; b < _b.size(); ++b)
            if (_b[b].jalur.section(u'.', 0, -2) == batang)
                urutan.prepend(b);
            else
                urutan << b;
        for (int b : std::as_const(urutan)) {
            for (auto it = kepala.globalMatch(_t[b]); it.hasNext() && hasil.isEmpty();) {
                const QList<Rentang> arg = argumen(_t[b], it.next().capturedEnd() - 1);
                if (arg.size() > p)
                    hasil = bentuk.match(_s[b].mid(arg[p].awal, arg[p].akhir - arg[p].awal))
                                .captured(1)
                                .trimmed();
            }
            if (!hasil.isEmpty())
                break;
        }
        _bawaanTersimpan.insert(kunci, hasil);
        return hasil;
    }

    // What a method argument sends: a read (GET or HEAD written out), the
    // method the function `di` is given (its parameter's index), or a write
    // (anything else: another method, a variable, a constant, an
    // expression).
    std::pair<Kirim::Jenis, int> _metode(const QString& teks, int di) const
    {
        static const QRegularExpression baca(QStringLiteral(
            "^(?:(?:QStringLiteral|QByteArrayLiteral|QLatin1String|QLatin1StringView|QString|"
            "QByteArray|QStringView|QByteArrayView)\\s*\\(\\s*)?(?:u8|u|L)?\"(?:GET|HEAD)\"\\s*"
            "\\)?(?:_s|_ba|_L1)?$|^(?:QNetworkAccessManager::)?(?:Get|Head)Operation$"));
        static const QRegularExpression param(
            QStringLiteral("^(?:std::move\\s*\\(\\s*)?(\\w+)\\s*\\)?(?:\\s*\\.\\s*(?:toLatin1|toUtf8|toUpper|"
                           "trimmed|toStdString)\\s*\\(\\s*\\))*$"));
        const QString t = teks.simplified();
        if (baca.match(t).hasMatch())
            return {Kirim::baca, -1};
        if (const auto m = param.match(t); m.hasMatch() && di >= 0)
            if (const qsizetype p = _f[di].param.indexOf(m.captured(1)); p >= 0)
                return {Kirim::tulis, int(p)};
        return {Kirim::tulis, -1};
    }

    // What the mention at `s` (in function `di` of file `berkas`) sends: a
    // call of the network manager that sends, or a use of a function of
    // the core that sends. A function given its method by its caller sends
    // what the caller gives (a default of GET reads); named without a call
    // (its address taken) it may send anything: a write.
    Kirim _kirimDi(int berkas, const Sebutan& s, int di) const
    {
        Kirim k;
        const auto tambah = [&](Kirim::Jenis j, const QString& label) {
            if (j > k.jenis) {
                k.jenis = j;
                k.label = label;
            }
        };
        const auto periksaArg = [&](int p, const QString& label, const QString& bawaan) {
            const QList<Rentang> arg = argumen(_t[berkas], _t[berkas].indexOf(u'(', s.posisi));
            QString teks =
                p < arg.size() ? _s[berkas].mid(arg[p].awal, arg[p].akhir - arg[p].awal) : QString();
            if (teks.trimmed().isEmpty())
                teks = bawaan;
            // Too few arguments and no default: some other function of
            // that name.
            if (teks.trimmed().isEmpty() && !label.startsWith(QLatin1String("QNetworkAccessManager::")))
                return;
            const auto [jenis, param] = _metode(teks, di);
            if (jenis == Kirim::baca) {
                tambah(Kirim::baca, label);
                return;
            }
            if (param >= 0 && _inti(berkas)) {
                k.param.insert(param);
                tambah(Kirim::baca, label);
                return;
            }
            static const QRegularExpression literal(QStringLiteral("^[^\"]*\"(\\w+)\"[^\"]*$"));
            const auto m = literal.match(teks.simplified());
            tambah(Kirim::tulis, label + u' ' + (m.hasMatch() ? m.captured(1) : teks.simplified()));
        };
        // The manager's own calls: on an object, or in a class of its own
        // that derives from it (no function of the sources has the name).
        if (s.panggil &&
            (s.anggota ||
             ((s.kualifikasi.isEmpty() || s.kualifikasi == QLatin1String("QNetworkAccessManager")) &&
              !_fungsiNama.contains(s.nama)))) {
            static const QSet<QString> tulis{"post", "put", "patch", "deleteResource"};
            if (tulis.contains(s.nama))
                tambah(Kirim::tulis, QStringLiteral("QNetworkAccessManager::") + s.nama);
            else if (s.nama == QLatin1String("sendCustomRequest"))
                periksaArg(1, QStringLiteral("QNetworkAccessManager::sendCustomRequest"), {});
            else if (s.nama == QLatin1String("createRequest"))
                periksaArg(0, QStringLiteral("QNetworkAccessManager::createRequest"), {});
        }
        // A member named on an object without a call is a data member.
        if (s.anggota && !s.panggil)
            return k;
        for (int g : _fungsiNama.value(s.nama)) {
            if (g == di || !_inti(_f[g].berkas) || !_menyebut(s, berkas, di, _f[g]))
                continue;
            if (_tulis.contains(g)) {
                tambah(Kirim::tulis, _f[g].label());
            } else if (_metodeParam.contains(g)) {
                if (!s.panggil) {
                    tambah(Kirim::tulis, _f[g].label());
                    continue;
                }
                for (int p : _metodeParam.value(g))
                    periksaArg(p, _f[g].label(), _bawaan(g, p));
            } else if (_pengirim.contains(g)) {
                tambah(Kirim::baca, _f[g].label());
            }
        }
        // A class of the core whose constructor or destructor writes: naming
        // it (making one, holding one) writes, but in its own members and in
        // a declaration of the class.
        static const QRegularExpression deklarasiKelas(QStringLiteral("\\b(class|struct|friend)\\s*$"));
        const QString sebelum =
            _t[berkas].mid(std::max<qsizetype>(0, s.posisi - 20), std::min<qsizetype>(s.posisi, 20));
        if (!s.anggota && (di >= 0 ? _f[di].pemilik != s.nama : _ui(berkas)) &&
            !deklarasiKelas.match(sebelum).hasMatch())
            for (const QString& n : {s.nama, u'~' + s.nama})
                for (int g : _fungsiNama.value(n))
                    if (_inti(_f[g].berkas) && _f[g].kelas && _f[g].pemilik == s.nama && _tulis.contains(g))
                        tambah(Kirim::tulis, _f[g].label());
        if (k.jenis == Kirim::tulis)
            k.param.clear();
        return k;
    }

    // The writes of the core, followed through its helpers (and the
    // client's own functions), and their uses everywhere else.
    void _cariTulis(QStringList& hasil)
    {
        _tulis.clear();
        _metodeParam.clear();
        _pengirim.clear();
        for (bool berubah = true; berubah;) {
            berubah = false;
            for (int b = 0; b < _b.size(); ++b) {
                if (!_inti(b))
                    continue;
                for (qsizetype i = 0; i < _sb[b].size(); ++i) {
                    const int f = _di[b][i];
                    if (f < 0 || _tulis.contains(f) || _diPakai(b, _sb[b][i].posisi))
                        continue;
                    const Kirim k = _kirimDi(b, _sb[b][i], f);
                    if (k.jenis == Kirim::tiada)
                        continue;
                    if (!_pengirim.contains(f)) {
                        _pengirim.insert(f);
                        berubah = true;
                    }
                    if (k.jenis == Kirim::tulis && _dikecualikan(f)) {
                        continue;
                    } else if (k.jenis == Kirim::tulis) {
                        _tulis.insert(f);
                        berubah = true;
                        continue;
                    }
                    for (int p : k.param)
                        if (!_metodeParam[f].contains(p)) {
                            _metodeParam[f].insert(p);
                            berubah = true;
                        }
                }
            }
        }
        _pakaiUi.clear();
        _adaTulis.fill(false, _b.size());
        _kirimBerkas.fill(false, _b.size());
        for (int f : std::as_const(_tulis))
            _adaTulis[_f[f].berkas] = true;
        for (int f : std::as_const(_pengirim))
            _kirimBerkas[_f[f].berkas] = true;
        for (int b = 0; b < _b.size(); ++b) {
            for (qsizetype i = 0; i < _sb[b].size(); ++i) {
                const Sebutan& s = _sb[b][i];
                const int f = _di[b][i];
                if (_diPakai(b, s.posisi) || (_inti(b) && f >= 0))
                    continue;
                const Kirim k = _kirimDi(b, s, f);
                if (k.jenis != Kirim::tiada)
                    _kirimBerkas[b] = true;
                if (k.jenis != Kirim::tulis)
                    continue;
                _adaTulis[b] = true;
                if (_ui(b))
                    _pakaiUi << Temuan{b, s.posisi, k.label, f, s.panggil};
                else if (s.anggota || !s.kualifikasi.isEmpty() || !s.panggil)
                    hasil << QStringLiteral("%1: %2 outside any function the check reads")
                                 .arg(sumber::tempat(_b[b], s.posisi), k.label);
            }
        }
    }

    // Whether a function of the core is listed in `bukanTulis` (marking
    // the entry as needed).
    bool _dikecualikan(int f) const
    {
        for (qsizetype z = 0; z < _bukan.size(); ++z)
            if ((_bukan[z].tempat.isEmpty() || _bukan[z].tempat == _b[_f[f].berkas].jalur) &&
                _bukan[z].tulis == _f[f].label()) {
                _bukanDipakai[z] = true;
                return true;
            }
        return false;
    }

    // The files, and the functions of the core, that send requests and hold
    // a write's method, yet yield no write (a function that passes on its
    // caller's method holds none of its own): the check cannot follow how
    // they write.
    QStringList _buta() const
    {
        static const QRegularExpression jaringan(
            QStringLiteral("\\b(QNetworkAccessManager|QNetworkRequest|QNetworkReply|QRestAccessManager|"
                           "QHttpMultiPart|QAbstractSocket|QTcpSocket|QSslSocket|QUdpSocket|QWebSocket)\\b"));
        static const QRegularExpression kataTulis(
            QStringLiteral("\\b(POST|PUT|PATCH|DELETE|Post|Put|Patch|Delete|post|put|patch|deleteResource|"
                           "PostOperation|PutOperation|DeleteOperation|CustomOperation)\\b"));
        static const QRegularExpression teksTulis(QStringLiteral("\"\\s*(POST|PUT|PATCH|DELETE)\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
        // The classes that send (the client), and the functions that hand
        // one out (layanan::klien).
        QSet<QString> kelas;
        for (int f : std::as_const(_pengirim))
            if (_f[f].kelas)
                kelas.insert(_f[f].pemilik);
        QStringList pintu;
        for (const QString& k : std::as_const(kelas)) {
            const QRegularExpression beri(QStringLiteral("\\b%1\\s*[*&]\\s*(?:\\w+::)*(\\w+)\\s*\\(").arg(k));
            for (const QString& t : _t)
                for (auto it = beri.globalMatch(t); it.hasNext();)
                    pintu << it.next().captured(1);
        }
        pintu.removeDuplicates();
        QStringList nama = kelas.values() + pintu;
        nama.removeAll(QString());
        const QRegularExpression klien(nama.isEmpty() ? QStringLiteral("(?!)")
                                                      : QStringLiteral("\\b(%1)\\b").arg(nama.join(u'|')));
        // The first write's method written in a span that sends (or is
        // known to): empty when none.
        const auto bukti = [&](int b, qsizetype awal, qsizetype akhir, bool kirim) {
            const QString t = _t[b].mid(awal, akhir - awal);
            if (!kirim && !jaringan.match(t).hasMatch() && !klien.match(t).hasMatch())
                return QString();
            const auto m = teksTulis.match(_s[b].mid(awal, akhir - awal));
            return m.hasMatch() ? m.captured(0).mid(1).trimmed() : kataTulis.match(t).captured(1);
        };
        const QString pesan = QStringLiteral("%1 sends requests and holds \"%2\" but no write was read from "
                                             "it: the check cannot follow how it writes");
        QStringList hasil;
        QSet<int> disebut;
        for (int f = 0; f < _f.size(); ++f) {
            const Definisi& d = _f[f];
            if (!_inti(d.berkas) || _tulis.contains(f))
                continue;
            const QString ada = bukti(d.berkas, d.badan, d.akhir, _pengirim.contains(f));
            if (!ada.isEmpty() && !_dikecualikan(f)) {
                hasil << pesan.arg(
                    sumber::tempat(_b[d.berkas], d.posisiNama) + QStringLiteral(": ") + d.label(), ada);
                disebut.insert(d.berkas);
            }
        }
        for (int b = 0; b < _b.size(); ++b)
            if (const QString ada = bukti(b, 0, _t[b].size(), _kirimBerkas[b]);
                !_adaTulis[b] && !disebut.contains(b) && !ada.isEmpty())
                hasil << pesan.arg(_b[b].jalur + u':', ada);
        return hasil;
    }

    // Whether the `.kirim` at `posisi` in function `f` is a runner step's:
    // a member of a PelaksanaAksi::Langkah (a braced one named so, handed to
    // jalankan, returned by a function that gives a Langkah; or a variable
    // declared one), not of a look-alike of the page's own.
    bool _langkahPelaksana(const Definisi& f, qsizetype posisi) const
    {
        const QString& t = _t[f.berkas];
        static const QRegularExpression objek(QStringLiteral("(\\w+)\\s*$"));
        if (const auto m = objek.match(t.mid(f.badan, posisi - f.badan)); m.hasMatch())
            return QRegularExpression(QStringLiteral("\\bLangkah\\s+%1\\b").arg(m.captured(1)))
                .match(t)
                .hasMatch();
        int dalam = 0;
        qsizetype buka = posisi - 1;
        for (; buka > f.badan; --buka) {
            const QChar c = t[buka];
            if (c == u')' || c == u']' || c == u'}')
                ++dalam;
            else if ((c == u'(' || c == u'[' || c == u'{') && --dalam < 0)
                break;
        }
        if (buka <= f.badan || t[buka] != u'{')
            return false;
        static const QRegularExpression sebelum(
            QStringLiteral("(\\bLangkah\\s*(\\w+\\s*)?(=\\s*)?|\\bjalankan\\s*\\(\\s*|\\b(return)\\s*)$"));
        const auto m =
            sebelum.match(t.mid(std::max(f.badan, buka - 120), buka - std::max(f.badan, buka - 120)));
        if (!m.hasMatch())
            return false;
        return m.captured(4).isEmpty() ||
            t.mid(std::max<qsizetype>(0, f.posisiNama - 150), std::min<qsizetype>(f.posisiNama, 150))
                .contains(QLatin1String("Langkah"));
    }

    // What each interface function hands on to a runner step: the spans
    // whose lambdas run in it, and its parameters that reach it.
    void _cariSerahan()
    {
        _serah.assign(_f.size(), {});
        _paramSerah.assign(_f.size(), {});
        static const QRegularExpression langkah(QStringLiteral("\\.\\s*kirim\\s*=(?!=)"));
        for (bool berubah = true; berubah;) {
            berubah = false;
            for (int i = 0; i < _f.size(); ++i) {
                const Definisi& f = _f[i];
                if (!_ui(f.berkas))
                    continue;
                const QString& t = _t[f.berkas];
                QList<Rentang> serah;
                for (auto it = langkah.globalMatch(t, f.badan); it.hasNext();) {
                    const auto m = it.next();
                    if (m.capturedStart() >= f.akhir)
                        break;
                    if (_langkahPelaksana(f, m.capturedStart()))
                        serah << Rentang{m.capturedEnd(), akhirEkspresi(t, m.capturedEnd())};
                }
                // The arguments for parameters that callees hand on.
                for (const Sebutan& s : sebutan(t, f.badan, f.akhir)) {
                    if (!s.panggil)
                        continue;
                    QList<int> tuju;
                    for (int g : _fungsiNama.value(s.nama))
                        if (_ui(_f[g].berkas) && _f[g].jenis != Definisi::variabel &&
                            _menyebut(s, f.berkas, i, _f[g]))
                            tuju << g;
                    if (tuju.isEmpty())
                        continue;
                    const QList<Rentang> arg = argumen(t, t.indexOf(u'(', s.posisi));
                    for (qsizetype a = 0; a < arg.size(); ++a)
                        if (std::all_of(tuju.begin(), tuju.end(),
                                        [&](int g) { return _paramSerah[g].contains(int(a)); }))
                            serah << arg[a];
                }
                // A local named there: what it is given is handed on too.
                QSet<QString> nama;
                for (qsizetype n = -1; n != serah.size();) {
                    n = serah.size();
                    for (const Rentang& r : std::as_const(serah))
                        for (const Sebutan& s : sebutan(t, r.awal, r.akhir))
                            if (s.kualifikasi.isEmpty() && !s.anggota)
                                nama.insert(s.nama);
                    for (const QString& v : std::as_const(nama)) {
                        const QRegularExpression beri(
                            QStringLiteral("(?<![\\w.>:])%1\\s*(=(?!=)|\\{)").arg(v));
                        for (auto it = beri.globalMatch(t, f.badan); it.hasNext();) {
                            const auto m = it.next();
                            if (m.capturedStart() >= f.akhir)
                                break;
                            const Rentang r = m.captured(1) == u'{'
                                ? Rentang{m.capturedStart(1), pasangan(t, m.capturedStart(1)) + 1}
                                : Rentang{m.capturedEnd(), akhirEkspresi(t, m.capturedEnd())};
                            if (std::none_of(serah.begin(), serah.end(),
                                             [&](const Rentang& x) { return x.awal == r.awal; }))
                                serah << r;
                        }
                    }
                }
                for (qsizetype p = 0; p < f.param.size(); ++p)
                    if (nama.contains(f.param[p]) && !_paramSerah[i].contains(int(p))) {
                        _paramSerah[i].insert(int(p));
                        berubah = true;
                    }
                _serah[i] = serah;
            }
        }
    }

    // The uses of an interface function outside its own body (not its
    // declarations), each with whether it calls it there; a use in the core
    // never runs in a step.
    QList<std::pair<Tempat, bool>> _pakai(int g) const
    {
        QList<std::pair<Tempat, bool>> hasil;
        for (const auto& [b, i] : _namaSemua.value(_f[g].nama)) {
            const int di = _di[b][i];
            if (di < 0 || di == g || !_menyebut(_sb[b][i], b, di, _f[g]) || _dibanding(b, _sb[b][i]) ||
                _diPakai(b, _sb[b][i].posisi))
                continue;
            hasil << std::pair{Tempat{b, _sb[b][i].posisi, di}, _sb[b][i].panggil};
        }
        return hasil;
    }

    // Whether a function is only compared there (minta == &mintaTerima):
    // no use that runs it.
    bool _dibanding(int berkas, const Sebutan& s) const
    {
        static const QRegularExpression sebelum(QStringLiteral("[=!]=\\s*&?\\s*(\\w+::)*$"));
        static const QRegularExpression sesudah(QStringLiteral("^\\s*[=!]="));
        const QString& t = _t[berkas];
        return sebelum.match(t.mid(std::max<qsizetype>(0, s.posisi - 80), std::min<qsizetype>(s.posisi, 80)))
                   .hasMatch() ||
            sesudah.match(t.mid(s.posisi + s.nama.size(), 8)).hasMatch();
    }

    // Interface functions all of whose uses are on the road.
    void _cariLangkah()
    {
        _langkah.clear();
        QList<QList<std::pair<Tempat, bool>>> pakai(_f.size());
        for (int g = 0; g < _f.size(); ++g)
            if (_ui(_f[g].berkas))
                pakai[g] = _pakai(g);
        for (bool berubah = true; berubah;) {
            berubah = false;
            for (int g = 0; g < _f.size(); ++g) {
                if (_langkah.contains(g) || pakai[g].isEmpty())
                    continue;
                if (std::all_of(pakai[g].begin(), pakai[g].end(),
                                [&](const auto& p) { return _dijalan(p.first, p.second); })) {
                    _langkah.insert(g);
                    berubah = true;
                }
            }
        }
    }

    // Whether a use runs in a runner step: in a step function, or in a
    // lambda (or named without a call) in what is handed to one.
    bool _dijalan(const Tempat& p, bool panggil) const
    {
        if (p.di < 0 || _inti(p.berkas))
            return false;
        if (_langkah.contains(p.di))
            return true;
        for (const Rentang& r : _serah[p.di]) {
            if (!r.memuat(p.posisi))
                continue;
            if (!panggil)
                return true;
            for (const auto& [mulai, badan] : _lambda[p.berkas])
                if (r.memuat(mulai) && badan.memuat(p.posisi))
                    return true;
        }
        return false;
    }

    QList<Berkas> _b;
    QStringList _t; // comments and strings blanked
    QStringList _s; // comments blanked
    QList<Definisi> _f;
    QList<QList<Pakai>> _pakaiDi; // every file's using statements
    QList<QList<int>> _sertakan; // the files each includes
    QList<QSet<qsizetype>> _kepala; // where each file's definitions write their names
    QHash<QString, QStringList> _setara; // namespace -> namespaces it stands for
    QHash<QString, QString> _ekspor; // "ruang|nama" -> the namespace a using brings it from
    QHash<QString, QList<int>> _fungsiNama;
    QHash<int, QList<int>> _fungsiBerkas;
    QHash<QString, QStringList> _induk; // base classes by class
    QList<QList<Sebutan>> _sb; // every file's mentions
    QList<QList<int>> _di; // the function each is in
    QHash<QString, QList<std::pair<int, qsizetype>>> _namaSemua; // mentions by name
    QList<QList<std::pair<qsizetype, Rentang>>> _lambda;
    QSet<int> _tulis; // functions of the core that send a write
    QHash<int, QSet<int>> _metodeParam; // ... that send with the method their caller gives
    QSet<int> _pengirim; // ... that send anything
    mutable QHash<std::pair<int, int>, QString> _bawaanTersimpan;
    mutable QHash<int, QList<Pakai>> _pakaiTerjangkau; // using statements a file reaches
    QList<Temuan> _pakaiUi;
    QList<Izin> _bukan; // functions whose own write's method makes no write
    mutable QList<bool> _bukanDipakai;
    QList<bool> _adaTulis; // files that yield a write
    QList<bool> _kirimBerkas; // files whose requests the check reads
    std::vector<QList<Rentang>> _serah;
    std::vector<QSet<int>> _paramSerah;
    QSet<int> _langkah;
};

} // namespace jalan_tulis
