#pragma once
// The load of one page of a list, as DaftarBerhalaman runs it: the request
// counter (an answer of an older load is dropped), the shown loading state,
// the error text of a failed load, and the move back to the last page when
// the asked one lies past it. The counter, the loading state and the error
// text are fields of the list (its panel reads them); MuatHalaman works on
// them.
#include "services/galat_halaman.h"

#include <QCoroTask>
#include <QList>
#include <QLoggingCategory>
#include <QPointer>
#include <QString>

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>

class MuatHalaman {
public:
    // The state's own fields.
    struct Bidang {
        int& nomor;
        bool& memuat;
        std::optional<QString>& galat;
    };
    // `berubah` tells the state's panels that the loading state or the
    // error text changed; `kategori` logs silent failures; `tanpaJawaban` is
    // the error text of a load that got no answer.
    MuatHalaman(Bidang bidang, const QLoggingCategory& (*kategori)(), std::function<void()> berubah,
                QString tanpaJawaban = QString::fromUtf8(galat_halaman::tanpaKoneksi));

    // Runs one load: counts the request up; a shown load (not `diam`) shows
    // the loading state; awaits the request. Gives its answer, or none when
    // `pemilik` is gone, a newer load started meanwhile, or it failed. A
    // failure sets the error text and ends the loading state, unless the
    // load was silent and no shown load waits: then it is only logged. (A
    // silent load that overtook a shown one ends that one's waiting.)
    // The caller applies the answer and then calls `selesai`.
    template <typename H>
    QCoro::Task<std::optional<H>> muat(QCoro::Task<H> permintaan, bool diam, QObject* pemilik)
    {
        const QPointer<QObject> ada(pemilik);
        const int nomor = ++_b.nomor;
        if (!diam) {
            _b.memuat = true;
            _berubah();
        }
        std::optional<H> hasil;
        std::exception_ptr gagal;
        try {
            hasil = co_await std::move(permintaan);
        } catch (...) {
            gagal = std::current_exception();
        }
        // Nothing of the helper is touched once its owner is gone.
        if (!ada || _b.nomor != nomor)
            co_return std::nullopt;
        if (gagal)
            _gagal(gagal, diam);
        co_return hasil;
    }

    // The answer is applied: the error text goes, the loading state ends.
    // The caller signals its own changes.
    void selesai();
    // No service client: nothing to load, the loading state ends.
    void tanpaKlien();

private:
    void _gagal(std::exception_ptr e, bool diam);

    Bidang _b;
    const QLoggingCategory& (*_kategori)();
    std::function<void()> _berubah;
    QString _tanpaJawaban;
};

namespace muat_halaman {

// The pages a list asks for at most when it sets no bound of its own.
inline constexpr int halamanMaks = 1048576;

// Pages of `total` rows at `ukuran` a page, at least 1 and at most `maks`.
int jumlahHalaman(qint64 total, int ukuran, int maks);
// The last page (counted from 0) when `halaman` lies past it, else none.
std::optional<int> halamanTerakhirBila(int halaman, qint64 total, int ukuran, int maks);

} // namespace muat_halaman
