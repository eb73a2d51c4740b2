#pragma once
// What the customers page holds and does, without widgets: the customer and
// vehicle lists with their filters, paging and key figures, the selected
// (or new) customer as an edit buffer with its vehicles, its save, the
// status switch, the selected vehicle's service history and the WhatsApp
// service reminder. The page and its panels show it and forward the user's
// actions; they refresh on berubah().
#include "data/form_pelanggan.h"
#include "data/menu.h"
#include "data/pelanggan.h"
#include "data/pengguna.h"

#include <QColor>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <exception>
#include <optional>
#include <utility>

class Kilasan;
class PelaksanaAksi;
class PembukaTautan;
class QTimer;

namespace pelanggan_page {

// "5 Mar 25": the day unpadded, the month's short name, the year modulo 100.
QString _tglPendek(const QDateTime& t);
// Fill and text colour of a tier badge, from the tier's name.
std::pair<QRgb, QRgb> _warnaTipe(const QString& namaTipe);
// The error text of a failed request.
QString pesanGalat(std::exception_ptr e);

} // namespace pelanggan_page

class PelangganPageState : public QObject {
    Q_OBJECT
public:
    // What the state needs of the app around it.
    struct Lingkungan {
        std::function<std::optional<PenggunaContoh>()> pengguna;
        std::function<void(Menu)> bukaMenu;
        PembukaTautan* pembuka = nullptr;
        int msTunda = 300;  // search debounce
    };

    explicit PelangganPageState(Lingkungan lingkungan, QObject* parent = nullptr);
    ~PelangganPageState() override;

    // Starts the first loads and listens for open requests.
    void mulai();

    // ---- list (status_pelanggan.cpp)
    QString _mode = QStringLiteral("cust");
    QList<PelangganRuvo> _plg;
    QList<KendaraanRuvo> _kend;
    qint64 _totalPlg = 0;
    qint64 _totalKend = 0;
    Json _kpiPlg = Json::object();
    Json _kpiKend = Json::object();
    QList<TipePelangganMaster> _tipe;
    int _halaman = 0;
    int _ukuran = 25;
    std::optional<qint64> _tipeId;
    std::optional<QString> _jenis;
    QString _saring = QStringLiteral("Semua");
    bool _memuat = true;
    std::optional<QString> _galat;
    int _permintaan = 0;
    QString _cari;

    // ---- detail (status_pelanggan_ubah.cpp)
    std::optional<qint64> _plgId;
    std::optional<qint64> _kendKey;
    std::optional<FormPlg> _asli;
    std::optional<FormPlg> _form;
    QList<RiwayatServisRuvo> _riwayat;
    bool _baru = false;
    bool _tampilGalat = false;
    bool _menyimpan = false;
    bool _memuatDetail = false;
    qint64 _kunciBaru = 0;

    Kilasan* kilasan() const { return _kilasan; }

    // List operations.
    QCoro::Task<void> _muat(bool diam = false);
    void aturCari(const QString& teks);
    void _setMode(const QString& mode);
    void _gerak(int delta);
    void aturSaring(const QString& saring);
    void aturTipe(std::optional<qint64> tipeId);
    void aturJenis(std::optional<QString> jenis);
    void aturHalaman(int halaman);
    void aturUkuran(int ukuran);
    void halamanGeser(int delta);
    void _tambahBaru();
    QCoro::Task<void> _bukaDiminta();
    QCoro::Task<void> _muatTipe();
    QCoro::Task<void> _muatKpiLain();
    int jumlahHalaman() const;
    int halamanTampil() const;
    QString teksPaginasi() const;
    // Counts up each time the rows of a list are replaced.
    int versiDaftar() const { return _versiDaftar; }
    qint64 totalMode() const { return _mode == QLatin1String("cust") ? _totalPlg : _totalKend; }

    // Detail operations.
    QCoro::Task<void> _pilihPelanggan(PelangganRuvo row, std::optional<qint64> kendaraanId = std::nullopt);
    QCoro::Task<void> _pilihKendaraan(KendaraanRuvo row);
    FormKend _kendBaru();
    bool _kotor() const;
    QCoro::Task<void> _simpan();
    void _batalUbah();
    // Switches the shown customer's status; presses are ignored until the
    // reload after it has been applied.
    QCoro::Task<void> _ubahStatus();
    bool mengubahStatus() const;
    bool _boleh(const QString& izin) const;
    const PelangganRuvo* barisTerpilih() const;
    QString namaTipe() const;

    // Edits of the buffer: ubah changes the customer, ubahK the selected vehicle.
    void ubah(const std::function<void(FormPlg&)>& f);
    void ubahK(const std::function<void(FormKend&)>& f);
    void tambahKendaraan();
    void pilihKendaraanForm(qint64 kunci);
    void hapusKendaraan();

    // History and reminder (status_pelanggan_riwayat.cpp).
    QCoro::Task<void> _muatRiwayat();
    QCoro::Task<void> _kirimPengingat(FormPlg form);
    bool bisaKirimPengingat() const;
    void bukaMenu(Menu m) const;

Q_SIGNALS:
    void berubah();

private:
    void _tundaMuat();
    void _ganti(const std::function<void()>& f);
    QCoro::Task<void> _simpanLangkah(bool baru);
    QCoro::Task<void> _pilihSetelahSimpan(qint64 id, QString telepon);

    // After a status switch: the customer shown again from the reloaded list.
    QCoro::Task<void> _pilihLagi(qint64 id);

    Lingkungan _ling;
    Kilasan* _kilasan;
    PelaksanaAksi* _pelaksana;
    QTimer* _tunda;
    int _permintaanRiwayat = 0;
    int _versiDaftar = 0;
    // The customer fields as last saved in this edit, so that a retry after
    // a failed vehicle request does not send the customer again.
    std::optional<QString> _sidikTersimpan;
};
