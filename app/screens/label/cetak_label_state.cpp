/*
 * Holds the label dialog's state apart from any widget: rows built from parts with their counts, a
 * selected index, the label settings, the printer list and the print status. mulai must be called
 * once to start the two loads, and each coroutine checks a QPointer after its await because the
 * object can be destroyed while it waits. Every change ends in one of the signals (rows,
 * selection, settings, printers, status), and the widgets then read the getters again. Settings
 * changes are stored through a single-shot timer, so a burst of changes leads to one save, and the
 * destructor stores a change that is still waiting.
 */
#include "screens/label/cetak_label_state.h"

#include "services/cetak_label.h"
#include "services/layanan.h"
#include "services/pencetak.h"
#include "utils/frt.h"

#include <QPointer>

#include <algorithm>
#include <numeric>

QString BarisLabel::kode() const
{
    // A barcode of blanks only counts as empty, so the SKU is used instead.
    const QString barcode = part.barcode.trimmed();
    return barcode.isEmpty() ? part.sku : barcode;
}

// Each part is moved into a row with count 1; _pilih starts at 0 even when the list is empty, so
// readers of the selection check the bounds.
CetakLabelState::CetakLabelState(QList<PartRuvo> part, QObject* parent)
    : QObject(parent), _tundaSimpan(new QTimer(this))
{
    for (PartRuvo& p : part)
        _baris.append(BarisLabel{std::move(p), 1});
    // Single-shot: every start() in ubah restarts the wait, so changes closer together than
    // tundaSimpanMs end in one _simpan.
    _tundaSimpan->setSingleShot(true);
    _tundaSimpan->setInterval(tundaSimpanMs);
    connect(_tundaSimpan, &QTimer::timeout, this, &CetakLabelState::_simpan);
}

CetakLabelState::~CetakLabelState()
{
    // Without this, a change made just before the dialog closes would never reach the store.
    if (_tundaSimpan->isActive())
        _simpan();
}

void CetakLabelState::_simpan()
{
    // Stopping first means no later timeout stores the same settings again.
    _tundaSimpan->stop();
    // Not awaited: the store writes at once and never fails to the caller.
    cetak_label::simpanPengaturanLabel(_atur);
}

void CetakLabelState::mulai()
{
    // Neither load is awaited: both run at once, and either may arrive first.
    _muatAtur();
    _muatPrinter();
}

QCoro::Task<void> CetakLabelState::_muatAtur()
{
    QPointer<CetakLabelState> diri(this);
    const PengaturanLabel atur = co_await cetak_label::muatPengaturanLabel();
    if (!diri)
        co_return;
    // The loaded record replaces _atur as a whole, including any change made through ubah before
    // it arrived.
    _atur = atur;
    Q_EMIT aturBerubah();
}

QCoro::Task<void> CetakLabelState::_muatPrinter()
{
    QPointer<CetakLabelState> diri(this);
    const QStringList printer = co_await pencetak::daftarPrinter();
    if (!diri)
        co_return;
    _printer = printer;
    Q_EMIT printerBerubah();
}

int CetakLabelState::total() const
{
    // Zero rows, or all counts 0, give 0, which turns printing off in bisaCetak and cetak.
    return std::accumulate(_baris.cbegin(), _baris.cend(), 0,
                           [](int n, const BarisLabel& b) { return n + b.jumlah; });
}

QString CetakLabelState::teksStatus() const
{
    // A print message, once set, stands in for the count; e.g. counts 2, 0 and 5 show the
    // formatted 7 followed by " label".
    return _pesan.value_or(frt::qtyTeks(total()) + QStringLiteral(" label"));
}

QString CetakLabelState::labelCetak() const
{
    const int n = total();
    return n > 0 ? QStringLiteral("Cetak ") + frt::qtyTeks(n) + QStringLiteral(" Label")
                 : QStringLiteral("Cetak Label");
}

DataLabel CetakLabelState::data(int i) const
{
    // i must be a valid row index; the shop name is read anew on each call.
    const BarisLabel& b = _baris.at(i);
    return DataLabel{layanan::namaTokoAktif().nilai(), b.part.nama, b.kode(), b.part.hargaJual};
}

std::optional<DataLabel> CetakLabelState::dataTerpilih() const
{
    // Needed because _pilih stays 0 when there are no rows.
    if (_pilih < 0 || _pilih >= _baris.size())
        return std::nullopt;
    return data(_pilih);
}

PetunjukLabel CetakLabelState::petunjuk() const
{
    const bool qr = _atur.jenisKode == JenisKode::qr;
    // The hint stays informational when no row is selected or codes are off; kodeTerbaca's nullopt
    // means there is no code at all, false that the code is too dense for the size.
    std::optional<bool> terbaca = true;
    if (_pilih >= 0 && _pilih < _baris.size() && _atur.kode)
        terbaca = label_cetak::kodeTerbaca(_baris.at(_pilih).kode(), _atur.opsi());
    if (!terbaca)
        return {QStringLiteral("Part ini belum punya SKU/barcode yang bisa dijadikan kode label."), true};
    if (*terbaca)
        return {
            qr ? QStringLiteral("QR memuat barcode pabrik part; kalau kosong dipakai SKU. Terbaca scanner 2D "
                                "dan kamera (scanner laser 1D tidak bisa membaca QR).")
               : QStringLiteral(
                     "Garis barcode memuat barcode pabrik part; kalau kosong dipakai SKU. Keduanya "
                     "terbaca scanner di Kasir."),
            false};
    return {
        qr ? QStringLiteral("Kode terlalu panjang untuk ukuran ini — kotak QR terlalu rapat untuk dipindai. "
                            "Pilih label yang lebih lebar.")
           : QStringLiteral("Kode terlalu panjang untuk ukuran ini — garis terlalu rapat untuk dipindai. "
                            "Pilih label yang lebih lebar. (Atau pilih QR code.)"),
        true};
}

