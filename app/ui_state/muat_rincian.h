#pragma once
// The load of the one record a page shows beside its list (a selected row's
// detail, a vehicle's history): the id asked, the record, the loading state,
// the error text and the request counter. Only the answer to the last
// request is applied. A record of another id is dropped when the load of a
// new id starts, so it never stands under the new one's title. A failure is
// logged and, as the page chose, either keeps the record shown (a refresh
// that fails leaves it) or clears it; without a record the error text is
// set for the page to show or flash. One load may choose otherwise (a page
// whose silent refresh keeps what its visible loads would clear).
#include "services/galat_halaman.h"

#include <QCoroTask>
#include <QLoggingCategory>
#include <QPointer>
#include <QString>

#include <exception>
#include <optional>
#include <utility>

enum class SaatGagal {
    simpan, // keep the record shown
    kosongkan, // clear it and give the error text
};

template <typename T> class MuatRincian {
public:
    // `apa` names the record in the log ("rincian estimasi").
    MuatRincian(SaatGagal saatGagal, const QLoggingCategory& (*kategori)(), const char* apa)
        : _saatGagal(saatGagal), _kategori(kategori), _apa(apa)
    {}

    // The id of the last load started (or of the record shown).
    const std::optional<qint64>& id() const { return _id; }
    const std::optional<T>& rekaman() const { return _rekaman; }
    bool memuat() const { return _memuat; }
    const std::optional<QString>& galat() const { return _galat; }

    // Nothing to show: the id, record, loading state and error go, and an
    // answer on its way is dropped.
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

    // Loads the record of `id`. True when an answer or a failure changed
    // what the page shows (the page then signals); false when it was
    // dropped: `pemilik` gone, a newer request started, or a failure that
    // kept the record shown. `saatGagal` stands for this load only.
    QCoro::Task<bool> muat(qint64 id, QCoro::Task<T> permintaan, QObject* pemilik,
                           std::optional<SaatGagal> saatGagal = std::nullopt)
    {
        const SaatGagal kebijakan = saatGagal.value_or(_saatGagal);
        const QPointer<QObject> ada(pemilik);
        const auto kategori = _kategori;
        const char* apa = _apa;
        const int nomor = ++_nomor;
        if (_id != id)
            _rekaman.reset();
        _id = id;
        _galat.reset();
        _memuat = true;
        std::optional<T> hasil;
        std::exception_ptr gagal;
        try {
            hasil.emplace(co_await std::move(permintaan));
        } catch (...) {
            gagal = std::current_exception();
        }
        const QString teks = gagal ? galat_halaman::teks(gagal) : QString();
        if (gagal)
            qCWarning(kategori) << apa << id << "tidak termuat:" << teks;
        // Nothing of the loader is touched once its owner is gone.
        if (!ada || _nomor != nomor)
            co_return false;
        _memuat = false;
        if (hasil) {
            _rekaman = std::move(hasil);
            co_return true;
        }
        if (kebijakan == SaatGagal::simpan && _rekaman)
            co_return false;
        _rekaman.reset();
        _galat = teks;
        co_return true;
    }

private:
    SaatGagal _saatGagal;
    const QLoggingCategory& (*_kategori)();
    const char* _apa;
    std::optional<qint64> _id;
    std::optional<T> _rekaman;
    bool _memuat = false;
    std::optional<QString> _galat;
    int _nomor = 0;
};
