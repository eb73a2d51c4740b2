#pragma once
// One page of a list, without widgets, as every list page holds it (or a
// whole capped search paged here, see Opsi::halamanSendiri): the
// rows and their total, the page and its size with the page count and the
// paging text, the search text with its delay, the selection with its move
// and its row, and the load of a page (its request counter, loading state
// and error text, served by MuatHalaman). The page's state owns one per
// list: it loads when perluMuat fires and hands the answer in with isi().
// The list panel, the pager and ModelDaftar read it and refresh on its
// signals; the page's own areas (filters, counters, detail) keep their own.
#include "ui_state/kunci_rekaman.h"
#include "ui_state/muat_halaman.h"

#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <type_traits>

class QTimer;

class DaftarBerhalaman : public QObject {
    Q_OBJECT
public:
    struct Opsi {
        // Pages the pager and the page keys offer at most.
        int halamanMaks = 999;
        // A load past the last page moves back to the last page of at most
        // this many; none: the page stays as asked.
        std::optional<int> halamanMuatMaks{};
        // The paging text while no row shows.
        QString teksNol = QStringLiteral("0 dari 0");
        std::chrono::milliseconds tundaCari{300};
        // Where a failed silent reload is logged.
        const QLoggingCategory& (*kategori)() = nullptr;
        // The selection stays when a load's rows do not hold it (the
        // record shown beside the list stays, another page is only browsed).
        bool pilihanTetap = false;
        // With pilihanTetap: the rows of a new search text do let go of a
        // selection they do not hold (the search hides it).
        bool cariMelepas = false;
        // The error text of a load that got no answer.
        QString tanpaJawaban = QString::fromUtf8(galat_halaman::tanpaKoneksi);
        // An answer holds every row (a search capped by the service): the
        // list pages through them itself. A page or size shows other rows
        // without a load, and an answer shows its first page.
        bool halamanSendiri = false;
    };

    DaftarBerhalaman(Opsi opsi, QObject* parent);
    ~DaftarBerhalaman() override;

    // ---- Rows and paging ----
    virtual int jumlahBaris() const = 0;
    virtual qint64 idBaris(int baris) const = 0;
    qint64 total() const { return _total; }
    // The page asked for (counted from 0), and as the pager shows it.
    int halaman() const { return _halaman; }
    int halamanTampil() const;
    int ukuran() const { return _ukuran; }
    // Pages of the total, 1 .. halamanMaks.
    int jumlahHalaman() const;
    // "26–27 dari 27"; teksNol while no row shows.
    QString teksPaginasi() const;
    // The rows shown: all of them, or with halamanSendiri those of the
    // shown page, from the row awalTampil() on.
    int awalTampil() const;
    int jumlahTampil() const;
    const QString& teksCari() const { return _cari; }

    // ---- The load ----
    bool memuat() const { return _memuat; }
    const std::optional<QString>& galat() const { return _galat; }
    // Loads started so far: whoever awaits one compares it before and after
    // to tell whether a newer load started meanwhile.
    int nomorMuat() const { return _nomor; }

    // ---- Selection ----
    std::optional<qint64> idTerpilih() const { return _pilihan; }
    // The selection as the rows mark it: none while it is hidden.
    std::optional<qint64> idDitandai() const { return _tandaiPilihan ? _pilihan : std::nullopt; }
    // The row of an id, or -1; the selected row, or -1.
    int barisDari(qint64 id) const;
    int barisTerpilih() const { return _pilihan ? barisDari(*_pilihan) : -1; }
    // The id `langkah` rows from the selected one (from none: from before the
    // first row), kept within the rows; none without rows.
    std::optional<qint64> idGerak(int langkah) const;

    // ---- Operations ----
    // The search text: back to the first page, loads after the delay. The
    // same text again does nothing.
    void aturCari(const QString& teks);
    // Sets the search text without a load and drops a pending one (the
    // caller loads).
    void gantiCari(const QString& teks);
    void aturHalaman(int halaman);
    void aturUkuran(int ukuran);
    // Pages forward (+1) or back (-1) within the pages shown.
    void geserHalaman(int langkah);
    // Back to the first page, without a load (a filter changed; the caller loads).
    void keHalamanPertama() { _halaman = 0; }
    // Selects an id (or none); tells the rows when it changed. Another id
    // than the pinned one ends the pin.
    void pilih(std::optional<qint64> id);
    // Selects an id and keeps it selected through the loads that follow,
    // even when their rows no longer hold it (a write's answer was lost and
    // the reload took its record off this tab or filter), until another is
    // picked.
    void sematkan(qint64 id);
    std::optional<qint64> idTersemat() const { return _semat; }
    // Whether the rows mark the selection (not while a form replaces it).
    void tandaiPilihan(bool tandai);

    // ---- The user's picks ----
    // Held while the user's own input runs (a click on a row, a list key, a
    // pick from the search): every selection made meanwhile is the user's
    // and dipilihPengguna tells of it. Selections made by the program (a
    // reload, a tab change) are not. UI thread only.
    class OlehPengguna {
    public:
        OlehPengguna() { ++_kedalaman; }
        ~OlehPengguna() { --_kedalaman; }
        OlehPengguna(const OlehPengguna&) = delete;
        OlehPengguna& operator=(const OlehPengguna&) = delete;
        static bool aktif() { return _kedalaman > 0; }