QSet<qint64> CetakLabelState::idTerdaftar() const
{
    // Only ids are collected, so the search can hide parts already in the list.
    QSet<qint64> id;
    for (const BarisLabel& b : _baris)
        id.insert(b.part.id);
    return id;
}

QStringList CetakLabelState::pilihanPrinter() const
{
    QStringList p = _printer;
    // A stored printer that is not installed is added at the end so the pop-up can still show it.
    if (_atur.printer && !p.contains(*_atur.printer))
        p << *_atur.printer;
    return p;
}

void CetakLabelState::_aturPilih(int i)
{
    // No signal when the selection does not change.
    if (i == _pilih)
        return;
    _pilih = i;
    Q_EMIT pilihanBerubah();
}

void CetakLabelState::tambah(const PartRuvo& part)
{
    _baris.append(BarisLabel{part, 1});
    // Rows are announced before the selection, so the list has a widget for the new last row when
    // it is selected.
    Q_EMIT barisBerubah();
    _aturPilih(static_cast<int>(_baris.size()) - 1);
}

void CetakLabelState::hapus(int i)
{
    if (i < 0 || i >= _baris.size())
        return;
    // Example with rows 0..3: selected 2 and row 1 removed keeps index 2, now the former row 3,
    // and signals; selected 3 and row 3 removed selects the new last row 2. When the list becomes
    // empty the selection is 0 and, if it already was, no signal is sent.
    const bool terpilih = i == _pilih;
    _baris.removeAt(i);
    Q_EMIT barisBerubah();
    // Past the end: the last row; otherwise the index stays, so the
    // selection moves on to the next part.
    if (_pilih >= _baris.size())
        _aturPilih(std::max(0, static_cast<int>(_baris.size()) - 1));
    else if (terpilih || i < _pilih)
        Q_EMIT pilihanBerubah();
}

void CetakLabelState::pilihBaris(int i)
{
    if (i >= 0 && i < _baris.size())
        _aturPilih(i);
}

int CetakLabelState::aturJumlah(int i, const QString& teks)
{
    if (i < 0 || i >= _baris.size())
        return 0;
    bool ok = false;
    // "12" gives 12, "1500" gives 999, "" gives 0; a run of digits too long for qint64 fails to
    // parse and, being longer than three digits, gives 999.
    const qint64 n = teks.toLongLong(&ok);
    // A text too long for a number is at least 999.
    const int jumlah = ok ? static_cast<int>(std::clamp<qint64>(n, 0, jumlahMaks))
                          : (teks.size() > 3 && teks.front().isDigit() ? jumlahMaks : 0);
    // A change is signalled only when the count differs; the stored value is returned so the field
    // can show it.
    if (_baris[i].jumlah != jumlah) {
        _baris[i].jumlah = jumlah;
        Q_EMIT barisBerubah();
    }
    return jumlah;
}

void CetakLabelState::jumlahSesuaiStok()
{
    for (BarisLabel& b : _baris)
        b.jumlah = static_cast<int>(std::clamp<qint64>(b.part.stok, 0, jumlahMaks));
    Q_EMIT barisBerubah();
}

void CetakLabelState::semuaSatu()
{
    for (BarisLabel& b : _baris)
        b.jumlah = 1;
    Q_EMIT barisBerubah();
}

void CetakLabelState::kosongkan()
{
    _baris.clear();
    Q_EMIT barisBerubah();
    // The selection is reset and signalled every time, even when it already was 0.
    _pilih = 0;
    Q_EMIT pilihanBerubah();
}

void CetakLabelState::ubah(const PengaturanLabel::Ubah& u)
{
    // salin applies the change to a copy; an equal result means no signal and no save.
    const PengaturanLabel baru = _atur.salin(u);
    if (baru == _atur)
        return;
    _atur = baru;
    Q_EMIT aturBerubah();
    // Restarting the timer pushes the save back to tundaSimpanMs after the last change.
    _tundaSimpan->start();
}

QCoro::Task<void> CetakLabelState::cetak()
{
    const int n = total();
    // Stops a second print while one is running and an empty print.
    if (n == 0 || _sibuk)
        co_return;
    _sibuk = true;
    _galat = false;
    _pesan = QStringLiteral("Menyiapkan ") + frt::qtyTeks(n) + QStringLiteral(" label…");
    Q_EMIT statusBerubah();
    QList<ItemLabel> item;
    // One item per row, including rows with count 0.
    for (int i = 0; i < _baris.size(); ++i)
        item.append(ItemLabel{data(i), _baris.at(i).jumlah});
    QPointer<CetakLabelState> diri(this);
    const HasilCetak hasil = co_await cetak_label::cetakLabel(item, _atur);
    if (!diri)
        co_return;
    if (hasil.ok) {
        // On success _sibuk stays true and the "Menyiapkan" status stays; selesai is what closes
        // the dialog.
        Q_EMIT selesai(hasil.pesan);
        co_return;
    }
    // On failure the buttons come back and the service's message is shown as an error.
    _sibuk = false;
    _pesan = hasil.pesan;
    _galat = true;
    Q_EMIT statusBerubah();
}
