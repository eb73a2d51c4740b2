#pragma once
// The load of the one record a page shows beside its list (a selected row's
// detail, a vehicle's history, the session an editor opens): the id asked,
// the record, the loading state, the error text and the request counter.
// Only the answer to the last request is applied: of two records asked one
// after the other, the one asked last is shown, whichever answers first. A
// record of another id is dropped when the load of a new id starts, so it
// never stands under the new one's title. A failure is logged and, as the
// page chose, either keeps the record shown (a refresh that fails leaves it)
// or clears it; without a record the error text is set for the page to show
// and handed to the page's `gagal` (a flash). A silent load (a refresh the
// page runs by itself) tells nothing when it starts, keeps the record shown
// when it fails and hands its failure to nobody.
//
// The loader tells the page through `berubah` whenever what it shows
// changed (a shown load started, its answer or failure came), and never
// once the page (`pemilik`) is gone: a page's load is one line,
// `co_await _detail.muat(id, api::muatDetail(id))`.
#include "services/galat_halaman.h"

#include <QCoroTask>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

enum class SaatGagal {
    simpan, // keep the record shown
    kosongkan, // clear it and give the error text
};

struct OpsiRincian {
    SaatGagal saatGagal = SaatGagal::kosongkan;
    // Where failures are logged, and the record's name there ("rincian estimasi").
    const QLoggingCategory& (*kategori)() = nullptr;
    const char* apa = "rincian";
    // What the page shows changed: its panels read the loader again.
    std::function<void()> berubah{};
    // A shown load failed and left no record: its error text (none: the
    // page only shows galat()).
    std::function<void(const QString&)> gagal{};
};

template <typename T> class MuatRincian {
public:
    using Opsi = OpsiRincian;

    MuatRincian(QObject* pemilik, Opsi opsi) : _pemilik(pemilik), _opsi(std::move(opsi)) {}

    // The id of the last load started (or of the record shown).
    const std::optional<qint64>& id() const { return _id; }
    const std::optional<T>& rekaman() const { return _rekaman; }
    bool memuat() const { return _memuat; }
    const std::optional<QString>& galat() const { return _galat; }

    // Nothing to show: the id, record, loading state and error go, and an
    // answer on its way is dropped. The caller signals.
    void kosongkan()
    {
        ++_nomor;
        _id.reset();
        _rekaman.reset();
        _galat.reset();
        _memuat = false;
    }
    // Changes the record shown in place (a ticked line); nothing without one.
    template <typename F> void ubah(F&& f)
    {
        if (_rekaman)
            f(*_rekaman);
    }
    // Drops the answer on its way; what is shown stays.
    void batalkan()
    {
        ++_nomor;
        _memuat = false;
    }

    // Loads the record of `id` (see above). True when its answer or failure
    // changed what the page shows (the loader told `berubah`); false when it
    // was dropped: the page gone, a newer request started, or a failure that
    // kept the record shown (of which a shown load tells only that the
    // loading ended).
    QCoro::Task<bool> muat(qint64 id, QCoro::Task<T> permintaan, bool diam = false)
    {
        const SaatGagal kebijakan = diam ? SaatGagal::simpan : _opsi.saatGagal;
        const QPointer<QObject> ada(_pemilik);
        const auto kategori = _opsi.kategori;
        const char* apa = _opsi.apa;
        const int nomor = ++_nomor;
        if (_id != id)
            _rekaman.reset();
        _id = id;
        _galat.reset();
        _memuat = true;
        if (!diam)
            _kabar();
        std::optional<T> hasil;
        std::exception_ptr gagal;
        try {
            hasil.emplace(co_await std::move(permintaan));
        } catch (...) {
            gagal = std::current_exception();
        }
        const QString teks = gagal ? galat_halaman::teks(gagal) : QString();
        if (gagal && kategori)
            qCWarning(kategori) << apa << id << "tidak termuat:" << teks;
        // Nothing of the loader is touched once its owner is gone.
        if (!ada || _nomor != nomor)
            co_return false;
        _memuat = false;
        if (hasil) {
            _rekaman = std::move(hasil);
            _kabar();
            co_return true;
        }
        if (kebijakan == SaatGagal::simpan && _rekaman) {
            // Only the loading state ended, which a silent load never showed.
            if (!diam)
                _kabar();
            co_return false;
        }
        _rekaman.reset();
        _galat = teks;
        _kabar();
        // The page may have gone on what it was told.
        if (ada && _nomor == nomor && !diam && _opsi.gagal)
            _opsi.gagal(teks);
        co_return true;
    }

private:
    void _kabar()
    {
        if (_opsi.berubah)
            _opsi.berubah();
    }

    QObject* _pemilik;
    Opsi _opsi;
    std::optional<qint64> _id;
    std::optional<T> _rekaman;
    bool _memuat = false;
    std::optional<QString> _galat;
    int _nomor = 0;
};
