#pragma once
// The red line of a purchasing dialog or block that refuses what was typed
// (the supplier discount, the refund, the goods receipt, the payment). A
// refusal speaks of one field and goes as soon as that field changes: what
// is typed now has not been checked yet. It writes into the line its owner
// shows, so that a failure the owner writes there itself (of the request)
// is left as it is. Widget-free.
#include <QString>

#include <optional>
#include <utility>

template <typename Bidang> class GalatIsian {
public:
    explicit GalatIsian(QString& baris) : _baris(baris) {}
    GalatIsian(const GalatIsian&) = delete;
    GalatIsian& operator=(const GalatIsian&) = delete;

    // Shows a refusal that speaks of `bidang`; an empty one clears the line.
    void tolak(QString teks, Bidang bidang)
    {
        _baris = teks;
        _teks = std::move(teks);
        _bidang = bidang;
    }

    // `bidang` changed: the refusal that spoke of it goes (true when it did).
    bool ubah(Bidang bidang)
    {
        if (_teks.isEmpty() || _bidang != bidang || _baris != _teks)
            return false;
        _baris.clear();
        _teks.clear();
        _bidang.reset();
        return true;
    }

private:
    QString& _baris;
    QString _teks;
    std::optional<Bidang> _bidang;
};
