#pragma once
// What the closing dialog of a cash session holds and does, without
// widgets: the running session it loads, the counted cash (typed as one
// amount or counted per banknote and coin), the two-click close, the
// closing result and the printing of the summary.
#include "data/shift.h"
#include "utils/bulat.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class PelaksanaAksi;

// A session the service has closed.
struct HasilTutupShift {
    QString catatan; // the note as typed
    QDateTime ditutup; // local time when the service answered
    qint64 kasFisik = 0;
    PecahanHitung pecahan; // the counted denominations above 0, in their order
    qint64 selisih = 0; // counted minus expected cash
};

// The texts of the closing dialog.
namespace teks_tutup_shift {

// "5/3 08:07" (day and month without a leading zero); "—" for none.
QString waktu(const std::optional<QDateTime>& w);
// An amount row's value: format::rp, after "−" on a deduction that is not 0.
QString nilai(qint64 jumlah, bool minus);
// "Non-tunai: QRIS Rp 50.000 · Kartu Rp 20.000" over the methods other than
// cash with an amount; empty when there is none.
QString nonTunai(const ShiftBerjalan& s);
// The difference line: "Kas pas", "Kurang Rp 5.000" or "Lebih Rp 5.000".
QString selisih(qint64 selisih);
// The result view's difference label: "Selisih", "Selisih (kurang)" or "Selisih (lebih)".
QString labelSelisih(qint64 selisih);

} // namespace teks_tutup_shift

class TutupShiftState : public QObject {
    Q_OBJECT
public:
    // The banknotes and coins of the count, largest first.
    static constexpr std::array<qint64, 10> pecahanUang{100000, 50000, 20000, 10000, 5000,
                                                        2000,   1000,  500,   200,   100};
    // The largest count of one denomination; the field refuses a digit
    // past it.
    static constexpr int jumlahMaks = int(bulat::jumlahMaks);

    enum class Tampilan { hasil, memuat, tanpaShift, hitung };

    // Asked before a close whose outcome is unknown goes again (title,
    // text, confirming button); true to send.
    using Tanya = std::function<QCoro::Task<bool>(QString judul, QString pesan, QString tombol)>;

    explicit TutupShiftState(Tanya tanya = {}, QObject* parent = nullptr);

    // The view to show: the result once closed, the loading text, no
    // running session (or its load failed), or the count.
    Tampilan tampilan() const;
    const std::optional<ShiftBerjalan>& shift() const { return _shift; }
    bool memuat() const { return _memuat; }
    // The close request runs.
    bool sibuk() const;
    // The close button was pressed once and waits for the second press.
    bool yakin() const { return _yakin; }
    const std::optional<QString>& galat() const { return _galat; }
    // The counted cash as decimal digits; empty while nothing was entered.
    const QString& teksFisik() const { return _teksFisik; }
    qint64 kasFisik() const;
    // Counted minus expected cash (0 without a session).
    qint64 selisih() const;
    // The close button takes presses: a session not closed yet, no close
    // running and a counted cash entered.
    bool bisaTutup() const;
    const QString& catatan() const { return _catatan; }
    const std::optional<HasilTutupShift>& hasil() const { return _hasil; }
    bool tampilPecahan() const { return _tampilPecahan; }
    // The count of a denomination (0 when none).
    int jumlahPecahan(qint64 nilai) const;
    const std::optional<QString>& pesanCetak() const { return _pesanCetak; }
    bool mencetak() const { return _mencetak; }

    // Loads the running session (once, when the dialog opens).
    QCoro::Task<void> muat();
    // The counted-cash field changed: its digits become the counted cash
    // (none entered when there are none), every count is cleared, the close
    // disarms.
    void ketikFisik(const QString& teks);
    // A denomination's count, held to 0 .. jumlahMaks: the counted cash is
    // the sum of the counts (empty when 0), the close disarms.
    void aturPecahan(qint64 nilai, int jumlah);
    void aturCatatan(const QString& teks) { _catatan = teks; }
    void aturTampilPecahan(bool tampil);
    // The close button or Enter in the field: the first press arms, the
    // second sends the counted cash and the note. When the answer is lost,
    // the running session is loaded again: gone, the close was stored and
    // the result view shows; still running, the failure says the close may
    // be stored and the next close asks first.
    QCoro::Task<void> tutup();
    // Prints the summary of the closed session (as often as asked).
    QCoro::Task<void> cetak();

Q_SIGNALS:
    // The view to show changed (loaded, closed).
    void tampilanBerubah();
    // The counted cash, the counts, the armed state, the close running or
    // its failure text changed.
    void hitungBerubah();
    // The denomination grid was shown or hidden.
    void pecahanBerubah();
    // A print started or ended.
    void cetakBerubah();

private:
    void _ubahHitung();
    // The close was stored: the result view.
    void _tertutup(qint64 kas, const QString& catatan, const PecahanHitung& dihitung);
    // After a lost answer: whether the session still runs.
    QCoro::Task<void> _periksaTutup(qint64 kas, QString catatan, PecahanHitung dihitung);

    std::optional<ShiftBerjalan> _shift;
    bool _memuat = true;
    bool _yakin = false;
    std::optional<QString> _galat;
    QString _teksFisik;
    QString _catatan;
    std::optional<HasilTutupShift> _hasil;
    bool _tampilPecahan = false;
    PecahanHitung _pecahan;
    std::optional<QString> _pesanCetak;
    bool _mencetak = false;
    PelaksanaAksi* _pelaksana;
};