    private:
        static inline int _kedalaman = 0;
    };
    // The record key of a row (its code by default, see DaftarBaris::aturRekaman),
    // as the page's writes name it first in PelaksanaAksi::TanpaId::kunci;
    // empty for an id not among the rows.
    virtual KunciRekaman rekamanDari(qint64 id) const { Q_UNUSED(id); return {}; }

    // Runs one load of a page (see MuatHalaman::muat): its answer, or none
    // when the list is gone, a newer load started or it failed.
    template <typename H>
    QCoro::Task<std::optional<H>> muat(QCoro::Task<H> permintaan, bool diam)
    {
        return _muatan.muat(std::move(permintaan), diam, this);
    }
    // No service client: nothing loads.
    void tanpaKlien() { _muatan.tanpaKlien(); }
    // An answer past the last page moves back to it: true when it did (the
    // caller loads again).
    bool mundurKeAkhir(qint64 total);
    // The load of a page as a page's state runs it: `minta` makes the
    // request for the page asked for now (its answer has a `total`). None
    // without a service client (see tanpaKlien) or when muat() gives none;
    // an answer past the last page moves back to it and asks again.
    template <typename F, typename H = typename std::invoke_result_t<F&>::value_type>
    QCoro::Task<std::optional<H>> muatHalaman(F minta, bool diam)
    {
        if (!adaKlien()) {
            tanpaKlien();
            co_return std::nullopt;
        }
        for (;;) {
            auto permintaan = minta();
            std::optional<H> hasil = co_await muat(std::move(permintaan), diam);
            // Nothing of the list is touched once its answer is none.
            if (!hasil || !mundurKeAkhir(hasil->total))
                co_return hasil;
        }
    }

Q_SIGNALS:
    // The search delay ran out, or the page or its size changed: load.
    void perluMuat();
    // The rows or the total were replaced.
    void barisBerubah();
    // The selection or its mark changed.
    void pilihanBerubah();
    // The user picked this row (see OlehPengguna), whether or not it was
    // selected already.
    void dipilihPengguna(qint64 id);
    // Loading, error, paging or search changed.
    void keadaanBerubah();

protected:
    // The rows the page's answer held, for the paging text; a list that
    // shows only some of them (a filter of the page's own) counts them all.
    virtual int _barisHalaman() const { return jumlahTampil(); }
    // The answer is in: the total, the load ends; the selection kept while
    // it is among the rows (or always, with pilihanTetap unless cariMelepas
    // and the search changed, or while pinned), else `pertama` or
    // the first row (when `bolehPertama`), else none. Then tells the rows, the state and (when
    // it changed) the selection.
    void _terisi(qint64 total, bool bolehPertama, std::optional<qint64> pertama);

private:
    // Whether the service client is there to load with.
    static bool adaKlien();
    // The page or its size changed: a load, or with halamanSendiri the rows.
    void _halamanBerganti();

    Opsi _opsi;
    QTimer* _timerCari;
    qint64 _total = 0;
    int _halaman = 0;
    int _ukuran = 25;
    QString _cari;
    QString _cariTermuat; // the search text of the rows last filled in
    bool _memuat = true;
    std::optional<QString> _galat;
    int _nomor = 0;
    MuatHalaman _muatan;
    std::optional<qint64> _pilihan;
    std::optional<qint64> _semat;
    bool _tandaiPilihan = true;
};

// The paged list of one row type: every row has an `id`.
template <typename T>
class DaftarBaris : public DaftarBerhalaman {
public:
    using DaftarBerhalaman::DaftarBerhalaman;

    const QList<T>& baris() const { return _baris; }
    // The rows shown (see awalTampil).
    QList<T> barisTampil() const { return _baris.mid(awalTampil(), jumlahTampil()); }
    int jumlahBaris() const override { return int(_baris.size()); }
    qint64 idBaris(int baris) const override { return _baris.at(baris).id; }
    KunciRekaman rekamanDari(qint64 id) const override
    {
        const int i = barisDari(id);
        if (i < 0)
            return {};
        if (_rekaman)
            return _rekaman(_baris.at(i));
        if constexpr (requires(const T& t) { QString(t.kode); })
            return KunciRekaman::kode(QString(_baris.at(i).kode));
        return {};
    }
    // The record key of a row, for rows without a code or whose writes
    // name their record otherwise (a part's SKU in its own room).
    void aturRekaman(std::function<KunciRekaman(const T&)> rekaman) { _rekaman = std::move(rekaman); }
    // The selected row, or none when it is not among the rows.
    const T* kini() const
    {
        const int i = barisTerpilih();
        return i < 0 ? nullptr : &_baris.at(i);
    }

    // The answer of a load (see _terisi). `pertama`: the row a new
    // selection takes when the rows are shown in another order than the
    // service's.
    void isi(QList<T> baris, qint64 total, bool bolehPertama = true, std::optional<qint64> pertama = std::nullopt)
    {
        _baris = std::move(baris);
        _terisi(total, bolehPertama, pertama);
    }
    // Changes the rows in place (a tick ahead of the service, another
    // order) and tells the rows.
    void ubahBaris(const std::function<void(QList<T>&)>& ubah)
    {
        ubah(_baris);
        Q_EMIT barisBerubah();
    }

private:
    QList<T> _baris;
    std::function<KunciRekaman(const T&)> _rekaman;
};
