#pragma once
// A lookup typed into a field: it asks `tunda` after the last keystroke;
// only the answer to the last text asked is applied; a blank text clears
// the results at once. A failure is logged and keeps the results shown.
// Options: a minimum length below which a text clears like a blank one (0:
// a blank text is asked too), dropping the answer on its way at every
// keystroke (not only when the next request starts), and telling the page
// when the request for the text asked last fails.
// The page gives the request and reads the results and the "searching"
// state; `berubah` tells it that either changed.
#include "services/galat_halaman.h"

#include <QCoroTask>
#include <QList>
#include <QLoggingCategory>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

struct OpsiCari {
    // Trimmed texts shorter than this clear the results and ask nothing.
    int minimum = 1;
    // Every keystroke drops the answer on its way.
    bool buangTiapKetik = false;
    // The failure of the request for the text asked last, as its message
    // (the results shown stay either way).
    std::function<void(const QString&)> saatGagal{};
};

template <typename T> class CariTertunda {
public:
    // The request for a text (a plain function returning a coroutine's task).
    using Permintaan = std::function<QCoro::Task<QList<T>>(QString teks)>;
    using Opsi = OpsiCari;

    CariTertunda(QObject* pemilik, std::chrono::milliseconds tunda, Permintaan minta,
                 std::function<void()> berubah, const QLoggingCategory& (*kategori)(), Opsi opsi = Opsi())
        : _pemilik(pemilik), _minta(std::move(minta)), _berubah(std::move(berubah)), _kategori(kategori),
          _opsi(opsi)
    {
        _tunda.setSingleShot(true);
        _tunda.setInterval(tunda);
        QObject::connect(&_tunda, &QTimer::timeout, pemilik, [this] { _jalankan(_teks); });
    }

    const QList<T>& hasil() const { return _hasil; }
    bool mencari() const { return _mencari; }
    // The text typed last.
    const QString& teks() const { return _teks; }

    // A typed text: a blank (or too short) one clears the results at once
    // (and drops an answer on its way); another waits for the delay.
    void ketik(const QString& teks)
    {
        _tunda.stop();
        _teks = teks;
        if (_opsi.buangTiapKetik)
            ++_nomor;
        if (teks.trimmed().size() < _opsi.minimum) {
            ++_nomor;
            _hasil.clear();
            _mencari = false;
            _berubah();
            return;
        }
        _tunda.start();
    }
    // Asks for the text typed last now, without the delay.
    QCoro::Task<void> segera()
    {
        _tunda.stop();
        return _jalankan(_teks);
    }
    // Ends the lookup: the text and results go, an answer on its way is
    // dropped. The caller signals.
    void hentikan()
    {
        _tunda.stop();
        ++_nomor;
        _teks.clear();
        _hasil.clear();
        _mencari = false;
    }

private:
    QCoro::Task<void> _jalankan(QString teks)
    {
        const QPointer<QObject> ada(_pemilik);
        const auto kategori = _kategori;
        const int nomor = ++_nomor;
        _mencari = true;
        _berubah();
        std::optional<QList<T>> hasil;
        QString gagal;
        try {
            auto tugas = _minta(std::move(teks));
            hasil = co_await std::move(tugas);
        } catch (...) {
            gagal = galat_halaman::teks(std::current_exception());
            qCWarning(kategori) << "pencarian gagal:" << gagal;
        }
        // Nothing of the lookup is touched once its owner is gone.
        if (!ada || nomor != _nomor)
            co_return;
        if (hasil)
            _hasil = std::move(*hasil);
        _mencari = false;
        _berubah();
        if (!hasil && _opsi.saatGagal)
            _opsi.saatGagal(gagal);
    }

    QObject* _pemilik;
    Permintaan _minta;
    std::function<void()> _berubah;
    const QLoggingCategory& (*_kategori)();
    Opsi _opsi;
    QTimer _tunda;
    QString _teks;
    QList<T> _hasil;
    bool _mencari = false;
    int _nomor = 0;
};
